# Checks the game's Windows program file through `objdump -p`: it needs no
# DLL beside it (every DLL it imports is one of Windows' own), and it carries
# an icon (icon pictures and an icon group among its resource types).
# Run as: cmake -DOBJDUMP=... -DPROGRAM=... -P check_windows_program.cmake
cmake_minimum_required(VERSION 3.16)
set(windows_dlls advapi32.dll comctl32.dll comdlg32.dll gdi32.dll gdiplus.dll imm32.dll kernel32.dll
  msvcrt.dll ole32.dll oleaut32.dll shell32.dll user32.dll uxtheme.dll winspool.drv ws2_32.dll)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE dump ERROR_VARIABLE dump)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump -p ${PROGRAM} failed:\n${dump}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "objdump -p lists no DLL that ${PROGRAM} imports")
endif()
foreach(line IN LISTS imports)
  string(REGEX REPLACE "DLL Name: " "" dll "${line}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST windows_dlls)
    message(FATAL_ERROR "${PROGRAM} needs ${dll}, which is not one of Windows' own DLLs")
  endif()
endforeach()

# The resource types are the directory's first level, indented by three.
foreach(type 0x000003 0x00000e)
  if(NOT dump MATCHES "\n[0-9a-f]+   Entry: ID: ${type},")
    message(FATAL_ERROR "${PROGRAM} carries no icon (no resources of type ${type})")
  endif()
endforeach()

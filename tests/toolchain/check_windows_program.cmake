# Checks the game's Windows program file: through `objdump -p`, that it needs
# no DLL beside it (every DLL it imports is one of Windows' own); through the
# resources windres reads back from it, that it carries its manifest
# (per-monitor DPI awareness v2, the UTF-8 code page, long paths), its version
# (this release's) and an icon group of the five sizes Windows shows.
# Run as: cmake -DOBJDUMP=... -DWINDRES=... -DPROGRAM=... -DVERSION=...
#   -P check_windows_program.cmake
cmake_minimum_required(VERSION 3.16)
foreach(var OBJDUMP WINDRES PROGRAM VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_windows_program: ${var} is not set")
  endif()
endforeach()

# ---- The DLLs it imports ----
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

# ---- Its resources, as a resource script ----
execute_process(COMMAND ${WINDRES} -J coff -O rc -i ${PROGRAM} RESULT_VARIABLE status
  OUTPUT_VARIABLE resources ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${WINDRES} could not read the resources of ${PROGRAM}:\n${error}")
endif()

# The text of the resource `name` of type `type` (as windres prints it, "1 24"),
# from its BEGIN to its END; fails when there is none.
function(resource_text name type out)
  string(FIND "${resources}" "\n${name} ${type} " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} carries no resource ${name} of type ${type}")
  endif()
  string(SUBSTRING "${resources}" ${at} -1 rest)
  string(REGEX MATCH "\nBEGIN\n.*\nEND\n" block "${rest}")
  string(FIND "${block}" "\nEND\n" end)
  string(SUBSTRING "${block}" 0 ${end} block)
  set(${out} "${block}" PARENT_SCOPE)
endfunction()

# The manifest the system reads as it starts the program: name 1 of type 24.
resource_text(1 24 manifest)
string(REPLACE "\"\"" "\"" manifest "${manifest}")
foreach(setting
    "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2[,<]"
    "<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>"
    "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>")
  if(NOT manifest MATCHES "${setting}")
    message(FATAL_ERROR "the manifest of ${PROGRAM} does not hold ${setting}:\n${manifest}")
  endif()
endforeach()

# The version, as Explorer's properties show it.
string(REPLACE "." ", " version_numbers "${VERSION}")
if(NOT resources MATCHES "VERSIONINFO\n FILEVERSION ${version_numbers}, 0\n PRODUCTVERSION ${version_numbers}, 0\n")
  message(FATAL_ERROR "${PROGRAM} carries no version resource of version ${VERSION}:\n${resources}")
endif()
foreach(value "\"ProductName\", \"Blastfield\"" "\"FileVersion\", \"${VERSION}\""
    "\"ProductVersion\", \"${VERSION}\"" "\"FileDescription\", \"[^\"]+\""
    "\"LegalCopyright\", \"Copyright [^\"]+\"")
  if(NOT resources MATCHES "VALUE ${value}\n")
    message(FATAL_ERROR "the version resource of ${PROGRAM} has no VALUE ${value}")
  endif()
endforeach()

# The icon group, one element a picture, each with its side (0 for 256) as
# the first byte, in octal: "\060\060\000\000", 1, 32, ...
resource_text("\"BLASTFIELD\"" 14 group)
string(REGEX MATCHALL "\n +\"\\\\[0-7]+" elements "${group}")
set(sides "")
foreach(element IN LISTS elements)
  string(REGEX REPLACE ".*\\\\" "" octal "${element}")
  math(EXPR side "(${octal} / 100) * 64 + (${octal} / 10 % 10) * 8 + ${octal} % 10")
  if(side EQUAL 0)
    set(side 256)
  endif()
  list(APPEND sides ${side})
endforeach()
if(NOT sides STREQUAL "16;24;32;48;256")
  message(FATAL_ERROR "the icon of ${PROGRAM} holds pictures of ${sides} pixels, not 16, 24, 32, 48 and 256")
endif()

# Checks that a program's library search path (its RUNPATH or RPATH) names
# only absolute folders: an empty entry is read by the loader as the current
# folder, so that a library left where the program is started would be loaded.
# Run as: cmake -DPROGRAM=... -P check_search_path.cmake
cmake_minimum_required(VERSION 3.16)
file(READ_ELF ${PROGRAM} RUNPATH runpath RPATH rpath)
foreach(path IN ITEMS "${runpath}" "${rpath}")
  if(path STREQUAL "")
    continue()
  endif()
  string(REPLACE ":" ";" entries "${path}")
  foreach(entry IN LISTS entries)
    if(NOT IS_ABSOLUTE "${entry}")
      message(FATAL_ERROR "${PROGRAM} searches \"${entry}\" for its libraries (its search path is \"${path}\")")
    endif()
  endforeach()
  if(path MATCHES "^:|:$|::")
    message(FATAL_ERROR "${PROGRAM} searches the current folder for its libraries (its search path is \"${path}\")")
  endif()
endforeach()
message(STATUS "${PROGRAM}: library search path \"${runpath}${rpath}\"")

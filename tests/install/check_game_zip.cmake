# Unpacks the game's download of a Windows build and checks what a player
# finds in it: the program, the player's README (the English of the game's
# Norwegian messages among what it says), the licences and the changelog.
# Run as: cmake -DZIP=... -DWORK_DIR=... -DFLTK_VERSION=... -P check_game_zip.cmake
foreach(var ZIP WORK_DIR FLTK_VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_game_zip: ${var} is not set")
  endif()
endforeach()
if(NOT EXISTS ${ZIP})
  message(FATAL_ERROR "check_game_zip: ${ZIP} is missing: build the project (its game_zip target) first")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not unpack ${ZIP}")
endif()
file(GLOB folder ${WORK_DIR}/*)
file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
list(SORT files)
set(expected CHANGELOG.md LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt blastfield.exe)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "${ZIP} holds ${files}, not ${expected}")
endif()

file(READ ${folder}/README.txt readme)
foreach(text "double-click blastfield.exe" "Left click" "Right click" "Escape, Alt+F4"
    "console window" "You lost! You suck! Almost as much as I do at graphics..."
    "You won! Congratulations on being alive")
  string(FIND "${readme}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the player's README.txt does not say \"${text}\"")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/check_notices.cmake)
check_notices(${folder}/THIRD-PARTY-NOTICES.txt ${FLTK_VERSION} "libjpeg")
file(REMOVE_RECURSE ${WORK_DIR})

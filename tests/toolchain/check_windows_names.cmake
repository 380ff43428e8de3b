# Finds the names of Graph_lib's headers that <windows.h> declares too, so
# that `using namespace Graph_lib;` leaves them ambiguous: every identifier
# of the headers is used once, unqualified, in a program that includes
# <windows.h> first, and the compiler names those it finds ambiguous. Each
# must be among those docs/windows.md names, and each must compile
# qualified (Graph_lib::Name) beside <windows.h>.
# Run as: cmake -DCXX_COMPILER=... -DINCLUDE_DIRS=<dir;...> -DHEADERS=<file;...>
#   -DDOC=docs/windows.md -DWORK_DIR=... -P check_windows_names.cmake
cmake_minimum_required(VERSION 3.16)
foreach(var CXX_COMPILER INCLUDE_DIRS HEADERS DOC WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_windows_names: ${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# Every identifier of the headers, comments and strings left out.
set(names "")
set(includes "#include <windows.h>\n")
foreach(header IN LISTS HEADERS)
  file(READ ${header} text)
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "\"[^\"\n]*\"" "" text "${text}")
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" words "${text}")
  list(APPEND names ${words})
  get_filename_component(file ${header} NAME)
  string(APPEND includes "#include \"${file}\"\n")
endforeach()
list(REMOVE_DUPLICATES names)

# Compiles source in WORK_DIR/name.cpp; its diagnostics, in the C locale's quotes.
function(compile name source out_status out_errors)
  file(WRITE ${WORK_DIR}/${name}.cpp "${source}")
  set(flags -std=c++20 -fsyntax-only)
  foreach(dir IN LISTS INCLUDE_DIRS)
    list(APPEND flags -I${dir})
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${CXX_COMPILER} ${flags} ${WORK_DIR}/${name}.cpp
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  set(${out_status} ${status} PARENT_SCOPE)
  set(${out_errors} "${errors}" PARENT_SCOPE)
endfunction()

# Each name alone in a function: a type, a function or no name at all fails
# in its own way, and only a name of both is ambiguous.
set(source "${includes}using namespace Graph_lib;\n")
set(i 0)
foreach(name IN LISTS names)
  string(APPEND source "void use_${i}() { (void)sizeof(${name}); }\n")
  math(EXPR i "${i} + 1")
endforeach()
compile(unqualified "${source}" status errors)
string(REGEX MATCHALL "reference to '[A-Za-z_0-9]+' is ambiguous" found "${errors}")
set(clashes "")
foreach(line IN LISTS found)
  string(REGEX REPLACE "reference to '([A-Za-z_0-9]+)' is ambiguous" "\\1" name "${line}")
  list(APPEND clashes ${name})
endforeach()
list(REMOVE_DUPLICATES clashes)
list(SORT clashes)
if(NOT clashes)
  message(FATAL_ERROR "no name was found ambiguous: the probe is broken\n${errors}")
endif()
message(STATUS "Names of both Graph_lib and <windows.h>: ${clashes}")

file(READ ${DOC} doc)
set(qualified "${includes}\n")
foreach(name IN LISTS clashes)
  if(NOT doc MATCHES "`Graph_lib::${name}`")
    message(FATAL_ERROR "${DOC} does not say to write `Graph_lib::${name}` beside <windows.h>")
  endif()
  string(APPEND qualified "void use_${name}() { (void)sizeof(Graph_lib::${name}); }\n")
endforeach()
compile(qualified "${qualified}" status errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Graph_lib's names, qualified, do not compile beside <windows.h>:\n${errors}")
endif()

# What the consumer checks share: running a step, building a consumer project
# into WORK_DIR, and running the consumer built. Included by check_install.cmake
# and check_library_zip.cmake, which set WORK_DIR, GENERATOR, CXX_COMPILER,
# CXX_FLAGS, LINK_FLAGS, VERSION and FLTK_VERSION.

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
endfunction()

# Configures and builds the project in source_dir into WORK_DIR/name.
function(build_project name source_dir)
  set(dir ${WORK_DIR}/${name})
  run("configuring ${name}" ${CMAKE_COMMAND} -S ${source_dir} -B ${dir} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}" ${ARGN})
  run("building ${name}" ${CMAKE_COMMAND} --build ${dir} --parallel 4)
endfunction()

# Runs a built consumer once (through EMULATOR, when it is set); it must name
# this release and the toolkit. A Windows program's CR before the line feed
# is its text mode's, and taken off.
string(REPLACE "." ";" fltk_parts ${FLTK_VERSION})
list(GET fltk_parts 0 fltk_major)
list(GET fltk_parts 1 fltk_minor)
list(GET fltk_parts 2 fltk_patch)
math(EXPR fltk_api "${fltk_major} * 10000 + ${fltk_minor} * 100 + ${fltk_patch}")
function(check_consumer name program)
  execute_process(COMMAND ${EMULATOR} ${program} --check RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "\r\n" "\n" out "${out}")
  set(expected "Graph_lib ${VERSION} on FLTK ${fltk_api}\n")
  if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "${name}: expected '${expected}', exit 0; got '${out}', exit ${status}\n${err}")
  endif()
endfunction()

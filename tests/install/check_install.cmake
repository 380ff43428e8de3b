# Installs a finished build into a fresh prefix, then configures and builds the
# consumer project and the examples against that prefix alone.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=...
#   -DCXX_COMPILER=... [-DCXX_FLAGS=...] [-DLINK_FLAGS=...] -P check_install.cmake
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_install: ${var} is not set")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
endfunction()

# Builds the project in source_dir against the installed package only.
function(build_against_prefix name source_dir)
  set(dir ${WORK_DIR}/${name})
  run("configuring ${name}" ${CMAKE_COMMAND} -S ${source_dir} -B ${dir} -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
  run("building ${name}" ${CMAKE_COMMAND} --build ${dir} --parallel 4)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run("installing" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
build_against_prefix(consumer ${SOURCE_DIR}/tests/install)
build_against_prefix(examples ${SOURCE_DIR}/examples)
file(REMOVE_RECURSE ${WORK_DIR})

# Configures the project in WORK_DIR/build with the one extra argument ARG (may
# be empty), and the toolchain file TOOLCHAIN when it is not empty, and checks
# the outcome: it fails exactly when EXPECT_FAILURE is true, and its output
# matches the regular expression EXPECT. With FLTK_COPY (FLUID or NO_FLUID) it
# configures against a copy of the system's FLTK 1.3 (SYSTEM_FLTK_DIR, its
# libraries in lib/LIBRARY_ARCHITECTURE) with fluid or without, made in
# WORK_DIR/fltk (system_fltk_copy.cmake).
file(REMOVE_RECURSE "${WORK_DIR}")
set(extra_arguments "")
if(TOOLCHAIN)
  list(APPEND extra_arguments "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()
if(FLTK_COPY)
  include(${CMAKE_CURRENT_LIST_DIR}/system_fltk_copy.cmake)
  copy_system_fltk("${WORK_DIR}/fltk" "${SYSTEM_FLTK_DIR}" "${LIBRARY_ARCHITECTURE}" ${FLTK_COPY})
  list(APPEND extra_arguments "-DFLTK_DIR=${WORK_DIR}/fltk/lib/fltk")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" ${ARG} ${extra_arguments}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
if(EXPECT_FAILURE AND result EQUAL 0)
  message(FATAL_ERROR "The configure should have failed, but it succeeded:\n${output}")
elseif(NOT EXPECT_FAILURE AND NOT result EQUAL 0)
  message(FATAL_ERROR "The configure failed:\n${output}")
elseif(NOT flat MATCHES "${EXPECT}")
  message(FATAL_ERROR "The configure's output does not match '${EXPECT}':\n${output}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")

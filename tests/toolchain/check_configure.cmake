# Configures the project in WORK_DIR with the one extra argument ARG (may be
# empty), and the toolchain file TOOLCHAIN when it is not empty, and checks the outcome: it fails exactly when EXPECT_FAILURE is true,
# and its output matches the regular expression EXPECT.
file(REMOVE_RECURSE "${WORK_DIR}")
set(toolchain_argument "")
if(TOOLCHAIN)
  set(toolchain_argument "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DBLASTFIELD_TESTS=OFF ${ARG}
    ${toolchain_argument}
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

# The reference: `cmake --build <build> --target docs` runs Doxygen over the
# headers and the pages in docs/ into <build>/docs/html, with every warning in
# <build>/docs/warnings.log. There is no such target without Doxygen.
find_package(Doxygen)
if(DOXYGEN_FOUND)
  configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${PROJECT_BINARY_DIR}/docs/Doxyfile @ONLY)
  add_custom_target(docs
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/docs/html
    COMMAND ${DOXYGEN_EXECUTABLE} ${PROJECT_BINARY_DIR}/docs/Doxyfile
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Writing the reference into ${PROJECT_BINARY_DIR}/docs/html" VERBATIM)
endif()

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

# The programs that draw the reference's own pictures, which scripts/screenshot
# runs: each shape with its geometry marked, and the game in play. Built with
# everything else, so that a change to the library they no longer fit fails
# the build rather than the pictures.
add_executable(shape_pictures ${PROJECT_SOURCE_DIR}/docs/pictures/shape_pictures.cpp)
target_link_libraries(shape_pictures PRIVATE Graph_lib::graph_lib)
target_compile_definitions(shape_pictures PRIVATE EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
add_executable(game_in_play ${PROJECT_SOURCE_DIR}/docs/pictures/game_in_play.cpp)
target_link_libraries(game_in_play PRIVATE blastfield_game graph_lib_toolkit)

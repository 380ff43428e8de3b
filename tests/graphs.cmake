# Tests of the axis, the function graph and the image shape.
blastfield_test(graphs_test)

# The image fixtures are made at build time by a script, into the build tree.
set(image_fixtures ${CMAKE_CURRENT_BINARY_DIR}/image_fixtures)
add_custom_command(OUTPUT ${image_fixtures}/good.jpg
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/make_fixtures.sh ${image_fixtures}
  DEPENDS fixtures/make_fixtures.sh
  COMMENT "Making the image test fixtures")
add_custom_target(image_fixtures DEPENDS ${image_fixtures}/good.jpg)

# DISPLAY: one test draws every broken image into a real window.
blastfield_test(image_test DISPLAY)
add_dependencies(image_test image_fixtures)
target_compile_definitions(image_test PRIVATE IMAGE_FIXTURES="${image_fixtures}")

# The image probe paints images of the named files, for the valgrind run.
add_executable(image_probe image_probe.cpp)
target_link_libraries(image_probe PRIVATE graph_lib)

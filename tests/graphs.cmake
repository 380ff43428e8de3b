# Tests of the axis, the function graph and the image shape.
blastfield_test(graphs_test)

# The image fixtures are made at build time by a script, into the build tree.
set(image_fixtures ${CMAKE_CURRENT_BINARY_DIR}/image_fixtures)
add_custom_command(OUTPUT ${image_fixtures}/good.jpg
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/make_fixtures.sh ${image_fixtures}
  DEPENDS fixtures/make_fixtures.sh
  COMMENT "Making the image test fixtures")
add_custom_target(image_fixtures DEPENDS ${image_fixtures}/good.jpg)

# DISPLAY: one test draws every broken image into a real window. The checks'
# own test reads files too costly to decode.
blastfield_test(image_test DISPLAY)
blastfield_test(image_checks_test)
foreach(test image_test image_checks_test)
  add_dependencies(${test} image_fixtures)
  target_compile_definitions(${test} PRIVATE IMAGE_FIXTURES="${image_fixtures}")
endforeach()

# The image probe paints images of the named files, for the valgrind run.
add_executable(image_probe image_probe.cpp)
target_include_directories(image_probe PRIVATE support)
target_link_libraries(image_probe PRIVATE graph_lib)
# Under valgrind, with the broken pictures whose pixels the toolkit's readers
# would leave unwritten: memcheck reports any such pixel when it is painted.
set(probed good.gif good.jpg gif_cut_in_data.gif gif_cut_in_last_block.gif
  gif_without_terminator.gif gif_without_trailer.gif gif_data_ends_early.gif
  gif_interlaced_3_rows.gif gif_interlaced_5_rows.gif gif_large_screen.gif
  gif_transparent.gif gif_transparent_beyond_colors.gif
  gif_two_control_extensions.gif gif_two_control_extensions_agreeing.gif
  gif_256_colours_transparent_100.gif gif_256_colours_transparent_255.gif
  gif_256_colours_transparent_1.gif gif_without_colour_table.gif
  gif_without_colour_table_of_256.gif gif_data_starts_empty.gif
  jpeg_cut_in_data.jpg jpeg_progressive.jpg jpeg_64_scans.jpg jpeg_65_scans.jpg
  jpeg_comment_0_huge.jpg jpeg_app1_1_huge.jpg jpeg_arithmetic.jpg jpeg_arithmetic_progressive.jpg)
list(TRANSFORM probed PREPEND ${image_fixtures}/)
memcheck_test(image_valgrind 120 --leak-check=full --errors-for-leak-kinds=definite
  $<TARGET_FILE:image_probe> ${probed})
add_dependencies(image_probe image_fixtures)

# The image fuzzer's harness without libFuzzer, replaying the fuzzer's seeds
# under memcheck: the pictures the checks accept are painted, so a pixel the
# toolkit's readers left unwritten is reported. (scripts/fuzz replays the
# corpus it grows the same way.)
add_executable(image_fuzzer_replay ${PROJECT_SOURCE_DIR}/fuzz/image_fuzzer.cpp ${PROJECT_SOURCE_DIR}/fuzz/replay.cpp)
target_link_libraries(image_fuzzer_replay PRIVATE graph_lib_toolkit ${GRAPH_LIB_JPEG_TARGET})
file(GLOB image_seeds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/corpus/image_fuzzer/*)
memcheck_test(image_corpus_valgrind 300 --leak-check=no $<TARGET_FILE:image_fuzzer_replay> ${image_seeds})

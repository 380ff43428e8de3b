# The layer and the game on either toolkit version: shapes made before any
# drawing (also under valgrind), label colours and screen scaling.
blastfield_test(toolkit_compat_test DISPLAY)
add_dependencies(toolkit_compat_test image_fixtures)
target_compile_definitions(toolkit_compat_test PRIVATE IMAGE_FIXTURES="${image_fixtures}")

# The same shapes under memcheck: any error fails, uninitialised reads included.
memcheck_test(toolkit_compat_valgrind 300
  $<TARGET_FILE:toolkit_compat_test> --gtest_filter=Shapes_before_any_window.*)

# Label colours on pressed tiles and screen scaling, in the game and in-process.
blastfield_game_test(toolkit_game_test DISPLAY LIBS blastfield_game
  PROPERTIES RESOURCE_LOCK x_input)

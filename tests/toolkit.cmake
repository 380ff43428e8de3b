# The layer and the game on either toolkit version: shapes made before any
# drawing (also under valgrind), label colours and screen scaling.
blastfield_test(toolkit_compat_test DISPLAY)
add_dependencies(toolkit_compat_test image_fixtures)
target_compile_definitions(toolkit_compat_test PRIVATE IMAGE_FIXTURES="${image_fixtures}")

# The same shapes under memcheck: any error fails, uninitialised reads included.
find_program(VALGRIND valgrind)
if(VALGRIND AND NOT BLASTFIELD_SANITIZE)
  add_test(NAME toolkit_compat_valgrind
    COMMAND ${VALGRIND} --error-exitcode=99 --num-callers=30
      --suppressions=${CMAKE_CURRENT_SOURCE_DIR}/sanitizer/valgrind.supp
      $<TARGET_FILE:toolkit_compat_test> --gtest_filter=Shapes_before_any_window.*)
  set_tests_properties(toolkit_compat_valgrind PROPERTIES LABELS display TIMEOUT 300)
endif()

# Label colours on pressed tiles and screen scaling, in the game and in-process.
blastfield_game_test(toolkit_game_test DISPLAY LIBS blastfield_game
  PROPERTIES RESOURCE_LOCK x_input)

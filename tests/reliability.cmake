# Robustness: random play, bad input where it enters, and a leak-checked run of the game.
blastfield_test(monkey_test DISPLAY LIBS blastfield_game)

# Runs the real game as a child process and drives its window through X.
add_library(game_process STATIC game_process.cpp)
target_link_libraries(game_process PUBLIC test_support)

# The tests that start the game know where it is built.
function(blastfield_game_test name)
  blastfield_test(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE game_process)
  add_dependencies(${name} blastfield)
  target_compile_definitions(${name} PRIVATE
    BLASTFIELD_GAME="$<TARGET_FILE:blastfield>" BLASTFIELD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(BLASTFIELD_SANITIZE)
    target_compile_definitions(${name} PRIVATE BLASTFIELD_SANITIZED)
  endif()
endfunction()

blastfield_game_test(valgrind_test DISPLAY PROPERTIES RESOURCE_LOCK x_input)
# Its game windows open where the valgrind test clicks, so the two never overlap.
blastfield_game_test(bad_input_test DISPLAY PROPERTIES RESOURCE_LOCK x_input)

# Robustness: random play, bad input where it enters, and a leak-checked run of the game.
blastfield_test(monkey_test DISPLAY LIBS blastfield_game)

blastfield_game_test(valgrind_test DISPLAY PROPERTIES RESOURCE_LOCK x_input)
# Its game windows open where the valgrind test clicks, so the two never overlap.
blastfield_game_test(bad_input_test DISPLAY PROPERTIES RESOURCE_LOCK x_input)

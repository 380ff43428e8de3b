# Robustness: random play, bad input where it enters, and a leak-checked run of the game.
blastfield_test(monkey_test DISPLAY LIBS blastfield_game)

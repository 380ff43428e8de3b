# The game and the layer under it: support facilities, colour, window and
# widgets, the board, its tiles and rules, and the game played by real input.
blastfield_test(support_test)
blastfield_test(color_test)
blastfield_test(gui_test DISPLAY PROPERTIES RESOURCE_LOCK x_input)
blastfield_test(tile_test DISPLAY LIBS blastfield_game)
blastfield_test(board_test DISPLAY LIBS blastfield_game)
# The huge board of rules_test fills the screen, so it must not hide the windows
# that real-input tests click in.
blastfield_test(rules_test DISPLAY LIBS blastfield_game PROPERTIES RESOURCE_LOCK x_input)
blastfield_game_test(play_e2e_test DISPLAY LIBS blastfield_startup PROPERTIES RESOURCE_LOCK x_input)
blastfield_game_test(blastfield_smoke_test DISPLAY PROPERTIES RESOURCE_LOCK x_input)
# The start-up's frames are compared with those of the toolkit's default start.
blastfield_game_test(startup_test DISPLAY PROPERTIES RESOURCE_LOCK x_input)
add_dependencies(startup_test blastfield_plain_start)
target_compile_definitions(startup_test PRIVATE
  BLASTFIELD_PLAIN_START="$<TARGET_FILE:blastfield_plain_start>")

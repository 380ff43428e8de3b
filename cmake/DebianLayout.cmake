# Run by CPack on its staging tree before it packs: moves the game from
# usr/bin to usr/games, where Debian keeps games (on every user's PATH).
file(GLOB staged_games "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/blastfield")
foreach(game IN LISTS staged_games)
  get_filename_component(bin_dir ${game} DIRECTORY)
  get_filename_component(usr_dir ${bin_dir} DIRECTORY)
  file(MAKE_DIRECTORY ${usr_dir}/games)
  file(RENAME ${game} ${usr_dir}/games/blastfield)
  file(GLOB left ${bin_dir}/*)
  if(NOT left)
    file(REMOVE_RECURSE ${bin_dir})
  endif()
endforeach()

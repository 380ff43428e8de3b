# The two downloads of a Windows build, made with the build (all):
#   blastfield-<version>-windows.zip: blastfield.exe, README.md, LICENSE, CHANGELOG.md;
#   graph_lib-<version>-mingw-w64.zip: the "dev" install (headers, static
#     libraries, the CMake package, the examples) with the FLTK it was built with.
# Each holds one folder of its own name. Needs the install rules above.
set(BLASTFIELD_GAME_ZIP ${PROJECT_BINARY_DIR}/blastfield-${PROJECT_VERSION}-windows.zip)
set(GRAPH_LIB_ZIP ${PROJECT_BINARY_DIR}/graph_lib-${PROJECT_VERSION}-mingw-w64.zip)
set(zip_work ${PROJECT_BINARY_DIR}/downloads)

# Zips <folder> of the download work area into <zip>, after the commands given.
function(add_download target zip folder)
  cmake_parse_arguments(D "" "" "COMMANDS;DEPENDS" ${ARGN})
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_work}/${folder}
    ${D_COMMANDS}
    COMMAND ${CMAKE_COMMAND} -E chdir ${zip_work} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${folder}
    DEPENDS ${D_DEPENDS}
    COMMENT "Zipping ${folder}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${zip})
endfunction()

set(game_folder blastfield-${PROJECT_VERSION}-windows)
set(game_docs ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
add_download(game_zip ${BLASTFIELD_GAME_ZIP} ${game_folder}
  COMMANDS
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_work}/${game_folder}
    COMMAND ${CMAKE_STRIP} -o ${zip_work}/${game_folder}/blastfield.exe $<TARGET_FILE:blastfield>
    COMMAND ${CMAKE_COMMAND} -E copy ${game_docs} ${zip_work}/${game_folder}
  DEPENDS blastfield ${game_docs})

set(library_folder graph_lib-${PROJECT_VERSION}-mingw-w64)
file(GLOB library_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Graph_lib/include/*.h
  ${PROJECT_SOURCE_DIR}/examples/*)
add_download(library_zip ${GRAPH_LIB_ZIP} ${library_folder}
  COMMANDS
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --component dev
      --prefix ${zip_work}/${library_folder}
  DEPENDS graph_lib support ${library_sources})

# The two downloads of a Windows build, made with the build (all):
#   blastfield-<version>-windows.zip: blastfield.exe, with the player's
#     README.txt, LICENSE.txt, THIRD-PARTY-NOTICES.txt and CHANGELOG.md;
#   graph_lib-<version>-mingw-w64.zip: the "dev" install (headers, static
#     libraries, the CMake package) with the FLTK it was built with, the
#     examples at its top, the toolchain file, and the student's README.txt,
#     LICENSE.txt and THIRD-PARTY-NOTICES.txt.
# Each holds one folder of its own name. Needs the install rules above. The
# texts end in .txt, which Windows opens with a double click.
set(BLASTFIELD_GAME_ZIP ${PROJECT_BINARY_DIR}/blastfield-${PROJECT_VERSION}-windows.zip)
set(GRAPH_LIB_ZIP ${PROJECT_BINARY_DIR}/graph_lib-${PROJECT_VERSION}-mingw-w64.zip)
set(zip_work ${PROJECT_BINARY_DIR}/downloads)
set(windows_data ${PROJECT_SOURCE_DIR}/data/windows)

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

# The licences, in both.
set(licences ${PROJECT_SOURCE_DIR}/LICENSE ${windows_data}/THIRD-PARTY-NOTICES.txt)
function(licence_commands folder out)
  set(${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${zip_work}/${folder}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${windows_data}/THIRD-PARTY-NOTICES.txt ${zip_work}/${folder}
    PARENT_SCOPE)
endfunction()

set(game_folder blastfield-${PROJECT_VERSION}-windows)
licence_commands(${game_folder} game_licences)
add_download(game_zip ${BLASTFIELD_GAME_ZIP} ${game_folder}
  COMMANDS
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_work}/${game_folder}
    COMMAND ${CMAKE_STRIP} -o ${zip_work}/${game_folder}/blastfield.exe $<TARGET_FILE:blastfield>
    COMMAND ${CMAKE_COMMAND} -E copy ${windows_data}/blastfield-README.txt ${zip_work}/${game_folder}/README.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${zip_work}/${game_folder}
    ${game_licences}
  DEPENDS blastfield ${windows_data}/blastfield-README.txt ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${licences})

set(library_folder graph_lib-${PROJECT_VERSION}-mingw-w64)
set(library_readme ${zip_work}/graph_lib-README.txt)
configure_file(${windows_data}/graph_lib-README.txt.in ${library_readme} @ONLY)
licence_commands(${library_folder} library_licences)
file(GLOB library_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Graph_lib/include/*.h
  ${PROJECT_SOURCE_DIR}/examples/*)
set(installed_examples ${zip_work}/${library_folder}/${GRAPH_LIB_DOC_DIR}/examples)
add_download(library_zip ${GRAPH_LIB_ZIP} ${library_folder}
  COMMANDS
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --component dev
      --prefix ${zip_work}/${library_folder}
    COMMAND ${CMAKE_COMMAND} -E rename ${installed_examples} ${zip_work}/${library_folder}/examples
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_work}/${library_folder}/${CMAKE_INSTALL_DATADIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/cmake/MinGW-w64.cmake
      ${zip_work}/${library_folder}/cmake/MinGW-w64.cmake
    COMMAND ${CMAKE_COMMAND} -E copy ${library_readme} ${zip_work}/${library_folder}/README.txt
    ${library_licences}
  DEPENDS graph_lib support ${library_sources} ${library_readme} ${PROJECT_SOURCE_DIR}/cmake/MinGW-w64.cmake
    ${licences})

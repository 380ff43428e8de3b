# Installation in two components: "game" (the game, its menu entry, icons and
# manual page) and "dev" (graph_lib with its headers, CMake and pkg-config
# files, the examples and the reference). cmake/Debian.cmake packs each into
# its own Debian package; on Windows cmake/WindowsDownloads.cmake zips them.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(GRAPH_LIB_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Graph_lib)
set(GRAPH_LIB_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/libgraph-lib-dev)

# ---- The game ----
install(TARGETS blastfield RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
# The menu entry, icons and manual page belong to a Linux desktop; on Windows
# the program file carries its icon.
if(NOT WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/data/blastfield.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
  install(FILES ${PROJECT_SOURCE_DIR}/data/blastfield.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT game)
  foreach(size 48 128 256)  # rendered from the SVG by data/render-icons
    install(FILES ${PROJECT_SOURCE_DIR}/data/blastfield-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME blastfield.png COMPONENT game)
  endforeach()

  # Manual pages and Debian changelogs are installed compressed, as man and
  # Debian expect; -n leaves out the name and time, so the bytes are reproducible.
  find_program(GZIP_PROGRAM gzip REQUIRED)
  # Makes <dir>/<name of source>.gz in the build tree at build time.
  function(add_gzipped_file target source dir)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${dir}/${name}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${dir}/${name}
      COMMAND ${GZIP_PROGRAM} -9nf ${dir}/${name}
      DEPENDS ${source} VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${dir}/${name}.gz)
  endfunction()
  configure_file(${PROJECT_SOURCE_DIR}/data/blastfield.6.in ${PROJECT_BINARY_DIR}/blastfield.6 @ONLY)
  add_gzipped_file(blastfield_manual ${PROJECT_BINARY_DIR}/blastfield.6 ${PROJECT_BINARY_DIR}/man)
  install(FILES ${PROJECT_BINARY_DIR}/man/blastfield.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
endif()

# ---- The library ----
# graph_lib is static, so the support library it calls into ships with it,
# under a name that cannot clash with other libraries in /usr/lib.
set_target_properties(support PROPERTIES OUTPUT_NAME graph_lib_support)
install(TARGETS graph_lib support EXPORT Graph_libTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
file(GLOB GRAPH_LIB_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Graph_lib/include/*.h)
install(FILES ${GRAPH_LIB_HEADERS} ${PROJECT_SOURCE_DIR}/support/support.h
  ${PROJECT_BINARY_DIR}/Graph_lib/include/Version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Graph_lib COMPONENT dev)

install(EXPORT Graph_libTargets NAMESPACE Graph_lib::
  DESTINATION ${GRAPH_LIB_PACKAGE_DIR} COMPONENT dev)
# Where the package finds its FLTK: the prefix it was built with, or on
# Windows its own prefix, which holds a copy of that FLTK (a MinGW-w64 project
# rarely has an FLTK 1.4 of its own).
if(WIN32)
  set(GRAPH_LIB_PACKAGE_FLTK_PREFIX "\${PACKAGE_PREFIX_DIR}")
  foreach(part include/FL lib CMake)
    install(DIRECTORY ${BLASTFIELD_FLTK_PREFIX}/${part}/ DESTINATION ${part} COMPONENT dev)
  endforeach()
else()
  set(GRAPH_LIB_PACKAGE_FLTK_PREFIX "${BLASTFIELD_FLTK_PREFIX}")
endif()
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/Graph_libConfig.cmake.in
  ${PROJECT_BINARY_DIR}/Graph_libConfig.cmake
  INSTALL_DESTINATION ${GRAPH_LIB_PACKAGE_DIR})
# Until a 2.0 the layer only grows, so any 1.x satisfies a request for 1.y <= x.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/Graph_libConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/Graph_libConfig.cmake
  ${PROJECT_BINARY_DIR}/Graph_libConfigVersion.cmake ${CMAKE_CURRENT_LIST_DIR}/SystemFltk.cmake
  DESTINATION ${GRAPH_LIB_PACKAGE_DIR} COMPONENT dev)
if(NOT WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/PkgConfig.cmake)
endif()

# The examples as a project of their own, built against the installed package,
# and the reference once the docs target has made it.
include(${CMAKE_CURRENT_LIST_DIR}/Docs.cmake)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
  DESTINATION ${GRAPH_LIB_DOC_DIR}/examples COMPONENT dev)
install(DIRECTORY ${PROJECT_BINARY_DIR}/docs/html/
  DESTINATION ${GRAPH_LIB_DOC_DIR}/html COMPONENT dev OPTIONAL)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsDownloads.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
endif()

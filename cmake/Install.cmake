# Installation: the game, the graph_lib library with its headers and CMake package,
# the desktop entry and icons, and the Debian package made from all of them.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(GRAPH_LIB_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Graph_lib)

install(TARGETS blastfield RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# graph_lib is static, so the support library it calls into ships with it,
# under a name that cannot clash with other libraries in /usr/lib.
set_target_properties(support PROPERTIES OUTPUT_NAME graph_lib_support)
install(TARGETS graph_lib support EXPORT Graph_libTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
file(GLOB GRAPH_LIB_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Graph_lib/include/*.h)
install(FILES ${GRAPH_LIB_HEADERS} ${PROJECT_SOURCE_DIR}/support/support.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Graph_lib)

install(EXPORT Graph_libTargets NAMESPACE Graph_lib:: DESTINATION ${GRAPH_LIB_PACKAGE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/Graph_libConfig.cmake.in
  ${PROJECT_BINARY_DIR}/Graph_libConfig.cmake
  INSTALL_DESTINATION ${GRAPH_LIB_PACKAGE_DIR})
# Until a 2.0 the layer only grows, so any 1.x satisfies a request for 1.y <= x.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/Graph_libConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/Graph_libConfig.cmake
  ${PROJECT_BINARY_DIR}/Graph_libConfigVersion.cmake
  DESTINATION ${GRAPH_LIB_PACKAGE_DIR})

# ---- Desktop integration: menu entry and icons (PNGs rendered by data/render-icons) ----
install(FILES ${PROJECT_SOURCE_DIR}/data/blastfield.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/blastfield.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/blastfield-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME blastfield.png)
endforeach()

# ---- Debian package: cpack -G DEB ----
set(CPACK_PACKAGE_NAME blastfield)
set(CPACK_PACKAGE_VENDOR "Blastfield developers")
set(CPACK_PACKAGE_CONTACT "Blastfield developers <blastfield@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mine-field puzzle game and the Graph_lib GUI layer")
set(CPACK_PACKAGE_DESCRIPTION "Blastfield is a desktop mine-field puzzle game: open the tiles, flag the mines.
The package also holds Graph_lib, the small C++ GUI and graphics layer over
FLTK that the game is built on, as a static library with its headers and a
CMake package, found with find_package(Graph_lib).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The game's run-time libraries come from dpkg-shlibdeps; building against
# the library also needs the toolkit's headers.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libfltk1.3-dev, cmake, g++")
include(CPack)

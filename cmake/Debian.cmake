# Debian packages, one per install component: `cpack -G DEB` in the build makes
# blastfield (the game) and libgraph-lib-dev (the library for developers).
# They are made from a build against the system's FLTK 1.3, whose Debian
# packages they depend on; a build against a private FLTK 1.4 is for that prefix only.

# The project has no mail domain of its own, so the default maintainer names
# the project at a reserved domain that can never reach a stranger. Whoever
# publishes the packages sets their own address.
set(BLASTFIELD_MAINTAINER "Blastfield developers <developers@blastfield.invalid>"
  CACHE STRING "The Maintainer of the Debian packages: name <address>")

# Each package carries the project's copyright and changelog in Debian's formats.
foreach(package blastfield libgraph-lib-dev)
  if(package STREQUAL "blastfield")
    set(component game)
  else()
    set(component dev)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
add_gzipped_file(debian_changelog ${PROJECT_SOURCE_DIR}/data/debian/changelog ${PROJECT_BINARY_DIR}/debian)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME blastfield)
set(CPACK_PACKAGE_VENDOR "Blastfield developers")
set(CPACK_PACKAGE_CONTACT "${BLASTFIELD_MAINTAINER}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE blastfield)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# Debian keeps games in /usr/games; a plain install keeps bin/.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME blastfield)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
# The menu entry runs the game in a terminal, where its outcome is written:
# without one, starting it from the menu fails. xterm is a terminal every
# desktop's launcher knows; any other terminal of the system's serves as well.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "xterm | x-terminal-emulator")
set(CPACK_DEBIAN_GAME_DESCRIPTION "mine-field puzzle game
Blastfield hides a few mines under a board of square tiles. Open a tile
with the left mouse button and flag it with the right one; an opened tile
shows how many of its neighbours hide mines. Flag exactly the mines and
open every other tile to win.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libgraph-lib-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# FLTK's CMake files, which find_package(Graph_lib) reads, stop any configure
# without fluid, which libfltk1.3-dev only recommends (cmake/SystemFltk.cmake).
if(NOT BLASTFIELD_FLTK_PREFIX)
  set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libfltk1.3-dev, fluid, libjpeg-dev")
endif()
set(CPACK_DEBIAN_DEV_DESCRIPTION "GUI and graphics layer over FLTK (development files)
Graph_lib is a small C++20 layer over the FLTK toolkit: windows that keep
an ordered list of shapes, widgets that report through callbacks, and
shapes from lines and polygons to text, axes, function graphs and images.
This package holds the static library, its headers, a CMake package
(find_package(Graph_lib)), a pkg-config file, the examples and the
reference.")
include(CPack)

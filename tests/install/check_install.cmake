# Installs a finished build into a fresh prefix, then builds three consumers of
# Graph_lib that set no C++ standard of their own: through find_package, through
# add_subdirectory of the checkout or of its Graph_lib folder, and through
# pkg-config. Each must link
# the toolkit the library was built with, which it shows when run. The examples
# are built against the prefix too.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=...
#   -DCXX_COMPILER=... -DVERSION=... -DFLTK_VERSION=... [-DFLTK_PREFIX=...]
#   [-DCXX_FLAGS=...] [-DLINK_FLAGS=...]
#   [-DSYSTEM_FLTK_DIR=... -DLIBRARY_ARCHITECTURE=...] -P check_install.cmake
# SYSTEM_FLTK_DIR, for a build on the system's FLTK 1.3, is where its CMake
# files are (system_fltk_copy.cmake).
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER VERSION FLTK_VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_install: ${var} is not set")
  endif()
endforeach()
if(NOT DEFINED ENV{DISPLAY} AND NOT DEFINED ENV{WAYLAND_DISPLAY})
  message(FATAL_ERROR "check_install: the consumers are run, which needs a display (DISPLAY, or WAYLAND_DISPLAY "
    "with a toolkit built for Wayland)")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/consumer_steps.cmake)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run("installing" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Only the prefix: no package registry, no system Graph_lib.
set(prefix_only -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
build_project(find_package ${SOURCE_DIR}/tests/install ${prefix_only})
check_consumer(find_package ${WORK_DIR}/find_package/consumer)

# On a system whose FLTK 1.3 lacks fluid (a copy of its CMake files without
# it), the package is not found, and says what to install.
if(SYSTEM_FLTK_DIR)
  include(${SOURCE_DIR}/tests/toolchain/system_fltk_copy.cmake)
  copy_system_fltk(${WORK_DIR}/fltk_without_fluid ${SYSTEM_FLTK_DIR} ${LIBRARY_ARCHITECTURE} NO_FLUID)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install -B ${WORK_DIR}/without_fluid
      -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${prefix_only}
      -DFLTK_DIR=${WORK_DIR}/fltk_without_fluid/lib/fltk
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")
  if(status EQUAL 0 OR NOT flat MATCHES "Reason given by package: .*install Debian's package fluid")
    message(FATAL_ERROR "find_package(Graph_lib) without fluid should fail, naming the package fluid:\n${out}")
  endif()
endif()

# The whole checkout or its Graph_lib folder, with no option set: either builds
# the libraries and nothing else of the project.
foreach(form IN ITEMS checkout library_folder)
  if(form STREQUAL checkout)
    set(tree ${SOURCE_DIR})
  else()
    set(tree ${SOURCE_DIR}/Graph_lib)
  endif()
  build_project(subdirectory_${form} ${SOURCE_DIR}/tests/install/subdirectory
    -DGRAPH_LIB_SOURCE_DIR=${tree} "-DBLASTFIELD_FLTK_PREFIX=${FLTK_PREFIX}")
  check_consumer(subdirectory_${form} ${WORK_DIR}/subdirectory_${form}/consumer)
  foreach(part game examples tests docs bin)
    if(EXISTS ${WORK_DIR}/subdirectory_${form}/graph_lib/${part})
      message(FATAL_ERROR "add_subdirectory of the ${form} made graph_lib/${part}: only the libraries belong there")
    endif()
  endforeach()
endforeach()

# The command line a newcomer types: g++ app.cpp $(pkg-config --cflags --libs graph_lib)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
execute_process(COMMAND pkg-config --cflags --libs graph_lib RESULT_VARIABLE status
  OUTPUT_VARIABLE pc_flags ERROR_VARIABLE pc_error OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know graph_lib:\n${pc_error}")
endif()
run("pkg-config --modversion" pkg-config --exact-version=${VERSION} graph_lib)
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")
file(MAKE_DIRECTORY ${WORK_DIR}/pkg_config)
run("building with pkg-config" ${CXX_COMPILER} ${cxx_flags} ${SOURCE_DIR}/tests/install/main.cpp
  ${pc_flags} ${link_flags} -o ${WORK_DIR}/pkg_config/consumer)
check_consumer(pkg_config ${WORK_DIR}/pkg_config/consumer)

build_project(examples ${prefix}/share/doc/libgraph-lib-dev/examples ${prefix_only})
file(REMOVE_RECURSE ${WORK_DIR})

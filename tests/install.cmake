# Packaging tests: the installed CMake and pkg-config packages build other
# projects, and the Debian packages hold what they should and pass lintian.
# Both work on the finished build.

# Consumers of the installed static libraries must compile and link as the
# project did: a sanitized build needs the sanitizer's run-time at link time.
get_directory_property(project_compile_options DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
get_directory_property(project_link_options DIRECTORY ${PROJECT_SOURCE_DIR} LINK_OPTIONS)
list(JOIN project_compile_options " " consumer_cxx_flags)
list(JOIN project_link_options " " consumer_link_flags)

add_test(NAME install_consumer
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/install_consumer -DGENERATOR=${CMAKE_GENERATOR}
    -DCXX_COMPILER=${CMAKE_CXX_COMPILER} -DCXX_FLAGS=${consumer_cxx_flags}
    -DLINK_FLAGS=${consumer_link_flags} -DVERSION=${PROJECT_VERSION}
    -DFLTK_VERSION=${GRAPH_LIB_FLTK_VERSION} -DFLTK_PREFIX=${BLASTFIELD_FLTK_PREFIX}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/install/check_install.cmake)
set_tests_properties(install_consumer PROPERTIES LABELS "install;display" TIMEOUT 600)

# The Debian packages depend on Debian's FLTK 1.3 packages, so they are made
# and checked from a build against the system's FLTK only.
if(NOT BLASTFIELD_FLTK_PREFIX)
  add_test(NAME package_deb
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package_test.sh ${PROJECT_BINARY_DIR}
      ${CMAKE_CURRENT_BINARY_DIR}/package_deb ${PROJECT_VERSION})
  # cpack first builds whatever in the tree is out of date (its preinstall
  # step), relinking test programs that other tests may be running: run it alone.
  set_tests_properties(package_deb PROPERTIES LABELS install TIMEOUT 600 RUN_SERIAL TRUE)
endif()

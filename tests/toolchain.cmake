# Toolkit selection: each row configures the project with one choice of FLTK
# and checks that it is taken, or refused with a message naming the problem.

# blastfield_configure_test(<name> <argument> <FAILS|WORKS> <expected output regex>)
function(blastfield_configure_test name argument outcome expect)
  set(expect_failure OFF)
  if(outcome STREQUAL FAILS)
    set(expect_failure ON)
  endif()
  add_test(NAME configure_${name}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/configure_${name} -DGENERATOR=${CMAKE_GENERATOR}
      -DCXX_COMPILER=${CMAKE_CXX_COMPILER} -DARG=${argument} -DEXPECT_FAILURE=${expect_failure}
      "-DEXPECT=${expect}" -P ${CMAKE_CURRENT_SOURCE_DIR}/toolchain/check_configure.cmake)
  set_tests_properties(configure_${name} PROPERTIES LABELS toolchain TIMEOUT 120)
endfunction()

blastfield_configure_test(default_takes_fltk13 "" WORKS
  "Using FLTK 1\\.3\\.[0-9]+ \\(/usr/include/FL/Enumerations\\.H\\)")
blastfield_configure_test(default_refuses_fltk14_headers
  -DFLTK_INCLUDE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/toolchain/fltk14_headers FAILS
  "Found FLTK 1\\.4\\.4 at .*fltk14_headers/FL/Enumerations\\.H, but this build needs FLTK 1\\.3")
blastfield_configure_test(missing_prefix_fails -DBLASTFIELD_FLTK_PREFIX=/nonexistent/fltk FAILS
  "BLASTFIELD_FLTK_PREFIX is /nonexistent/fltk, but it holds no FLTK 1\\.4")
# /usr holds Debian's FLTK 1.3 package configuration; it must not pass for 1.4.
blastfield_configure_test(system_prefix_is_not_fltk14 -DBLASTFIELD_FLTK_PREFIX=/usr FAILS
  "BLASTFIELD_FLTK_PREFIX is /usr, but it holds no FLTK 1\\.4")
if(BLASTFIELD_FLTK_PREFIX)
  blastfield_configure_test(prefix_takes_fltk14 -DBLASTFIELD_FLTK_PREFIX=${BLASTFIELD_FLTK_PREFIX} WORKS
    "Using FLTK 1\\.4\\.[0-9]+ \\(${BLASTFIELD_FLTK_PREFIX}/include/FL/Enumerations\\.H\\)")
  # Without the choice made, an FLTK 1.4 on the prefix path must not give way
  # to the system's 1.3 in silence.
  blastfield_configure_test(prefix_path_fltk14_is_refused -DCMAKE_PREFIX_PATH=${BLASTFIELD_FLTK_PREFIX}
    FAILS "CMAKE_PREFIX_PATH holds FLTK 1\\.4\\.[0-9]+ at ${BLASTFIELD_FLTK_PREFIX}, but the toolkit is chosen")
endif()

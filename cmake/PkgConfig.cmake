# graph_lib.pc: pkg-config's description of the installed library, so that
# `pkg-config --cflags --libs graph_lib` compiles with C++20 and links the
# toolkit the library was built with.

# FLTK says itself what a program that uses it links: its fltk-config, of the
# prefix chosen or the system's.
if(BLASTFIELD_FLTK_PREFIX)
  set(fltk_config ${BLASTFIELD_FLTK_PREFIX}/bin/fltk-config)
else()
  find_program(fltk_config fltk-config REQUIRED)
endif()
# A static FLTK (scripts/fltk14 builds one) brings the libraries it uses.
get_target_property(fltk_type fltk::fltk TYPE)
if(fltk_type STREQUAL "STATIC_LIBRARY")
  set(fltk_link --ldstaticflags)
else()
  set(fltk_link --ldflags)
endif()
execute_process(COMMAND ${fltk_config} --use-images ${fltk_link}
  OUTPUT_VARIABLE fltk_libs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# The image checks' libjpeg follows FLTK's own.
set(GRAPH_LIB_PC_LIBS "${fltk_libs} -ljpeg")

# The toolkit's headers, unless they are where the compiler looks anyway.
set(GRAPH_LIB_PC_FLTK_CFLAGS "")
if(BLASTFIELD_FLTK_PREFIX)
  set(GRAPH_LIB_PC_FLTK_CFLAGS "-I${BLASTFIELD_FLTK_PREFIX}/include")
endif()

# The prefix is found from the file's own place, so the installed tree can move.
file(RELATIVE_PATH GRAPH_LIB_PC_PREFIX_FROM_PCFILEDIR
  /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" GRAPH_LIB_PC_PREFIX_FROM_PCFILEDIR ${GRAPH_LIB_PC_PREFIX_FROM_PCFILEDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/graph_lib.pc.in ${PROJECT_BINARY_DIR}/graph_lib.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/graph_lib.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)

# Finds the toolkit. BLASTFIELD_FLTK_PREFIX names the install prefix of an FLTK
# 1.4 to build against; empty (the default) takes the system's FLTK 1.3.
# The chosen toolkit's libraries (core and images) are in GRAPH_LIB_FLTK_TARGETS.
set(BLASTFIELD_FLTK_PREFIX "" CACHE PATH "Install prefix of the FLTK 1.4 to use (empty: the system's FLTK 1.3)")

if(BLASTFIELD_FLTK_PREFIX)
  find_package(FLTK 1.4 CONFIG REQUIRED PATHS ${BLASTFIELD_FLTK_PREFIX} NO_DEFAULT_PATH)
  set(GRAPH_LIB_FLTK_TARGETS fltk::images fltk::fltk)
else()
  set(FLTK_SKIP_FLUID ON)
  set(FLTK_SKIP_OPENGL ON)
  set(FLTK_SKIP_FORMS ON)
  find_package(FLTK REQUIRED)
  if(NOT TARGET fltk::fltk)
    add_library(fltk::fltk INTERFACE IMPORTED)
    set_target_properties(fltk::fltk PROPERTIES
      INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIR}"
      INTERFACE_LINK_LIBRARIES "${FLTK_LIBRARIES}")
  endif()
  set(GRAPH_LIB_FLTK_TARGETS fltk::fltk)
endif()

# Finds the toolkit and wraps it in the imported target fltk::fltk (core and image libraries).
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

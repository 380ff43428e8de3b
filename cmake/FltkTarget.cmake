# Names the system's FLTK 1.3 fltk::fltk, as FLTK 1.4's own package does:
# CMake's FindFLTK reports it only in variables. Included after FindFLTK, by
# the build (cmake/Fltk.cmake) and by the installed package.
if(NOT TARGET fltk::fltk)
  add_library(fltk::fltk INTERFACE IMPORTED)
  set_target_properties(fltk::fltk PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${FLTK_LIBRARIES}")
endif()

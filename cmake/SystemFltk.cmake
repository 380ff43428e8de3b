# The system's FLTK 1.3 (Debian's libfltk1.3-dev) as the build (cmake/Fltk.cmake)
# and the installed package (Graph_libConfig.cmake) find it: a check made
# before CMake's FindFLTK, and the target made after it.

# Sets <out_var> to what to install when the toolkit's own CMake files would
# stop the configure for want of fluid, FLTK's UI designer; to "" otherwise.
# Call before find_package(FLTK): it finds FLTK_DIR where FindFLTK would, and
# FindFLTK then takes that.
function(graph_lib_fltk_missing_fluid out_var)
  set(${out_var} "" PARENT_SCOPE)
  if(FLTK_INCLUDE_DIR)
    set(config_dir "${FLTK_INCLUDE_DIR}")  # FindFLTK takes it for FLTK_DIR
  else()
    if(NOT FLTK_DIR)
      file(TO_CMAKE_PATH "$ENV{PATH}" path_dirs)
      list(TRANSFORM path_dirs APPEND /../lib/fltk)
      find_path(FLTK_DIR FLTKConfig.cmake HINTS ENV FLTK_DIR ${path_dirs}
        PATH_SUFFIXES fltk fltk/include lib/fltk lib/fltk/include
        DOC "The directory containing FLTKConfig.cmake, PREFIX/lib/fltk for an installation")
    endif()
    set(config_dir "${FLTK_DIR}")
  endif()
  # Debian's FLTK-Targets.cmake insists that every file it imports exists, the
  # program fluid included, and its FLTK_SKIP_FLUID escape edits a list by a
  # name the CMake that wrote the file no longer uses. libfltk1.3-dev only
  # recommends fluid, so without it the configure stops, blaming a faulty
  # installation.
  set(targets "${config_dir}/FLTK-Targets.cmake")
  if(NOT EXISTS "${targets}")
    return()
  endif()
  file(STRINGS "${targets}" imports_fluid REGEX "^add_executable\\(fluid IMPORTED\\)")
  get_filename_component(prefix "${config_dir}/../.." ABSOLUTE)
  if(imports_fluid AND NOT EXISTS "${prefix}/bin/fluid")
    string(CONCAT message "FLTK's CMake files in ${config_dir} need ${prefix}/bin/fluid, which is "
      "missing: install Debian's package fluid (libfltk1.3-dev only recommends it).")
    set(${out_var} "${message}" PARENT_SCOPE)
  endif()
endfunction()

# Names the system's FLTK 1.3 fltk::fltk, as FLTK 1.4's own package does:
# CMake's FindFLTK reports it only in variables. Call after FindFLTK.
function(graph_lib_name_system_fltk)
  if(NOT TARGET fltk::fltk)
    add_library(fltk::fltk INTERFACE IMPORTED)
    set_target_properties(fltk::fltk PROPERTIES
      INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIR}"
      INTERFACE_LINK_LIBRARIES "${FLTK_LIBRARIES}")
  endif()
endfunction()

# Finds the toolkit. BLASTFIELD_FLTK_PREFIX names the install prefix of an FLTK
# 1.4 to build against (scripts/fltk14 prints one); empty (the default) takes the
# system's FLTK 1.3 (Debian's libfltk1.3-dev). Either choice is all or nothing:
# a missing or wrong-version FLTK stops the configure, nothing falls back.
# Sets GRAPH_LIB_FLTK_TARGETS (core and image libraries), GRAPH_LIB_FLTK_VERSION
# ("1.3.8", "1.4.4", read from the headers used) and GRAPH_LIB_FLTK_DIR (the
# directory of the FLTKConfig.cmake found for a prefix; empty for the system's)
# and GRAPH_LIB_JPEG_TARGET (the libjpeg the toolkit's JPEG reader uses), and
# GRAPH_LIB_FLTK_WAYLAND (whether that FLTK 1.4 was built for Wayland as well).
set(BLASTFIELD_FLTK_PREFIX "" CACHE PATH "Install prefix of the FLTK 1.4 to use (empty: the system's FLTK 1.3)")

# Reads FL_MAJOR/MINOR/PATCH_VERSION from the first FL/Enumerations.H found in the
# given include directories into <out_var>; stops the configure when there is none.
function(blastfield_fltk_header_version out_var)
  foreach(dir IN LISTS ARGN)
    set(header "${dir}/FL/Enumerations.H")
    if(EXISTS "${header}")
      set(parts "")
      foreach(part MAJOR MINOR PATCH)
        file(STRINGS "${header}" line REGEX "^#define[ \t]+FL_${part}_VERSION[ \t]+[0-9]+")
        string(REGEX REPLACE ".*FL_${part}_VERSION[ \t]+([0-9]+).*" "\\1" number "${line}")
        list(APPEND parts "${number}")
      endforeach()
      list(JOIN parts "." version)
      set(${out_var} "${version}" PARENT_SCOPE)
      set(${out_var}_HEADER "${header}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "FLTK was found, but no FL/Enumerations.H in its include directories (${ARGN})")
endfunction()

# Stops the configure unless <version> is <wanted>.x, naming where it came from.
function(blastfield_require_fltk_series version wanted where)
  if(NOT version MATCHES "^${wanted}\\.")
    message(FATAL_ERROR "Found FLTK ${version} at ${where}, but this build needs FLTK ${wanted}.\n"
      "Leave BLASTFIELD_FLTK_PREFIX empty for the system's FLTK 1.3 (libfltk1.3-dev, found by "
      "CMake's FindFLTK: check CMAKE_PREFIX_PATH and FLTK_DIR), or set it to an FLTK 1.4 "
      "install prefix (scripts/fltk14 builds one and prints it).")
  endif()
endfunction()

# Stops the configure unless the FLTK 1.4 whose FL/fl_config.h is in
# <include_dir> was built for the system this build is for: X11 (or Wayland)
# on Linux, Windows for a Windows build.
function(blastfield_require_fltk_system include_dir)
  file(STRINGS "${include_dir}/FL/fl_config.h" unix_backends REGEX "^#define FLTK_USE_(X11|WAYLAND) ")
  if(WIN32 AND unix_backends)
    message(FATAL_ERROR "The FLTK at ${BLASTFIELD_FLTK_PREFIX} is built for X11, not for Windows: "
      "scripts/fltk14 --windows builds one for Windows and prints its prefix.")
  elseif(NOT WIN32 AND NOT unix_backends)
    message(FATAL_ERROR "The FLTK at ${BLASTFIELD_FLTK_PREFIX} is not built for X11 (it has no X11 "
      "or Wayland backend): scripts/fltk14 builds one for X11 and prints its prefix.")
  endif()
endfunction()

# An FLTK 1.4 on the prefix path asks for it the wrong way: with the default
# choice, the build would take the system's 1.3 without a word. Stops the
# configure, saying how to choose.
function(blastfield_refuse_fltk14_on_prefix_path)
  set(dirs ${CMAKE_PREFIX_PATH})
  if(DEFINED ENV{CMAKE_PREFIX_PATH})
    string(REPLACE ":" ";" environment_dirs "$ENV{CMAKE_PREFIX_PATH}")
    list(APPEND dirs ${environment_dirs})
  endif()
  foreach(dir IN LISTS dirs)
    if(EXISTS "${dir}/include/FL/Enumerations.H")
      blastfield_fltk_header_version(version "${dir}/include")
      if(version MATCHES "^1\\.4\\.")
        message(FATAL_ERROR "CMAKE_PREFIX_PATH holds FLTK ${version} at ${dir}, but the toolkit is "
          "chosen with BLASTFIELD_FLTK_PREFIX: pass -DBLASTFIELD_FLTK_PREFIX=${dir} to build against "
          "it, or take it off CMAKE_PREFIX_PATH to build on the system's FLTK 1.3.")
      endif()
    endif()
  endforeach()
endfunction()

# Windows has FLTK 1.4 only (FLTK 1.3's readers need the POSIX memory files
# of Platform::Memory_file).
if(WIN32 AND NOT BLASTFIELD_FLTK_PREFIX)
  message(FATAL_ERROR "A Windows build needs FLTK 1.4, not the system's FLTK 1.3: set "
    "BLASTFIELD_FLTK_PREFIX to an FLTK 1.4 built for Windows (scripts/fltk14 --windows builds "
    "one and prints its prefix).")
endif()

if(BLASTFIELD_FLTK_PREFIX)
  # A FLTK_DIR cached for another prefix (or passed by hand) would win over the
  # search below, so it is dropped whenever the prefix changes.
  if(NOT "${BLASTFIELD_FLTK_PREFIX}" STREQUAL "${_BLASTFIELD_FLTK_PREFIX_SEARCHED}")
    unset(FLTK_DIR CACHE)
    set(_BLASTFIELD_FLTK_PREFIX_SEARCHED "${BLASTFIELD_FLTK_PREFIX}" CACHE INTERNAL "")
  endif()
  # Only the prefix is searched: Debian's /usr/lib/fltk/FLTKConfig.cmake (1.3)
  # must never stand in for it.
  find_package(FLTK 1.4 CONFIG QUIET PATHS "${BLASTFIELD_FLTK_PREFIX}" NO_DEFAULT_PATH)
  if(NOT FLTK_FOUND)
    message(FATAL_ERROR "BLASTFIELD_FLTK_PREFIX is ${BLASTFIELD_FLTK_PREFIX}, but it holds no FLTK 1.4 "
      "(no FLTKConfig.cmake of version 1.4 under it, as in share/fltk/FLTKConfig.cmake). "
      "Run scripts/fltk14 to build one; it prints the prefix to use.")
  endif()
  get_filename_component(prefix_real "${BLASTFIELD_FLTK_PREFIX}" REALPATH)
  get_filename_component(config_real "${FLTK_CONFIG}" REALPATH)
  string(FIND "${config_real}" "${prefix_real}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "FLTK was taken from ${FLTK_CONFIG}, outside BLASTFIELD_FLTK_PREFIX "
      "(${BLASTFIELD_FLTK_PREFIX}); clear FLTK_DIR.")
  endif()
  blastfield_fltk_header_version(GRAPH_LIB_FLTK_VERSION ${FLTK_INCLUDE_DIRS})
  blastfield_require_fltk_series("${GRAPH_LIB_FLTK_VERSION}" 1.4 "${GRAPH_LIB_FLTK_VERSION_HEADER}")
  get_filename_component(fltk_include_dir "${GRAPH_LIB_FLTK_VERSION_HEADER}" DIRECTORY)
  blastfield_require_fltk_system("${fltk_include_dir}/..")
  get_filename_component(GRAPH_LIB_FLTK_DIR "${FLTK_CONFIG}" DIRECTORY)
  set(GRAPH_LIB_FLTK_TARGETS fltk::images fltk::fltk)
else()
  blastfield_refuse_fltk14_on_prefix_path()
  include(${CMAKE_CURRENT_LIST_DIR}/SystemFltk.cmake)
  graph_lib_fltk_missing_fluid(fluid_problem)
  if(fluid_problem)
    message(FATAL_ERROR "${fluid_problem} scripts/test and scripts/play install it.")
  endif()
  set(FLTK_SKIP_FLUID ON)
  set(FLTK_SKIP_OPENGL ON)
  set(FLTK_SKIP_FORMS ON)
  find_package(FLTK QUIET)
  if(NOT FLTK_FOUND)
    message(FATAL_ERROR "The system's FLTK 1.3 was not found: install libfltk1.3-dev "
      "(scripts/test and scripts/play do), or set BLASTFIELD_FLTK_PREFIX to an FLTK 1.4 prefix.")
  endif()
  # FindFLTK takes whatever a prefix path or FLTK_DIR leads it to, so the
  # headers it chose must really be 1.3's.
  blastfield_fltk_header_version(GRAPH_LIB_FLTK_VERSION ${FLTK_INCLUDE_DIRS} ${FLTK_INCLUDE_DIR})
  blastfield_require_fltk_series("${GRAPH_LIB_FLTK_VERSION}" 1.3 "${GRAPH_LIB_FLTK_VERSION_HEADER}")
  set(GRAPH_LIB_FLTK_DIR "")
  graph_lib_name_system_fltk()
  set(GRAPH_LIB_FLTK_TARGETS fltk::fltk)
endif()
message(STATUS "Using FLTK ${GRAPH_LIB_FLTK_VERSION} (${GRAPH_LIB_FLTK_VERSION_HEADER})")

# FLTK 1.4's build configuration says whether it has a Wayland backend.
get_filename_component(fltk_headers ${GRAPH_LIB_FLTK_VERSION_HEADER} DIRECTORY)
set(GRAPH_LIB_FLTK_WAYLAND OFF)
if(EXISTS ${fltk_headers}/fl_config.h)
  file(STRINGS ${fltk_headers}/fl_config.h fltk_wayland_line REGEX "^#define FLTK_USE_WAYLAND")
  if(fltk_wayland_line)
    set(GRAPH_LIB_FLTK_WAYLAND ON)
  endif()
endif()

# The image checks must read a JPEG as the toolkit's reader will: with FLTK's
# own libjpeg where it brings one, else with the system's, which it uses then.
if(TARGET fltk::jpeg)
  set(GRAPH_LIB_JPEG_TARGET fltk::jpeg)
else()
  find_package(JPEG REQUIRED)
  set(GRAPH_LIB_JPEG_TARGET JPEG::JPEG)
endif()

# copy_system_fltk(<prefix> <fltk_dir> <architecture> <FLUID|NO_FLUID>) lays out
# at <prefix> a stand-in for the system's FLTK 1.3 install: lib/fltk holds
# copies of the CMake files in <fltk_dir> (Debian's /usr/lib/fltk), and
# lib/<architecture> is the system's library folder, so the copies find every
# file the originals do, and fluid (bin/fluid) only with FLUID. A configure
# pointed at it (-DFLTK_DIR=<prefix>/lib/fltk) sees a system without fluid
# while the real one keeps its own.
function(copy_system_fltk prefix fltk_dir architecture fluid)
  get_filename_component(system_prefix "${fltk_dir}/../.." ABSOLUTE)
  file(REMOVE_RECURSE "${prefix}")
  file(GLOB files "${fltk_dir}/*")
  file(COPY ${files} DESTINATION "${prefix}/lib/fltk")
  file(CREATE_LINK "${system_prefix}/lib/${architecture}" "${prefix}/lib/${architecture}" SYMBOLIC)
  if(fluid STREQUAL FLUID)
    file(MAKE_DIRECTORY "${prefix}/bin")
    file(CREATE_LINK "${system_prefix}/bin/fluid" "${prefix}/bin/fluid" SYMBOLIC)
  endif()
endfunction()

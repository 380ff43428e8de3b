# graph_lib.pc: pkg-config's description of the installed library, made from the
# same targets as the CMake package, so `pkg-config --cflags --libs graph_lib`
# compiles with C++20 and links the toolkit the library was built with.

# Appends to out_var the linker arguments of each item (a target, a library
# file or a flag) followed by those of its link interface, each once, first
# occurrence kept: the order a static link needs.
function(graph_lib_link_arguments out_var)
  set(arguments ${${out_var}})
  foreach(item IN LISTS ARGN)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(TARGET ${item})
      graph_lib_target_file(${item} file)
      graph_lib_link_argument(arguments "${file}")
      get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
      if(interface)
        graph_lib_link_arguments(arguments ${interface})
      endif()
    else()
      graph_lib_link_argument(arguments "${item}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES arguments)
  set(${out_var} ${arguments} PARENT_SCOPE)
endfunction()

# Appends to out_var the linker argument for one library file, name or flag.
function(graph_lib_link_argument out_var item)
  if(item MATCHES "^/(usr/)?lib(64)?/(.+/)?lib([^/]+)\\.(so|a)$")
    # The system's own libraries are found by name.
    set(item -l${CMAKE_MATCH_4})
  elseif(item AND NOT item MATCHES "^[-/]")
    set(item -l${item})
  endif()
  set(${out_var} ${${out_var}} ${item} PARENT_SCOPE)
endfunction()

# The file of an imported library target, in the build type it was installed
# with; nothing for an interface target.
function(graph_lib_target_file target out_var)
  set(file "")
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(configs ${target} IMPORTED_CONFIGURATIONS)
    if(configs)
      list(GET configs 0 config)
      get_target_property(file ${target} IMPORTED_LOCATION_${config})
    else()
      get_target_property(file ${target} IMPORTED_LOCATION)
    endif()
  endif()
  set(${out_var} ${file} PARENT_SCOPE)
endfunction()

# The toolkit's header directories, apart from the compiler's own.
set(graph_lib_pc_cflags "")
foreach(target IN LISTS GRAPH_LIB_FLTK_TARGETS)
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir IN LISTS dirs)
    if(EXISTS ${dir}/FL/Enumerations.H AND NOT dir STREQUAL "/usr/include")
      list(APPEND graph_lib_pc_cflags -I${dir})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES graph_lib_pc_cflags)
list(JOIN graph_lib_pc_cflags " " GRAPH_LIB_PC_FLTK_CFLAGS)

set(graph_lib_pc_libs "")
graph_lib_link_arguments(graph_lib_pc_libs ${GRAPH_LIB_FLTK_TARGETS} ${GRAPH_LIB_JPEG_TARGET} -pthread)
list(JOIN graph_lib_pc_libs " " GRAPH_LIB_PC_FLTK_LIBS)

# The prefix is found from the file's own place, so the installed tree can move.
file(RELATIVE_PATH GRAPH_LIB_PC_PREFIX_FROM_PCFILEDIR
  /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" GRAPH_LIB_PC_PREFIX_FROM_PCFILEDIR ${GRAPH_LIB_PC_PREFIX_FROM_PCFILEDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/graph_lib.pc.in ${PROJECT_BINARY_DIR}/graph_lib.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/graph_lib.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)

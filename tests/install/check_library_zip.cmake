# Unpacks the library download of a Windows build, checks that it holds its
# README, the licences and the toolchain file, and builds, as a MinGW-w64
# user would, the consumer project and the examples it holds against it with
# the zip's toolchain file; the consumer is run under EMULATOR (wine).
# Run as: cmake -DZIP=... -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=...
#   -DCXX_COMPILER=... -DEMULATOR=... -DVERSION=... -DFLTK_VERSION=...
#   -P check_library_zip.cmake
foreach(var ZIP SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER EMULATOR VERSION FLTK_VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_library_zip: ${var} is not set")
  endif()
endforeach()
if(NOT EXISTS ${ZIP})
  message(FATAL_ERROR "check_library_zip: ${ZIP} is missing: build the project (its library_zip target) first")
endif()

# The consumers link the compiler's run-time libraries in, as the toolchain
# file's own default does, so that wine finds no DLL missing.
set(LINK_FLAGS -static)
include(${CMAKE_CURRENT_LIST_DIR}/consumer_steps.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
run("unpacking ${ZIP}" ${CMAKE_COMMAND} -E chdir ${WORK_DIR}/unpacked ${CMAKE_COMMAND} -E tar xf ${ZIP})
file(GLOB prefix ${WORK_DIR}/unpacked/*)

foreach(file README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt cmake/MinGW-w64.cmake examples/CMakeLists.txt)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "${ZIP} holds no ${file}")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/check_notices.cmake)
check_notices(${prefix}/THIRD-PARTY-NOTICES.txt ${FLTK_VERSION} "libjpeg;libpng;zlib")

# Only the unpacked folder: no package registry, nothing of this build.
set(zip_only -DCMAKE_TOOLCHAIN_FILE=${prefix}/cmake/MinGW-w64.cmake -DCMAKE_PREFIX_PATH=${prefix}
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
build_project(find_package ${SOURCE_DIR}/tests/install ${zip_only})
check_consumer(find_package ${WORK_DIR}/find_package/consumer.exe)
build_project(examples ${prefix}/examples ${zip_only})
file(REMOVE_RECURSE ${WORK_DIR})

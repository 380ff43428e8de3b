# Sanitizer flags: BLASTFIELD_SANITIZE builds everything with ASan, UBSan and LSan;
# BLASTFIELD_FUZZ adds libFuzzer's coverage hooks (clang only).
set(blastfield_sanitizers "")
if(BLASTFIELD_SANITIZE OR BLASTFIELD_FUZZ)
  set(blastfield_sanitizers address,undefined)
endif()
if(BLASTFIELD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BLASTFIELD_FUZZ needs clang (libFuzzer); configure with CXX=clang++")
  endif()
  # Instrument the library for coverage without linking libFuzzer's main:
  # only the fuzz targets themselves link it.
  string(PREPEND blastfield_sanitizers "fuzzer-no-link,")
endif()

if(blastfield_sanitizers)
  # Halt on the first report of either sanitizer, so no finding scrolls past;
  # frame pointers keep the reported stacks whole.
  set(blastfield_sanitize_flags
    -fsanitize=${blastfield_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${blastfield_sanitize_flags})
  add_link_options(${blastfield_sanitize_flags})
endif()

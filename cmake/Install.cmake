# Installation rules and the CMake package (filled in with the packaging work).

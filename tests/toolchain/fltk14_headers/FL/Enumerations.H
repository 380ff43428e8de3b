// A stand-in for FLTK 1.4's version header: the default build must refuse it.
#define FL_MAJOR_VERSION 1
#define FL_MINOR_VERSION 4
#define FL_PATCH_VERSION 4

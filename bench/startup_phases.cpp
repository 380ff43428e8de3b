// startup_phases: a library that startup_compare --phases preloads into the
// programs it starts. It logs the time before main, from the spawn that
// STARTUP_PHASES_SPAWNED gives, as "before_main", and each call into the slow
// steps of start-up: the display connection, the input method and its font
// set, matching and opening Xft fonts, and Xlib's waits for the X server's
// replies (xcb_wait_for_reply64; a wait for a reply already read returns at
// once). Each line of the file named by STARTUP_PHASES_LOG is "name begin
// end", in nanoseconds of CLOCK_MONOTONIC.
#include "phases_log.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdint>
#include <cstdlib>

#include <dlfcn.h>

namespace {

using Main = int (*)(int, char**, char**);
Main program_main = nullptr;

// Logs before_main, from the spawn to here: exec, loading the shared
// libraries and running the constructors.
int logged_main(int argc, char** argv, char** env)
{
    if (const char* spawned = std::getenv("STARTUP_PHASES_SPAWNED"))
        log_call("before_main", std::atoll(spawned), now_ns());
    return program_main(argc, argv, env);
}

}  // namespace

extern "C" {

// The C library calls the program's constructors, then main, from here.
int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(),
                      void (*rtld_fini)(), void* stack_end)
{
    using Start = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);
    program_main = main;
    auto real = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "__libc_start_main"));
    return real(logged_main, argc, argv, init, fini, rtld_fini, stack_end);
}

Display* XOpenDisplay(const char* name)
{
    static Display* (*real)(const char*) = nullptr;
    return timed("XOpenDisplay", real, name);
}

XIM XOpenIM(Display* d, XrmDatabase db, char* res_name, char* res_class)
{
    static XIM (*real)(Display*, XrmDatabase, char*, char*) = nullptr;
    return timed("XOpenIM", real, d, db, res_name, res_class);
}

XFontSet XCreateFontSet(Display* d, const char* names, char*** missing, int* missing_count,
                        char** def_string)
{
    static XFontSet (*real)(Display*, const char*, char***, int*, char**) = nullptr;
    return timed("XCreateFontSet", real, d, names, missing, missing_count, def_string);
}

// Xft's types stay opaque here: only the calls' timing matters.
void* XftFontMatch(Display* d, int screen, const void* pattern, void* result)
{
    static void* (*real)(Display*, int, const void*, void*) = nullptr;
    return timed("XftFontMatch", real, d, screen, pattern, result);
}

void* XftFontOpenPattern(Display* d, void* pattern)
{
    static void* (*real)(Display*, void*) = nullptr;
    return timed("XftFontOpenPattern", real, d, pattern);
}

// xcb's types stay opaque too.
void* xcb_wait_for_reply64(void* connection, std::uint64_t request, void* error)
{
    static void* (*real)(void*, std::uint64_t, void*) = nullptr;
    return timed("xcb_wait_for_reply64", real, connection, request, error);
}

}  // extern "C"

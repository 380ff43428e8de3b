// wayland_phases: a library that startup_wayland --phases preloads, with startup_phases (which
// logs the time before main), into the programs it starts under a compositor. It logs each call
// into the slow steps of a Wayland start: the connection, the roundtrips that wait for the
// compositor, the keyboard's compose table and keymap, the pointer's cursor theme, and the start
// of fontconfig (for the title bar's text). Each line of the file named by STARTUP_PHASES_LOG is
// "name begin end", in nanoseconds of CLOCK_MONOTONIC.
#include "phases_log.h"

#include <wayland-client.h>
#include <wayland-cursor.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <fontconfig/fontconfig.h>

extern "C" {

wl_display* wl_display_connect(const char* name)
{
    static wl_display* (*real)(const char*) = nullptr;
    return timed("wl_display_connect", real, name);
}

int wl_display_roundtrip(wl_display* display)
{
    static int (*real)(wl_display*) = nullptr;
    return timed("wl_display_roundtrip", real, display);
}

xkb_compose_table* xkb_compose_table_new_from_locale(xkb_context* context, const char* locale,
                                                     xkb_compose_compile_flags flags)
{
    static xkb_compose_table* (*real)(xkb_context*, const char*, xkb_compose_compile_flags) = nullptr;
    return timed("xkb_compose_table_new_from_locale", real, context, locale, flags);
}

xkb_keymap* xkb_keymap_new_from_string(xkb_context* context, const char* string, xkb_keymap_format format,
                                       xkb_keymap_compile_flags flags)
{
    static xkb_keymap* (*real)(xkb_context*, const char*, xkb_keymap_format, xkb_keymap_compile_flags) = nullptr;
    return timed("xkb_keymap_new_from_string", real, context, string, format, flags);
}

wl_cursor_theme* wl_cursor_theme_load(const char* name, int size, wl_shm* shm)
{
    static wl_cursor_theme* (*real)(const char*, int, wl_shm*) = nullptr;
    return timed("wl_cursor_theme_load", real, name, size, shm);
}

FcBool FcInit()
{
    static FcBool (*real)() = nullptr;
    return timed("FcInit", real);
}

FcConfig* FcInitLoadConfigAndFonts()
{
    static FcConfig* (*real)() = nullptr;
    return timed("FcInitLoadConfigAndFonts", real);
}

}  // extern "C"

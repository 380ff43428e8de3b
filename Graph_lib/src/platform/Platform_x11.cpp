// Platform_x11: opening the toolkit's X display with its atoms asked for in one request.
#include "Platform.h"

#include "Toolkit_compat.h"

#include <FL/Fl.H>
#include <FL/platform.H>

#include <clocale>
#include <cstdio>
#include <iterator>

namespace Graph_lib::Platform {

namespace {

// The toolkit's own handlers, which a program that opens the display for
// FLTK 1.3 installs itself: an X error is a warning, a lost connection fatal.
// The display-opening test holds them to the toolkit's.
int warn_of_x_error(Display* d, XErrorEvent* e)
{
    char request[128], name[128], text[128];
    std::snprintf(request, sizeof request, "XRequest.%d", e->request_code);
    XGetErrorDatabaseText(d, "", request, request, name, sizeof name);
    XGetErrorText(d, e->error_code, text, sizeof text);
    Fl::warning("%s: %s 0x%lx", name, text, e->resourceid);
    return 0;
}

int end_on_lost_connection(Display*)
{
    Fl::fatal("X I/O error");
    return 0;
}

// Every atom either toolkit version interns, one round trip each, as it opens
// the display and shows its first window (Xlib names the window's locale):
// asked for here in one request and one wait for all the replies, they are in
// Xlib's cache when the toolkit asks. The display-opening test fails when the
// toolkit asks for one that is not here.
void intern_toolkit_atoms(Display* d)
{
    static const char* const names[] = {
        "WM_DELETE_WINDOW", "WM_PROTOCOLS", "_MOTIF_WM_HINTS", "TARGETS", "CLIPBOARD", "TIMESTAMP",
        "PRIMARY_TIMESTAMP", "CLIPBOARD_TIMESTAMP", "XdndAware", "XdndSelection", "XdndEnter",
        "XdndTypeList", "XdndPosition", "XdndLeave", "XdndDrop", "XdndStatus", "XdndActionCopy",
        "XdndFinished", "text/uri-list", "text/plain;charset=UTF-8", "text/plain;charset=utf-8",
        "text/plain", "TEXT", "COMPOUND_TEXT", "UTF8_STRING", "image/bmp", "image/png", "INCR",
        "_NET_WM_PID", "_NET_WM_NAME", "_NET_WM_ICON_NAME", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE",
        "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
        "_NET_WM_FULLSCREEN_MONITORS", "_NET_WORKAREA", "_NET_WM_ICON", "_NET_ACTIVE_WINDOW",
        "WM_LOCALE_NAME",
    };
    Atom atoms[std::size(names)];
    XInternAtoms(d, const_cast<char**>(names), static_cast<int>(std::size(names)), False, atoms);
}

}  // namespace

// As fl_open_display() does, failing with the toolkit's message. A toolkit
// that has taken a Wayland compositor opens no X display.
void open_display_with_atoms_in_one_request()
{
    if (fl_display) return;
    if (Toolkit::backend() == Toolkit::Backend::wayland) return fl_open_display();
    if (!Toolkit::sets_up_a_given_display()) {
        std::setlocale(LC_CTYPE, "");
        XSetLocaleModifiers("");
        XSetIOErrorHandler(end_on_lost_connection);
        XSetErrorHandler(warn_of_x_error);
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) Fl::fatal("Can't open display: %s", XDisplayName(nullptr));
    intern_toolkit_atoms(d);
    Toolkit::use_display(d);
}

}  // namespace Graph_lib::Platform

// Jpeg_errors: a libjpeg error manager that says nothing and jumps back on an error.
#pragma once

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

namespace Graph_lib {

// libjpeg's default prints and exits; this one drops every message and, on
// an error, long-jumps to `jump`, which the caller sets with setjmp. The
// caller's frame must then hold no object with a destructor between the two.
struct Jpeg_errors : jpeg_error_mgr {
    std::jmp_buf jump;

    // Ready for a decompressor's err member.
    jpeg_error_mgr* install()
    {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr info) {
            std::longjmp(static_cast<Jpeg_errors*>(info->err)->jump, 1);
        };
        output_message = [](j_common_ptr) {};
        return this;
    }
};

}  // namespace Graph_lib

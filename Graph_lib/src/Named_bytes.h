// Named_bytes: bytes in memory offered by name to a reader that takes only a file name.
#pragma once

#include <span>
#include <string>
#include <thread>

namespace Graph_lib {

// The bytes in an anonymous memory file, sealed against change, that a
// reader opens by name (/proc/self/fd/<n>). Nothing is written to a file
// system, so no full or missing folder can stop it, and nothing stays behind
// when the process dies. Where a file size limit is lower than the bytes, they
// go through a pipe instead, filled by a thread of its own while the reader
// reads, which no limit stops; the reader may stop early. The bytes must
// outlive the object. Throws std::system_error when the system has neither
// to spare. Not copyable.
class Named_bytes {
public:
    explicit Named_bytes(std::span<const unsigned char> bytes);
    Named_bytes(const Named_bytes&) = delete;
    Named_bytes& operator=(const Named_bytes&) = delete;
    // Closes every reading descriptor a reader opened and left open (as one
    // that throws does), then waits for the writer, if there is one.
    ~Named_bytes();

    // What the reader opens.
    const std::string& name() const { return path; }

private:
    int fd = -1;  // the memory file, or the pipe's read end
    std::string path;
    std::thread writer;  // only for a pipe

    bool hold_in_memory(std::span<const unsigned char> bytes);
    void feed_through_pipe(std::span<const unsigned char> bytes);
};

}  // namespace Graph_lib

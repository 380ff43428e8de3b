// Pipe_feed: bytes in memory offered by name to a reader that takes only a file name.
#pragma once

#include <span>
#include <string>
#include <thread>

namespace Graph_lib {

// A pipe whose read end a reader opens by name (/proc/self/fd/<n>), filled by
// a thread of its own while the reader reads. Nothing is written to a file
// system, so no file size limit and no full or missing folder can stop it,
// and nothing stays behind when the process dies. The reader may stop early;
// the bytes must outlive the feed. Throws std::system_error when the system
// has no pipe or thread to spare. Not copyable.
class Pipe_feed {
public:
    explicit Pipe_feed(std::span<const unsigned char> bytes);
    Pipe_feed(const Pipe_feed&) = delete;
    Pipe_feed& operator=(const Pipe_feed&) = delete;
    // Closes every reading descriptor of the pipe, those a reader opened and
    // left open (as one that throws does) included, then waits for the writer.
    ~Pipe_feed();

    // What the reader opens.
    const std::string& name() const { return path; }

private:
    int read_end = -1;
    std::string path;
    std::thread writer;
};

}  // namespace Graph_lib

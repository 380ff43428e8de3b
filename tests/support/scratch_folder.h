// Scratch_folder: a new folder of a test's own in /tmp, removed with everything in it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <stdlib.h>

// Made with mkdtemp under /tmp, its name starting with `prefix`; throws
// std::runtime_error when it cannot be made. Not copyable.
class Scratch_folder {
public:
    explicit Scratch_folder(const std::string& prefix = "blastfield_test")
    {
        std::string name = "/tmp/" + prefix + "-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a scratch folder in /tmp");
        path = name;
    }
    Scratch_folder(const Scratch_folder&) = delete;
    Scratch_folder& operator=(const Scratch_folder&) = delete;
    ~Scratch_folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // The path of a file of this name in the folder.
    std::string operator/(const std::string& name) const { return path + '/' + name; }

    std::string path;
};

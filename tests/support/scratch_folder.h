// Scratch_folder: a new folder of a test's own in the temporary folder, removed with everything in it.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

// Made in the system's temporary folder (/tmp unless TMPDIR names another;
// on Windows, TEMP's), its name `prefix`, a dash and a random number, by a
// creation that fails when the name is taken; throws std::runtime_error when
// it cannot be made. Not copyable.
class Scratch_folder {
public:
    explicit Scratch_folder(const std::string& prefix = "blastfield_test")
    {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path name = base / (prefix + '-' + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(name, error)) {
                path = name.string();
                return;
            }
        }
        throw std::runtime_error("cannot make a scratch folder in " + base.string());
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

// A fresh temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::testing {

// Owns the directory for the object's lifetime, so it cannot be copied: two owners would both
// delete it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qe-storage-XXXXXX").string();
        // mkdtemp writes the real name over the X characters in place, which is why pattern must
        // be a modifiable string.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ignored;
        // Gives the owner full rights back first, since a test may have taken them away and the
        // contents could then not be deleted. Errors are ignored because a destructor must not
        // throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    // A missing file and an empty one both read as an empty string.
    std::string get(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // Counts direct entries, folders included, but not what lies inside those folders.
    int count() const {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++n;
        return n;
    }

private:
    std::string path_;
};

}  // namespace engine::testing

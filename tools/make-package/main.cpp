// make-package: builds a cloud level package file from a folder (library.json, level.json and
// their pictures and sounds), refusing anything the game's reader would refuse, and a file name
// "Game<N>" whose N is not the package's own level number.
//
//   make-package packages/level2 build/packages/Game2.qpk
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "level_package/level_package.h"

namespace fs = std::filesystem;

namespace {

// Replaces the output only once the whole package is written.
std::string writeFile(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return "cannot write " + temp.string();
    }
    fs::rename(temp, file, ec);
    if (ec) return "cannot write " + file.string() + ": " + ec.message();
    return "";
}

// The written bytes read by the game's own reader, unpacked into a scratch folder; the package's
// level number goes to number.
std::string readBack(const std::string& bytes, const fs::path& file, int& number) {
    std::error_code ec;
    const fs::path scratch = file.string() + ".check";
    fs::remove_all(scratch, ec);
    const level_package::PackageRead read = level_package::readLevelPackage(bytes, scratch);
    fs::remove_all(scratch, ec);
    if (read.package) number = read.package->number;
    return read.package ? "" : read.error;
}

// The shell fetches level N as "Game<N>" + the package ending and files its save under N, while
// the level reads its save under its own number: the two must be one.
std::string checkName(const fs::path& file, int number) {
    const std::string stem = file.stem().string();
    const std::string wanted = "Game" + std::to_string(number) + file.extension().string();
    int named = 0;
    const char* digits = stem.data() + std::min<std::size_t>(4, stem.size());
    const auto [end, ec] = std::from_chars(digits, stem.data() + stem.size(), named);
    if (stem.rfind("Game", 0) != 0 || ec != std::errc() || end != stem.data() + stem.size() ||
        *digits == '0' || file.extension().empty())
        return "the package file must be named \"Game\" + its level number + the package "
               "ending, here " +
               wanted + ", not " + file.filename().string();
    if (named != number)
        return "the package is level " + std::to_string(number) + " but its file name says " +
               std::to_string(named) + ": name it " + wanted;
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-package <folder> <package file>\n";
        return 2;
    }
    const fs::path folder = argv[1];
    std::vector<level_package::ArchiveEntry> entries;
    std::string why = level_package::readFolder(folder, entries);
    if (why.empty()) why = level_package::checkPackageEntries(entries);
    std::string bytes;
    int number = 0;
    if (why.empty()) bytes = level_package::writeArchive(entries, why);
    if (why.empty()) why = readBack(bytes, argv[2], number);
    if (why.empty()) why = checkName(argv[2], number);
    if (why.empty()) why = writeFile(argv[2], bytes);
    if (!why.empty()) {
        std::cerr << "make-package: " << folder.string() << ": " << why << "\n";
        return 1;
    }
    std::cout << "make-package: " << argv[2] << ": " << entries.size() << " entries, "
              << bytes.size() << " bytes\n";
    return 0;
}

// Feeds arbitrary bytes to the cloud package reader: as a whole package (checked in memory,
// never unpacked) and as a level description on its own.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "level_package/level_package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const level_package::ArchiveRead archive = level_package::readArchive(bytes);
    if (archive.entries) (void)level_package::checkPackageEntries(*archive.entries);
    (void)level_package::parseLevelDescription(bytes);
    return 0;
}

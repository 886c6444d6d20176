#include "engine/data/DataAsset.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {

namespace {
// A list of a few dozen entries; anything near this size is not a data asset.
constexpr std::uintmax_t maxFileBytes = 1u << 20;
}  // namespace

std::optional<std::string> ReadDataAssetFile(const std::filesystem::path& file, std::string_view path, Log& log) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > maxFileBytes) {
        log.Error(std::string(path) + (ec ? ": cannot read: " + ec.message() : ": file too large"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace Engine

#pragma once
// Data assets: small JSON files whose keys are the fields a type lists in its `Fields` (a scene
// list, a skin list). Read with the template field reader, so a wrong value names the file and the
// JSON pointer; an asset with any such error is refused whole.
#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"

namespace Engine {

// The file's text; nothing (after one line) when it cannot be read or is too large to be a data asset.
std::optional<std::string> ReadDataAssetFile(const std::filesystem::path& file, std::string_view path, Log& log);

// Null after one log line naming `path` when the text is not a JSON object holding `requiredKey`,
// after the field reader's lines when a field is wrong, or when T has a
// `bool Validate(const std::string& path, Log& log) const` that refuses what was read.
template <class T>
std::shared_ptr<T> ParseDataAsset(std::string_view text, const std::string& path, Log& log,
                                  std::string_view requiredKey) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        log.Error(path + ": not valid JSON");
        return nullptr;
    }
    if (!json.is_object() || !json.contains(std::string(requiredKey))) {
        log.Error(path + ": expected an object with \"" + std::string(requiredKey) + "\", got " + DescribeJson(json));
        return nullptr;
    }
    auto asset = std::make_shared<T>();
    ReadContext ctx(log, path);
    FieldReader reader(json, "", ctx, std::string(T::TypeName));
    asset->Fields(reader);
    reader.Finish();
    if (ctx.ErrorCount() > 0) return nullptr;
    if constexpr (requires(const T& a) { { a.Validate(path, log) } -> std::convertible_to<bool>; }) {
        if (!asset->Validate(path, log)) return nullptr;
    }
    return asset;
}

// Lets Resources (and "$asset" fields) load T from .json files.
template <class T>
void RegisterDataAssetLoader(Resources& resources, std::string_view requiredKey) {
    resources.RegisterLoader<T>({".json"}, [key = std::string(requiredKey)](const ResourceRequest& r) -> std::shared_ptr<T> {
        auto text = ReadDataAssetFile(r.file, r.path, r.log);
        return text ? ParseDataAsset<T>(*text, std::string(r.path), r.log, key) : nullptr;
    });
}

}  // namespace Engine

/*
 * Loads a scene list from a JSON file: the registered loader checks the size, reads the whole text
 * and hands it to Parse, which fills a holder through its Fields. Each failure they detect is
 * logged under the resource path and yields null, so a holder with field errors is never returned.
 */
#include "frame/scene/GameSceneHolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/data/FieldReader.h"
#include "engine/data/ReadContext.h"

namespace GSM {

namespace {
// A list of a few dozen names; anything near this size is not a holder.
constexpr std::uintmax_t maxFileBytes = 1u << 20;
}  // namespace

std::shared_ptr<GameSceneHolder> GameSceneHolder::Parse(std::string_view text, const std::string& path,
                                                        Engine::Log& log) {
    // The last argument turns exceptions off; bad syntax comes back as a discarded value instead.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        log.Error(path + ": not valid JSON");
        return nullptr;
    }
    if (!json.is_object() || !json.contains("_sceneNames")) {
        log.Error(path + ": expected an object with \"_sceneNames\", got " + Engine::DescribeJson(json));
        return nullptr;
    }
    auto holder = std::make_shared<GameSceneHolder>();
    Engine::ReadContext ctx(log, path);
    Engine::FieldReader reader(json, "", ctx, std::string(TypeName));
    holder->Fields(reader);
    reader.Finish();
    // Checked after Finish, so that errors counted at any point of the reading reject the holder.
    if (ctx.ErrorCount() > 0) return nullptr;
    return holder;
}

void GameSceneHolder::RegisterLoader(Engine::Resources& resources) {
    resources.RegisterLoader<GameSceneHolder>(
        {".json"}, [](const Engine::ResourceRequest& r) -> std::shared_ptr<GameSceneHolder> {
            std::error_code ec;
            // The error code overload reports a missing file through ec instead of throwing. The
            // size means nothing when ec is set, so ec is tested first.
            const auto size = std::filesystem::file_size(r.file, ec);
            if (ec || size > maxFileBytes) {
                r.log.Error(std::string(r.path) + (ec ? ": cannot read: " + ec.message() : ": file too large"));
                return nullptr;
            }
            std::ifstream in(r.file, std::ios::binary);
            // The extra parentheses around the first iterator keep this from being read as a
            // function declaration.
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return Parse(text, std::string(r.path), r.log);
        });
}

}  // namespace GSM

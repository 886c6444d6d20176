/*
 * Registers the animation components and the loaders that turn JSON files into clips and
 * controllers. Both loaders read through ReadJsonResource, then sort the curve keys before handing
 * the resource out, because playback searches the keys without sorting them again.
 */
#include "engine/animation/AnimationModule.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldReader.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"

namespace Engine {

namespace {

// Reads a whole file's fields into T; null after a log line when the file is not a JSON object.
template <class T>
std::shared_ptr<T> ReadJsonResource(const ResourceRequest& r, const char* typeName) {
    std::ifstream in(r.file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string path(r.path);
    // With exceptions off, malformed text gives a discarded value instead of throwing. A file that
    // can't be opened reads as empty text and ends in the same error.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        r.log.Error(path + ": expected a JSON object describing an " + typeName);
        return nullptr;
    }
    auto out = std::make_shared<T>();
    ReadContext ctx(r.log, path, &r.resources);
    FieldReader reader(json, "", ctx, typeName);
    out->Fields(reader);
    reader.Finish();
    return out;
}

// Without a slash, npos + 1 wraps to 0 and the whole path is returned; "a/b/run" gives "run".
std::string LastSegment(std::string_view path) { return std::string(path.substr(path.find_last_of('/') + 1)); }

}  // namespace

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>();
    registry.Register<Animation>();
}

void RegisterAnimationLoaders(Resources& resources) {
    resources.RegisterLoader<AnimationClip>({".json"}, [](const ResourceRequest& r) {
        auto clip = ReadJsonResource<AnimationClip>(r, "AnimationClip");
        if (clip) {
            if (clip->name.empty()) clip->name = LastSegment(r.path);
            clip->Prepare();
        }
        return clip;
    });
    resources.RegisterLoader<AnimatorController>({".json"}, [](const ResourceRequest& r) {
        auto controller = ReadJsonResource<AnimatorController>(r, "AnimatorController");
        // Only the inline clips are sorted here. Animator::Build shares a loaded controller
        // without copying it, so this is the last chance to do so.
        if (controller)
            for (AnimationClip& c : controller->clips) c.Prepare();
        return controller;
    });
}

}  // namespace Engine

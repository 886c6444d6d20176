/*
 * Registers the AudioSource component and a loader that turns .wav and .ogg resources into
 * AudioClip objects.
 */
#include "engine/audio/AudioModule.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"

namespace Engine {

void RegisterAudioComponents(ComponentRegistry& registry) { registry.Register<AudioSource>(); }

void RegisterAudioLoaders(Resources& resources) {
    resources.RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const ResourceRequest& r) {
        const std::string_view path = r.path;
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path
        // becomes the name.
        return AudioClip::Load(r.file, r.log, std::string(path.substr(path.find_last_of('/') + 1)));
    });
}

}  // namespace Engine

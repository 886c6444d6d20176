#pragma once
// The audio module's registrations, called once by the app at start.
namespace Engine {

class ComponentRegistry;
class Resources;

// AudioSource, for templates.
void RegisterAudioComponents(ComponentRegistry& registry);
// Clips by resource path ("AudioSource/SE/success"), from .wav or .ogg files; the clip is named after
// the path's last segment.
void RegisterAudioLoaders(Resources& resources);

}  // namespace Engine

#pragma once
// Hooks the video player into the template registry and its clips into the resources
// (docs/video-format.md).
namespace Engine {

class ComponentRegistry;
class Resources;

void RegisterVideoComponents(ComponentRegistry& registry);
void RegisterVideoLoaders(Resources& resources);

}  // namespace Engine

#pragma once
namespace Engine {
class ComponentRegistry;
class Resources;
}  // namespace Engine

namespace Frame {

// AppLauncher, DefaultDialog, DialogLink.
void RegisterLaunchComponents(Engine::ComponentRegistry& registry);
// The developer-info data asset.
void RegisterLaunchLoaders(Engine::Resources& resources);

}  // namespace Frame

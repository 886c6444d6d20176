#pragma once
// The animation module's registrations, called once by the app at start.
namespace Engine {

class ComponentRegistry;
class Resources;

// Animator and the legacy Animation, for templates.
void RegisterAnimationComponents(ComponentRegistry& registry);
// AnimationClip and AnimatorController resources from .json files (docs/animation-format.md), so
// that templates can share them through {"$asset": ...}. A clip without a name is named after the
// path's last segment.
void RegisterAnimationLoaders(Resources& resources);

}  // namespace Engine

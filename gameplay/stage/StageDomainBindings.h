#pragma once
// The game scene's stage domains in one place, so every game scene (and the test and benchmark scenes)
// binds the same set. A binding already made by the caller is kept: tests put doubles in first.
namespace Engine::DI { class Container; }

namespace Gameplay {

// The scene's disposable, the phase machine, stroke drawing, the stage, the body holder, the player
// hook, the clear judge and the automatic retry (built at start). The input switch and the screen flow
// are the caller's.
// Also the wind, and the background and stage-material services with their two tables.
void BindStageDomains(Engine::DI::Container& container);

// The background and stage-material services and their tables (a part of BindStageDomains).
void BindBackgroundDomains(Engine::DI::Container& container);

}  // namespace Gameplay

#pragma once
// The ads, analytics, conversion value and comeback notification in the root container, bound as the
// composition root binds them, over the SDK stand-ins the game owns. Until the launch sequence and
// the composition root exist, the executable's play scenes use this.
namespace Engine {
class Scene;
namespace DI { class Container; }
}  // namespace Engine

namespace App {

class Game;

inline constexpr const char* Version = "1.0.0";
// The root scene's template of the notification presenter.
inline constexpr const char* NotificationPresenterTemplate = "Prefabs/Services/NotificationPresenter";

// Sends the installation's first events and wires the conversion value to the ad network while it
// binds, as the root installer does; the ad layer and the notification are built at Start.
void BindServices(Game& game, Engine::DI::Container& container);
// The root scene's components of these services, injected from its container.
void PlaceServiceComponents(Game& game, Engine::Scene& root);

}  // namespace App

#pragma once
// Placed in the root scene: schedules the comeback notification when it is created and whenever the
// application is paused; on resume it reports a return and clears the app's notifications.
#include <memory>
#include <string_view>

#include "contracts/services/INotification.h"
#include "engine/core/Component.h"

namespace InGame::Presenter {

class NotificationPresenter final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "NotificationPresenter";
    template <class F>
    void Fields(F&) {}

    void Inject(Engine::DI::Container& container) override;

private:
    void Awake() override;

    std::shared_ptr<Core::Domain::INotification> _notification;
};

}  // namespace InGame::Presenter

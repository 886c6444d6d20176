#pragma once
// The offline dialog of "Root": shown when the root scene is created without an internet connection.
// Its close button hides it and checks again 500 ms of real time later, showing it anew while the
// device is still offline. Nothing else watches the connection: a connection lost during play brings
// no dialog, and one that returns while the dialog shows does not hide it until the player closes it.
#include <memory>
#include <string_view>
#include <utility>

#include "contracts/frame/INetworkConnectionChecker.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "frame/fade/CanvasFadePresenter.h"

namespace Core::Presenter {

class NetworkErrorDialogPresenter final : public Engine::Named<NetworkErrorDialogPresenter> {
public:
    static constexpr std::string_view TypeName = "NetworkErrorDialogPresenter";
    static constexpr int RetryDelayMilliseconds = 500;
    template <class F>
    void Fields(F& f) {
        f("_closeButton", _closeButton);
        f("_fadePresenter", _fadePresenter);
    }

    void Inject(Engine::DI::Container& container) override;
    // For dialogs built in code (tests): the same as injection.
    void SetNetworkConnectionChecker(std::shared_ptr<Domain::INetworkConnectionChecker> checker) {
        _networkConnectionChecker = std::move(checker);
    }
    void SetCloseButton(Engine::Button* button) { _closeButton = button; }
    void SetFadePresenter(Util::CanvasFadePresenter* fade) { _fadePresenter = fade; }

    // Visible and taking input from the next frame on.
    void Show();
    // Stops taking input at once and disappears at the next frame.
    void Hide();
    // Hides the dialog, waits 500 ms of real time, and shows it again when still offline. The wait
    // ends with the token (the dialog's object going away) and nothing is shown then.
    Engine::Tasks::Task<> RetryNetworkConnectionCheck(Engine::Tasks::CancellationToken cancellationToken);

    void Awake() override;

private:
    bool Online() const;

    std::shared_ptr<Domain::INetworkConnectionChecker> _networkConnectionChecker;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Util::CanvasFadePresenter> _fadePresenter;
};

}  // namespace Core::Presenter

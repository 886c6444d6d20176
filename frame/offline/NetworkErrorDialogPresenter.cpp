/*
 * Decides in Awake whether the offline dialog shows, then turns each click on the close button
 * into one round of hiding, waiting and checking again. Awake and the retry both take their answer
 * from Online and change the view only through the fade presenter. Injection has to come before
 * Awake, which already consults the checker.
 */
#include "frame/offline/NetworkErrorDialogPresenter.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "frame/fade/CanvasFadePresenter.h"

namespace Core::Presenter {

void NetworkErrorDialogPresenter::Inject(Engine::DI::Container& container) {
    _networkConnectionChecker = container.Resolve<Domain::INetworkConnectionChecker>();
}

bool NetworkErrorDialogPresenter::Online() const {
    // Without a checker there is nothing to tell the player: stay out of the way.
    return !_networkConnectionChecker || _networkConnectionChecker->HasNetworkConnection();
}

void NetworkErrorDialogPresenter::Show() {
    if (Util::CanvasFadePresenter* fade = _fadePresenter.Get()) fade->FadeIn(0, 0);
}

void NetworkErrorDialogPresenter::Hide() {
    if (Util::CanvasFadePresenter* fade = _fadePresenter.Get()) fade->FadeOut(0, 0);
}

void NetworkErrorDialogPresenter::Awake() {
    Engine::Log& log = GetRuntime().GetLog();
    if (!_networkConnectionChecker) log.Error("NetworkErrorDialogPresenter: no INetworkConnectionChecker was injected");
    if (!_fadePresenter) log.Error("NetworkErrorDialogPresenter: no _fadePresenter is set");

    // The first state is set before the button is looked up, so a dialog without a close button
    // still shows or hides correctly.
    if (Online())
        Hide();
    else
        Show();

    // Tied to the game object, so destroying it cancels a wait in progress.
    auto token = Engine::Tasks::CancellationToken::FromLifetime(GetGameObject().Lifetime());
    Engine::Button* button = _closeButton.Get();
    if (!button) {
        log.Error("NetworkErrorDialogPresenter: no _closeButton is set; the dialog cannot be closed");
        return;
    }
    button->OnClickAsObservable()
        .Subscribe([this, token] {
            RetryNetworkConnectionCheck(token).Forget(GetRuntime().Scheduler(), Lifetime(), token);
        })
        .AddTo(GetGameObject().Lifetime());
}

Engine::Tasks::Task<> NetworkErrorDialogPresenter::RetryNetworkConnectionCheck(
    Engine::Tasks::CancellationToken cancellationToken) {
    Hide();
    // Real time keeps the wait at 500 ms even when game time is scaled or stopped.
    co_await Engine::Tasks::DelayMs(RetryDelayMilliseconds, Engine::TimeKind::Real, cancellationToken);
    // The connection is read after the wait, so one that returned meanwhile leaves the dialog
    // hidden.
    if (!Online()) Show();
}

}  // namespace Core::Presenter

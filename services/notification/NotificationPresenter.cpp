/*
 * Connects application pause and resume to the notification domain. The object survives scene
 * changes, so one subscription serves the whole run.
 */
#include "services/notification/NotificationPresenter.h"

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/FrameStreams.h"

namespace InGame::Presenter {

void NotificationPresenter::Inject(Engine::DI::Container& container) {
    _notification = container.Resolve<Core::Domain::INotification>();
}

void NotificationPresenter::Awake() {
    if (!_notification) return;
    Engine::Runtime& runtime = GetRuntime();
    runtime.DontDestroyOnLoad(GetGameObject());
    runtime.FrameStreams()
        .OnApplicationPause()
        .Subscribe([this](bool paused) {
            if (paused) {
                _notification->RegisterNotifications();
            } else {
                // The return is judged first, while the delivered notification has not yet been
                // cleared.
                _notification->OnResume();
                _notification->ClearNotifications();
            }
        })
        .AddTo(Lifetime());
    // Covers a run that ends without a pause, and replaces the date that the domain checked when
    // it was built.
    _notification->RegisterNotifications();
}

}  // namespace InGame::Presenter

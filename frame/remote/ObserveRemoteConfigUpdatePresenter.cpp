/*
 * Retries a timed-out settings fetch once from Awake, so injection has to come first; without a
 * service nothing happens.
 */
#include "frame/remote/ObserveRemoteConfigUpdatePresenter.h"

#include "engine/di/Container.h"

namespace VCT::Presenter {

void ObserveRemoteConfigUpdatePresenter::Inject(Engine::DI::Container& container) {
    _remoteConfig = container.Resolve<Core::Domain::IRemoteConfig>();
}

void ObserveRemoteConfigUpdatePresenter::Awake() {
    if (_remoteConfig && _remoteConfig->TimeOut()) _remoteConfig->FetchRemoteConfig();
}

}  // namespace VCT::Presenter

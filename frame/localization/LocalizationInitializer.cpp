/*
 * Hands the locale rule to the injected ILocalization. Injection must come before Start, which
 * otherwise logs an error and leaves the locale alone; Awake has by then made the object
 * persistent.
 */
#include "frame/localization/LocalizationInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"

namespace Core::Presenter {

void LocalizationInitializer::Inject(Engine::DI::Container& container) {
    _localization = container.Resolve<Domain::ILocalization>();
}

void LocalizationInitializer::Awake() { GetRuntime().DontDestroyOnLoad(GetGameObject()); }

void LocalizationInitializer::Start() {
    if (_localization)
        _localization->ApplyCurrentLocale();
    else
        GetRuntime().GetLog().Error("LocalizationInitializer: no ILocalization was injected");
}

}  // namespace Core::Presenter

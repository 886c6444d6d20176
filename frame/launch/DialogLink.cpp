/*
 * Passes clicks on the links of a text to the platform's URL opener after checking them against
 * the developer info. Awake needs a TextLinks on the same object.
 */
#include "frame/launch/DialogLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/ResourcePath.h"
#include "engine/platform/UrlOpener.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/TextLinks.h"
#include "frame/launch/LaunchEnvironment.h"

namespace QZ::QZL {

void DialogLink::Awake() {
    Engine::TextLinks* links = GetGameObject().GetComponent<Engine::TextLinks>();
    if (!links) {
        GetRuntime().GetLog().Error("DialogLink: no TextLinks beside it; its links cannot be clicked");
        return;
    }
    links->OnLinkClickedAsObservable().Subscribe([this](const std::string& link) { OpenLink(link); }).AddTo(GetGameObject().Lifetime());
}

bool DialogLink::OpenLink(std::string_view link) {
    Engine::Runtime& rt = GetRuntime();
    // Until SetDeveloperInfo has supplied an info, every link is refused.
    if (!_developerInfo || !_developerInfo->IsDeveloperLink(link)) {
        rt.GetLog().Warning("#QZL: not opening the dialog link " + Engine::QuoteForLog(link, 200) +
                            ": only the developer's https pages are opened");
        return false;
    }
    auto* env = rt.GetSystem<Boot::LaunchEnvironment>();
    // False also when there is no launch environment or no opener; unlike a refused link, that
    // case is not logged here.
    return env && env->urlOpener && env->urlOpener->Open(link);
}

}  // namespace QZ::QZL

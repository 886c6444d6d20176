/*
 * Makes the launch scene's component types and the developer-info asset known to the engine,
 * through one function for each registry.
 */
#include "frame/launch/RegisterLaunchComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "frame/launch/ApproveTrackingButton.h"
#include "frame/launch/DefaultDialog.h"
#include "frame/launch/DialogLink.h"
#include "frame/launch/Launcher.h"
#include "frame/launch/PrivacyPolicyButtonPresenter.h"
#include "frame/launch/PrivacyTrackingDeveloperInfo.h"

namespace Frame {

// The list is explicit: a new launch component needs its own line here and its header above.
void RegisterLaunchComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Boot::AppLauncher>();
    registry.Register<QZ::QZL::DefaultDialog>();
    registry.Register<QZ::QZL::DialogLink>();
    registry.Register<QZ::QZL::ApproveTrackingButton>();
    registry.Register<Core::Util::Presenter::PrivacyPolicyButtonPresenter>();
}

void RegisterLaunchLoaders(Engine::Resources& resources) { QZ::PTT::PrivacyTrackingDeveloperInfo::RegisterLoader(resources); }

}  // namespace Frame

/*
 * Decides what the game scene's container can resolve. The selected skin's model comes first, if
 * one loads; the services shared by the stage kinds follow; last, two global flags pick the stage
 * skip and the screen. The three screens come from one factory template that varies the screen
 * class and one extra collaborator, and that also starts the scene.
 */
#include "gameplay/installer/VellumcrestInstaller.h"

#include "contracts/Contracts.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "frame/scene/SceneLeaveLatch.h"
#include "frame/state/GameSettings.h"
#include "gameplay/input/VellumcrestInputDomain.h"
#include "gameplay/installer/LoadCharacterPrefabService.h"
#include "gameplay/screen/VellumcrestScreenDomain.h"
#include "gameplay/skip/StageSkipDomain.h"
#include "gameplay/stage/StageDomainBindings.h"
#include "progression/bonus/BonusGiftDomain.h"
#include "progression/challenge/ChallengeStageDataDomain.h"
#include "progression/challenge/ChallengeStageDomain.h"
#include "progression/offer/GetRewardAdsSkinDomain.h"
#include "progression/purchase/BuyCharacterDomain.h"
#include "services/houseads/HouseAdsDomain.h"

namespace VCT::Installer {

namespace {

using Domain::VellumcrestScreenDomain;

// StartScene runs inside the factory, before the container receives the screen, so whoever first
// resolves IVellumcrestScreen also starts the scene. Extra is the one collaborator a screen takes
// beyond the common set.
template <class Screen, class Extra>
std::shared_ptr<Domain::IVellumcrestScreen> MakeScreen(Engine::DI::Container& c) {
    auto screen = std::make_shared<Screen>(VellumcrestScreenDomain::Collaborators::Resolve(c), c.Resolve<Extra>());
    screen->StartScene();
    return screen;
}

}  // namespace

void VellumcrestInstaller::InstallBindings(Engine::DI::Container& c) {
    // Loaded now: a skin changed while this scene is up shows from the next scene on.
    if (auto* resources = GetRuntime().GetSystem<Engine::Resources>()) {
        const auto skin = c.Resolve<Core::Domain::IWardrobe>()->SelectedSkin();
        // Without a model nothing is bound under "CharacterPrefab", rather than a null, so a
        // consumer has to handle an absent binding.
        if (auto model = Service::LoadCharacterPrefabService::Load(*resources, skin))
            c.Bind<Engine::Template>().WithId("CharacterPrefab").FromInstance(model);
    }
    c.Bind<Core::Domain::SceneLeaveLatch>().AsCached();
    // Its work begins with the subscriptions made in its constructor; a lazy binding would leave
    // input dead until something resolved it.
    c.Bind<Domain::VellumcrestInputDomain>().FromMethod(&Domain::VellumcrestInputDomain::Create).AsCached().NonLazy();
    Gameplay::BindStageDomains(c);
    c.Bind<Domain::IChallengeStage>().To<Domain::ChallengeStageDomain>().AsCached();
    c.Bind<Core::Domain::IBuyCharacter>().To<Core::Domain::BuyCharacterDomain>().AsCached();
    c.Bind<Domain::IBonusGift>().To<Domain::BonusGiftDomain>().AsCached();
    c.Bind<Presenter::IRewardAdsSkin>().To<Domain::GetRewardAdsSkinDomain>().AsCached();
    c.Bind<::Service::IHouseAdsState>().To<::Service::HouseAdsDomain>().AsCached();

    using Core::GameSettings;
    // The challenge flag is tested first and wins if both are set; neither means a normal stage.
    // Each branch has to bind both the skip and the screen.
    if (GameSettings::LoadChallengeStage) {
        c.Bind<Domain::IStageSkip>().To<Domain::EmptyStageSkipDomain>().AsCached();
        c.Bind<Domain::IVellumcrestScreen>()
            .FromMethod(&MakeScreen<Domain::ChallengeStageScreenDomain, Domain::ChallengeStageDataDomain>)
            .AsCached();
    } else if (GameSettings::LoadVipStage) {
        c.Bind<Domain::IStageSkip>().To<Domain::StageSkipDomain>().AsCached();
        c.Bind<Domain::IVellumcrestScreen>()
            .FromMethod(&MakeScreen<Domain::VipStageScreenDomain, Vip::Repository::IVipStageClearedRepository>)
            .AsCached();
    } else {
        c.Bind<Domain::IStageSkip>().To<Domain::StageSkipDomain>().AsCached();
        c.Bind<Domain::IVellumcrestScreen>()
            .FromMethod(&MakeScreen<Domain::NormalStageScreenDomain, Core::Domain::IRemoteConfig>)
            .AsCached();
    }
}

}  // namespace VCT::Installer

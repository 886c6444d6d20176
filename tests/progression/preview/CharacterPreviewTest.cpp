// The skin preview as the game scene holds it: the rig (Prefabs/Preview/CharacterPreviewRig) over the
// real wardrobe and the shipped skin models, filming into the render texture that the skin list's
// picture shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/frame/ISound.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/gameplay/IVellumcrestScreen.h"
#include "contracts/progression/IBuyCharacter.h"
#include "contracts/progression/IRewardAdsSkin.h"
#include "contracts/services/IAdsController.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRegistration.h"
#include "frame/RegisterComponents.h"
#include "gameplay/RegisterComponents.h"
#include "gameplay/character/CharacterFacePresenter.h"
#include "progression/RegisterComponents.h"
#include "progression/preview/CharacterPreviewPresenters.h"
#include "progression/wardrobe/SkinHolder.h"
#include "progression/wardrobe/WardrobeDomain.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace {

using Core::Domain::SkinKind;
using ProgressionTesting::Borrow;
using VCT::Definition::VellumcrestGamePhase;
using VCT::Presenter::CharacterPreviewCameraPresenter;

// Tests set `phase` to move the game on, and the rig follows it through the observable, just as it
// would follow the real phase.
class PhasePresenter final : public GPM::IGamePhasePresenter {
public:
    Engine::Rx::ReactiveProperty<int> phase{0};
    Engine::Rx::Observable<int> ObservablePhase() const override { return phase.AsObservable(); }
    int PhaseValue() const override { return phase.Value(); }
};

// The clear sound goes with the clear pose, so its counter tells the tests how many times the pose
// was played.
class Sound final : public Core::Service::ISound {
public:
    int clearSounds = 0;
    bool IsActive() const override { return true; }
    void PlayerClearSound() override { ++clearSounds; }
    void PlayMissSound() override {}
    void SetSoundActive(bool) override {}
    void PauseBGM() override {}
    void ResumeBGM() override {}
};

// Holds the skin that the confirmation is about. OpenConfirmWindow only stores it and does not
// change the phase, so a test sets the phase itself afterwards.
class Buy final : public Core::Domain::IBuyCharacter {
public:
    SkinKind target = SkinKind::Angel;
    SkinKind TargetSkinKind() const override { return target; }
    bool CanPurchaseSpecialSkin() const override { return false; }
    void OpenConfirmWindow(SkinKind kind) override { target = kind; }
    void BackToSkinList() override {}
    void GetBonusGift() override {}
    // Purchases are refused here; a test that needs one calls GetSkin on the wardrobe directly.
    bool BuySkin() override { return false; }
};

// Offers one fixed skin, Witch, which is the model the preview must show in the offer's phase.
class Offer final : public VCT::Presenter::IRewardAdsSkin {
public:
    SkinKind skin = SkinKind::Witch;
    bool ShouldShowRewardAdsSkinOffer() const override { return true; }
    void LotterySkin() override {}
    void SetSkinPresented(SkinKind) override {}
    SkinKind RewardSkin() const override { return skin; }
    bool IsSpecialSkin() const override { return true; }
    void GoToResult() override {}
    // Finishes at once with no ad. WatchRewardOrElse is not overridden, so a call to it takes the
    // interface's own version.
    void WatchReward(std::function<void()> onFinish) override { onFinish(); }
};

// Does nothing; it is there so that everything the prefabs ask the container for can be resolved.
class Screen final : public VCT::Domain::IVellumcrestScreen {
public:
    void Retry() override {}
    void NextStage() override {}
    void GameClear() override {}
    void GoToTitle() override {}
    void ShowCoinRewardAds() override {}
    void ShowSpecialCoinRewardAds() override {}
    void ShowGetRandomNormalSkinRewardAds() override {}
    void ShowSkinList() override {}
};

class Ads final : public Core::Service::IAdsController {
public:
    void ShowInterstitial(std::function<void()>) override {}
    // Pays at once, so a test that went through an ad would see its reward within the same call.
    void ShowRewardedAds(std::function<void()> s, std::function<void()>) override { s(); }
    bool IsRewardedAdsReady() const override { return true; }
    void ShowRectangle() override {}
    void HideRectangle() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMediationDebugger() override {}
};

// Lists the visible parts of the face by name, always in the order eye, sad eye, mouth 1 to 3, so
// that a test can compare it with a fixed list. A model without a face gives an empty list.
std::vector<std::string> ShownFace(Engine::GameObject& model) {
    std::vector<std::string> out;
    auto* face = model.GetComponent<VCT::Presenter::CharacterFacePresenter>();
    if (!face) return out;
    // A model may lack some of these parts, hence the null check. ActiveSelf reads the part's own
    // switch, so the result does not depend on whether the parents are on.
    for (Engine::GameObject* part : {face->Eye(), face->SadEye(), face->Mouth(1), face->Mouth(2), face->Mouth(3)})
        if (part && part->ActiveSelf()) out.push_back(part->Name());
    return out;
}

struct CharacterPreviewTest : ::testing::Test {
    CharacterPreviewTest() {
        // Captured lines are needed later to count the missing-model report and to look for failed
        // injections.
        rt.GetLog().SetCapture(true);
        resources = &rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()));
        Engine::RegisterTemplateLoader(*resources);
        Engine::RegisterRenderLoaders(*resources);
        Engine::RegisterAnimationLoaders(*resources);
        // Must come before the two holders are loaded for the wardrobe below, since they are a
        // type of their own with its own loader.
        Core::Domain::SkinHolder::RegisterLoader(*resources);
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        // Every module whose components appear in the rig, the models or the list canvas has to be
        // registered before the first Instantiate.
        Engine::RegisterPhysicsComponents(registry);
        Engine::RegisterRenderComponents(registry);
        Engine::RegisterAnimationComponents(registry);
        Engine::RegisterUiComponents(registry);
        Frame::RegisterComponents(registry);
        Gameplay::RegisterComponents(registry);
        Progression::RegisterComponents(registry);
        Engine::LocalizationOptions locale;
        locale.systemLocale = Engine::ParseSystemLocale("en_US");
        rt.AddSystem(std::make_unique<Engine::Localization>(*resources, rt.GetLog(), locale));
        rt.AddSystem(std::make_unique<Engine::Physics2D>(rt));
        rt.AddSystem(std::make_unique<Engine::Physics3D>(rt));
        rt.AddSystem(std::make_unique<Engine::AnimationSystem>(rt.GetTime()));
        renderer = &rt.AddSystem(std::make_unique<Engine::Renderer>(rt));
        // An offscreen backend really draws, without a window, so the last test can read pixels
        // back from the camera's texture.
        renderer->AttachBackend(Engine::RenderBackend::CreateOffscreen(Engine::Camera::DefaultScreenWidth,
                                                                       Engine::Camera::DefaultScreenHeight, rt.GetLog()));
        rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
        rt.AddSystem(std::make_unique<Engine::EventSystem>(rt));

        // Built from the shipped skin lists with empty prefs, so each test starts with the default
        // skin selected.
        wardrobe = std::make_shared<Core::Domain::WardrobeDomain>(
            resources->Load<Core::Domain::SkinHolder>("SkinHolders/Normal"),
            resources->Load<Core::Domain::SkinHolder>("SkinHolders/Special"), Borrow(prefs), Borrow(random),
            Borrow(rt.GetLog()));
        // All seven bindings must precede the Instantiate below, which hands this container to the
        // rig's components.
        container.Bind<Core::Domain::IWardrobe>().FromInstance(wardrobe);
        container.Bind<Core::Domain::IBuyCharacter>().FromInstance(Borrow(buy));
        container.Bind<VCT::Presenter::IRewardAdsSkin>().FromInstance(Borrow(offer));
        container.Bind<GPM::IGamePhasePresenter>().FromInstance(Borrow(phase));
        container.Bind<Core::Service::ISound>().FromInstance(Borrow(sound));
        container.Bind<VCT::Domain::IVellumcrestScreen>().FromInstance(Borrow(screen));
        container.Bind<Core::Service::IAdsController>().FromInstance(Borrow(ads));

        Engine::InstantiateOptions options;
        options.container = &container;
        rig = Engine::Instantiate(rt, "Prefabs/Preview/CharacterPreviewRig", options);
        // One frame lets the rig start and switch itself off, the state in which every test
        // begins.
        rt.RunFrames(1);
    }

    // Changes the phase and steps one frame. A test that must act before that frame sets
    // phase.phase directly instead.
    void SetPhase(VellumcrestGamePhase p) {
        phase.phase.SetValue(static_cast<int>(p));
        rt.RunFrames(1);
    }
    CharacterPreviewCameraPresenter& Preview() { return *rig->GetComponent<CharacterPreviewCameraPresenter>(); }
    std::string Shown() {
        // A model carries the name of its skin, so the name is enough to tell which one is on
        // show. Empty text means no model.
        Engine::GameObject* model = Preview().PreviewSkin();
        return model ? model->Name() : "";
    }
    // The model has turned to the front.
    bool Turned() {
        Engine::GameObject* model = Preview().PreviewSkin();
        // Within half a degree of 180 around the vertical axis. With no model the answer is false,
        // so a phase without a preview never counts as turned.
        return model && std::abs(model->GetTransform().EulerAngles().y - 180) < 0.5f;
    }
    // Tests step at least one frame before they read this, since a replaced model need not have
    // left the rig until then.
    int ModelsUnderRig() { return rig->GetTransform().ChildCount() - 1; }  // the camera is the other child
    // With VC_SCREENSHOTS set, the frame goes to that folder, to look at.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("VC_SCREENSHOTS");
        // Without the variable, or with an empty one, nothing is written, so a normal run leaves
        // no files behind.
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(renderer->SaveScreenshot(std::filesystem::path(folder) / name));
    }

    Engine::Runtime rt{ProgressionTesting::QuietRuntime()};
    Engine::Resources* resources = nullptr;
    Engine::Renderer* renderer = nullptr;
    Engine::MemoryPlayerPrefs prefs;
    // A fixed seed makes the random skin gains the same on every run.
    Engine::Random random{5};
    std::shared_ptr<Core::Domain::WardrobeDomain> wardrobe;
    Buy buy;
    Offer offer;
    PhasePresenter phase;
    Sound sound;
    Screen screen;
    Ads ads;
    Engine::DI::Container container;
    Engine::GameObject* rig = nullptr;
};

TEST_F(CharacterPreviewTest, EnteringTheListShowsTheSelectedSkinAndATapReplacesItWithoutTheClearPose) {
    ASSERT_TRUE(rig);
    EXPECT_FALSE(rig->ActiveSelf()) << "empty and off outside the preview phases";
    EXPECT_EQ(Shown(), "");
    // A gain while the rig is off must neither play the pose now nor save it up for when the list
    // opens; the sound counter is checked both here and in the list.
    wardrobe->GetSkin(SkinKind::Pirate);  // owned before the list opens, on the title
    // Puts the selection back to the default, so the list has to open with the selected skin and
    // not with the one gained last.
    wardrobe->SelectSkin(SkinKind::MorvikChan_Default);
    rt.RunFrames(2);
    EXPECT_EQ(sound.clearSounds, 0);

    SetPhase(VellumcrestGamePhase::SkinList);
    EXPECT_TRUE(rig->ActiveSelf());
    EXPECT_EQ(Shown(), "MorvikChan_Default");
    EXPECT_EQ(Preview().PreviewSkin()->GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));

    wardrobe->SelectSkin(SkinKind::Pirate);
    // No frame has run since the selection, so the swap must happen inside the call that reports
    // it.
    EXPECT_EQ(Shown(), "Pirate") << "replaced at once";
    rt.RunFrames(3);
    EXPECT_EQ(ModelsUnderRig(), 1);
    // Choosing a skin is not a gain: the model keeps its resting angle, its resting face with
    // mouth_3, and makes no sound.
    EXPECT_FALSE(Turned());
    EXPECT_EQ(sound.clearSounds, 0);
    EXPECT_EQ(ShownFace(*Preview().PreviewSkin()), (std::vector<std::string>{"eye", "mouth_3"}));

    SetPhase(VellumcrestGamePhase::WaitStart);
    EXPECT_FALSE(rig->ActiveSelf());
    EXPECT_EQ(Shown(), "");
    rt.RunFrames(1);
    // The frame before this lets the removal take effect, leaving only the camera under the rig.
    EXPECT_EQ(ModelsUnderRig(), 0) << "the model goes with the rig";
}

TEST_F(CharacterPreviewTest, TheConfirmationShowsItsTargetBackShowsTheSelectedAndAPurchaseTurnsTheModelAFrameLater) {
    SetPhase(VellumcrestGamePhase::SkinList);
    // The target is set before the phase, because entering the confirmation is what makes the
    // preview read it.
    buy.OpenConfirmWindow(SkinKind::Angel);
    SetPhase(VellumcrestGamePhase::ConfirmBuyCharacter);
    EXPECT_EQ(Shown(), "Angel");
    SetPhase(VellumcrestGamePhase::SkinList);
    // Coming back to the list shows the selected skin again, since opening a confirmation for
    // Angel selected nothing.
    EXPECT_EQ(Shown(), "MorvikChan_Default");

    buy.OpenConfirmWindow(SkinKind::Devil);
    SetPhase(VellumcrestGamePhase::ConfirmBuyCharacter);
    wardrobe->GetSkin(SkinKind::Devil);  // what a purchase does
    // Still the same frame as the gain. The model stays and the pose has not begun, which is the
    // state that the next frame changes.
    EXPECT_EQ(Shown(), "Devil") << "the selection leaves the confirmation's model in place";
    EXPECT_FALSE(Turned());
    EXPECT_EQ(sound.clearSounds, 0);
    rt.RunFrames(1);
    EXPECT_TRUE(Turned());
    EXPECT_EQ(sound.clearSounds, 1);
    // The clear pose brings its own face, mouth_1, in place of the resting mouth_3.
    EXPECT_EQ(ShownFace(*Preview().PreviewSkin()), (std::vector<std::string>{"eye", "mouth_1"}));
    // Gives the animator time to arrive in the clear state; the sound must not have played again
    // meanwhile.
    rt.RunFrames(20);
    EXPECT_EQ(Preview().PreviewSkin()->GetComponent<Engine::Animator>()->GetCurrentStateName(), "clear");
    EXPECT_EQ(sound.clearSounds, 1);
}

TEST_F(CharacterPreviewTest, TheRandomSkinAdInTheListShowsTheNewSkinAndTurnsItAFrameLater) {
    SetPhase(VellumcrestGamePhase::SkinList);
    // A gain inside the list also changes the selection, so two things happen in one call: the
    // model is swapped at once and the pose falls due for the next frame.
    wardrobe->GetRandomNormalSkin();
    const SkinKind gained = wardrobe->SelectedSkin();
    ASSERT_TRUE(wardrobe->IsNormalSkin(gained));
    EXPECT_EQ(Shown(), Core::Domain::ToString(gained));
    // The new model must first appear at its resting angle. Were the pose played at once, it could
    // go to the old model, which is on its way out.
    EXPECT_FALSE(Turned());
    rt.RunFrames(1);
    EXPECT_TRUE(Turned()) << "the new model, not the one it replaced";
    EXPECT_EQ(sound.clearSounds, 1);
    // One more frame for the replaced model to be gone, so that two skins never stand in the
    // picture together.
    rt.RunFrames(1);
    EXPECT_EQ(ModelsUnderRig(), 1);
}

// Runs the same gain through eight phases. The three that show a preview must turn the model and
// sound once; the other five must stay empty and silent.
TEST_F(CharacterPreviewTest, AGainPlaysTheClearPoseOnlyInAPreviewPhase) {
    struct Case {
        VellumcrestGamePhase phase;
        const char* shown;  // the model on show in that phase
        bool pose;
    };
    // SkinList has to be the first row: it expects the default skin, and the gain made in that row
    // changes the selection for all that follow.
    for (const Case& c : {Case{VellumcrestGamePhase::SkinList, "MorvikChan_Default", true},
                          Case{VellumcrestGamePhase::ConfirmBuyCharacter, "Angel", true},
                          Case{VellumcrestGamePhase::RewardAdsCharacter, "Witch", true},
                          Case{VellumcrestGamePhase::WaitStart, "", false},
                          Case{VellumcrestGamePhase::Playing, "", false},
                          Case{VellumcrestGamePhase::GameClear, "", false},
                          Case{VellumcrestGamePhase::ShowResult, "", false},
                          Case{VellumcrestGamePhase::BonusGift, "", false}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        // Settings shows no preview, so passing through it removes the last row's model, which has
        // already been turned.
        SetPhase(VellumcrestGamePhase::Settings);  // a fresh rig state for every row
        SetPhase(c.phase);
        EXPECT_EQ(rig->ActiveSelf(), c.pose);
        EXPECT_EQ(Shown(), c.shown);
        // The sound counter runs on through all the rows, so each row checks the difference.
        const int before = sound.clearSounds;
        // A gain in the offer: the offered skin; elsewhere any skin not owned yet.
        wardrobe->GetSkin(c.phase == VellumcrestGamePhase::RewardAdsCharacter ? offer.skin : SkinKind::Navy);
        // Navy is gained in this row already, so the confirmation row that follows expects the
        // pose from a repeated GetSkin as well.
        if (c.phase == VellumcrestGamePhase::SkinList) {
            EXPECT_EQ(Shown(), "Navy");
        } else {
            EXPECT_EQ(Shown(), c.shown) << "only the list follows the selection";
        }
        rt.RunFrames(1);
        EXPECT_EQ(Turned(), c.pose);
        // Two extra frames would bring out a sound played late or twice, which a check straight
        // after the pose would miss.
        rt.RunFrames(2);
        EXPECT_EQ(sound.clearSounds - before, c.pose ? 1 : 0);
    }
}

TEST_F(CharacterPreviewTest, AGainAfterThePreviewWasLeftPlaysNothing) {
    SetPhase(VellumcrestGamePhase::SkinList);
    wardrobe->GetSkin(SkinKind::Navy);  // pose due next frame, but the list closes in between
    // Set directly and not through SetPhase, which would step a frame and let the pose play before
    // the list has closed.
    phase.phase.SetValue(static_cast<int>(VellumcrestGamePhase::WaitStart));
    // The pose falls due in the first of these frames, when its model is already gone. It must be
    // dropped without touching the old model.
    rt.RunFrames(2);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(sound.clearSounds, 0) << "no model, no pose";
}

TEST_F(CharacterPreviewTest, ASkinWithoutAModelShowsNothingAndIsReportedOnce) {
    // A number with no model behind it, to stand for a skin that the assets do not cover.
    buy.OpenConfirmWindow(static_cast<SkinKind>(90));
    // Three visits, so that a report made on every visit would count 3 and fail the check for
    // exactly one.
    for (int visit = 0; visit < 3; ++visit) {
        SetPhase(VellumcrestGamePhase::SkinList);
        // The missing model must not break the preview for good: the list shows its own skin again
        // on each visit.
        EXPECT_EQ(Shown(), "MorvikChan_Default");
        SetPhase(VellumcrestGamePhase::ConfirmBuyCharacter);
        EXPECT_EQ(Shown(), "");
        // The rig goes by the phase, not by the model, so it stays on with nothing in front of the
        // camera.
        EXPECT_TRUE(rig->ActiveSelf());
    }
    rt.RunFrames(1);
    EXPECT_EQ(ModelsUnderRig(), 0);
    EXPECT_EQ(rt.GetLog().Count("has no character model"), 1);
    // A gain normally makes the pose fall due. With no model to turn, the sound has to stay out
    // too.
    wardrobe->GetSkin(SkinKind::Navy);
    rt.RunFrames(2);
    EXPECT_EQ(sound.clearSounds, 0) << "a gain with nothing shown does nothing";
}

// The camera films the model into the texture that the skin list's picture shows, and the picture
// fades in with the list.
TEST_F(CharacterPreviewTest, TheListsPictureShowsWhatTheRigFilms) {
    Engine::InstantiateOptions options;
    options.container = &container;
    Engine::GameObject* canvas = Engine::Instantiate(rt, "Prefabs/UI/SkinListCanvas", options);
    ASSERT_TRUE(canvas);
    rt.RunFrames(2);
    auto& holder = canvas->GetTransform().Find("SkinList/Window/Preview")->GetGameObject();
    auto* picture = canvas->GetTransform().Find("SkinList/Window/Preview/Picture")->GetGameObject().GetComponent<Engine::Image>();
    ASSERT_TRUE(picture);
    // The rig is switched off at this point, so the search has to take in inactive objects.
    auto* camera = rig->GetComponentInChildren<Engine::Camera>(true);
    ASSERT_TRUE(camera);
    ASSERT_TRUE(camera->TargetTexture());
    // Compares the addresses: the picture must hold the very texture the camera draws into, since
    // a copy would not follow the model.
    EXPECT_EQ(picture->GetTexture().get(), camera->TargetTexture().get());
    EXPECT_EQ(holder.GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f);

    SetPhase(VellumcrestGamePhase::SkinList);
    // Enough frames for the list's fade to end and for the camera to have filmed the model several
    // times.
    rt.RunFrames(40);
    EXPECT_EQ(holder.GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
    const Engine::RenderTexture& target = *camera->TargetTexture();
    const Engine::Color background = camera->BackgroundColor();
    int covered = 0, leftHalf = 0;
    // Looks at every eighth pixel in both directions, 1 in 64, which is enough to judge size and
    // place.
    for (int y = 0; y < target.Height(); y += 8)
        for (int x = 0; x < target.Width(); x += 8) {
            const Engine::Color c = renderer->ReadPixel(target, x, y);
            // A pixel counts as model when its three channels together differ from the camera's
            // background by more than 0.1, which leaves out small rounding differences.
            const bool model = std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 0.1f;
            covered += model;
            // The boolean adds 1 or 0, so leftHalf counts only the covered samples left of the
            // middle.
            leftHalf += model && x < target.Width() / 2;
        }
    // The number of samples, on which the limits below rest. A texture of 512 by 512 would give
    // 4096, so the model would have to cover more than 204 and fewer than 2048.
    const int cells = (target.Width() / 8) * (target.Height() / 8);
    EXPECT_GT(covered, cells / 20) << "the model fills a good part of the picture";
    EXPECT_LT(covered, cells / 2) << "and stands framed, not cut";
    // Compares the left half with the right and allows a quarter of the total between them: with
    // 1000 covered samples, the left may hold 375 to 625.
    EXPECT_NEAR(leftHalf, covered - leftHalf, covered / 4) << "centred";
    EXPECT_EQ(rt.GetLog().Count("not injected"), 0);
    Shot("skin_preview_list.png");
    wardrobe->GetRandomNormalSkin();
    // Twelve frames take the new model into its clear pose before the second picture is saved.
    rt.RunFrames(12);
    Shot("skin_preview_gained.png");
}

}  // namespace

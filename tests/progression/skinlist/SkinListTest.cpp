// The skin list as the game scene holds it (Prefabs/UI/SkinList): the two lists built from the shipped
// skin holders over the real wardrobe, paging and snapping, the selection, the badges and the random
// normal skin button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "contracts/PhaseConversions.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/gameplay/IVellumcrestScreen.h"
#include "contracts/progression/IBuyCharacter.h"
#include "contracts/services/IAdsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRegistration.h"
#include "frame/RegisterComponents.h"
#include "progression/RegisterComponents.h"
#include "progression/skinlist/AdsorptionScrollPresenter.h"
#include "progression/skinlist/SkinListButtons.h"
#include "progression/skinlist/SkinListPresenter.h"
#include "progression/wardrobe/SkinHolder.h"
#include "progression/wardrobe/WardrobeDomain.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace {

using Core::Domain::SkinKind;
using ProgressionTesting::Borrow;
using VCT::Definition::VellumcrestGamePhase;
using VCT::Presenter::AdsorptionScrollPresenter;

// Pages are 750 wide and count downwards from 0 to -3. Exact halves go to the even page: -1125 is
// -1.5 pages and gives -2, while -1875 is -2.5 and also gives -2, and -375 gives 0. Positions
// outside the list are held at its ends, so 200 gives 0 and -3000, which would be page -4, gives
// -3.
TEST(SkinListPaging, ADragSnapsToTheNearestPageWithinTheList) {
    struct Case {
        float x;
        int page;
    };
    for (const Case& c : {Case{-1125, -2}, Case{-1875, -2}, Case{-375, 0}, Case{200, 0}, Case{-3000, -3},
                          Case{-5000, -3}, Case{-800, -1}, Case{-700, -1}}) {
        EXPECT_EQ(AdsorptionScrollPresenter::SnapPage(c.x), c.page) << c.x;
    }
}

// Normal kinds count from 12, six to a page: kind 20 is eight places in, 8 / 6 = 1, hence page -1,
// and kind 35 is 23 places in, hence -3. Kinds outside 12 to 35 must still give a page between 0
// and -3, as 8 gives -1 and 61 gives -3.
TEST(SkinListPaging, AGainedNormalSkinsPageStaysInTheList) {
    struct Case {
        int kind;
        int page;
    };
    for (const Case& c : {Case{0, 0}, Case{8, -1}, Case{11, -1}, Case{12, 0}, Case{20, -1}, Case{30, -3},
                          Case{35, -3}, Case{40, -3}, Case{61, -3}}) {
        EXPECT_EQ(AdsorptionScrollPresenter::FollowPage(c.kind), c.page) << c.kind;
    }
}

// Lets a test play the phase controller: setting the property changes the value read and notifies
// the window's subscribers.
class PhasePresenter final : public GPM::IGamePhasePresenter {
public:
    Engine::Rx::ReactiveProperty<int> phase{0};
    Engine::Rx::Observable<int> ObservablePhase() const override { return phase.AsObservable(); }
    int PhaseValue() const override { return phase.Value(); }
};

// Records the calls the tests look for, in order; the rest do nothing.
class Screen final : public VCT::Domain::IVellumcrestScreen {
public:
    std::vector<std::string> calls;
    void Retry() override {}
    void NextStage() override {}
    void GameClear() override {}
    void GoToTitle() override { calls.emplace_back("GoToTitle"); }
    void ShowCoinRewardAds() override {}
    void ShowSpecialCoinRewardAds() override {}
    void ShowGetRandomNormalSkinRewardAds() override { calls.emplace_back("ShowGetRandomNormalSkinRewardAds"); }
    void ShowSkinList() override { calls.emplace_back("ShowSkinList"); }
};

// The purchase's rule as it stands: a special skin costs 1000 coins.
class Buy final : public Core::Domain::IBuyCharacter {
public:
    int coins = 0;
    std::vector<SkinKind> opened;
    // The last kind opened, or the zero kind while nothing has been opened, since back() on an
    // empty vector is undefined.
    SkinKind TargetSkinKind() const override { return opened.empty() ? SkinKind{} : opened.back(); }
    bool CanPurchaseSpecialSkin() const override { return coins >= 1000; }
    void OpenConfirmWindow(SkinKind kind) override { opened.push_back(kind); }
    void BackToSkinList() override {}
    void GetBonusGift() override {}
    bool BuySkin() override { return false; }
};

// A test switches ready to imitate an ad that is or is not loaded. A rewarded ad completes at once
// by running its first callback inside the call; the second is ignored.
class Ads final : public Core::Service::IAdsController {
public:
    bool ready = true;
    void ShowInterstitial(std::function<void()>) override {}
    void ShowRewardedAds(std::function<void()> s, std::function<void()>) override { s(); }
    bool IsRewardedAdsReady() const override { return ready; }
    void ShowRectangle() override {}
    void HideRectangle() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMediationDebugger() override {}
};

struct SkinListTest : ::testing::Test {
    SkinListTest() {
        // Open searches the captured log for injection failures, so capture has to be on before
        // anything is built.
        rt.GetLog().SetCapture(true);
        resources = &rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()));
        // Loaders and component types are registered before the first load: the wardrobe below
        // needs the SkinHolder loader, and instantiating the prefab needs its components.
        Engine::RegisterTemplateLoader(*resources);
        Engine::RegisterRenderLoaders(*resources);
        Core::Domain::SkinHolder::RegisterLoader(*resources);
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        Engine::RegisterUiComponents(registry);
        Engine::RegisterRenderComponents(registry);
        Frame::RegisterComponents(registry);
        Progression::RegisterComponents(registry);
        Engine::LocalizationOptions locale;
        // A fixed locale keeps the texts, and so the screenshots, independent of the machine's
        // language.
        locale.systemLocale = Engine::ParseSystemLocale("en_US");
        rt.AddSystem(std::make_unique<Engine::Localization>(*resources, rt.GetLog(), locale));
        renderer = &rt.AddSystem(std::make_unique<Engine::Renderer>(rt));
        rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
        rt.AddSystem(std::make_unique<Engine::EventSystem>(rt));  // draws the canvases
        // Screenshots are optional. An unset or empty variable skips the backend, and the folder
        // name is kept only once an offscreen backend exists, so Shot does nothing on a machine
        // that cannot create one.
        if (const char* folder = std::getenv("VC_SCREENSHOTS"); folder && *folder) {
            std::filesystem::create_directories(folder);
            if (auto backend = Engine::RenderBackend::CreateOffscreen(Engine::Camera::DefaultScreenWidth,
                                                                       Engine::Camera::DefaultScreenHeight, rt.GetLog())) {
                renderer->AttachBackend(std::move(backend));
                screenshots = folder;
            }
        }
        wardrobe = OpenWardrobe();
    }
    // Each call builds a new wardrobe over the same prefs, so a test can imitate a restart:
    // whatever the new one knows beyond its defaults has come from the store.
    std::shared_ptr<Core::Domain::WardrobeDomain> OpenWardrobe() {
        return std::make_shared<Core::Domain::WardrobeDomain>(
            resources->Load<Core::Domain::SkinHolder>("SkinHolders/Normal"),
            resources->Load<Core::Domain::SkinHolder>("SkinHolders/Special"), Borrow(prefs), Borrow(random),
            Borrow(rt.GetLog()));
    }
    // The window under a canvas, as the game scene places it, built with its services.
    Engine::GameObject& Open() {
        // Built anew on each Open so that it binds the wardrobe current at that time. This
        // replaces the previous container, so a test that opens twice destroys the old canvas
        // first.
        container = std::make_unique<Engine::DI::Container>();
        container->Bind<Core::Domain::IWardrobe>().FromInstance(wardrobe);
        container->Bind<Core::Domain::IBuyCharacter>().FromInstance(Borrow(buy));
        container->Bind<VCT::Domain::IVellumcrestScreen>().FromInstance(Borrow(screen));
        container->Bind<Core::Service::IAdsController>().FromInstance(Borrow(ads));
        container->Bind<GPM::IGamePhasePresenter>().FromInstance(Borrow(phase));
        // The camera is made once and survives later Opens, because tests destroy only the canvas.
        if (!camera) {
            camera = &rt.CreateGameObject("Main Camera");
            camera->SetTag(std::string(Engine::Camera::MainCameraTag));
            camera->GetTransform().SetPosition({0, 0, -10});
            camera->AddComponent<Engine::Camera>().SetBackgroundColor({0.8f, 0.9f, 0.98f, 1});
        }
        Engine::InstantiateOptions options;
        options.container = container.get();
        canvas = Engine::Instantiate(rt, "Prefabs/UI/SkinListCanvas", options);
        EXPECT_NE(canvas, nullptr);
        // Gives the new components two frames to start before the log is checked for missing
        // injections.
        rt.RunFrames(2);
        EXPECT_FALSE(rt.GetLog().Contains("not injected"));
        return *canvas;
    }
    // The fade takes several frames; 45 are enough for the window to reach full alpha, which the
    // first list test checks.
    void ShowList() {
        phase.phase.SetValue(static_cast<int>(VellumcrestGamePhase::SkinList));
        rt.RunFrames(45);
    }
    // Takes "NormalPage" or "SpecialPage". The lookup is dereferenced unchecked, so a renamed node
    // in the prefab crashes here instead of failing an expectation.
    VCT::Presenter::SkinListButtonInitializer& List(const char* page) {
        return *canvas->GetTransform().Find(std::string("SkinList/Window/Pages/") + page)->GetGameObject()
                    .GetComponent<VCT::Presenter::SkinListButtonInitializer>();
    }
    // Only the normal page is looked up here; it is the list whose paging the tests follow.
    AdsorptionScrollPresenter& Scroll() {
        return *canvas->GetTransform().Find("SkinList/Window/Pages/NormalPage")->GetGameObject().GetComponent<AdsorptionScrollPresenter>();
    }
    Engine::GameObject& Object(const std::string& path) { return canvas->GetTransform().Find(path)->GetGameObject(); }
    // One entry per pager dot, from Dot0 to Dot3; dot n stands for page -n.
    std::vector<bool> LitDots() {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(Object("SkinList/Window/Pager/Dot" + std::to_string(i)).GetComponent<Engine::Toggle>()->IsOn());
        return out;
    }
    // Without a screenshot folder this returns at once, so tests can call it freely.
    void Shot(const std::string& name) {
        if (screenshots.empty()) return;
        EXPECT_TRUE(renderer->SaveScreenshot(std::filesystem::path(screenshots) / name));
    }

    Engine::Runtime rt{ProgressionTesting::QuietRuntime()};
    // Owned by the runtime, as is the renderer; these pointers only refer to its systems.
    Engine::Resources* resources = nullptr;
    Engine::Renderer* renderer = nullptr;
    std::string screenshots;
    Engine::MemoryPlayerPrefs prefs;
    Engine::Random random{11};
    std::shared_ptr<Core::Domain::WardrobeDomain> wardrobe;
    Buy buy;
    Screen screen;
    Ads ads;
    PhasePresenter phase;
    std::unique_ptr<Engine::DI::Container> container;
    Engine::GameObject* camera = nullptr;
    Engine::GameObject* canvas = nullptr;
};

TEST_F(SkinListTest, BuildsBothListsSixToABlockOnFirstShow) {
    Open();
    // Instantiating the prefab must not build any buttons; that waits for the first show.
    EXPECT_TRUE(List("NormalPage").Buttons().empty());
    EXPECT_EQ(Object("SkinList").GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f);
    ShowList();
    EXPECT_EQ(Object("SkinList").GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(List("NormalPage").Buttons().size(), 24u);
    EXPECT_EQ(List("SpecialPage").Buttons().size(), 38u);
    // Blocks of six: 24 normal skins fill exactly 4, and 38 special skins need 7, the last holding
    // 2.
    EXPECT_EQ(Object("SkinList/Window/Pages/NormalPage/Content").GetTransform().ChildCount(), 4);
    EXPECT_EQ(Object("SkinList/Window/Pages/SpecialPage/Content").GetTransform().ChildCount(), 7);
    // Owned: only the default (a special skin), selected; every normal skin a silhouette that cannot be tapped.
    for (auto* b : List("NormalPage").Buttons()) {
        EXPECT_FALSE(b->GetGameObject().GetComponent<Engine::Button>()->Enabled());
        EXPECT_FALSE(b->IsSelectedFrameShown());
    }
    int selected = 0;
    // Each shown frame adds 1, so the sum also reveals two skins selected at once.
    for (auto* b : List("SpecialPage").Buttons()) selected += b->IsSelectedFrameShown();
    EXPECT_EQ(selected, 1);
    Shot("skin_list_normal.png");
    Object("SkinList/Window/SpecialTab").GetComponent<Engine::Button>()->Press();
    rt.RunFrames(2);
    Shot("skin_list_special.png");

    // A second show builds nothing more.
    phase.phase.SetValue(static_cast<int>(VellumcrestGamePhase::WaitStart));
    rt.RunFrames(40);
    ShowList();
    EXPECT_EQ(List("NormalPage").Buttons().size(), 24u);
}

TEST_F(SkinListTest, PagesBySixAndSnapsAfterADrag) {
    Open();
    ShowList();
    EXPECT_EQ(LitDots(), (std::vector<bool>{true, false, false, false}));
    auto* content = Object("SkinList/Window/Pages/NormalPage/Content").GetComponent<Engine::RectTransform>();
    struct Case {
        float endX;
        int page;
    };
    // A few of the snapping cases again, now through the real component: the content's final
    // position and the dots must agree with the page index.
    for (const Case& c : {Case{-1125, -2}, Case{200, 0}, Case{-3000, -3}, Case{-700, -1}}) {
        SCOPED_TRACE(c.endX);
        // Only x is moved, as a horizontal drag would; y keeps the layout's value.
        content->SetAnchoredPosition({c.endX, content->AnchoredPosition().y});
        Engine::PointerEventData drag;
        // The end of the drag is called directly with default event data, because the page follows
        // from where the content lies.
        Scroll().OnEndDrag(drag);
        // The content glides to its page, so it gets 30 frames before the position is compared.
        // For page -2 it must rest within half a unit of -1500.
        rt.RunFrames(30);
        EXPECT_EQ(Scroll().PageIndex(), c.page);
        EXPECT_NEAR(content->AnchoredPosition().x, c.page * 750.0f, 0.5f);
        std::vector<bool> lit(4, false);
        // Page indices are zero or negative, so the sign is turned to index the dots: page -3
        // lights the fourth.
        lit[static_cast<std::size_t>(-c.page)] = true;
        EXPECT_EQ(LitDots(), lit);
    }
    // Each page of the normal list holds its six kinds in list order.
    const auto& buttons = List("NormalPage").Buttons();
    // A button's parent is its block, and the block's sibling index is its page: button 7 gives 7
    // / 6 = 1, the second block.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->GetGameObject().GetTransform().Parent()->SiblingIndex(), static_cast<int>(i / 6)) << i;
}

TEST_F(SkinListTest, AGainedNormalSkinMovesTheListToItsPageEvenBehindTheSpecialTab) {
    Open();
    ShowList();
    // Brings the special list to the front first, so the scroll has to follow the gained skin
    // while its own page is not the one shown.
    Object("SkinList/Window/SpecialTab").GetComponent<Engine::Button>()->Press();
    // Kind 20 lies eight places after 12, on page -1; kind 35 below is the last normal skin, on
    // page -3.
    wardrobe->GetSkin(static_cast<SkinKind>(20));
    rt.RunFrames(30);
    EXPECT_EQ(Scroll().PageIndex(), -1);
    wardrobe->GetSkin(static_cast<SkinKind>(35));
    rt.RunFrames(30);
    EXPECT_EQ(Scroll().PageIndex(), -3);
    // Its button is released: full colour, tappable, and it wears the selected frame.
    for (auto* b : List("NormalPage").Buttons()) {
        if (b->Kind() != static_cast<SkinKind>(35)) continue;
        EXPECT_TRUE(b->GetGameObject().GetComponent<Engine::Button>()->Enabled());
        // Gaining a skin also selects it, so the frame appears without a press.
        EXPECT_TRUE(b->IsSelectedFrameShown());
    }
}

TEST_F(SkinListTest, ASelectionSurvivesAReopenedStore) {
    // Gained in this order, 15 is the selected skin when the list opens, so the press on 14 is a
    // real change of selection.
    wardrobe->GetSkin(static_cast<SkinKind>(14));
    wardrobe->GetSkin(static_cast<SkinKind>(15));
    Open();
    ShowList();
    for (auto* b : List("NormalPage").Buttons())
        if (b->Kind() == static_cast<SkinKind>(14)) b->GetGameObject().GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(wardrobe->SelectedSkin(), static_cast<SkinKind>(14));
    // The old window goes before its wardrobe is replaced, and two frames let the destruction take
    // effect.
    rt.Destroy(*canvas);
    rt.RunFrames(2);

    // Nothing but the prefs links this wardrobe to the previous one, so the selection found below
    // was read back from the store.
    wardrobe = OpenWardrobe();
    Open();
    ShowList();
    int selected = 0;
    // Both lists are searched because the selection is shared between them: exactly one frame may
    // show, and it must be on 14.
    for (auto* list : {&List("NormalPage"), &List("SpecialPage")})
        for (auto* b : list->Buttons())
            if (b->IsSelectedFrameShown()) {
                ++selected;
                EXPECT_EQ(b->Kind(), static_cast<SkinKind>(14));
            }
    EXPECT_EQ(selected, 1);
}

TEST_F(SkinListTest, ASpecialSkinNotOwnedOpensThePurchaseAndTheBadgeNeedsAThousandCoins) {
    // The two sides of the price: at 999 the badge is hidden, at 1000 it shows. Pressing an
    // unowned skin opens the purchase in both cases, whatever the coins.
    for (int coins : {999, 1000}) {
        SCOPED_TRACE(coins);
        buy.coins = coins;
        buy.opened.clear();
        // No canvas exists on the first pass. On the second, the old window must go before Open
        // builds another that reads the new coin count.
        if (canvas) rt.Destroy(*canvas);
        Open();
        ShowList();
        EXPECT_EQ(Object("SkinList/Window/SpecialTab/NoticeIcon").ActiveSelf(), coins >= 1000);
        for (auto* b : List("SpecialPage").Buttons())
            if (!wardrobe->HasSkin(b->Kind())) {
                b->GetGameObject().GetComponent<Engine::Button>()->Press();
                // One press is enough, and stopping here keeps the count of opened purchases at
                // exactly 1.
                break;
            }
        // An assertion rather than an expectation, because the next line indexes the first entry.
        ASSERT_EQ(buy.opened.size(), 1u);
        EXPECT_FALSE(wardrobe->HasSkin(buy.opened[0]));
    }
    // Kept at 1000 coins even with every special skin owned.
    for (SkinKind kind : wardrobe->SpecialSkins()) wardrobe->GetSkin(kind);
    rt.Destroy(*canvas);
    Open();
    ShowList();
    EXPECT_TRUE(Object("SkinList/Window/SpecialTab/NoticeIcon").ActiveSelf());
}

TEST_F(SkinListTest, TheRandomSkinButtonGoesOnceEveryNormalSkinIsOwned) {
    Open();
    ShowList();
    auto& random = Object("SkinList/Window/RandomSkinButton");
    ads.ready = false;
    // The button picks up the ad's readiness while frames run, so each change of ready needs a
    // frame before it is checked.
    rt.RunFrames(1);
    EXPECT_FALSE(random.GetComponent<Engine::Button>()->Enabled());
    ads.ready = true;
    rt.RunFrames(1);
    EXPECT_TRUE(random.GetComponent<Engine::Button>()->Enabled());
    random.GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(screen.calls, std::vector<std::string>{"ShowGetRandomNormalSkinRewardAds"});

    const auto normal = wardrobe->NormalSkins();
    // Grants all normal skins but the last: with 24 skins, indices 0 to 22. Writing i + 1 < size
    // avoids the unsigned wrap that size - 1 would give on an empty list.
    for (std::size_t i = 0; i + 1 < normal.size(); ++i) wardrobe->GetSkin(normal[i]);
    EXPECT_TRUE(random.ActiveSelf());
    // With a single normal skin left the random draw has only one new skin to give, so the set is
    // complete whatever the seed.
    wardrobe->GetRandomNormalSkin();
    EXPECT_TRUE(wardrobe->HasAllNormalSkis());
    // No frame is run in between: the button has to hide in response to the gain itself.
    EXPECT_FALSE(random.ActiveSelf());

    // The reference held above belongs to this canvas, so the check after reopening looks the
    // button up anew. It must be hidden from the start, before the list is ever shown.
    rt.Destroy(*canvas);
    Open();
    EXPECT_FALSE(Object("SkinList/Window/RandomSkinButton").ActiveSelf());
}

TEST_F(SkinListTest, TheCloseButtonLeadsToTheTitle) {
    Open();
    ShowList();
    Object("SkinList/CloseButton").GetComponent<Engine::Button>()->Press();
    // Comparing the whole list also shows that closing makes no other recorded call.
    EXPECT_EQ(screen.calls, std::vector<std::string>{"GoToTitle"});
}

}  // namespace

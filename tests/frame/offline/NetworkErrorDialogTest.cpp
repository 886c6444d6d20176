// The offline dialog as "Root" holds it: built from its template, shown when offline at start, hidden
// by its close button and shown again 500 ms of real time later while still offline.
#include <gtest/gtest.h>

#include <memory>

#include "contracts/frame/INetworkConnectionChecker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/localization/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "frame/fade/RegisterFadeComponents.h"
#include "frame/localization/RegisterLocalizationComponents.h"
#include "frame/offline/NetworkErrorDialogPresenter.h"
#include "frame/offline/RegisterOfflineComponents.h"
#include "tests/frame/FrameServicesTestSupport.h"

namespace {

using Core::Presenter::NetworkErrorDialogPresenter;

class SwitchableConnection final : public Core::Domain::INetworkConnectionChecker {
public:
    bool HasNetworkConnection() const override { return online; }
    bool online = false;
};

// The dialog is 500 ms of real time: 30 frames of the manual clock.
constexpr int RetryFrames = 30;

class NetworkErrorDialogTest : public ::testing::Test {
protected:
    NetworkErrorDialogTest() {
        rt.GetLog().SetCapture(true);
        auto& resources = rt.AddSystem(std::make_unique<Engine::Resources>(Engine::Resources::DefaultAssetRoot(), rt.GetLog()));
        Engine::RegisterTemplateLoader(resources);
        auto& registry = rt.AddSystem(std::make_unique<Engine::ComponentRegistry>());
        Engine::RegisterUiComponents(registry);
        Frame::RegisterFadeComponents(registry);
        Frame::RegisterLocalizationComponents(registry);
        Frame::RegisterOfflineComponents(registry);
        input = &rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
        events = &rt.AddSystem(std::make_unique<Engine::EventSystem>(rt));
        events->SetScreenSize({540, 960});
        Engine::LocalizationOptions locale;
        locale.systemLocale = Engine::ParseSystemLocale("en_US");
        rt.AddSystem(std::make_unique<Engine::Localization>(resources, rt.GetLog(), locale));
        container.Bind<Core::Domain::INetworkConnectionChecker>().FromInstance(connection);
    }

    // Builds the dialog as the root scene does, with injection; the first frame runs with it.
    void CreateDialog() {
        Engine::InstantiateOptions options;
        options.container = &container;
        dialog = Engine::Instantiate(rt, "Prefabs/OfflineDialog", options);
        ASSERT_NE(dialog, nullptr);
        group = dialog->GetTransform().Find("Panel")->GetGameObject().GetComponent<Engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        rt.Step();
    }

    bool Shown() const { return group->Alpha() == 1.0f && group->Interactable() && group->BlocksRaycasts(); }
    bool Hidden() const { return group->Alpha() == 0.0f && !group->Interactable() && !group->BlocksRaycasts(); }

    // Taps the close button where it is drawn; answers once the click has landed.
    void TapClose() {
        Engine::GameObject& button = dialog->GetTransform().Find("Panel/Window/CloseButton")->GetGameObject();
        Engine::Rect rect = Engine::RectTransform::Of(button)->WorldRect();
        input->UseScript(std::make_unique<Engine::ScriptedPointer>())
            .Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
        rt.RunFrames(2);  // press, then release: the click
    }

    Engine::Runtime rt{FrameTesting::QuietRuntime()};
    Engine::Input* input = nullptr;
    Engine::EventSystem* events = nullptr;
    std::shared_ptr<SwitchableConnection> connection = std::make_shared<SwitchableConnection>();
    Engine::DI::Container container;
    Engine::GameObject* dialog = nullptr;
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(NetworkErrorDialogTest, OfflineAtLaunchTheDialogShowsAndCoversTheScreen) {
    connection->online = false;
    CreateDialog();
    rt.Step();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(events->IsPointerOverWidget({10, 10}));  // the dimmed panel catches taps behind it
    const auto* message = dialog->GetTransform().Find("Panel/Window/Message")->GetGameObject().GetComponent<Engine::Text>();
    EXPECT_TRUE(message->Enabled());
    EXPECT_NE(message->GetText().find("No internet connection"), std::string::npos);
    EXPECT_FALSE(rt.GetLog().Contains("NetworkErrorDialogPresenter"));
    // Every component type, field and reference of the template resolved.
    EXPECT_FALSE(rt.GetLog().Contains("unknown"));
    EXPECT_FALSE(rt.GetLog().Contains("dangling"));
}

TEST_F(NetworkErrorDialogTest, CloseHidesAtOnceAndTheDialogReturns500MsLaterWhileStillOffline) {
    CreateDialog();
    rt.Step();
    ASSERT_TRUE(Shown());

    TapClose();
    EXPECT_FALSE(group->Interactable());  // no input from the click on
    EXPECT_FALSE(events->IsPointerOverWidget({10, 10}));
    rt.Step();
    EXPECT_TRUE(Hidden());

    rt.RunFrames(RetryFrames - 2);  // 483 ms after the click
    EXPECT_TRUE(Hidden());
    rt.RunFrames(2);  // checked again at 500 ms, still offline: visible from the next frame
    EXPECT_TRUE(Shown());

    // And again, for as long as the device stays offline.
    TapClose();
    rt.RunFrames(RetryFrames + 2);
    EXPECT_TRUE(Shown());
}

TEST_F(NetworkErrorDialogTest, TheRetryWaitsRealTimeNotGameTime) {
    CreateDialog();
    rt.Step();
    rt.GetTime().SetTimeScale(0.25f);  // game time runs at a quarter of real time
    TapClose();
    rt.RunFrames(RetryFrames + 2);
    EXPECT_TRUE(Shown());
}

TEST_F(NetworkErrorDialogTest, AConnectionThatReturnsKeepsTheDialogClosedOnceClosed) {
    CreateDialog();
    rt.Step();
    connection->online = true;
    rt.RunFrames(60);
    EXPECT_TRUE(Shown());  // nothing watches the connection while the dialog shows

    TapClose();
    rt.RunFrames(RetryFrames * 4);
    EXPECT_TRUE(Hidden());
}

TEST_F(NetworkErrorDialogTest, OnlineAtLaunchNoDialogShowsForTheWholeRun) {
    connection->online = true;
    CreateDialog();
    rt.Step();
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(events->IsPointerOverWidget({270, 480}));
    connection->online = false;
    rt.RunFrames(120);
    EXPECT_TRUE(Hidden());
}

TEST_F(NetworkErrorDialogTest, DestroyingThePresenterDuringTheWaitShowsNothing) {
    CreateDialog();
    rt.Step();
    TapClose();
    rt.Destroy(*dialog->GetComponent<NetworkErrorDialogPresenter>());
    rt.RunFrames(RetryFrames * 2);
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(rt.GetLog().Contains("unobserved failure"));
}

TEST_F(NetworkErrorDialogTest, AMissingCheckerOrButtonIsReportedAndTheDialogStaysOutOfTheWay) {
    Engine::GameObject& object = rt.CreateGameObject("Bare");
    object.AddComponent<NetworkErrorDialogPresenter>();
    EXPECT_TRUE(rt.GetLog().Contains("no INetworkConnectionChecker"));
    EXPECT_TRUE(rt.GetLog().Contains("no _closeButton"));
    rt.RunFrames(2);
}

}  // namespace

// The whole game as a new player meets it, headless, through the launcher and "Root" on the real
// scene files, tapping only what is drawn: the consent dialog, the title, ten stages with the two skin
// offers (one declined, one watched), the coins, the skin list (a page, a selection, a purchase and
// its gift), the challenge menu and back, the VIP menu and a VIP stage, back to the title; then the game is quit and started again on the same data folder, and nothing may be lost.
//
// The journey is a table of checkpoints run in order; a failure names its checkpoint and stops the
// rest. With VC_E2E_FRAMES naming a folder, every checkpoint leaves "journey_<NN>_<name>.png" there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "contracts/Contracts.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/launch/PrivacyTrackingConsent.h"
#include "frame/launch/PrivacyTrackingConsentPrefs.h"
#include "frame/state/GameSettings.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/StageAnswers.h"
#include "tests/support/TempDir.h"

namespace {

using Core::Domain::SkinKind;
using Testing::GameHarness;
using VCT::Definition::VellumcrestGamePhase;
using Stroke = std::vector<Engine::Vector2>;

// The point ClearStage taps to leave the title and start play.
constexpr Engine::Vector2 OpenSky = {0.0f, 1.0f};

// The answers of the stage files the first positions of the stage order play.
const std::vector<Stroke>* AnswerFor(int stageFile) {
    // Drawn from the top: the slots' floors lie under the banner, which takes the touches there.
    static const std::vector<Stroke> Stakes = {{{-0.9f, -1.2f}, {-0.9f, -4.0f}}, {{0.9f, -1.2f}, {0.9f, -4.0f}}};
    static const std::vector<Stroke> WallRoof = {{{-0.55f, -0.1f}, {1.45f, -2.45f}}};
    // The recorded answers are searched first, so one of them wins over the shared strokes below
    // when both cover a stage file. The pointer returned leads into those sets or into the statics
    // here; the caller only reads through it.
    for (const auto* set : {&Testing::BuiltInStageAnswers(), &Testing::TutorialStageAnswers()})
        for (const Testing::StageCase& c : *set)
            if (c.stage == stageFile) return &c.goodStrokes;
    if (stageFile >= 11 && stageFile <= 23) return &Stakes;  // an enemy from either side, a slot each
    if (stageFile == 24) return &WallRoof;
    // A stage file without an answer is reported by ClearStage with its number and its position in
    // the order.
    return nullptr;
}

// The form the offer log uses: a kind of value 3 gives 8. The one is 64 bits wide because kinds
// above 31 would not fit a shifted int; a kind must stay below 64.
std::uint64_t Bit(SkinKind skin) { return std::uint64_t{1} << static_cast<unsigned>(skin); }

// What the first run leaves behind, checked against the second.
struct Ledger {
    int coins = 0;
    int progress = 0;
    std::vector<SkinKind> owned;
    SkinKind selected{};
    // Each is written by its own checkpoint: the offer after stage 5, the offer after stage 10,
    // and the purchase. Later checks depend on all three having run.
    SkinKind declined{}, watched{}, bought{};
    std::string offeredLog, playedChallenges, clearedChallenges;
};

// One run of the game from start to quit: building it starts the launcher, destroying it quits.
// The data folder and the server belong to the test and must outlive it, which is what lets a
// second Journey find what the first one saved.
class Journey {
public:
    explicit Journey(const std::filesystem::path& data, const std::string& consentHost, TestSupport::LoopbackHttpServer& server)
        : _server(server) {
        Testing::GameHarnessOptions options;
        options.scene = "Launcher";
        options.dataDirectory = data;
        options.consentHost = consentHost;
        game = std::make_unique<GameHarness>(options);
    }

    // Frames with the consent server answering, until `done` holds.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Counts 60 frames to a second, so 0.5 s is at most 30 frames. The condition is asked
        // before each frame, and a condition that already holds costs none.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            // Waits made directly on the harness skip this poll, so a step that needs the consent
            // server's answer has to wait through this method or RunUntilScene.
            _server.Poll();
            game->RunFrames(1);
        }
        // Asked once more, so that a condition met by the very last frame still counts.
        return done();
    }
    // The name alone is not enough: a scene that is still loading does not count, nor does a
    // moment with no scene on top.
    bool OnScene(std::string_view name) { return game->TopScene() && game->TopScene()->Name() == name && game->TopScene()->IsLoaded(); }
    bool RunUntilScene(std::string_view name, double seconds = 10) {
        const bool reached = RunUntil([&] { return OnScene(name); }, seconds);
        game->RunFrames(2);
        return reached;
    }
    bool Active(std::string_view name) { return game->Find(name) != nullptr; }
    // Empty for a missing object, for one without a text, and for a text that is blank, so a
    // single check for a non-empty string covers all three.
    std::string TextOf(std::string_view name) {
        Engine::GameObject* o = game->Find(name);
        auto* text = o ? o->GetComponentInChildren<Engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    // The on-screen rectangle of a child of a named object, by path.
    std::optional<Engine::Rect> RectOf(std::string_view object, std::string_view path) {
        // Goes by object name first and by path below it, so a child name used in several windows
        // can be told apart. A gap at any step gives nullopt, which TapRect and ClearOfTheBanner
        // turn into false.
        Engine::GameObject* o = game->Find(object);
        Engine::Transform* t = o ? o->GetTransform().Find(path) : nullptr;
        auto* rect = t ? t->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        return rect->WorldRect();
    }
    // True says only that a tap went to the centre of the rectangle, not that a widget took it, so
    // callers check the effect afterwards.
    bool TapRect(const std::optional<Engine::Rect>& r) {
        if (!r) return false;
        game->TapScreen({r->x + r->width / 2, r->y + r->height / 2});
        return true;
    }
    // The skin buttons stand six to a block, in kind order.
    std::optional<Engine::Rect> SkinButtonAt(std::string_view page, int index) {
        // Index 8 leads to block 1, child 2. Both the block and the child are checked, so an index
        // past the end of the list gives nullopt.
        Engine::GameObject* o = game->Find(page);
        Engine::Transform* content = o ? o->GetTransform().Find("Content") : nullptr;
        if (!content || content->ChildCount() <= index / 6) return std::nullopt;
        Engine::Transform* block = content->GetChild(index / 6);
        if (block->ChildCount() <= index % 6) return std::nullopt;
        auto* rect = block->GetChild(index % 6)->GetGameObject().GetComponent<Engine::RectTransform>();
        if (!rect) return std::nullopt;
        return rect->WorldRect();
    }

    // A button the banner covers cannot be pressed: the banner takes the touches.
    bool ClearOfTheBanner(const std::optional<Engine::Rect>& rect) {
        // Without a banner any rectangle that exists is clear, while a missing one fails in both
        // cases.
        if (!rect || !game->Game().AdNetwork().BannerVisible()) return rect.has_value();
        // Y grows upwards and the banner lies at the bottom, so the button's lower edge must reach
        // at least the banner's upper edge. The size passed has to match the harness screen, which
        // the constructor leaves at its default.
        return rect->y >= game->Game().AdNetwork().BannerRect({540, 960}).YMax();
    }
    // Several windows have a "CloseButton": the skin list's, by its path.
    std::optional<Engine::Rect> SkinListClose() { return RectOf("SkinListCanvas", "SkinList/CloseButton"); }

    // The reference comes out of a temporary pointer and relies on the root container keeping the
    // service, so it is fetched anew for each use.
    Core::Domain::IWallet& Wallet() { return *game->RootContainer().Resolve<Core::Domain::IWallet>(); }
    Core::Domain::IWardrobe& Wardrobe() { return *game->RootContainer().Resolve<Core::Domain::IWardrobe>(); }
    int Progress() { return game->RootContainer().Resolve<SDM::IObservableStageProgress>()->GetProgress(); }
    Engine::PlayerPrefs& Prefs() { return *game->Runtime().GetPlayerPrefs(); }

    // A normal stage from the title or the start of play: drawn with its answer, up to the result
    // or the skin offer.
    void ClearStage(int stage) {
        // Only a stage begun from the title needs the tap: after NextStage the scene is already in
        // play. An ASSERT in here ends this method but not the checkpoint that called it;
        // RunCheckpoints notices the failure once the checkpoint returns.
        if (game->Phase() == VellumcrestGamePhase::WaitStart) {
            game->TapWorld(OpenSky);
            ASSERT_EQ(game->Phase(), VellumcrestGamePhase::Playing) << "a tap in the sky starts play";
        }
        game->RunSeconds(0.6);
        // The position in the stage order and the number of the stage file are different things,
        // so the answer is looked up by the file the scene really loaded.
        const int loaded = game->SceneContainer()->Resolve<VCT::Domain::IStage>()->LoadStageIndex();
        const std::vector<Stroke>* answer = AnswerFor(loaded);
        ASSERT_NE(answer, nullptr) << "no answer known for stage file " << loaded << " at position " << stage;
        for (const Stroke& stroke : *answer) game->DrawStroke(stroke);
        ASSERT_TRUE(game->RunUntilPhase(VellumcrestGamePhase::GameClear, 20))
            << "position " << stage << " (stage file " << loaded << ") is not cleared";
        // Which of the two comes depends on the stage, and the caller decides which one is right.
        // The result follows the clear after about 2 s, so 4 s leaves room.
        ASSERT_TRUE(RunUntil([&] {
            return game->Phase() == VellumcrestGamePhase::ShowResult || game->Phase() == VellumcrestGamePhase::RewardAdsCharacter;
        }, 4));
        game->RunSeconds(0.6);
    }
    // From the result to the next stage's first frames (an interstitial may play in between).
    void NextStage() {
        ASSERT_TRUE(game->Shown("NextButton"));
        const Engine::Scene* before = game->TopScene();
        ASSERT_TRUE(game->TapWidget("NextButton"));
        ASSERT_TRUE(game->RunUntilNewScene(before, 10));
        ASSERT_EQ(game->Phase(), VellumcrestGamePhase::Playing) << "the next stage starts without the title";
    }
    void GoHome() {
        ASSERT_TRUE(game->TapWidget("HomeButton"));
        ASSERT_TRUE(game->RunUntilPhase(VellumcrestGamePhase::WaitStart, 10));
        // The phase can be back before the title is drawn, so the wait goes on until its text is
        // on screen; the next checkpoint taps the title's buttons.
        ASSERT_TRUE(RunUntil([&] { return game->Shown("TapToStart"); }, 3)) << "the title is back";
        game->RunSeconds(0.6);
    }

    std::unique_ptr<GameHarness> game;

private:
    TestSupport::LoopbackHttpServer& _server;
};

// The name also becomes part of the picture's file name, so it must hold only characters a file
// name allows.
struct Checkpoint {
    std::string name;
    std::function<void(Journey&, Ledger&)> run;
};

// The number is passed by reference so that the pictures count on across the restart: the first
// run ends at 26 and restart_title becomes 27.
void RunCheckpoints(Journey& journey, Ledger& ledger, const std::vector<Checkpoint>& table, int& number) {
    for (const Checkpoint& c : table) {
        SCOPED_TRACE("checkpoint " + c.name);
        c.run(journey, ledger);
        char file[96];
        std::snprintf(file, sizeof file, "journey_%02d_%s", ++number, c.name.c_str());
        // Taken before the failure check, so the checkpoint that failed leaves its picture too.
        journey.game->Screenshot(file);
        // A plain EXPECT failure also ends the run: each checkpoint starts from the state the one
        // before left, so what follows would only fail for the same cause.
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) {
            ADD_FAILURE() << "the journey stopped at '" << c.name << "'";
            return;
        }
    }
}

// Both ends are included. The stage number is captured by value because the steps run long after
// this loop has ended.
void StageCheckpoints(std::vector<Checkpoint>& table, int from, int to) {
    for (int stage = from; stage <= to; ++stage) {
        table.push_back({"stage_" + std::to_string(stage), [stage](Journey& j, Ledger&) {
            // The clear is measured against the state before it: stage 3 starts with progress 3
            // and 20 coins and must end with 4 and 30.
            const int coins = j.Wallet().Coin();
            ASSERT_EQ(j.Progress(), stage);
            j.ClearStage(stage);
            EXPECT_EQ(j.Progress(), stage + 1);
            EXPECT_EQ(j.Wallet().Coin(), coins + 10) << "the clear reward";
            // After a multiple of five the step stops on the open offer. A range that ends on such
            // a stage therefore has to be followed by a checkpoint that closes the offer and goes
            // on.
            if (stage % 5 != 0) {
                ASSERT_EQ(j.game->Phase(), VellumcrestGamePhase::ShowResult) << "no offer after stage " << stage;
                EXPECT_TRUE(j.game->Shown("CoinResult"));
                j.NextStage();
            }
        }});
    }
}

const std::vector<Checkpoint>& FirstRun() {
    // Built by a lambda that runs once, because the stage steps are appended in a loop between the
    // handwritten ones. The steps hold no state of a run; they get it through their parameters.
    static const std::vector<Checkpoint> table = [] {
        std::vector<Checkpoint> t;
        t.push_back({"consent", [](Journey& j, Ledger&) {
            ASSERT_TRUE(j.RunUntil([&] { return j.game->Find("AgreeButton") != nullptr; }, 8)) << "the consent dialog";
            j.game->RunFrames(2);
            EXPECT_FALSE(j.TextOf("Message").empty());
            EXPECT_EQ(j.TextOf("AgreeButton"), "Agree");
        }});
        t.push_back({"title", [](Journey& j, Ledger&) {
            ASSERT_TRUE(j.game->TapWidget("AgreeButton"));
            ASSERT_TRUE(j.RunUntilScene("GameScene", 15)) << "the first game scene after the consent";
            ASSERT_TRUE(j.game->RunUntilPhase(VellumcrestGamePhase::WaitStart));
            j.game->RunSeconds(0.8);
            EXPECT_TRUE(QZ::PTT::PrivacyTrackingConsentPrefs::ConsentDialogShown(j.Prefs()));
            EXPECT_TRUE(QZ::PTT::PrivacyTrackingConsentPrefs::TrackingApproved(j.Prefs()));
            for (const char* widget : {"TitleImage", "TapToStart", "SettingButton", "SkinButton", "ChallengeStageButton", "VipButton"})
                EXPECT_TRUE(j.game->Shown(widget)) << widget;
            EXPECT_EQ(j.Wallet().Coin(), 0);
            EXPECT_EQ(j.Progress(), 1);
        }});
        StageCheckpoints(t, 1, 5);
        t.push_back({"offer_declined", [](Journey& j, Ledger& l) {
            ASSERT_EQ(j.game->Phase(), VellumcrestGamePhase::RewardAdsCharacter) << "the offer after the fifth clear";
            EXPECT_TRUE(j.game->Shown("RewardAdsCharacterWindow"));
            l.declined = j.game->SceneContainer()->Resolve<VCT::Presenter::IRewardAdsSkin>()->RewardSkin();
            EXPECT_TRUE(j.Wardrobe().IsNormalSkin(l.declined));
            // A tap in the first 3 s of the offer does not decline it, so the wait has to go past
            // that.
            j.game->RunSeconds(3.2);  // "No thanks" comes after a while
            ASSERT_TRUE(j.game->TapWidget("NoThanksButton"));
            ASSERT_TRUE(j.game->RunUntilPhase(VellumcrestGamePhase::ShowResult, 2));
            j.game->RunSeconds(0.6);
            EXPECT_FALSE(j.Wardrobe().HasSkin(l.declined));
            EXPECT_TRUE(j.game->Shown("CoinResult"));
            j.NextStage();
        }});
        StageCheckpoints(t, 6, 10);
        t.push_back({"offer_watched", [](Journey& j, Ledger& l) {
            ASSERT_EQ(j.game->Phase(), VellumcrestGamePhase::RewardAdsCharacter) << "the offer after the tenth clear";
            l.watched = j.game->SceneContainer()->Resolve<VCT::Presenter::IRewardAdsSkin>()->RewardSkin();
            // Also needed by the last checkpoint, which expects the offer log to hold one bit for
            // each of the two skins.
            EXPECT_NE(l.watched, l.declined);
            EXPECT_FALSE(j.Wardrobe().HasSkin(l.watched));
            ASSERT_TRUE(j.game->TapWidget("WatchButton"));
            // The ad takes about a second and the result follows 2.5 s after it, which fits well
            // within 6 s.
            ASSERT_TRUE(j.game->RunUntilPhase(VellumcrestGamePhase::ShowResult, 6)) << "the result after the ad";
            j.game->RunSeconds(0.6);
            EXPECT_TRUE(j.Wardrobe().HasSkin(l.watched));
            EXPECT_EQ(j.Wardrobe().SelectedSkin(), l.watched);
        }});
        t.push_back({"coins", [](Journey& j, Ledger&) {
            // Ten clears at 10 coins each, with nothing spent and nothing from either offer.
            EXPECT_EQ(j.Wallet().Coin(), 100);
            // Every tenth stage offers more for the ad, on a button of its own.
            const char* button = j.game->Shown("SpecialCoinButton") ? "SpecialCoinButton" : "CoinButton";
            ASSERT_TRUE(j.game->Shown(button));
            ASSERT_TRUE(j.game->TapWidget(button));
            j.game->RunSeconds(1.6);
            EXPECT_GT(j.Wallet().Coin(), 100) << "the rewarded ad pays more coins";
            j.GoHome();
            EXPECT_EQ(j.Progress(), 11);
        }});
        t.push_back({"skin_list", [](Journey& j, Ledger&) {
            ASSERT_TRUE(j.game->TapWidget("SkinButton"));
            ASSERT_TRUE(j.game->RunUntilPhase(VellumcrestGamePhase::SkinList, 2));
            j.game->RunSeconds(0.6);
            EXPECT_TRUE(j.game->Shown("SkinList"));
            EXPECT_TRUE(j.Active("NormalPage"));
            EXPECT_TRUE(j.ClearOfTheBanner(j.SkinListClose())) << "the way back to the title";
        }});
        t.push_back({"skin_page", [](Journey& j, Ledger&) {
            j.game->RunSeconds(0.6);
            const auto first = j.SkinButtonAt("NormalPage", 0);
            const auto page = j.RectOf("SkinList", "Window/Pages");
            ASSERT_TRUE(first && page);
            // A swipe to the left, as a finger pages a list.
            const float y = page->y + page->height / 2;
            // Four points carry the finger from 85 % to 15 % of the page's width, 70 % in all; on
            // a page 500 wide that is 350 to the left.
            j.game->DragScreen({{page->x + page->width * 0.85f, y}, {page->x + page->width * 0.65f, y},
                                {page->x + page->width * 0.4f, y}, {page->x + page->width * 0.15f, y}});
            j.game->RunSeconds(1.0);
            const auto paged = j.SkinButtonAt("NormalPage", 0);
            ASSERT_TRUE(paged);
            // More than half a page of travel tells a real change of page from one that sprang
            // back.
            EXPECT_LT(paged->x, first->x - page->width / 2) << "the second page slides in";
            j.game->DragScreen({{page->x + page->width * 0.15f, y}, {page->x + page->width * 0.4f, y},
                                {page->x + page->width * 0.65f, y}, {page->x + page->width * 0.85f, y}});
            j.game->RunSeconds(1.0);
            EXPECT_NEAR(j.SkinButtonAt("NormalPage", 0)->x, first->x, 2.0f) << "and back to the first";
        }});
        t.push_back({"skin_select", [](Journey& j, Ledger&) {
            // No normal skin is owned yet (the offered one was declined): the skin worn before the
            // offer's one is in the special list, beside it.
            for (SkinKind k : j.Wardrobe().NormalSkins()) EXPECT_FALSE(j.Wardrobe().HasSkin(k));
            ASSERT_TRUE(j.game->TapWidget("SpecialTab"));
            j.game->RunSeconds(0.6);
            const auto specials = j.Wardrobe().SpecialSkins();
            // The skin must be owned, or the tap would lead to the purchase, and must not be the
            // selected one, or the tap would change nothing that can be seen.
            const auto other = std::find_if(specials.begin(), specials.end(),
                                            [&](SkinKind k) { return j.Wardrobe().HasSkin(k) && k != j.Wardrobe().SelectedSkin(); });
            ASSERT_NE(other, specials.end());
            ASSERT_TRUE(j.TapRect(j.SkinButtonAt("SpecialPage", static_cast<int>(other - specials.begin()))));
            j.game->RunSeconds(0.3);
            EXPECT_EQ(j.Wardrobe().SelectedSkin(), *other);
            EXPECT_EQ(j.game->Phase(), VellumcrestGamePhase::SkinList);
        }});
        t.push_back({"skin_buy", [](Journey& j, Ledger& l) {
            // Ten stages do not earn a thousand coins: the only step a player could not take by hand.
            j.Wallet().AddCoin(1000 - j.Wallet().Coin());
            const auto specials = j.Wardrobe().SpecialSkins();
            // Stops at the first special skin not owned yet, or at the list's size if there is
            // none; the assertion that follows catches the second case.
            int index = 0;
            while (index < static_cast<int>(specials.size()) && j.Wardrobe().HasSkin(specials[static_cast<std::size_t>(index)])) ++index;
            ASSERT_LT(index, static_cast<int>(specials.size()));
            l.bought = specials[static_cast<std::size_t>(index)];
            ASSERT_TRUE(j.TapRect(j.SkinButtonAt("SpecialPage", index)));
            ASSERT_EQ(j.game->Phase(), VellumcrestGamePhase::ConfirmBuyCharacter);
            j.game->RunSeconds(0.6);
            EXPECT_TRUE(j.game->Shown("ConfirmBuySkinWindow"));
            ASSERT_TRUE(j.game->TapWidget("ConfirmBuyButton"));
            EXPECT_EQ(j.Wallet().Coin(), 0);
            EXPECT_TRUE(j.Wardrobe().HasSkin(l.bought));
            EXPECT_EQ(j.Wardrobe().SelectedSkin(), l.bought);
        }});
        t.push_back({"gift", [](Journey& j, Ledger&) {
            ASSERT_TRUE(j.game->RunUntilPhase(VellumcrestGamePhase::BonusGift, 3));
            j.game->RunSeconds(0.4);
            ASSERT_TRUE(j.game->TapWidget("GiftOpenButton"));
            j.game->RunSeconds(2.2);
            // The purchase left the purse at zero, so whatever is in it now came from the gift.
            EXPECT_GT(j.Wallet().Coin(), 0) << "the gift pays";
            ASSERT_TRUE(j.game->RunUntilPhase(VellumcrestGamePhase::SkinList, 3)) << "back in the list";
            j.game->RunSeconds(0.6);
            EXPECT_TRUE(j.game->Shown("SkinList"));
        }});
        t.push_back({"skin_list_closed", [](Journey& j, Ledger&) {
            ASSERT_TRUE(j.TapRect(j.SkinListClose()));
            ASSERT_TRUE(j.game->RunUntilPhase(VellumcrestGamePhase::WaitStart, 2));
            j.game->RunSeconds(0.6);
            EXPECT_TRUE(j.game->Shown("TitleImage"));
            EXPECT_FALSE(j.game->Shown("SkinList"));
        }});
        t.push_back({"challenge_menu", [](Journey& j, Ledger&) {
            ASSERT_TRUE(j.game->TapWidget("ChallengeStageButton"));
            ASSERT_TRUE(j.RunUntilScene("ChallengeStageMenu", 4));
            j.game->RunSeconds(0.5);
            EXPECT_TRUE(j.Active("ChallengeMenuButton"));
            EXPECT_FALSE(j.TextOf("ClearRate").empty());
        }});
        t.push_back({"challenge_back", [](Journey& j, Ledger&) {
            const auto back = j.RectOf("Canvas", "BackButton");
            EXPECT_TRUE(j.ClearOfTheBanner(back)) << "the way back to the title";
            ASSERT_TRUE(j.TapRect(back));
            ASSERT_TRUE(j.RunUntilScene("GameScene", 4));
            ASSERT_TRUE(j.game->RunUntilPhase(VellumcrestGamePhase::WaitStart, 4));
            ASSERT_TRUE(j.RunUntil([&] { return j.game->Shown("TapToStart"); }, 3));
            j.game->RunSeconds(0.8);  // the title's buttons fade in
        }});
        t.push_back({"vip_menu", [](Journey& j, Ledger&) {
            ASSERT_TRUE(j.game->TapWidget("VipButton"));
            ASSERT_TRUE(j.RunUntilScene("VipStageMenu", 4));
            j.game->RunSeconds(0.5);
            EXPECT_TRUE(j.Active("VipStageButton"));
        }});
        t.push_back({"vip_stage", [](Journey& j, Ledger&) {
            ASSERT_TRUE(j.game->TapWidget("VipStageButton"));
            ASSERT_TRUE(j.RunUntilScene("GameScene", 4));
            j.game->RunSeconds(0.6);
            EXPECT_TRUE(j.game->Shown("HomeButton")) << "a way home from the VIP stage";
        }});
        t.push_back({"quit_on_the_vip_stage", [](Journey& j, Ledger& l) {
            // Has to stay the last checkpoint of the run: coins, skins or progress changed after
            // this would differ from the ledger on the restart.
            l.coins = j.Wallet().Coin();
            l.progress = j.Progress();
            l.owned = j.Wardrobe().Skins();
            l.selected = j.Wardrobe().SelectedSkin();
            l.offeredLog = j.Prefs().GetString("SkinPresentLog", "0");
            l.playedChallenges = j.Prefs().GetString("PlayedStageIndicesPrefsKey", "");
            l.clearedChallenges = j.Prefs().GetString("ClearedStageIndices", "");
            // Both offers are in the log, the declined one as well as the watched one. Kinds 2 and
            // 5, for instance, would read 4 + 32, the text "36".
            EXPECT_EQ(l.offeredLog, std::to_string(Bit(l.declined) | Bit(l.watched)));
        }});
        return t;
    }();
    return table;
}

const std::vector<Checkpoint>& SecondRun() {
    static const std::vector<Checkpoint> table = {
        {"restart_title", [](Journey& j, Ledger&) {
            // The launcher gives way to the game with no tap, since the answer from the first run
            // is read from the data folder.
            ASSERT_TRUE(j.RunUntilScene("GameScene", 15)) << "straight to the game: the consent is decided";
            ASSERT_TRUE(j.game->RunUntilPhase(VellumcrestGamePhase::WaitStart));
            j.game->RunSeconds(0.8);
            EXPECT_EQ(j.game->Find("AgreeButton"), nullptr);
            EXPECT_TRUE(j.game->Shown("TitleImage"));
        }},
        {"restart_kept", [](Journey& j, Ledger& l) {
            EXPECT_EQ(j.Wallet().Coin(), l.coins);
            EXPECT_EQ(j.Progress(), l.progress);
            auto owned = j.Wardrobe().Skins();  // kept as a set: the order read back is the kinds' order
            // Both sides are sorted because only the set of skins survives a restart, not the
            // order they were gained in. This reorders the ledger's own list.
            std::sort(owned.begin(), owned.end());
            std::sort(l.owned.begin(), l.owned.end());
            EXPECT_EQ(owned, l.owned);
            EXPECT_EQ(j.Wardrobe().SelectedSkin(), l.selected);
            EXPECT_TRUE(j.Wardrobe().HasSkin(l.bought));
            EXPECT_TRUE(j.Wardrobe().HasSkin(l.watched));
            EXPECT_FALSE(j.Wardrobe().HasSkin(l.declined));
            EXPECT_EQ(j.Prefs().GetString("SkinPresentLog", "0"), l.offeredLog);
            EXPECT_EQ(j.Prefs().GetString("PlayedStageIndicesPrefsKey", ""), l.playedChallenges);
            EXPECT_EQ(j.Prefs().GetString("ClearedStageIndices", ""), l.clearedChallenges);
        }},
    };
    return table;
}

TEST(WholeGameJourney, FromAFreshInstallThroughEveryScreenAndBackWithNothingLostOnRestart) {
    // The server and the data folder are created before either Journey and so outlive both, and
    // the two runs share them.
    TestSupport::LoopbackHttpServer server;
    ASSERT_TRUE(server.Listening());
    server.Route("/apps/tracking/", {200, R"({"message": "Welcome! May we measure how the game is played?"})"});
    TestSupport::TempDir data{"vc-journey"};
    Ledger ledger;
    int number = 0;
    {
        // The controller is static and would survive from one run to the next inside this process.
        // Resetting it, as is done again with the settings before the second run, makes each run
        // start like a new process.
        QZ::QZL::PrivacyTrackingConsent::Controller.reset();
        Journey journey(data.Path(), server.Host(), server);
        RunCheckpoints(journey, ledger, FirstRun(), number);
        // A ledger filled only in part would have the second run compare against default values.
        if (HasFailure()) return;
    }  // quit
    Core::GameSettings::ResetForTests();
    QZ::QZL::PrivacyTrackingConsent::Controller.reset();
    // Counted once the first run is over. Any request the second run makes raises the count and
    // fails the comparison at the end.
    const std::size_t asked = server.Requests().size();
    Journey again(data.Path(), server.Host(), server);
    RunCheckpoints(again, ledger, SecondRun(), number);
    EXPECT_EQ(server.Requests().size(), asked) << "a decided consent is not asked again";
    Core::GameSettings::ResetForTests();
    QZ::QZL::PrivacyTrackingConsent::Controller.reset();
}

// The wardrobe lives in "Root"; every game scene's skin preview listens to its gains. A gain after a
// scene change (the offer's ad paying out on a later stage) must reach no preview of a scene gone.
TEST(WholeGameJourney, ASkinGainedAfterASceneChangeReachesNoPreviewOfTheSceneGone) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilPhase(VellumcrestGamePhase::WaitStart));
    game.TapWorld(OpenSky);
    game.RunSeconds(0.6);
    const Engine::Scene* first = game.TopScene();
    ASSERT_TRUE(game.TapWidget("RetryButton"));
    ASSERT_TRUE(game.RunUntilNewScene(first));
    auto wardrobe = game.RootContainer().Resolve<Core::Domain::IWardrobe>();
    const auto normals = wardrobe->NormalSkins();
    // A skin not owned yet, so that the call below is a real gain.
    const auto unowned = std::find_if(normals.begin(), normals.end(), [&](SkinKind k) { return !wardrobe->HasSkin(k); });
    ASSERT_NE(unowned, normals.end());
    wardrobe->GetSkin(*unowned);
    // Lets a late reaction to the gain run as well, with the first scene gone and the new one in
    // play.
    game.RunFrames(3);
    EXPECT_TRUE(wardrobe->HasSkin(*unowned));
}

}  // namespace

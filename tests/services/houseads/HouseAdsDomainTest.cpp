// Which house ad the title shows and when: a pick one frame after the title, a hide at the first
// other phase, and nothing at all over play when the scene starts straight in Playing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/PhaseConversions.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Resources.h"
#include "frame/phase/GamePhaseDomain.h"
#include "services/houseads/HouseAdsDomain.h"
#include "tests/support/FrameDriver.h"

namespace {

using VCT::Definition::VellumcrestGamePhase;

template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

struct HouseAdsDomainTest : ::testing::Test {
    HouseAdsDomainTest() { Engine::RegisterDataAssetLoader<Service::HouseAdsPayload>(resources, "_appName"); }

    // The scene's domain, built when the title panel is injected.
    std::unique_ptr<Service::HouseAdsDomain> Make() {
        auto domain = std::make_unique<Service::HouseAdsDomain>(Borrow<GPM::IGamePhasePresenter>(phase), disposable,
                                                                Borrow(resources), Borrow(frames.random),
                                                                Borrow(frames.scheduler));
        domain->ObservableDisplayAds()
            .Subscribe([this](const Service::HouseAdsPayload& ad) { shown.push_back(ad.AppName()); })
            .AddTo(*disposable);
        domain->ObservableHideAds().Subscribe([this](Engine::Rx::Unit) { ++hides; }).AddTo(*disposable);
        return domain;
    }
    void SetPhase(VellumcrestGamePhase p) { phase.SetPhaseValue(static_cast<int>(p)); }

    Engine::Testing::FrameDriver frames;
    Engine::Resources resources{Engine::Resources::DefaultAssetRoot(), frames.log};
    GPM::GamePhaseDomain phase;
    std::shared_ptr<Engine::Rx::CompositeDisposable> disposable = std::make_shared<Engine::Rx::CompositeDisposable>();
    std::vector<std::string> shown;
    int hides = 0;
};

TEST_F(HouseAdsDomainTest, TheTitleShowsOneAdAFrameLaterAndTheTapHidesIt) {
    auto domain = Make();
    EXPECT_TRUE(shown.empty()) << "not in the frame the scene opens";
    frames.Step();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown.front().empty());
    EXPECT_EQ(hides, 0);
    SetPhase(VellumcrestGamePhase::Playing);
    frames.Steps(3);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(HouseAdsDomainTest, AnAutomaticStartNeverShowsAnAd) {
    // The scene opens on the title and its flow sets Playing in the same frame.
    auto domain = Make();
    SetPhase(VellumcrestGamePhase::Playing);
    frames.Steps(5);
    EXPECT_TRUE(shown.empty());
    // Later phases of the same scene bring no ad either.
    SetPhase(VellumcrestGamePhase::GameOver);
    SetPhase(VellumcrestGamePhase::Playing);
    frames.Steps(5);
    EXPECT_TRUE(shown.empty());
}

TEST_F(HouseAdsDomainTest, EveryAssetLoadsAndThePickIsUniform) {
    auto domain = Make();
    std::set<std::string> urls;
    for (int i = 1; i <= Service::HouseAdsDomain::TotalAdsCount; ++i) {
        auto ad = domain->Load(i);
        ASSERT_TRUE(ad) << i;
        EXPECT_FALSE(ad->AppName().empty()) << i;
        EXPECT_EQ(ad->StoreUrl().rfind("https://", 0), 0u) << i;
        EXPECT_FALSE(ad->VideoClip().empty()) << i;
        urls.insert(ad->StoreUrl());
    }
    EXPECT_EQ(urls.size(), 3u);
    std::map<int, int> counts;
    constexpr int Draws = 3000;
    for (int i = 0; i < Draws; ++i) ++counts[domain->GetRandomAdsIndex()];
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [index, count] : counts) {
        EXPECT_GE(index, 1);
        EXPECT_LE(index, 3);
        EXPECT_NEAR(count, Draws / 3, Draws / 10) << index;
    }
}

}  // namespace

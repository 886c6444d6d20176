// The review after every thirtieth normal stage: the flag between a clear and the next scene, and
// the request to the store's review service over frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/review/StoreReview.h"
#include "services/review/AndroidRequestReview.h"
#include "services/review/RequestReviewService.h"
#include "tests/support/FrameDriver.h"

namespace {

using Calls = std::vector<std::string>;

template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

struct ReviewTest : ::testing::Test {
    ReviewTest() { store.SetRecording(true); }
    // What the game-scene flow does when a scene starts.
    void SceneStarts() {
        if (!service.RequestReviewFlag()) return;
        service.RequestReview();
        service.DisableRequestReviewFlag();
    }

    Engine::Testing::FrameDriver frames;
    Engine::StoreReview store{frames.scheduler, frames.log};
    std::shared_ptr<Service::AndroidRequestReview> review =
        std::make_shared<Service::AndroidRequestReview>(Borrow(store), Borrow(frames.scheduler));
    Service::RequestReviewService service{review};
};

TEST_F(ReviewTest, OnlyAClearOfAMultipleOfThirtySetsTheFlag) {
    const std::pair<int, bool> clears[] = {{1, false}, {29, false}, {30, true}, {31, false}, {60, true}, {90, true}};
    for (const auto& [stage, flag] : clears) {
        service.NotifyStageClear(stage);
        EXPECT_EQ(service.RequestReviewFlag(), flag) << stage;
    }
    service.NotifyStageClear(30);
    service.NotifyStageClear(31);  // a flag still set is cleared by the next clear
    EXPECT_FALSE(service.RequestReviewFlag());
}

TEST_F(ReviewTest, TheSceneAfterStageThirtyRequestsOneReviewOverLaterFrames) {
    service.NotifyStageClear(30);
    SceneStarts();
    EXPECT_FALSE(service.RequestReviewFlag());
    EXPECT_EQ(store.Calls(), Calls{"RequestReviewFlow 1"}) << "the launch came inside the call";
    frames.Steps(3);
    EXPECT_EQ(store.Calls(), (Calls{"RequestReviewFlow 1", "LaunchReviewFlow 1"}));
    EXPECT_EQ(frames.scheduler.RunningTasks(), 0u);

    // Stage 31 is played, failed and retried: no clear, so no new request.
    SceneStarts();
    SceneStarts();
    frames.Steps(3);
    EXPECT_EQ(store.Calls().size(), 2u);
}

TEST_F(ReviewTest, ARefusedFlowEndsTheRequestSilently) {
    store.FailNextFlowRequest(Engine::ReviewErrorCode::PlayStoreNotFound);
    review->RequestReview();
    frames.Steps(3);
    EXPECT_EQ(store.Calls(), Calls{"RequestReviewFlow 1"});
    EXPECT_EQ(frames.scheduler.RunningTasks(), 0u);
    frames.log.ClearLines();
    review->RequestReview();
    frames.Steps(3);
    EXPECT_EQ(store.Calls().back(), "LaunchReviewFlow 2");
}

TEST_F(ReviewTest, TheRequestOutlivesTheObjectThatStartedIt) {
    {
        Service::AndroidRequestReview shortLived(Borrow(store), Borrow(frames.scheduler));
        shortLived.RequestReview();
    }
    frames.Steps(3);
    EXPECT_EQ(store.Calls().size(), 2u);
}

TEST(EditorRequestReviewTest, WritesOneLogLine) {
    Engine::Testing::FrameDriver frames;
    Service::EditorRequestReview editor(Borrow(frames.log));
    editor.RequestReview();
    EXPECT_EQ(frames.log.Count("Review Requested!"), 1);
}

}  // namespace

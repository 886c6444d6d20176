#include "services/review/AndroidRequestReview.h"

#include "engine/tasks/Awaitables.h"

namespace Service {

void AndroidRequestReview::RequestReview() { _scheduler->Run(Request(_storeReview)); }

Engine::Tasks::Task<> AndroidRequestReview::Request(std::shared_ptr<Engine::StoreReview> storeReview) {
    Engine::ReviewManager manager(*storeReview);
    auto flow = manager.RequestReviewFlow();
    // The frame keeps the operations alive; the predicates only look (and stay trivially destructible).
    co_await Engine::Tasks::WaitUntil([op = flow.get()] { return op->IsDone(); });
    if (flow->Error() != Engine::ReviewErrorCode::NoError) co_return;
    auto launch = manager.LaunchReviewFlow(flow->Result());
    co_await Engine::Tasks::WaitUntil([op = launch.get()] { return op->IsDone(); });
}

}  // namespace Service

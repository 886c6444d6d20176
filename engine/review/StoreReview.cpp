/*
 * Each request makes a shared operation, records the call and hands the scheduler a callback that
 * completes the operation one frame later.
 */
#include "engine/review/StoreReview.h"

#include <utility>

namespace Engine {

void StoreReview::Record(std::string call) {
    _log.Info("Store review: " + call);
    // Moves the string, so the log line has to come first.
    if (_recording) _calls.push_back(std::move(call));
}

std::shared_ptr<ReviewOperation<ReviewInfo>> StoreReview::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation<ReviewInfo>>();
    // Taking the error also resets it, so one FailNextFlowRequest affects a single request.
    const ReviewErrorCode error = std::exchange(_nextError, ReviewErrorCode::NoError);
    const int flow = ++_flows;
    Record("RequestReviewFlow " + std::to_string(flow));
    // Ids start at 1, so a failed request's 0 matches no flow.
    _scheduler.AfterFrames(1, [op, error, flow] { op->Complete(error, ReviewInfo{error == ReviewErrorCode::NoError ? flow : 0}); });
    return op;
}

std::shared_ptr<ReviewOperation<ReviewLaunched>> StoreReview::LaunchReviewFlow(const ReviewInfo& info) {
    auto op = std::make_shared<ReviewOperation<ReviewLaunched>>();
    Record("LaunchReviewFlow " + std::to_string(info.flowId));
    _scheduler.AfterFrames(1, [op] { op->Complete(ReviewErrorCode::NoError, ReviewLaunched{}); });
    return op;
}

}  // namespace Engine

#pragma once
// The review request after every thirtieth normal stage: a normal clear sets or clears the flag,
// and the next game scene's start asks the store and consumes it. Kept in memory only.
#include <memory>

#include "contracts/services/IRequestReview.h"
#include "engine/di/Container.h"

namespace Service {

class RequestReviewService {
public:
    static constexpr int RequestReviewInterval = 30;

    using Deps = Engine::DI::Deps<IRequestReview>;
    explicit RequestReviewService(std::shared_ptr<IRequestReview> requestReview)
        : _requestReview(std::move(requestReview)) {}

    // Set by a clear of stage 30, 60, ...; any other clear clears it.
    void NotifyStageClear(int stageIndex) { _requestReviewFlag = stageIndex % RequestReviewInterval == 0; }
    bool RequestReviewFlag() const { return _requestReviewFlag; }
    void RequestReview() { _requestReview->RequestReview(); }
    void DisableRequestReviewFlag() { _requestReviewFlag = false; }

private:
    std::shared_ptr<IRequestReview> _requestReview;
    bool _requestReviewFlag = false;
};

}  // namespace Service

#pragma once
// Stand-in for the store's in-app review service. A review manager asks for a review flow, then
// launches it with the review information the first operation returned; each operation completes
// on a later frame. On a desktop nothing is shown: both calls are written to the log. Recording
// keeps every call for tests, and a test can make the next flow request fail.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"

namespace Engine {

enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound, NoActiveNetwork, Unknown };

// What a launch needs; only valid from the flow request that made it.
struct ReviewInfo {
    int flowId = 0;
};

template <class T>
class ReviewOperation {
public:
    bool IsDone() const { return _done; }
    ReviewErrorCode Error() const { return _error; }
    const T& Result() const { return _result; }

    void Complete(ReviewErrorCode error, T result) {
        _error = error;
        _result = std::move(result);
        _done = true;
    }

private:
    bool _done = false;
    ReviewErrorCode _error = ReviewErrorCode::NoError;
    T _result{};
};

struct ReviewLaunched {};

class StoreReview {
public:
    StoreReview(Tasks::Scheduler& scheduler, Log& log) : _scheduler(scheduler), _log(log) {}

    void SetRecording(bool recording) { _recording = recording; }
    const std::vector<std::string>& Calls() const { return _calls; }
    // The next flow request completes with this error.
    void FailNextFlowRequest(ReviewErrorCode error) { _nextError = error; }

    std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow();
    std::shared_ptr<ReviewOperation<ReviewLaunched>> LaunchReviewFlow(const ReviewInfo& info);

private:
    void Record(std::string call);

    Tasks::Scheduler& _scheduler;
    Log& _log;
    bool _recording = false;
    std::vector<std::string> _calls;
    ReviewErrorCode _nextError = ReviewErrorCode::NoError;
    int _flows = 0;
};

// One request's view of the service, released when the request ends.
class ReviewManager {
public:
    explicit ReviewManager(StoreReview& service) : _service(service) {}
    std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow() { return _service.RequestReviewFlow(); }
    std::shared_ptr<ReviewOperation<ReviewLaunched>> LaunchReviewFlow(const ReviewInfo& info) {
        return _service.LaunchReviewFlow(info);
    }

private:
    StoreReview& _service;
};

}  // namespace Engine

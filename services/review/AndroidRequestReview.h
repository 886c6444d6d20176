#pragma once
// Asks the store's review service for a review flow and launches it, as a fire-and-forget task on
// the frame loop; returns at once. A refused flow ends the request silently, and the game never
// learns what the store showed.
#include <memory>

#include "contracts/services/IRequestReview.h"
#include "engine/di/Container.h"
#include "engine/review/StoreReview.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace Service {

class AndroidRequestReview final : public IRequestReview {
public:
    using Deps = Engine::DI::Deps<Engine::StoreReview, Engine::Tasks::Scheduler>;
    AndroidRequestReview(std::shared_ptr<Engine::StoreReview> storeReview,
                         std::shared_ptr<Engine::Tasks::Scheduler> scheduler)
        : _storeReview(std::move(storeReview)), _scheduler(std::move(scheduler)) {}

    void RequestReview() override;

private:
    // Owns what it uses, so it may outlive this object.
    static Engine::Tasks::Task<> Request(std::shared_ptr<Engine::StoreReview> storeReview);

    std::shared_ptr<Engine::StoreReview> _storeReview;
    std::shared_ptr<Engine::Tasks::Scheduler> _scheduler;
};

// The logging substitute, not bound by the game.
class EditorRequestReview final : public IRequestReview {
public:
    using Deps = Engine::DI::Deps<Engine::Log>;
    explicit EditorRequestReview(std::shared_ptr<Engine::Log> log) : _log(std::move(log)) {}
    void RequestReview() override { _log->Info("Review Requested!"); }

private:
    std::shared_ptr<Engine::Log> _log;
};

}  // namespace Service

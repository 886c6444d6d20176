#pragma once
// PLACEHOLDERS, to be replaced one by one as the real services land: the smallest stand-ins for the
// services that are still being built elsewhere, so that the game runs end to end meanwhile. Every
// one is bound from here only; a binding the real installer already made is kept.
#include <memory>

namespace Engine::DI { class Container; }
namespace VCT::Domain { class ILoadStageIndexProvider; }

namespace Pending {

// The store-review request flag: set at the clear of every thirtieth normal stage, consumed when the
// next game scene starts.
class RequestReviewService {
public:
    void NotifyStageClear(int stageIndex) { if (stageIndex > 0 && stageIndex % 30 == 0) _requestFlag = true; }
    bool RequestFlag() const { return _requestFlag; }
    void RequestReview() {}
    void DisableRequestReviewFlag() { _requestFlag = false; }

private:
    bool _requestFlag = false;
};

// The stage order over the stages authored so far: the real order's choice when that stage exists,
// otherwise an authored stage in turn (one log line per missing stage number).
std::shared_ptr<VCT::Domain::ILoadStageIndexProvider> MakeAuthoredStageOrder(Engine::DI::Container& container);

// Binds what the root installer's rows cannot bind yet. Called once, after the rows that exist.
void BindPendingRootServices(Engine::DI::Container& container);
// The same for a game scene's container.
void BindPendingSceneServices(Engine::DI::Container& container);

}  // namespace Pending

#pragma once
// PLACEHOLDERS, to be replaced one by one as the real services land: the smallest stand-ins for the
// services that are still being built elsewhere, so that the game runs end to end meanwhile. Every
// one is bound from here only; a binding the real installer already made is kept.
#include <memory>

namespace Engine::DI { class Container; }
namespace VCT::Domain { class ILoadStageIndexProvider; }

namespace Pending {

// The stage order over the stages authored so far: the real order's choice when that stage exists,
// otherwise an authored stage in turn (one log line per missing stage number).
std::shared_ptr<VCT::Domain::ILoadStageIndexProvider> MakeAuthoredStageOrder(Engine::DI::Container& container);

}  // namespace Pending

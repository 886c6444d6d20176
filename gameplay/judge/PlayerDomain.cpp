/*
 * Turns a reported collision into the GameOver phase through the phase controller.
 */
#include "gameplay/judge/PlayerDomain.h"

#include "contracts/frame/VellumcrestGamePhase.h"

namespace VCT::Domain {

void PlayerDomain::Collision() { _gamePhaseController->SetPhase(Definition::VellumcrestGamePhase::GameOver); }

}  // namespace VCT::Domain

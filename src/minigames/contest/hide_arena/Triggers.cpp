#include "minigames/contest/hide_arena/Triggers.h"

#include "minigames/contest/hide_arena/Controller.h"

namespace HideArena {
namespace Ai {

void HideArenaAiTrigger::OnTriggerEnter(Collider& other) {
    if (other.Object().Find<Triggers::AiFallTrigger>()) {
        _rules->AiController().Ai_SetFall(*_aiPlayer);
        _aiPlayer->Fall();
    }
    if (other.Object().Find<Triggers::RayTrigger>()) {
        _rules->AiController().Ai_SetFail(*_aiPlayer);
        _aiPlayer->Fail();
    }
    if (other.Object().Find<Triggers::RadarTrigger>()) _rules->OnRadarHitThePlayers();
}

void HideArenaAiTrigger::OnTriggerStay(Collider& other) {
    // A runner that was already standing where a fall volume came on falls too.
    if (!other.Object().Find<Triggers::AiFallTrigger>()) return;
    AiController& roster = _rules->AiController();
    if (std::ranges::count(roster.RemainAiPlayers(), _aiPlayer) == 0) return;
    roster.Ai_SetFall(*_aiPlayer);
    _aiPlayer->Fall();
}

}  // namespace Ai
}  // namespace HideArena

#pragma once

#include "minigames/common/CountdownTimer.h"
#include "minigames/contest/hide_arena/GroundPiece.h"

namespace HideArena {

class Doll;

struct ArenaSetup {};

/// Counts each piece down and drops it, until the last piece's count ends. It tells the rules by its events.
class ArenaController final : public ComponentWith<ArenaSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Wired by the rules at set-up.
    std::vector<Ref<GroundPiece>> GroundPieces;
    Ref<CountdownTimer> CountDownTimer;
    Ref<HideArena::Doll> Doll;
    Ref<SceneObject> CameraTransform;

    void FirstOrder();
    void NextOrder();
    void CountInvoke();
    void StopCount();

    GroundPiece& CurrentGroundPiece() const { return *GroundPieces.at(std::size_t(_currentOrder)); }
    int CurrentOrder() const { return _currentOrder; }
    int TimeCount() const { return _timeCount; }

    /// At each order, with the pieces still standing: the runners patrol them.
    Event<const std::vector<Ref<GroundPiece>>&> Ordered;
    /// After the first order, with the camera offset of the new current piece.
    Event<Vec3> NextOrdered;
    /// When the last piece's count ends: the player has won.
    Event<> LastCountEnded;

private:
    bool IsLast(int order) const { return order >= int(GroundPieces.size()) - 1; }

    std::vector<Ref<GroundPiece>> _remainGroundPieces;
    int _currentOrder = 0;
    int _timeCount = 0;
    Task _count;
};

}  // namespace HideArena

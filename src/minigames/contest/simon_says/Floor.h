#pragma once

#include "minigames/common/Game.h"

namespace SimonSays {

class Controller;

NAMED_ENUM(CellColor, White, Red, Green, Blue, Purple, Pink, Orange, Yellow)

/// The states and trigger of a cell's trapdoor.
NAMED_ENUM(Trapdoor, Shut, Open)

struct GroundCellSetup {
    CellColor cellColor = CellColor::White;
    Ref<Animator> _animator;  ///< The trapdoor.
    std::vector<Ref<SceneObject>> _frontColliders;
    std::vector<Ref<SceneObject>> _closingColliders;
    Ref<SceneObject> _goToArrow;
    Ref<SceneObject> _aiFallTrigger;
    Ref<SceneObject> _aiObstacle;
};

/// One cell of a row: it rises, and opens as a trapdoor when its colour is not the safe one.
class GroundCell final : public ComponentWith<GroundCellSetup> {
public:
    using ComponentWith::ComponentWith;

    void Rise();
    void Lower();
    void Open();
    void CloseFrontColliders();
    void Arrow_Activate() { _goToArrow->SetActive(true); }
    void Arrow_DeActivate() { _goToArrow->SetActive(false); }
    CellColor Color() const { return cellColor; }
};

struct GroundOrderSetup {
    CellColor _trueColor = CellColor::White;
    std::vector<Ref<GroundCell>> _cells;
};

/// A row of cells, with the colour that is safe on it.
class GroundOrder final : public ComponentWith<GroundOrderSetup> {
public:
    using ComponentWith::ComponentWith;

    void Rise() {
        for (const auto& cell : _cells) cell->Rise();
    }
    void Lower() {
        for (const auto& cell : _cells) cell->Lower();
    }
    void Open();
    void CloseFrontColliders() {
        for (const auto& cell : _cells) cell->CloseFrontColliders();
    }
    void Arrow_Open() { ForSafe(&GroundCell::Arrow_Activate); }
    void Arrow_Close() { ForSafe(&GroundCell::Arrow_DeActivate); }
    CellColor TrueColor() const { return _trueColor; }
    const std::vector<Ref<GroundCell>>& Cells() const { return _cells; }

private:
    void ForSafe(void (GroundCell::*action)());
};

struct GroundOrderSet {
    float duration = 4;  ///< Seconds the row stays shut once the runners are sent onto it.
    Ref<GroundOrder> groundOrder;
};

struct GroundControllerSetup {
    Ref<Controller> _rules;
    std::vector<GroundOrderSet> _groundOrderSets;
    Ref<SceneObject> _startSection;
    Ref<SceneObject> _finishArrow;
};

/// Raises the rows one after another, and opens each row's wrong cells when its time is up.
class GroundController final : public ComponentWith<GroundControllerSetup> {
public:
    using ComponentWith::ComponentWith;

    void RiseNextOrder() { Start(RiseNextOrderLate()); }
    void StopOrder();
    void OpenCurrentOrder();
    void LowerStartSection();
    void SetIndicator();
    void CloseFrontColliders(int order);
    void ArrowSet(int order);

    int CurrentGroundOrder() const { return _currentGroundOrder; }
    const std::vector<GroundOrderSet>& Rows() const { return _groundOrderSets; }

private:
    Routine RiseNextOrderLate();

    int _currentGroundOrder = -1;
};

}  // namespace SimonSays

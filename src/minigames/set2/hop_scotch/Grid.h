#pragma once

#include "minigames/common/Game.h"

class HopScotchButtonManager;

namespace HopScotch {

NAMED_ENUM(Shape, None, Triangle, Sphere, Square)
NAMED_ENUM(ChoiceState, True, False)
NAMED_ENUM(TileKey, Idle, First, Second)

/// One shape drawn on a tile.
struct TileObject {
    Shape ObjectShape = Shape::None;
    Ref<SceneObject> ShapeObject;
    Ref<Model> Renderer;
};

struct TileSetup {
    Vec2 Coordinate;  ///< Column and row.
    Shape TileShape = Shape::None;
    HopScotch::ChoiceState ChoiceState = HopScotch::ChoiceState::False;
    std::vector<TileObject> Tiles;
    Material _trueStateMat;  ///< Of the safe tile's shape while the course is previewed.
    Material _normalMat;     ///< Of every shape otherwise.
    Material _blackTrans;    ///< Of the plate once its row is revealed.
    Ref<Model> _planeRend;
    Ref<Animator> _animator;
    Ref<SceneObject> _fallTransform;
    Ref<SceneObject> _mark;  ///< Shown over the safe tile while the course is previewed, beside its colour.
    Vec3 _initPos;           ///< Where the tile rests, as it was built.
    float _tileAnimTime = 0.1f;
};

/// A tile of the course, with its shape. Its moves rise and fall about its own resting place.
class HopScotchTile final : public ComponentWith<TileSetup> {
public:
    using ComponentWith::ComponentWith;
    using TileSetup::ChoiceState;
    using TileSetup::Coordinate;
    using TileSetup::Tiles;
    using TileSetup::TileShape;

    SceneObject& FallTransform() const { return *_fallTransform; }
    Vec3 RestPosition() const { return _initPos; }
    bool IsSafe() const { return ChoiceState == HopScotch::ChoiceState::True; }

    void TileFirstAnim() { TileAnimation(TileKey::First); }
    void TileSecondAnim() { TileAnimation(TileKey::Second); }
    void TileAnimation(TileKey trigger) { _animator->SetTrigger(trigger); }
    /// Shows it, marked as safe if it is, for the preview; or shows every shape alike.
    void ShowMarked(bool marked);
    /// Grows in with a bounce as its row is revealed.
    void TileInitAnim();
    /// Bounces and shrinks away.
    void TileOutAnim();
    /// Drops to its fall point, shrinking.
    void TileFall();
};

struct GridSetup {
    glm::ivec2 _size{6, 7};  ///< Tiles in a row, and rows.
    float _distance = 1;
    std::vector<Ref<HopScotchTile>> _hopScotchTiles;
    float _previewSeconds = 1;
};

/// The course: its tiles, row by row, and how they are shown.
class HopScotchGridManager final : public ComponentWith<GridSetup> {
public:
    using ComponentWith::ComponentWith;

    /// When a row's reveal has ended.
    Event<> LineOpened;

    glm::ivec2 Size() const { return _size; }
    float PreviewSeconds() const { return _previewSeconds; }
    const std::vector<Ref<HopScotchTile>>& Tiles() const { return _hopScotchTiles; }

    /// Shows the whole course, the safe tiles marked, for the preview; then hides it, reveals the first row and
    /// wakes the buttons.
    void GridOpenAnimation(::HopScotchButtonManager& buttons);
    /// Hides every tile.
    void GridSetActive(bool active);
    /// The tiles of row `yCoord`, in column order.
    std::vector<Ref<HopScotchTile>> GetSelectedLine(int yCoord) const;
    void LinesOpenAnimation(std::vector<Ref<HopScotchTile>> line);
    HopScotchTile* GetTileFromCoordinate(Vec2 coordinate) const;
    /// The first tile of row `seq` with that shape, or none.
    HopScotchTile* GetTileFromShape(int seq, Shape shape) const;

private:
    std::vector<Ref<HopScotchTile>> FarRowsFirst() const;
    Routine OpenLine(std::vector<Ref<HopScotchTile>> line);
};

}  // namespace HopScotch

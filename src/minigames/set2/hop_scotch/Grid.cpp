/*
 * Shows and hides the tiles of the course and finds them by place or shape. GridOpenAnimation
 * previews the whole course, hides it, then reveals row 0 and wakes the buttons; later rows come
 * in through LinesOpenAnimation. Each tile move first cancels the tile's running tweens, and
 * reveal and hide are measured from the resting height, so an interrupted move leaves no lasting
 * shift.
 */
#include "minigames/set2/hop_scotch/Grid.h"

#include "minigames/set2/hop_scotch/Buttons.h"
#include "minigames/set2/hop_scotch/Tuning.h"

namespace HopScotch {

void HopScotchTile::ShowMarked(bool marked) {
    // Outside the preview a safe tile gets the same material as the others and no mark, so it
    // gives nothing away.
    const bool safe = marked && IsSafe();
    for (const TileObject& tile : Tiles) {
        tile.ShapeObject->SetActive(tile.ObjectShape == TileShape);
        tile.Renderer->material = safe ? _trueStateMat : _normalMat;
    }
    if (_mark) _mark->SetActive(safe);
}

void HopScotchTile::TileInitAnim() {
    _planeRend->material = _blackTrans;
    Tween::CancelAll(Object());
    Tween::MoveY(Object(), _initPos.y + Tuning::RevealLift, _tileAnimTime)
        .Then(Tween::MoveY(Object(), _initPos.y, _tileAnimTime).OnStart([] {
            VibrationManager::Vibrate(HapticTypes::LightImpact);
        }));
    // Growth spans both the rise and the drop: 2 * 0.1 = 0.2 s at the default time.
    Tween::Scale(Object(), 1, 2 * _tileAnimTime).Ease(Ease::OutBack);
}

void HopScotchTile::TileOutAnim() {
    Tween::CancelAll(Object());
    Tween::MoveY(Object(), _initPos.y + Tuning::HideLift, _tileAnimTime)
        .Then(Tween::MoveY(Object(), _initPos.y, _tileAnimTime));
    // The shrink waits for the lift to end, then runs together with the drop.
    Tween::Scale(Object(), 0, _tileAnimTime).Delay(_tileAnimTime);
}

void HopScotchTile::TileFall() {
    Tween::CancelAll(Object());
    Tween::Move(Object(), _fallTransform->Position(), _tileAnimTime).Ease(Ease::InQuad);
    Tween::Scale(Object(), 0, _tileAnimTime);
}

std::vector<Ref<HopScotchTile>> HopScotchGridManager::FarRowsFirst() const {
    std::vector<Ref<HopScotchTile>> tiles = _hopScotchTiles;
    // Row 6 comes before row 0, and the stable sort keeps the stored order within a row.
    std::ranges::stable_sort(tiles, std::greater{}, [](const Ref<HopScotchTile>& tile) { return tile->Coordinate.y; });
    return tiles;
}

void HopScotchGridManager::GridOpenAnimation(HopScotchButtonManager& buttons) {
    int order = 0;
    for (const Ref<HopScotchTile>& tile : FarRowsFirst()) {
        tile->Object().SetActive(true);
        tile->Object().SetLocalScale(1);
        tile->ShowMarked(true);
        order++ % 2 == 0 ? tile->TileFirstAnim() : tile->TileSecondAnim();
    }
    After(_previewSeconds, [this, &buttons] {
        // Hiding must come before the reveal: TileInitAnim cancels the shrink just begun on row 0,
        // while the other order would shrink the revealed row away.
        GridSetActive(false);
        LinesOpenAnimation(GetSelectedLine(0));
        buttons.ActiveButtons();
    });
}

// Hides the tiles whatever the argument.
void HopScotchGridManager::GridSetActive(bool /*active*/) {
    for (const Ref<HopScotchTile>& tile : FarRowsFirst()) {
        tile->ShowMarked(false);
        tile->TileOutAnim();
        tile->TileAnimation(TileKey::Idle);
    }
}

std::vector<Ref<HopScotchTile>> HopScotchGridManager::GetSelectedLine(int yCoord) const {
    std::vector<Ref<HopScotchTile>> line;
    for (int x = 0; x < _size.x; ++x) {
        // Places without a tile are skipped, so a line can be shorter than the grid is wide, or
        // empty.
        if (HopScotchTile* tile = GetTileFromCoordinate({float(x), float(yCoord)})) line.emplace_back(*tile);
    }
    return line;
}

void HopScotchGridManager::LinesOpenAnimation(std::vector<Ref<HopScotchTile>> line) {
    Start(OpenLine(std::move(line)));
}

Routine HopScotchGridManager::OpenLine(std::vector<Ref<HopScotchTile>> line) {
    for (const Ref<HopScotchTile>& tile : line) {
        tile->Object().SetActive(true);
        tile->ShowMarked(false);
        tile->TileInitAnim();
        co_await Seconds(Tuning::RevealStepSeconds);
    }
    // Raised one step after the last tile starts to open, or at once for an empty line.
    LineOpened();
}

HopScotchTile* HopScotchGridManager::GetTileFromCoordinate(Vec2 coordinate) const {
    for (const Ref<HopScotchTile>& tile : _hopScotchTiles) {
        const Vec2 offset = tile->Coordinate - coordinate;
        // Coordinates are floats, so a match is a distance under 0.00001 rather than equality.
        if (glm::dot(offset, offset) < 1e-10f) return tile.Get();
    }
    return nullptr;
}

HopScotchTile* HopScotchGridManager::GetTileFromShape(int seq, Shape shape) const {
    for (int x = 0; x < _size.x; ++x) {
        HopScotchTile* tile = GetTileFromCoordinate({float(x), float(seq)});
        if (tile && tile->TileShape == shape) return tile;
    }
    return nullptr;
}

}  // namespace HopScotch

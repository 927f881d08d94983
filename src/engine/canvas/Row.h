#pragma once

#include "engine/canvas/UiRect.h"

namespace Engine {

struct RowSetup {
    float gap = 0;
    bool vertical = false;
};

/// Lines up its active children about their anchors: left to right, or top down.
class Row final : public ComponentWith<RowSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Happens by itself after every frame.
    void Arrange();

private:
    void OnEnable() override { Arrange(); }
    void OnAfterFrame() override { Arrange(); }
};

}  // namespace Engine

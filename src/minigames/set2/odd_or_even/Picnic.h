#pragma once

#include "engine/Engine.h"

namespace OddOrEven {

/// The park: grass, trees, hills and clouds round a picnic table with its two benches and what stands on it.
void AddPicnicGround(SceneObject& root);

/// The height of the table's cloth, on which the hands and pouches stand.
inline constexpr float TableTop = 0.86f;

/// A drawstring pouch standing on the table; its marbles lie hidden in it at the returned object.
SceneObject& AddPouch(SceneObject& parent, std::string name, Color color, Vec3 place);

}  // namespace OddOrEven

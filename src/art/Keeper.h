#pragma once

#include "art/Faces.h"
#include "art/Parts.h"

namespace Art {

struct KeeperSetup {
    Ref<Model> _face;
    Ref<SceneObject> _key;
};

/// The nesting doll: 3 tall, standing on her object and facing +z. Clips move her parts "Body" (about her base),
/// "Head", "ArmL" and "ArmR"; "Eyes" is a point between her eyes. Her key turns by itself.
class Keeper final : public ComponentWith<KeeperSetup> {
public:
    static constexpr float Height = 3;

    using ComponentWith::ComponentWith;

    /// When she is `Cross` her eyes glow and her key spins.
    void SetMood(Mood mood);

private:
    void OnFrame() override;

    Mood _mood = Mood::Smile;
};

Keeper& AddKeeper(SceneObject& parent, std::string name, const Pose& pose = {});

}  // namespace Art

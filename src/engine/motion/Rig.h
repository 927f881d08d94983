#pragma once

#include <array>

#include "engine/motion/Clip.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The parts that an animator's clips have moved, with the poses they were built in and the pose they show now.
class Rig {
public:
    /// For each track of a clip, the index of its part.
    using Binding = std::vector<std::size_t>;

    /// Finds the clip's parts below `root`; a missing one throws.
    Binding Bind(SceneObject& root, const Clip& clip);
    /// Takes the pose shown now as the one to fade from.
    void BeginFade();
    /// Shows the clip at `time`. Channels that it leaves out go to rest. `weight` below 1 mixes in the faded pose.
    void Show(const Clip& clip, const Binding& binding, float time, float weight);

private:
    using Channels = std::array<float, Clip::ChannelCount>;

    struct Part {
        Ref<SceneObject> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Channels rest;
        Channels shown;
        Channels faded;
        unsigned moved = 0;  ///< A bit for each channel that some clip has used.

        void Use(Clip::Channel channel);
        bool UsesAny(Clip::Channel first, int count) const { return moved >> first & ((1u << count) - 1); }
        Vec3 Triple(Clip::Channel first) const { return {shown[first], shown[first + 1], shown[first + 2]}; }
        void Write() const;
    };

    std::vector<Part> _parts;
};

}  // namespace Engine

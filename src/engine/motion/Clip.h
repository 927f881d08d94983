#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/motion/Curve.h"

namespace Engine {

/// What a clip reports as it passes a moment: a name, a number or nothing.
using Cue = std::variant<std::monostate, std::string, float>;

/// A hand-written animation of an object and the named parts below it. Copies are cheap.
///
///     Clip{}.Y({{0, 0}, {0.2f, 1}, {0.4f, 0}}).On("Arm").Roll(90).At(0.4f, "Landed")
///
/// Positions and angles are added to the pose that a part was built in, and scales multiply it, so a clip suits any
/// body with parts of those names. Animate a child when other code moves the object in the same way.
class Clip {
public:
    enum Channel { MoveX, MoveY, MoveZ, TurnX, TurnY, TurnZ, SizeX, SizeY, SizeZ, Fade, Show, ChannelCount };

    struct Track {
        std::string part;  ///< Empty for the animator's own object.
        Channel channel;
        Curve curve;
    };
    struct Driver {
        Curve curve;
        std::function<void(float)> apply;
    };
    struct Moment {
        float time;
        Cue cue;
    };
    struct Content {
        std::vector<Track> tracks;
        std::vector<Driver> drivers;
        std::vector<Moment> moments;  ///< In order of time.
        float duration = 0;
        bool loops = false;
    };

    /// The tracks that follow move this part, a name or path as `SceneObject::FindChild` takes it.
    Clip& On(std::string part);

    Clip& X(Curve curve) { return Add(MoveX, std::move(curve)); }
    Clip& Y(Curve curve) { return Add(MoveY, std::move(curve)); }
    Clip& Z(Curve curve) { return Add(MoveZ, std::move(curve)); }
    /// About x: positive tips the top forward.
    Clip& Pitch(Curve curve) { return Add(TurnX, std::move(curve)); }
    /// About y: positive turns the front to the right.
    Clip& Yaw(Curve curve) { return Add(TurnY, std::move(curve)); }
    /// About z: positive tips the top to the left, and is anticlockwise on a canvas.
    Clip& Roll(Curve curve) { return Add(TurnZ, std::move(curve)); }
    Clip& Scale(const Curve& curve) { return ScaleX(curve).ScaleY(curve).ScaleZ(curve); }
    Clip& ScaleX(Curve curve) { return Add(SizeX, std::move(curve)); }
    Clip& ScaleY(Curve curve) { return Add(SizeY, std::move(curve)); }
    Clip& ScaleZ(Curve curve) { return Add(SizeZ, std::move(curve)); }
    /// Not relative: this is the part's opacity.
    Clip& Opacity(Curve curve) { return Add(Fade, std::move(curve)); }
    /// Switches the part on while the curve is above one half, and off otherwise.
    Clip& Active(Curve curve) { return Add(Show, std::move(curve)); }
    /// Hands the curve's value to `apply` in every frame that the clip plays: a fill, a colour, a face.
    Clip& Drive(Curve curve, std::function<void(float)> apply);

    Clip& At(float time, Cue cue = {});
    /// Makes the clip at least this long; otherwise it ends with its last key or cue.
    Clip& Lasting(float seconds);
    Clip& Loop();

    const Content& Read() const { return *_content; }

private:
    Clip& Add(Channel channel, Curve curve);
    Content& Edit();

    std::shared_ptr<Content> _content = std::make_shared<Content>();
    std::string _part;
};

}  // namespace Engine

/*
 * Builds a clip's content through chained calls, which change it by way of `Edit`.
 */
#include "engine/motion/Clip.h"

#include <algorithm>

namespace Engine {

Clip::Content& Clip::Edit() {
    // Copies share their content until one is changed, which then gets its own, so editing a clip
    // leaves the others as they were.
    if (_content.use_count() > 1) _content = std::make_shared<Content>(*_content);
    return *_content;
}

Clip& Clip::On(std::string part) {
    _part = std::move(part);
    return *this;
}

Clip& Clip::Add(Channel channel, Curve curve) {
    Lasting(curve.Duration());
    Edit().tracks.push_back({_part, channel, std::move(curve)});
    return *this;
}

Clip& Clip::Drive(Curve curve, std::function<void(float)> apply) {
    Lasting(curve.Duration());
    Edit().drivers.push_back({std::move(curve), std::move(apply)});
    return *this;
}

Clip& Clip::At(float time, Cue cue) {
    auto& moments = Edit().moments;
    // The upper bound puts a cue after those of the same time, so they stay in the order added.
    moments.insert(std::ranges::upper_bound(moments, time, {}, &Moment::time), Moment{time, std::move(cue)});
    return Lasting(time);
}

Clip& Clip::Lasting(float seconds) {
    Edit().duration = std::max(_content->duration, seconds);
    return *this;
}

Clip& Clip::Loop() {
    Edit().loops = true;
    return *this;
}

}  // namespace Engine

/*
 * Holds one state byte per texel and adjusts a running count as texels cross the threshold.
 * Recount rebuilds the bytes from the mask and then runs Look over the whole picture, while the
 * Painted event runs Look over just the rectangle that was touched. Both only note that the count
 * moved, and OnAfterFrame turns however many notes a frame brings into one Updated event.
 */
#include "engine/paint/ChangeCounter.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr std::uint8_t Inside = 1;
constexpr std::uint8_t Changed = 2;

}  // namespace

ChangeCounter::ChangeCounter(ChangeCounterSetup setup) : ComponentWith(std::move(setup)) {}

void ChangeCounter::SetReference(TexturePtr picture) {
    reference = std::move(picture);
    Recount();
}

void ChangeCounter::SetMask(TexturePtr picture) {
    mask = std::move(picture);
    Recount();
}

void ChangeCounter::OnCreate() {
    paintable->Painted.Add(this, &ChangeCounter::Look);
    if (!reference && !paintable->GetBase()) {
        // With nothing else to compare with, the picture as it was when counting began.
        _firstState = std::make_shared<Texture>(paintable->GetSize());
        const auto now = paintable->GetTexture()->Texels();
        std::ranges::copy(now, _firstState->Edit().begin());
    }
}

void ChangeCounter::OnEnable() { Recount(); }

void ChangeCounter::Recount() {
    if (!paintable) return;
    const Texture::Size size = paintable->GetSize();
    _counted.assign(std::size_t(size.x * size.y), 0);
    _total = 0;
    const int before = _count;
    _count = 0;
    const ScaledReader within{mask, size};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (within.At(x, y).a < 128) continue;
            _counted[std::size_t(y * size.x + x)] = Inside;
            ++_total;
        }
    }
    Look({0, 0, size.x - 1, size.y - 1});
    // Look starts from the zeroed count, so a fall from 40 changed texels to none shows only
    // against the count from before.
    _changed = _changed || before != _count;
}

void ChangeCounter::Look(const TexelRect& rect) {
    if (!IsEnabled() || _counted.empty()) return;
    const Texture::Size size = paintable->GetSize();
    const std::span<const Texel> painted = paintable->GetTexture()->Texels();
    const Texture* against = reference ? reference.get() : _firstState ? _firstState.get() : paintable->GetBase().get();
    const ScaledReader was{*against, size};
    // Channels are whole numbers up to 255: a threshold of 0.1 gives 26, so a texel counts from a
    // move of 27 on.
    const int limit = int(threshold * 255 + 0.5f);
    const int before = _count;
    for (int y = rect.y0; y <= rect.y1; ++y) {
        for (int x = rect.x0; x <= rect.x1; ++x) {
            std::uint8_t& state = _counted[std::size_t(y * size.x + x)];
            if (!state) continue;
            const Texel now = painted[std::size_t(y * size.x + x)], then = was.At(x, y);
            const int moved = std::max({std::abs(now.r - then.r), std::abs(now.g - then.g), std::abs(now.b - then.b),
                                        std::abs(now.a - then.a)});
            const std::uint8_t next = moved > limit ? Inside | Changed : Inside;
            // Adds 1 when a texel becomes changed, takes 1 away when it goes back, and adds 0 when
            // its state stays, so overlapping dabs don't count it twice.
            _count += (next == (Inside | Changed)) - (state == (Inside | Changed));
            state = next;
        }
    }
    _changed = _changed || before != _count;
}

void ChangeCounter::OnAfterFrame() {
    // The flag is cleared before the handlers run, so a change that they cause is announced a
    // frame later.
    if (std::exchange(_changed, false)) Updated();
}

}  // namespace Engine

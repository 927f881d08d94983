#pragma once

#include "art/Palette.h"
#include "engine/Engine.h"

struct CalloutSetup {
    Ref<Panel> _plate;
    Ref<Label> _text;
};

/// A word over the play that says at once why something happened: it pops in with a squash, stays a moment and
/// shrinks away. A new word replaces the one shown.
class Callout final : public ComponentWith<CalloutSetup> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float ShowSeconds = 1.4f;

    /// Shows `text` on a plate of `color` for `seconds`; none keeps it up until the next word or `Hide`.
    void Say(std::string text, Color color = Palette::Cream, std::optional<float> seconds = ShowSeconds);
    void Hide();
    /// What it shows now; empty when nothing.
    std::string Said() const;

private:
    Task _hide;
    bool _shown = false;
};

/// A callout on a canvas, hidden until it has something to say.
Callout& AddCallout(SceneObject& parent, std::string name, const Place& place);

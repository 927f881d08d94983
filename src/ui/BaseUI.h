#pragma once

#include <any>
#include <stdexcept>

#include "engine/Engine.h"
#include "ui/UITypes.h"

namespace UI {

/// A screen element: opening it switches its object on, and closing it switches it off.
class BaseUI : public Component {
public:
    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _isInitialized; }

    void Initialize();
    /// Does nothing when it is open.
    void Open(const std::any& parameters = {});
    /// Does nothing when it is closed, and then `onComplete` is not called.
    void Close(const Action& onComplete = {});
    void FireClosedEvent() { Closed(); }

    Event<> Opened;
    Event<> Closed;

protected:
    virtual void OnInitialize() {}
    virtual void OnBeforeOpen(const std::any& /*parameters*/) {}
    virtual void OnAfterOpen(const std::any& /*parameters*/) {}
    virtual void OnBeforeClose() {}
    virtual void OnAfterClose() {}

private:
    bool _isOpen = false;
    bool _isInitialized = false;
};

/// An element of one of the four kinds. Its key is the last argument of `Add`, or its class gives it.
template <class Key>
class KeyedUI : public BaseUI {
public:
    explicit KeyedUI(Key type) : _type(type) {}

    Key Type() const { return _type; }

private:
    Key _type;
};

namespace Panels {
/// One is current at a time.
class PanelUI : public KeyedUI<PanelTypes> {
public:
    using KeyedUI::KeyedUI;
    PanelTypes PanelType() const { return Type(); }
};
}  // namespace Panels

namespace Popups {
/// At most one is active at a time.
class PopupUI : public KeyedUI<PopupTypes> {
public:
    using KeyedUI::KeyedUI;
    PopupTypes PopupType() const { return Type(); }
};
}  // namespace Popups

namespace Overlays {
/// Any number may be open.
class OverlayUI : public KeyedUI<OverlayTypes> {
public:
    using KeyedUI::KeyedUI;
    OverlayTypes OverlayType() const { return Type(); }

    /// Tells the overlays that the resolution has changed.
    static void UpdateOverlays() { Updated(); }
    static inline StaticEvent<> Updated;
};
}  // namespace Overlays

namespace Transition {
/// Closes itself when it has played. Every transition that is shown has open and close steps of its own.
class TransitionUI : public KeyedUI<TransitionParticleTypes> {
public:
    using KeyedUI::KeyedUI;
    TransitionParticleTypes TransitionType() const { return Type(); }

protected:
    void OnBeforeOpen(const std::any&) override { NotImplemented(); }
    void OnAfterOpen(const std::any&) override { NotImplemented(); }
    void OnBeforeClose() override { NotImplemented(); }
    void OnAfterClose() override { NotImplemented(); }

private:
    [[noreturn]] static void NotImplemented() { throw std::logic_error("This transition cannot be shown"); }
};
}  // namespace Transition

}  // namespace UI

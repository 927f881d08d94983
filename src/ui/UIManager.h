#pragma once

#include <map>

#include "ui/BaseUI.h"

namespace Managers {

struct UIManagerSetup {
    Ref<Engine::Canvas> _canvas;
    std::vector<TransitionParticleTypes> _defaultTransitions;
    PanelTypes _startPanel = PanelTypes::GamePanel;
};

/// Opens and closes the screen elements below it by their keys.
class UIManager final : public ComponentWith<UIManagerSetup> {
public:
    template <class Key>
    using Elements = std::map<Key, Ref<UI::KeyedUI<Key>>>;

    using ComponentWith::ComponentWith;

    void Initialize();

    void ChangePanel(PanelTypes panelType, const Action& onComplete = {});
    /// These two leave `ActivePanelType` alone.
    void OpenPanel(PanelTypes panelType, const Action& onComplete = {});
    void ClosePanel(PanelTypes panelType, const Action& onComplete = {});

    /// Closes the active popup first, even when it is the same.
    void ChangeToPopup(PopupTypes popupType, const std::any& parameters = {}, const Action& onComplete = {});
    void CloseCurrentPopup(const Action& onComplete = {});
    /// Logs an error when another popup is the active one.
    void ClosePopup(PopupTypes type, const Action& onComplete = {});

    void OpenOverlay(OverlayTypes overlayType, const Action& onComplete = {});
    void CloseOverlay(OverlayTypes overlayType, const Action& onComplete = {});
    /// Whether it was opened through the manager and not yet closed through it.
    bool IsOverlayOpen(OverlayTypes overlayType) const { return std::ranges::count(_state->overlays, overlayType) > 0; }

    /// A negative value picks one of the default transitions.
    void ShowTransition(TransitionParticleTypes transitionType);

    /// Empty when the element is of another class.
    template <class T>
    Ref<T> GetPanelUI(PanelTypes panelType) const {
        return dynamic_cast<T*>(_panels.at(panelType).Get());
    }
    template <class T>
    Ref<T> GetOverlayUI(OverlayTypes overlayType) const {
        return dynamic_cast<T*>(_overlays.at(overlayType).Get());
    }

    static std::optional<PanelTypes> ActivePanelType() { return _state->panel; }
    static std::optional<PopupTypes> ActivePopupType() { return _state->popup; }
    static std::vector<OverlayTypes> ActiveOverlayTypes() { return _state->overlays; }
    Engine::Canvas& Canvas() const { return *_canvas; }
    const Elements<TransitionParticleTypes>& Transitions() const { return _transitions; }

private:
    struct State {
        std::optional<PanelTypes> panel;
        std::optional<PopupTypes> popup;
        std::vector<OverlayTypes> overlays;
    };

    static inline Static<State> _state;

    Elements<PanelTypes> _panels;
    Elements<PopupTypes> _popups;
    Elements<OverlayTypes> _overlays;
    Elements<TransitionParticleTypes> _transitions;
};

}  // namespace Managers

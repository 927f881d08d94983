/*
 * Finds the elements below the manager, files them by key, then opens and closes them on request.
 * Initialize has to run first, since the lookups read the maps it fills. The current panel, the
 * active popup and the open overlays are kept in static state, which the static getters read.
 */
#include "ui/UIManager.h"

#include "framework/utilities/Extensions.h"
#include "ui/overlays/Floating3DItemOverlayUI.h"

namespace Managers {
namespace {

template <class Key>
void Collect(SceneObject& root, UIManager::Elements<Key>& byKey, std::vector<Ref<UI::BaseUI>>& all) {
    for (const auto& element : root.FindAllInChildren<UI::KeyedUI<Key>>(Search::All)) {
        // The map keeps the first element when two share a key, but both go into the list and are
        // initialized.
        byKey.emplace(element->Type(), element);
        all.push_back(element);
    }
}

void Call(const Action& action) {
    if (action) action();
}

}  // namespace

void UIManager::Initialize() {
    std::vector<Ref<UI::BaseUI>> all;
    Collect(Object(), _panels, all);
    Collect(Object(), _popups, all);
    Collect(Object(), _overlays, all);
    Collect(Object(), _transitions, all);
    // Waits until all four kinds are collected, so that an element can already look up the others
    // through the manager while it initializes.
    for (const auto& element : all) element->Initialize();
    ChangePanel(_startPanel);
    if (auto* floating = Object().FindInChildren<UI::Overlays::Floating3DItemOverlayUIsHandler>(Search::All))
        floating->Initialize();
}

void UIManager::ChangePanel(PanelTypes panelType, const Action& onComplete) {
    // Asking for the current panel closes it and opens it again.
    if (_state->panel) _panels.at(*_state->panel)->Close();
    _state->panel = panelType;
    _panels.at(panelType)->Open();
    Call(onComplete);
}

void UIManager::OpenPanel(PanelTypes panelType, const Action& onComplete) {
    const auto panel = _panels.find(panelType);
    if (panel != _panels.end() && !panel->second->Object().IsActiveInScene()) panel->second->Open();
    Call(onComplete);
}

void UIManager::ClosePanel(PanelTypes panelType, const Action& onComplete) {
    const auto panel = _panels.find(panelType);
    if (panel != _panels.end() && panel->second->Object().IsActiveInScene()) panel->second->Close();
    Call(onComplete);
}

void UIManager::ChangeToPopup(PopupTypes popupType, const std::any& parameters, const Action& onComplete) {
    if (_state->popup) _popups.at(*_state->popup)->Close();
    _state->popup = popupType;
    _popups.at(popupType)->Open(parameters);
    Call(onComplete);
}

void UIManager::CloseCurrentPopup(const Action& onComplete) {
    if (!_state->popup) return Call(onComplete);
    // The popup is still recorded as active while it closes. If `onComplete` calls ChangeToPopup,
    // the second Close there does nothing, as the flag is already down, and the new type replaces
    // this one.
    _popups.at(*_state->popup)->Close(onComplete);
    // One that was opened while this one closed stays the active one.
    if (_state->popup && !_popups.at(*_state->popup)->IsOpen()) _state->popup.reset();
}

void UIManager::ClosePopup(PopupTypes type, const Action& onComplete) {
    if (!_state->popup) return;
    if (_state->popup != type) return Log::Error("THERE IS A POPUP PROBLEM HERE, PLEASE LET ZELT MALBE KNOW!!!");
    CloseCurrentPopup(onComplete);
}

void UIManager::OpenOverlay(OverlayTypes overlayType, const Action& onComplete) {
    if (!IsOverlayOpen(overlayType)) {
        // Recorded before Open, so that IsOverlayOpen is already true for the overlay's own hooks.
        _state->overlays.push_back(overlayType);
        _overlays.at(overlayType)->Open();
    }
    Call(onComplete);
}

void UIManager::CloseOverlay(OverlayTypes overlayType, const Action& onComplete) {
    if (std::erase(_state->overlays, overlayType) > 0) _overlays.at(overlayType)->Close();
    Call(onComplete);
}

void UIManager::ShowTransition(TransitionParticleTypes transitionType) {
    if (int(transitionType) < 0) transitionType = Utilities::Extensions::PickRandom(_defaultTransitions);
    _transitions.at(transitionType)->Open();
}

}  // namespace Managers

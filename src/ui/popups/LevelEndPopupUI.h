#pragma once

#include "framework/managers/LevelResult.h"
#include "ui/BaseUI.h"
#include "ui/popups/PopupVariant.h"

/// One showing of a level-end popup: it plays its animation and closes the popup.
class LevelEndPopupVariantUI : public ComponentWith<UI::Popups::PopupAnimation> {
public:
    using ComponentWith::ComponentWith;

    virtual void Initialize();

private:
    void OnAnimEvent(const std::string& key);
};

namespace UI::Popups {

struct LevelCompleteSetup {
    Ref<Label> _levelText;
};

class LevelCompletePopupUIVariant final : public ComponentWith<LevelCompleteSetup, LevelEndPopupVariantUI> {
public:
    using ComponentWith::ComponentWith;

    void Initialize() override;
};

/// The offer to triple a level's money. Nothing in the game opens it, or acts on its video's outcome.
class x3CollectPopupUIVariant final : public LevelEndPopupVariantUI {
public:
    using LevelEndPopupVariantUI::LevelEndPopupVariantUI;

    void OnX3ButtonClicked();
    void OnNoThanksButtonClicked() {}

private:
    bool _clickEnabled = true;
};

struct LevelEndPopupSetup {
    std::function<LevelEndPopupVariantUI&(SceneObject& parent, const Managers::LevelResult&)> Prefab;
};

/// Opens with a `LevelResult` when a level ends, won or lost. Its closing is what loads the next level.
class LevelEndPopupUI final : public ComponentWith<LevelEndPopupSetup, PopupUI> {
public:
    using ComponentWith::ComponentWith;

    static inline StaticEvent<> OnLevelEndPopUpOpening;

private:
    void OnInitialize() override { Object().SetActive(false); }
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override { _currentPopupObject->Initialize(); }
    void OnAfterClose() override;

    Ref<LevelEndPopupVariantUI> _currentPopupObject;
};

}  // namespace UI::Popups

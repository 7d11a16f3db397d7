#pragma once
// The game's localised button: a UIButton with a caption label and a lock
// for guests. A guest-locked button is not interactable for a guest (unless
// the tutorial needs it), and a press on it offers the guest sign-up popup
// instead. The lock is set when the button is initialised; screens are
// rebuilt on every visit, so nothing unlocks it while it lives.
#include <string>

#include "app/buttons/UIButton.h"
#include "engine/base/Object.h"
#include "localization/components/TARNText.h"

namespace TARN::UI {

class TARNButton final : public UIButton {
public:
    static constexpr const char* GUEST_SIGN_UP_POPUP = "Popup_GuestSignUp";
    static constexpr const char* LABEL_NAME = "Label";

    // Base initialisation, the caption label, then the guest lock.
    void Initialize() override;
    // A press on a guest-locked button offers the sign-up first.
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;

    // _textLabel: the first text on the button or its active children, else
    // a text on the child "Label" (found, inactive ones too, or made).
    void InitializeLabel();
    // Whether the key is in the UI-labels table; sets the designer message.
    bool LocalizationSettingsValid(const std::string& key);
    // Whether the guest lock holds now.
    bool IsLockedForGuest() const;

    static void DescribeFields(auto& t) {
        UIButton::DescribeFields(t);
        t.Field("_uiText", &TARNButton::_uiText)
            .Field("_disableForGuest", &TARNButton::_disableForGuest)
            .Field("_forceEnableForTutorial", &TARNButton::_forceEnableForTutorial);
    }

    std::string _localeKeyMessage;  // designer's validation message; "" when the key is found
    Engine::Ref<Components::TARNUIText> _uiText;  // the caption component (designer-set)
    bool _disableForGuest = false;
    bool _forceEnableForTutorial = false;
};

}  // namespace TARN::UI

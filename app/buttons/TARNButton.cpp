/*
 * Adds a caption label and a guest lock to the plain button. The base runs Initialize on every
 * enable, so label and lock are worked out again each time the button is enabled.
 */
#include "app/buttons/TARNButton.h"

#include "app/popups/PopUpsController.h"
#include "core/extensions/EngineExtensions.h"
#include "data/global/GlobalData.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/TARNStyles.h"
#include "localization/components/TARNText.h"

namespace TARN::UI {

void TARNButton::Initialize() {
    UIButton::Initialize();
    InitializeLabel();
    // The order matters: the tutorial line runs last and wins. For a guest in the tutorial with
    // both flags set, the flag goes false, then true, and listeners of OnInteractableChanged hear
    // both.
    if (_disableForGuest && GlobalData::UserIsGuest) setInteractable(false);
    if (GlobalData::ShouldPlayTutorial() && _forceEnableForTutorial) setInteractable(true);
}

bool TARNButton::IsLockedForGuest() const {
    return _disableForGuest && GlobalData::UserIsGuest && !(GlobalData::ShouldPlayTutorial() && _forceEnableForTutorial);
}

void TARNButton::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    // Both tests are needed: a button disabled for another reason offers no sign-up, nor does a
    // locked one that was enabled again by code.
    if (!interactable() && IsLockedForGuest())
        if (PopUpsController* popups = PopUpsController::Get()) popups->ShowWithName(GUEST_SIGN_UP_POPUP);
    // The base ignores a press on a button that is not interactable.
    UIButton::OnPointerDown(eventData);
}

void TARNButton::InitializeLabel() {
    Engine::GameObject* self = GetGameObject();
    Engine::UI::Text* label = self->GetComponentInChildren<Engine::UI::Text>();
    if (!label) {
        Engine::GameObject* child = EngineExtensions::GetChild(self, LABEL_NAME, true);
        if (!child) child = Engine::GameObject::Create(LABEL_NAME, GetTransform());
        label = child->GetComponent<Engine::UI::Text>();
        if (!label) label = child->AddComponent<Engine::UI::Text>();
    }
    label->GetGameObject()->SetName(LABEL_NAME);
    _textLabel = label;
}

bool TARNButton::LocalizationSettingsValid(const std::string& key) {
    const Settings::TARNStyles* styles = Settings::TARNStyles::Instance();
    // Without a styles instance the key counts as not found and gives the same message.
    const bool found = styles && Localization::LocalizationManager::KeyExists(styles->UILabels(), key);
    _localeKeyMessage = found ? "" : "No key found on the UITable";
    return found;
}

}  // namespace TARN::UI

/*
 * Shows a character's nickname and runs the way to renaming it: the edit button opens the popup,
 * and the popup's callback writes the chosen name back to the label. A second small component
 * plays a locker animation on a click. Listeners look up their targets when they fire.
 */
#include "ui/teamselect/EditCharacterNameButton.h"

#include "app/buttons/UIButton.h"
#include "app/popups/PopUpsController.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "ui/teamselect/LockerScreen3D.h"

namespace TARN::UI {

void EditCharacterNameButton::SetCharacterName(std::shared_ptr<CharacterData> character) {
    _data = std::move(character);
    // A null character or nickname leaves the old label standing, though _data is already
    // replaced.
    if (_data && _data->nickName)
        SetCharacterName(_data->nickName->prefix, _data->nickName->suffix, _data->nickName->number);
}

void EditCharacterNameButton::SetCharacterName(const std::string& prefix, const std::string& suffix, int number) {
    // Prefix "Red", suffix "Fox" and number 7 give "Red Fox #7". Only the label changes; _data is
    // not touched.
    if (auto* text = nameText.Get()) text->SetDynamicText(prefix + " " + suffix + " #" + std::to_string(number));
}

void EditCharacterNameButton::ShowEdit() {
    showEdit = !showEdit;
    SetEditButtonActive();
}

void EditCharacterNameButton::SetEditButtonActive() {
    Engine::UI::Button* button = editButton.Get();
    if (!button) return;
    button->GetGameObject()->SetActive(showEdit);
    // One subscription for the button's whole life, however often it is shown.
    if (showEdit && _clickListener == 0) {
        // The click and rename callbacks can outlive this component, so they hold a Ref and do
        // nothing once it is gone.
        Engine::Ref<EditCharacterNameButton> self(this);
        _clickListener = button->onClick.AddListener([self] {
            if (auto* me = self.Get()) me->OpenRenamePopup();
        });
    }
}

void EditCharacterNameButton::OpenRenamePopup() {
    PopUpsController* popups = PopUpsController::Get();
    // The popup is found by its registered type name; with no controller or no such type, an error
    // is logged and nothing opens.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(RENAME_POPUP);
    if (!popups || !type) {
        Engine::Log::Error(std::string("Cannot open ") + RENAME_POPUP);
        return;
    }
    Engine::Ref<EditCharacterNameButton> self(this);
    RenameVidAdurRequest request{_data, [self](const std::string& prefix, const std::string& suffix, int number) {
                                     if (auto* me = self.Get()) me->SetCharacterName(prefix, suffix, number);
                                 }};
    popups->Show(type->type, std::any(request), {});
}

void EditCharacterNameButton::OnDestroy() {
    if (auto* button = editButton.Get(); button && _clickListener) button->onClick.RemoveListener(_clickListener);
}

void Button_PlayAnimation::OnEnable() {
    auto* button = GetGameObject()->GetComponent<UIButton>();
    _uiButton = button;
    if (!button) return;
    // The locker is looked up on each click, so it may appear after this button is enabled.
    _listener = button->onClick.AddListener([](UIButton*) {
        if (LockerScreen3D* locker = LockerScreen3D::Instance()) locker->ShowAnim(ANIMATION);
    });
}

void Button_PlayAnimation::OnDisable() {
    // The reference is kept as a plain Component, hence the cast; null means there is nothing to
    // unsubscribe from.
    if (auto* button = dynamic_cast<UIButton*>(_uiButton.Get())) button->onClick.RemoveListener(_listener);
}

}  // namespace TARN::UI

#pragma once
// The VurAvur's nickname with an edit button beside it that opens the
// rename popup; the popup hands the chosen name back to the button.
#include <functional>
#include <memory>
#include <string>

#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/Button.h"
#include "localization/components/TARNDynamicText.h"

namespace TARN::UI {

// The rename popup's payload: the VurAvur and where the chosen name goes.
struct RenameVidAdurRequest {
    std::shared_ptr<CharacterData> character;
    std::function<void(const std::string& prefix, const std::string& suffix, int number)> onRenamed;
};

class EditCharacterNameButton final : public Engine::Behaviour {
public:
    static constexpr const char* RENAME_POPUP = "Popup_RenameVidAdur";

    void SetCharacterName(std::shared_ptr<CharacterData> character);
    // Shows "prefix suffix #number".
    void SetCharacterName(const std::string& prefix, const std::string& suffix, int number);
    // Flips showEdit (bound in templates).
    void ShowEdit();
    void SetEditButtonActive();
    void OpenRenamePopup();

    void Start() override { SetEditButtonActive(); }
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("nameText", &EditCharacterNameButton::nameText)
            .Field("editButton", &EditCharacterNameButton::editButton)
            .Field("showEdit", &EditCharacterNameButton::showEdit);
    }

    Engine::Ref<Components::TARNDynamicText> nameText;
    Engine::Ref<Engine::UI::Button> editButton;
    bool showEdit = false;

private:
    std::shared_ptr<CharacterData> _data;
    Engine::UI::ListenerId _clickListener = 0;  // 0 = not subscribed
};

// Asks the locker view to play "Celebrate" on a click of the button on its object.
class Button_PlayAnimation final : public Engine::Behaviour {
public:
    static constexpr const char* ANIMATION = "Celebrate";

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Component> _uiButton;  // the UIButton beside it
    Engine::UI::ListenerId _listener = 0;
};

}  // namespace TARN::UI

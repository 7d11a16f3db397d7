#pragma once
// A one-line text field. Selecting it (a press on it) starts editing: SDL
// text input is switched on and typed text goes in at the caret. Backspace
// and Delete remove the character before or after the caret, the arrows,
// Home and End move it. Return submits (onSubmit) and ends editing, Escape
// ends it with the text it had when editing began, and selecting anything
// else ends it too; each end raises onEndEdit with the text.
//
// Text is counted in code points: the caret and characterLimit (0: none)
// never split a character. IntegerNumber accepts digits and one leading
// minus sign; text set from code is filtered by the same rules.
#include <string>

#include "engine/kernel/FieldTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/Selectable.h"
#include "engine/ui/interaction/UIEvent.h"

namespace Engine::UI {

class Text;

class InputField : public Selectable, public ITextInputHandler {
public:
    enum class ContentType { Standard = 0, IntegerNumber = 1 };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }

    // Code points before the caret.
    int GetCaretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    bool IsFocused() const { return _focused; }

    void ActivateInputField();
    void DeactivateInputField();

    // A press edits again, also when the field is still selected after a submit.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnTextInput(const std::string& utf8) override;
    void OnEditKey(EditKey key) override;
    void Start() override { UpdateLabel(); }
    void OnDisable() override;
    void LateUpdate() override;

    static void DescribeFields(auto& t) {
        Selectable::DescribeFields(t);
        t.Field("textComponent", &InputField::textComponent)
            .Field("placeholder", &InputField::placeholder)
            .Field("contentType", &InputField::contentType)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("text", &InputField::_text);
    }

private:
    void Set(const std::string& text, bool sendCallback);
    // Inserts what the rules allow of `utf8` at the caret; true when
    // anything went in.
    bool Insert(const std::string& utf8);
    bool Accepts(char32_t c, int at) const;
    // The caret position nearest to a screen point over the text.
    int CaretAt(glm::vec2 screenPoint);
    int Length() const;
    void UpdateLabel();
    void UpdateCaret();
    void End(bool restore);

    std::string _text;
    std::string _textAtActivation;
    int _caret = 0;
    bool _focused = false;
    Ref<GameObject> _caretObject;
};

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::InputField::ContentType> {
    static const std::vector<std::pair<UI::InputField::ContentType, std::string_view>>& Get() {
        using C = UI::InputField::ContentType;
        static const std::vector<std::pair<C, std::string_view>> names{{C::Standard, "Standard"},
                                                                       {C::IntegerNumber, "IntegerNumber"}};
        return names;
    }
};
}  // namespace Engine

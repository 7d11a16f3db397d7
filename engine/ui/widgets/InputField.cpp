/*
 * Edits a single line of UTF-8 text held in _text, with _caret as a code-point index into it.
 * Typed text and text set from code both pass through Insert, which filters character by
 * character, while OnEditKey erases or moves the caret directly. Each text change is then pushed
 * to the label by UpdateLabel and announced through onValueChanged, except in the silent setter.
 * ActivateInputField and End bracket an edit, and the input handlers ignore everything outside it.
 * The caret image is not touched by any of these: LateUpdate places it afresh from _caret and the
 * label's layout.
 */
#include "engine/ui/widgets/InputField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <SDL.h>

#include "engine/kernel/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/PointerEventData.h"

namespace Engine::UI {
namespace {

// Gives one array element per code point, so _caret can index the result directly, which it could
// not do with the UTF-8 bytes.
std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    for (const auto& d : Typesetting::DecodeUtf8(utf8)) out.push_back(d.codepoint);
    return out;
}

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) Typesetting::AppendUtf8(out, c);
    return out;
}

constexpr float kCaretWidth = 2.0f;

}  // namespace

int InputField::Length() const {
    return static_cast<int>(Decode(_text).size());
}

// Judges one character against the text as it stands now, so the caller must ask again after each
// insertion. For IntegerNumber with "12" and at 0, '-' is accepted and gives "-12"; after that, at
// 0 refuses digits and a second minus alike.
bool InputField::Accepts(char32_t c, int at) const {
    // One line: no line breaks, tabs or other control characters.
    if (c < 0x20 || c == 0x7F) return false;
    if (contentType == ContentType::IntegerNumber) {
        const std::u32string now = Decode(_text);
        const bool hasMinus = !now.empty() && now.front() == U'-';
        if (at == 0 && hasMinus) return false;  // nothing goes before the sign
        if (c == U'-') return at == 0 && !hasMinus;
        return c >= U'0' && c <= U'9';
    }
    return true;
}

// Relies on _caret lying between 0 and Length(), since it is used as an iterator offset.
bool InputField::Insert(const std::string& utf8) {
    bool changed = false;
    for (char32_t c : Decode(utf8)) {
        std::u32string now = Decode(_text);
        // A full field ends the loop, but a refused character is only skipped and uses up no room.
        // With a limit of 3 and IntegerNumber, "1a234" becomes "123".
        if (characterLimit > 0 && static_cast<int>(now.size()) >= characterLimit) break;
        if (!Accepts(c, _caret)) continue;
        now.insert(now.begin() + _caret, c);
        _text = Encode(now);
        ++_caret;
        changed = true;
    }
    return changed;
}

void InputField::Set(const std::string& text, bool sendCallback) {
    // Filtered as if typed from an empty field.
    const std::string before = _text;
    const int caret = _caret;
    // Insert works on the current text and caret, so both are reset first; otherwise the new text
    // would be merged into the old.
    _text.clear();
    _caret = 0;
    Insert(text);
    // The old caret is kept where it still fits: from 5, with new text "abc", it becomes 3. This
    // happens before the equality check because the caret was reset even if the text ends up the
    // same.
    _caret = std::min(caret, Length());
    if (_text == before) return;
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(_text);
}

void InputField::SetCaretPosition(int position) {
    _caret = std::clamp(position, 0, Length());
}

void InputField::ActivateInputField() {
    // The focus check also protects the running edit: a repeated activation would overwrite the
    // text saved for Escape and throw the caret to the end.
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _textAtActivation = _text;
    _caret = Length();
    SDL_StartTextInput();
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    End(false);
}

void InputField::End(bool restore) {
    if (!_focused) return;
    // Cleared before any callback runs, so a handler that calls back into End returns at the check
    // above and onEndEdit is not raised twice for one edit.
    _focused = false;
    SDL_StopTextInput();
    // Raises onValueChanged if the text differs, so listeners hear of the restored text before
    // onEndEdit.
    if (restore) SetText(_textAtActivation);
    UpdateLabel();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left) return;
    const bool wasFocused = _focused;
    ActivateInputField();
    // A press on the text puts the caret at the nearest gap between
    // characters; the first press of an edit leaves it at the end.
    if (wasFocused && _focused) _caret = CaretAt(eventData.position);
}

int InputField::CaretAt(glm::vec2 screenPoint) {
    Text* label = textComponent.Get();
    RectTransform* rect = label ? label->GetRectTransform() : nullptr;
    glm::vec2 local;
    if (!rect || !rect->ScreenPointToLocal(screenPoint, local)) return _caret;
    int best = Length();
    float bestDistance = std::numeric_limits<float>::max();
    // Each character offers two gaps, its leading edge (textIndex) and its trailing edge
    // (textIndex + 1). For textIndex 2 with origin 20 and advance 10, a press at 27 is 7 from the
    // first and 3 from the second, so the caret goes to 3. Without characters the result stays
    // Length().
    for (const Typesetting::CharacterInfo& c : label->GetTextInfo().characters) {
        const float before = std::abs(local.x - c.origin.x);
        if (before < bestDistance) {
            bestDistance = before;
            best = static_cast<int>(c.textIndex);
        }
        const float after = std::abs(local.x - (c.origin.x + c.advance));
        if (after < bestDistance) {
            bestDistance = after;
            best = static_cast<int>(c.textIndex) + 1;
        }
    }
    return std::clamp(best, 0, Length());
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    End(false);
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    End(false);
    Selectable::OnDisable();
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!_focused) return;
    // Input that was refused entirely raises no event.
    if (Insert(utf8)) {
        UpdateLabel();
        onValueChanged.Invoke(_text);
    }
}

void InputField::OnEditKey(EditKey key) {
    if (!_focused) return;
    std::u32string now = Decode(_text);
    bool changed = false;
    // Moving the caret leaves `changed` false, so the text is neither re-encoded nor announced.
    // Backspace steps the caret back with the erased character; Delete leaves it in place.
    switch (key) {
        case EditKey::Backspace:
            if (_caret > 0) {
                now.erase(now.begin() + (_caret - 1));
                --_caret;
                changed = true;
            }
            break;
        case EditKey::Delete:
            if (_caret < static_cast<int>(now.size())) {
                now.erase(now.begin() + _caret);
                changed = true;
            }
            break;
        case EditKey::Left:
            _caret = std::max(0, _caret - 1);
            break;
        case EditKey::Right:
            _caret = std::min(static_cast<int>(now.size()), _caret + 1);
            break;
        case EditKey::Home:
            _caret = 0;
            break;
        case EditKey::End:
            _caret = static_cast<int>(now.size());
            break;
        case EditKey::Return:
            // Submit handlers run while the field is still focused. If one ends the edit itself,
            // the End below does nothing.
            onSubmit.Invoke(_text);
            End(false);
            return;
        case EditKey::Escape:
            End(true);
            return;
        case EditKey::Tab:
            return;
    }
    if (changed) {
        _text = Encode(now);
        UpdateLabel();
        onValueChanged.Invoke(_text);
    }
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        // What a player types is shown as typed, never read as markup.
        label->SetRichText(false);
        label->SetText(_text);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(_text.empty());
}

void InputField::LateUpdate() {
    UpdateCaret();
}

// The caret is a thin image over the text, at the pen position of the
// character after it (or after the last one).
void InputField::UpdateCaret() {
    Text* label = textComponent.Get();
    if (!label) return;
    GameObject* caret = _caretObject.Get();
    if (!caret) {
        // The caret object is created on first focus, then reused and merely switched on and off.
        if (!_focused) return;
        caret = GameObject::Create("Caret", label->GetTransform());
        auto* rect = caret->AddComponent<RectTransform>();
        rect->SetSizeDelta({kCaretWidth, 0});
        auto* image = caret->AddComponent<Image>();
        image->raycastTarget = false;
        image->SetColor(label->GetColor());
        _caretObject = caret;
    }
    caret->SetActive(_focused);
    if (!_focused) return;
    auto* rect = caret->GetComponent<RectTransform>();
    RectTransform* labelRect = label->GetRectTransform();
    if (!rect || !labelRect) return;
    const Typesetting::TextLayoutResult& info = label->GetTextInfo();
    const Rect area = labelRect->GetRect();
    float x = area.x, baseline = area.yMax() - label->GetFontSize(), ascender = label->GetFontSize() * 0.8f,
          descender = -label->GetFontSize() * 0.2f;
    if (!info.lines.empty()) {
        const Typesetting::LineInfo& line = info.lines.front();
        x = line.x;
        baseline = line.baseline;
        ascender = line.ascender;
        descender = line.descender;
    }
    // x follows the trailing edge of each character before the caret, then snaps to the origin of
    // the first one at or after it. In "abc" with caret 1 that is the origin of 'b'; with caret 3
    // the loop runs out and x stays at the end of 'c'.
    for (const Typesetting::CharacterInfo& c : info.characters) {
        if (static_cast<int>(c.textIndex) < _caret) {
            x = c.origin.x + c.advance;
        } else {
            x = c.origin.x;
            break;
        }
    }
    // Anchored at the label's pivot, the caret's position is in the label's
    // local space, where the layout's coordinates are.
    rect->SetAnchors(labelRect->GetPivot(), labelRect->GetPivot());
    rect->SetSizeDelta({kCaretWidth, ascender - descender});
    rect->SetAnchoredPosition({x + kCaretWidth * 0.5f, baseline + (ascender + descender) * 0.5f});
}

}  // namespace Engine::UI

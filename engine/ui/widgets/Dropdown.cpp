/*
 * Shows one chosen option in a caption and, on a click, opens a list copied from a template with
 * one item for each option. Show builds the list and a full-canvas blocker beneath it; a picked
 * item goes through OnItemPicked to SetValue and Hide, while a click on the blocker goes straight
 * to Hide. _list, _blocker and _items describe the open list, and _listGeneration ties item
 * callbacks to the list they were made for. Changes to the options or the value end in
 * RefreshShownValue, which redraws the caption.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/Button.h"
#include "engine/ui/interaction/PointerEventData.h"
#include "engine/ui/interaction/Toggle.h"
#include "engine/ui/layout/ScrollRect.h"

namespace Engine::UI {
namespace {

// Over every other canvas of its kind, with the blocker just below.
constexpr int kListSortingOrder = 30000;

// The object in `copyRoot` at the place `original` has under `originalRoot`.
Transform* Counterpart(Transform* originalRoot, Transform* original, Transform* copyRoot) {
    // Sibling indexes are gathered from the object upwards and replayed from the root downwards:
    // child 0 of child 2 is stored as 0, 2 and looked up as 2, then 0. Both trees must have the
    // same child order along that path.
    std::vector<std::size_t> path;
    for (Transform* t = original; t && t != originalRoot; t = t->GetParent()) {
        if (!t->GetParent()) return nullptr;  // not under the root
        path.push_back(t->GetSiblingIndex());
    }
    Transform* at = copyRoot;
    for (auto it = path.rbegin(); it != path.rend() && at; ++it) at = at->GetChild(*it);
    return at;
}

// Mirrors a rectangle's placement on one axis about its parent's centre
// line: a list that opens below its dropdown then opens above it.
void FlipOnAxis(RectTransform* rect, int axis) {
    glm::vec2 pivot = rect->GetPivot(), position = rect->GetAnchoredPosition();
    glm::vec2 lo = rect->GetAnchorMin(), hi = rect->GetAnchorMax();
    pivot[axis] = 1.0f - pivot[axis];
    position[axis] = -position[axis];
    // The two anchors swap roles as they are mirrored, which keeps the low one below the high one:
    // 0 and 0.25 become 0.75 and 1.
    const float newLo = 1.0f - hi[axis], newHi = 1.0f - lo[axis];
    lo[axis] = newLo;
    hi[axis] = newHi;
    rect->SetAnchors(lo, hi);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
}

}  // namespace

// A list that would leave the screen's canvas on one side opens on the
// other side of the dropdown instead.
void Dropdown::KeepOnScreen(RectTransform* listRect) {
    Canvas* root = FindCanvas(GetGameObject());
    if (root) root = root->GetRootCanvas();
    auto* rootRect = root ? root->GetComponent<RectTransform>() : nullptr;
    if (!listRect || !rootRect) return;
    glm::vec3 list[4], screen[4];
    listRect->GetWorldCorners(list);
    rootRect->GetWorldCorners(screen);
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = list[0][axis], hi = list[2][axis];
        // Half a unit of slack keeps rounding from causing a flip. Each axis is judged alone and
        // not measured again, so a list that fits on neither side stays flipped.
        if (lo < screen[0][axis] - 0.5f || hi > screen[2][axis] + 0.5f) FlipOnAxis(listRect, axis);
    }
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    // The chosen index is left as it is; if it lies past the new options, the caption shows
    // nothing chosen.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // With no options left the value falls back to -1 where MinValue allows it, otherwise to 0,
    // and no callback is raised.
    _value = MinValue() < 0 ? -1 : 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback) {
    // Needed before the clamp, whose upper bound would be -1 here and could fall below the lower
    // one, which std::clamp does not allow.
    if (_options.empty()) return;
    // With three options a value of 7 becomes 2. The comparison that follows uses the clamped
    // number, so asking for 7 while 2 is chosen changes nothing and calls nobody.
    const int clamped = std::clamp(value, MinValue(), static_cast<int>(_options.size()) - 1);
    if (clamped == _value) return;
    _value = clamped;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // Both -1 and an index past the end count as nothing chosen: the caption goes blank and the
    // placeholder appears.
    const bool chosen = _value >= 0 && _value < static_cast<int>(_options.size());
    if (Text* caption = captionText.Get())
        caption->SetText(chosen ? _options[static_cast<std::size_t>(_value)].text : "");
    if (Image* image = captionImage.Get()) {
        std::shared_ptr<Sprite> sprite = chosen ? _options[static_cast<std::size_t>(_value)].image : nullptr;
        image->SetSprite(sprite);
        image->SetEnabled(sprite != nullptr);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(!chosen);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Show();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so it would stay and cover
    // the screen if it were not taken down here.
    Hide();
    Selectable::OnDisable();
}

GameObject* Dropdown::MakeBlocker() {
    Canvas* root = FindCanvas(GetGameObject());
    if (root) root = root->GetRootCanvas();
    if (!root) return nullptr;
    GameObject* blocker = GameObject::Create("Blocker", root->GetTransform());
    auto* rect = blocker->AddComponent<RectTransform>();
    rect->StretchToParent();
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kListSortingOrder - 1;
    auto* image = blocker->AddComponent<Image>();
    // Invisible, but it gives the button a graphic across the whole canvas, so a click beside the
    // list closes it.
    image->SetColor(Color::clear());
    // Holds a Ref instead of a bare pointer, so a click that comes after the dropdown is gone does
    // nothing.
    blocker->AddComponent<Button>()->onClick.AddListener([self = Ref<Dropdown>(this)] {
        if (Dropdown* d = self.Get()) d->Hide();
    });
    return blocker;
}

void Dropdown::Show() {
    // An open list makes a second Show do nothing, so there is at most one list at a time.
    if (!IsActiveAndEnabled() || !IsInteractable() || _list) return;
    RectTransform* templateRect = listTemplate.Get();
    Text* itemLabel = itemText.Get();
    Toggle* itemToggle = itemLabel ? itemLabel->GetGameObject()->GetComponentInParent<Toggle>(true) : nullptr;
    if (!templateRect || !itemToggle ||
        !itemToggle->GetTransform()->IsChildOf(templateRect->GetTransform())) {
        Log::Error("Dropdown " + GetGameObject()->GetName() +
                   ": the template must hold an item with a Toggle above its item text");
        return;
    }
    Transform* templateTransform = templateRect->GetTransform();
    GameObject* list = Instantiate(templateRect->GetGameObject(), templateTransform->GetParent());
    list->SetName("Dropdown List");
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = kListSortingOrder;

    // The item, label and image are found by their place in the template, and before any item
    // copies are added under the list.
    Transform* itemTransform =
        Counterpart(templateTransform, itemToggle->GetTransform(), list->GetTransform());
    Transform* labelTransform =
        Counterpart(templateTransform, itemLabel->GetTransform(), list->GetTransform());
    Transform* imageTransform =
        itemImage ? Counterpart(templateTransform, itemImage->GetTransform(), list->GetTransform()) : nullptr;
    GameObject* itemObject = itemTransform->GetGameObject();
    itemObject->SetActive(false);  // the copy's own item stays the pattern
    auto* itemRect = itemObject->GetComponent<RectTransform>();
    const float itemHeight = itemRect ? itemRect->GetRect().height : 0.0f;
    RectTransform* contentRect = itemRect ? itemRect->GetParentRect() : nullptr;

    // Each item's callback captures this number; OnItemPicked compares it with the current one to
    // recognise items of an earlier list.
    const std::uint64_t generation = ++_listGeneration;
    _items.clear();
    for (std::size_t i = 0; i < _options.size(); ++i) {
        GameObject* item = Instantiate(itemObject, itemTransform->GetParent());
        item->SetName("Item " + std::to_string(i) + ": " + _options[i].text);
        item->SetActive(true);
        auto* toggle = item->GetComponent<Toggle>();
        if (labelTransform)
            if (Transform* l = Counterpart(itemTransform, labelTransform, item->GetTransform()))
                if (auto* text = l->GetGameObject()->GetComponent<Text>()) text->SetText(_options[i].text);
        if (imageTransform)
            if (Transform* im = Counterpart(itemTransform, imageTransform, item->GetTransform()))
                if (auto* image = im->GetGameObject()->GetComponent<Image>()) {
                    image->SetSprite(_options[i].image);
                    image->SetEnabled(_options[i].image != nullptr);
                }
        if (auto* rect = item->GetComponent<RectTransform>(); rect && itemRect) {
            glm::vec2 p = itemRect->GetAnchoredPosition();
            // Items stack downwards from the pattern's position: with a height of 20, item 3 sits
            // 60 below it.
            p.y -= itemHeight * static_cast<float>(i);
            rect->SetAnchoredPosition(p);
        }
        // Set without notifying and before the listener is added, so marking the current choice is
        // not taken for a pick.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
        const int index = static_cast<int>(i);
        // The new state is ignored, so clicking the item that is already chosen, which may switch
        // its toggle off, still counts as picking it.
        toggle->onValueChanged.AddListener([self = Ref<Dropdown>(this), generation, index](bool) {
            if (Dropdown* d = self.Get()) d->OnItemPicked(generation, index);
        });
        _items.emplace_back(toggle);
    }
    // The content holds every item; the pattern item's own slot is the first.
    if (contentRect && itemRect) {
        // Whatever the content has beyond one item is kept as padding: content of 28 with items of
        // 20 leaves 8, so five options need 108.
        const float pad = contentRect->GetRect().height - itemHeight;
        contentRect->SetSizeWithCurrentAnchors(1, pad + itemHeight * static_cast<float>(_options.size()));
    }
    list->SetActive(true);
    // Runs once the list is active and its content sized, since it measures the list's actual
    // corners.
    KeepOnScreen(list->GetComponent<RectTransform>());
    if (auto* scroll = list->GetComponentInChildren<ScrollRect>()) {
        const int count = static_cast<int>(_options.size());
        // Position 1 is the top: of five options, index 0 gives 1, index 2 gives 0.5 and index 4
        // gives 0. A single option skips the division by zero.
        scroll->SetVerticalNormalizedPosition(
            count > 1 && _value > 0 ? 1.0f - static_cast<float>(_value) / (count - 1) : 1.0f);
    }
    _blocker = MakeBlocker();
    _list = list;
    OnListShown(list);
}

void Dropdown::OnItemPicked(std::uint64_t listGeneration, int index) {
    // Items of a list that was closed (or replaced) no longer choose.
    if (listGeneration != _listGeneration || !_list) return;
    // Switches the picked toggle back on if the click turned it off, without setting off another
    // pick.
    if (index >= 0 && index < static_cast<int>(_items.size()))
        if (Toggle* t = _items[static_cast<std::size_t>(index)].Get(); t && !t->GetIsOn())
            t->SetIsOnWithoutNotify(true);
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    // Raised even when nothing is open, so callbacks from any earlier list stop matching from here
    // on.
    ++_listGeneration;
    _items.clear();
    // Also keeps a Hide with nothing open from taking the selection.
    if (!_list && !_blocker) return;
    // Switched off at once, so neither pointers nor the drawing see a list
    // that waits for its end-of-frame destroy.
    if (GameObject* list = _list.Get()) {
        list->SetActive(false);
        Destroy(list);
    }
    if (GameObject* blocker = _blocker.Get()) {
        blocker->SetActive(false);
        Destroy(blocker);
    }
    _list = nullptr;
    _blocker = nullptr;
    // Closing the list hands the selection back to the dropdown, but only while it is active and
    // enabled.
    if (IsActiveAndEnabled()) Select();
}

}  // namespace Engine::UI

#pragma once
// A button that opens a list of options and shows the chosen one.
//
// The list is built from `listTemplate`, an inactive object under the
// dropdown holding a scroll view whose content has one item: a Toggle with
// `itemText` (and optionally `itemImage`) below it. Opening copies the
// template, makes one item per option (the current one on), draws the copy
// over everything else and puts a transparent blocker behind it, so a press
// outside closes the list. Picking an item sets the value and closes it.
// A list that would leave the screen opens on the dropdown's other side.
//
// Every opened list is a new copy: a pick is mapped to its option through
// the list it was made in, and a list that was closed (even one still
// waiting for its end-of-frame destroy) answers nothing.
//
// value -1 means nothing chosen; it is allowed only with a placeholder,
// which is shown instead of the caption while nothing is chosen.
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/interaction/Selectable.h"
#include "engine/ui/interaction/UIEvent.h"

namespace Engine::UI {

class RectTransform;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        static void DescribeFields(auto& t) {
            t.Field("text", &OptionData::text)
                .Custom(
                    "image",
                    [](OptionData& o, const Json& j, ReadContext&) { o.image = Image::ReadSprite(j); },
                    [](const OptionData& o, WriteContext&) { return Image::WriteSprite(o.image); });
        }
    };

    Ref<RectTransform> listTemplate;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<Graphic> placeholder;
    Ref<Text> itemText;
    Ref<Image> itemImage;
    UIEvent<int> onValueChanged;

    const std::vector<OptionData>& GetOptions() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int GetValue() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Shows the chosen option in the caption (or the placeholder).
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    // The open list and its items in option order (empty when closed).
    GameObject* GetShownList() const { return _list.Get(); }
    const std::vector<Ref<Toggle>>& GetShownItems() const { return _items; }

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

    static void DescribeFields(auto& t) {
        Selectable::DescribeFields(t);
        t.Field("template", &Dropdown::listTemplate)
            .Field("captionText", &Dropdown::captionText)
            .Field("captionImage", &Dropdown::captionImage)
            .Field("placeholder", &Dropdown::placeholder)
            .Field("itemText", &Dropdown::itemText)
            .Field("itemImage", &Dropdown::itemImage)
            .Field("options", &Dropdown::_options)
            .Field("value", &Dropdown::_value);
    }

protected:
    // After a list was built and shown (subclasses add to it).
    virtual void OnListShown(GameObject* list) {}

private:
    void Set(int value, bool sendCallback);
    int MinValue() const { return placeholder ? -1 : 0; }
    void OnItemPicked(std::uint64_t listGeneration, int index);
    GameObject* MakeBlocker();
    void KeepOnScreen(RectTransform* listRect);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
    std::vector<Ref<Toggle>> _items;
    std::uint64_t _listGeneration = 0;  // which opened list is the current one
};

}  // namespace Engine::UI

#pragma once
// A value between minValue and maxValue picked by dragging a handle along a
// track. The fill rectangle stretches from the start of its parent to the
// value, the handle sits at the value inside its parent; a press on the
// track jumps there, a press on the handle keeps the grip where it was
// taken. wholeNumbers rounds every value.
//
// onValueChanged is raised with the new value whenever it changes through
// SetValue, the limits or the pointer; SetValueWithoutNotify is silent.
#include "engine/ui/RectTransform.h"
#include "engine/ui/interaction/Selectable.h"
#include "engine/ui/interaction/UIEvent.h"

namespace Engine::UI {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float GetValue() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at minValue, 1 at maxValue (0 when the two are equal).
    float GetNormalizedValue() const;
    void SetNormalizedValue(float value);

    float GetMinValue() const { return _minValue; }
    void SetMinValue(float v);
    float GetMaxValue() const { return _maxValue; }
    void SetMaxValue(float v);
    bool GetWholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction d);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

    static void DescribeFields(auto& t) {
        Selectable::DescribeFields(t);
        t.Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("direction", &Slider::_direction)
            .Field("minValue", &Slider::_minValue)
            .Field("maxValue", &Slider::_maxValue)
            .Field("wholeNumbers", &Slider::_wholeNumbers)
            .Field("value", &Slider::_value);
    }

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    int Axis() const {
        return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    }
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    glm::vec2 _offset{0.0f};  // where the handle was gripped, from its centre
};

}  // namespace Engine::UI

namespace Engine {
template <>
struct EnumNames<UI::Slider::Direction> {
    static const std::vector<std::pair<UI::Slider::Direction, std::string_view>>& Get() {
        using D = UI::Slider::Direction;
        static const std::vector<std::pair<D, std::string_view>> names{{D::LeftToRight, "LeftToRight"},
                                                                       {D::RightToLeft, "RightToLeft"},
                                                                       {D::BottomToTop, "BottomToTop"},
                                                                       {D::TopToBottom, "TopToBottom"}};
        return names;
    }
};
}  // namespace Engine

#pragma once
// A selectable row of a UIList: shows one record (compared by identity) and
// carries the toggle that selects it. Subclasses fill their view in
// OnConfigUpdated.
#include <memory>

#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/Toggle.h"

namespace TARN::UI {

template <typename T>
class UIListItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Toggle> Toggle;
    // Raised when the toggle turns on after having been off.
    Engine::UI::UIEvent<UIListItem<T>*> Selected;

    const std::shared_ptr<T>& Config() const { return config; }
    void SetConfig(std::shared_ptr<T> value) {
        config = std::move(value);
        OnConfigUpdated();
    }
    // Marks the row without raising Selected ("in use" markers).
    void SetIsOn(bool isOn) {
        state = isOn;
        if (auto* toggle = Toggle.Get()) toggle->SetIsOn(isOn);
    }

    void Awake() override {
        if (auto* toggle = Toggle.Get()) state = toggle->GetIsOn();
    }
    void Start() override {
        if (auto* toggle = Toggle.Get())
            _toggleListener = toggle->onValueChanged.AddListener([this](bool b) { OnToggle(b); });
    }
    void OnDestroy() override {
        if (auto* toggle = Toggle.Get()) toggle->onValueChanged.RemoveListener(_toggleListener);
    }

    static void DescribeFields(auto& t) { t.Field("Toggle", &UIListItem::Toggle); }

protected:
    virtual void OnConfigUpdated() = 0;

    bool state = false;
    std::shared_ptr<T> config;

private:
    void OnToggle(bool b) {
        if (b == state) return;
        state = b;
        if (b) Selected.Invoke(this);
    }
    Engine::UI::ListenerId _toggleListener = 0;
};

}  // namespace TARN::UI

#pragma once
// Base of every popup: a modal panel made when it is shown and destroyed when
// it is hidden. PopUpsController keeps the live ones as a stack. A popup gets
// its input as a payload before it shows and tells its listeners when it
// hides; every way of closing one (its own buttons, the dimmer, CloseTop,
// HideAll) ends in Hide exactly once.
#include <any>
#include <functional>
#include <vector>

#include "engine/kernel/Behaviour.h"

namespace TARN::UI {

class PopupBase : public Engine::Behaviour {
public:
    using HideListener = std::function<void(PopupBase*)>;

    // Set: CloseTop and dimmer taps leave the popup open; only its own buttons close it.
    bool preventClosing = false;

    // BeforeShow(payload), then the object becomes active.
    void Show(const std::any& payload);
    // Deactivates the object, tells the hide listeners (the controller's
    // removal runs here), then AfterHide. Once only: a second call is ignored.
    void Hide(bool playCloseSound);
    bool IsHidden() const { return _hidden; }

    void AddHideListener(HideListener listener) { _onHide.push_back(std::move(listener)); }

    void OnDestroy() override { _onHide.clear(); }

    static void DescribeFields(auto& t) { t.Field("preventClosing", &PopupBase::preventClosing); }

protected:
    // Read the payload and fill the content; empty in the base.
    virtual void BeforeShow(const std::any& payload) {}
    // Release what the popup holds; empty in the base.
    virtual void AfterHide() {}

private:
    std::vector<HideListener> _onHide;
    bool _hidden = false;
};

}  // namespace TARN::UI

#pragma once
// Base of every popup: a modal panel made when it is shown and destroyed when
// it is hidden. PopUpsController keeps the live ones as a stack. A popup gets
// its input as a payload before it shows and tells its listeners when it
// hides; every way of closing one (its own buttons, the dimmer, CloseTop,
// HideAll) ends in Hide exactly once.
//
// Creation gives every active toolkit button below the popup a click
// reporter named after the popup's class; Show and Hide report "Opened" and
// "Closed" to both analytics paths.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/kernel/Behaviour.h"

namespace TARN::UI {

class PopupBase : public Engine::Behaviour {
public:
    using HideListener = std::function<void(PopupBase*)>;

    // Set: CloseTop and dimmer taps leave the popup open; only its own buttons close it.
    bool preventClosing = false;

    // BeforeShow(payload), then the object becomes active, then "Opened".
    void Show(const std::any& payload);
    // Deactivates the object, tells the hide listeners (the controller's
    // removal and the close callback run here), AfterHide, the close clip
    // when asked, then "Closed". Once only: a second call is ignored.
    void Hide(bool playCloseSound);
    bool IsHidden() const { return _hidden; }

    void AddHideListener(HideListener listener) { _onHide.push_back(std::move(listener)); }
    // The class name analytics and click reports use.
    std::string ClassName() const;

    void Awake() override;
    void OnDestroy() override { _onHide.clear(); }

    static void DescribeFields(auto& t) { t.Field("preventClosing", &PopupBase::preventClosing); }

protected:
    // Read the payload and fill the content; empty in the base.
    virtual void BeforeShow(const std::any& payload) {}
    // Release what the popup holds; empty in the base.
    virtual void AfterHide() {}

private:
    void SendScreenEvent(bool opened);

    std::vector<HideListener> _onHide;
    bool _hidden = false;
};

}  // namespace TARN::UI

#pragma once
// Base of every screen: one full view of the app, made when it is shown and
// destroyed when the next screen replaces it. A screen gets its input only
// as a payload before it shows.
#include <any>

#include "engine/kernel/Behaviour.h"

namespace TARN::UI {

class ScreenBase : public Engine::Behaviour {
public:
    // BeforeShow(payload), then the object becomes active.
    void Show(const std::any& payload);
    // Deactivates the object, then AfterHide. Once only.
    void Hide();
    bool IsHidden() const { return _hidden; }

    // Whether the back button can return to this screen.
    virtual bool RegistersInHistory() const { return true; }

protected:
    // Read the payload and fill the content; empty in the base.
    virtual void BeforeShow(const std::any& payload) {}
    // Release what the screen holds; empty in the base.
    virtual void AfterHide() {}

private:
    bool _hidden = false;
};

}  // namespace TARN::UI

#pragma once
// Reports clicks of the toolkit button on its object as interaction events,
// named by the screen or popup that owns the button and the button object's
// name, to both analytics paths. It listens while enabled. Screens and popups add one to every active
// standard button below them when they are created, so the object names of
// buttons in templates are part of the analytics vocabulary.
#include <string>

#include "engine/kernel/Behaviour.h"
#include "engine/ui/interaction/Button.h"

namespace TARN::Analytics {

class AnalyticOnClick : public Engine::Behaviour {
public:
    static constexpr const char* keyButtonEvent = "PointerClick";

    std::string screenName;  // class name of the screen or popup that owns the button

    void Init(const std::string& screenOrPopupName) { screenName = screenOrPopupName; }

    // One click of the button: the design event, then the event back end's.
    void OnClick();

    // Gives every active button below `root` (itself included) a reporter
    // for `screenOrPopupName`; a button that has one keeps it, renamed.
    static void AddToButtons(Engine::GameObject* root, const std::string& screenOrPopupName);

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& t) { t.Field("screenName", &AnalyticOnClick::screenName); }

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::UI::ListenerId _clickListener = 0;
};

}  // namespace TARN::Analytics

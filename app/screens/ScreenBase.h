#pragma once
// Base of every screen: one full view of the app, made from its template
// when it is shown and destroyed when the next screen replaces it. A screen
// gets its input only as a payload before it shows.
//
// Creation gives every active toolkit button below the screen a click
// reporter named after the screen's class. The base BeforeShow checks that
// the screen lies under a canvas (giving that canvas the UI camera when it
// has none) and routes the click of every UIButton below it to
// OnClickButton; AfterHide takes that routing away again. Show and Hide
// report "Opened" and "Closed" to both analytics paths.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/buttons/UIButton.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace TARN::UI {

class ScreenBase : public Engine::Behaviour {
public:
    static constexpr const char* UICAMERA_TAG = "UICamera";
    static constexpr float UI_CAMERA_DEPTH = -1.0f;
    static constexpr int UI_LAYER = 5;

    // Whether showing the screen records it in the history.
    bool registerInQueue = true;

    // BeforeShow(payload), then the object becomes active, then "Opened".
    // A screen that is not under a canvas throws from BeforeShow and stays inactive.
    void Show(const std::any& payload);
    // Deactivates the object, AfterHide, then "Closed". Once only.
    void Hide();
    bool IsHidden() const { return _hidden; }

    // The background picture; the popup dimmer takes its colour from it.
    const std::shared_ptr<Engine::UI::Sprite>& BackgroundSprite() const { return _backgroundSprite; }
    // The class name analytics and click reports use.
    std::string ClassName() const;

    void Awake() override;

    static void DescribeFields(auto& t) {
        t.Field("registerInQueue", &ScreenBase::registerInQueue)
            .Field("_rectTransform", &ScreenBase::_rectTransform)
            .Field("_backgroundImage", &ScreenBase::_backgroundImage)
            .Custom(
                "_backgroundSprite",
                [](ScreenBase& s, const Engine::Json& j, Engine::ReadContext&) {
                    s._backgroundSprite = Engine::UI::Image::ReadSprite(j);
                },
                [](const ScreenBase& s, Engine::WriteContext&) {
                    return Engine::UI::Image::WriteSprite(s._backgroundSprite);
                });
    }

protected:
    // Base: the canvas check and the button routing; overrides call it
    // first to keep both.
    virtual void BeforeShow(const std::any& payload);
    // Base: drops the button routing.
    virtual void AfterHide();
    // Every UIButton below the screen ends here; empty in the base.
    virtual void OnClickButton(UIButton* button) {}

private:
    void CheckCanvas();
    void UnrouteButtons();
    void SendScreenEvent(bool opened);

    Engine::Ref<Engine::Component> _rectTransform;
    Engine::Ref<Engine::UI::Image> _backgroundImage;
    std::shared_ptr<Engine::UI::Sprite> _backgroundSprite;
    std::vector<std::pair<Engine::Ref<UIButton>, Engine::UI::ListenerId>> _routedButtons;
    bool _hidden = false;
};

}  // namespace TARN::UI

#pragma once
// The popup stack: popups shown over the current screen, the last shown on
// top, over one shared dimmer that always lies just under the newest popup
// and takes its colour from the current screen's background. It remembers a
// close callback per popup and runs it when that popup leaves the stack,
// whichever way it closes; the popup is off the stack before it runs.
//
// One controller for the whole process, on the main canvas, kept across
// scene loads, reached with Get(). Popups are made from their template
// (PopupResourcesMap); a registered class without one is made as a bare
// object carrying the class, so the stack works the same without templates.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "app/popups/PopupBase.h"
#include "app/popups/PopupMaps.h"
#include "core/util/TypeName.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace TARN::UI {

class PopUpsController final : public Engine::Behaviour {
public:
    using CloseCallback = std::function<void()>;  // may be empty
    using PopupListener = std::function<void(PopupBase*)>;

    // Raised after each popup is shown.
    static inline std::vector<PopupListener> OnPopupShown;
    // Raised once for each popup that leaves the stack.
    static inline std::vector<PopupListener> HidePopup;

    // The live controller; null before one is created or after it is destroyed.
    static PopUpsController* Get();

    // When the top popup is exactly a T, returns it and ignores the payload
    // and callback (so failures in a row share one error popup). Otherwise
    // makes, shows and pushes a new T.
    template <typename T>
    T* Show(const std::any& payload = {}, CloseCallback onPopupClosedCallback = {}) {
        static_assert(std::is_base_of_v<PopupBase, T>, "popups derive from PopupBase");
        if (PopupBase* top = Top(); top && typeid(*top) == typeid(T)) return static_cast<T*>(top);
        if (!Engine::TypeRegistry::Of<T>())
            Engine::TypeRegistry::Register<T>(QEL::Core::Util::SimpleTypeName<T>());
        return dynamic_cast<T*>(Show(std::type_index(typeid(T)), payload, std::move(onPopupClosedCallback)));
    }
    // A new popup of that class, whatever is on top; null (logged) when the
    // class can be made neither from a template nor bare.
    PopupBase* Show(std::type_index popupType, const std::any& payload, CloseCallback onPopupClosedCallback);
    // Show with the class whose template bears that name; an unknown name is
    // logged and shows nothing.
    PopupBase* ShowWithName(const std::string& popupName, const std::any& payload = {},
                            CloseCallback onPopupClosedCallback = {});

    // Hides the top popup unless the stack is empty or it prevents closing.
    void CloseTop(bool playCloseSound);
    // The tap on the dimmer.
    void OnBackgroundImagePointerDown() { CloseTop(false); }
    // Hides every popup, the bottom one first, preventClosing or not.
    void HideAll();

    // The live popups, bottom first.
    std::vector<PopupBase*> Stack() const;
    PopupBase* Top() const;
    // The dimmer: active exactly while popups are shown.
    Engine::GameObject* BackgroundImage() const;
    Engine::Transform* PopupsContainer() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("_popupsContainer", &PopUpsController::_popupsContainer)
            .Field("backgroundImage", &PopUpsController::backgroundImage)
            .Field("backgroundColorMap", &PopUpsController::backgroundColorMap);
    }

private:
    PopupBase* Make(std::type_index popupType);
    void OnPopupHidden(PopupBase* popup);
    void PlaceDimmerUnder(PopupBase* popup);

    static inline Engine::Ref<PopUpsController> s_instance;

    Engine::Ref<Engine::GameObject> _popupsContainer;
    Engine::Ref<Engine::UI::Image> backgroundImage;
    Engine::Ref<PopupBackgroundColorMap> backgroundColorMap;
    std::vector<Engine::Ref<PopupBase>> _popupsStack;                  // bottom first
    std::map<const PopupBase*, CloseCallback> _popupCloseCallbackMap;  // an entry even for an empty callback
};

}  // namespace TARN::UI

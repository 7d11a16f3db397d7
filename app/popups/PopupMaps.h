#pragma once
// The two designer data assets of the popup stack.
//
// PopupResourcesMap: popup class (its registered name) -> the name of its
// template under "Popups/". PopulateNames fills it from the templates; a
// template added later is found only once it has run again.
//
// PopupBackgroundColorMap: the dimmer's colour for a screen background
// sprite (by sprite reference), the default colour for none or an unmapped one.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "core/singletons/SerializedScriptableSingleton.h"
#include "engine/kernel/Color.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/Sprite.h"

namespace TARN::UI {

class PopupResourcesMap final : public QEL::Core::SerializedScriptableSingleton<PopupResourcesMap> {
public:
    std::map<std::string, std::string> popupNames;

    // The stored template of the class; null when it has none.
    const Engine::GameObject* GetPopupResource(std::type_index popupType) const;
    // The first class whose template name equals `popupName` exactly; null for none.
    const Engine::TypeInfo* GetTypeFromName(const std::string& popupName) const;
    // Maps every popup template under "Popups/"; a second template of one
    // class is an error and keeps the first.
    void PopulateNames();

    static void DescribeFields(auto& t) { t.Field("popupNames", &PopupResourcesMap::popupNames); }
};

class PopupBackgroundColorMap final
    : public QEL::Core::SerializedScriptableSingleton<PopupBackgroundColorMap> {
public:
    Engine::Color defaultColor{0.0f, 0.0f, 0.0f, 0.6f};
    std::map<std::string, Engine::Color> popupNames;  // sprite reference -> colour

    Engine::Color GetColor(const Engine::UI::Sprite* backgroundSprite) const;

    static void DescribeFields(auto& t) {
        t.Field("defaultColor", &PopupBackgroundColorMap::defaultColor)
            .Field("popupNames", &PopupBackgroundColorMap::popupNames);
    }
};

}  // namespace TARN::UI

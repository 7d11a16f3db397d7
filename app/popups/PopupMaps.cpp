/*
 * Finds popup templates by class and dimmer colours by background sprite. A class reaches its
 * template in two steps: the type registry gives its registered name, and popupNames turns that
 * into a template name. A class mapped to "Popup-Win" thus loads "Popups/Popup-Win".
 */
#include "app/popups/PopupMaps.h"

#include "app/popups/PopupBase.h"
#include "engine/base/Log.h"
#include "engine/kernel/Resources.h"

TARN_REGISTER_TYPE(TARN::UI::PopupResourcesMap, "PopupResourcesMap")
TARN_REGISTER_TYPE(TARN::UI::PopupBackgroundColorMap, "PopupBackgroundColorMap")

namespace TARN::UI {

const Engine::GameObject* PopupResourcesMap::GetPopupResource(std::type_index popupType) const {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(popupType);
    if (!type) return nullptr;
    const auto it = popupNames.find(type->name);
    return it == popupNames.end() ? nullptr : Engine::Resources::LoadTemplate("Popups/" + it->second);
}

const Engine::TypeInfo* PopupResourcesMap::GetTypeFromName(const std::string& popupName) const {
    // A plain search in order of class name, since the map is keyed the other way round. A mapped
    // class that is not registered also gives null.
    for (const auto& [typeName, templateName] : popupNames)
        if (templateName == popupName) return Engine::TypeRegistry::Find(typeName);
    return nullptr;
}

void PopupResourcesMap::PopulateNames() {
    for (Engine::GameObject* root : Engine::Resources::LoadAllTemplates("Popups")) {
        const PopupBase* popup = root ? root->GetComponent<PopupBase>() : nullptr;
        if (!popup) continue;
        const std::string typeName = Engine::TypeRegistry::NameOf(*popup);
        // emplace leaves an existing entry alone, so running this again over the same templates is
        // silent; only a different template name for a known class is logged.
        if (!popupNames.emplace(typeName, root->GetName()).second && popupNames[typeName] != root->GetName())
            Engine::Log::Error("Two popup templates of class " + typeName + ": " + popupNames[typeName] +
                               " and " + root->GetName());
    }
}

Engine::Color PopupBackgroundColorMap::GetColor(const Engine::UI::Sprite* backgroundSprite) const {
    // No sprite is a normal case: PopUpsController passes null when there is no current screen.
    if (!backgroundSprite) return defaultColor;
    const auto it = popupNames.find(backgroundSprite->GetReference());
    return it == popupNames.end() ? defaultColor : it->second;
}

}  // namespace TARN::UI

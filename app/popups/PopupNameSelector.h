#pragma once
// A designer-set popup template name (buttons that open a popup, tutorial
// steps), chosen from the names in PopupResourcesMap. The editor lists each
// name without its "Popup-" prefix; the value keeps the full name.
#include <string>

namespace TARN::UI {

struct PopupNameSelector {
    std::string popupName;

    // The name as the designer's list shows it.
    std::string DisplayName() const {
        const std::string prefix = "Popup-";
        std::string shown = popupName;
        for (auto at = shown.find(prefix); at != std::string::npos; at = shown.find(prefix))
            shown.erase(at, prefix.size());
        return shown;
    }

    static void DescribeFields(auto& t) { t.Field("popupName", &PopupNameSelector::popupName); }
};

}  // namespace TARN::UI

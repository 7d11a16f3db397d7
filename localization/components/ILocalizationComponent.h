#pragma once
// What every localised text component answers, in the order the designer
// tools call it.
#include <string>

#include "localization/LocaleChangedCallback.h"

namespace TARN::Localization {

class ILocalizationComponent {
public:
    virtual ~ILocalizationComponent() = default;
    virtual const std::string& LocaleItemKey() const = 0;
    // Whether `key` is usable for this component.
    virtual bool LocalizationSettingsValid(const std::string& key) = 0;
    virtual void OnLocaleItemKeyChanged() = 0;
    virtual void OnLocaleChanged() = 0;
};

// The one callback of a component: registered by the component itself and
// by the designer's refresh alike, so the two never list it twice.
inline LocaleChangedCallback LocaleCallbackOf(ILocalizationComponent* component) {
    return LocaleChangedCallback::Of(component, &ILocalizationComponent::OnLocaleChanged);
}

}  // namespace TARN::Localization

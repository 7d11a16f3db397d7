#include "app/analytics/AnalyticOnClick.h"

#include "app/analytics/AAnalyticsController.h"
#include "app/analytics/AnalyticsController.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(TARN::Analytics::AnalyticOnClick, "AnalyticOnClick")

namespace TARN::Analytics {

void AnalyticOnClick::OnClick() {
    const std::string buttonName = GetGameObject()->GetName();
    AnalyticsController::GuiInteractEvent(screenName, AnalyticsController::InteractEventTypes::PointerClick,
                                          buttonName);
    if (AAnalyticsController* backEnd = AAnalyticsController::Instance())
        backEnd->SendInteractionEvent(screenName, buttonName);
}

}  // namespace TARN::Analytics

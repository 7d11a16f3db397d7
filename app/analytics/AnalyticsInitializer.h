#pragma once
// Starts analytics when the sign-in flow asks: picks one of the two
// named-event back ends of its template (both start inactive, since an
// active back end registers itself and destroys the one registered before),
// activates and initialises it, then starts the design-event facade.
//
// The event back end is chosen when tracking is granted and the environment
// is exactly "PROD", "STAGING" or "DEV"; the log-only back end otherwise.
// A single-instance service ("Singletons/AnalyticsInitializer"). Main thread only.
#include <string>

#include "app/analytics/EditorAnalyticsController.h"
#include "app/analytics/EventAnalyticsController.h"
#include "core/singletons/MonoSingleton.h"
#include "engine/base/Object.h"

namespace TARN::Analytics {

class AnalyticsInitializer final : public QEL::Core::MonoSingleton<AnalyticsInitializer> {
public:
    Engine::Ref<EventAnalyticsController> _eventAnalytics;    // designer-set: its template's event back end
    Engine::Ref<EditorAnalyticsController> _editorAnalytics;  // designer-set: its template's log back end

    void Initialize(bool isTrackingPermissionGranted, const std::string& environment);

    static bool ChoosesEventBackEnd(bool isTrackingPermissionGranted, const std::string& environment);

    static void DescribeFields(auto& t) {
        t.Field("_eventAnalytics", &AnalyticsInitializer::_eventAnalytics)
            .Field("_editorAnalytics", &AnalyticsInitializer::_editorAnalytics);
    }
};

}  // namespace TARN::Analytics

#pragma once
// The facade of the design-event analytics: screens report their opening
// and closing, buttons their clicks (AnalyticOnClick), the economy its coin
// and skill-point flows. Every operation is static and sends only when the
// user granted tracking and its sender slot is bound.
//
// Initialize binds the slots: to the design-event service (started, with the
// device id and the environment) for "PROD" and "STAGING", otherwise to the
// log-only EditorModeAnalytics (no value events then). Once the service is
// started, later calls do nothing; a log-only binding is made again by each.
//
// The component itself sits on the analytics start-up object and carries the
// designer's log mode; a second one replaces the first (its object is
// destroyed). Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "app/analytics/EditorModeAnalytics.h"
#include "app/analytics/ResourceTypes.h"
#include "engine/kernel/Behaviour.h"

namespace TARN::Analytics {

class AnalyticsController : public Engine::Behaviour {
public:
    static constexpr const char* keyGuiEvent = "Gui";
    static constexpr const char* keyScreenEvent = "Screen";
    static constexpr const char* keyInteractEvent = "Interaction";
    static constexpr const char* keyAttributionEvent = "Attribution";
    static constexpr const char* keyPerformanceEvent = "Performance";

    enum class ScreenEventTypes { Opened = 0, Closed = 1 };
    enum class InteractEventTypes { PointerClick = 0 };

    using DesignSender = std::function<void(const std::string& eventName)>;
    using DesignWithValueSender = std::function<void(const std::string& eventName, float value)>;
    using ResourceSender =
        std::function<void(ResourceFlowType flow, const std::string& currency, float amount,
                           const std::string& itemType, const std::string& itemId)>;

    static AnalyticsController* Instance() { return s_instance.Get(); }
    // The design-event service has been started.
    static bool Initialized() { return s_initialized; }
    // Raised when the service starts.
    static inline std::vector<std::function<void()>> OnInitialized;

    static void Initialize(bool isPermissionGranted, const std::string& environment);

    // "Gui:Screen:<screen>:Opened" / ":Closed".
    static void GuiScreenEvent(const std::string& screenName, ScreenEventTypes eventType);
    // "Interaction:Screen:<screen>:<interactable>" (the type is not part of the name).
    static void GuiInteractEvent(const std::string& screenName, InteractEventTypes eventType,
                                 const std::string& interactableName);
    static void AttributionEvent(const std::string& channel, const std::string& mediaSource,
                                 const std::string& creative, const std::string& region);
    // "Performance:<type>" with the value; only the service takes values.
    static void VidAdurPerformanceEvent(const std::string& performanceType, float performanceValue);
    static void ResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                              ResourceItemType itemType, const std::string& itemId);

    // Unbinds everything and forgets the permission (process end; tests).
    static void Reset();

    EditorModeAnalytics::EditorModeOutput EditorModeOutput = EditorModeAnalytics::EditorModeOutput::NONE;

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("EditorModeOutput", &AnalyticsController::EditorModeOutput);
    }

private:
    static void SendDesign(const std::string& eventName);

    static inline Engine::Ref<AnalyticsController> s_instance;
    static inline bool s_initialized = false;
    static inline bool _isPermissionGranted = false;
    static inline DesignSender NewDesignEvent;
    static inline DesignWithValueSender NewDesignWithValueEvent;
    static inline ResourceSender NewResourceEvent;
};

}  // namespace TARN::Analytics

/*
 * Builds the colon-separated names of design events and sends them through replaceable function
 * slots. Initialize chooses what the slots point to, and the static event methods then check the
 * consent and their slot before each send, so an event before Initialize is simply dropped.
 * Consent, slots and the started flag are static and shared by the whole process; the component
 * instance only supplies the log mode for the log-only binding.
 */
#include "app/analytics/AnalyticsController.h"

#include "app/analytics/DesignAnalyticsService.h"
#include "engine/base/Log.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

TARN_REGISTER_TYPE(TARN::Analytics::AnalyticsController, "AnalyticsController")

namespace TARN::Analytics {

void AnalyticsController::Awake() {
    AnalyticsController* previous = s_instance.Get();
    if (previous && previous != this) Engine::Destroy(previous->GetGameObject());
    // The newest component takes over. OnDestroy of the replaced one clears the entry only if it
    // still names that component, so this assignment holds.
    s_instance = this;
}

void AnalyticsController::OnDestroy() {
    if (s_instance.Get() == this || s_instance.IsStale()) s_instance = nullptr;
}

void AnalyticsController::Initialize(bool isPermissionGranted, const std::string& environment) {
    if (s_initialized) return;
    _isPermissionGranted = isPermissionGranted;
    // A refusal leaves the slots as they were, since the stored permission already stops each
    // send. The started flag stays false, so a later call with consent can still bind them.
    if (!isPermissionGranted) return;

    // The desktop build has no editor: every run is "on a device".
    if (environment == "PROD" || environment == "STAGING") {
        DesignAnalyticsService::SetCustomId(DeviceUniqueIdentifier());
        DesignAnalyticsService::SetCustomDimension01(environment);
        DesignAnalyticsService::Start();
        NewDesignEvent = [](const std::string& name) { DesignAnalyticsService::NewDesignEvent(name); };
        NewResourceEvent = [](ResourceFlowType flow, const std::string& currency, float amount,
                              const std::string& itemType, const std::string& itemId) {
            DesignAnalyticsService::NewResourceEvent(flow, currency, amount, itemType, itemId);
        };
        NewDesignWithValueEvent = [](const std::string& name, float value) {
            DesignAnalyticsService::NewDesignEvent(name, value);
        };
        // Set before the listeners run, so one that asks Initialized gets true. The loop walks a
        // copy, which lets a listener add further ones.
        s_initialized = true;
        for (const auto& listener : std::vector(OnInitialized))
            if (listener) listener();
        return;
    }

    // Reached with consent for any other key. With "DEV", for example, AnalyticsInitializer picks
    // the event back end, while design events only go to the log. Without a component in the scene
    // the mode is NONE.
    const AnalyticsController* instance = Instance();
    EditorModeAnalytics::OutputMode =
        instance ? instance->EditorModeOutput : EditorModeAnalytics::EditorModeOutput::NONE;
    NewDesignEvent = &EditorModeAnalytics::NewDesignEvent;
    NewResourceEvent = &EditorModeAnalytics::NewResourceEvent;
}

void AnalyticsController::SendDesign(const std::string& eventName) {
    if (_isPermissionGranted && NewDesignEvent) NewDesignEvent(eventName);
}

void AnalyticsController::GuiScreenEvent(const std::string& screenName, ScreenEventTypes eventType) {
    // For Screen_Auth being opened this gives "Gui:Screen:Screen_Auth:Opened". The parts are
    // joined unescaped, so a colon inside a name would add a level.
    SendDesign(std::string(keyGuiEvent) + ":" + keyScreenEvent + ":" + screenName + ":" +
               (eventType == ScreenEventTypes::Opened ? "Opened" : "Closed"));
}

void AnalyticsController::GuiInteractEvent(const std::string& screenName, InteractEventTypes,
                                           const std::string& interactableName) {
    SendDesign(std::string(keyInteractEvent) + ":" + keyScreenEvent + ":" + screenName + ":" +
               interactableName);
}

void AnalyticsController::AttributionEvent(const std::string& channel, const std::string& mediaSource,
                                           const std::string& creative, const std::string& region) {
    // The values follow the key directly, without the "Screen" part of the two events above.
    SendDesign(std::string(keyAttributionEvent) + ":" + channel + ":" + mediaSource + ":" + creative + ":" +
               region);
}

void AnalyticsController::VidAdurPerformanceEvent(const std::string& performanceType,
                                                  float performanceValue) {
    // The value slot is bound only together with the service, so under the log-only binding these
    // events are dropped here.
    if (_isPermissionGranted && NewDesignWithValueEvent)
        NewDesignWithValueEvent(std::string(keyPerformanceEvent) + ":" + performanceType, performanceValue);
}

void AnalyticsController::ResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                                        ResourceItemType itemType, const std::string& itemId) {
    // The item type is turned into text here because the slot takes strings; the flow type passes
    // through as the enum.
    if (_isPermissionGranted && NewResourceEvent)
        NewResourceEvent(flowType, currency, amount, Analytics::ToString(itemType), itemId);
}

// Returns to the state before Initialize, so the next call may bind again. The OnInitialized
// listeners and the registered component stay, so listeners added at start-up hear the next start
// too.
void AnalyticsController::Reset() {
    s_initialized = false;
    _isPermissionGranted = false;
    NewDesignEvent = nullptr;
    NewDesignWithValueEvent = nullptr;
    NewResourceEvent = nullptr;
    EditorModeAnalytics::OutputMode = EditorModeAnalytics::EditorModeOutput::NONE;
    DesignAnalyticsService::Reset();
}

}  // namespace TARN::Analytics

/*
 * Keeps track of the active event back end and puts the consent check in front of it. Enabling a
 * back end makes it the registered one, Initialize stores the consent and the environment, and the
 * public sends then pass their arguments to the virtual counterpart of the subclass. Before
 * Initialize consent counts as refused, so events sent earlier are dropped, not queued.
 */
#include "app/analytics/AAnalyticsController.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/World.h"

namespace TARN::Analytics {

void AAnalyticsController::OnEnable() {
    AAnalyticsController* previous = s_instance.Get();
    if (previous && previous != this) Engine::Destroy(previous->GetGameObject());
    s_instance = this;
}

void AAnalyticsController::OnDestroy() {
    // A back end that was replaced may be destroyed after its successor registered. The comparison
    // keeps it from clearing the successor's entry.
    if (s_instance.Get() == this || s_instance.IsStale()) s_instance = nullptr;
}

// An override must call this or set both fields itself, otherwise the sends stay blocked.
void AAnalyticsController::Initialize(bool isTrackingPermissionGranted, const std::string& environment) {
    _isTrackingPermissionAllowed = isTrackingPermissionGranted;
    _environment = environment;
    // Works on a copy, so a listener may add or remove listeners while the loop runs.
    const auto listeners = OnInitialized;
    for (const auto& listener : listeners)
        if (listener) listener();
}

void AAnalyticsController::SendScreenEvent(const std::string& screenName, const std::string& eventType) {
    if (_isTrackingPermissionAllowed) InternalSendScreenEvent(screenName, eventType);
}

void AAnalyticsController::SendInteractionEvent(const std::string& screenName,
                                                const std::string& interactableName) {
    if (_isTrackingPermissionAllowed) InternalSendInteractionEvent(screenName, interactableName);
}

void AAnalyticsController::SendAttributionEvent(const std::string& channel, const std::string& mediaSource,
                                                const std::string& creative, const std::string& region) {
    if (_isTrackingPermissionAllowed) InternalSendAttributionEvent(channel, mediaSource, creative, region);
}

void AAnalyticsController::SendResourcesEvent(const std::string& flowType, const std::string& currency,
                                              float amount, const std::string& itemType,
                                              const std::string& itemId) {
    if (_isTrackingPermissionAllowed)
        InternalSendResourcesEvent(flowType, currency, amount, itemType, itemId);
}

void AAnalyticsController::SendVidAdurPerformanceEvent(const TextParameters& parameters) {
    if (_isTrackingPermissionAllowed) InternalSendVidAdurPerformanceEvent(parameters);
}

void AAnalyticsController::SendVidAdurPerformanceEvent(const NumberParameters& parameters) {
    if (_isTrackingPermissionAllowed) InternalSendVidAdurPerformanceEvent(parameters);
}

}  // namespace TARN::Analytics

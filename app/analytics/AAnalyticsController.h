#pragma once
// The back end of the named-event analytics: screens, interactions,
// attribution, resources and the per-pawn "Performance" events of a match.
// Every public send goes to its Internal counterpart only while the user
// allows tracking, so nothing leaves the app without consent.
//
// The active back end is the one whose object was enabled last: enabling a
// back end destroys the object of the one registered before. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/kernel/Behaviour.h"

namespace TARN::Analytics {

class AAnalyticsController : public Engine::Behaviour {
public:
    static constexpr const char* KEY_SCREEN_EVENT = "Screen";
    static constexpr const char* KEY_INTERACTION_EVENT = "Interaction";
    static constexpr const char* KEY_ATTRIBUTION_EVENT = "Attribution";
    static constexpr const char* KEY_RESOURCES_EVENT = "ResourcesEvent";
    static constexpr const char* KEY_PERFORMANCE_EVENT = "Performance";
    static constexpr const char* _KEY_ENVIRONMENT = "Environment";

    // Parameters in the order they are sent.
    using TextParameters = std::vector<std::pair<std::string, std::string>>;
    using NumberParameters = std::vector<std::pair<std::string, double>>;

    // The active back end; null when none is enabled.
    static AAnalyticsController* Instance() { return s_instance.Get(); }
    // Raised by every Initialize.
    static inline std::vector<std::function<void()>> OnInitialized;

    virtual void Initialize(bool isTrackingPermissionGranted, const std::string& environment);
    void SendScreenEvent(const std::string& screenName, const std::string& eventType);
    void SendInteractionEvent(const std::string& screenName, const std::string& interactableName);
    void SendAttributionEvent(const std::string& channel, const std::string& mediaSource,
                              const std::string& creative, const std::string& region);
    void SendResourcesEvent(const std::string& flowType, const std::string& currency, float amount,
                            const std::string& itemType, const std::string& itemId);
    void SendVidAdurPerformanceEvent(const TextParameters& parameters);
    void SendVidAdurPerformanceEvent(const NumberParameters& parameters);

    bool isTrackingPermissionAllowed() const { return _isTrackingPermissionAllowed; }
    const std::string& environment() const { return _environment; }

    void OnEnable() override;
    void OnDestroy() override;

protected:
    virtual void InternalSendScreenEvent(const std::string& screenName, const std::string& eventType) = 0;
    virtual void InternalSendInteractionEvent(const std::string& screenName,
                                              const std::string& interactableName) = 0;
    virtual void InternalSendAttributionEvent(const std::string& channel, const std::string& mediaSource,
                                              const std::string& creative, const std::string& region) = 0;
    virtual void InternalSendResourcesEvent(const std::string& flowType, const std::string& currency,
                                            float amount, const std::string& itemType,
                                            const std::string& itemId) = 0;
    virtual void InternalSendVidAdurPerformanceEvent(const TextParameters& parameters) = 0;
    virtual void InternalSendVidAdurPerformanceEvent(const NumberParameters& parameters) = 0;

    std::string _environment;  // the backend environment's key, sent with every event
    bool _isTrackingPermissionAllowed = false;

private:
    static inline Engine::Ref<AAnalyticsController> s_instance;
};

}  // namespace TARN::Analytics

#pragma once
// The log-only back end of the named-event analytics, chosen when tracking
// is not granted or the environment is not a served one: each event becomes
// one log line (when _enableLogs is set). Like every back end it hears
// nothing unless tracking was allowed at Initialize.
#include <string>

#include "app/analytics/AAnalyticsController.h"

namespace TARN::Analytics {

class EditorAnalyticsController : public AAnalyticsController {
public:
    static constexpr const char* LOG_PREFIX = "<color=magenta>>>></color> ";

    bool _enableLogs = true;

    static void DescribeFields(auto& t) { t.Field("_enableLogs", &EditorAnalyticsController::_enableLogs); }

protected:
    void InternalSendScreenEvent(const std::string& screenName, const std::string& eventType) override;
    void InternalSendInteractionEvent(const std::string& screenName,
                                      const std::string& interactableName) override;
    void InternalSendAttributionEvent(const std::string& channel, const std::string& mediaSource,
                                      const std::string& creative, const std::string& region) override;
    void InternalSendResourcesEvent(const std::string& flowType, const std::string& currency, float amount,
                                    const std::string& itemType, const std::string& itemId) override;
    void InternalSendVidAdurPerformanceEvent(const TextParameters& parameters) override;
    void InternalSendVidAdurPerformanceEvent(const NumberParameters& parameters) override;

private:
    void Write(const std::string& line) const;
};

}  // namespace TARN::Analytics

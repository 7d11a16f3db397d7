#pragma once
// Reports where the user came from: a marketing link's "channel",
// "mediasource", "creative" and "region" go to both analytics paths as one
// attribution event. A link that arrives before analytics start is held and
// reported when either path reports itself initialised; each link is
// reported once. A link without a query is logged and never reported, and
// so is one that lacks any of the four values (the attribution needs all
// four; of a repeated key the first value counts; values are percent-decoded).
//
// Scene component. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "app/analytics/MarketingLinks.h"
#include "engine/kernel/Behaviour.h"

namespace TARN::Analytics {

class AttributionLinkController : public Engine::Behaviour {
public:
    static inline bool initialized = false;
    MarketingLinks::DependencyStatus dependencyStatus = MarketingLinks::DependencyStatus::Unchecked;

    // Settings for building links.
    std::string uriPrefix;    // the link domain
    std::string uriTemplate;  // the site, with the query below
    std::string fallbackURL;
    std::string appStoreID;
    std::string bundleId;
    std::string packageName;
    static constexpr const char* TEMPLATE_QUERY =
        "?channel=CHANNEL&creative=CREATIVE&region=REGION&mediasource=MEDIASOURCE";

    // The long marketing link, logged as "Generated Link: <link>".
    std::string CreateLink(const std::string& channel, const std::string& creative, const std::string& region,
                           const std::string& mediaSource) const;
    std::string CreateLink() const { return CreateLink("test_ch", "test_cr", "test_r", "test_ms"); }

    // The received-link event of the service.
    void OnDynamicLinkReceived(const std::string& link);
    // Either analytics path reported itself initialised.
    void OnAnalyticsInitialized();

    const std::string& ReceivedLink() const { return _receivedLink; }
    bool LinkProcessed() const { return _linkProcessed; }

    // The parameters after the first "?": pieces split at "&", each at its
    // first "=" (a piece without one is skipped; the first of a repeated key
    // counts), values percent-decoded.
    static std::map<std::string, std::string> ExtractParameters(const std::string& link);

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& t) {
        t.Field("uriPrefix", &AttributionLinkController::uriPrefix)
            .Field("uriTemplate", &AttributionLinkController::uriTemplate)
            .Field("fallbackURL", &AttributionLinkController::fallbackURL)
            .Field("appStoreID", &AttributionLinkController::appStoreID)
            .Field("bundleId", &AttributionLinkController::bundleId)
            .Field("packageName", &AttributionLinkController::packageName);
    }

private:
    void ProcessLink();

    std::string _receivedLink;
    bool _linkProcessed = false;
    MarketingLinks::ListenerId _linkListener = 0;
};

}  // namespace TARN::Analytics

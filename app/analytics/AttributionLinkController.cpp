/*
 * Holds the latest marketing link until an analytics path is up, then splits its query and reports
 * four of its values as one attribution event. Start subscribes to the link service and to the
 * start signals of both analytics paths; links enter through OnDynamicLinkReceived, signals
 * through OnAnalyticsInitialized, and both can lead to ProcessLink. They share the received link
 * and its processed flag, which keeps a second signal from reporting the same link again.
 * CreateLink goes the other way and builds such a link from the configured settings.
 */
#include "app/analytics/AttributionLinkController.h"

#include <cctype>

#include "app/analytics/AAnalyticsController.h"
#include "app/analytics/DesignAnalyticsSeam.h"
#include "engine/base/Log.h"
#include "engine/kernel/TypeRegistry.h"

TARN_REGISTER_TYPE(TARN::Analytics::AttributionLinkController, "AttributionLinkController")

namespace TARN::Analytics {

namespace {

// Gives 0 to 15 for a hex digit in either case, so 'b' and 'B' both give 11; -1 marks any other
// character, and PercentDecode tests for it.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%xx" becomes its byte and "+" a space; a broken escape stays as it is.
std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // For "%2F" the digits 2 and 15 give 47, the byte of "/"; the loop then skips both
                // digits.
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i] == '+' ? ' ' : text[i];
    }
    return out;
}

std::string PercentEncode(const std::string& text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a UTF-8 byte above 127 can be negative as a plain char, which
    // std::isalnum does not accept and which would spoil the index into the digits.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

}  // namespace

void AttributionLinkController::Start() {
    dependencyStatus = MarketingLinks::CheckDependencies();
    if (dependencyStatus == MarketingLinks::DependencyStatus::Available) {
        Engine::Ref<AttributionLinkController> self(this);
        _linkListener = MarketingLinks::AddListener([self](const std::string& link) {
            if (AttributionLinkController* controller = self.Get()) controller->OnDynamicLinkReceived(link);
        });
        initialized = true;
    } else {
        Engine::Log::Error(
            "Could not resolve all event analytics dependencies: marketing links are not attributed");
    }
    // Both lists outlive this component; the weak handle makes a late call harmless.
    const auto onInitialized = [self = Engine::Ref<AttributionLinkController>(this)] {
        if (AttributionLinkController* controller = self.Get()) controller->OnAnalyticsInitialized();
    };
    // Either path may come up first, so both are watched, whether or not the link service is
    // available.
    AAnalyticsController::OnInitialized.push_back(onInitialized);
    DesignAnalyticsSeam::onInitialized.push_back(onInitialized);
}

void AttributionLinkController::OnDestroy() {
    if (_linkListener) MarketingLinks::RemoveListener(_linkListener);
    // Zero stands for no listener, so a second call removes nothing.
    _linkListener = 0;
}

void AttributionLinkController::OnDynamicLinkReceived(const std::string& link) {
    _receivedLink = link;
    // A new link replaces the held one and clears the flag, so that it gets its own report.
    _linkProcessed = false;
    Engine::Log::Info("Received Dynamic Link: " + link);
    if (DesignAnalyticsSeam::Initialized()) ProcessLink();
}

void AttributionLinkController::OnAnalyticsInitialized() {
    Engine::Log::Info("Analytics initialised: checking for a received Dynamic Link");
    if (!_receivedLink.empty() && !_linkProcessed) ProcessLink();
}

std::map<std::string, std::string> AttributionLinkController::ExtractParameters(const std::string& link) {
    std::map<std::string, std::string> parameters;
    const std::size_t query = link.find('?');
    if (query == std::string::npos) return parameters;
    const std::string text = link.substr(query + 1);
    std::size_t start = 0;
    // The "<=" lets an empty query or a trailing "&" through as one empty piece, which has no "="
    // and is skipped. "a=1&b=2" gives pieces starting at 0 and 4; start then becomes 8, past the
    // length of 7, and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        if (const std::size_t equals = piece.find('='); equals != std::string::npos)
            parameters.emplace(PercentDecode(piece.substr(0, equals)),
                               PercentDecode(piece.substr(equals + 1)));
        start = end + 1;
    }
    return parameters;
}

void AttributionLinkController::ProcessLink() {
    // Set before any check, so a link without the needed values is not tried again at the next
    // start signal.
    _linkProcessed = true;
    if (_receivedLink.find('?') == std::string::npos) {
        Engine::Log::Info("Dynamic Link has no parameters");
        return;
    }
    const auto parameters = ExtractParameters(_receivedLink);
    const auto value = [&parameters](const char* key) -> const std::string* {
        const auto it = parameters.find(key);
        return it == parameters.end() ? nullptr : &it->second;
    };
    const std::string* channel = value("channel");
    const std::string* mediaSource = value("mediasource");
    const std::string* creative = value("creative");
    const std::string* region = value("region");
    if (!channel || !mediaSource || !creative || !region) {
        Engine::Log::Warning(
            "Dynamic Link lacks one of channel, mediasource, creative and region: not attributed");
        return;
    }
    if (DesignAnalyticsSeam::attributionEvent)
        DesignAnalyticsSeam::attributionEvent(*channel, *mediaSource, *creative, *region);
    if (AAnalyticsController* backEnd = AAnalyticsController::Instance())
        backEnd->SendAttributionEvent(*channel, *mediaSource, *creative, *region);  // tests consent itself
}

std::string AttributionLinkController::CreateLink(const std::string& channel, const std::string& creative,
                                                  const std::string& region,
                                                  const std::string& mediaSource) const {
    // TEMPLATE_QUERY with its placeholders filled; built in one go so a value
    // that spells another placeholder stays as it is.
    const std::string site = uriTemplate + "?channel=" + PercentEncode(channel) +
                             "&creative=" + PercentEncode(creative) + "&region=" + PercentEncode(region) +
                             "&mediasource=" + PercentEncode(mediaSource);
    const std::string fallback = PercentEncode(fallbackURL);
    // The site is encoded as a whole so that its own "&" and "=" do not split the outer query. Its
    // values are therefore encoded twice: a space becomes "%20" and then "%2520".
    const std::string link = uriPrefix + "/?link=" + PercentEncode(site) + "&ibi=" + PercentEncode(bundleId) +
                             "&ifl=" + fallback + "&isi=" + PercentEncode(appStoreID) +
                             "&apn=" + PercentEncode(packageName) + "&afl=" + fallback;
    Engine::Log::Info("Generated Link: " + link);
    return link;
}

}  // namespace TARN::Analytics

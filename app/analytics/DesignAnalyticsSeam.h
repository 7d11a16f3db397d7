#pragma once
// How the event-analytics side reaches the design-event facade (the first
// analytics path): slots the facade fills when it is built into the app.
// While a slot is empty that path simply hears nothing, as it would before
// analytics start. Main thread only.
#include <functional>
#include <string>
#include <vector>

namespace TARN::Analytics {

struct DesignAnalyticsSeam {
    // AnalyticsController.Initialize(isPermissionGranted, environment)
    static inline std::function<void(bool, const std::string&)> initialize;
    // AnalyticsController.Initialized
    static inline std::function<bool()> initialized;
    // AnalyticsController.AttributionEvent(channel, mediaSource, creative, region)
    static inline std::function<void(const std::string&, const std::string&, const std::string&,
                                     const std::string&)>
        attributionEvent;
    // AnalyticsController.GuiScreenEvent(screenName, "Opened" or "Closed")
    static inline std::function<void(const std::string&, const std::string&)> guiScreenEvent;
    // Raised by the facade when it reports itself initialised.
    static inline std::vector<std::function<void()>> onInitialized;

    static bool Initialized() { return initialized && initialized(); }
    static void RaiseInitialized() {
        const auto listeners = onInitialized;
        for (const auto& listener : listeners)
            if (listener) listener();
    }
};

}  // namespace TARN::Analytics

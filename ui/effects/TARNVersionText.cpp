/*
 * Turns a numeric build version into a readable label and puts it on a text component each time
 * the object is enabled. The text is looked up on the same object when none is set, and both the
 * raw number and the finished label are logged.
 */
#include "ui/effects/TARNVersionText.h"

#include <cctype>
#include "core/config/Configs.h"
#include "data/environment/ConfigApp.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"

namespace TARN::UI {

std::string FormatVersionLabel(std::int64_t appVersion, const std::string& environment) {
    const std::string digits = std::to_string(appVersion);
    std::string env;
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold.
    for (char c : environment) env += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // For example, 10230004 splits into 1, 023 and 0004, giving "v1.023.0004", while 1234 stays
    // "v1234".
    std::string label =
        digits.size() >= 8 && appVersion > 0
            ? "v" + digits.substr(0, 1) + "." + digits.substr(1, 3) + "." + digits.substr(4, 4)
            : "v" + digits;
    if (env != "prod") label += "_" + env;
    return label;
}

void TARNVersionText::OnEnable() {
    if (!_versionText) _versionText = GetGameObject()->GetComponent<Engine::UI::Text>();
    using QEL::AI::Training::Config::ConfigApp;
    using QEL::AI::Training::Config::Configs;
    std::shared_ptr<ConfigApp> app;
    try {
        app = Configs::Get<ConfigApp>();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        return;
    }
    if (!app) return;
    Engine::Log::Info("Raw Version: " + std::to_string(app->appVersion));
    const std::string label = FormatVersionLabel(app->appVersion, app->apiEnvironment);
    Engine::Log::Info("Processed Version: " + label);
    if (auto* text = _versionText.Get()) text->SetText(label);
}

}  // namespace TARN::UI

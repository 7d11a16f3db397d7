/*
 * Answers from the loaded settings whether this build targets a checked backend; the settings
 * object itself comes from the shared registry, not from here.
 */
#include "data/environment/ConfigApp.h"

#include "core/config/Configs.h"
#include "data/livecontent/ContentIds.h"

namespace QEL::AI::Training::Config {

bool ConfigApp::IsProductionOrStaging() const {
    return TARN::LiveContent::EqualsIgnoreCaseAscii(apiEnvironment, "PROD") ||
           TARN::LiveContent::EqualsIgnoreCaseAscii(apiEnvironment, "STAGING");
}

std::shared_ptr<ConfigApp> ConfigApp::Current() { return Configs::Get<ConfigApp>(); }

}  // namespace QEL::AI::Training::Config

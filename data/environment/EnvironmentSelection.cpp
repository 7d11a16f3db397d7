/*
 * Turns the fetched list and the app settings into one verdict, without requests or side effects.
 * ChooseEnvironment first finds the entry, then applies the maintenance and version rules to it.
 */
#include "data/environment/EnvironmentSelection.h"

#include "data/livecontent/ContentIds.h"

namespace TARN::Environment {

bool IsInMaintenanceFor(const APIEnvironment& environment, const std::string& targetPlatform) {
    if (targetPlatform == "android") return environment.androidMaintenance;
    if (targetPlatform == "ios") return environment.iOSMaintenance;
    // The list has flags for the two phone platforms only; the general
    // "maintenance" member is informational, so every other build passes.
    return false;
}

EnvironmentChoice ChooseEnvironment(const APIConfigResult& list, const QEL::AI::Training::Config::ConfigApp& app) {
    std::shared_ptr<APIEnvironment> configured;
    std::shared_ptr<APIEnvironment> submission;
    for (const auto& environment : list.environments) {
        if (!environment) continue;
        // The first match is kept, so later entries with the same key are ignored.
        if (!configured && LiveContent::EqualsIgnoreCaseAscii(environment->key, app.apiEnvironment))
            configured = environment;
        if (!submission && environment->key == "SUBMISSION") submission = environment;
    }

    EnvironmentChoice choice;
    // With appVersion 10300, a SUBMISSION entry of version 10300 wins; at 10200 the configured
    // entry is used, which may be null.
    choice.environment = (submission && submission->version == app.appVersion) ? submission : configured;
    // The verdict still has its default here, NoEnvironment.
    if (!choice.environment) return choice;

    choice.verdict = EnvironmentVerdict::Pass;
    if (!app.IsProductionOrStaging()) return choice;
    const APIEnvironment& chosen = *choice.environment;
    // For an environment at 10300 under maintenance, apps at 10200 and 10300 are blocked, while
    // 10400 passes.
    if (IsInMaintenanceFor(chosen, app.targetPlatform) && app.appVersion <= chosen.version)
        choice.verdict = EnvironmentVerdict::Maintenance;
    else if (app.appVersion < chosen.version)
        choice.verdict = EnvironmentVerdict::UpdateRequired;
    return choice;
}

}  // namespace TARN::Environment

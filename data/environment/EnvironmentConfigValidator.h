#pragma once
// Picks the backend environment at run time. The build names the
// environment it wants (ConfigApp); the environment list on the
// configuration host says where that environment lives, which app version
// it needs and whether it is in maintenance. One check fetches the list,
// chooses (EnvironmentSelection.h), points the game-API client at the
// chosen environment and either passes or blocks the app with the
// maintenance notice or the update popup.
//
// The sign-in flow runs the first check (Validate); afterwards the service
// checks again every validateFrequency seconds of unscaled time, so a pause
// (time scale 0) does not stop it. A blocked check stays "running": no
// periodic check starts behind an open notice, and only the notice's
// confirm button starts another.
//
// A single-instance service ("Singletons/EnvironmentConfigValidator"),
// kept across scene loads. Main thread only.
#include <functional>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "engine/kernel/Routine.h"

namespace TARN {

class EnvironmentConfigValidator final : public QEL::Core::MonoSingleton<EnvironmentConfigValidator> {
public:
    using Action = std::function<void()>;  // may be empty

    // --- designer-set ---
    float validateFrequency = 60.0f;     // seconds of unscaled time between passing checks
    std::string maintenanceModeBodyKey;  // text key of the maintenance notice's body
    std::string confirmButtonLabelKey;   // text key of its confirm button
    std::string versionMismatchBodyKey;  // kept for the designers; the checks do not show it
    // Development switches the checks do not read.
    bool ignoreApiResponse = true;
    bool simulateMaintenanceMode = false;
    bool simulateVersionMismatch = false;

    // --- run time ---
    bool IsInvalid = false;        // set when the maintenance notice opens, never cleared
    double nextValidateTime = 0.0;  // unscaled seconds
    bool validating = false;       // a check is running (or blocked)

    // Starts a check. `retryCallback` is offered by the error popup when the
    // list cannot be fetched; `successCallback` runs when the check passes.
    void Validate(Action retryCallback, Action successCallback);

    static void DescribeFields(auto& t) {
        t.Field("validateFrequency", &EnvironmentConfigValidator::validateFrequency)
            .Field("maintenanceModeBodyKey", &EnvironmentConfigValidator::maintenanceModeBodyKey)
            .Field("confirmButtonLabelKey", &EnvironmentConfigValidator::confirmButtonLabelKey)
            .Field("versionMismatchBodyKey", &EnvironmentConfigValidator::versionMismatchBodyKey)
            .Field("ignoreApiResponse", &EnvironmentConfigValidator::ignoreApiResponse)
            .Field("simulateMaintenanceMode", &EnvironmentConfigValidator::simulateMaintenanceMode)
            .Field("simulateVersionMismatch", &EnvironmentConfigValidator::simulateVersionMismatch);
    }

    ~EnvironmentConfigValidator() override;

private:
    void Start() override;
    void Update() override;

    Engine::Routine ValidateRoutine(Action retryCallback, Action successCallback);
    void ShowMaintenanceNotice(Action retryCallback, Action successCallback);
    static void ShowApplicationUpdate();
};

}  // namespace TARN

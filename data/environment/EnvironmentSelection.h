#pragma once
// The decision of one environment check, apart from the requests and popups
// around it, so it can be read (and tested) as the table it is:
//
// 1. The configured environment is the first list entry whose "key" equals
//    ConfigApp.apiEnvironment without regard to case.
// 2. An entry keyed exactly "SUBMISSION" whose "version" equals the app's
//    version wins over it (store review builds talk to their own backend).
// 3. No environment: the app must update.
// 4. Only "PROD" and "STAGING" builds are checked further:
//    - the platform's maintenance flag set and appVersion <= "version":
//      maintenance (a build newer than the environment passes even then);
//    - otherwise appVersion < "version": the app must update.
//
// The platform's maintenance flag: "android" reads "androidMaintenance",
// "ios" reads "iOSMaintenance", "linux" (this desktop build) reads the
// platform-neutral "maintenance", and "editor" and "docker" read none.
#include <memory>

#include "data/backend/api/models/APIConfigResult.h"
#include "data/environment/ConfigApp.h"

namespace TARN::Environment {

enum class EnvironmentVerdict {
    Pass = 0,
    NoEnvironment = 1,   // no entry matched: the update popup
    Maintenance = 2,     // the maintenance notice
    UpdateRequired = 3,  // the app is older than the environment: the update popup
};

struct EnvironmentChoice {
    std::shared_ptr<APIEnvironment> environment;  // null with NoEnvironment
    EnvironmentVerdict verdict = EnvironmentVerdict::NoEnvironment;
};

EnvironmentChoice ChooseEnvironment(const APIConfigResult& list, const QEL::AI::Training::Config::ConfigApp& app);

// The maintenance flag that applies to `targetPlatform` (see above).
bool IsInMaintenanceFor(const APIEnvironment& environment, const std::string& targetPlatform);

}  // namespace TARN::Environment

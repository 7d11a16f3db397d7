/*
 * Runs the environment check as a coroutine: fetch the list, let ChooseEnvironment decide, then
 * act on the verdict. Validate and the timer in Update both lead into ValidateRoutine, and the
 * validating flag keeps the timer from starting a second check meanwhile. A pass or a failed fetch
 * clears the flag; a blocking verdict leaves it set. The chosen environment is published through
 * GlobalData and the game API before the verdict is acted on.
 */
#include "data/environment/EnvironmentConfigValidator.h"

#include <memory>
#include <optional>

#include "data/backend/api/APIManager.h"
#include "data/backend/api/TARNGameAPIPaths.h"
#include "data/environment/ConfigApp.h"
#include "data/environment/EnvironmentPopups.h"
#include "data/environment/EnvironmentSelection.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "data/livecontent/PendingAnswer.h"
#include "engine/base/Log.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"

namespace TARN {
using API::Transport::TARNWebResult;
using Environment::EnvironmentVerdict;
using QEL::AI::Training::Config::ConfigApp;

EnvironmentConfigValidator::~EnvironmentConfigValidator() = default;

// The first periodic check waits one full interval, so with 60 seconds a service started at 5
// checks after 65.
void EnvironmentConfigValidator::Start() { nextValidateTime = Engine::Time::unscaledTime() + validateFrequency; }

void EnvironmentConfigValidator::Update() {
    if (validating || Engine::Time::unscaledTime() <= nextValidateTime) return;
    // Periodic checks carry no callbacks, so a pass is silent and an error popup gets an empty
    // retry action.
    Validate({}, {});
}

// Does not look at validating, which is how the notice's confirm button gets through while the
// blocked check still holds the flag.
void EnvironmentConfigValidator::Validate(Action retryCallback, Action successCallback) {
    if (!IsActiveAndEnabled()) {
        Engine::Log::Error("EnvironmentConfigValidator: cannot check while disabled");
        return;
    }
    validating = true;
    StartCoroutine(ValidateRoutine(std::move(retryCallback), std::move(successCallback)));
}

Engine::Routine EnvironmentConfigValidator::ValidateRoutine(Action retryCallback, Action successCallback) {
    validating = true;
    const std::shared_ptr<ConfigApp> config = ConfigApp::Current();
    API::APIManager* manager = API::APIManager::instance();
    if (!manager || !manager->gameAPI) {
        Engine::Log::Error("No game API to fetch the environment list with");
        validating = false;
        co_return;
    }

    // Shared between this routine and the callback, so the slot still exists if the answer arrives
    // after the routine is gone.
    auto answer = std::make_shared<LiveContent::PendingAnswer<TARNWebResult<APIConfigResult>>>();
    manager->gameAPI->GetConfig([answer](const TARNWebResult<APIConfigResult>& result) { answer->result = result; });
    co_await answer;

    // A copy, because an empty answer is turned into an error below without touching the received
    // result.
    TARNWebResult<> failure = answer->result->webResult;
    if (!failure.HasError() && !answer->result->data) {
        // An empty answer is a broken list, not a list without our
        // environment: the user is asked to retry, not to update the app.
        failure.responseResult = Engine::Net::TransferResult::DataProcessingError;
        failure.responseText = "The environment list is empty";
    }
    if (failure.HasError()) {
        // nextValidateTime stays where it was, so the periodic check tries
        // again on the next frame.
        validating = false;
        if (auto& showWebError = GlobalDataHooks::Get().showWebError) showWebError(failure, {}, retryCallback);
        co_return;
    }

    const Environment::EnvironmentChoice choice = Environment::ChooseEnvironment(*answer->result->data, *config);
    if (choice.verdict == EnvironmentVerdict::NoEnvironment) {
        // validating stays true on this path, so no periodic check runs behind the update popup.
        ShowApplicationUpdate();
        co_return;
    }

    // Set for blocking verdicts too, so the client already points at the chosen environment while
    // a notice is open.
    GlobalData::targetEnvironment = choice.environment;
    manager->gameAPI->SetServerPath(choice.environment->url);
    // Addresses that depend on the environment (the model configuration)
    // follow the one chosen here.
    API::TARNGameAPIPaths::SetTargetEnvironmentSource([] {
        // Read at each call rather than captured, so a later check that picks another environment
        // takes effect without a new source.
        const auto chosen = GlobalData::targetEnvironment;
        return chosen ? chosen->key : std::string();
    });
    Engine::Log::Info("API Environment ->\n" + choice.environment->ToString());

    if (choice.verdict == EnvironmentVerdict::Maintenance) {
        ShowMaintenanceNotice(std::move(retryCallback), std::move(successCallback));
        co_return;
    }
    if (choice.verdict == EnvironmentVerdict::UpdateRequired) {
        Engine::Log::Info("Version mismatch. Current Environment Version: " +
                          std::to_string(choice.environment->version) +
                          " Config AppVersion: " + std::to_string(config->appVersion));
        ShowApplicationUpdate();
        co_return;
    }

    // Counted from the end of the check, so a slow fetch does not shorten the pause before the
    // next one.
    nextValidateTime = Engine::Time::unscaledTime() + validateFrequency;
    if (successCallback) successCallback();
    validating = false;
}

void EnvironmentConfigValidator::ShowMaintenanceNotice(Action retryCallback, Action successCallback) {
    IsInvalid = true;
    Environment::MaintenanceNotice notice;
    notice.bodyTextKey = maintenanceModeBodyKey;
    notice.bodyTextParams = {ConfigApp::Current()->apiEnvironment};
    notice.confirmButtonTextKey = confirmButtonLabelKey;
    notice.showConfirmButton = true;
    notice.preventClosing = true;
    // The notice can outlive this service; the click tests the reference first and then does
    // nothing.
    Engine::Ref<EnvironmentConfigValidator> self(this);
    notice.onConfirmButtonClicked = [self, retryCallback, successCallback] {
        if (self) self->Validate(retryCallback, successCallback);
    };
    if (auto& show = Environment::EnvironmentPopups::Get().showMaintenanceNotice) {
        show(notice);
    } else {
        Engine::Log::Warning("The backend is in maintenance (no popup service to show the notice)");
    }
    // Stops scaled time behind the notice; the check timer uses unscaled time and is not affected.
    Engine::Time::SetTimeScale(0.0);
}

void EnvironmentConfigValidator::ShowApplicationUpdate() {
    if (auto& show = Environment::EnvironmentPopups::Get().showApplicationUpdate) {
        show();
    } else {
        Engine::Log::Warning("This app version must be updated (no popup service to show it)");
    }
}

}  // namespace TARN

TARN_REGISTER_TYPE(TARN::EnvironmentConfigValidator, "EnvironmentConfigValidator")

#include "app/analytics/AnalyticsInitializer.h"

#include "app/analytics/DesignAnalyticsSeam.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

TARN_REGISTER_TYPE(TARN::Analytics::AnalyticsInitializer, "AnalyticsInitializer")

namespace TARN::Analytics {

bool AnalyticsInitializer::ChoosesEventBackEnd(bool isTrackingPermissionGranted,
                                               const std::string& environment) {
    // A desktop build never runs inside the editor, so only consent and the
    // environment decide.
    return isTrackingPermissionGranted &&
           (environment == "PROD" || environment == "STAGING" || environment == "DEV");
}

void AnalyticsInitializer::Initialize(bool isTrackingPermissionGranted, const std::string& environment) {
    Engine::DontDestroyOnLoad(GetGameObject()->GetTransform()->GetRoot()->GetGameObject());

    AAnalyticsController* chosen = nullptr;
    if (ChoosesEventBackEnd(isTrackingPermissionGranted, environment))
        chosen = _eventAnalytics.Get();
    else
        chosen = _editorAnalytics.Get();
    if (chosen) {
        chosen->GetGameObject()->SetActive(true);
        chosen->Initialize(isTrackingPermissionGranted, environment);
    } else {
        // Activating one back end destroys the other's object, so a later
        // sign-in that would choose the other finds it gone.
        Engine::Log::Warning("The chosen analytics back end is gone; analytics stay as they were");
    }

    const auto& target = GlobalData::targetEnvironment;
    if (DesignAnalyticsSeam::initialize)
        DesignAnalyticsSeam::initialize(isTrackingPermissionGranted, target ? target->key : "");
}

}  // namespace TARN::Analytics

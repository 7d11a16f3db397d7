/*
 * Marks the controller's object to survive scene loads and installs a hook that reads Active at
 * each call.
 */
#include "tools/AutomationController.h"

#include "data/global/GlobalDataHooks.h"

namespace TARN::Tools {

void AutomationController::Awake() { Engine::DontDestroyOnLoad(GetGameObject()); }

void AutomationController::InstallGlobalDataHooks() {
    GlobalDataHooks::Get().automationActive = [] { return Active; };
}

}  // namespace TARN::Tools

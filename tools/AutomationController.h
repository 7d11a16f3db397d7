#pragma once
// The automated match runs that a developer starts: while one runs, Active
// is set and the parts that would talk to the backend (the profile refresh,
// the results screen) stay quiet.
//
// A single-instance service kept across scene loads. The shared game state
// reads Active through GlobalDataHooks (InstallGlobalDataHooks at start-up).
#include "core/singletons/MonoSingleton.h"

namespace TARN::Tools {

class AutomationController final : public QEL::Core::MonoSingleton<AutomationController> {
public:
    // An automated match sequence is running.
    static inline bool Active = false;

    // Lets GlobalData read Active.
    static void InstallGlobalDataHooks();

    void Awake() override;
};

}  // namespace TARN::Tools

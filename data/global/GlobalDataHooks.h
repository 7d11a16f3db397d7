#pragma once
// The services above the data layer that the shared game state calls: the
// error and message popups, the battle pass and the automation switch.
//
// Data sits below them and must not include them, yet the refreshers have to
// open a popup or start the battle pass. We weighed an interface per service
// against one table of functions; the table keeps the data side to a single
// header and lets each service fill only its own slot at start-up
// (TARN::Popups::InstallGlobalDataHooks, TARN::BattlePass::BattlePassManager::
// InstallGlobalDataHooks, TARN::Tools::AutomationController::
// InstallGlobalDataHooks). An empty slot makes the call do nothing; where the
// user would have seen something, that is logged.
#include <functional>
#include <memory>
#include <string>

#include "data/backend/api/models/battlepass/UserBattlePassDataResult.h"
#include "data/backend/api/transport/TARNWebResult.h"

namespace TARN {

struct GlobalDataHooks {
    using Action = std::function<void()>;  // may be empty
    using BattlePassCallback = std::function<void(std::shared_ptr<BattlePass::UserBattlePassDataResult>)>;

    // The shared error popup: shown (or reused when already on top) and set
    // up with the failed result, a cancel and a retry action.
    std::function<void(const API::Transport::TARNWebResult<>& result, Action cancel, Action retry)> showWebError;
    // The message popup with a plain text.
    std::function<void(const std::string& text)> showMessage;
    // BattlePassManager::Init: loads the pass and calls back with it (or null).
    std::function<void(BattlePassCallback callback)> initBattlePass;
    // AutomationController::Active: an automated match sequence is running.
    std::function<bool()> automationActive;

    // The one table of the process. Main thread only.
    static GlobalDataHooks& Get();
    // Empties every slot (tests).
    static void Clear();
};

}  // namespace TARN

/*
 * Hooks the creation of the action feed onto the match's one-time initialization callback. When it
 * fires, the feed template is loaded and instantiated; a template that fails to load is logged and
 * the match goes on without a feed.
 */
#include "ui/feed/ActionFeedStage.h"

#include "core/callbacks/Action.h"
#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/World.h"
#include "engine/render/RenderSystem.h"
#include "match/game/TARNGame.h"
#include "ui/feed/NotificationController.h"

namespace TARN::UI::ActionLog {

void ActionFeedStage::InstallForWindowedRun() {
    Game::TARNGame::onInitialized.AddOneTimeCallback(QEL::Core::Callbacks::Action([] {
        // Checked when the callback runs rather than at installation, so the render system may be
        // created in between.
        if (!Engine::RenderSystem::Current()) return;
        const Engine::GameObject* stored = Engine::Resources::LoadTemplate(NotificationController::TEMPLATE_PATH);
        if (!stored) {
            Engine::Log::Error(std::string("The action feed template ") + NotificationController::TEMPLATE_PATH +
                               " could not be loaded");
            return;
        }
        Engine::Instantiate(stored);
    }));
}

}  // namespace TARN::UI::ActionLog

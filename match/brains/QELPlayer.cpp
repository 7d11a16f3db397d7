/*
 * Finds or creates the two brains of a player and binds each to the model loaded for its settings.
 * EnsureBrains fills the Brain1 and Brain2 slots and runs again ahead of InitAgent1, InitAgent2
 * and DisableBrain2, so these do not depend on creation having done it. Rewards go to Brain1
 * alone. Both agents are released here on destruction, because disabling an agent does not release
 * it.
 */
#include "match/brains/QELPlayer.h"

#include <stdexcept>
#include <vector>

#include "core/callbacks/AppTracker.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/brains/QELAgent.h"
#include "match/brains/TARNBrain.h"
#include "match/data/DataUtils.h"

TARN_REGISTER_TYPE(QEL::AI::Player::QELPlayer, "QELPlayer")

namespace QEL::AI::Player {

using QEL::AI::Brain::QELBrain;

void QELPlayer::InitializeDependencies() {
    EnsureBrains();
}

void QELPlayer::EnsureBrains() {
    if (Brain1 && Brain2) return;
    std::vector<QELBrain*> found = GetGameObject()->GetComponentsInChildren<QELBrain>(true);
    // Brains already in a slot are taken out of the candidates, so one brain cannot fill both. If
    // only Brain2 was assigned, Brain1 takes the first of the remaining ones, or a new child when
    // none is left.
    std::erase_if(found, [this](QELBrain* brain) { return brain == Brain1.Get() || brain == Brain2.Get(); });
    auto resolve = [&](Engine::Ref<QELBrain>& slot, const char* name) {
        if (slot) return;
        if (!found.empty()) {
            slot = found.front();
            found.erase(found.begin());
            return;
        }
        Engine::GameObject* child = Engine::GameObject::Create(name, GetTransform());
        slot = child->AddComponent<QEL::AI::Brain::TARNBrain>();
    };
    resolve(Brain1, "Brain1");
    resolve(Brain2, "Brain2");
}

void QELPlayer::Initialize(const std::string& id, QEL::AI::Teams::TeamID teamID) {
    vidAdurId = id;
    TeamID = teamID;
    isInitialized = true;
}

void QELPlayer::InitAgent(QELPlayer& player, QELBrain* brain,
                          const QEL::AI::Training::Config::AgentConfig& config, BrainMode brainMode,
                          QEL::AI::Game::GameMode gameMode, const char* which) {
    if (!brain) throw std::logic_error(player.GetGameObject()->GetName() + " has no " + which);
    // The model is loaded before Init is called, so an error from GetModel leaves the brain's
    // current binding untouched.
    auto model =
        QEL::AI::Data::DataUtils::GetModel(config.modelId, gameMode == QEL::AI::Game::GameMode::Gameplay);
    brain->Init(&player, config, brainMode, std::move(model));
}

void QELPlayer::InitAgent1(const QEL::AI::Training::Config::AgentConfig& config, BrainMode brainMode,
                           QEL::AI::Game::GameMode gameMode) {
    EnsureBrains();
    trainingConfig = config;
    InitAgent(*this, Brain1.Get(), config, brainMode, gameMode, "Brain1");
}

void QELPlayer::InitAgent2(const QEL::AI::Training::Config::AgentConfig& config, BrainMode brainMode,
                           QEL::AI::Game::GameMode gameMode) {
    EnsureBrains();
    InitAgent(*this, Brain2.Get(), config, brainMode, gameMode, "Brain2");
}

void QELPlayer::DisableBrain2() {
    EnsureBrains();
    if (QELBrain* brain = Brain2.Get()) brain->GetGameObject()->SetActive(false);
}

void QELPlayer::Reward(const char* name) {
    if (QELBrain* brain = Brain1.Get()) brain->ApplyIncentive(name);
}

void QELPlayer::OnDestroyed() {
    // At application quit the agents are left alone; the release below is for a player destroyed
    // while the game goes on.
    if (::AppTracker::isQuitting()) return;
    for (const auto& slot : {Brain1, Brain2})
        if (QELBrain* brain = slot.Get())
            if (QELAgent* agent = brain->Agent()) agent->Release();
}

}  // namespace QEL::AI::Player

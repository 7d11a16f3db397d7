#pragma once
// The pawn scene with the two long side walls of a 28 m wide pitch (faces at
// z = -14 and z = 14, on the wall layer, named as the arena names them),
// the form action types registered, and a pawn's controller running
// archetypes made by the test. The pass target marks and the action records
// are collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterTypes.h"
#include "data/bundles/BundlesManager.h"
#include "data/environment/ConfigApp.h"
#include "data/global/ArenaData.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/Physics.h"
#include "match/players/formactions/FormAction.h"
#include "match/players/formactions/FormActionTypes.h"
#include "match/players/formactions/FormActionsController.h"
#include "match/players/formactions/FormActionsList.h"
#include "tests/match/players/PawnFixture.h"

namespace FormActionTests {

using QEL::AI::Teams::TeamID;
using TARN::Player::PlayerForm;

constexpr int kObstacleLayer = 7;
constexpr float kWallFaceZ = 14.0f;

class PassFixture : public PawnTests::PawnFixture {
protected:
    using FormAction = TARN::Player::Actions::FormAction;
    using FormActionsController = TARN::Player::Actions::FormActionsController;

    void SetUp() override {
        PawnFixture::SetUp();
        TARN::Player::Actions::RegisterFormActionTypes();
        // The pawn template's avatar controller.
        if (!Engine::TypeRegistry::Find("SimpleCharacterController"))
            Corvane::Character::RegisterCharacterTypes();
        // The arena with its catalogue and skin, so the goals are where the
        // template puts them (x = -36 and x = 36).
        QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>(
            "AppSettings.json");
        game->arena()->arenaData = Engine::Resources::Load<TARN::ArenaData>("Match/ArenaData");
        game->arena()->Initialize();
        southWall = Wall("FieldWall_South", -kWallFaceZ - 0.5f);
        northWall = Wall("FieldWall_North", kWallFaceZ + 0.5f);
        FormAction::seams.markAsPassTarget = [this](PlayerForm& receiver, float seconds) {
            marked.push_back(&receiver);
            markSeconds = seconds;
        };
        FormAction::seams.logActionRecord = [this](PlayerForm&,
                                                   const TARN::Player::Actions::ActionRecord& record) {
            records.push_back(record);
        };
        Frames(1);
    }

    void TearDown() override {
        FormAction::seams = {};
        PawnFixture::TearDown();
        TARN::Bundles::BundlesManager::UnloadAll();
    }

    Engine::GameObject* Wall(const char* name, float z) {
        Engine::GameObject* wall = Engine::GameObject::Create(name);
        wall->SetLayer(kObstacleLayer);
        wall->GetTransform()->SetPosition({0.0f, 5.5f, z});
        wall->AddComponent<Engine::BoxCollider>()->SetSize({46.8f, 13.0f, 1.0f});
        return wall;
    }

    // Runs `archetype` (named after its class) on `form`'s controller.
    template <typename T>
    T* Run(PlayerForm* form, T& archetype, const char* name) {
        archetype.SetName(name);
        archetype.isEnabled = true;
        list.actions = {&archetype};
        auto* controller = form->GetGameObject()->GetComponent<FormActionsController>();
        if (!controller) controller = form->GetGameObject()->AddComponent<FormActionsController>();
        controller->SetActionArchetypes(&list);
        controller->Initialize(*form);
        controller->ChangeToAction<T>(true);
        current = controller;
        return static_cast<T*>(controller->currentAction());
    }

    bool Ended() const {
        return current && current->currentAction() && current->currentAction()->isTerminated;
    }

    // Frames until the running copy has ended; false when it never does.
    bool RunUntilEnded(int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !Ended(); ++i) Frames(1);
        return Ended();
    }

    // Frames until the ball has left its holder (or the copy ended).
    void RunUntilKicked(int maxFrames = 50) {
        for (int i = 0; i < maxFrames && game->ball()->possessingPlayer && !Ended(); ++i) Frames(1);
    }

    // Let last positions and the physics scene catch up with placed pawns.
    void Settle() {
        Frames(1);
        Engine::Physics::SyncTransforms();
    }

    TARN::Player::Actions::FormActionsList list;
    FormActionsController* current = nullptr;
    Engine::GameObject* southWall = nullptr;
    Engine::GameObject* northWall = nullptr;
    std::vector<PlayerForm*> marked;
    float markSeconds = 0.0f;
    std::vector<TARN::Player::Actions::ActionRecord> records;
};

}  // namespace FormActionTests

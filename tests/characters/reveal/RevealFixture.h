#pragma once
// A reveal scene as the designers lay it out: four spawn points in a row
// under one parent, a single spawn in the middle, stickers with an image
// renderer, a glow template, a continue canvas and the reveal manager, with
// the look services of LookScene.
#include <memory>
#include <string>
#include <vector>

#include "characters/look/LookTypes.h"
#include "characters/reveal/RevealManager.h"
#include "characters/reveal/RevealTierVisualData.h"
#include "engine/kernel/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/characters/CharacterScene.h"
#include "tests/characters/look/LookFixture.h"

namespace RevealTests {

using TARN::DudAzezi::RevealManager;

struct RevealLayout {
    RevealManager* manager = nullptr;
    Engine::GameObject* spawnParent = nullptr;
    std::vector<Engine::Transform*> spawns;  // player 1..4
    Engine::Transform* single = nullptr;
    std::vector<Engine::GameObject*> stickers;  // player 1..4, then single
    Engine::GameObject* continueCanvas = nullptr;
    Engine::GameObject* glowTemplate = nullptr;
};

// A sticker: a small quad whose renderer is the sticker image.
Engine::GameObject* Sticker(const std::string& name);
// A grey stage floor under the spawn row.
Engine::GameObject* Floor();

// Builds the layout in the active scene; figures face -z (towards a camera
// placed on -z looking along +z).
inline RevealLayout BuildRevealScene(float startTime, float endTime) {
    TARN::DudAzezi::RegisterLookTypes();
    CharacterTests::RegisterStandInInputs();
    RevealLayout l;
    l.spawnParent = Engine::GameObject::Create("SpawnPoints");
    const float xs[4] = {-2.1f, -0.7f, 0.7f, 2.1f};
    for (int i = 0; i < 4; ++i) {
        auto* spawn = Engine::GameObject::Create("Player" + std::to_string(i + 1) + "Spawn",
                                                 l.spawnParent->GetTransform());
        spawn->GetTransform()->SetLocalPosition({xs[i], 0.0f, 0.0f});
        spawn->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        l.spawns.push_back(spawn->GetTransform());
    }
    auto* single = Engine::GameObject::Create("SingleSpawn", l.spawnParent->GetTransform());
    single->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    l.single = single->GetTransform();
    for (int i = 0; i < 5; ++i) l.stickers.push_back(Sticker("Sticker" + std::to_string(i)));
    l.continueCanvas = Engine::GameObject::Create("ContinueCanvas");

    // The glow: a stored template with a particle system, copied per rare figure.
    auto* glowSource = Engine::GameObject::Create("Glow");
    auto* particles = Engine::GameObject::Create("Particles", glowSource->GetTransform());
    particles->AddComponent<Engine::ParticleSystem>();
    Engine::GameObject::Create("Sparkles", particles->GetTransform());
    glowSource->SetActive(false);
    l.glowTemplate = glowSource;

    auto* host = Engine::GameObject::Create("Reveal");
    l.manager = host->AddComponent<RevealManager>();
    l.manager->_revealStartTime = startTime;
    l.manager->_revealEndTime = endTime;
    l.manager->_continueCanvas = l.continueCanvas;
    l.manager->_player1Spawn = l.spawns[0];
    l.manager->_player2Spawn = l.spawns[1];
    l.manager->_player3Spawn = l.spawns[2];
    l.manager->_player4Spawn = l.spawns[3];
    l.manager->_singlePlayerSpawn = l.single;
    l.manager->_player1Sticker = l.stickers[0];
    l.manager->_player2Sticker = l.stickers[1];
    l.manager->_player3Sticker = l.stickers[2];
    l.manager->_player4Sticker = l.stickers[3];
    l.manager->_singlePlayerSticker = l.stickers[4];
    l.manager->particleTemplate = l.glowTemplate;
    l.manager->spawnPointsParent = l.spawnParent;
    l.manager->spawnPointsPositionZ = {0.0f, 1.5f};
    return l;
}

// Rarity visuals with a colour per rarity above common.
inline std::unique_ptr<TARN::UI::RevealTierVisualData> MakeTierVisuals() {
    auto visuals = std::make_unique<TARN::UI::RevealTierVisualData>();
    visuals->tiers = {{TARN::RarityEnum::elite, {0.2f, 0.4f, 0.3f, 0.5f}, "", ""},
                      {TARN::RarityEnum::rare, {0.1f, 0.2f, 0.45f, 0.5f}, "", ""},
                      {TARN::RarityEnum::mythic, {0.45f, 0.1f, 0.3f, 0.5f}, "", ""}};
    return visuals;
}

}  // namespace RevealTests

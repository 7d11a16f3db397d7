#pragma once
// The reveal scene: shows newly received VurAvur on spawn points with the
// UI rig and a physical controller, gives each a rarity glow and sticker,
// lets each jump a moment later, plays the reveal music and, after a fixed
// delay, shows the continue button that leads to the main menu.
//
// The music and the scene change belong to the app shell above this layer;
// it reaches them through `hooks`, which the shell fills at start-up. An
// empty slot is logged and skipped.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "characters/reveal/RevealTierVisualData.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "data/backend/api/models/CharacterData.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Transform.h"

namespace TARN::DudAzezi {

class VidAdurCharacterController;

class RevealManager : public QEL::Core::CoreBehaviour {
public:
    enum class DebugRevealMode : int { None = 0, SinglePlayer = 1, Team = 2 };

    struct Hooks {
        std::function<void()> playRevealMusic;  // SoundManager.PlayMusic_RevealScreen
        std::function<void()> loadMainMenu;     // the main menu, no transition, reveal scene unloaded
    };
    static inline Hooks hooks;

    std::vector<Engine::Ref<VidAdurCharacterController>> _characterControllers;
    float _revealStartTime = 5.0f;  // seconds before a team is shown
    float _revealEndTime = 10.0f;   // seconds before the continue button is shown
    Engine::Ref<Engine::GameObject> _continueCanvas;
    Engine::Ref<Engine::Object> _characterSettings;  // designer reference; not read
    Engine::Ref<Engine::Transform> _singlePlayerSpawn, _player1Spawn, _player2Spawn, _player3Spawn,
        _player4Spawn;
    // Stickers: objects whose renderer is the sticker image (its "_MainTex" the sprite).
    Engine::Ref<Engine::GameObject> _singlePlayerSticker, _player1Sticker, _player2Sticker, _player3Sticker,
        _player4Sticker;
    Engine::Ref<Engine::GameObject> particleTemplate;  // the rarity glow
    Engine::Ref<UI::RevealTierVisualData> tierVisualData;
    bool isBadgeTierSprite = false;
    DebugRevealMode _debugRevealMode = DebugRevealMode::None;
    Engine::Ref<Engine::GameObject> introduceSquadText;
    glm::vec2 spawnPointsPositionZ{0.0f};  // spawn row depth nearer 16:9 (x) and nearer 4:3 (y)
    Engine::Ref<Engine::GameObject> spawnPointsParent;

    void Initialize(const std::vector<std::shared_ptr<CharacterData>>& revealCharacters, bool introduceSquad);
    void ContinueScreen();
    void RevealVidAdur(std::shared_ptr<CharacterData> config, Engine::Transform* spawnTarget,
                       Engine::GameObject* rarityImage, float delay);
    void RevealTeam(std::shared_ptr<CharacterData> player1, std::shared_ptr<CharacterData> player2,
                    std::shared_ptr<CharacterData> player3, std::shared_ptr<CharacterData> player4);
    static Engine::Routine SpawnPlayer(Engine::Ref<RevealManager> self, std::shared_ptr<CharacterData> config,
                                       Engine::Ref<Engine::Transform> spawnTarget,
                                       Engine::Ref<Engine::GameObject> tierSticker, float delay);
    void SetTierConfig(const CharacterData& config, Engine::Transform* spawnTarget,
                       Engine::GameObject* tierSticker);
    Engine::Routine DoJump(float delay, Engine::Ref<VidAdurCharacterController> vidAdur);
    static Engine::Routine ShowContinue(Engine::Ref<RevealManager> self, float delay);
    void AdjustElementsForScreen();
    // The spawn row's depth for a screen of this aspect (width / height).
    float SpawnRowDepthFor(float aspect) const;
    static void UpdateCameraPositionZ(Engine::Transform* transform, float positionZ);
    // Only inside the development editor, which no desktop build runs in.
    bool ShouldDoDebugReveal() const { return false; }

    static void DescribeFields(auto& t) {
        CoreBehaviour::DescribeFields(t);
        using R = RevealManager;
        t.Field("_revealStartTime", &R::_revealStartTime)
            .Field("_revealEndTime", &R::_revealEndTime)
            .Field("_continueCanvas", &R::_continueCanvas)
            .Field("_singlePlayerSpawn", &R::_singlePlayerSpawn)
            .Field("_player1Spawn", &R::_player1Spawn)
            .Field("_player2Spawn", &R::_player2Spawn)
            .Field("_player3Spawn", &R::_player3Spawn)
            .Field("_player4Spawn", &R::_player4Spawn)
            .Field("_singlePlayerSticker", &R::_singlePlayerSticker)
            .Field("_player1Sticker", &R::_player1Sticker)
            .Field("_player2Sticker", &R::_player2Sticker)
            .Field("_player3Sticker", &R::_player3Sticker)
            .Field("_player4Sticker", &R::_player4Sticker)
            .Field("particleTemplate", &R::particleTemplate)
            .Field("tierVisualData", &R::tierVisualData)
            .Field("isBadgeTierSprite", &R::isBadgeTierSprite)
            .Field("_debugRevealMode", &R::_debugRevealMode)
            .Field("introduceSquadText", &R::introduceSquadText)
            .Field("spawnPointsPositionZ", &R::spawnPointsPositionZ)
            .Field("spawnPointsParent", &R::spawnPointsParent);
    }

protected:
    void OnStart() override;

private:
    int _spawned = 0;  // VurAvur spawned so far, for their names
};

}  // namespace TARN::DudAzezi

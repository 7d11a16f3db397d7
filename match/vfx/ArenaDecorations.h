#pragma once
// The arena's small decorations: the goal lights of one side, the arena's
// confetti effects on every goal, floating elements, and light ranges
// scaled with the world.
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/kernel/Routine.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "match/game/TeamID.h"

namespace TARN::Arenas {
class Arena;
}

namespace TARN::Visuals {

// Lights up for 5 s when the other side scores.
class RetroFutureGoalEffects final : public QEL::Core::CoreBehaviour {
public:
    static constexpr float LIGHTS_ON_TIME = 5.0f;
    static constexpr float INTENSITY_ON = 1.2f;
    static constexpr float INTENSITY_OFF = 0.5f;

    QEL::AI::Teams::TeamID _teamId = QEL::AI::Teams::TeamID::TeamA;
    std::shared_ptr<Engine::Material> _materialCommon, _materialGoal;
    Engine::Ref<Engine::MeshRenderer> _meshToChangeEmissive;
    int _emissiveMaterialIndex = 0;
    std::vector<Engine::Ref<Engine::Light>> _lights;

    void OnGoal(QEL::AI::Teams::TeamID scoringSide);
    void SetLights(bool on);

protected:
    void OnStart() override;

private:
    static Engine::Routine ListenWhenMatchExists(Engine::Ref<RetroFutureGoalEffects> self);
    static Engine::Routine LightsForAWhile(Engine::Ref<RetroFutureGoalEffects> self);
};

class ArenaPFX final : public Engine::Behaviour {
public:
    enum class ArenaPFXType : std::int32_t { Confetti = 0, Confetti_Explosion = 1 };
    ArenaPFXType _pfxType = ArenaPFXType::Confetti;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;

    void Play();
};

// Plays every confetti effect of the arena, then every explosion, on a goal.
class ArenaPFXManager final : public Engine::Behaviour {
public:
    std::map<ArenaPFX::ArenaPFXType, std::vector<Engine::Ref<ArenaPFX>>> pfxByType;
    Engine::Ref<TARN::Arenas::Arena> _arena;

    // Once per match, from the arena's initialisation.
    void Init();
    void PlayAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _listener = 0;
};

// Bobs up and down by `amplitude` at `frequency` on the physics clock.
class FloatingElement final : public Engine::Behaviour {
public:
    float amplitude = 0.5f;
    float frequency = 1.0f;
    glm::vec3 _startPosition{0.0f};

protected:
    void Start() override;
    void Update() override;
};

// Multiplies the range of every light below it by the world scale, once.
class LightsScaler final : public Engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace TARN::Visuals

/*
 * Decorative components that react to goals or to time. The goal lights and the confetti manager
 * each subscribe to a goal event: the lights first wait in a coroutine for the game to exist,
 * while the manager ties its subscription to being enabled. Init fills the confetti lists, so a
 * goal before it plays nothing. The floating and light-scaling components work alone.
 */
#include "match/vfx/ArenaDecorations.h"

#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "match/arena/Arena.h"
#include "match/arena/WorldScale.h"
#include "match/events/GameEvents.h"
#include "match/game/TARNGame.h"
#include "match/training/GameTrainingManager.h"

namespace TARN::Visuals {

// --- goal lights ---

void RetroFutureGoalEffects::OnStart() {
    StartCoroutine(ListenWhenMatchExists(this));
}

Engine::Routine RetroFutureGoalEffects::ListenWhenMatchExists(Engine::Ref<RetroFutureGoalEffects> self) {
    while (!TARN::Game::TARNGame::Instance()) co_await Engine::WaitForNextFrame{};
    // Looked up through the Ref because the component can be destroyed while the routine waits.
    // Events found on a parent win over the game's own, and the lights go to their resting state
    // even when neither exists.
    RetroFutureGoalEffects* lights = self.Get();
    if (!lights) co_return;
    auto* events = lights->GetGameObject()->GetComponentInParent<TARN::Game::GameEvents>(true);
    if (!events) events = TARN::Game::TARNGame::Instance()->events();
    if (events)
        events->onGoalScored.AddListener(lights,
                                         [lights](QEL::AI::Teams::TeamID side) { lights->OnGoal(side); });
    lights->SetLights(false);
}

void RetroFutureGoalEffects::OnGoal(QEL::AI::Teams::TeamID scoringSide) {
    // A side's own lights celebrate the other side's goal at its end.
    if (scoringSide == _teamId || QEL::AI::Training::GameTrainingManager::IsTraining()) return;
    StartCoroutine(LightsForAWhile(this));
}

Engine::Routine RetroFutureGoalEffects::LightsForAWhile(Engine::Ref<RetroFutureGoalEffects> self) {
    if (auto* lights = self.Get()) lights->SetLights(true);
    co_await Engine::WaitForSeconds{LIGHTS_ON_TIME};
    if (auto* lights = self.Get()) lights->SetLights(false);
}

void RetroFutureGoalEffects::SetLights(bool on) {
    if (Engine::MeshRenderer* mesh = _meshToChangeEmissive.Get()) {
        // A local list, so the swap reaches the mesh only through SetSharedMaterials. An index
        // outside it leaves the mesh alone, yet the lights below still change.
        std::vector<std::shared_ptr<Engine::Material>> materials = mesh->GetSharedMaterials();
        if (_emissiveMaterialIndex >= 0 && _emissiveMaterialIndex < static_cast<int>(materials.size())) {
            materials[static_cast<std::size_t>(_emissiveMaterialIndex)] =
                on ? _materialGoal : _materialCommon;
            mesh->SetSharedMaterials(std::move(materials));
        }
    }
    for (const auto& light : _lights)
        if (Engine::Light* l = light.Get()) l->intensity = on ? INTENSITY_ON : INTENSITY_OFF;
}

// --- confetti ---

void ArenaPFX::Play() {
    if (Engine::ParticleSystem* particles =
            _particleSystem ? _particleSystem.Get() : GetComponent<Engine::ParticleSystem>())
        particles->Play();
}

void ArenaPFXManager::Init() {
    // Clearing first lets a repeated call rebuild the lists instead of entering each effect twice.
    pfxByType.clear();
    const std::vector<ArenaPFX*> all = GetGameObject()->GetComponentsInChildren<ArenaPFX>();
    for (ArenaPFX::ArenaPFXType type :
         {ArenaPFX::ArenaPFXType::Confetti, ArenaPFX::ArenaPFXType::Confetti_Explosion}) {
        auto& list = pfxByType[type];
        for (ArenaPFX* pfx : all)
            if (pfx->_pfxType == type) list.emplace_back(pfx);
    }
}

void ArenaPFXManager::PlayAll() {
    for (auto type : {ArenaPFX::ArenaPFXType::Confetti, ArenaPFX::ArenaPFXType::Confetti_Explosion})
        for (const auto& pfx : pfxByType[type])
            if (ArenaPFX* p = pfx.Get()) p->Play();
}

void ArenaPFXManager::OnEnable() {
    _arena = GetComponent<TARN::Arenas::Arena>();
    if (TARN::Arenas::Arena* arena = _arena.Get())
        _listener = arena->onGoalScored.AddListener(this, [this](QEL::AI::Teams::TeamID) { PlayAll(); });
}

void ArenaPFXManager::OnDisable() {
    if (TARN::Arenas::Arena* arena = _arena.Get(); arena && _listener)
        arena->onGoalScored.RemoveListener(_listener);
    // Zero marks no subscription, so a second disable removes nothing.
    _listener = 0;
}

// --- small components ---

void FloatingElement::Start() {
    _startPosition = GetTransform()->GetLocalPosition();
}

void FloatingElement::Update() {
    constexpr float kPi = 3.14159265f;
    // Each offset is taken from the start position, so errors never add up. A full cycle takes 2 /
    // frequency seconds: with frequency 1 and amplitude 0.5 the element is 0.5 up at 0.5 s, level
    // at 1 s and 0.5 down at 1.5 s.
    const float t = static_cast<float>(Engine::Time::fixedTime());
    GetTransform()->SetLocalPosition(_startPosition +
                                     glm::vec3(0.0f, amplitude * std::sin(t * kPi * frequency), 0.0f));
}

void LightsScaler::Start() {
    // Scales in place: a range of 10 at scale 2 becomes 20, and a second pass would make it 40.
    for (Engine::Light* light : GetGameObject()->GetComponentsInChildren<Engine::Light>(true))
        light->range *= TARN::Arenas::WorldScale::scale;
}

}  // namespace TARN::Visuals

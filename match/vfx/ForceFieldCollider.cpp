#include "match/vfx/ForceFieldCollider.h"

#include <array>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/physics/components/Collision.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/Rigidbody.h"
#include "match/arena/WorldScale.h"
#include "match/ball/Ball.h"
#include "match/events/GameEvents.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/vfx/ForceFieldVisuals.h"

namespace TARN::Visuals {

// Registered where it is linked too: the arena template names it, and
// binaries that load the arena without the match's registration need it.
TARN_REGISTER_TYPE(ForceFieldCollider, "ForceFieldCollider")

void ForceFieldCollider::OnStart() {
    _collider = GetComponent<Engine::Collider>();
    _gameEvents = GetGameObject()->GetComponentInParent<TARN::Game::GameEvents>(true);
    if (auto* events = _gameEvents.Get())
        events->onDomeImpact.AddListener(
            this, [this](const glm::vec3& p, const glm::vec3& n) { ShowImpact(p, n); });
}

void ForceFieldCollider::ShowImpact(const glm::vec3& position, const glm::vec3& normal) {
    // Headless matches have no visuals; the search never makes one.
    for (ForceFieldVisuals* visuals : Engine::FindObjectsOfType<ForceFieldVisuals>()) {
        visuals->ShowImpactVFX(position * TARN::Arenas::WorldScale::scale, normal);
        return;
    }
}

void ForceFieldCollider::OnCollisionEnter(const Engine::Collision& collision) {
    TARN::Game::TARNGame* game = TARN::Game::TARNGame::Instance();
    TARN::BallLogic::Ball* matchBall = game ? game->ball() : nullptr;
    Engine::GameObject* other = collision.GetGameObject();
    if (!matchBall || !other || collision.contacts.empty()) return;

    TARN::BallLogic::Ball* ball = nullptr;
    bool ballHeld = false;  // carried by the pawn that touched the dome
    auto* form = other->GetComponent<TARN::Player::PlayerForm>();
    if (!form) form = other->GetComponentInChildren<TARN::Player::PlayerForm>(true);
    if (form && matchBall->possessingPlayer.Get() == form) {
        matchBall->AttachToPlayer(nullptr);
        ball = matchBall;
        ballHeld = true;
    } else if (other->GetComponent<TARN::BallLogic::Ball>() == matchBall) {
        ball = matchBall;
    }
    if (!ball) return;

    const glm::vec3 centre = ball->GetTransform()->GetPosition();
    glm::vec3 d = collision.contacts.front().point - centre;
    const float length = glm::length(d);
    d = length < 0.00001f ? glm::vec3(0.0f) : d / length;
    std::array<Engine::RaycastHit, 16> hits;
    const int count = Engine::Physics::RaycastNonAlloc(centre, d, hits, RAY_LENGTH);
    for (int i = 0; i < count; ++i) {
        if (hits[static_cast<std::size_t>(i)].collider != _collider.Get()) continue;
        ShowImpact(hits[static_cast<std::size_t>(i)].point, hits[static_cast<std::size_t>(i)].normal);
        // The contact is reported after the solver has already stopped the
        // ball against the dome; reflect the speed it arrived with instead.
        if (!ballHeld)
            if (auto* body = ball->GetComponent<Engine::Rigidbody>())
                body->SetVelocity(-collision.relativeVelocity);
        ball->Rebound(collision, REBOUND);
        return;
    }
}

}  // namespace TARN::Visuals

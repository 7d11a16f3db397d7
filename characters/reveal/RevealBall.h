#pragma once
// The reveal scene's physics ball: a ballistic kick towards a target that
// stops when it arrives, a reset to its start, and its own mass, drag and
// the world's gravity applied each frame.
#include <functional>

#include <glm/vec3.hpp>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/physics/components/Rigidbody.h"

namespace TARN::DudAzezi {

class VidAdurCharacterController;

class RevealBall : public QEL::Core::CoreBehaviour {
public:
    glm::vec3 _kickTargetPosition{0.0f};
    bool _kickActive = false;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    float heightFromEnd = 2.0f;
    float halfHeight = 0.5f;  // kept for the designers; not read
    std::function<void(VidAdurCharacterController*)> _vidAdurCollisionCallback;  // none by default
    glm::vec3 _startPosition{0.0f};
    float _gravityStrength = 15.0f;
    float _mass = 1.0f;
    float _drag = 0.25f;
    float _distanceToTarget = 0.0f;

    void Kick(const glm::vec3& targetPos, float height);
    void ResetToStartPosition();
    void DoReset() { ResetToStartPosition(); }
    void ApplySettings();

    static void DescribeFields(auto& t) {
        CoreBehaviour::DescribeFields(t);
        t.Field("heightFromEnd", &RevealBall::heightFromEnd)
            .Field("halfHeight", &RevealBall::halfHeight)
            .Field("_startPosition", &RevealBall::_startPosition)
            .Field("_gravityStrength", &RevealBall::_gravityStrength)
            .Field("_mass", &RevealBall::_mass)
            .Field("_drag", &RevealBall::_drag);
    }

protected:
    void InitializeDependencies() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

// Marks a kick target in the scene.
class BallKickTarget : public QEL::Core::CoreBehaviour {};

}  // namespace TARN::DudAzezi

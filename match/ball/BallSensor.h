#pragma once
// The small capsule sensor on a child of each pawn that notices the ball
// and asks the pawn to take it. Once the pawn has its match and the match its
// ball, each physics step clears the pawn's `ballInSensor`, and when the ball
// is within 1.5 capsule heights queries the capsule for the "Ball" layer; on
// a hit it sets `ballInSensor` and calls PlayerForm::TryPossessBall (which
// refuses unless the ball is free and the pawn may catch it). Nothing is
// sensed during a super shot.
//
// A failure inside a step (no "Ball" layer, a missing part) is logged as an
// error naming the missing parts, and play goes on.
#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/base/Object.h"
#include "engine/kernel/Routine.h"

namespace Engine {
class CapsuleCollider;
class Collider;
}  // namespace Engine
namespace TARN::Player {
class PlayerForm;
}

namespace TARN::BallLogic {

class Ball;

class BallSensor : public QEL::Core::CoreBehaviour {
public:
    static constexpr float RANGE_IN_HEIGHTS = 1.5f;  // the query runs only with the ball this near

    // The capsule in world space: the end-cap centres and the centre.
    struct Capsule {
        glm::vec3 center{0.0f};
        glm::vec3 top{0.0f};
        glm::vec3 bottom{0.0f};
        float radius = 0.0f;
    };
    Capsule CalculateCapsule() const;
    // The distance within which the query runs (1.5 x the capsule height).
    float GetDistRange() const;

    bool IsInitialized() const { return _initialized; }

    // The mask of the "Ball" layer, looked up once; throws "Couldn't find
    // layer Ball" while the layer does not exist.
    static std::uint32_t BallLayerMask();

protected:
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    Engine::Routine BindWhenReady();
    void Step();
    bool CheckRange(const glm::vec3& center) const;
    void PossessBall();

    static inline std::int64_t _ballLayerIndex = -1;  // the "Ball" mask; -1 until looked up
    Engine::Ref<Engine::CapsuleCollider> _capsuleCollider;
    Engine::Ref<TARN::Player::PlayerForm> _parentForm;
    Engine::Ref<Ball> _ball;
    bool _initialized = false;
    std::array<Engine::Collider*, 1> hits{};  // the overlap query's buffer
};

}  // namespace TARN::BallLogic

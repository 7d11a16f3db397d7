/*
 * Works out a smoothed ground point and places the camera relative to it. In the body stage
 * WantedPoint gives the raw target, which is clamped, damped into _point and used to carry the
 * camera's offset, swung round near the wall and held in the box. The aim stage turns the camera
 * toward the same _point, so it needs the body stage to have run first, and it replaces the
 * orientation computed before it.
 */
#include "match/cameras/TARNCameraArenaFraming.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/camera/SmoothDamp.h"
#include "match/ball/Ball.h"
#include "match/game/TARNGame.h"
#include "match/players/PlayerForm.h"
#include "match/teams/TeamController.h"

namespace TARN::Cameras {

namespace {

glm::vec3 Ground(glm::vec3 p) {
    p.y = 0.0f;
    return p;
}

// Rotation looking along `direction` (the engine's cameras look along +z).
glm::quat LookAlong(const glm::vec3& direction) {
    if (glm::dot(direction, direction) < 1e-10f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Looking almost straight up or down, the cross product with world up would be close to zero
    // and could not be normalised reliably, so z stands in.
    if (std::fabs(glm::dot(forward, up)) > 0.999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace

bool TARNCameraArenaFraming::WantedPoint(glm::vec3& point) const {
    TARN::Game::TARNGame* game = TARN::Game::TARNGame::Instance();
    TARN::BallLogic::Ball* ball = game ? game->ball() : nullptr;
    if (!ball) return false;
    const glm::vec3 ballAt = Ground(ball->GetTransform()->GetPosition());
    std::vector<std::pair<float, glm::vec3>> pawns;
    for (auto* team : {game->teamA(), game->teamB()}) {
        if (!team) continue;
        for (TARN::Player::PlayerForm* form : team->activeDudAzezi) {
            if (!form) continue;
            const glm::vec3 at = Ground(form->GetTransform()->GetPosition());
            pawns.emplace_back(glm::distance(at, ballAt), at);
        }
    }
    // Fewer pawns than asked for are all taken; a negative nearestPawns counts as 0 and leaves the
    // bare ball.
    const std::size_t count = std::min(pawns.size(), static_cast<std::size_t>(std::max(nearestPawns, 0)));
    if (count == 0) {
        point = ballAt;
        return true;
    }
    std::partial_sort(pawns.begin(), pawns.begin() + static_cast<std::ptrdiff_t>(count), pawns.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    glm::vec3 mean(0.0f);
    for (std::size_t i = 0; i < count; ++i) mean += pawns[i].second;
    mean /= static_cast<float>(count);
    // With the ball at x 0 and the two nearest pawns at x 2 and 4, the mean is 3 and the point
    // lands at 3 * 0.35 = 1.05.
    point = ballAt + (mean - ballAt) * pawnWeight;
    return true;
}

void TARNCameraArenaFraming::PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage,
                                                       CameraState& state, float deltaTime) {
    if (stage == CameraStage::Body) {
        const glm::vec3 followed =
            camera.follow ? Ground(camera.follow->GetPosition()) : Ground(state.rawPosition);
        glm::vec3 wanted = followed;
        if (!frameTheBall || !WantedPoint(wanted)) wanted = followed;
        wanted.x = std::clamp(wanted.x, framingMin.x, framingMax.x);
        wanted.z = std::clamp(wanted.z, framingMin.z, framingMax.z);
        // The first frame snaps to the target; smoothing from the initial zero would make the
        // camera glide in from the origin.
        if (!_hasPoint) {
            _point = wanted;
            _velocity = glm::vec3(0.0f);
            _hasPoint = true;
        } else {
            for (int axis : {0, 2})
                _point[axis] = Corvane::Cameras::SmoothDamp(_point[axis], wanted[axis], _velocity[axis],
                                                            smoothTime, deltaTime);
        }
        // Measured from the unclamped follow point, so it keeps the height and whatever earlier
        // extensions added.
        glm::vec3 offset = state.rawPosition - followed;
        if (frameTheBall && swingStartZ != swingFullZ) {
            // By default z -8 gives t = 3 / 6 = 0.5, and x 2 gives side 0.5, so the swing is a
            // quarter of 90 degrees. At x 0 there is none, so play crossing the middle turns the
            // camera through zero instead of flipping it.
            const float t = std::clamp((swingStartZ - _point.z) / (swingStartZ - swingFullZ), 0.0f, 1.0f);
            const float side = std::clamp(_point.x / std::max(swingSideScale, 1e-3f), -1.0f, 1.0f);
            const float angle = 1.5707963f * t * side;
            const float c = std::cos(angle), sn = std::sin(angle);
            // At the full positive quarter turn an offset of z -15 becomes x -15: the camera
            // stands on the -x side and looks toward +x.
            offset = glm::vec3(offset.x * c + offset.z * sn, offset.y, -offset.x * sn + offset.z * c);
        }
        state.rawPosition = glm::clamp(_point + offset, boundsMin, boundsMax);
        return;
    }
    // Aim: at the framing point, kept ahead of the camera along its offset.
    glm::vec3 target = _point;
    glm::vec3 across(target.x - state.rawPosition.x, 0.0f, target.z - state.rawPosition.z);
    // The box can push the camera almost over the point. The target then moves out to
    // minGroundDistance on the same heading, or against followOffset when there is no usable
    // heading; from 10 m up, 3 m ahead keeps the view about 73 degrees down at the steepest.
    if (glm::length(across) < minGroundDistance) {
        glm::vec3 ahead = glm::length(across) > 1e-3f
                              ? across
                              : glm::vec3(-camera.followOffset.x, 0.0f, -camera.followOffset.z);
        ahead = glm::length(ahead) > 1e-5f ? glm::normalize(ahead) : glm::vec3(0.0f, 0.0f, 1.0f);
        target = glm::vec3(state.rawPosition.x, 0.0f, state.rawPosition.z) + ahead * minGroundDistance;
    }
    state.rawOrientation = LookAlong(target - state.rawPosition);
}

}  // namespace TARN::Cameras

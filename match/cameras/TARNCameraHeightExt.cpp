/*
 * Turns the ball's distance in z into a smoothed offset per axis and adds it to the position after
 * the body stage. A coroutine supplies the ball once the match is ready; until then the camera is
 * left as it was.
 */
#include "match/cameras/TARNCameraHeightExt.h"

#include <algorithm>
#include <cmath>

#include "characters/camera/SmoothDamp.h"
#include "engine/kernel/TypeRegistry.h"
#include "match/ball/Ball.h"
#include "match/game/TARNGame.h"

namespace TARN::Cameras {

void TARNCameraHeightExt::OnEnable() {
    StartCoroutine(TakeBallWhenReady(this));
}

Engine::Routine TARNCameraHeightExt::TakeBallWhenReady(Engine::Ref<TARNCameraHeightExt> self) {
    while (!TARN::Game::TARNGame::initialized()) co_await Engine::WaitForNextFrame{};
    TARN::Game::TARNGame* game = TARN::Game::TARNGame::Instance();
    if (TARNCameraHeightExt* ext = self.Get(); ext && game && game->ball())
        ext->target = game->ball()->GetTransform();
}

void TARNCameraHeightExt::PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state,
                                                    float deltaTime) {
    if (stage != CameraStage::Body || !target) return;
    // Either side of the camera counts alike: 25 m away with minZ 10 gives 15.
    const float d = std::clamp(std::fabs(target->GetPosition().z - state.rawPosition.z) - minZ, 0.0f, 100.0f);
    lastZDist = d;
    const auto step = [&](float multiplier, float extent, float& current, float& velocity) {
        // For d = 15, a multiplier of 0.2 and an extent of 2, 3 is cut to 2. Extents must not be
        // negative, as std::clamp needs ordered bounds.
        const float wanted = std::clamp(multiplier * d, 0.0f, extent);
        current = Corvane::Cameras::SmoothDamp(current, wanted, velocity, smoothTime, deltaTime);
    };
    step(axisMultipliers.y, maxExtents.y, currentYOffset, currentYVelocity);
    step(axisMultipliers.x, maxExtents.x, currentXOffset, currentXVelocity);
    step(axisMultipliers.z, maxExtents.z, currentZOffset, currentZVelocity);
    // UpdateState sets the position afresh on each call, so the offsets do not pile up.
    state.rawPosition += glm::vec3(currentXOffset, currentYOffset, currentZOffset);
}

}  // namespace TARN::Cameras

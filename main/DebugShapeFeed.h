#pragma once
// Hands the frame's debug shapes of the core queue to the renderer's line
// batch. The running game has no developer views, so only in-game shapes
// are drawn.
namespace Engine {
class DebugLineBatch;
}

namespace TARN {

void FeedInGameDebugShapes(Engine::DebugLineBatch& batch);

}  // namespace TARN

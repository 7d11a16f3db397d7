#pragma once
// The size of the picture the overlay canvases cover: the open window's
// drawable size, else (headless runs and tests) a size that can be set,
// 1280 x 720 by default.
#include <glm/vec2.hpp>

namespace Engine::UI {

class UIScreen {
public:
    static glm::ivec2 GetSize();
    static void SetHeadlessSize(glm::ivec2 size);
};

}  // namespace Engine::UI

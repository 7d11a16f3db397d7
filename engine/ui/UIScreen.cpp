/*
 * Reports the window's size, or a stored fallback when no window exists.
 */
#include "engine/ui/UIScreen.h"

#include <glm/common.hpp>

#include "engine/render/Window.h"

namespace Engine::UI {
namespace {
glm::ivec2 g_headlessSize{1280, 720};
}

glm::ivec2 UIScreen::GetSize() {
    if (Window* window = Window::Current()) return {window->GetWidth(), window->GetHeight()};
    return g_headlessSize;
}

void UIScreen::SetHeadlessSize(glm::ivec2 size) {
    // Each axis is raised to at least 1: (0, 720) becomes (1, 720).
    g_headlessSize = glm::max(size, glm::ivec2(1));
}

}  // namespace Engine::UI

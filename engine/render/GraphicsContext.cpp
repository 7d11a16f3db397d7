/*
 * Numbers each context from a counter that End leaves alone, so a later context doesn't repeat an
 * earlier number.
 */
#include "engine/render/GraphicsContext.h"

namespace Engine {
namespace {
std::uint64_t g_current = 0;
std::uint64_t g_last = 0;
}  // namespace

std::uint64_t GraphicsContext::Current() {
    return g_current;
}
void GraphicsContext::Begin() {
    g_current = ++g_last;
}
void GraphicsContext::End() {
    g_current = 0;
}

}  // namespace Engine

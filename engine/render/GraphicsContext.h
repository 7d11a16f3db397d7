#pragma once
// Which GL context GPU objects belong to. Meshes, textures and shaders upload
// lazily and free their GL names in their destructors; a name made in an
// earlier context (the window was closed, a test made a new one) must not be
// deleted in the current one, so each object keeps the generation it uploaded
// in and frees only when that generation is still the live one.
//
// Everything here runs on the main thread, like all of rendering.
#include <cstdint>

namespace Engine {

class GraphicsContext {
public:
    // 0 while no context exists (batchmode, before the window, after it closed).
    static std::uint64_t Current();
    static bool IsLive(std::uint64_t generation) { return generation != 0 && generation == Current(); }

    // Called by Window when its context becomes current / is destroyed.
    static void Begin();
    static void End();
};

}  // namespace Engine

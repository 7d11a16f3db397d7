#pragma once
// Base of what a material can sample: a 2D image (Texture2D) or the colour
// of a render texture. Shared between materials through shared_ptr, so a
// texture lives exactly as long as something uses it.
#include <cstdint>

#include "engine/base/Object.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture : public Object {
public:
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;

    // The GL texture name, uploading first when needed. Only with a live
    // context (the renderer calls it); 0 when the texture has no pixels.
    virtual std::uint32_t GetNativeTexture() = 0;

protected:
    int _width = 0;
    int _height = 0;
};

}  // namespace Engine

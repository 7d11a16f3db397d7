/*
 * Backs one texture with a colour texture and a depth-stencil renderbuffer attached to a
 * framebuffer. The constructor touches no GL, so an object can exist before any context does.
 * BindAsTarget, GetNativeTexture and ReadPixels each go through EnsureGpu, which reuses the GL
 * objects while the context generation that made them is live and otherwise makes new ones.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/base/Log.h"
#include "engine/render/GraphicsContext.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    wrapMode = WrapMode::Clamp;
}

RenderTexture::~RenderTexture() {
    FreeGpu();
}

bool RenderTexture::EnsureGpu() {
    if (!GraphicsContext::IsLive(GraphicsContext::Current())) return false;
    if (_framebuffer != 0 && GraphicsContext::IsLive(_glGeneration)) return true;
    // Names left from a dead context mean nothing in the current one. They are forgotten rather
    // than deleted, since the same numbers may now belong to other objects.
    _color = _depth = _framebuffer = 0;

    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);

    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    // Recorded before the completeness check because FreeGpu deletes only when this generation is
    // live. Set later, an incomplete framebuffer would leak all three objects.
    _glGeneration = GraphicsContext::Current();
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("RenderTexture: framebuffer incomplete");
        FreeGpu();
        return false;
    }
    return true;
}

std::uint32_t RenderTexture::GetNativeTexture() {
    if (!EnsureGpu()) return 0;
    glBindTexture(GL_TEXTURE_2D, _color);
    // Applied on each call, so a changed filterMode takes effect without rebuilding the texture.
    const GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return _color;
}

bool RenderTexture::BindAsTarget() {
    if (!EnsureGpu()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
    return true;
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() {
    if (!EnsureGpu()) return {};
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(_width) * _height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(_width) * 4;
    // GL returns the bottom row first. With a height of 3, row 0 is copied to row 2, row 1 stays
    // and row 2 goes to row 0.
    for (int y = 0; y < _height; ++y) std::copy_n(&bottomUp[y * row], row, &topDown[(_height - 1 - y) * row]);
    return topDown;
}

void RenderTexture::FreeGpu() {
    // A dead context took its objects with it, so then only the names are zeroed. The zeros also
    // make a second call do nothing and let EnsureGpu build again.
    if (GraphicsContext::IsLive(_glGeneration)) {
        if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
        if (_depth) glDeleteRenderbuffers(1, &_depth);
        if (_color) glDeleteTextures(1, &_color);
    }
    _color = _depth = _framebuffer = 0;
}

}  // namespace Engine

/*
 * Turns the window's back buffer into PNG files. CaptureToPNG only adds a path to a shared queue;
 * CompletePending later takes the whole queue, reads the screen once through ReadScreen and passes
 * that image to WritePNG for each path. Pixels are held as RGBA8 with the top row first, which is
 * the order At expects.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <string_view>

#include <epoxy/gl.h>

#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {
namespace {
std::vector<std::string>& Pending() {
    static std::vector<std::string> pending;
    return pending;
}

// The PNG encoder hands over its output through this callback, possibly in several pieces, so each
// is appended. The context is the string WritePNG passes in.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}
}  // namespace

Color CapturedImage::At(int x, int y) const {
    if (Empty()) return Color::black();
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // With a width of 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. The cast widens the
    // product before it can overflow an int.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool ScreenCapture::CaptureToPNG(const std::string& path) {
    if (!RenderSystem::Current()) {
        Log::Error("ScreenCapture: no render system is running, cannot capture " + path);
        return false;
    }
    Pending().push_back(path);
    return true;
}

bool ScreenCapture::HasPendingCaptures() {
    return !Pending().empty();
}

CapturedImage ScreenCapture::ReadScreen() {
    Window* window = Window::Current();
    if (!window) return {};
    CapturedImage image;
    image.width = window->GetWidth();
    image.height = window->GetHeight();
    if (image.width < 1 || image.height < 1) return {};
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(image.width) * image.height * 4);
    GLint previous = 0;
    // Saved and put back below, so a caller that was reading from another framebuffer keeps its
    // binding.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The read buffer is state of the bound framebuffer, so this has to follow the bind to 0.
    glReadBuffer(GL_BACK);
    // Rows must be packed tightly: an alignment of 8 set elsewhere would pad rows of odd width,
    // and the buffer has no room for that.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    image.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&bottomUp[y * row], row, &image.rgba[(image.height - 1 - y) * row]);
    // The window has no meaningful alpha; screenshots are opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool ScreenCapture::WritePNG(const std::string& path, const CapturedImage& image) {
    if (image.Empty()) {
        Log::Error("ScreenCapture: nothing to write to " + path);
        return false;
    }
    // Encoded fully in memory first, so a failed encode never touches a file already at the path.
    std::string png;
    if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4)) {
        Log::Error("ScreenCapture: cannot encode " + path);
        return false;
    }
    FileWriteResult written = FileSystem::WriteFileAtomic(path, std::string_view(png));
    if (!written) {
        Log::Error("ScreenCapture: cannot write " + path + ": " + written.error);
        return false;
    }
    return true;
}

CapturedImage ScreenCapture::ReadPNG(const std::string& path) {
    auto texture = Texture2D::FromFile(path, 16384);
    if (!texture) return {};
    return {texture->GetWidth(), texture->GetHeight(), texture->GetPixels()};
}

void ScreenCapture::CompletePending() {
    if (Pending().empty()) return;
    std::vector<std::string> paths;
    // Emptying the queue before writing means a path that fails is logged once and not tried again
    // next frame. If the screen cannot be read, WritePNG reports each path.
    paths.swap(Pending());
    const CapturedImage image = ReadScreen();
    for (const std::string& path : paths)
        if (WritePNG(path, image)) Log::Info("Screenshot saved to " + path);
}

void ScreenCapture::DropPending() {
    Pending().clear();
}

}  // namespace Engine

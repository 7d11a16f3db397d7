#pragma once
// Screenshots of the window. The back buffer holds a finished picture only
// between the end of drawing and the swap, so CaptureToPNG queues the request
// and the render system writes it at that point of the next frame it draws
// (the last frame of a run with --screenshot, say). ReadScreen reads at once,
// for code that runs at that point itself.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/kernel/Color.h"

namespace Engine {

struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top

    bool Empty() const { return rgba.empty(); }
    Color At(int x, int y) const;  // x, y from the top left; clamped; black when empty
};

class ScreenCapture {
public:
    // Queues a PNG of the next drawn frame at `path` (written atomically).
    // False, with an error, when no render system is running.
    static bool CaptureToPNG(const std::string& path);
    static bool HasPendingCaptures();

    // The window's back buffer now; empty without a window.
    static CapturedImage ReadScreen();
    static bool WritePNG(const std::string& path, const CapturedImage& image);
    // Decodes a PNG file (for tests and tools); empty when it cannot.
    static CapturedImage ReadPNG(const std::string& path);

    // The render system calls this after drawing, before the swap.
    static void CompletePending();
    static void DropPending();
};

}  // namespace Engine

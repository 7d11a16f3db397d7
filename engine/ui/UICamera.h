#pragma once
// The UI layer and the camera that draws camera canvases.
#include <string_view>

namespace Engine {
class Camera;
}

namespace Engine::UI {

inline constexpr int kUILayer = 5;                        // named "UI"
inline constexpr std::string_view kUICameraTag = "UICamera";
inline constexpr float kUICameraDepth = -1.0f;

class UICamera {
public:
    // The last active camera tagged "UICamera" in the loaded scenes, else a
    // new object "UICamera" with a camera clearing to (0.2, 0.2, 0.2, 1).
    // Either way it then sees only the UI layer, has depth -1 and, while the
    // game runs, is kept across scene loads.
    static Camera* FindOrCreate();
};

}  // namespace Engine::UI

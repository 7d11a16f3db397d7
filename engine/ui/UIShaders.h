#pragma once
// The toolkit's shaders, registered with the renderer's shader table on
// first use (no GL needed until something draws).
//   "UI/Default": _MainTex times the vertex colour times _Color, alpha
//   blended; fully transparent fragments are discarded (so they write no
//   stencil either).
#include <string_view>

namespace Engine::UI {

inline constexpr std::string_view kDefaultUIShader = "UI/Default";

void RegisterUIShaders();

}  // namespace Engine::UI

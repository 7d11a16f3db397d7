/*
 * Holds the GLSL source of the default UI shader and registers it once under its name. The
 * attributes and tarn_MatrixVP are used here without being declared.
 */
#include "engine/ui/UIShaders.h"

#include <string>

#include "engine/render/Shader.h"

namespace Engine::UI {
namespace {
// Vertices arrive in target pixels; tarn_MatrixVP maps them to clip space.
const char* kVertex = R"(
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = tarn_MatrixVP * vec4(aPosition, 1.0);
}
)";
// The cut-off lies just above 1/255 (about 0.0039), so an 8-bit alpha of 1 is dropped and 2 is
// kept.
const char* kFragment = R"(
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() {
    vec4 c = texture(_MainTex, vUV) * vColor * _Color;
    // Invisible texels write nothing: a mask's stencil shape is its sprite's
    // visible part, not its quad.
    if (c.a < 0.004) discard;
    fragColor = c;
}
)";
}  // namespace

void RegisterUIShaders() {
    if (Shader::Find(kDefaultUIShader)) return;
    ShaderDefinition d;
    d.vertexSource = kVertex;
    d.fragmentSource = kFragment;
    d.blend = BlendMode::AlphaBlend;
    d.depthWrite = false;
    // White leaves the colour unchanged when no material or global value sets _Color.
    d.defaults["_Color"] = glm::vec4(1.0f);
    Shader::Register(std::string(kDefaultUIShader), d);
}

}  // namespace Engine::UI

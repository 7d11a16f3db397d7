/*
 * Holds the GLSL source of the distance-field text shader and registers it with its default
 * property values. The vertex stage passes UV and colour through; the fragment stage turns one
 * sampled distance into face and outline coverage, samples again for the underlay, and merges the
 * layers into one colour.
 */
#include "engine/text/SdfTextShader.h"

#include <string>

#include "engine/render/Shader.h"

namespace Engine::Typesetting::SdfTextShader {
namespace {

const char* kVertex = R"(
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = tarn_MatrixVP * (tarn_ModelMatrix() * vec4(aPosition, 1.0));
}
)";

// The glyph's own edge lies at 0.5 and larger values are further inside, so lowering an edge
// widens its shape: _OutlineWidth 0.4 with no dilation puts the outer edge at 0.3. The last line
// divides by alpha to undo the premultiplication, and the discard before it rules out a zero
// divisor.
const char* kFragment = R"(
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _FaceDilate;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform vec4 _UnderlayColor;
uniform vec4 _UnderlayOffset;
uniform float _UnderlaySoftness;
uniform float _UnderlayDilate;
uniform vec4 _SpreadUV;
void main() {
    float d = texture(_MainTex, vUV).a;
    // Half a pixel of distance either side of each edge.
    float w = max(fwidth(d) * 0.5, 1.0 / 512.0);
    float faceEdge = 0.5 - _FaceDilate * 0.5;
    float outlineEdge = faceEdge - _OutlineWidth * 0.5;
    float face = smoothstep(faceEdge - w, faceEdge + w, d);
    float outline = _OutlineWidth > 0.0 ? smoothstep(outlineEdge - w, outlineEdge + w, d) : face;
    vec4 faceColor = vColor * _Color;
    // Premultiplied layers: face over outline over underlay.
    vec4 c = vec4(faceColor.rgb, 1.0) * faceColor.a * face;
    c += vec4(_OutlineColor.rgb, 1.0) * _OutlineColor.a * max(outline - face, 0.0);
    if (_UnderlayColor.a > 0.0) {
        float u = texture(_MainTex, vUV - _UnderlayOffset.xy * _SpreadUV.xy).a;
        float edge = 0.5 - _UnderlayDilate * 0.5 - _OutlineWidth * 0.5;
        float soft = max(_UnderlaySoftness * 0.5, w);
        float under = smoothstep(edge - soft, edge + soft, u);
        c += (1.0 - c.a) * vec4(_UnderlayColor.rgb, 1.0) * _UnderlayColor.a * under * faceColor.a;
    }
    if (c.a <= 0.0) discard;
    fragColor = vec4(c.rgb / c.a, c.a);
}
)";

}  // namespace

void EnsureRegistered() {
    // The initialiser of a function-local static runs on the first call only, and C++ makes
    // concurrent first callers wait for it.
    static const bool registered = [] {
        ShaderDefinition d;
        d.vertexSource = kVertex;
        d.fragmentSource = kFragment;
        d.blend = BlendMode::AlphaBlend;
        d.depthWrite = false;
        d.defaults["_Color"] = glm::vec4(1.0f);
        d.defaults["_OutlineColor"] = glm::vec4(0, 0, 0, 1);
        d.defaults["_SpreadUV"] = glm::vec4(6.0f / 1024.0f, 6.0f / 1024.0f, 0, 0);
        d.clearTextures = {"_MainTex"};
        Shader::Register(std::string(kName), std::move(d));
        return true;
    }();
    (void)registered;
}

}  // namespace Engine::Typesetting::SdfTextShader

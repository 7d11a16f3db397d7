/*
 * Holds the GLSL text of the built-in shaders and pairs it with default uniform values and blend
 * state. One surface vertex stage serves every definition, and the fragment stages declare just
 * those of its outputs they use. Definitions() assembles the named list on first use. The vertex
 * stage calls tarn_ModelMatrix(), so it compiles only with VertexPrelude() in front of it.
 */
#include "engine/render/BuiltinShaders.h"

namespace Engine::BuiltinShaders {
namespace {

// The weighted bone sum is divided by the total weight, so weights need not add up to 1: 2, 1, 1,
// 0 act as 0.5, 0.25, 0.25, 0. A vertex whose weights total 0 follows the object matrix alone,
// which also avoids a division by zero. Bones apply before tarn_ObjectToWorld, so their matrices
// must give object space, and bone indices must stay below 128. Region and bone indices are
// integer inputs and need integer vertex attributes.
const char* kPrelude = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in uint aRegion;
layout(location = 5) in uvec4 aBones;
layout(location = 6) in vec4 aWeights;
uniform mat4 tarn_ObjectToWorld;
uniform mat4 tarn_MatrixVP;
#ifdef SKINNED
layout(std140) uniform tarn_Bones { mat4 tarn_BoneMatrices[128]; };
#endif
mat4 tarn_ModelMatrix() {
    mat4 m = tarn_ObjectToWorld;
#ifdef SKINNED
    float total = aWeights.x + aWeights.y + aWeights.z + aWeights.w;
    if (total > 0.0) {
        mat4 s = tarn_BoneMatrices[aBones.x] * aWeights.x + tarn_BoneMatrices[aBones.y] * aWeights.y +
                 tarn_BoneMatrices[aBones.z] * aWeights.z + tarn_BoneMatrices[aBones.w] * aWeights.w;
        m = m * (s * (1.0 / total));
    }
#endif
    return m;
}
)";

// Normals go through the inverse transpose so that they stay perpendicular under uneven scale:
// with scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the
// stretched surface. Their length changes, so a fragment stage must normalize them. The region is
// flat because integers cannot be interpolated.
const char* kSurfaceVertex = R"(
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
flat out uint vRegion;
void main() {
    mat4 m = tarn_ModelMatrix();
    vec4 world = m * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = mat3(transpose(inverse(m))) * aNormal;
    vUV = aUV;
    vColor = aColor;
    vRegion = aRegion;
    gl_Position = tarn_MatrixVP * world;
}
)";

// Regions 0 to 11 multiply the albedo by their colour; any higher number leaves it untinted. The
// light arrays hold four entries, so tarn_LightCount must not exceed 4. A positional light fades
// with the square of the remaining range: at distance 5 with range 10 it gives (1 - 0.5) squared,
// 0.25, and beyond the range nothing. Emission is added after lighting, so it shows in the dark
// too.
const char* kStandardFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
flat in uint vRegion;
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform sampler2D _GAN;
uniform vec4 _Detail1, _Detail2, _TopperPrimary, _TopperSecondary, _FootwearPrimary, _FootwearSecondary;
uniform vec4 _BottomPrimary, _BottomSecondary, _TopPrimary, _TopSecondary, _Hair, _Skin;
uniform vec4 tarn_AmbientColor;
uniform int tarn_LightCount;
uniform vec4 tarn_LightPosition[4];  // w 0: direction the light travels; w 1: position
uniform vec4 tarn_LightColor[4];     // colour times intensity
uniform float tarn_LightRange[4];
vec4 RegionColor(uint r) {
    switch (r) {
        case 0u: return _Detail1;
        case 1u: return _Detail2;
        case 2u: return _TopperPrimary;
        case 3u: return _TopperSecondary;
        case 4u: return _FootwearPrimary;
        case 5u: return _FootwearSecondary;
        case 6u: return _BottomPrimary;
        case 7u: return _BottomSecondary;
        case 8u: return _TopPrimary;
        case 9u: return _TopSecondary;
        case 10u: return _Hair;
        case 11u: return _Skin;
    }
    return vec4(1.0);
}
void main() {
    vec4 albedo = _Color * texture(_MainTex, vUV) * vColor;
    if (vRegion < 12u) {
        vec4 region = RegionColor(vRegion);
        if (vRegion == 8u) {
            vec4 pattern = texture(_GAN, vUV);
            region.rgb = mix(region.rgb, pattern.rgb, pattern.a);
        }
        albedo *= region;
    }
    vec3 n = normalize(vNormal);
    vec3 light = tarn_AmbientColor.rgb;
    for (int i = 0; i < tarn_LightCount; ++i) {
        vec3 toLight;
        float attenuation = 1.0;
        if (tarn_LightPosition[i].w == 0.0) {
            toLight = -normalize(tarn_LightPosition[i].xyz);
        } else {
            vec3 d = tarn_LightPosition[i].xyz - vWorldPos;
            float dist = length(d);
            toLight = d / max(dist, 1e-4);
            attenuation = clamp(1.0 - dist / max(tarn_LightRange[i], 1e-4), 0.0, 1.0);
            attenuation *= attenuation;
        }
        light += tarn_LightColor[i].rgb * max(dot(n, toLight), 0.0) * attenuation;
    }
    fragColor = vec4(albedo.rgb * light + _EmissionColor.rgb, albedo.a);
}
)";

const char* kUnlitFragment = R"(
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() { fragColor = _Color * texture(_MainTex, vUV) * vColor; }
)";

// The ripple is a bell curve around _WaveDistance: with distance 2, width 0.3 and fade 4, a point
// 2 from _WavePosition gets 1 * 0.5 = 0.5, one at 2.3 about 0.18. The impact glow reaches 1 unit
// and the ball's 3; at 1.5 the ball adds 0.4 * 0.25 = 0.1. GridLine peaks at whole numbers, and
// the angle times 36 / pi makes one line every 5 degrees around the world y axis, so the field has
// to be centred on that axis for even lines.
const char* kForceFieldFragment = R"(
in vec3 vWorldPos;
out vec4 fragColor;
uniform vec4 _Color;
uniform vec4 _ImpactPosition;
uniform vec4 _WavePosition;
uniform float _WaveDistance;
uniform float _WaveWidth;
uniform float _WaveFade;  // radius at which the ripple has faded out
uniform float _GridStrength;  // opacity of the field's lines of latitude and longitude
uniform float _GridSpacing;   // m between lines of latitude
uniform vec4 _BallPosition;   // global: the match ball, so the field glows where it comes near
// 1 on a line of a grid of unit spacing, fading over about a pixel.
float GridLine(float v) {
    float d = abs(fract(v) - 0.5);
    return smoothstep(0.5 - 1.5 * fwidth(v), 0.5, d);
}
void main() {
    float d = distance(vWorldPos, _WavePosition.xyz);
    float ring = exp(-pow((d - _WaveDistance) / max(_WaveWidth, 1e-3), 2.0)) *
                 clamp(1.0 - _WaveDistance / max(_WaveFade, 1e-3), 0.0, 1.0);
    float impact = clamp(1.0 - distance(vWorldPos, _ImpactPosition.xyz), 0.0, 1.0);
    float near = clamp(1.0 - distance(vWorldPos, _BallPosition.xyz) / 3.0, 0.0, 1.0);
    float glow = ring + impact + 0.4 * near * near;
    float spacing = max(_GridSpacing, 1e-3);
    float grid = max(GridLine(vWorldPos.y / spacing),
                     GridLine(atan(vWorldPos.z, vWorldPos.x) * 36.0 / 3.14159265)) * _GridStrength;
    fragColor = vec4(_Color.rgb + vec3(glow + 0.5 * grid), clamp(_Color.a + glow + grid, 0.0, 1.0));
}
)";

const glm::vec4 kWhite{1.0f};

// _Color is multiplied in, so white leaves texture and vertex colour as they are.
ShaderDefinition Surface(const char* fragment) {
    ShaderDefinition d;
    d.vertexSource = kSurfaceVertex;
    d.fragmentSource = fragment;
    d.defaults["_Color"] = kWhite;
    return d;
}

ShaderDefinition Standard() {
    ShaderDefinition d = Surface(kStandardFragment);
    // Region colours multiply as well; a zero here would paint the region black.
    for (const char* region : {"_Detail1", "_Detail2", "_TopperPrimary", "_TopperSecondary",
                               "_FootwearPrimary", "_FootwearSecondary", "_BottomPrimary", "_BottomSecondary",
                               "_TopPrimary", "_TopSecondary", "_Hair", "_Skin"})
        d.defaults[region] = kWhite;
    // The pattern is mixed in by its alpha, so a fully transparent texture leaves _TopPrimary as
    // it is, while an opaque white one would cover it.
    d.clearTextures = {"_GAN"};
    return d;
}

}  // namespace

// Made once, on the first call; the reference stays good until the program's statics are
// destroyed.
const std::string& VertexPrelude() {
    static const std::string prelude = kPrelude;
    return prelude;
}

const std::vector<std::pair<std::string, ShaderDefinition>>& Definitions() {
    static const std::vector<std::pair<std::string, ShaderDefinition>> all = [] {
        std::vector<std::pair<std::string, ShaderDefinition>> v;
        v.emplace_back("Standard", Standard());
        // The same surface; a skinned renderer picks the skinned variant of any shader.
        v.emplace_back("Skinned", Standard());
        v.emplace_back("Unlit", Surface(kUnlitFragment));
        ShaderDefinition particles = Surface(kUnlitFragment);
        particles.blend = BlendMode::AlphaBlend;
        // Translucent particles that wrote depth would hide those drawn behind them later.
        particles.depthWrite = false;
        v.emplace_back("Particles", particles);
        // Blended like the particles, but depthWrite keeps its default.
        ShaderDefinition lines = Surface(kUnlitFragment);
        lines.blend = BlendMode::AlphaBlend;
        v.emplace_back("DebugLines", lines);
        ShaderDefinition dome = Surface(kForceFieldFragment);
        dome.blend = BlendMode::AlphaBlend;
        dome.depthWrite = false;
        dome.defaults["_Color"] = {0.3f, 0.6f, 1.0f, 0.15f};
        // Far from the origin, so neither an impact nor a ripple shows near it until a real
        // position is set.
        dome.defaults["_ImpactPosition"] = glm::vec4(1000.0f);
        dome.defaults["_WavePosition"] = glm::vec4(1000.0f);
        dome.defaults["_WaveWidth"] = glm::vec4(0.3f);
        dome.defaults["_WaveFade"] = glm::vec4(4.0f);
        // Zero strength cancels the grid term entirely; a material must raise it to show lines.
        dome.defaults["_GridStrength"] = glm::vec4(0.0f);
        dome.defaults["_GridSpacing"] = glm::vec4(1.5f);
        v.emplace_back("ForceField", dome);
        return v;
    }();
    return all;
}

}  // namespace Engine::BuiltinShaders

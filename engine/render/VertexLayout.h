#pragma once
// Attribute locations shared by the meshes and the built-in shaders.
namespace Engine::VertexLayout {

inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;
inline constexpr unsigned kUV = 2;
inline constexpr unsigned kColor = 3;
inline constexpr unsigned kColorRegion = 4;  // uint; kNoRegion = untinted by regions
inline constexpr unsigned kBoneIndices = 5;  // uvec4
inline constexpr unsigned kBoneWeights = 6;  // vec4

inline constexpr unsigned kNoRegion = 255;

}  // namespace Engine::VertexLayout

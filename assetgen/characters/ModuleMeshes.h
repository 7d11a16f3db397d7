#pragma once
// Procedural body modules of the VurAvur rigs. Every module is a small set of
// primitives (ellipsoids, boxes, tapered cylinders), each bound rigidly to one
// bone of the humanoid skeleton, and every vertex carries the colour region
// that tints it (the character material's "_Detail1" ... "_Skin", in the
// order of Engine::Material::RegionColorNames).
//
// Names and counts follow the rig: Topper_01..30, Head_01..04, Eyes_01..05,
// Top_01..30, Bottom_01..30, Footwear_01..30. Vertices are in model space of
// the skeleton's bind pose (feet on y = 0, facing +z).
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace TARN::AssetGen {

// Colour regions, as the character shader numbers them.
enum class Region : std::uint8_t {
    Detail1 = 0,
    Detail2 = 1,
    TopperPrimary = 2,
    TopperSecondary = 3,
    FootwearPrimary = 4,
    FootwearSecondary = 5,
    BottomPrimary = 6,
    BottomSecondary = 7,
    TopPrimary = 8,  // also shows the pattern texture
    TopSecondary = 9,
    Hair = 10,
    Skin = 11,
};

struct ModuleMesh {
    std::string name;  // "Topper_01"
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint8_t> regions;  // one Region per vertex
    std::vector<std::uint16_t> joints;  // one bone index (kHumanoidBones) per vertex, weight 1
    std::vector<std::uint32_t> indices;
};

struct ModuleCounts {
    static constexpr int kTopper = 30, kHead = 4, kEyes = 5, kTop = 30, kBottom = 30, kFootwear = 30;
};

// Every module of the rig, in type order and by number. `lowDetail` builds
// coarser primitives (the match rig).
std::vector<ModuleMesh> BuildAllModules(bool lowDetail);

// "<type>_<number in two digits>".
std::string ModuleName(const char* type, int number);

}  // namespace TARN::AssetGen

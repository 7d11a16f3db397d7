/*
 * Generates the stage's meshes and materials in code, with no asset files, and Part turns a mesh
 * and a material into a visible child object. Sphere and DomeShell lay out a grid of rows and
 * columns and join neighbouring points with two triangles per cell, while Disk is a fan around its
 * centre. Sphere, Disk and Cube hand out one cached mesh, so a change made to it shows wherever it
 * is used; DomeShell, NetMaterial and Colored make a new object on each call.
 */
#include "match/vfx/StageMeshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kernel/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace TARN::Visuals::StageMeshes {

namespace {
constexpr float kPi = 3.14159265f;
}

std::shared_ptr<Engine::Mesh> Sphere(int rings, int segments) {
    static std::shared_ptr<Engine::Mesh> cached;
    if (cached) return cached;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
        // Runs to segments inclusive: the last column repeats the first at a full turn, so the
        // cells close the circle without wrapping their indices.
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            vertices.emplace_back(0.5f * std::sin(phi) * std::cos(theta), 0.5f * std::cos(phi),
                                  0.5f * std::sin(phi) * std::sin(theta));
        }
    }
    // Each row holds segments + 1 points, so with 18 segments at(1, 0) is 19. The row length must
    // agree with the loop that fills the vertices.
    const auto at = [segments](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
            indices.insert(indices.end(), {at(r, s), at(r, s + 1), at(r + 1, s), at(r, s + 1),
                                           at(r + 1, s + 1), at(r + 1, s)});
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices));
    mesh->RecalculateNormals();
    cached = mesh;
    return mesh;
}

std::shared_ptr<Engine::Mesh> Disk(int segments) {
    static std::shared_ptr<Engine::Mesh> cached;
    if (cached) return cached;
    // Vertex 0 is the centre and the rim follows from 1 to segments + 1, which keeps s + 1 in
    // range below; 24 segments give 26 vertices and 24 triangles.
    std::vector<glm::vec3> vertices{{0, 0, 0}};
    std::vector<glm::vec3> normals{{0, 1, 0}};
    std::vector<std::uint32_t> indices;
    for (int s = 0; s <= segments; ++s) {
        const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        vertices.emplace_back(0.5f * std::cos(theta), 0.0f, 0.5f * std::sin(theta));
        normals.emplace_back(0, 1, 0);
    }
    // The later rim point comes before the earlier one so that the triangles wind to face up, in
    // line with the normals set by hand.
    for (int s = 1; s <= segments; ++s)
        indices.insert(indices.end(), {0u, static_cast<std::uint32_t>(s + 1), static_cast<std::uint32_t>(s)});
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetIndices(std::move(indices));
    cached = mesh;
    return mesh;
}

std::shared_ptr<Engine::Mesh> DomeShell(float halfX, float halfZ, float height, int rings, int segments) {
    // A superellipsoid cap: |x/a|^8 + |z/b|^8 rounds the plan's corners, and
    // the profile (cos^0.25, sin^0.25) stands the walls up before the roof.
    const auto signedPow = [](float v, float e) { return v < 0.0f ? -std::pow(-v, e) : std::pow(v, e); };
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (int r = 0; r <= rings; ++r) {
        const float u = 0.5f * kPi * static_cast<float>(r) / static_cast<float>(rings);
        const float spread = std::pow(std::cos(u), 0.25f);
        const float y = height * std::pow(std::sin(u), 0.25f);
        for (int s = 0; s <= segments; ++s) {
            const float v = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            // The plan angle's cosine and sine go negative, and std::pow gives NaN for a negative
            // base with a fractional exponent, so signedPow raises the size and restores the sign.
            // At 45 degrees both factors are about 0.92 rather than 0.71, which pushes the corners
            // out towards a rectangle.
            vertices.emplace_back(halfX * spread * signedPow(std::cos(v), 0.25f), y,
                                  halfZ * spread * signedPow(std::sin(v), 0.25f));
        }
    }
    const auto at = [segments](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
    // The index order is the same as in Sphere, but the rows climb here where the sphere's
    // descend, so the triangles wind the other way: by the right-hand rule they face inward, the
    // sphere's outward.
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
            indices.insert(indices.end(), {at(r, s), at(r, s + 1), at(r + 1, s), at(r, s + 1),
                                           at(r + 1, s + 1), at(r + 1, s)});
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Engine::Material> NetMaterial(int cells) {
    constexpr int kCell = 8;  // pixels per mesh
    // At least one cell, so zero or a negative count still gives a valid texture; 10 cells make 80
    // by 80 pixels.
    const int size = std::max(cells, 1) * kCell;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Only the first row and column of each cell are painted, at 0, 8, 16 and so on; the
            // rest keep the zero alpha they were filled with.
            if (x % kCell != 0 && y % kCell != 0) continue;
            std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * size + x) * 4;
            p[0] = p[1] = p[2] = 245;
            p[3] = 230;
        }
    auto material = std::make_shared<Engine::Material>("Particles");
    material->SetTexture("_MainTex", Engine::Texture2D::FromPixels(size, size, rgba));
    material->SetColor("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
    return material;
}

std::shared_ptr<Engine::Mesh> Cube() {
    static std::shared_ptr<Engine::Mesh> cached = Engine::Mesh::CreateCube(1.0f);
    return cached;
}

std::shared_ptr<Engine::Material> Colored(const Engine::Color& color, const char* shader) {
    auto material = std::make_shared<Engine::Material>(shader);
    material->SetColor("_Color", color);
    return material;
}

// Sphere, Disk and Cube are one unit across, so for them the scale is the size in the parent's
// units: a cube scaled {0.3, 0.35, 7} is a bar 7 long.
Engine::GameObject* Part(Engine::Transform* parent, const char* name, std::shared_ptr<Engine::Mesh> mesh,
                         std::shared_ptr<Engine::Material> material, const glm::vec3& position,
                         const glm::vec3& scale) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalScale(scale);
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return go;
}

}  // namespace TARN::Visuals::StageMeshes

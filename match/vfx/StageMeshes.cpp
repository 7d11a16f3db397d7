#include "match/vfx/StageMeshes.h"

#include <cmath>

#include "engine/kernel/Transform.h"
#include "engine/render/MeshRenderer.h"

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
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            vertices.emplace_back(0.5f * std::sin(phi) * std::cos(theta), 0.5f * std::cos(phi),
                                  0.5f * std::sin(phi) * std::sin(theta));
        }
    }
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
    std::vector<glm::vec3> vertices{{0, 0, 0}};
    std::vector<glm::vec3> normals{{0, 1, 0}};
    std::vector<std::uint32_t> indices;
    for (int s = 0; s <= segments; ++s) {
        const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        vertices.emplace_back(0.5f * std::cos(theta), 0.0f, 0.5f * std::sin(theta));
        normals.emplace_back(0, 1, 0);
    }
    for (int s = 1; s <= segments; ++s)
        indices.insert(indices.end(), {0u, static_cast<std::uint32_t>(s + 1), static_cast<std::uint32_t>(s)});
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetIndices(std::move(indices));
    cached = mesh;
    return mesh;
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

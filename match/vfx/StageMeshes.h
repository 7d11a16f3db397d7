#pragma once
// The simple meshes the match stage is built from, and a lit material of one colour.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/kernel/Color.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace TARN::Visuals::StageMeshes {

std::shared_ptr<Engine::Mesh> Sphere(int rings = 12, int segments = 18);  // radius 0.5
std::shared_ptr<Engine::Mesh> Disk(int segments = 24);                    // radius 0.5, facing up
std::shared_ptr<Engine::Mesh> Cube();
// An open dome over a rounded rectangle of half-sizes halfX, halfZ: walls
// that rise almost straight and bend into a flat roof at `height`; no floor,
// so nothing of it lies on the pitch.
std::shared_ptr<Engine::Mesh> DomeShell(float halfX, float halfZ, float height, int rings = 14,
                                        int segments = 72);
// A goal net: white mesh lines on a clear ground, `cells` meshes across.
std::shared_ptr<Engine::Material> NetMaterial(int cells = 10);
std::shared_ptr<Engine::Material> Colored(const Engine::Color& color, const char* shader = "Standard");
// A child of `parent` drawing `mesh` at a local position and scale.
Engine::GameObject* Part(Engine::Transform* parent, const char* name, std::shared_ptr<Engine::Mesh> mesh,
                         std::shared_ptr<Engine::Material> material, const glm::vec3& position,
                         const glm::vec3& scale);

}  // namespace TARN::Visuals::StageMeshes

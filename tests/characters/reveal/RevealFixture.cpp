// Kept apart from the fixture header: the mesh header and the physics
// components cannot share a translation unit.
#include <memory>
#include <string>

#include "engine/kernel/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace RevealTests {

Engine::GameObject* Sticker(const std::string& name) {
    auto* go = Engine::GameObject::Create(name);
    auto* r = go->AddComponent<Engine::MeshRenderer>();
    r->SetSharedMesh(Engine::Mesh::CreateQuad(0.3f));
    r->SetSharedMaterial(std::make_shared<Engine::Material>("Unlit"));
    return go;
}

}  // namespace RevealTests

namespace RevealTests {

Engine::GameObject* Floor() {
    auto* go = Engine::GameObject::Create("Floor");
    go->GetTransform()->SetPosition({0.0f, -0.05f, 1.0f});
    go->GetTransform()->SetLocalScale({12.0f, 0.1f, 6.0f});
    auto* r = go->AddComponent<Engine::MeshRenderer>();
    r->SetSharedMesh(Engine::Mesh::CreateCube(1.0f));
    auto m = std::make_shared<Engine::Material>("Standard");
    m->SetMainColor({0.25f, 0.27f, 0.3f, 1.0f});
    r->SetSharedMaterial(m);
    return go;
}

}  // namespace RevealTests

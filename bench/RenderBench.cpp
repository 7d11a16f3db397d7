// One rendered frame at 1280 x 720: a pitch-sized field of lit cubes, a
// camera and a light, drawn and swapped. Needs a display (xvfb-run -a);
// without one it reports the skip and measures nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

void BM_RenderFrameOfCubes(benchmark::State& state) {
    // Checked before anything is created, so a machine without a display leaves through this
    // return with no state to undo.
    if (!Engine::Window::IsDisplayAvailable()) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        return;
    }
    Engine::Log::SetConsoleLevel(Engine::LogType::Error);
    Engine::ApplicationSettings settings;
    // This benchmark draws into a real window, so batch mode is turned off.
    settings.batchmode = false;
    settings.firstScene = -1;
    Engine::Application app(settings);
    app.Startup();
    Engine::SceneManager::CreateScene("Bench");
    // An empty result means that no context could be made; the cubes are built only after this
    // check.
    auto render = Engine::RenderSystem::Create({"tarn bench", 1280, 720, false, false});
    if (!render) {
        state.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    auto* camera = Engine::GameObject::Create("Camera");
    camera->GetTransform()->SetPosition({0, 12, -25});
    // Needs the position set above, since the viewing direction runs from there to the origin.
    camera->GetTransform()->LookAt({0, 0, 0});
    camera->AddComponent<Engine::Camera>();
    Engine::GameObject::Create("Sun")->AddComponent<Engine::Light>();

    // One mesh and one material are shared by all the cubes, so the count changes the number of
    // objects but not the number of resources.
    auto mesh = Engine::Mesh::CreateCube(0.8f);
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetMainColor({0.8f, 0.3f, 0.2f, 1});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = Engine::GameObject::Create("Cube");
        // Fills rows of 20 along x. The division i / 20 is done on integers before the cast, so
        // cube 45 lands at x = -5, z = -8. With 400 cubes the field spans -10 to 9 both ways.
        go->GetTransform()->SetPosition(
            {static_cast<float>(i % 20) - 10.0f, 0, static_cast<float>(i / 20) - 10.0f});
        auto* r = go->AddComponent<Engine::MeshRenderer>();
        r->SetSharedMesh(mesh);
        r->SetSharedMaterial(material);
    }
    for (auto _ : state) render->OnRender();
    // Taken from the last frame drawn, not summed over the iterations.
    state.counters["drawCalls"] = render->GetLastStats().drawCalls;
    // Released explicitly while app is still alive.
    render.reset();
    Engine::Log::SetConsoleLevel(Engine::LogType::Info);
}
BENCHMARK(BM_RenderFrameOfCubes)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

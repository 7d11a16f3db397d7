/*
 * Keeps the records of all scenes and moves queued loads and unloads forward, one step per Step
 * call. Requests become jobs in a queue; SceneSteps does the work on the job at the front, and the
 * job's operation reports progress to the caller. LoadScene and CreateScene skip the queue and
 * finish inside the call. The state is shared in file-level globals without any locking, so calls
 * have to come from one thread.
 */
#include "engine/kernel/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

#include "engine/base/Log.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TemplateSerializer.h"
#include "engine/kernel/World.h"

namespace Engine {
namespace {

// A load has no scene until its first step creates one, while an unload is queued with its scene
// already set. The step counter belongs to loads; an unload finishes in a single Step.
struct Job {
    enum class Kind { Load, Unload } kind;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Additive;
    bool setActive = false;
    Scene* scene = nullptr;  // being loaded / to unload
    int step = 0;
    std::optional<Json> json;  // the template, once read
    AsyncOperationPtr operation;
};

std::map<int, SceneDefinition> g_definitions;
// Every scene made in this run. Records stay valid after unload so a kept
// Scene* never dangles; an unloaded scene is simply empty.
std::vector<std::unique_ptr<Scene>> g_scenes;
// The persistent scene is in this list too once it exists, so loops that want ordinary scenes test
// `_persistent`.
std::vector<Scene*> g_loaded;  // load order
Scene* g_active = nullptr;
Scene* g_persistent = nullptr;
// The front job is the one in progress and stays here until it is done, which is why IsLoading
// only has to test for an empty queue.
std::deque<Job> g_jobs;
std::vector<std::function<void(Scene&)>> g_onLoaded;
std::vector<std::function<void(Scene&)>> g_onUnloaded;

// Every job gets an operation, even for the synchronous LoadScene, because the load steps report
// to it without testing for null.
Job MakeJob(Job::Kind kind, int buildIndex = -1, LoadSceneMode mode = LoadSceneMode::Additive,
            bool setActive = false) {
    Job job;
    job.kind = kind;
    job.buildIndex = buildIndex;
    job.mode = mode;
    job.setActive = setActive;
    job.operation = std::make_shared<AsyncOperation>();
    return job;
}

}  // namespace

// A friend of Scene, so the load steps live in the class.
class SceneSteps {
public:
    static Scene* NewScene(std::string name, int buildIndex) {
        auto scene = std::make_unique<Scene>();
        scene->_name = std::move(name);
        scene->_buildIndex = buildIndex;
        Scene* raw = scene.get();
        g_scenes.push_back(std::move(scene));
        return raw;
    }
    static void SetPersistent(Scene* scene) { scene->_persistent = true; }

    static void MarkLoaded(Scene* scene) {
        scene->_state = Scene::State::Loaded;
        g_loaded.push_back(scene);
    }

    static void WakeAll(Scene* scene) {
        for (GameObject* root : scene->GetRootGameObjects()) World::Wake(root);
    }

    // The scene still counts as loaded while its objects are destroyed, so their teardown code
    // sees IsLoaded() as true. The record itself stays in g_scenes.
    static void Unload(Scene* scene) {
        for (GameObject* root : scene->GetRootGameObjects()) DestroyImmediate(root);
        scene->_roots.clear();
        scene->_state = Scene::State::Unloaded;
        std::erase(g_loaded, scene);
        if (g_active == scene) {
            // The fallback is the first ordinary scene in load order. The scene was erased from
            // g_loaded beforehand, so it cannot pick itself again.
            g_active = nullptr;
            for (Scene* s : g_loaded)
                if (!s->_persistent) {
                    g_active = s;
                    break;
                }
        }
        // Iterates over a copy, so a callback may register another one without invalidating the
        // loop; the new one is first called for the next unload.
        for (auto& cb : std::vector(g_onUnloaded)) cb(*scene);
    }

    // One step of a load; true when the job is complete.
    static bool LoadStep(Job& job) {
        // Looked up again on each step, so registering the index anew between two steps changes
        // what the later steps use. Callers check the registration first, since at() throws for an
        // unknown index.
        const SceneDefinition& def = g_definitions.at(job.buildIndex);
        switch (job.step++) {
            case 0:
                job.scene = NewScene(def.name, def.buildIndex);
                if (!def.templatePath.empty()) {
                    auto text = Resources::ReadText(def.templatePath);
                    // A missing or malformed template is logged and leaves job.json empty. The
                    // load still goes on, and the scene ends up with only what the build function
                    // adds.
                    if (!text) {
                        Log::Error("Scene " + def.name + ": template '" + def.templatePath + "' not found");
                    } else {
                        try {
                            job.json = Json::parse(*text);
                        } catch (const std::exception& e) {
                            Log::Error("Scene " + def.name + ": template '" + def.templatePath +
                                       "': " + e.what());
                        }
                    }
                }
                job.operation->SetProgress(0.3f);
                return false;
            case 1:
                if (job.json) {
                    try {
                        TemplateSerializer::Build(*job.json, job.scene, def.templatePath);
                    } catch (const std::exception& e) {
                        Log::Error("Scene " + def.name + ": " + e.what());
                    }
                }
                if (def.build) {
                    // Code-built content goes into the loading scene, dormant like the template's.
                    Scene* previous = g_active;
                    // Objects created by the build function land in the active scene, so the
                    // loading scene stands in for it during the call. SetActiveScene would refuse
                    // it here because it is not loaded yet.
                    g_active = job.scene;
                    try {
                        def.build(*job.scene);
                    } catch (const std::exception& e) {
                        Log::Exception(e);
                    }
                    g_active = previous;
                }
                job.operation->SetProgress(0.9f);
                return false;
            default:
                Finish(job);
                return true;
        }
    }

    static void Finish(Job& job) {
        Scene* scene = job.scene;
        // The new scene is marked loaded before the others go, so Unload can fall back to it. With
        // A and B loaded and C arriving in Single mode, unloading A makes B active if A was, and
        // unloading B then makes C active.
        MarkLoaded(scene);
        if (job.mode == LoadSceneMode::Single) {
            // Works on a copy because Unload erases from g_loaded.
            for (Scene* s : std::vector(g_loaded))
                if (s != scene && !s->_persistent) Unload(s);
        }
        if (job.setActive || !g_active || job.mode == LoadSceneMode::Single) g_active = scene;
        // Waking comes after the active scene is settled, so objects created by waking code go to
        // the right scene. The callbacks then see an awake scene, and the operation completes
        // last.
        WakeAll(scene);
        for (auto& cb : std::vector(g_onLoaded)) cb(*scene);
        job.operation->Complete();
    }
};

void SceneManager::RegisterScene(SceneDefinition definition) {
    const int index = definition.buildIndex;
    g_definitions[index] = std::move(definition);
}

bool SceneManager::IsRegistered(int buildIndex) {
    return g_definitions.count(buildIndex) != 0;
}
std::size_t SceneManager::RegisteredCount() {
    return g_definitions.size();
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode, bool setActive) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return nullptr;
    }
    g_jobs.push_back(MakeJob(Job::Kind::Load, buildIndex, mode, setActive));
    return g_jobs.back().operation;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode, bool setActive) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return nullptr;
    }
    // Does not wait for queued jobs, so this scene can be loaded before ones requested earlier.
    Job job = MakeJob(Job::Kind::Load, buildIndex, mode, setActive);
    while (!SceneSteps::LoadStep(job)) {
    }
    return job.scene;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene->IsPersistent()) {
        Log::Error("UnloadSceneAsync: the scene is not loaded or cannot be unloaded");
        return nullptr;
    }
    Job job = MakeJob(Job::Kind::Unload);
    job.scene = scene;
    g_jobs.push_back(std::move(job));
    // The local job was moved from and its operation pointer is now empty, so the result is read
    // from the queue.
    return g_jobs.back().operation;
}

Scene* SceneManager::CreateScene(std::string name) {
    // Such a scene gets no OnSceneLoaded callback, and it becomes active only when no other scene
    // is.
    Scene* scene = SceneSteps::NewScene(std::move(name), -1);
    SceneSteps::MarkLoaded(scene);
    if (!g_active) g_active = scene;
    return scene;
}

Scene* SceneManager::GetActiveScene() {
    return g_active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene->IsPersistent()) return false;
    g_active = scene;
    return true;
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    std::vector<Scene*> out;
    for (Scene* s : g_loaded)
        if (!s->_persistent) out.push_back(s);
    if (g_persistent) out.push_back(g_persistent);
    return out;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    // If a scene was loaded twice, the earliest loaded copy is returned. Scenes from CreateScene
    // all share index -1.
    for (Scene* s : g_loaded)
        if (s->_buildIndex == buildIndex && !s->_persistent) return s;
    return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* s : g_loaded)
        if (s->_name == name) return s;
    return nullptr;
}

bool SceneManager::IsLoading() {
    return !g_jobs.empty();
}

Scene* SceneManager::GetPersistentScene() {
    if (!g_persistent) {
        g_persistent = SceneSteps::NewScene("DontDestroyOnLoad", -1);
        SceneSteps::SetPersistent(g_persistent);
        SceneSteps::MarkLoaded(g_persistent);
    }
    return g_persistent;
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    // Unlike SetActiveScene, this accepts the persistent scene as a target.
    if (!IsAlive(object) || !scene || !scene->IsLoaded()) {
        Log::Error("MoveGameObjectToScene: needs a live object and a loaded scene");
        return;
    }
    World::SetRootScene(object, scene);
}

void SceneManager::OnSceneLoaded(std::function<void(Scene&)> callback) {
    g_onLoaded.push_back(std::move(callback));
}
void SceneManager::OnSceneUnloaded(std::function<void(Scene&)> callback) {
    g_onUnloaded.push_back(std::move(callback));
}

void SceneManager::Step() {
    if (g_jobs.empty()) return;
    // The reference survives callbacks that queue more work, because push_back on a deque does not
    // move existing elements.
    Job& job = g_jobs.front();
    bool done = true;
    if (job.kind == Job::Kind::Unload) {
        // The same scene can be queued for unloading twice while it is still loaded. The second
        // job then finds it unloaded and just completes.
        if (job.scene->IsLoaded()) SceneSteps::Unload(job.scene);
        job.operation->Complete();
    } else {
        done = SceneSteps::LoadStep(job);
    }
    if (done) g_jobs.pop_front();
}

void SceneManager::Reset(bool keepRegistrations) {
    g_jobs.clear();
    g_loaded.clear();
    // Frees the scene records, so a Scene pointer obtained before Reset must not be used
    // afterwards.
    g_scenes.clear();
    g_active = nullptr;
    g_persistent = nullptr;
    g_onLoaded.clear();
    g_onUnloaded.clear();
    if (!keepRegistrations) g_definitions.clear();
}

}  // namespace Engine

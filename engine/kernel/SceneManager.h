#pragma once
// Numbered scenes, loaded additively one step per frame.
//
// A scene is registered under a build index with a template path (a JSON
// file under the content folder whose "roots" array holds object trees, or
// one object tree) and/or a build function that fills it in code. Loading
// takes three frame steps, one per frame: read the template (progress 0.3),
// build its objects while they are still dormant (0.9), then mark the scene
// loaded and wake its objects (Awake/OnEnable), completing the operation.
// Load requests queue and run one at a time, in request order.
//
// Unloading destroys the scene's objects (OnDisable, OnDestroy) in the next
// frame step. The persistent scene (DontDestroyOnLoad) is never unloaded.
// A loaded scene becomes the active one when the load asked for it, when no
// scene was active, or in Single mode.
// The active scene receives newly created objects; when it is unloaded the
// first remaining loaded scene becomes active (none when only the
// persistent scene is left, so new objects then belong to no scene).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/AsyncOperation.h"
#include "engine/kernel/Scene.h"

namespace Engine {

enum class LoadSceneMode {
    Additive,  // keep the loaded scenes
    Single,    // unload every other scene (not the persistent one) when done
};

struct SceneDefinition {
    int buildIndex = 0;
    std::string name;
    std::string templatePath;           // "" = no template
    std::function<void(Scene&)> build;  // optional; runs after the template is built
};

class SceneManager {
public:
    // Registration (start-up). A second registration of an index replaces it.
    static void RegisterScene(SceneDefinition definition);
    static bool IsRegistered(int buildIndex);
    static std::size_t RegisteredCount();

    // Queues a load; null (with an error) when the index is not registered.
    // `setActive` makes the new scene the active one when it is loaded.
    static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive,
                                            bool setActive = false);
    // Loads at once, all steps in this call (start-up and tools). Returns the
    // loaded scene, null when the index is not registered.
    static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive,
                            bool setActive = true);
    // Queues an unload. The persistent scene and unloaded scenes are refused
    // (null with an error).
    static AsyncOperationPtr UnloadSceneAsync(Scene* scene);
    // A new empty scene, loaded at once (tests and code-built worlds).
    static Scene* CreateScene(std::string name);

    static Scene* GetActiveScene();  // null when none
    // Only a loaded scene can become active; returns false otherwise.
    static bool SetActiveScene(Scene* scene);
    static std::vector<Scene*> GetLoadedScenes();         // in load order, persistent scene last
    static Scene* GetSceneByBuildIndex(int buildIndex);   // loaded only
    static Scene* GetSceneByName(std::string_view name);  // loaded only
    static bool IsLoading();                              // a load or unload is queued or running
    static Scene* GetPersistentScene();                   // made on first use

    // Moves a root object (children go with it) into a loaded scene.
    static void MoveGameObjectToScene(GameObject* object, Scene* scene);

    // Called with each scene right after it is loaded / unloaded.
    static void OnSceneLoaded(std::function<void(Scene&)> callback);
    static void OnSceneUnloaded(std::function<void(Scene&)> callback);

    // Frame loop: one step of the queued work.
    static void Step();
    // Shutdown: forget everything (objects are destroyed by the World).
    static void Reset(bool keepRegistrations);
};

}  // namespace Engine

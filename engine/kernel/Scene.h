#pragma once
// One scene: a set of root objects that are loaded and unloaded together.
// Scenes are made by the SceneManager and stay valid (as records) for the
// whole run: after an unload `IsLoaded()` is false and the scene is empty.
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    const std::string& GetName() const { return _name; }
    // The number it was registered under; -1 for the persistent scene and
    // for scenes made at run time by CreateScene.
    int GetBuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _state == State::Loaded; }
    bool IsLoading() const { return _state == State::Loading; }
    // The scene of DontDestroyOnLoad objects; loaded from start to end.
    bool IsPersistent() const { return _persistent; }

    std::size_t GetRootCount() const { return _roots.size(); }
    // Live root objects in order (destroyed ones are skipped).
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend class SceneSteps;
    enum class State { Loading, Loaded, Unloaded };

    std::string _name;
    int _buildIndex = -1;
    State _state = State::Loading;
    bool _persistent = false;
    std::vector<GameObject*> _roots;
};

}  // namespace Engine

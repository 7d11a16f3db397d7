#pragma once
// Progress of work that completes over several frames (scene loads and
// unloads). Shared by the requester and the engine; read it each frame or
// wait on it in a routine: `co_await Engine::WaitUntil{[op] { return op->IsDone(); }}`
// or simply `co_await op` (it is DoneTestable).
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class AsyncOperation {
public:
    float GetProgress() const { return _progress; }  // 0 to 1
    bool IsDone() const { return _done; }
    // Runs when the operation completes (at once when it already has).
    void OnCompleted(std::function<void()> callback);

    // Engine side.
    void SetProgress(float p) { _progress = p; }
    void Complete();

private:
    float _progress = 0.0f;
    bool _done = false;
    std::vector<std::function<void()>> _completed;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace Engine

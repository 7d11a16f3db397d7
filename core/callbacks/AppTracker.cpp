#include "core/callbacks/AppTracker.h"

#include <cstdint>

#include "engine/kernel/Application.h"

namespace {
bool g_isQuitting = false;
std::uint64_t g_listener = 0;
}  // namespace

bool AppTracker::isQuitting() {
    return g_isQuitting;
}

void AppTracker::Initialize() {
    // Tests run several Applications in one process; each begins un-quit and
    // is listened to once.
    g_isQuitting = false;
    if (g_listener != 0) Engine::Application::RemoveQuittingListener(g_listener);
    g_listener = Engine::Application::AddQuittingListener(&AppTracker::OnQuit);
}

void AppTracker::RegisterStartupHook() {
    Engine::Application::AddStartupHook(Engine::StartupPhase::BeforeFirstSceneLoad, "AppTracker.Initialize",
                                        &AppTracker::Initialize);
}

void AppTracker::OnQuit() {
    g_isQuitting = true;
}

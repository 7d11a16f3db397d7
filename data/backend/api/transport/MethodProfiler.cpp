/*
 * Times the life of an object, from construction to destruction, and logs the span in
 * milliseconds.
 */
#include "data/backend/api/transport/MethodProfiler.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/kernel/Time.h"

namespace TARN::API::Transport {

MethodProfiler::MethodProfiler(std::string message)
    : message(std::move(message)), timeStarted(static_cast<float>(Engine::Time::realtimeSinceStartup())) {}

MethodProfiler::~MethodProfiler() {
    // The flag is read at destruction, so its value at that moment decides whether anything is
    // logged.
    if (!enableLog) return;
    const double elapsed = Engine::Time::realtimeSinceStartup() - timeStarted;
    Engine::Log::Info(message + " took " + std::to_string(elapsed * 1000.0) + " ms");
}

}  // namespace TARN::API::Transport

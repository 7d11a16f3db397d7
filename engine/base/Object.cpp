/*
 * Gives each object a unique id and a shared liveness record, whose target its destructor clears
 * for handles that remain.
 */
#include "engine/base/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : _instanceId(g_nextInstanceId.fetch_add(1)), _liveness(std::make_shared<Liveness>()) {
    _liveness->target = this;
}

Object::~Object() { _liveness->target = nullptr; }

std::string Object::ToString() const { return IsAlive() ? _name : std::string("null"); }

}  // namespace Engine

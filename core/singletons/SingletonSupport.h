#pragma once
// The non-template steps shared by the single-instance bases: the resource
// path of a service's template and the persistent "Singletons" container.
#include <string>

#include "engine/kernel/GameObject.h"

namespace QEL::Core::SingletonSupport {

// Sets a "being created" flag for its scope, exceptions included.
class CreationGuard {
public:
    explicit CreationGuard(bool& flag) : _flag(flag) { _flag = true; }
    ~CreationGuard() { _flag = false; }
    CreationGuard(const CreationGuard&) = delete;
    CreationGuard& operator=(const CreationGuard&) = delete;

private:
    bool& _flag;
};

// "Singletons/" plus the simple type name.
std::string TemplatePath(const std::string& simpleTypeName);

// The object tagged "Singletons" in the loaded scenes, or a new empty one
// (named and tagged "Singletons", local position and rotation reset, kept
// across scene loads).
Engine::GameObject* FindOrCreateContainer();

}  // namespace QEL::Core::SingletonSupport

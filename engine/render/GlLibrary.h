#pragma once
// libepoxy is opened with the first GL call (see engine/base/SharedLibrary.h):
// a batch run makes none, so it never maps it nor pays for its thousands of
// dispatch-table relocations. GlLibrary.cpp defines epoxy's entry points the
// program and its tests use, each forwarding to epoxy's own.
#include "engine/base/SharedLibrary.h"

namespace Engine {

SharedLibrary& GlLibrary();

}  // namespace Engine

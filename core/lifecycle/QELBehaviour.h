#pragma once
// The plain base of the single-instance services: a behaviour with no hooks
// of its own. Services built on it use the engine callbacks directly.
#include "engine/kernel/Behaviour.h"

namespace QEL::Core {

class QELBehaviour : public Engine::Behaviour {};

}  // namespace QEL::Core

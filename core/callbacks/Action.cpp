/*
 * Hands out serials from 1 up, leaving 0 for actions without one.
 */
#include "core/callbacks/Action.h"

#include <atomic>

namespace QEL::Core::Callbacks {

std::uint64_t Action::NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace QEL::Core::Callbacks

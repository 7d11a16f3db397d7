/*
 * Keeps one table, built empty on first use; clearing assigns over it, so held references stay
 * valid.
 */
#include "data/global/GlobalDataHooks.h"

namespace TARN {

GlobalDataHooks& GlobalDataHooks::Get() {
    static GlobalDataHooks hooks;
    return hooks;
}

void GlobalDataHooks::Clear() { Get() = GlobalDataHooks{}; }

}  // namespace TARN

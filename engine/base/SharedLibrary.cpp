/*
 * Opens a library with dlopen on first need and looks up its functions. Symbol and Error both go
 * through Load, whose once-flag makes a failed attempt final.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/base/Log.h"

namespace Engine {

bool SharedLibrary::Load() {
    std::call_once(_once, [this] {
        // Local: the library's names must not take the place of ours, nor
        // of another library's.
        void* handle = ::dlopen(_soname, RTLD_NOW | RTLD_LOCAL);
        if (handle) {
            // The release store pairs with the acquire in Loaded, which may run without passing
            // the once-flag.
            _handle.store(handle, std::memory_order_release);
            return;
        }
        // dlerror clears its message when read, so it is called once and kept.
        const char* why = ::dlerror();
        _error = why ? why : "unknown error";
        Log::Error(std::string("Cannot load ") + _soname + " (" + _purpose + " is off): " + _error);
    });
    return Loaded();
}

const std::string& SharedLibrary::Error() {
    Load();
    return _error;
}

void* SharedLibrary::Symbol(const char* name) {
    if (!Load()) return nullptr;
    void* address = ::dlsym(_handle.load(std::memory_order_acquire), name);
    if (!address) Log::Error(std::string("Cannot find ") + name + " in " + _soname);
    return address;
}

}  // namespace Engine

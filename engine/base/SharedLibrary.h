#pragma once
// A shared library opened on first use instead of at process start.
//
// Libraries only some runs need (sound, the window, HTTP, the keyring) are
// not linked: each costs the dynamic loader its whole dependency tree at
// every start, and a headless run never calls them. A small forwarding file
// in the subsystem that owns the library defines the functions it calls and
// resolves them here on their first call.
//
// A library that cannot be opened is logged once as an error, with the
// loader's reason; its functions then resolve to null and the forwarders
// answer as the library does when it fails (null, an error code).
#include <atomic>
#include <mutex>
#include <string>

namespace Engine {

class SharedLibrary {
public:
    // soname: the versioned file name the loader looks for ("libcurl.so.4");
    // purpose: what stops working without it, for the log line.
    constexpr SharedLibrary(const char* soname, const char* purpose) : _soname(soname), _purpose(purpose) {}
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the library once; true when it is loaded.
    bool Load();
    // The loader's reason when Load failed; empty otherwise.
    const std::string& Error();
    // The function's address, or null when the library or the name is
    // missing (logged once per name).
    void* Symbol(const char* name);

    template <typename Function>
    Function Resolve(const char* name) {
        return reinterpret_cast<Function>(Symbol(name));
    }

    // True once Load has succeeded; never loads.
    bool Loaded() const { return _handle.load(std::memory_order_acquire) != nullptr; }
    const char* Soname() const { return _soname; }

private:
    const char* _soname;
    const char* _purpose;
    std::once_flag _once;
    std::atomic<void*> _handle{nullptr};
    std::string _error;
};

}  // namespace Engine

// In a forwarding function: the library's own `name`, resolved on its first
// call and kept in a static `real` (null when missing). Needs the library's
// header, whose declaration of `name` the forwarder itself is.
#define TARN_SHARED_FUNCTION(library, name) \
    static const auto real = (library).Resolve<decltype(&name)>(#name)

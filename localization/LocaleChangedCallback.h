#pragma once
// A callback run when the locale changes. Two callbacks are equal when they
// call the same operation on the same object, so a component that registers
// its handler twice is listed once and can remove it again by value.
#include <array>
#include <cstring>
#include <functional>

namespace TARN::Localization {

class LocaleChangedCallback {
public:
    LocaleChangedCallback() = default;

    // `object->method()`.
    template <typename T>
    static LocaleChangedCallback Of(T* object, void (T::*method)()) {
        LocaleChangedCallback c;
        if (!object || !method) return c;
        c._object = object;
        static_assert(sizeof(method) <= sizeof(c._operation), "member pointer too large");
        std::memcpy(c._operation.data(), &method, sizeof(method));
        c._invoke = [object, method] { (object->*method)(); };
        return c;
    }
    // A plain function.
    static LocaleChangedCallback Of(void (*function)()) {
        LocaleChangedCallback c;
        if (!function) return c;
        std::memcpy(c._operation.data(), &function, sizeof(function));
        c._invoke = function;
        return c;
    }
    // Any callable, identified by `owner` (one callback per owner).
    static LocaleChangedCallback Owned(const void* owner, std::function<void()> callable) {
        LocaleChangedCallback c;
        if (!owner || !callable) return c;
        c._object = owner;
        c._invoke = std::move(callable);
        return c;
    }

    bool Empty() const { return !_invoke; }
    void operator()() const {
        if (_invoke) _invoke();
    }
    friend bool operator==(const LocaleChangedCallback& a, const LocaleChangedCallback& b) {
        return a._object == b._object && a._operation == b._operation;
    }

private:
    const void* _object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _operation{};
    std::function<void()> _invoke;
};

}  // namespace TARN::Localization

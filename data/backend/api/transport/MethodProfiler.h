#pragma once
// A scope around one backend request, labelled "Get request for:<uri>" and
// the like. It is the hook for timing requests: with enableLog off (always,
// unless a developer switches it on) it does nothing observable.
#include <string>

namespace TARN::API::Transport {

class MethodProfiler {
public:
    static inline bool enableLog = false;

    explicit MethodProfiler(std::string message);
    ~MethodProfiler();
    MethodProfiler(const MethodProfiler&) = delete;
    MethodProfiler& operator=(const MethodProfiler&) = delete;

    std::string message;
    float timeStarted = 0.0f;  // seconds since the application started
};

}  // namespace TARN::API::Transport

#pragma once
// What a pattern image address may be and how much of it is read. Pattern
// addresses come from the backend's character records, so they are fetched
// over https only, with a cap on the download and on the decoded size.
#include <cstdint>
#include <string_view>

namespace TARN::DudAzezi {

struct PatternTexturePolicy {
    static constexpr std::int64_t MAX_BYTES = 4 * 1024 * 1024;  // download cap
    static constexpr int MAX_DIMENSION = 2048;                  // largest side of a decoded pattern
    static constexpr int TIMEOUT_SECONDS = 10;

    // Plain http to a loopback host (127.0.0.1, localhost, [::1]) is refused
    // unless this is set; tests serve their images that way.
    static inline bool allowLoopbackHttp = false;

    // https:// with a host, or (when allowed) http:// to a loopback host.
    static bool IsAllowedUrl(std::string_view url);
};

}  // namespace TARN::DudAzezi

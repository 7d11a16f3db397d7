/*
 * Builds a random UUID from the kernel's random source and stores the first one, so later calls
 * return the same text while the entry exists.
 */
#include "app/auth/DeviceId.h"

#include <sys/random.h>

#include <cstdio>

#include "engine/base/PreferenceStore.h"

namespace TARN::Auth {

namespace {
constexpr const char* kKey = "device_id";
}

std::string NewRandomUuid() {
    unsigned char b[16];
    std::size_t filled = 0;
    while (filled < sizeof(b)) {
        // getrandom may deliver fewer bytes than asked for or be interrupted, so only received
        // bytes count and the loop asks for the rest.
        const ssize_t n = ::getrandom(b + filled, sizeof(b) - filled, 0);
        if (n > 0) filled += static_cast<std::size_t>(n);
    }
    // Keeps the low four bits and sets the high ones: 0xab becomes 0x4b.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
    // 32 hex digits, 4 hyphens and the closing null.
    char text[37];
    std::snprintf(text, sizeof(text), "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

std::string DeviceUniqueIdentifier(Engine::PreferenceStore& preferences) {
    std::string id = preferences.GetString(kKey);
    if (!id.empty()) return id;
    id = NewRandomUuid();
    preferences.SetString(kKey, id);
    preferences.Save();
    return id;
}

}  // namespace TARN::Auth

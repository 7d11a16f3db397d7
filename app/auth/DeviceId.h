#pragma once
// The device's unique identifier for the guest login: a random UUID made on
// first use and kept in the preferences ("device_id").
#include <string>

namespace Engine {
class PreferenceStore;
}

namespace TARN::Auth {

std::string DeviceUniqueIdentifier(Engine::PreferenceStore& preferences);
// A new random (version 4) UUID in lower-case text.
std::string NewRandomUuid();

}  // namespace TARN::Auth

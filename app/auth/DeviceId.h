#pragma once
// The device's unique identifier for the guest login: a random UUID made on
// first use and kept in the preferences ("device_id").
#include <string>

namespace Engine {
class PreferenceStore;
}

namespace TARN::Auth {

std::string DeviceUniqueIdentifier(Engine::PreferenceStore& preferences);

}  // namespace TARN::Auth

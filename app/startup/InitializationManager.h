#pragma once
// Boots the process from the auth scene, once: creates the long-lived
// services in a fixed order, shows the splash screen, starts listening for
// deep links, loads the settings files, fetches the A/B-test settings and
// derives the player's bucket, settles the tracking permission, and hands
// over to the sign-in flow 2 s later. When the auth scene is entered again
// in the same process (after signing out), only the sign-in flow runs.
//
// A component of the auth scene; its routine starts on its first frame.
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Object.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"

namespace QEL::AI::Training::Config {
class ConfigApp;
}

namespace TARN::Startup {

class InitializationManager final : public Engine::Behaviour {
public:
    // The parts of start-up that belong to layers above this one (services
    // of the battle pass and tools, the developer console), filled by the
    // program; each may be empty.
    struct Seams {
        // Touch Instance() of each long-lived service, in order.
        std::vector<std::function<void()>> createSingletons;
        std::function<void()> showSplash;  // default: Screen_Splash
        std::function<void()> startDeveloperConsole;
        // Settings files beside "AppSettings.json" (e.g. "LaunchGameServer.json").
        std::vector<std::function<void()>> loadSettings;
        double handOverDelaySeconds = 2.0;
    };
    static Seams& seams();

    void Start() override;
    Engine::Routine Initialize();

    // Each long-lived service, in start-up order.
    static void CreateSingletons();
    Engine::Routine InitServices(const QEL::AI::Training::Config::ConfigApp& config);

    // The bucket of a player id: SHA-256 of its UTF-8 bytes, the first four
    // bytes as a little-endian signed 32-bit integer, its magnitude as an
    // unsigned value, modulo 100.
    static int GetABVariantInt(const std::string& id);
    static int BucketFromDigestStart(const std::uint8_t first4[4]);
    // "configs" is an object holding an object "settings" whose
    // "force-signup-split" is a JSON integer.
    static bool IsValidConfig(const nlohmann::json& document);
    // Outside "PROD" and "STAGING" (any case, and not empty) the developer
    // console starts.
    static bool WantsDeveloperConsole(const std::string& apiEnvironment);

    Engine::Ref<Engine::GameObject> initializationObjects;  // designer-set; may be unset
    bool _overrideUserVariant = false;
    int o_userVariant = 0;

    static void DescribeFields(auto& t) {
        t.Field("initializationObjects", &InitializationManager::initializationObjects)
            .Field("_overrideUserVariant", &InitializationManager::_overrideUserVariant)
            .Field("o_userVariant", &InitializationManager::o_userVariant);
    }

private:
    Engine::Routine RunSignIn();
};

}  // namespace TARN::Startup

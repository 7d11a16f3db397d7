/*
 * Runs start-up as a chain of coroutines: Start launches Initialize, which awaits InitServices and
 * then RunSignIn. The results leave through GlobalData: SessionInitialized decides whether a later
 * Start repeats the whole chain or only the sign-in, while ConfigVariants and UserVariantBucket
 * hold the A/B outcome. The app settings have to be loaded before the environment name is read,
 * and the bucket is settled before sign-in begins. An unreadable settings file ends the chain,
 * whereas a failed remote configuration only falls back to bucket 0.
 */
#include "app/startup/InitializationManager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/DeepLinkManager.h"
#include "app/analytics/AppTrackingTransparencyManager.h"
#include "app/auth/AuthController.h"
#include "app/screens/MainCanvas.h"
#include "app/screens/Screen_Splash.h"
#include "app/screens/ScreensController.h"
#include "app/settings/SettingsManager.h"
#include "app/sound/SoundManager.h"
#include "app/startup/RemoteConfigService.h"
#include "core/config/Configs.h"
#include "data/environment/ConfigApp.h"
#include "data/environment/EnvironmentConfigValidator.h"
#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/crypto/Sha256.h"
#include "engine/kernel/World.h"

namespace TARN::Startup {

using QEL::AI::Training::Config::ConfigApp;
using QEL::AI::Training::Config::Configs;
using Tracking = Analytics::AppTrackingTransparencyManager;

namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char comes first because toupper is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Created on the first call, so the program can fill the hooks before any component of this type
// exists.
InitializationManager::Seams& InitializationManager::seams() {
    static Seams seams;
    return seams;
}

void InitializationManager::Start() { StartCoroutine(Initialize()); }

void InitializationManager::CreateSingletons() {
    // The order matters: each service may read the ones before it when it wakes.
    Settings::SettingsManager::Instance();
    UI::MainCanvas::Instance();  // with the screen navigator and the popup stack
    GlobalData::Instance();
    Audio::SoundManager::Instance();
    // Hooked-in services come after settings, canvas, global data and sound, so they can use those
    // four, but they must not count on the validator or the sign-in controller.
    for (const auto& create : seams().createSingletons)
        if (create) create();
    EnvironmentConfigValidator::Instance();
    Auth::AuthController::Instance();
}

Engine::Routine InitializationManager::RunSignIn() {
    Auth::AuthController* auth = Auth::AuthController::Instance();
    if (!auth) {
        Engine::Log::Error("No sign-in controller: start-up cannot hand over");
        co_return;
    }
    // The handle lives in this coroutine's frame, which outlasts the wait below, so the pointer
    // captured there stays valid.
    const Engine::RoutineHandle signIn = auth->Initialize();
    // A plain pointer in the wait: GCC 12 destroys owning captures of a
    // temporary inside co_await twice.
    co_await Engine::WaitWhile{[handle = &signIn] { return handle->IsRunning(); }};
}

Engine::Routine InitializationManager::Initialize() {
    if (GlobalData::SessionInitialized) {
        Engine::Routine signIn = RunSignIn();
        co_await std::move(signIn);
        co_return;
    }

    CreateSingletons();
    if (Engine::GameObject* objects = initializationObjects.Get()) {
        objects->SetActive(true);
        // The topmost ancestor is the one kept across scene loads, so the designer's object may
        // sit at any depth in its hierarchy.
        Engine::GameObject* root = objects->GetTransform()->GetRoot()->GetGameObject();
        Engine::DontDestroyOnLoad(root);
    }
    // A hook replaces the default splash entirely. With neither a hook nor a screen navigator,
    // start-up goes on without one.
    if (seams().showSplash)
        seams().showSplash();
    else if (UI::ScreensController* screens = UI::ScreensController::instance())
        screens->Show<UI::Screen_Splash>();
    if (!App::DeepLinkManager::Listening()) App::DeepLinkManager::Initialize();

    // Shared with the load callback, which holds its own reference: it can still set the flag if
    // this routine has already ended, for example through the catch below.
    auto appSettingsLoaded = std::make_shared<bool>(false);
    try {
        Configs::LoadFromFile<ConfigApp>(ConfigApp::FILE_NAME, [appSettingsLoaded] {
            *appSettingsLoaded = true;
            if (const auto config = Configs::Get<ConfigApp>())
                Engine::Log::Warning("Config: \n" + config->ToJson().dump(2));
        });
        for (const auto& load : seams().loadSettings)
            if (load) load();
    } catch (const std::exception& e) {
        // A settings file that cannot be read stops start-up.
        Engine::Log::Error(std::string("Start-up stopped: ") + e.what());
        co_return;
    }
    co_await Engine::WaitForNextFrame{};
    // Works whether the callback ran inside LoadFromFile or runs later. The raw pointer is good
    // because appSettingsLoaded stays in this frame.
    co_await Engine::WaitUntil{[flag = appSettingsLoaded.get()] { return *flag; }};
    // Kept in this frame while InitServices runs, since that coroutine takes the config by
    // reference and does not keep it alive itself.
    const std::shared_ptr<ConfigApp> config = Configs::Get<ConfigApp>();

    if (WantsDeveloperConsole(config->apiEnvironment)) {
        if (seams().startDeveloperConsole)
            seams().startDeveloperConsole();
        else
            Engine::Log::Info("Developer console requested for environment " + config->apiEnvironment);
    }

    Engine::Routine services = InitServices(*config);
    co_await std::move(services);

    Tracking::QueryTrackingStatus();
    // This wait has no time limit: start-up stays here until Status moves off NOT_DETERMINED.
    co_await Engine::WaitWhile{[] { return Tracking::Status == Tracking::TrackingStatus::NOT_DETERMINED; }};

    // Set only now, so a start-up that stopped earlier runs in full the next time. It precedes the
    // delay, so an auth scene entered during those seconds takes the short path.
    GlobalData::SessionInitialized = true;
    co_await Engine::WaitForSeconds{seams().handOverDelaySeconds};
    Engine::Routine signIn = RunSignIn();
    co_await std::move(signIn);
}

Engine::Routine InitializationManager::InitServices(const ConfigApp& config) {
    // The service takes the environment in lower case; this one needs nothing more.
    Engine::Log::Info("Remote configuration for environment " + Lower(config.apiEnvironment));
    // The id comes first because the bucket is computed from it. Without one, neither the document
    // nor the override is looked at and ConfigVariants stays as it was.
    const std::optional<std::string> player = RemoteConfigService::SignInAnonymously(GlobalData::Preferences());
    if (!player) {
        Engine::Log::Error("Anonymous sign-in to the remote configuration failed");
        GlobalData::UserVariantBucket = 0;
        co_return;
    }
    co_await Engine::WaitForNextFrame{};
    const std::optional<nlohmann::json> document = RemoteConfigService::FetchConfig();
    if (document) {
        // A document of the wrong shape leaves ConfigVariants untouched, yet the player still gets
        // a computed bucket; only a missing document gives 0.
        if (IsValidConfig(*document)) {
            std::map<std::string, nlohmann::json> variants;
            // The const operator[] needs both keys to exist, which IsValidConfig has just
            // established. The map is filled aside and then moved in, so old variants are replaced
            // as a whole, not merged.
            for (const auto& [key, value] : (*document)["configs"]["settings"].items()) variants[key] = value;
            GlobalData::ConfigVariants = std::move(variants);
        }
        GlobalData::UserVariantBucket = GetABVariantInt(*player);
    } else {
        Engine::Log::Error("Failed to retrieve remote config");
        GlobalData::UserVariantBucket = 0;
    }
    // Applied after both branches, so it also wins over the fallback 0. The value is taken as it
    // is, without being limited to 0-99.
    if (_overrideUserVariant) GlobalData::UserVariantBucket = o_userVariant;
    Engine::Log::Info("User ID: " + *player);
    Engine::Log::Info("User variant: " + std::to_string(GlobalData::UserVariantBucket));
}

int InitializationManager::BucketFromDigestStart(const std::uint8_t first4[4]) {
    // Shifting byte by byte makes the result independent of the machine's byte order. Bytes 9D FF
    // FF FF give 0xFFFFFF9D, which is -99 as a signed value, so the bucket is 99.
    const std::uint32_t bits = static_cast<std::uint32_t>(first4[0]) | (static_cast<std::uint32_t>(first4[1]) << 8) |
                               (static_cast<std::uint32_t>(first4[2]) << 16) |
                               (static_cast<std::uint32_t>(first4[3]) << 24);
    const auto value = static_cast<std::int32_t>(bits);
    // The magnitude in 64 bits, so INT32_MIN gives 2147483648 instead of overflowing.
    const auto magnitude = static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(value)));
    return static_cast<int>(magnitude % 100u);
}

// Two hex digits make one byte: a digest starting "0a1b2c3d" gives 0A 1B 2C 3D, read as 0x3D2C1B0A
// = 1026300682, bucket 82. Any change to these steps would move existing players to other buckets.
int InitializationManager::GetABVariantInt(const std::string& id) {
    const std::string hex = Engine::Crypto::Sha256Hex(std::string_view(id));
    std::uint8_t first4[4];
    for (int i = 0; i < 4; ++i)
        first4[i] = static_cast<std::uint8_t>(std::stoul(hex.substr(static_cast<std::size_t>(i) * 2, 2), nullptr, 16));
    return BucketFromDigestStart(first4);
}

bool InitializationManager::IsValidConfig(const nlohmann::json& document) {
    if (!document.is_object()) return false;
    const auto configs = document.find("configs");
    if (configs == document.end() || !configs->is_object()) return false;
    const auto settings = configs->find("settings");
    if (settings == configs->end() || !settings->is_object()) return false;
    // 50 passes, while 50.0, "50" and true do not. Other settings are not checked, so their
    // readers must expect any JSON type.
    const auto split = settings->find("force-signup-split");
    return split != settings->end() && split->is_number_integer();
}

bool InitializationManager::WantsDeveloperConsole(const std::string& apiEnvironment) {
    const std::string name = Upper(apiEnvironment);
    // Any unlisted name counts as a development environment: "Staging" gives false, "dev" gives
    // true, and so would "production".
    return !name.empty() && name != "PROD" && name != "STAGING";
}

}  // namespace TARN::Startup

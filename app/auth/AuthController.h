#pragma once
// Turns a sign-in token into a ready session: caches the token, hands it to
// the backend client, runs the chain of fetches that fill the shared game
// state (seasons, the user's attributes, profile, skills, inventory, previous
// challenges, battle pass) while reporting progress 0, 0.2, ... 1, and then
// leaves the auth scene for the reveal scene (first launch) or the main menu.
// Tokens come from the cache at launch, from the sign-in page in the browser
// (through a deep link), and from the guest login.
//
// Which failures forget the token: only an answer that rejects it (401 or
// 403). A dropped connection or a server error keeps it and offers the error
// popup with a retry of the step and a cancel that returns to Screen_Auth; a
// failed battle-pass step ends the sign-in the same way as a rejection.
//
// A single-instance service ("Singletons/AuthController"), kept for the
// whole process. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/auth/screens/Screen_Auth.h"
#include "core/singletons/MonoSingleton.h"
#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/transport/TARNWebResult.h"
#include "engine/kernel/Routine.h"

namespace Engine {
class PreferenceStore;
class ProtectedStore;
}  // namespace Engine

namespace TARN::Auth {

// A list of listeners; each Invoke runs a snapshot, so a listener may
// subscribe or unsubscribe others.
template <typename... Args>
class AuthEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;  // 0 is never an id

    ListenerId Add(Listener listener) {
        _listeners.emplace_back(++_lastId, std::move(listener));
        return _lastId;
    }
    void Remove(ListenerId id) {
        std::erase_if(_listeners, [id](const auto& e) { return e.first == id; });
    }
    void Invoke(Args... args) const {
        const auto snapshot = _listeners;
        for (const auto& [id, listener] : snapshot)
            if (listener) listener(args...);
    }

private:
    std::vector<std::pair<ListenerId, Listener>> _listeners;
    ListenerId _lastId = 0;
};

class AuthController final : public QEL::Core::MonoSingleton<AuthController> {
public:
    using Action = std::function<void()>;

    // The menus have been entered once in this process (never cleared): a
    // later sign-in skips the environment check, the cached token and the
    // loading screen.
    static inline bool isInitialized = false;

    AuthEvent<bool, std::string> onLoadingToggle;  // every loading change, with "" as text
    AuthEvent<float> onLoadingProgressChange;      // the chain's progress, 0 to 1
    AuthEvent<> onTokenInvalid;                    // the backend rejected the token
    AuthEvent<bool> onSigninComplete;              // false: the sign-in ended without a session

    Engine::Ref<Screens::Screen_Auth> authScreen;  // the live sign-in screen, once shown

    // The sign-in part of start-up, run on every entry into the auth scene.
    Engine::RoutineHandle Initialize();

    // Ignored while a sign-in is loading. Caches the token, gives it to the
    // backend client and starts the chain.
    void LaunchWithToken(const std::string& token);
    // The guest login; `forced` opens the guest-upgrade page instead of the
    // loading screen when it completes.
    void GuestSignIn(bool forced);
    // The sign-in page in the browser, with this sign-in's own state value.
    bool OpenSignInPage(const std::string& urlParameters);

    std::string GetSecret() const;      // the guestSecret setting
    std::string GetSecretHash() const;  // its SHA-256, 64 lower-case hex digits

    // The cached token of the configured environment; none when there is none.
    std::optional<std::string> GetCachedToken(bool bypassEditorCheck = false) const;
    void SaveToken(const std::string& token) const;
    void DeleteToken() const;

    // Forgets the token and the previous player's shared state, signs the
    // backend client out and returns to the auth scene.
    static void SignOut();

    void ShowLoadingScreen();
    void ProceedToMainOrReveal();
    void OnWebViewClose(const std::string& token) { LaunchWithToken(token); }
    void SetLoading(bool isLoading);
    bool IsLoading() const { return _isLoading; }

    // The services this flow hands over to that belong to other parts of the
    // app; each has a default that uses them directly. Tests replace them.
    struct Seams {
        // The environment check; `success` once the environment is usable.
        // Default: EnvironmentConfigValidator::Validate.
        std::function<void(Action retry, Action success)> validateEnvironment;
        // Loads a numbered scene without transition, unloading the current
        // one, then calls `loaded`. Default: the scene manager.
        std::function<void(int sceneIndex, Action loaded)> loadScene;
        // Starts the reveal of these characters. Default: the reveal scene's RevealManager.
        std::function<void(const std::vector<std::shared_ptr<CharacterData>>& characters)> startReveal;
        // Opens the main hub. Default: the screen registered as MAIN_SCREEN_NAME.
        std::function<void()> showMainScreen;
    };
    static constexpr const char* MAIN_SCREEN_NAME = "Screen_MainScreen";
    static Seams& seams();

    // The stores the token lives in; the process-wide ones unless set.
    static void SetProtectedStore(Engine::ProtectedStore* store);

    // Whether this first launch flag is still set (kept in the preferences).
    static bool IsFirstTimeLaunch();
    static void SetFirstTimeLaunch(bool value);

    void OnDestroy() override;

    // Scene numbers of the four scenes.
    enum SceneIndex { auth = 0, reveal = 1, mainMenu = 2, footballGame = 3 };

private:
    Engine::Routine InitializeRoutine();
    Engine::Routine ValidateAndProcessToken();
    // Sends one request of the chain; the callback gets its outcome and
    // whether it counts as a success.
    using StepSender =
        std::function<void(std::function<void(const API::Transport::TARNWebResult<>&, bool good)>)>;
    // One step with the rejected-token rule and the popup's retry and
    // cancel; `*passed` stays false when the sign-in ended.
    Engine::Routine RunStep(StepSender send, std::shared_ptr<bool> passed);
    void OnInvalidToken();
    // A sign-in that ends without a session but keeps its token.
    void EndSignInKeepingToken();
    void ShowAuthScreen();
    static std::string EnvironmentName();

    bool _isLoading = false;
    bool _forceSignup = false;
    std::uint64_t _tokenSubscription = 0;  // DeepLinkManager's event; 0 = none
    std::uint64_t _loadingCompletedListener = 0;
    bool _proceeding = false;  // the hand-over to the menus has begun
};

}  // namespace TARN::Auth

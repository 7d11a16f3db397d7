/*
 * Drives a sign-in as coroutines that send a request, then wait on a flag its callback sets.
 * Initialize checks the environment once and tries the cached token; that token, a deep link, the
 * sign-in page and the guest login all meet in LaunchWithToken, which starts
 * ValidateAndProcessToken. When that chain succeeds, ShowLoadingScreen and ProceedToMainOrReveal
 * leave the auth scene. _isLoading keeps a second token out while a chain runs, and
 * onSigninComplete reports how the chain ended. Callbacks that may outlive the controller hold an
 * Engine::Ref and check it before use.
 */
#include "app/auth/AuthController.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/DeepLinkManager.h"
#include "app/analytics/AAnalyticsController.h"
#include "app/analytics/AnalyticsInitializer.h"
#include "app/auth/AuthSettings.h"
#include "app/auth/DeviceId.h"
#include "app/auth/SignInBrowser.h"
#include "app/auth/TokenCache.h"
#include "app/auth/screens/Screen_LoadingScreen.h"
#include "engine/kernel/TypeRegistry.h"
#include "app/analytics/AppTrackingTransparencyManager.h"
#include "app/scenes/ScenesController.h"
#include "app/screens/ScreensController.h"
#include "characters/reveal/RevealManager.h"
#include "core/singletons/CoroutinesRunner.h"
#include "data/backend/api/APIManager.h"
#include "data/environment/ConfigApp.h"
#include "data/environment/EnvironmentConfigValidator.h"
#include "data/global/GlobalData.h"
#include "data/global/GlobalDataHooks.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProtectedStore.h"
#include "engine/crypto/Sha256.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/World.h"

namespace TARN::Auth {

using API::Transport::TARNWebResult;
using API::Transport::TransferResult;

// The waits of the routines below capture plain pointers into state the
// routine's own locals keep alive: GCC 12 destroys the captures of a
// temporary lambda inside co_await twice when they own something.

namespace {

constexpr const char* kFirstTimeLaunchKey = "first_time_launch";
// Null selects the default store. The pointer is not owned, so a store set here must stay alive
// until it is replaced or set back to null.
Engine::ProtectedStore* s_protectedStore = nullptr;

Engine::ProtectedStore& ProtectedStoreInUse() {
    return s_protectedStore ? *s_protectedStore : Engine::ProtectedStore::Default();
}

// Built afresh for each call, so a store changed through SetProtectedStore is used from the next
// read, save or delete on.
TokenCache Cache() {
    return TokenCache(ProtectedStoreInUse(), GlobalData::Preferences());
}

// Null when there is no API manager or it holds no client, so callers test the result. It is
// looked up again for each use rather than kept, and the manager keeps ownership.
API::ITARNGameAPI* GameAPI() {
    API::APIManager* manager = API::APIManager::instance();
    return manager ? manager->gameAPI.get() : nullptr;
}

// True for an empty text as well as for one of spaces, tabs or line ends. The loop variable is
// unsigned because std::isspace is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool IsBlank(const std::string& text) {
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

// Only these answers say the token itself is no good; anything else (no
// connection, a server error, a damaged answer) says nothing about it.
bool RejectsToken(const TARNWebResult<>& result) {
    return result.responseCode == 401 || result.responseCode == 403;
}

// A success that carries no record is no success for the sign-in.
TARNWebResult<> AsFailure(const TARNWebResult<>& result, const char* why) {
    TARNWebResult<> failed = result;
    // A result that already is an error passes through unchanged. Otherwise, say for a 200 without
    // data, the copy becomes a DataProcessingError, and `why` is filled in only if the answer has
    // no text of its own.
    if (!failed.HasError()) {
        failed.responseResult = TransferResult::DataProcessingError;
        if (failed.responseText.empty()) failed.responseText = why;
    }
    return failed;
}

bool AutomationActive() {
    const auto& active = GlobalDataHooks::Get().automationActive;
    return active && active();
}

void ShowWebError(const TARNWebResult<>& result, std::function<void()> cancel, std::function<void()> retry) {
    const auto& show = GlobalDataHooks::Get().showWebError;
    if (!show) {
        // With no popup there is nobody to choose, so the request counts as cancelled. Without
        // this call RunStep would wait forever for a choice.
        Engine::Log::Error("Sign-in request failed and no error popup is installed: [" +
                           result.requestMethod + "] " + result.url);
        if (cancel) cancel();
        return;
    }
    show(result, std::move(cancel), std::move(retry));
}

// The previous player's state must not show through to the next one.
void ClearPlayerState() {
    GlobalData::LocalUserProfile.reset();
    GlobalData::SetCurrentTournamentData(nullptr);
    GlobalData::CurrentOpponentProfile.reset();
    GlobalData::SelectedVidAdurConfig.reset();
    GlobalData::SelectedSeason.reset();
    GlobalData::SelectedArena.reset();
    GlobalData::CurrentSeasonsData.reset();
    GlobalData::UserIsGuest = false;
    GlobalData::BattlePassId.clear();
    GlobalData::BattlePass.reset();
    GlobalData::InventoryData.reset();
    GlobalData::Skills.clear();
    GlobalData::NewsData.reset();
    GlobalData::PreviousChallenges.clear();
    GlobalData::SetShouldPlayTutorial(false);
    // The fields above are static and can be cleared at any time; the global season belongs to the
    // GlobalData instance, so it is cleared only when there is one.
    if (!GlobalData::isNull()) GlobalData::Instance()->globalSeason.reset();
}

}  // namespace

// The defaults are installed once, on the first call. The reference returned is to that one static
// object, so a function replaced in it stays replaced for later calls.
AuthController::Seams& AuthController::seams() {
    static Seams seams = [] {
        Seams s;
        s.validateEnvironment = [](Action retry, Action success) {
            if (EnvironmentConfigValidator* validator = EnvironmentConfigValidator::Instance())
                validator->Validate(std::move(retry), std::move(success));
            else
                Engine::Log::Error("No environment check: the sign-in cannot go on");
        };
        // The hub lives in the screens layer above; it is found by the name it
        // is registered under at start-up.
        s.showMainScreen = [] {
            UI::ScreensController* screens = UI::ScreensController::instance();
            const Engine::TypeInfo* type = Engine::TypeRegistry::Find(MAIN_SCREEN_NAME);
            if (!screens || !type) {
                Engine::Log::Error(std::string("No ") + MAIN_SCREEN_NAME + " to hand over to");
                return;
            }
            screens->Show(type->type, {});
        };
        s.loadScene = [](int sceneIndex, Action loaded) {
            if (!Engine::SceneManager::IsRegistered(sceneIndex)) {
                Engine::Log::Warning("Scene " + std::to_string(sceneIndex) +
                                     " is not part of this build; staying in the current scene");
                // Callers continue their flow in `loaded`, so it runs even though no scene was
                // loaded. Otherwise ProceedToMainOrReveal would never clear _proceeding and the
                // main screen would not be shown.
                if (loaded) loaded();
                return;
            }
            Scenes::ScenesController::LoadScene(sceneIndex, -1, true, std::move(loaded));
        };
        s.startReveal = [](const std::vector<std::shared_ptr<CharacterData>>& characters) {
            // The manager is searched for among live objects, so this must run after the reveal
            // scene has loaded; ProceedToMainOrReveal calls it from the loaded callback for that
            // reason.
            const auto found = Engine::FindObjectsOfType<DudAzezi::RevealManager>();
            if (found.empty())
                Engine::Log::Error("The reveal scene has no RevealManager");
            else
                found.front()->Initialize(characters, true);
        };
        return s;
    }();
    return seams;
}

void AuthController::SetProtectedStore(Engine::ProtectedStore* store) {
    s_protectedStore = store;
}

bool AuthController::IsFirstTimeLaunch() {
    // A missing key reads as 1, so a fresh installation counts as a first launch until
    // SetFirstTimeLaunch(false) stores 0.
    return GlobalData::Preferences().GetInt(kFirstTimeLaunchKey, 1) != 0;
}

void AuthController::SetFirstTimeLaunch(bool value) {
    GlobalData::Preferences().SetInt(kFirstTimeLaunchKey, value ? 1 : 0);
    GlobalData::Preferences().Save();
}

std::string AuthController::EnvironmentName() {
    // The name is the key under which the token is cached, so tokens of different environments
    // stay apart. If Current throws, the name of a default-constructed configuration is used.
    try {
        return QEL::AI::Training::Config::ConfigApp::Current()->apiEnvironment;
    } catch (const std::exception&) {
        return QEL::AI::Training::Config::ConfigApp().apiEnvironment;  // start-up loads it before any sign-in
    }
}

// ----- token cache -----

std::optional<std::string> AuthController::GetCachedToken(bool) const {
    return Cache().Read(EnvironmentName());
}

void AuthController::SaveToken(const std::string& token) const {
    // A failed save does not stop the sign-in: LaunchWithToken hands the token to the backend
    // client separately, and only a later launch will miss it.
    if (!Cache().Save(EnvironmentName(), token)) Engine::Log::Error("The sign-in token could not be cached");
}

void AuthController::DeleteToken() const {
    Cache().Delete(EnvironmentName());
}

// ----- guest secret -----

std::string AuthController::GetSecret() const {
    return AuthSettings::Current()->guestSecret;
}

std::string AuthController::GetSecretHash() const {
    return Engine::Crypto::Sha256Hex(GetSecret());
}

// ----- loading state -----

void AuthController::SetLoading(bool isLoading) {
    // The field is set before the listeners run, so a listener that asks IsLoading gets the new
    // state.
    _isLoading = isLoading;
    onLoadingToggle.Invoke(isLoading, "");
}

// ----- start-up -----

Engine::RoutineHandle AuthController::Initialize() {
    return StartCoroutine(InitializeRoutine());
}

Engine::Routine AuthController::InitializeRoutine() {
    Engine::Ref<AuthController> self(this);
    // Initialize runs on every entry into the auth scene, but the controller outlives the scene.
    // Subscribing again would call LaunchWithToken twice for each token, so a nonzero id means the
    // subscription already stands.
    if (!_tokenSubscription)
        _tokenSubscription =
            App::DeepLinkManager::onUserTokenReceived.Add([self](const void*, const std::string& token) {
                if (AuthController* me = self.Get()) me->LaunchWithToken(token);
            });

    // A guest who asked to upgrade goes straight to the upgrade page: the environment check and
    // the cached token are passed over, since that token would only sign the same guest in again.
    if (GlobalData::GuestUpgradeTriggered) {
        ShowAuthScreen();
        co_await Engine::WaitForNextFrame{};
        GlobalData::GuestUpgradeTriggered = false;
        if (Screens::Screen_Auth* screen = authScreen.Get()) screen->OpenGuestUpgrade();
        co_return;
    }

    if (!isInitialized) {
        Engine::Log::Info("Checking environment");
        auto validated = std::make_shared<bool>(false);
        // The function holds only a weak pointer to itself, because a shared one would form a
        // cycle and never be freed. This local keeps it alive while the routine waits below, so a
        // retry can still lock it and run the check again.
        auto check = std::make_shared<std::function<void()>>();
        *check = [validated, weak = std::weak_ptr<std::function<void()>>(check)] {
            seams().validateEnvironment(
                [weak] {
                    if (auto again = weak.lock()) (*again)();
                },
                [validated] { *validated = true; });
        };
        (*check)();
        co_await Engine::WaitUntil{[flag = validated.get()] { return *flag; }};

        // The initializer picks and starts the event back end and the design events.
        if (Analytics::AnalyticsInitializer* analytics = Analytics::AnalyticsInitializer::Instance())
            analytics->Initialize(Analytics::AppTrackingTransparencyManager::IsStatusApproved(),
                                  GlobalData::targetEnvironment ? GlobalData::targetEnvironment->key : "");
        co_await Engine::WaitForNextFrame{};

        const std::optional<std::string> cached = GetCachedToken(false);
        if (cached && !IsBlank(*cached)) {
            // The listener is added before the launch because LaunchWithToken can report failure
            // before it returns, for instance when there is no backend client. Added afterwards,
            // it would miss that call and the wait would not end.
            auto outcome = std::make_shared<int>(0);  // 1 signed in, 2 not
            const auto listener = onSigninComplete.Add([outcome](bool ok) { *outcome = ok ? 1 : 2; });
            LaunchWithToken(*cached);
            co_await Engine::WaitUntil{[value = outcome.get()] { return *value != 0; }};
            onSigninComplete.Remove(listener);
            // On success the chain itself moves on to the next screen. On failure the routine
            // falls through to the sign-in screen, so the player can sign in by hand.
            if (*outcome == 1) co_return;
        }
    }

    ShowAuthScreen();
    SetLoading(false);
}

void AuthController::ShowAuthScreen() {
    UI::ScreensController* screens = UI::ScreensController::instance();
    if (!screens) {
        Engine::Log::Error("No screen navigator to show Screen_Auth");
        return;
    }
    screens->Show<Screens::Screen_Auth>();
    // Null if the screen did not become the current one or is of another type; then no close
    // handler is installed below.
    authScreen = dynamic_cast<Screens::Screen_Auth*>(screens->Current());
    Engine::Log::Info("Sign-in screen shown");
    Engine::Ref<AuthController> self(this);
    if (Screens::Screen_Auth* screen = authScreen.Get())
        screen->onWebViewClose = [self](const std::string& token) {
            if (AuthController* me = self.Get()) me->OnWebViewClose(token);
        };
}

// ----- the ways in -----

bool AuthController::OpenSignInPage(const std::string& urlParameters) {
    if (!GlobalData::targetEnvironment) {
        Engine::Log::Error("Cannot open the sign-in page: no environment was chosen");
        return false;
    }
    std::string error;
    // `error` is filled in by Open and is used only for the log; the caller learns no more than
    // false.
    if (!SignInBrowser::Open(GlobalData::targetEnvironment->loginUrl, urlParameters, error)) {
        Engine::Log::Error("Cannot open the sign-in page: " + error);
        return false;
    }
    return true;
}

void AuthController::LaunchWithToken(const std::string& token) {
    // This return raises no onSigninComplete of its own; listeners hear only the outcome of the
    // sign-in already running.
    if (_isLoading) {
        Engine::Log::Warning("A sign-in is already in progress; the new token is ignored");
        return;
    }
    API::ITARNGameAPI* api = GameAPI();
    if (IsBlank(token) || !api) {
        Engine::Log::Error(api ? "Ignored an empty sign-in token" : "No backend client to sign in with");
        onSigninComplete.Invoke(false);
        return;
    }
    // Loading is set before the chain starts, so a second token arriving from here on is turned
    // away. The token is cached before the backend has judged it; if the backend rejects it,
    // OnInvalidToken deletes it again.
    SetLoading(true);
    SaveToken(token);
    api->SetAuthToken(token);
    StartCoroutine(ValidateAndProcessToken());
}

void AuthController::GuestSignIn(bool forced) {
    API::ITARNGameAPI* api = GameAPI();
    if (!api) {
        Engine::Log::Error("No backend client for the guest login");
        return;
    }
    // Remembered across the whole chain: ValidateAndProcessToken reads it after success to choose
    // between the upgrade page and the loading screen.
    _forceSignup = forced;
    SetLoading(true);
    Engine::Ref<AuthController> self(this);
    api->LoginGuest(DeviceUniqueIdentifier(GlobalData::Preferences()), GetSecretHash(),
                    [self](const TARNWebResult<GuestLoginResult>& result) {
                        AuthController* me = self.Get();
                        if (!me) return;
                        // Loading must end before LaunchWithToken is called, which would otherwise
                        // ignore the new token as a second sign-in.
                        me->SetLoading(false);
                        if (!result.HasError() && result.data && !IsBlank(result.data->token)) {
                            me->LaunchWithToken(result.data->token);
                            return;
                        }
                        // Cleared so that a later sign-in with another token does not open the
                        // upgrade page. The popup gets no actions, as the player can simply start
                        // the guest login again.
                        me->_forceSignup = false;
                        ShowWebError(AsFailure(result.webResult, "The guest login answered without a token."),
                                     {}, {});
                    });
}

// ----- the chain -----

void AuthController::OnInvalidToken() {
    // Loading ends and the token is deleted before the events are raised, so a listener may start
    // a new sign-in at once without being ignored or having its fresh token deleted.
    SetLoading(false);
    DeleteToken();
    onTokenInvalid.Invoke();
    onSigninComplete.Invoke(false);
}

void AuthController::EndSignInKeepingToken() {
    SetLoading(false);
    _forceSignup = false;
    onSigninComplete.Invoke(false);
}

namespace {

// What one backend step of the chain reports back.
struct StepState {
    bool done = false;
    bool good = false;
    TARNWebResult<> result;
};

}  // namespace

// Repeats one request until it succeeds, the token is rejected or the player cancels. On the last
// two it has already ended the sign-in and raised onSigninComplete(false), so the caller only has
// to return when `*passed` is false.
Engine::Routine AuthController::RunStep(StepSender send, std::shared_ptr<bool> passed) {
    while (true) {
        // Each attempt has its own state, shared with its callback. A late second answer to an
        // earlier attempt therefore cannot complete the present one, and the callback never writes
        // to freed memory.
        auto state = std::make_shared<StepState>();
        send([state](const TARNWebResult<>& result, bool good) {
            state->done = true;
            state->good = good;
            state->result = result;
        });
        co_await Engine::WaitUntil{[step = state.get()] { return step->done; }};
        if (state->good) {
            *passed = true;
            co_return;
        }
        // Asking again with the same token would give the same answer, so a 401 or 403 ends the
        // sign-in without a popup. A 500 or a lost connection goes on to the choice below.
        if (RejectsToken(state->result)) {
            OnInvalidToken();
            co_return;
        }
        auto choice = std::make_shared<int>(0);  // 1 retry, 2 cancel
        ShowWebError(
            AsFailure(state->result, "The server answered without data."), [choice] { *choice = 2; },
            [choice] { *choice = 1; });
        co_await Engine::WaitUntil{[value = choice.get()] { return *value != 0; }};
        // A choice of 1 matches nothing here, so the loop starts over and sends the request again.
        if (*choice == 2) {
            EndSignInKeepingToken();
            co_return;
        }
    }
}

Engine::Routine AuthController::ValidateAndProcessToken() {
    SetLoading(true);
    onLoadingProgressChange.Invoke(0.0f);
    // Without the shared state there is nowhere to put the answers; the token is not at fault and
    // stays cached.
    GlobalData* globalData = GlobalData::Instance();
    if (!globalData) {
        EndSignInKeepingToken();
        co_return;
    }

    // Seasons.
    auto passed = std::make_shared<bool>(false);
    // (Senders and steps are named locals: GCC 12 destroys owning temporaries
    // of a co_await expression twice.)
    const StepSender askSeasons = [globalData](auto done) {
        globalData->UpdateSeasonsData([done](const TARNWebResult<SeasonsResult>& result) {
            done(result.webResult, !result.HasError());
        });
    };
    Engine::Routine seasonsStep = RunStep(askSeasons, passed);
    co_await std::move(seasonsStep);
    // RunStep has already reported the end of the sign-in; reporting it here would raise
    // onSigninComplete twice.
    if (!*passed) co_return;
    if (!globalData->globalSeason) {
        // The seasons refresh has shown its message; without the global
        // season there is no profile to ask for.
        Engine::Log::Error("The sign-in stopped: the backend has no global season");
        EndSignInKeepingToken();
        co_return;
    }

    // The user's attributes.
    onLoadingProgressChange.Invoke(0.2f);
    *passed = false;
    // Copied into the sender, so a retry asks for the same season even if globalSeason changes
    // meanwhile. `passed` was set back to false just before, because the seasons step left it true
    // and a failure here would read as success.
    const std::string seasonId = globalData->globalSeason->seasonId;
    const StepSender askAttributes = [seasonId](auto done) {
        API::ITARNGameAPI* api = GameAPI();
        // Response code 0 is not a rejection, so a missing client leads to the popup with its
        // retry and keeps the token.
        if (!api) return done(TARNWebResult<>("", TransferResult::ConnectionError, 0, "GET", ""), false);
        api->GetUserProfile(seasonId, [done](const TARNWebResult<UserProfileResult>& result) {
            if (result.HasError() || !result.data) {
                Engine::Log::Error("Error validating token. " + result.webResult.responseText);
                return done(result.webResult, false);
            }
            const auto& attributes = result.data->attributes;
            std::string list;
            for (const auto& a : attributes) list += (list.empty() ? "" : ", ") + a;
            Engine::Log::Info("Attributes: " + list);
            // The two flags are set from whether the name is in the list, so an absent attribute
            // gives false and overwrites what an earlier sign-in left.
            auto has = [&](const char* name) {
                return std::find(attributes.begin(), attributes.end(), name) != attributes.end();
            };
            GlobalData::UserIsGuest = has(UserProfileResult::GUEST_ACCOUNT);
            GlobalData::SetShouldPlayTutorial(has(UserProfileResult::WAITING_FOR_TUTORIAL_COMPLETE));
            Engine::Log::Info(std::string("User has guest attribute: ") +
                              (GlobalData::UserIsGuest ? "True" : "False"));
            Engine::Log::Info(std::string("User has tutorial attribute: ") +
                              (GlobalData::ShouldPlayTutorial() ? "True" : "False"));
            done(result.webResult, true);
        });
    };
    Engine::Routine attributesStep = RunStep(askAttributes, passed);
    co_await std::move(attributesStep);
    if (!*passed) co_return;

    // Profile and skills: the refreshers show their own popup with a retry;
    // its cancel ends the sign-in here.
    auto cancelled = std::make_shared<bool>(false);
    // Profile and skills share this one flag. That works because a cancel in the profile step
    // returns before the skills step begins, so the flag is still false there.
    auto cancel = [cancelled] { *cancelled = true; };
    onLoadingProgressChange.Invoke(0.4f);
    if (!AutomationActive()) {  // no refresh is sent during automated runs
        auto done = std::make_shared<bool>(false);
        globalData->UpdateProfileData([done](std::shared_ptr<UserProfileResult>) { *done = true; }, cancel);
        // Either flag ends the wait. Waiting on `done` alone would leave the chain hanging after a
        // cancel.
        co_await Engine::WaitUntil{[d = done.get(), c = cancelled.get()] { return *d || *c; }};
        if (*cancelled) {
            EndSignInKeepingToken();
            co_return;
        }
    }

    onLoadingProgressChange.Invoke(0.6f);
    {
        auto done = std::make_shared<bool>(false);
        globalData->UpdateSkillData([done](const SkillCatalogue&) { *done = true; }, cancel);
        co_await Engine::WaitUntil{[d = done.get(), c = cancelled.get()] { return *d || *c; }};
        if (*cancelled) {
            EndSignInKeepingToken();
            co_return;
        }
    }

    onLoadingProgressChange.Invoke(0.8f);
    {
        auto done = std::make_shared<bool>(false);
        // The callback carries no outcome and no cancel is passed, so this step cannot end the
        // sign-in: the chain goes on as soon as the refresher calls back.
        globalData->UpdateInventoryData([done] { *done = true; });
        co_await Engine::WaitUntil{[d = done.get()] { return *d; }};
    }

    onLoadingProgressChange.Invoke(1.0f);
    GlobalData::ReadSavedPreviousChallenges();
    {
        auto state = std::make_shared<StepState>();
        globalData->UpdateBattlePassData(
            [state](const TARNWebResult<BattlePass::UserBattlePassIdResult>* result) {
                state->done = true;
                // The pointer is null when there is no pass to report on; that counts as good and
                // leaves `result` at its default. Only an answer with an error makes the step
                // fail.
                state->good = !result || !result->HasError();  // no pass at all is fine
                if (result) state->result = result->webResult;
            });
        co_await Engine::WaitUntil{[step = state.get()] { return step->done; }};
        if (!state->good) {
            // The refresher has shown the error popup.
            if (RejectsToken(state->result))
                OnInvalidToken();
            else
                EndSignInKeepingToken();
            co_return;
        }
    }

    // Loading ends before success is announced, so listeners find IsLoading false. The
    // announcement also releases InitializeRoutine when it waits for a cached token.
    SetLoading(false);
    onSigninComplete.Invoke(true);
    if (_forceSignup) {
        _forceSignup = false;
        if (Screens::Screen_Auth* screen = authScreen.Get()) screen->OpenGuestUpgrade();
        co_return;
    }
    ShowLoadingScreen();
}

// ----- the hand-over -----

void AuthController::ShowLoadingScreen() {
    // Once the menus have been entered in this process, the loading screen is skipped and the
    // hand-over follows directly.
    if (isInitialized) {
        ProceedToMainOrReveal();
        return;
    }
    // Drops the handler that passes the sign-in screen's token on, so closing that screen late
    // cannot start another sign-in while the loading screen runs.
    if (Screens::Screen_Auth* screen = authScreen.Get()) screen->onWebViewClose = nullptr;
    UI::ScreensController* screens = UI::ScreensController::instance();
    if (!screens) {
        Engine::Log::Error("No screen navigator to show Screen_LoadingScreen");
        return;
    }
    // A second call finds its loading screen running: no second screen,
    // download or hand-over.
    if (dynamic_cast<Screens::Screen_LoadingScreen*>(screens->Current())) return;
    screens->Show<Screens::Screen_LoadingScreen>();
    auto* loading = dynamic_cast<Screens::Screen_LoadingScreen*>(screens->Current());
    if (!loading) return;
    Engine::Ref<AuthController> self(this);
    loading->onLoadingCompleted.push_back([self] {
        if (AuthController* me = self.Get()) me->ProceedToMainOrReveal();
    });
}

void AuthController::ProceedToMainOrReveal() {
    // The flag is cleared in the loaded callbacks below, after the next screen or the reveal has
    // been started. A second call before that would load the scene twice.
    if (_proceeding) return;  // one hand-over at a time
    _proceeding = true;
    isInitialized = true;
    Engine::Ref<AuthController> self(this);
    if (IsFirstTimeLaunch()) {
        // Cleared and saved before the scene loads, so a run that ends during the reveal goes to
        // the main menu next time.
        SetFirstTimeLaunch(false);
        Engine::Log::Info("Entering the reveal");
        seams().loadScene(SceneIndex::reveal, [self] {
            if (UI::ScreensController* screens = UI::ScreensController::instance())
                if (UI::ScreenBase* current = screens->Current()) current->Hide();
            const auto& profile = GlobalData::LocalUserProfile;
            std::vector<std::shared_ptr<CharacterData>> characters;
            // The team is preferred; an empty team falls back to all of the profile's characters.
            // With no team and 5 characters those 5 are revealed, and with no profile the list
            // stays empty.
            if (profile) characters = profile->team.empty() ? profile->characters : profile->team;
            seams().startReveal(characters);
            if (AuthController* me = self.Get()) me->_proceeding = false;
        });
        return;
    }
    Engine::Log::Info("Entering the main menu");
    seams().loadScene(SceneIndex::mainMenu, [self] {
        seams().showMainScreen();
        if (AuthController* me = self.Get()) me->_proceeding = false;
    });
}

// ----- signing out -----

void AuthController::SignOut() {
    // The token goes first: it is keyed by environment and must not be there for the next launch
    // to pick up. The shared state is cleared before the auth scene loads, so that scene does not
    // start with the old player's data.
    Cache().Delete(EnvironmentName());
    if (API::ITARNGameAPI* api = GameAPI()) api->SignOut();
    App::DeepLinkManager::EndSignIn();
    ClearPlayerState();
    // Until start-up's own component does it on entering the auth scene,
    // the sign-in flow starts again here.
    seams().loadScene(SceneIndex::auth, [] {
        // isInitialized stays as it was, so after a sign-out from the menus Initialize goes
        // directly to the sign-in screen, without the environment check or the cached token.
        if (AuthController* me = Instance()) me->Initialize();
    });
}

void AuthController::OnDestroy() {
    // Setting the id back to 0 makes a repeated call harmless and lets a later Initialize
    // subscribe again.
    if (_tokenSubscription) App::DeepLinkManager::onUserTokenReceived.Remove(_tokenSubscription);
    _tokenSubscription = 0;
}

}  // namespace TARN::Auth

#include "match/training/GameTrainingManager.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

#include "core/config/Configs.h"
#include "core/util/FileUtil.h"
#include "core/util/MathUtil.h"
#include "data/livecontent/ContentIds.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/PreferenceStore.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"
#include "engine/ml/agents/Academy.h"
#include "match/game/BaseGame.h"

TARN_REGISTER_TYPE(QEL::AI::Training::GameTrainingManager, "GameTrainingManager")

namespace QEL::AI::Training {

namespace fs = std::filesystem;
using QEL::AI::Game::BaseGame;
using QEL::AI::Game::GameMode;
using QEL::AI::Training::Config::Configs;
using QEL::AI::Training::Config::ConfigTraining;
using QEL::Core::Util::FileUtil;

namespace {

// The shortest text that reads back as the same float, always with a '.':
// the trainer parses it, whatever the device's culture.
std::string FormatNumber(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Settings and preferences are typed by people; a line break in one would
// make the logged command run a second line when pasted into a terminal.
void RefuseUnsafe(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments)
        if (argument.find_first_of(std::string("\n\r\0", 3)) != std::string::npos)
            throw std::invalid_argument("A trainer argument contains a line break or a NUL character: " +
                                        TARN::LiveContent::QuoteForLog(argument));
}

std::string Joined(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += argument;
    }
    return line;
}

}  // namespace

void GameTrainingManager::Install() {
    if (!Engine::TypeRegistry::Of<GameTrainingManager>())
        Engine::TypeRegistry::Register<GameTrainingManager>("GameTrainingManager");
    BaseGame::isTrainerConnected = &GameTrainingManager::IsTraining;
}

fs::path GameTrainingManager::LogsPath() {
    // The packaged folder is read-only once installed; reward logs are
    // written while the run plays, so they live with the writable data.
    return Engine::FileSystem::DataDir() / LOGS_FOLDER;
}

// ---------------------------------------------------------------- start-up

void GameTrainingManager::InitializeDependencies() {
    GetGameObject()->SetName("GameTrainingManager");
    GetTransform()->ResetLocal();
}

void GameTrainingManager::OnAwake() {
    CoreBehaviourSingleton<GameTrainingManager>::OnAwake();
    Install();

    s_isTraining = Engine::ML::Academy::Instance().IsCommunicatorOn();
    // The game reseeds when it wakes, through the hook; one that woke before
    // this manager read no trainer. Seeding here as well makes every run with
    // a trainer start from the same seed whichever of the two wakes first.
    if (s_isTraining) QEL::Core::Util::MathUtil::SetRandomSeed(BaseGame::TRAINING_RANDOM_SEED);

    const std::string fileName = FileUtil::GetNameFromPath(_trainingConfigFile, true);
    Configs::LoadFromFile<ConfigTraining>(fileName);
    _config = Configs::Get<ConfigTraining>();

    if (s_isTraining && _launchTensorBoard && !Engine::Application::isBatchMode()) LaunchTensorboard();
}

void GameTrainingManager::OnStart() {
    BaseGame* game = Engine::FindObjectOfType<BaseGame>();
    if (!game) {
        Engine::Log::Error("GameTrainingManager found no game in the scene to train");
        return;
    }
    // Throws in Training when the settings did not load; the base game says why.
    game->Initialize(_config, GameMode::Training);

    // The match sets the time scale to 1 while it initialises, so the run's
    // scale comes after that, with play.
    Engine::Ref<BaseGame> gameRef(game);
    const float timeScale = _config->timeScale;
    game->InitializedEvent().AddOneTimeCallback([gameRef, timeScale] {
        BaseGame* ready = gameRef.Get();
        if (!ready) return;
        ready->StartGame();
        Engine::Time::SetTimeScale(timeScale);
    });
}

// ---------------------------------------------------------------- trainer

fs::path GameTrainingManager::GetTrainingResultsPath() const {
    return fs::current_path() / RESULTS_FOLDER / RunID;
}

std::vector<std::string> GameTrainingManager::TrainerCommand() const {
    // The id becomes a folder name of the trainer's and of ours.
    if (!TARN::LiveContent::IsSafeContentId(RunID))
        throw std::invalid_argument("The training run id " + TARN::LiveContent::QuoteForLog(RunID) +
                                    " is not a plain name");
    if (RunMode != TrainingRunMode::Resume && RunMode != TrainingRunMode::Override)
        throw std::out_of_range("RunMode " + std::to_string(static_cast<int>(RunMode)) +
                                " is neither Resume nor Override");

    std::vector<std::string> arguments{
        FileUtil::CombineWithDataPath(TrainerConfigPath),
        "--run-id=" + RunID,
        "--base-port=" + std::to_string(Port),
    };
    std::error_code ec;
    if (fs::exists(GetTrainingResultsPath(), ec))
        arguments.emplace_back(RunMode == TrainingRunMode::Resume ? "--resume" : "--force");
    arguments.emplace_back("--time-scale");
    arguments.push_back(FormatNumber(_timeScale));
    arguments.push_back("--target-frame-rate=" + std::to_string(_targetFrameRate));
    RefuseUnsafe(arguments);
    return arguments;
}

std::vector<std::string> GameTrainingManager::TrainerLaunchArguments() const {
    std::vector<std::string> arguments{_trainerProgram};
    for (std::string& argument : TrainerCommand()) arguments.push_back(std::move(argument));
    arguments.push_back("--env=" + BuildPath());
    RefuseUnsafe(arguments);
    return arguments;
}

void GameTrainingManager::DebugTrainerCommand() const {
    if (_trainerProgram.empty()) Engine::Log::Warning("GameTrainingManager has no trainer program set");
    try {
        Engine::Log::Info(Joined(TrainerLaunchArguments()));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The trainer command was not built: ") + e.what());
    }
}

void GameTrainingManager::EditTrainerConfig() {
    Open(FileUtil::CombineWithDataPath(TrainerConfigPath));
}

// ---------------------------------------------------------------- dashboard

void GameTrainingManager::LaunchTensorboard() {
    if (!_tensorboardProcess || _tensorboardProcess->HasExited()) {
        const fs::path logs = LogsPath();
        std::error_code ec;
        fs::create_directories(logs, ec);

        Engine::ProcessStartInfo info;
        info.arguments = {_dashboardProgram, "--logdir", GetTrainingResultsPath().string(), "--port",
                          std::to_string(DASHBOARD_PORT)};
        info.logFile = ec ? fs::path() : logs / DASHBOARD_LOG_FILE;
        info.detached = true;
        Engine::ProcessStartResult started = Engine::Process::Start(info);
        if (!started) {
            Engine::Log::Error("The training dashboard was not started: " + started.error);
            return;
        }
        _tensorboardProcess = std::move(started.process);
    }
    Open(DASHBOARD_URL);
}

void GameTrainingManager::Open(const std::string& fileOrUrl) {
    Engine::ProcessStartResult opened = Engine::Process::OpenWithDefaultProgram(fileOrUrl);
    if (!opened) {
        Engine::Log::Error("Could not open " + fileOrUrl + ": " + opened.error);
        return;
    }
    _openerProcess = std::move(opened.process);
}

// ---------------------------------------------------------------- preferences

std::string GameTrainingManager::BuildPath() {
    return Engine::PreferenceStore::Default().GetString(BUILD_PATH_KEY);
}

void GameTrainingManager::SetBuildPath(const std::string& path) {
    Engine::PreferenceStore& preferences = Engine::PreferenceStore::Default();
    preferences.SetString(BUILD_PATH_KEY, path);
    preferences.Save();
}

}  // namespace QEL::AI::Training

#include "main/HeadlessRun.h"

#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>
#include <type_traits>
#include <vector>

#include "core/config/ConfigFileReader.h"
#include "core/callbacks/GameTick.h"
#include "core/config/Configs.h"
#include "data/backend/api/BackendSettings.h"
#include "data/backend/api/models/Statistics.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "data/environment/ConfigApp.h"
#include "data/global/GlobalData.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Stopwatch.h"
#include "engine/kernel/FieldTable.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/World.h"
#include "match/bootstrap/GameServerLauncher.h"
#include "match/config/ConfigGameServer.h"
#include "match/config/ConfigTraining.h"
#include "match/config/GameplaySettings.h"
#include "match/eventlog/InstanceShutdown.h"
#include "match/eventlog/LinearLogger.h"
#include "match/eventlog/MatchEventLog.h"
#include "match/game/TARNGame.h"
#include "match/statistics/StatisticsRecord.h"
#include "match/teams/TeamController.h"
#include "match/training/GameTrainingManager.h"
#include "ui/feed/ActionFeedStage.h"

namespace TARN {

namespace fs = std::filesystem;
using QEL::AI::Training::Config::ConfigApp;
using QEL::AI::Training::Config::ConfigFileReader;
using QEL::AI::Training::Config::Configs;
using QEL::AI::Training::Config::ConfigTraining;
using TARN::Game::TARNGame;

namespace {

fs::path g_output;
double g_timeScale = 1.0;
Engine::Stopwatch g_wallClock;

constexpr int FIRST_SCENE = 0;

bool Inside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(path, ec);
    const fs::path f = fs::weakly_canonical(folder, ec);
    if (ec || f.empty()) return false;
    auto [end, at] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return end == f.end();
}

// Reads and parses one settings file as the registry will; an empty text
// when it holds a T.
template <typename T>
std::string CheckSettingsFile(const std::string& fileName) {
    QEL::AI::Training::Config::RegisterConfigClass<T>();
    try {
        const fs::path path = ConfigFileReader::ConfigPath(fileName);
        const auto parsed = Configs::ParseConfig(ConfigFileReader::ReadConfigText(fileName), fileName);
        const auto config = std::dynamic_pointer_cast<T>(parsed);
        if (!config)
            return "bad settings file " + path.string() + ": it holds a <" + parsed->className() +
                   "> where a <" + T{}.className() + "> belongs";
        if constexpr (std::is_same_v<T, ConfigTraining>) {
            g_timeScale = config->timeScale;
            // The clock must move, and a frame must not take a million steps.
            if (!(config->timeScale >= HeadlessRun::MIN_TIME_SCALE && config->timeScale <= HeadlessRun::MAX_TIME_SCALE))
                return "bad settings file " + path.string() + ": \"timeScale\" is " +
                       std::to_string(config->timeScale) + "; it must lie between " +
                       std::to_string(HeadlessRun::MIN_TIME_SCALE) + " and " +
                       std::to_string(HeadlessRun::MAX_TIME_SCALE);
            if (config->agentConfigs.size() < ConfigTraining::AGENT_COUNT)
                return "bad settings file " + path.string() + ": it has " +
                       std::to_string(config->agentConfigs.size()) + " agentConfigs; a match needs " +
                       std::to_string(ConfigTraining::AGENT_COUNT);
        }
        if constexpr (std::is_same_v<T, Config::ConfigGameServer>) {
            if (config->matchDurationSeconds < 1 || config->matchDurationSeconds > HeadlessRun::MAX_MATCH_SECONDS)
                return "bad settings file " + path.string() + ": \"matchDurationSeconds\" is " +
                       std::to_string(config->matchDurationSeconds) + "; it must lie between 1 and " +
                       std::to_string(HeadlessRun::MAX_MATCH_SECONDS);
        }
    } catch (const std::exception& e) {
        return "bad settings file " + fileName + ": " + e.what();
    }
    return {};
}

// A folder the run writes into must be a real folder inside the output
// folder: a link there would carry the run's files elsewhere.
std::string CheckOwnFolder(const fs::path& output, const char* name) {
    std::error_code ec;
    const fs::path folder = output / name;
    if (fs::is_symlink(folder, ec) || (fs::exists(folder, ec) && !fs::is_directory(folder, ec)))
        return "the output folder's " + std::string(name) + " is not a folder of its own: " + folder.string();
    return {};
}

// What a previous run left in the output folder: its results, and the
// temporary files of writes that a killed run never finished. Removed
// first, so the folder never holds an older record beside a newer log.
void RemovePreviousResults(const fs::path& output) {
    const std::pair<fs::path, std::string> results[] = {
        {output, HeadlessRun::STATISTICS_FILE_NAME},
        {output / Scripts::LinearLogger::LOGS_FOLDER, Scripts::LinearLogger::LOG_FILE_NAME},
        {output / Scripts::LinearLogger::REPLAYS_FOLDER, Scripts::LinearLogger::TEST_LOG_FILE_NAME},
    };
    std::error_code ec;
    for (const auto& [folder, name] : results) {
        fs::remove(folder / name, ec);
        const std::string temporary = "." + name + ".tmp";
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            if (it->path().filename().string().rfind(temporary, 0) == 0) fs::remove(it->path(), ec);
        ec.clear();
    }
}

// A stop signal only raises this flag; the frame loop saves and ends the run.
volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int signal) {
    g_stopSignal = signal;
}

std::shared_ptr<TeamStatistics> ScoreOnly(const std::string& name, int goals) {
    auto team = std::make_shared<TeamStatistics>();
    team->name = name;
    team->goals = static_cast<float>(goals);
    // Without the match's statistics nothing else is known.
    team->tacklesAmount = team->possessionPercentage = team->totalPasses = team->shotsOnTarget = -1.0f;
    team->clearances = team->powerUpsUsed = team->timeOnTeamField = -1.0f;
    return team;
}

// Writes the statistics record of the match in play; the error text, empty
// when it was written.
std::string WriteStatistics() {
    TARNGame* game = TARNGame::Instance();
    const auto state = game ? game->State() : nullptr;
    const int a = state ? state->scoreTeamA : 0;
    const int b = state ? state->scoreTeamB : 0;
    const std::string userName = GlobalData::LocalUserProfile ? GlobalData::LocalUserProfile->username : "";
    const std::string opponentName =
        GlobalData::CurrentOpponentProfile ? GlobalData::CurrentOpponentProfile->username : "";

    std::shared_ptr<TARNStatisticsResult> record;
    if (game && game->teamA() && game->teamB() && TARNGame::seams.statisticsResult)
        record = TARNGame::seams.statisticsResult(userName, game->teamA()->activeDudAzezi, opponentName,
                                                  game->teamB()->activeDudAzezi);
    if (!record) {
        record = std::make_shared<TARNStatisticsResult>();
        record->statistics = std::make_shared<Statistics>();
        record->statistics->owner = ScoreOnly(userName, a);
        record->statistics->opponent = ScoreOnly(opponentName, b);
    }
    return Scripts::Statistics::WriteStatisticsRecord(*record, g_output / HeadlessRun::STATISTICS_FILE_NAME);
}

// The log as far as the match got, with a last clock record.
void SaveEventLog() {
    if (Scripts::LinearLogger::isLogging()) Scripts::MatchEventLog::OnLinearLogClock();
    Scripts::LinearLogger::StopLoggingAndSave();
}

// Each frame of a headless run: a stop signal saves and ends it, and an
// evaluation whose match clock stands still for a long stretch of game time
// is broken (nothing in a match stops the clock for long).
void WatchRun(bool evaluation) {
    if (const int signal = g_stopSignal) {
        std::fprintf(stderr, "tarn: stopped by signal %d; the results so far are saved\n", signal);
        Scripts::Misc::InstanceShutdown::ShutDown(128 + signal);
    }
    if (!evaluation) return;
    static float lastClock = -1.0f;
    static double clockMovedAt = 0.0;
    TARNGame* game = TARNGame::Instance();
    if (!game) return;
    if (game->timeRemaining != lastClock) {
        lastClock = game->timeRemaining;
        clockMovedAt = Engine::Time::time();
    } else if (Engine::Time::time() - clockMovedAt > HeadlessRun::CLOCK_STALL_SECONDS) {
        clockMovedAt = Engine::Time::time();  // one error, not one a frame
        Engine::Log::Error("The match clock has not moved for " + std::to_string(HeadlessRun::CLOCK_STALL_SECONDS) +
                           " s of game time: the match cannot go on");
    }
}

// The two line-ups of a training or evaluation run, one default character
// per agent setting.
void SetUpTrainingLineUps() {
    const auto training = Configs::Get<ConfigTraining>();
    std::vector<std::string> modelIds;
    for (const auto& agent : training->agentConfigs) modelIds.push_back(agent.modelId);
    GlobalData::SetTraining(modelIds);
}

void BuildEvaluationScene(Engine::Scene&) {
    Engine::GameObject* host = Engine::GameObject::Create("GameServerLauncher");
    auto* launcher = host->AddComponent<Boostrap::GameServerLauncher>();
    Engine::FieldTableOf<Boostrap::GameServerLauncher>().Read(
        *launcher,
        {{"_gameModeTemplate", {{"resource", HeadlessRun::MATCH_TEMPLATE}}}, {"_isEvaluation", true}});
}

void BuildTrainingScene(Engine::Scene&) {
    const Engine::GameObject* stored = Engine::Resources::LoadTemplate(HeadlessRun::MATCH_TEMPLATE);
    if (!stored) {
        Engine::Log::Error(std::string("The match template ") + HeadlessRun::MATCH_TEMPLATE +
                           " could not be loaded");
        return;
    }
    Engine::Instantiate(stored);
    Engine::GameObject::Create("GameTrainingManager")->AddComponent<QEL::AI::Training::GameTrainingManager>();
}


}  // namespace

const fs::path& HeadlessRun::OutputFolder() {
    return g_output;
}

int HeadlessRun::FixedStepsPerFrame() {
    return static_cast<int>(std::ceil(std::max(1.0, g_timeScale))) + 1;
}

bool HeadlessRun::UseSettingsFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    const fs::path configs = fs::absolute(folder, ec);
    if (ec || !fs::is_directory(configs, ec)) {
        error = "--configs names no folder: " + folder;
        return false;
    }
    ConfigFileReader::SetOverrideFolder(fs::canonical(configs, ec));
    return true;
}

bool HeadlessRun::Prepare(const CommandLine& commandLine, std::string& error) {
    g_wallClock = Engine::Stopwatch::StartNew();

    std::error_code ec;
    fs::path output = commandLine.output ? fs::path(*commandLine.output) : Engine::FileSystem::DataDir();
    output = fs::absolute(output, ec);
    if (Inside(output, Engine::FileSystem::ContentDir())) {
        error =
            "the output folder " + output.string() + " lies in the packaged data folder, which is read-only";
        return false;
    }
    fs::create_directories(output, ec);
    if (ec || !fs::is_directory(output)) {
        error = "the output folder " + output.string() +
                " cannot be made: " + (ec ? ec.message() : "not a folder");
        return false;
    }
    for (const char* own : {Scripts::LinearLogger::LOGS_FOLDER, Scripts::LinearLogger::REPLAYS_FOLDER})
        if (std::string problem = CheckOwnFolder(output, own); !problem.empty()) {
            error = problem;
            return false;
        }
    g_output = output;

    std::vector<std::string> problems{
        CheckSettingsFile<ConfigApp>(ConfigApp::FILE_NAME),
        CheckSettingsFile<ConfigTraining>(ConfigTraining::FILE_NAME),
        CheckSettingsFile<Config::GameplaySettings>(Config::GameplaySettings::FILE_NAME),
        // A run does not go on with a backend other than the one asked for.
        CheckSettingsFile<API::BackendSettings>(API::BackendSettings::FILE_NAME)};
    if (commandLine.evaluation)
        problems.push_back(
            CheckSettingsFile<Config::ConfigGameServer>(Config::ConfigGameServer::DEFAULT_CONFIG_FILE_NAME));
    for (const std::string& problem : problems)
        if (!problem.empty()) {
            error = problem;
            return false;
        }

    // The app settings name the platform whose bundles the match loads; the
    // app shell that loads them in a player's run is not part of these runs.
    Configs::LoadFromFile<ConfigApp>(ConfigApp::FILE_NAME);
    RemovePreviousResults(output);
    Scripts::LinearLogger::SetOutputFolder(output);
    Scripts::MatchEventLog::Install();
    if (!TARNGame::seams.initializeTrainingData)
        TARNGame::seams.initializeTrainingData = &SetUpTrainingLineUps;
    // Whatever ends the run (an error in batch mode, a stop signal), what
    // the match has made so far is saved first.
    const bool evaluation = commandLine.evaluation;
    Scripts::Misc::InstanceShutdown::SetFinalSave([evaluation] {
        // A match that never got going (a set-up error) has no record.
        const bool played = Scripts::LinearLogger::isLogging();
        SaveEventLog();
        if (evaluation && played) WriteStatistics();
    });
    std::signal(SIGINT, &OnStopSignal);
    std::signal(SIGTERM, &OnStopSignal);
    GameTick::AddTickAction([evaluation] { WatchRun(evaluation); });
    // A watched evaluation shows the action feed; batch runs make nothing of it.
    if (commandLine.evaluation && !commandLine.batchmode) UI::ActionLog::ActionFeedStage::InstallForWindowedRun();
    if (commandLine.evaluation) {
        TARNGame::seams.shutDown = [] { Scripts::Misc::InstanceShutdown::ShutDown(FinishEvaluation()); };
        Engine::SceneManager::RegisterScene({FIRST_SCENE, "Evaluation", "", &BuildEvaluationScene});
    } else {
        Engine::SceneManager::RegisterScene({FIRST_SCENE, "Training", "", &BuildTrainingScene});
    }
    return true;
}

int HeadlessRun::FinishEvaluation() {
    // Everything is saved here; nothing is left for the final save.
    Scripts::Misc::InstanceShutdown::SetFinalSave({});
    // The last record carries the final score, even for a goal in the last second.
    SaveEventLog();
    TARNGame* game = TARNGame::Instance();
    const auto state = game ? game->State() : nullptr;
    int exitCode = 0;
    const std::string failed = WriteStatistics();
    if (!failed.empty()) {
        std::fprintf(stderr, "tarn: the statistics record was not written: %s\n", failed.c_str());
        exitCode = SETUP_ERROR_EXIT_CODE;
    }
    std::printf("evaluation finished: score %d-%d, %.1f s simulated, %.1f s wall\n", state ? state->scoreTeamA : 0,
                state ? state->scoreTeamB : 0, Engine::Time::time(), g_wallClock.ElapsedSeconds());
    std::fflush(stdout);
    return exitCode;
}

}  // namespace TARN

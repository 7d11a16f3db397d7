#pragma once
// The component of the training scene: it starts the scene's game in
// Training mode with the training settings, tells the rest of the match
// whether an external trainer is connected, builds the trainer's command
// line and can start the training dashboard.
//
// Start-up:
//   1. InitializeDependencies names the object after the type and resets its
//      local transform. (The desktop loop never pauses in the background, so
//      there is no run-in-background switch to set.)
//   2. OnAwake registers the single instance, sets IsTraining from the agent
//      framework (a trainer answered on its port), loads the file named by
//      the last element of `_trainingConfigFile` into the settings registry
//      as a ConfigTraining, and, with a trainer, `_launchTensorBoard` and a
//      windowed run, launches the dashboard. A missing file throws from the
//      registry; the game then refuses to start in Training without it.
//   3. OnStart initialises the scene's game with the ConfigTraining and
//      GameMode::Training, and once it has finished initialising starts play
//      and sets the time scale to ConfigTraining::timeScale.
//
// IsTraining is set once, when the manager wakes, and stays for the process.
// Evaluation runs and a player's match have no manager, so it stays false
// there and no reward is ever given. Install() points BaseGame's trainer hook
// at it, which the game reads when it wakes to reseed the shared random
// source with 2023.
//
// Programs are started from argument vectors (engine/base/Process.h): a path
// or id from the settings or preferences is always one argument of its own,
// and one holding a line break is refused.
//
// A single-instance scene component; main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singletons/CoreBehaviourSingleton.h"
#include "engine/base/Process.h"
#include "engine/kernel/FieldTable.h"
#include "match/config/ConfigTraining.h"

namespace QEL::AI::Training {

// What the trainer does with the results of an earlier run of the same id.
enum class TrainingRunMode : std::int32_t {
    Resume = 0,    // go on from them
    Override = 1,  // start again over them
};

class GameTrainingManager final : public QEL::Core::CoreBehaviourSingleton<GameTrainingManager> {
public:
    static constexpr const char* BUILD_PATH_KEY = "BuildPath";  // preference: the built game the trainer runs
    static constexpr const char* LOGS_FOLDER = "Logs";
    static constexpr const char* RESULTS_FOLDER = "results";
    static constexpr const char* DASHBOARD_LOG_FILE = "dashboard.log";  // in LogsPath()
    static constexpr int DASHBOARD_PORT = 6006;
    static constexpr const char* DASHBOARD_URL = "http://localhost:6006/";

    // Registers the component type and points BaseGame's trainer hook at
    // IsTraining. Idempotent; the program calls it at start-up, and the
    // manager again when it wakes.
    static void Install();

    // An external trainer was connected when the manager woke.
    static bool IsTraining() { return s_isTraining; }
    // The reward logs' folder: "Logs" in the writable data folder.
    static std::filesystem::path LogsPath();

    // The loaded training settings; null before the manager woke or when the
    // file could not be loaded.
    const std::shared_ptr<QEL::AI::Training::Config::ConfigTraining>& Config() const { return _config; }

    // The trainer's arguments, one entry each: the trainer configuration
    // file (TrainerConfigPath in the application data folder),
    // "--run-id=<RunID>", "--base-port=<Port>", "--resume" or "--force" when
    // the results folder exists, "--time-scale" and `_timeScale` as two
    // entries, "--target-frame-rate=<_targetFrameRate>". Throws
    // std::out_of_range for a run mode other than the two, and
    // std::invalid_argument for a run id that is not a plain name (it names
    // a folder) or an argument holding a line break or NUL.
    std::vector<std::string> TrainerCommand() const;
    // The trainer's whole command as it would be typed: the trainer program,
    // TrainerCommand() and "--env=<BuildPath>". Throws as TrainerCommand.
    std::vector<std::string> TrainerLaunchArguments() const;
    // Logs TrainerLaunchArguments() joined by blanks, for a developer to
    // run the trainer by hand; logs an error instead when they are refused.
    void DebugTrainerCommand() const;
    // The current folder / "results" / RunID: where the trainer keeps this run.
    std::filesystem::path GetTrainingResultsPath() const;

    // Starts the dashboard ("--logdir <results path> --port 6006") detached,
    // unless one it started is still running, then opens its page in the
    // browser. A dashboard that cannot be started is logged as an error and
    // no page is opened.
    void LaunchTensorboard();
    // Opens the trainer configuration file with the desktop's default program.
    void EditTrainerConfig();

    // Kept for the training tools; they do nothing.
    void StartLearning() {}
    void DoStartLearning() {}
    void EndLearning() {}
    void DoEndLearning() {}

    // The "BuildPath" preference; the setter saves the preferences.
    static std::string BuildPath();
    static void SetBuildPath(const std::string& path);

    // The dashboard this manager started; null before.
    Engine::Process* DashboardProcess() const { return _tensorboardProcess.get(); }

    // Designer data of the training scene.
    std::string TrainerConfigPath;  // relative to the application data folder
    std::uint16_t Port = 5000;      // the trainer's base port
    std::string RunID;
    TrainingRunMode RunMode = TrainingRunMode::Resume;

    static void DescribeFields(auto& t) {
        using M = GameTrainingManager;
        CoreBehaviour::DescribeFields(t);
        t.Field("_targetFrameRate", &M::_targetFrameRate)
            .Field("_trainingConfigFile", &M::_trainingConfigFile)
            .Field("TrainerConfigPath", &M::TrainerConfigPath)
            .Field("Port", &M::Port)
            .Field("RunID", &M::RunID)
            .Field("RunMode", &M::RunMode)
            .Field("_launchTensorBoard", &M::_launchTensorBoard)
            .Field("_timeScale", &M::_timeScale)
            .Field("_trainerProgram", &M::_trainerProgram)
            .Field("_dashboardProgram", &M::_dashboardProgram);
    }

    // For tests: forget the trainer state of an earlier manager.
    static void ResetForTests() { s_isTraining = false; }

protected:
    void InitializeDependencies() override;
    void OnAwake() override;
    void OnStart() override;

private:
    static inline bool s_isTraining = false;

    std::unique_ptr<Engine::Process> _tensorboardProcess;  // started at most once while it runs
    std::unique_ptr<Engine::Process> _openerProcess;       // the last browser or editor opener, reaped on the next
    std::shared_ptr<QEL::AI::Training::Config::ConfigTraining> _config;

    int _targetFrameRate = 60;
    // Path of the training settings file; only its last element is used,
    // as a file of the packaged "Configs" folder.
    std::string _trainingConfigFile = std::string("Configs/") + QEL::AI::Training::Config::ConfigTraining::FILE_NAME;
    bool _launchTensorBoard = true;
    float _timeScale = 1.0f;     // the trainer's --time-scale
    std::string _trainerProgram;  // the trainer's own launcher program, as found on PATH
    std::string _dashboardProgram = "tensorboard";

    void Open(const std::string& fileOrUrl);
};

}  // namespace QEL::AI::Training

template <>
struct Engine::EnumNames<QEL::AI::Training::TrainingRunMode> {
    static const std::vector<std::pair<QEL::AI::Training::TrainingRunMode, std::string_view>>& Get() {
        using M = QEL::AI::Training::TrainingRunMode;
        static const std::vector<std::pair<M, std::string_view>> names{{M::Resume, "Resume"},
                                                                        {M::Override, "Override"}};
        return names;
    }
};

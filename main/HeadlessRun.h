#pragma once
// The evaluation and training runs of the command line.
//
// `--evaluation` plays one match of the configured length in Evaluation mode
// (the launcher of the match scene with "LaunchGameServer.json" and
// "LaunchTraining.json"), writes the event log to <output>/Logs/ while it
// plays, and at the final whistle saves the log, writes the end-of-match
// statistics record to <output>/statistics.json, prints one summary line and
// ends the process with exit code 0.
// `--training` makes the training scene (the training manager and the match)
// and plays point after point for the external trainer.
//
// <output> is `--output` or the writable data folder; a folder inside the
// packaged data is refused. `--configs` names a folder whose settings files
// take the place of the packaged ones. Every settings file the run reads is
// checked before the first frame, so a missing or broken one is a set-up
// error with a message instead of a run that never starts.
//
// A new run first removes what an earlier run left in <output> (its results
// and the temporary files of unfinished writes). An error in batch mode and
// SIGINT or SIGTERM end the run with the log (and, in an evaluation, the
// statistics record) saved as far as the match got; a signal exits with
// 128 + its number.
#include <filesystem>
#include <string>

#include "main/CommandLine.h"

namespace TARN {

class HeadlessRun {
public:
    static constexpr const char* STATISTICS_FILE_NAME = "statistics.json";
    static constexpr const char* MATCH_TEMPLATE = "Match/TARNGame";
    static constexpr int SETUP_ERROR_EXIT_CODE = 1;
    // Settings a match can be played with.
    static constexpr float MIN_TIME_SCALE = 0.01f;
    static constexpr float MAX_TIME_SCALE = 1000.0f;
    static constexpr int MAX_MATCH_SECONDS = 24 * 60 * 60;
    // Game time the match clock of an evaluation may stand still before the
    // run is taken as broken (a kick-off or a goal pause takes seconds).
    static constexpr double CLOCK_STALL_SECONDS = 60.0;

    // Whether the command line asks for a run of this kind.
    static bool Wanted(const CommandLine& commandLine) {
        return commandLine.evaluation || commandLine.training;
    }

    // Settings files found in `folder` take the place of the packaged ones
    // (any run, not only headless ones). False, with `error` set, when it is
    // not a folder.
    static bool UseSettingsFolder(const std::string& folder, std::string& error);

    // Checks the output folder and the settings files, points the event log at the
    // output folder, fills the match seams of the run and registers its scene
    // as the first scene. Call after InstallGameServices and before the
    // application starts. False, with `error` set, on a set-up error.
    static bool Prepare(const CommandLine& commandLine, std::string& error);

    // Fixed steps a batch-mode frame of one fixed step's length needs at the
    // run's time scale (after Prepare): the frame loop's cap must not drop
    // physics time that the match clock counts.
    static int FixedStepsPerFrame();

    // The run's output folder (after Prepare).
    static const std::filesystem::path& OutputFolder();

    // The final whistle of an evaluation run: the last clock record, the log
    // saved, the statistics record written and the summary line printed.
    // Returns the exit code the process should end with.
    static int FinishEvaluation();
};

}  // namespace TARN

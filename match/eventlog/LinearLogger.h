#pragma once
// The match event log of evaluation runs: "<output>/Logs/LinearLog.json",
// one JSON array holding every record logged since the first StartLogging
// of the process, in order.
//
// While logging, a per-frame check raises the clock event once at least 1 s
// of scaled time has passed since the last record of any kind, and writes
// the file every `linearLogWriteFrequency` seconds (the training settings).
// Every record is serialised once, when it is logged, and appended to the
// text already made. The file is made once per StartLogging (through a
// temporary file and a rename) and kept open; each later write puts only
// the records logged since the last one in place of the closing bracket,
// with a new bracket after them, in one system call, so the file on disk is
// a complete JSON array after every write. StopLoggingAndSave writes the
// last state; a headless run calls it before it ends the process at the
// final whistle. Nothing is flushed to disk: the file outlives the process,
// not a power cut.
//
// StartLogging also writes "test log!" into "<output>/Replays/TestLog.json".
// The output folder is the writable data folder unless a run names another;
// the packaged data folder is never written.
//
// Process-wide; main thread only. Records logged while no log runs are
// dropped.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/GrowingFile.h"
#include "match/eventlog/LinearLogEvent.h"

namespace TARN::Scripts {

class LinearLogger {
public:
    static constexpr float CLOCK_EVENT_PERIOD = 1.0f;       // s between clock records at most
    static constexpr float DEFAULT_WRITE_FREQUENCY = 2.0f;  // s, without training settings
    static constexpr const char* LOGS_FOLDER = "Logs";
    static constexpr const char* REPLAYS_FOLDER = "Replays";
    static constexpr const char* LOG_FILE_NAME = "LinearLog.json";
    static constexpr const char* TEST_LOG_FILE_NAME = "TestLog.json";
    static constexpr const char* TEST_LOG_TEXT = "test log!";

    // The clock event; listeners write the clock record.
    static std::uint64_t AddClockListener(std::function<void()> listener);
    static void RemoveClockListener(std::uint64_t id);

    static bool isLogging() { return s_isLogging; }

    static void StartLogging();
    static void Log(std::unique_ptr<LinearLogEvent> record);
    static void StopLoggingAndSave();

    // Where "Logs" and "Replays" go; empty: the writable data folder.
    static void SetOutputFolder(const std::filesystem::path& folder);
    static std::filesystem::path OutputFolder();
    static std::filesystem::path LogFilePath();

    // The whole log as the file holds it.
    static std::string Text();
    static std::size_t RecordCount() { return s_recordCount; }

    // The per-frame check (registered as a tick action while logging).
    static void CheckClockEventDispatch();

    // Forgets every record and listener and stops (tests).
    static void ResetForTests();

private:
    static constexpr const char* CLOSING = "\n]\n";  // after the last record

    static void UpdateLogFile();
    static double Now();

    static inline bool s_isLogging = false;
    static inline std::string s_serialised;  // "[\n  {...},\n  {...}" without the closing bracket
    static inline Engine::GrowingFile s_file;
    static inline std::size_t s_fileBytes = 0;  // of s_serialised already in the file
    static inline std::size_t s_recordCount = 0;
    static inline double s_lastClockEventTime = 0.0;
    static inline double s_lastWriteEventTime = 0.0;
    static inline double s_logStartTime = 0.0;
    static inline float s_writeFrequency = DEFAULT_WRITE_FREQUENCY;
    static inline std::filesystem::path s_outputFolder;
    static inline std::vector<std::pair<std::uint64_t, std::function<void()>>> s_clockListeners;
    static inline std::uint64_t s_nextListenerId = 1;
};

}  // namespace TARN::Scripts

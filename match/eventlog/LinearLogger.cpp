/*
 * Collects event records as JSON text in memory and carries that text to a file in steps.
 * StartLogging opens the file and registers the per-frame check, Log appends one record to
 * s_serialised, and UpdateLogFile writes whatever lies beyond s_fileBytes. The per-frame check
 * raises the clock event and triggers the periodic writes; StopLoggingAndSave unregisters it and
 * makes the last write. The text and the record count survive a stop, so a later StartLogging
 * continues the same array.
 */
#include "match/eventlog/LinearLogger.h"

#include <charconv>
#include <system_error>

#include "core/callbacks/GameTick.h"
#include "core/config/Configs.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/kernel/Time.h"
#include "match/config/ConfigTraining.h"
#include "match/eventlog/HanglingObjectsReferences.h"
#include "match/players/ClockLogBlackboard.h"

namespace TARN::Scripts {

namespace fs = std::filesystem;
using Misc::HanglingObjectsReferences;

namespace {

// Stands for the log in HanglingObjectsReferences.
const int s_hanglingToken = 0;

// Gives 12.34 as "12.3". A number too long for the buffer gives "0.0" instead of a cut-off text.
std::string OneDecimal(double value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(buffer, end) : std::string("0.0");
}

bool EnsureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The error code decides, not the return value, which is false also when the folder already
    // exists.
    if (ec) {
        Engine::Log::Error("Could not create the folder " + folder.string() + ": " + ec.message());
        return false;
    }
    return true;
}

float ConfiguredWriteFrequency() {
    try {
        return QEL::AI::Training::Config::Configs::Get<QEL::AI::Training::Config::ConfigTraining>()
            ->linearLogWriteFrequency;
    } catch (const std::out_of_range&) {
        Engine::Log::Warning("No training settings loaded; the match event log is written every " +
                             OneDecimal(LinearLogger::DEFAULT_WRITE_FREQUENCY) + " s");
        return LinearLogger::DEFAULT_WRITE_FREQUENCY;
    }
}

}  // namespace

double LinearLogger::Now() {
    return Engine::Time::time();
}

std::uint64_t LinearLogger::AddClockListener(std::function<void()> listener) {
    const std::uint64_t id = s_nextListenerId++;
    s_clockListeners.emplace_back(id, std::move(listener));
    return id;
}

void LinearLogger::RemoveClockListener(std::uint64_t id) {
    std::erase_if(s_clockListeners, [id](const auto& entry) { return entry.first == id; });
}

void LinearLogger::SetOutputFolder(const fs::path& folder) {
    s_outputFolder = folder;
}

fs::path LinearLogger::OutputFolder() {
    return s_outputFolder.empty() ? Engine::FileSystem::DataDir() : s_outputFolder;
}

fs::path LinearLogger::LogFilePath() {
    return OutputFolder() / LOGS_FOLDER / LOG_FILE_NAME;
}

std::string LinearLogger::Text() {
    // s_serialised is empty until the first record, so the empty array needs its own text;
    // otherwise only the closing bracket is missing.
    return s_recordCount == 0 ? std::string("[]\n") : s_serialised + CLOSING;
}

void LinearLogger::StartLogging() {
    if (s_isLogging) return;
    s_isLogging = true;
    TARN::Player::ClockLogBlackboard::recording = true;
    s_logStartTime = Now();
    s_lastClockEventTime = s_logStartTime;
    s_lastWriteEventTime = s_logStartTime;
    HanglingObjectsReferences::RegisterObject(&s_hanglingToken);

    const fs::path output = OutputFolder();
    if (EnsureFolder(output / LOGS_FOLDER) && EnsureFolder(output / REPLAYS_FOLDER)) {
        const auto written =
            Engine::FileSystem::WriteFileAtomic(output / REPLAYS_FOLDER / TEST_LOG_FILE_NAME, TEST_LOG_TEXT,
                                                Engine::FileSystem::WriteDurability::UntilProcessEnd);
        if (!written)
            Engine::Log::Error("Could not write " + std::string(TEST_LOG_FILE_NAME) + ": " + written.error);
    }
    s_writeFrequency = ConfiguredWriteFrequency();
    // A file from the first moment, so a run cut short still leaves valid JSON.
    s_file.Close();
    // With the file closed, UpdateLogFile opens it anew and writes the whole text, records of an
    // earlier logging period included.
    UpdateLogFile();
    GameTick::AddTickAction(&LinearLogger::CheckClockEventDispatch);
}

void LinearLogger::Log(std::unique_ptr<LinearLogEvent> record) {
    if (!s_isLogging || !record) return;
    const double now = Now();
    // Any record postpones the next clock record.
    s_lastClockEventTime = now;
    record->timestamp = OneDecimal(now - s_logStartTime);
    // The separator goes before a record, not after it, so the text can be closed at any moment
    // without a trailing comma.
    s_serialised += s_recordCount == 0 ? "[\n" : ",\n";
    record->AppendIndentedJson(s_serialised);
    ++s_recordCount;
}

void LinearLogger::CheckClockEventDispatch() {
    if (!s_isLogging) return;
    const double now = Now();
    if (now - s_lastClockEventTime >= CLOCK_EVENT_PERIOD) {
        // Set before the listeners run, so the next period starts even if none of them logs a
        // record.
        s_lastClockEventTime = now;
        for (const auto& [id, listener] : std::vector(s_clockListeners))
            if (listener) listener();
    }
    // Logging is tested again because a listener may have stopped it.
    if (s_isLogging && now - s_lastWriteEventTime >= s_writeFrequency) {
        s_lastWriteEventTime = now;
        UpdateLogFile();
    }
}

void LinearLogger::UpdateLogFile() {
    // While the file is open the text only grows, so equal sizes mean no new records.
    if (s_file.IsOpen() && s_serialised.size() == s_fileBytes) return;
    Engine::FileWriteResult written;
    if (!s_file.IsOpen()) {
        const fs::path folder = OutputFolder() / LOGS_FOLDER;
        if (!EnsureFolder(folder)) return;
        written = s_file.Open(folder / LOG_FILE_NAME, Text());
    } else {
        // The new records take the place of the closing bracket and bring
        // their own.
        std::string tail(std::string_view(s_serialised).substr(s_fileBytes));
        tail += CLOSING;
        // The closing text is 3 bytes: with 100 bytes of records the file holds 103, and the write
        // at 100 covers the old bracket. After an empty start the file holds "[]\n" and
        // s_fileBytes is 0, so the first record overwrites it from the beginning.
        written = s_file.WriteAt(s_fileBytes, tail);
    }
    if (!written) {
        Engine::Log::Error("Could not write the match event log: " + written.error);
        // Closing makes the next call open the file again and write the full text, so the records
        // of a failed write are not lost from memory or skipped later.
        s_file.Close();
        return;
    }
    s_fileBytes = s_serialised.size();
}

void LinearLogger::StopLoggingAndSave() {
    if (!s_isLogging) return;
    s_isLogging = false;
    TARN::Player::ClockLogBlackboard::recording = false;
    GameTick::RemoveTickAction(&LinearLogger::CheckClockEventDispatch);
    UpdateLogFile();
    s_file.Close();
    // Last, because this may raise onCleared: the file is then written and closed, and a listener
    // that calls back here returns at the first test.
    HanglingObjectsReferences::UnregisterObject(&s_hanglingToken);
}

void LinearLogger::ResetForTests() {
    // Unlike StopLoggingAndSave this drops the records without a last write. The hooks exist only
    // while logging, so they are removed only then.
    if (s_isLogging) {
        GameTick::RemoveTickAction(&LinearLogger::CheckClockEventDispatch);
        HanglingObjectsReferences::UnregisterObject(&s_hanglingToken);
    }
    s_isLogging = false;
    TARN::Player::ClockLogBlackboard::recording = false;
    s_file.Close();
    s_fileBytes = 0;
    s_serialised.clear();
    s_recordCount = 0;
    s_clockListeners.clear();
    s_outputFolder.clear();
    s_writeFrequency = DEFAULT_WRITE_FREQUENCY;
}

}  // namespace TARN::Scripts

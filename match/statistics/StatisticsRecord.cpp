#include "match/statistics/StatisticsRecord.h"

#include <system_error>

#include "data/backend/api/models/Statistics.h"
#include "data/backend/json/JsonRecord.h"
#include "engine/base/FileSystem.h"

namespace TARN::Scripts::Statistics {

std::string StatisticsRecordJson(const TARN::TARNStatisticsResult& record, int indent) {
    return TARN::Json::ToJson(record, indent);
}

std::string WriteStatisticsRecord(const TARN::TARNStatisticsResult& record,
                                  const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return "Cannot create the folder of " + file.string() + ": " + error.message();
    // Whole or absent for its readers, whatever becomes of the process; a run
    // is repeated by its seed, so no disk flush is waited for.
    const Engine::FileWriteResult written = Engine::FileSystem::WriteFileAtomic(
        file, StatisticsRecordJson(record, 2), Engine::FileSystem::WriteDurability::UntilProcessEnd);
    return written.error;
}

}  // namespace TARN::Scripts::Statistics

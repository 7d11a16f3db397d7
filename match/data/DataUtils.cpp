/*
 * Turns model ids into files and loads them, and gives the folders and settings text a run needs.
 * GetModel checks the id and then takes either the gameplay route, which starts in the writable
 * folder, or the packaged route. Both build their paths through ModelFile and leave the loading to
 * NNModelUtil. The tool functions at the end work on folders and files through FileUtil and take
 * no model id. The class keeps no state, so folders and files are looked up again on each call.
 */
#include "match/data/DataUtils.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "core/config/ConfigFileReader.h"
#include "core/config/Configs.h"
#include "core/util/FileUtil.h"
#include "data/backend/api/BackendSettings.h"
#include "data/livecontent/ContentIds.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"
#include "match/data/AgentDataException.h"
#include "match/data/NNModelUtil.h"

namespace QEL::AI::Data {
namespace {

namespace fs = std::filesystem;
using Core::Util::FileUtil;

// Never returns, which is why ModelFile can dereference its path right after the call. The id is
// quoted because it may hold odd characters.
[[noreturn]] void RefuseId(const std::string& agentID) {
    throw AgentDataException("Refused model id " + TARN::LiveContent::QuoteForLog(agentID) +
                             ": it is not a plain file name");
}

// The model file of an id inside `folder`. Ids come from the backend's
// catalogue and the player's profile, so they are never trusted as paths.
fs::path ModelFile(const fs::path& folder, const std::string& agentID, const std::string& suffix) {
    // Stays empty if either test fails, the name check or the join, so both end in the same
    // refusal. The suffix is added after the name check: id "abc" with "_1.onnx" becomes
    // "abc_1.onnx" in the folder.
    std::optional<fs::path> path;
    if (TARN::LiveContent::IsSafeContentId(agentID)) path = FileUtil::SafeJoin(folder, agentID + suffix);
    if (!path) RefuseId(agentID);
    return *path;
}

bool IsFile(const fs::path& path) {
    // The error_code form does not throw on a file system error, so a path that is missing or
    // cannot be examined counts as no file. IsFolder works the same way.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool OfflineBackend() {
    return TARN::API::BackendSettings::Current()->backend == TARN::API::BackendSettings::OFFLINE;
}

}  // namespace

fs::path DataUtils::DATA_PATH() {
    return fs::path(FileUtil::GetApplicationDataPath()) / PIPELINE_DATA_FOLDER;
}

fs::path DataUtils::MODELS_PATH() {
    return Engine::FileSystem::ContentDir() / MODELS_FOLDER;
}

fs::path DataUtils::CONFIGS_PATH() {
    return Engine::FileSystem::ContentDir() / Training::Config::Configs::CONFIGS_FOLDER;
}

void DataUtils::LoadConfig(const std::string& fileName,
                           const std::function<void(const std::string&)>& callback) {
    // Desktop reads are synchronous; the settings registry reads through the
    // same reader, so both report a missing file with the same text.
    const std::string text = Training::Config::ConfigFileReader::ReadConfigText(fileName);
    // An empty callback is allowed, but the file has been read by then, so a read failure is still
    // reported.
    if (callback) callback(text);
}

std::shared_ptr<NNModel> DataUtils::GetModel(const std::string& agentID, bool isGameplay) {
    // Checked before the routes split, so a bad id is reported as refused even when the packaged
    // route would first fail on a missing folder.
    if (!TARN::LiveContent::IsSafeContentId(agentID)) RefuseId(agentID);
    return isGameplay ? GetGameplayModel(agentID) : GetPackagedModel(agentID);
}

std::shared_ptr<NNModel> DataUtils::GetGameplayModel(const std::string& agentID) {
    // The writable folder comes first, so a downloaded model wins over the shipped one on the
    // offline backend too.
    const fs::path path = ModelFile(Engine::FileSystem::DataDir() / MODELS_FOLDER, agentID, "_1.onnx");
    if (IsFile(path)) return NNModelUtil::Create(path.string());
    if (OfflineBackend()) {
        const fs::path shipped = ModelFile(MODELS_PATH(), agentID, "_1.onnx");
        if (IsFile(shipped)) return NNModelUtil::Create(shipped.string());
    }
    // The path named is the writable one, even when the shipped copy was also looked for.
    throw std::runtime_error("Model File doesn't exist on mobile: " + agentID +
                             ".onnx. Path: " + path.string());
}

std::shared_ptr<NNModel> DataUtils::GetPackagedModel(const std::string& agentID) {
    fs::path folder = MODELS_PATH();
    // The fallback is chosen for the folder as a whole. If the packaged folder exists but lacks
    // this one model, the pipeline's folder is not searched and the id is reported as not found.
    if (!IsFolder(folder)) {
        // The pipeline's models are read in place instead of being copied
        // into the read-only packaged folder.
        folder = DATA_PATH() / MODELS_FOLDER;
        if (!IsFolder(folder))
            throw AgentDataException(
                "No packaged models: cannot inject data into the packaged data folder, path " +
                folder.string() + " does not exist");
    }
    const fs::path path = ModelFile(folder, agentID, ".onnx");
    if (!IsFile(path)) throw AgentDataException("No model found in the packaged data for id " + agentID);
    try {
        return NNModelUtil::Create(path.string());
    } catch (const std::exception& e) {
        // Wraps a loading error so that callers of this route see one exception type, with the id
        // and the cause in its text. The gameplay route lets the original exception through.
        throw AgentDataException("Initialising the model failed for " + agentID + ": " + e.what());
    }
}

void DataUtils::InjectModelsToStreamingAssets() {
    const fs::path source = DATA_PATH() / MODELS_FOLDER;
    if (!IsFolder(source))
        throw std::runtime_error("Cannot inject data into the packaged data folder, path does not exist: " +
                                 source.string());
    FileUtil::CopyFolder(source.string(), MODELS_PATH().string(), false);
}

void DataUtils::RemoveModelsFromStreamingAssets() {
    FileUtil::DeleteFolder(MODELS_PATH().string(), true);
}

void DataUtils::ImportModels(const std::string& sourcePath) {
    const fs::path target = MODELS_PATH();
    // Created before the search, so the target folder is there even when no file matches and the
    // logged count is 0.
    FileUtil::CreateFolder(target.string());
    int count = 0;
    for (const auto& file : FileUtil::GetFilesInFolder(sourcePath, false, "*.onnx")) {
        FileUtil::CopyFile(file.fullName, (target / file.name).string(), true);
        ++count;
    }
    Engine::Log::Info("Imported " + std::to_string(count) + " Models to " + target.string() + " from " +
                      sourcePath);
}

void DataUtils::ReplaceEditorModels(const std::string& sourceModelPath) {
    // Each of the two folders gets its own full set, so one call makes 32 copies.
    for (const fs::path& folder : {DATA_PATH() / MODELS_FOLDER, MODELS_PATH()}) {
        FileUtil::CreateFolder(folder.string());
        for (int i = 1; i <= EDITOR_MODEL_COUNT; ++i)
            FileUtil::CopyFile(sourceModelPath, (folder / (std::to_string(i) + ".onnx")).string(), true);
    }
}

}  // namespace QEL::AI::Data

#pragma once
// Where the match finds its run data: the text of the JSON settings files in
// the packaged "Configs" folder, and policy models by model id.
//
// Model files:
// - Gameplay: the skill model the download wrote, "<writable>/Models/<id>_1.onnx".
//   The offline backend's catalogue points at no reachable host, so while the
//   game runs on it a skill whose file was never downloaded plays the model
//   shipped under the same file name in the packaged "Models" folder.
// - Training and evaluation: the packaged model "Models/<id>.onnx".
//
// A model id becomes a file name only when it is a plain name (see
// TARN::LiveContent::IsSafeContentId) and the joined path stays in its folder;
// any other id is refused with AgentDataException before a path is built.
//
// The packaged folder is read-only at run time: GetModel never writes into
// it. When it has no "Models" folder (a development tree that was never
// filled), the models are read where the pipeline leaves them,
// DATA_PATH()/"Models". The model tools below do write into the packaged
// folder; they are for development trees, and nothing in the game calls them.
//
// Main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "match/data/NNModel.h"

namespace QEL::AI::Data {

class DataUtils {
public:
    static constexpr const char* MODELS_FOLDER = "Models";
    static constexpr const char* PIPELINE_DATA_FOLDER = "- Pipeline/Data";
    static constexpr int EDITOR_MODEL_COUNT = 16;  // ReplaceEditorModels writes 1.onnx to 16.onnx

    // The application's data folder (the parent of the packaged folder) / "- Pipeline/Data".
    static std::filesystem::path DATA_PATH();
    // The packaged read-only data folder / "Models".
    static std::filesystem::path MODELS_PATH();
    // The packaged read-only data folder / "Configs".
    static std::filesystem::path CONFIGS_PATH();

    // Hands the text of CONFIGS_PATH()/fileName to callback before it
    // returns; throws std::runtime_error "Unable to Load Text File from " +
    // path when the file cannot be read.
    static void LoadConfig(const std::string& fileName,
                           const std::function<void(const std::string&)>& callback);

    // The policy of a model id. Gameplay: throws std::runtime_error "Model
    // File doesn't exist on mobile: ..." for a missing file and lets
    // NNModelException through for a broken one. Otherwise: throws
    // AgentDataException for a missing or broken model. Every mode: an id
    // that cannot be a file name throws AgentDataException.
    static std::shared_ptr<NNModel> GetModel(const std::string& agentID, bool isGameplay);

    // ----- model tools (development trees; no callers in the game) -----
    // Copies DATA_PATH()/"Models" into MODELS_PATH(), keeping files already
    // there. Throws std::runtime_error when the source folder does not exist.
    static void InjectModelsToStreamingAssets();
    // Deletes MODELS_PATH() with its files.
    static void RemoveModelsFromStreamingAssets();
    // Copies every "*.onnx" file of sourcePath into MODELS_PATH(), replacing
    // files of the same name, and logs the count.
    static void ImportModels(const std::string& sourcePath);
    // Copies one model, replacing, to 1.onnx .. 16.onnx in both
    // DATA_PATH()/"Models" and MODELS_PATH().
    static void ReplaceEditorModels(const std::string& sourceModelPath);

private:
    static std::shared_ptr<NNModel> GetGameplayModel(const std::string& agentID);
    static std::shared_ptr<NNModel> GetPackagedModel(const std::string& agentID);
};

}  // namespace QEL::AI::Data

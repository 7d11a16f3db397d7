#pragma once
// Downloads the skills' policy models: the remote list is the backend's
// skill catalogue (one model per skill, its first level), the files go to
// "Models/<skill id>_1.onnx" in the writable data folder, where the match
// loads them.
#include "data/livecontent/CoreDownloader.h"

namespace TARN::LiveContent {

class SkillDownloader final : public CoreDownloader {
public:
    static constexpr const char* MANIFEST_NAME = "skillsManifest.json";
    static constexpr const char* MODELS_FOLDER = "Models";

    std::string ManifestName() const override { return MANIFEST_NAME; }
    Engine::Routine GetRemoteManifest(RetryCallback retryCallback) override;
    std::string FilePathFromID(const std::string& id) const override;
    std::string LocalFolder() const override { return MODELS_FOLDER; }
};

}  // namespace TARN::LiveContent

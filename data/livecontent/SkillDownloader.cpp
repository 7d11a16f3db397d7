/*
 * Turns the backend's skill catalogue into a manifest of model files and decides where each file
 * is stored. The routine asks the API for the list, suspends until the callback has filled the
 * shared answer, filters the skills into entries and hands them to AcceptRemoteManifest.
 * FilePathFromID maps an id to its place on disk and gives an empty string for an id or path it
 * refuses.
 */
#include "data/livecontent/SkillDownloader.h"

#include <memory>
#include <optional>

#include "core/util/FileUtil.h"
#include "data/backend/api/APIManager.h"
#include "data/livecontent/ContentIds.h"
#include "data/livecontent/PendingAnswer.h"
#include "engine/base/FileSystem.h"
#include "engine/base/Log.h"

namespace TARN::LiveContent {

Engine::Routine SkillDownloader::GetRemoteManifest(RetryCallback) {
    API::APIManager* manager = API::APIManager::instance();
    if (!manager || !manager->gameAPI) co_return;

    auto answer = std::make_shared<PendingAnswer<API::Transport::TARNWebResult<API::SkillList>>>();
    manager->gameAPI->ListSkills([answer](const API::Transport::TARNWebResult<API::SkillList>& result) {
        answer->result = result;
    });
    co_await answer;

    const auto& result = *answer->result;
    // Leaving here skips AcceptRemoteManifest, so a failed or empty reply is not taken for a new
    // list with nothing in it.
    if (result.HasError() || !result.data || result.data->empty()) co_return;
    TARNAssetManifest items;
    for (const auto& skill : *result.data) {
        if (!skill) continue;
        if (auto entry = TARNAssetManifestEntry::FromSkill(*skill)) {
            // A level without a download path ships its model with the game.
            if (entry->path.empty()) continue;
            items.push_back(std::move(*entry));
        } else {
            Engine::Log::Warning("Skill " + QuoteForLog(skill->id) + " lists no first level; no model to download");
            RefuseRemoteItem(skill->id);
        }
    }
    AcceptRemoteManifest(items);
}

std::string SkillDownloader::FilePathFromID(const std::string& id) const {
    if (!IsSafeContentId(id)) return {};
    const auto path =
        QEL::Core::Util::FileUtil::SafeJoin(Engine::FileSystem::DataDir() / MODELS_FOLDER, id + "_1.onnx");
    return path ? path->string() : std::string();
}

}  // namespace TARN::LiveContent

#pragma once
// What the match benchmarks share: a line-up of plain VurAvurs for one side,
// and the build tree's packaged content when no folder is named.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/backend/api/models/CharacterData.h"
#include "data/backend/api/models/UserProfileResult.h"
#include "match/game/TARNGame.h"

namespace BenchSupport {

// A full side of default characters with default genomes, ids prefix0, prefix1, ...
inline std::shared_ptr<TARN::UserProfileResult> LineUp(const char* prefix) {
    auto profile = std::make_shared<TARN::UserProfileResult>();
    for (int i = 0; i < TARN::Game::TARNGame::PAWNS_PER_TEAM; ++i) {
        auto record = TARN::CharacterData::CreateDefault(prefix + std::to_string(i));
        record->genome = std::make_shared<TARN::GenomeAttributes>();
        profile->team.push_back(record);
    }
    return profile;
}

// TARN_CONTENT_DIR, else the content folder beside the benchmark's own.
inline void UseBuildContent() {
    if (std::getenv("TARN_CONTENT_DIR")) return;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    setenv("TARN_CONTENT_DIR", (exe.parent_path().parent_path() / "content").c_str(), 1);
}

}  // namespace BenchSupport

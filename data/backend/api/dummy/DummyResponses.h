#pragma once
// The canned answers of the offline backend, as the JSON texts a server
// would send. The offline client reads them like server answers, so every
// call hands out fresh records that the caller may change freely.
//
// The texts are compiled in rather than read from the packaged data folder:
// the offline backend is what a new player starts on, so it must answer even
// when the data folder is missing, stale or edited, and a file that cannot
// be read would leave nothing to fall back on. Small answers are written out
// as raw strings; the long, repetitive ones (the skill catalogue, the
// rosters, the bundle list) are built from short tables, which keeps them
// consistent with each other and with the ids the content ships.
//
// Ids the content must ship for these answers: a policy model
// "<skill id>_1.onnx" per SkillIds() entry, and a bundle per
// AssetBundleIds() entry ("arenaskin_<id>" for each ArenaSkinIds() entry).
#include <cstdint>
#include <string>
#include <vector>

namespace TARN::API {

class DummyResponses {
public:
    // The 22 catalogue skill ids (7 offense, 7 defense, 8 teamwork), catalogue order.
    static const std::vector<std::string>& SkillIds();
    // The arena skin ids of the bundle list ("01" .. "08").
    static const std::vector<std::string>& ArenaSkinIds();
    // Every bundle of the bundle list: the three base bundles, then the arena skins.
    static std::vector<std::string> AssetBundleIds();

    // APIConfigResult: "appVersion" and six environments.
    static std::string Config();
    // InventoryResult: 15 free items.
    static std::string AvailableInventory();
    // UpdateCharacterItemResult: two free items and one VurAvur with the default look.
    static std::string UpdateInventoryItem();
    static std::string DailyCoins();         // DailyCoinsResult
    static std::string LastRewardClaimed();  // DailyCoinsStatusResult
    static std::string News();               // NewsResult
    static std::string UserProfile();        // UserProfileResult: five characters, a team of four
    static std::string Skills();             // array of SkillResult
    // TournamentResult: a PENDING match in `seasonId`, requested and
    // updated at `nowMs` (Unix ms), with both line-ups.
    static std::string TournamentMatch(const std::string& seasonId, std::int64_t nowMs);
    static std::string SingleCharacterPack();  // SingleCharacterPackResult
    static std::string SquadCharacterPack();   // SquadCharacterPackResult
    static std::string CommonMysteryBox();     // PurchaseMysteryBoxData
    static std::string MythicMysteryBox();     // PurchaseMysteryBoxData
    static std::string UserSearch();           // UserSearchResult
};

}  // namespace TARN::API

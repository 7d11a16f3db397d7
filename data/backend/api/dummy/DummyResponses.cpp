#include "data/backend/api/dummy/DummyResponses.h"

#include <array>

#include <nlohmann/json.hpp>

namespace TARN::API {
namespace {

using Json = nlohmann::ordered_json;

std::string Compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// ----- skill catalogue -----

struct SkillRow {
    const char* id;
    const char* displayName;
    const char* category;
};

constexpr std::array<SkillRow, 22> kSkills{{
    {"offense_01", "Finisher", "OFFENSE"},      {"offense_02", "Playmaker", "OFFENSE"},
    {"offense_03", "Dribbler", "OFFENSE"},      {"offense_04", "Sniper", "OFFENSE"},
    {"offense_05", "Poacher", "OFFENSE"},       {"offense_06", "Winger", "OFFENSE"},
    {"offense_07", "Striker", "OFFENSE"},       {"defense_01", "Wall", "DEFENSE"},
    {"defense_02", "Sweeper", "DEFENSE"},       {"defense_03", "Interceptor", "DEFENSE"},
    {"defense_04", "Tackler", "DEFENSE"},       {"defense_05", "Guardian", "DEFENSE"},
    {"defense_06", "Anchor", "DEFENSE"},        {"defense_07", "Marker", "DEFENSE"},
    {"teamwork_01", "Connector", "TEAMWORK"},   {"teamwork_02", "Supporter", "TEAMWORK"},
    {"teamwork_03", "Captain", "TEAMWORK"},     {"teamwork_04", "Engine", "TEAMWORK"},
    {"teamwork_05", "Distributor", "TEAMWORK"}, {"teamwork_06", "Overlapper", "TEAMWORK"},
    {"teamwork_07", "Presser", "TEAMWORK"},     {"teamwork_08", "Organizer", "TEAMWORK"},
}};

constexpr std::array<std::int32_t, 4> kLevelCosts{3200, 8000, 32000, 128000};
constexpr std::int64_t kCatalogueTime = 1700000000000;  // Unix ms; the catalogue never changes
// The offline game plays on the models it ships with: no level names a
// download, so a skill download run has nothing to fetch and reaches for no
// host.
Json SkillLevelJson(int level) {
    // Super powers grow stronger and recharge faster with the level.
    return Json{
        {"checksum", ""},
        {"cost", kLevelCosts[level - 1]},
        {"path", ""},
        {"size", 0},
        {"superpowers",
         {{"colossus", {{"cooldown", 32 - 4 * level}, {"duration", 4 + level}, {"range", 4 + level}}},
          {"supershot",
           {{"accuracy", 0.6 + 0.1 * level}, {"cooldown", 30 - 4 * level}, {"distance", 18 + 2 * level}}},
          {"teleport",
           {{"accuracy", 0.5 + 0.1 * level}, {"cooldown", 36 - 4 * level}, {"distance", 6 + level}}}}},
        {"tags", Json::array()},
        {"updatedAt", kCatalogueTime},
        {"version", 1},
    };
}

Json SkillJson(const SkillRow& skill, std::size_t index) {
    // Each skill leans on one super power; the other two stay rare.
    const double lean[3] = {index % 3 == 0 ? 0.6 : 0.2, index % 3 == 1 ? 0.6 : 0.2,
                            index % 3 == 2 ? 0.6 : 0.2};
    return Json{
        {"category", skill.category},
        {"createdAt", kCatalogueTime},
        {"displayName", skill.displayName},
        {"iconName", std::string("Icon_") + skill.displayName},
        {"id", skill.id},
        {"levels",
         {{"level1", SkillLevelJson(1)},
          {"level2", SkillLevelJson(2)},
          {"level3", SkillLevelJson(3)},
          {"level4", SkillLevelJson(4)}}},
        {"superpowers",
         {{"colossus",
           {{"animation", "Colossus"}, {"effectAnimation", "ColossusEffect"}, {"probability", lean[0]}}},
          {"supershot", {{"animation", "SuperShot"}, {"probability", lean[1]}}},
          {"teleport", {{"animation", "Teleport"}, {"probability", lean[2]}}}}},
        {"tags", Json::array({std::string("name:") + skill.displayName})},
        {"updatedAt", kCatalogueTime},
        {"version", 1},
    };
}

// ----- characters -----

// One VurAvur of the canned rosters. `look` (1 to 5) picks its modules and
// colours; the items it wears are the modules it shows.
struct CharacterRow {
    const char* id;
    int look;
    const char* tier;
    std::array<float, 6> genome;  // accuracy, power, skill, stamina, speed, temperamental
    const char* skill1;           // nullptr: no skills (store packs)
    const char* skill2;
};

constexpr std::array<CharacterRow, 5> kRoster{{
    {"offline_char_01", 1, "common", {0.55f, 0.60f, 0.50f, 0.65f, 0.70f, 0.40f}, "offense_01", "teamwork_01"},
    {"offline_char_02", 2, "elite", {0.62f, 0.45f, 0.70f, 0.50f, 0.55f, 0.35f}, "offense_02", "defense_01"},
    {"offline_char_03", 3, "common", {0.40f, 0.75f, 0.45f, 0.70f, 0.50f, 0.60f}, "defense_02", "teamwork_02"},
    {"offline_char_04", 4, "rare", {0.50f, 0.65f, 0.55f, 0.60f, 0.45f, 0.55f}, "defense_03", "offense_03"},
    {"offline_char_05", 5, "common", {0.70f, 0.40f, 0.60f, 0.45f, 0.65f, 0.30f}, "teamwork_03", "offense_04"},
}};

constexpr std::array<CharacterRow, 4> kRivals{{
    {"offline_rival_01",
     2,
     "common",
     {0.50f, 0.55f, 0.50f, 0.60f, 0.60f, 0.50f},
     "offense_05",
     "teamwork_04"},
    {"offline_rival_02", 3, "common", {0.55f, 0.50f, 0.60f, 0.55f, 0.50f, 0.45f}, "offense_06", "defense_04"},
    {"offline_rival_03", 4, "elite", {0.45f, 0.65f, 0.50f, 0.65f, 0.45f, 0.60f}, "defense_05", "teamwork_05"},
    {"offline_rival_04", 5, "common", {0.60f, 0.45f, 0.55f, 0.50f, 0.55f, 0.40f}, "defense_06", "offense_07"},
}};

constexpr std::array<CharacterRow, 5> kPacks{{
    {"offline_pack_01", 3, "rare", {0.65f, 0.55f, 0.60f, 0.50f, 0.60f, 0.45f}, nullptr, nullptr},
    {"offline_pack_02", 1, "common", {0.45f, 0.50f, 0.55f, 0.60f, 0.50f, 0.50f}, nullptr, nullptr},
    {"offline_pack_03", 2, "common", {0.50f, 0.60f, 0.45f, 0.55f, 0.65f, 0.40f}, nullptr, nullptr},
    {"offline_pack_04", 4, "elite", {0.60f, 0.45f, 0.65f, 0.45f, 0.55f, 0.55f}, nullptr, nullptr},
    {"offline_pack_05", 5, "rare", {0.55f, 0.70f, 0.50f, 0.65f, 0.45f, 0.35f}, nullptr, nullptr},
}};

struct SlotModule {
    const char* slot;    // CharacterItemSlotEnum member name
    const char* module;  // module type, the prefix of the item's `type`
    const char* style;
};
constexpr std::array<SlotModule, 4> kSlots{{
    {"TOPPER", "Topper", "Cap"},
    {"TOP", "Top", "Jersey"},
    {"BOTTOM", "Bottom", "Shorts"},
    {"FOOTWEAR", "Footwear", "Boots"},
}};

enum class ItemDetail { Worn, TypeOnly };

Json CharacterJson(const CharacterRow& row, ItemDetail items) {
    const std::string n = TwoDigits(row.look);
    const std::string head = TwoDigits((row.look - 1) % 4 + 1);  // four heads exist
    const std::string colour = "Color_" + n;
    const std::string accent = "Color_" + TwoDigits(row.look % 10 + 1);

    Json inventory = Json::array();
    for (const auto& slot : kSlots) {
        const std::string type = std::string(slot.module) + "_" + n;
        if (items == ItemDetail::TypeOnly) {
            inventory.push_back({{"type", type}, {"tier", row.tier}, {"slot", slot.slot}});
        } else {
            inventory.push_back({{"id", std::string(row.id) + "_" + slot.module},
                                 {"characterId", row.id},
                                 {"type", type},
                                 {"tier", row.tier},
                                 {"slot", slot.slot},
                                 {"styleName", slot.style}});
        }
    }

    Json character{
        {"bottomName", "Bottom_" + n},
        {"bottomPrimary", colour},
        {"bottomSecondary", accent},
        {"celebration", "Celebration_01"},
        {"detail1", accent},
        {"detail2", colour},
        {"eyesName", "Eyes_" + n},
        {"footwearName", "Footwear_" + n},
        {"footwearPrimary", colour},
        {"footwearSecondary", accent},
        {"genome",
         {{"accuracy", row.genome[0]},
          {"power", row.genome[1]},
          {"skill", row.genome[2]},
          {"stamina", row.genome[3]},
          {"speed", row.genome[4]},
          {"temperamental", row.genome[5]}}},
        {"tier", row.tier},
        {"hair", colour},
        {"headName", "Head_" + head},
        {"id", row.id},
        {"skin", "Skin_" + n},
        {"topName", "Top_" + n},
        {"topPrimary", colour},
        {"topSecondary", accent},
        {"topperName", "Topper_" + n},
        {"topperPrimary", accent},
        {"topperSecondary", colour},
    };
    if (row.skill1) {
        character["skills"] = {{"blend", 0.5},
                               {"skill1", {{"levelVersion", 1}, {"id", row.skill1}, {"level", 1}}},
                               {"skill2", {{"levelVersion", 1}, {"id", row.skill2}, {"level", 1}}}};
        character["unlockedSkills"] = Json::array({{{"levelVersion", 1}, {"id", row.skill1}, {"level", 1}},
                                                   {{"levelVersion", 1}, {"id", row.skill2}, {"level", 1}}});
    }
    character["inventory"] = std::move(inventory);
    return character;
}

template <std::size_t N>
Json Team(const std::array<CharacterRow, N>& rows, std::size_t count, ItemDetail items) {
    Json team = Json::array();
    for (std::size_t i = 0; i < count && i < N; ++i) team.push_back(CharacterJson(rows[i], items));
    return team;
}

// ----- bundles -----

const char* const kBaseBundles[] = {"tarn_general", "tarn_rig_prefab", "tarn_uirig_prefab"};

}  // namespace

const std::vector<std::string>& DummyResponses::SkillIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        for (const auto& skill : kSkills) list.emplace_back(skill.id);
        return list;
    }();
    return ids;
}

const std::vector<std::string>& DummyResponses::ArenaSkinIds() {
    static const std::vector<std::string> ids{"01", "02", "03", "04", "05", "06", "07", "08"};
    return ids;
}

std::vector<std::string> DummyResponses::AssetBundleIds() {
    std::vector<std::string> ids(std::begin(kBaseBundles), std::end(kBaseBundles));
    for (const auto& skin : ArenaSkinIds()) ids.push_back("arenaskin_" + skin);
    return ids;
}

std::string DummyResponses::Config() {
    // Versions are text, as the configuration host writes them; the legacy
    // entry still carries the old numeric form. Each is at most the app's
    // own version, so no environment asks the offline player to update.
    return R"({
  "appVersion": "1",
  "environments": [
    {"key": "PROD", "loginUrl": "https://login.tarn.example/", "url": "https://api.tarn.example/v1", "version": "1", "maintenance": "false"},
    {"key": "STAGING", "loginUrl": "https://login-staging.tarn.example/", "url": "https://api-staging.tarn.example/v1", "version": "1", "maintenance": "false"},
    {"key": "DEV", "loginUrl": "https://login-dev.tarn.example/", "url": "https://api-dev.tarn.example/v1", "version": "1", "maintenance": "false"},
    {"key": "MASTER", "loginUrl": "https://login-master.tarn.example/", "url": "https://api-master.tarn.example/v1", "version": "1", "maintenance": "false"},
    {"key": "SANDBOX", "loginUrl": "https://login-sandbox.tarn.example/", "url": "https://api-sandbox.tarn.example/v1", "version": "1", "maintenance": "false"},
    {"key": "LEGACY", "loginUrl": "https://login-legacy.tarn.example/", "url": "https://api-legacy.tarn.example/v1", "version": 0, "maintenance": "false"}
  ]
})";
}

std::string DummyResponses::AvailableInventory() {
    return R"({"inventory": [
  {"id": "offline_item_01", "characterId": null, "type": "Bottom_06", "tier": "common", "slot": "BOTTOM", "styleName": "Cargo"},
  {"id": "offline_item_02", "characterId": null, "type": "Bottom_07", "tier": "common", "slot": "BOTTOM", "styleName": "Joggers"},
  {"id": "offline_item_03", "characterId": null, "type": "Bottom_08", "tier": "common", "slot": "BOTTOM", "styleName": "Shorts"},
  {"id": "offline_item_04", "characterId": null, "type": "Bottom_09", "tier": "common", "slot": "BOTTOM", "styleName": "Kilt"},
  {"id": "offline_item_05", "characterId": null, "type": "Bottom_10", "tier": "common", "slot": "BOTTOM", "styleName": "Tights"},
  {"id": "offline_item_06", "characterId": null, "type": "Footwear_06", "tier": "rare", "slot": "FOOTWEAR", "styleName": "Golden Boots"},
  {"id": "offline_item_07", "characterId": null, "type": "Footwear_07", "tier": "common", "slot": "FOOTWEAR", "styleName": "Sneakers"},
  {"id": "offline_item_08", "characterId": null, "type": "Footwear_08", "tier": "common", "slot": "FOOTWEAR", "styleName": "Sandals"},
  {"id": "offline_item_09", "characterId": null, "type": "Footwear_09", "tier": "common", "slot": "FOOTWEAR", "styleName": "High Tops"},
  {"id": "offline_item_10", "characterId": null, "type": "Footwear_10", "tier": "common", "slot": "FOOTWEAR", "styleName": "Studs"},
  {"id": "offline_item_11", "characterId": null, "type": "Top_06", "tier": "common", "slot": "TOP", "styleName": "Hoodie"},
  {"id": "offline_item_12", "characterId": null, "type": "Top_07", "tier": "common", "slot": "TOP", "styleName": "Vest"},
  {"id": "offline_item_13", "characterId": null, "type": "Top_08", "tier": "common", "slot": "TOP", "styleName": "Retro Shirt"},
  {"id": "offline_item_14", "characterId": null, "type": "Topper_06", "tier": "common", "slot": "TOPPER", "styleName": "Headphones"},
  {"id": "offline_item_15", "characterId": null, "type": "Topper_07", "tier": "common", "slot": "TOPPER", "styleName": "Beanie"}
]})";
}

std::string DummyResponses::UpdateInventoryItem() {
    // The character's id is replaced by the one the caller asked about.
    return R"({
  "inventory": [
    {"id": "offline_item_16", "characterId": null, "type": "Top_09", "tier": "common", "slot": "TOP", "styleName": "Polo"},
    {"id": "offline_item_17", "characterId": null, "type": "Bottom_11", "tier": "common", "slot": "BOTTOM", "styleName": "Chinos"}
  ],
  "character": {
    "bottomName": "Bottom_01", "bottomPrimary": "Color_01", "bottomSecondary": "Color_01",
    "celebration": "Celebration_01", "detail1": "Color_01", "detail2": "Color_01",
    "eyesName": "Eyes_01", "footwearName": "Footwear_01", "footwearPrimary": "Color_01", "footwearSecondary": "Color_01",
    "genome": {"accuracy": 0.5, "power": 0.5, "skill": 0.5, "stamina": 0.5, "speed": 0.5, "temperamental": 0.5},
    "tier": "common", "hair": "Color_01", "headName": "Head_01", "id": "",
    "pattern": "https://content.tarn.example/patterns/offline_pattern_01.png",
    "skin": "Skin_01", "topName": "Top_01", "topPrimary": "Color_01", "topSecondary": "Color_01",
    "topperName": "Topper_01", "topperPrimary": "Color_01", "topperSecondary": "Color_01",
    "skills": {
      "blend": 0.5,
      "skill1": {"levelVersion": 1, "id": "offense_01", "level": 3},
      "skill2": {"levelVersion": 1, "id": "offense_01", "level": 3}
    },
    "unlockedSkills": [
      {"levelVersion": 1, "id": "offense_01", "level": 3},
      {"levelVersion": 1, "id": "offense_01", "level": 3},
      {"levelVersion": 1, "id": "offense_01", "level": 3},
      {"levelVersion": 1, "id": "offense_01", "level": 3},
      {"levelVersion": 1, "id": "offense_01", "level": 3}
    ],
    "inventory": [
      {"id": "offline_item_18", "characterId": null, "type": "Topper_01", "tier": "common", "slot": "TOPPER", "styleName": "Cap"},
      {"id": "offline_item_18", "characterId": null, "type": "Topper_01", "tier": "common", "slot": "TOPPER", "styleName": "Cap"},
      {"id": "offline_item_18", "characterId": null, "type": "Topper_01", "tier": "common", "slot": "TOPPER", "styleName": "Cap"},
      {"id": "offline_item_18", "characterId": null, "type": "Topper_01", "tier": "common", "slot": "TOPPER", "styleName": "Cap"},
      {"id": "offline_item_18", "characterId": null, "type": "Topper_01", "tier": "common", "slot": "TOPPER", "styleName": "Cap"},
      {"id": "offline_item_18", "characterId": null, "type": "Topper_01", "tier": "common", "slot": "TOPPER", "styleName": "Cap"}
    ]
  }
})";
}

std::string DummyResponses::DailyCoins() {
    return R"({"coins":100,"day":1})";
}

std::string DummyResponses::LastRewardClaimed() {
    return R"({"day":1})";
}

std::string DummyResponses::News() {
    return R"({"news": [{
  "id": "offline_news_01",
  "title": "Welcome to the league",
  "description": "You are playing offline.\nYour squad is ready: pick four, choose an arena and kick off.\nSign in later to keep your progress and face other players.",
  "author": null,
  "url": null,
  "source": "Other",
  "image": "https://content.tarn.example/news/offline_news_01.png",
  "category": null,
  "language": "en",
  "country": "USA",
  "publishedAt": "2026-01-01T12:00:00Z"
}]})";
}

std::string DummyResponses::UserProfile() {
    Json profile{
        {"country", "ARG"},
        {"id", "offline_user"},
        {"username", "OfflinePlayer"},
        {"draws", 2},
        {"losses", 3},
        {"wins", 5},
        {"version", "1"},
        {"team", Team(kRoster, 4, ItemDetail::Worn)},
        {"rating", 1000},
        {"rankCountry", 42},
        {"rankFriends", nullptr},
        {"rankGlobal", 1337},
        {"attributes", Json::array()},
        {"characters", Team(kRoster, kRoster.size(), ItemDetail::Worn)},
        {"coins", 10000},
        {"skillPoints", 5000},
        {"unlockedArenas", Json::array({"Arena_01"})},
        {"flagged", false},
        {"nickName", nullptr},
    };
    return Compact(profile);
}

std::string DummyResponses::Skills() {
    Json list = Json::array();
    for (std::size_t i = 0; i < kSkills.size(); ++i) list.push_back(SkillJson(kSkills[i], i));
    return Compact(list);
}

std::string DummyResponses::TournamentMatch(const std::string& seasonId, std::int64_t nowMs) {
    Json opponent{
        {"country", "URU"},
        {"id", "offline_rival"},
        {"username", "OfflineRival"},
        {"draws", 1},
        {"losses", 4},
        {"wins", 6},
        {"version", "1"},
        {"team", Team(kRivals, 4, ItemDetail::Worn)},
        {"rating", 1020},
        {"rankCountry", 17},
        {"rankFriends", nullptr},
        {"rankGlobal", 1290},
    };
    Json match{
        {"id", "offline_match_01"},
        {"goals", nullptr},
        {"opponentGoals", nullptr},
        {"statistics", nullptr},
        {"seasonId", seasonId},
        {"requestedAt", nowMs},
        {"startedAt", nullptr},
        {"updatedAt", nowMs},
        {"result", nullptr},
        {"status", "PENDING"},
        {"version", 1},
        {"resultCoins", nullptr},
        {"resultRatingChange", nullptr},
        {"resultSkillPoints", nullptr},
        {"team", Team(kRoster, 4, ItemDetail::Worn)},
        {"opponent", std::move(opponent)},
        {"friendChallenge", false},
    };
    return Compact(match);
}

std::string DummyResponses::SingleCharacterPack() {
    return Compact(Json{{"character", CharacterJson(kPacks[0], ItemDetail::TypeOnly)}, {"skillPoints", 500}});
}

std::string DummyResponses::SquadCharacterPack() {
    Json characters = Json::array();
    for (std::size_t i = 1; i < kPacks.size(); ++i)
        characters.push_back(CharacterJson(kPacks[i], ItemDetail::TypeOnly));
    return Compact(Json{{"characters", std::move(characters)}, {"skillPoints", 500}});
}

std::string DummyResponses::CommonMysteryBox() {
    return R"({"inventory": [
  {"id": "offline_box_01", "type": "Topper_08", "tier": "common", "slot": "TOPPER", "styleName": "Bandana"},
  {"id": "offline_box_02", "type": "Top_10", "tier": "rare", "slot": "TOP", "styleName": "Track Jacket"},
  {"id": "offline_box_03", "type": "Footwear_11", "tier": "rare", "slot": "FOOTWEAR", "styleName": "Neon Runners"}
], "arena": null})";
}

std::string DummyResponses::MythicMysteryBox() {
    return R"({"inventory": [
  {"id": "offline_box_04", "type": "Topper_09", "tier": "common", "slot": "TOPPER", "styleName": "Visor"},
  {"id": "offline_box_05", "type": "Top_11", "tier": "common", "slot": "TOP", "styleName": "Tank Top"},
  {"id": "offline_box_06", "type": "Footwear_12", "tier": "rare", "slot": "FOOTWEAR", "styleName": "Spring Boots"},
  {"id": "offline_box_07", "type": "Bottom_12", "tier": "rare", "slot": "BOTTOM", "styleName": "Baggy Pants"},
  {"id": "offline_box_08", "type": "Bottom_13", "tier": "mythic", "slot": "BOTTOM", "styleName": "Comet Trail"}
], "arena": "Arena_05"})";
}

std::string DummyResponses::UserSearch() {
    return R"({"users": [{"username": "OfflineFriend", "id": "offline_friend_01", "country": "ARG"}]})";
}

}  // namespace TARN::API

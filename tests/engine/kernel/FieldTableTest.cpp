/*
 * Checks how described types turn into JSON and back, and how data assets are found and loaded
 * through the same descriptions. Each type lists its members in a static DescribeFields template,
 * and ToJson and FromJson work from that list, while names registered by the fixture let JSON text
 * choose a class. The first tests convert records directly; the later ones serve JSON from an
 * in-memory provider and load it by path or by type. Providers and cached assets are reached
 * through static Resources calls, so those tests take their provider out again at the end.
 */
#include <gtest/gtest.h>

#include "KernelFixture.h"
#include "engine/kernel/DataAsset.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"

using namespace Engine;

namespace {

// The numbers matter as well as the names: a slot is written as its number, while reading also
// takes the name.
enum class Slot { TOPPER = 0, TOP = 1, BOTTOM = 2 };

}  // namespace

// An explicit specialization has to stand in a namespace enclosing the template, so the unnamed
// namespace is closed around it and opened again afterwards. It must also come before the first
// use of the enum's names.
template <>
struct Engine::EnumNames<Slot> {
    static const std::vector<std::pair<Slot, std::string_view>>& Get() {
        // Built on the first call and kept for the whole program, so the returned reference stays
        // valid. The views point at string literals, which live just as long.
        static const std::vector<std::pair<Slot, std::string_view>> names{
            {Slot::TOPPER, "TOPPER"}, {Slot::TOP, "TOP"}, {Slot::BOTTOM, "BOTTOM"}};
        return names;
    }
};

namespace {

struct Inner {
    int a = 1;
    std::vector<float> values;
    static void DescribeFields(auto& t) { t.Field("a", &Inner::a).Field("values", &Inner::values); }
    // Lets the tests compare a whole record, including its list, in one expectation.
    friend bool operator==(const Inner&, const Inner&) = default;
};

// A polymorphic record family, as designer assets hold (actions, rewards).
struct Reward : Record {
    int amount = 0;
    static void DescribeFields(auto& t) { t.Field("amount", &Reward::amount); }
};
struct CoinReward : Reward {
    bool doubled = false;
    static void DescribeFields(auto& t) {
        // Lists the inherited amount first. Without this call a CoinReward would be written and
        // read without it, as the subclass's own list replaces the base's.
        Reward::DescribeFields(t);
        t.Field("doubled", &CoinReward::doubled);
    }
};

// Holds one member for each kind of value under test. A new kind needs three changes: a member
// here, a line in DescribeFields and a value other than the default in the round trip test.
struct Everything {
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    double precise = 0.0;
    std::string text;
    Slot slot = Slot::TOPPER;
    glm::vec3 position{0.0f};
    // The first argument is w, so this is the identity rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Color colour;
    std::vector<std::string> names;
    std::map<std::string, Inner> byTypeName;
    std::unordered_map<int, double> byNumber;
    std::map<Slot, int> bySlot;
    std::optional<int> maybe;
    Inner inner;
    std::shared_ptr<Reward> reward;
    std::vector<std::shared_ptr<Reward>> rewards;
    Json raw;
    static void DescribeFields(auto& t) {
        t.Field("flag", &Everything::flag)
            .Field("count", &Everything::count)
            .Field("big", &Everything::big)
            .Field("precise", &Everything::precise)
            .Field("text", &Everything::text)
            .Field("slot", &Everything::slot)
            .Field("position", &Everything::position)
            .Field("rotation", &Everything::rotation)
            .Field("colour", &Everything::colour)
            .Field("names", &Everything::names)
            .Field("byTypeName", &Everything::byTypeName)
            .Field("byNumber", &Everything::byNumber)
            .Field("bySlot", &Everything::bySlot)
            .Field("maybe", &Everything::maybe)
            .Field("inner", &Everything::inner)
            .Field("reward", &Everything::reward)
            .Field("rewards", &Everything::rewards)
            .Field("raw", &Everything::raw);
    }
};

struct SpriteMap : DataAsset {
    std::map<std::string, std::string> sprites;
    Ref<SpriteMap> fallback;
    // Left out of DescribeFields, so it can't come from JSON: it turns true through OnLoaded
    // alone.
    bool loaded = false;
    void OnLoaded() override { loaded = true; }
    static void DescribeFields(auto& t) {
        t.Field("sprites", &SpriteMap::sprites).Field("fallback", &SpriteMap::fallback);
    }
};

// Adds no fields; it exists so that a search for SpriteMap has a subtype to find.
struct GoldMap : SpriteMap {
    static void DescribeFields(auto& t) { SpriteMap::DescribeFields(t); }
};

// Counts how many were built from resources.
struct Counted : DataAsset {
    static inline int built = 0;
    void OnLoaded() override { ++built; }
    static void DescribeFields(auto&) {}
};

class FieldTableTest : public KernelTests::KernelTest {
protected:
    // These names are what "$type" in records and "type" in assets refer to. The constructor runs
    // once per test, so registering the same type again under the same name has to be accepted.
    FieldTableTest() {
        TypeRegistry::Register<Reward>("Reward");
        TypeRegistry::Register<CoinReward>("CoinReward");
        TypeRegistry::Register<SpriteMap>("SpriteMap");
        TypeRegistry::Register<GoldMap>("GoldMap");
        TypeRegistry::Register<Counted>("Counted");
    }
};

TEST_F(FieldTableTest, EveryValueKindSurvivesARoundTrip) {
    Everything e;
    e.flag = true;
    e.count = -7;
    // 2 to the power 40 does not fit in 32 bits, so narrowing anywhere on the way would show.
    e.big = 1LL << 40;
    // 0.1 has no exact binary form, and a detour through float would give a different double.
    e.precise = 0.1;
    e.text = "tarn";
    e.slot = Slot::BOTTOM;
    e.position = {1, 2, 3};
    e.rotation = glm::normalize(glm::quat(0.5f, 0.5f, 0.5f, 0.5f));
    e.colour = {0.25f, 0.5f, 0.75f, 0.5f};
    e.names = {"a", "b"};
    // The dots in the key are plain text: the entry must come back under the whole string, not as
    // nested levels.
    e.byTypeName = {{"TARN.BattlePass.Mission", Inner{2, {1.5f}}}};
    e.byNumber = {{3, 0.5}};
    e.bySlot = {{Slot::TOP, 4}};
    e.maybe = 5;
    e.inner = Inner{9, {1, 2}};
    auto coin = std::make_shared<CoinReward>();
    coin->amount = 50;
    coin->doubled = true;
    e.reward = coin;
    // One base record and one subclass record share a list. The coin is also held by reward, but
    // the test compares values and does not ask whether the two places share an object after
    // reading.
    e.rewards = {std::make_shared<Reward>(), coin};
    e.raw = Json{{"free", {1, 2}}};

    const Json json = ToJson(e);
    EXPECT_EQ(json["slot"], 2) << "enums are written as numbers";
    EXPECT_EQ(json["reward"]["$type"], "CoinReward");

    Everything back;
    FromJson(json, back);
    // Compares JSON with JSON. A member that is written but not read back would keep its default
    // and differ here, while one missing from DescribeFields would be absent on both sides and go
    // unnoticed.
    EXPECT_EQ(ToJson(back), json);
    auto* backCoin = dynamic_cast<CoinReward*>(back.reward.get());
    ASSERT_NE(backCoin, nullptr) << "the subclass is rebuilt from $type";
    EXPECT_TRUE(backCoin->doubled);
    EXPECT_EQ(back.byTypeName.at("TARN.BattlePass.Mission"), (Inner{2, {1.5f}}));
}

TEST_F(FieldTableTest, ReadingKeepsDefaultsIgnoresUnknownsAndAcceptsAlternateForms) {
    Everything e;
    e.count = 11;
    e.inner.a = 4;
    FromJson(Json::parse(R"({
        "unknown": {"deep": true},
        "slot": "top",
        "position": [4, 5, 6],
        "colour": {"r": 1, "g": 0, "b": 0},
        "inner": {"values": [3]},
        "maybe": null,
        "text": null
    })"),
             e);
    EXPECT_EQ(e.count, 11);
    // Letter case is ignored but the whole name must match: "top" gives TOP and not TOPPER, which
    // is listed first.
    EXPECT_EQ(e.slot, Slot::TOP);
    EXPECT_EQ(e.position, glm::vec3(4, 5, 6));
    EXPECT_EQ(e.colour, (Color{1, 0, 0, 1})) << "a missing alpha reads as 1";
    // The JSON for inner gives only its values, so a keeps the 4 set before reading instead of
    // going back to its default of 1.
    EXPECT_EQ(e.inner.a, 4) << "nested records merge";
    EXPECT_EQ(e.inner.values, std::vector<float>{3});
    // Null is accepted for the optional and for the string without an error, and both are empty
    // afterwards.
    EXPECT_FALSE(e.maybe.has_value());
    EXPECT_EQ(e.text, "");
}

TEST_F(FieldTableTest, WrongKindsAndUnknownTypesAreErrorsNamingThePlace) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    // Both large numbers exceed the int maximum of 2147483647, one in floating point form and one
    // as an integer; neither may be cut down to fit. List positions count from zero, so the bad
    // second name is names[1]. A boolean is not taken for a number. For an unknown record type the
    // message must name the type asked for.
    const Case cases[] = {
        {R"({"count": "three"})", "count"},
        {R"({"count": 1e10})", "count"},
        {R"({"count": 3000000000})", "count"},
        {R"({"names": ["a", 2]})", "names[1]"},
        {R"({"inner": {"a": true}})", "inner.a"},
        {R"({"slot": "SIDEWAYS"})", "slot"},
        {R"({"reward": {"$type": "NoSuchReward"}})", "NoSuchReward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Everything e;
        try {
            FromJson(Json::parse(c.json), e);
            // Reached only when reading raised no error, which is itself the failure.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& ex) {
            EXPECT_NE(std::string(ex.what()).find(c.mentions), std::string::npos) << ex.what();
        }
    }
}

TEST_F(FieldTableTest, DataAssetsLoadByPathWithResourceReferences) {
    auto provider = std::make_shared<MemoryResourceProvider>();
    provider->Set("Maps/Base", R"({"type": "SpriteMap", "fields": {"sprites": {"coin": "coin.png"}}})");
    provider->Set("Maps/Event", R"({"type": "SpriteMap", "fields": {"sprites": {"coin": "gold.png"},
                                    "fallback": {"resource": "Maps/Base"}}})");
    provider->Set("Templates/NotAnAsset", R"({"name": "Thing"})");
    Resources::AddProvider(provider);

    auto* event = Resources::Load<SpriteMap>("Maps/Event");
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->loaded);
    EXPECT_EQ(event->sprites.at("coin"), "gold.png");
    ASSERT_TRUE(event->fallback);
    // The reference and a direct load must give the same object, so both go through one cached
    // instance per path.
    EXPECT_EQ(event->fallback.Get(), Resources::Load<SpriteMap>("Maps/Base"));
    // A reference is written as the path of its asset, not as a copy of the asset's fields.
    EXPECT_EQ(ToJson(*event)["fallback"], (Json{{"resource", "Maps/Base"}}));

    auto all = Resources::LoadAll<SpriteMap>("Maps");
    EXPECT_EQ(all.size(), 2u);
    EXPECT_TRUE(Resources::LoadAll<SpriteMap>("Templates").empty()) << "a search makes no templates";

    Ref<SpriteMap> ref(event);
    Destroy(event);
    // No frame runs between the destroy and this check, so an asset goes at once, unlike a
    // GameObject, which waits for the end of the frame.
    EXPECT_FALSE(ref);
    EXPECT_NE(Resources::Load<SpriteMap>("Maps/Event"), nullptr) << "a destroyed asset loads afresh";
    Resources::RemoveProvider(provider);
}

TEST_F(FieldTableTest, ASearchByTypeBuildsOnlyTheAssetsOfThatTypeAndItsSubtypes) {
    auto provider = std::make_shared<MemoryResourceProvider>();
    provider->Set("Search/Plain", R"({"type": "SpriteMap", "fields": {}})");
    // The short form: the fields stand beside the type instead of inside a "fields" object.
    provider->Set("Search/Inline", R"({"type": "GoldMap", "sprites": {"coin": "gold.png"}})");
    provider->Set("Search/Other", R"({"type": "Counted", "fields": {}})");
    provider->Set("Search/Template", R"({"components": [], "type": "SpriteMap"})");
    // Differs from Search/Plain only by the name, which comes last. A search that decided as soon
    // as it had read the type would wrongly take it for an asset.
    provider->Set("Search/TemplateLater", R"({"type": "SpriteMap", "fields": {}, "name": "Thing"})");
    // The type has to stand at the top level; one inside the fields does not count.
    provider->Set("Search/Nested", R"({"fields": {"type": "SpriteMap"}})");
    provider->Set("Search/TypeNotText", R"({"type": {"name": "SpriteMap"}})");
    // The text breaks off early. A search must pass over it without an error and still return the
    // others.
    provider->Set("Search/Broken", R"({"type": "SpriteMap", "fields": {)");
    Resources::AddProvider(provider);
    // The counter is static and outlives a test, so it is set back before counting.
    Counted::built = 0;

    const auto maps = Resources::LoadAll<SpriteMap>("Search");
    ASSERT_EQ(maps.size(), 2u);
    // Results come in path order, Inline before Plain, although Plain was added first.
    EXPECT_EQ(maps[0], Resources::Load<SpriteMap>("Search/Inline"));
    EXPECT_EQ(maps[0]->sprites.at("coin"), "gold.png");
    EXPECT_EQ(maps[1], Resources::Load<SpriteMap>("Search/Plain"));
    EXPECT_EQ(Counted::built, 0) << "an asset of another type is not built by the search";

    EXPECT_EQ(Resources::LoadAll<Counted>("Search").size(), 1u);
    EXPECT_EQ(Counted::built, 1);
    // The three are Plain, Inline and Other: every asset derives from DataAsset, and the remaining
    // five entries are not assets.
    EXPECT_EQ(Resources::LoadAll<DataAsset>("Search").size(), 3u);
    EXPECT_EQ(Resources::LoadAllObjects("Search").size(), 3u);
    EXPECT_EQ(Counted::built, 1) << "loaded once, then cached";
    Resources::RemoveProvider(provider);
}

}  // namespace

/*
 * Builds object trees from JSON, copies them with Instantiate, and checks field values,
 * references, wake-up and load errors. A component lists its fields in DescribeFields and is
 * registered under a name; the loader finds it by the JSON type string and fills the listed
 * members, with enum names taken from an EnumNames specialisation. A loaded tree is a dormant
 * template, cached so that a second load of its path gives the same object. Instantiate makes a
 * live copy in the scene and points references within the tree at the copied objects.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "KernelFixture.h"
#include "engine/base/FileSystem.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/TypeRegistry.h"

using namespace Engine;

namespace {

enum class Rarity { common = 0, elite = 1, rare = 2 };

}  // namespace

// A specialisation must be declared in a namespace that encloses the template, so the unnamed
// namespace is closed here and reopened afterwards. Rarity can still be named, as members of an
// unnamed namespace are visible in the rest of the file.
template <>
struct Engine::EnumNames<Rarity> {
    static const std::vector<std::pair<Rarity, std::string_view>>& Get() {
        // Built on the first call and kept, so the returned reference stays valid; the string
        // views point at literals, which last as long as the program.
        static const std::vector<std::pair<Rarity, std::string_view>> names{
            {Rarity::common, "common"}, {Rarity::elite, "elite"}, {Rarity::rare, "rare"}};
        return names;
    }
};

namespace {

// Unlike Link and Stats, this type is not registered by the fixture, so it shows that copying
// works from DescribeFields without a registered name.
struct Local : Behaviour {
    int value = 3;
    glm::vec3 seenAtAwake{};
    void Awake() override { seenAtAwake = GetTransform()->GetPosition(); }
    static void DescribeFields(auto& t) { t.Field("value", &Local::value); }
};

// Has one reference of each kind that loading and copying must resolve: to an object, to a
// component of another object, and to a Transform.
struct Link : Behaviour {
    Ref<GameObject> target;  // an object of the tree, or outside it
    Ref<Link> partner;       // a component of the tree
    Ref<Transform> anchor;
    int awakes = 0;
    void Awake() override { ++awakes; }
    static void DescribeFields(auto& t) {
        t.Field("target", &Link::target).Field("partner", &Link::partner).Field("anchor", &Link::anchor);
    }
};

// Has one field of each plain kind: float, int, enum and string. The initialisers matter, as a
// test expects them back for members its JSON leaves out.
struct Stats : Behaviour {
    float speed = 1.5f;
    int level = 1;
    Rarity rarity = Rarity::common;
    std::string label = "none";
    static void DescribeFields(auto& t) {
        t.Field("speed", &Stats::speed)
            .Field("level", &Stats::level)
            .Field("rarity", &Stats::rarity)
            .Field("label", &Stats::label);
    }
};

class TemplateTest : public KernelTests::KernelTest {
protected:
    TemplateTest() {
        TypeRegistry::Register<Link>("Link");
        TypeRegistry::Register<Stats>("Stats");
        // Starts empty; a test that loads from memory first stores its JSON under the path it will
        // ask for.
        provider = std::make_shared<MemoryResourceProvider>();
        Resources::AddProvider(provider);
    }
    ~TemplateTest() override { Resources::RemoveProvider(provider); }
    std::shared_ptr<MemoryResourceProvider> provider;
};

// Uses both ways to write a reference, "#id" and {"ref": "id"}. The root points at the child,
// which comes later in the text, and the child points back, so no single reading order could
// resolve each reference as it is met. unknownMember is not a field of Stats and must not make the
// load fail.
const char* kPawn = R"({
  "name": "Pawn", "tag": "Player", "layer": 8, "id": "root",
  "transform": {"position": {"x": 1, "y": 2, "z": 3}},
  "components": [
    {"type": "Link", "id": "rootLink", "fields": {"target": "#head", "partner": "#headLink", "anchor": "#head"}},
    {"type": "Stats", "fields": {"speed": 4.5, "rarity": "RARE", "unknownMember": 1}}
  ],
  "children": [
    {"name": "Head", "id": "head", "active": false,
     "components": [{"type": "Link", "id": "headLink", "fields": {"partner": {"ref": "rootLink"}}}]}
  ]
})";

TEST_F(TemplateTest, TemplateLoadsDormantWithDesignerFields) {
    provider->Set("Pawns/Pawn", kPawn);
    GameObject* pawn = Resources::LoadTemplate("Pawns/Pawn");
    ASSERT_NE(pawn, nullptr);
    EXPECT_EQ(Resources::LoadTemplate("/Pawns/Pawn.json"), pawn) << "cached by normalised path";
    EXPECT_TRUE(pawn->IsTemplate());
    EXPECT_FALSE(pawn->IsInLoadedScene());
    EXPECT_EQ(pawn->GetComponent<Link>()->awakes, 0) << "templates never wake";
    EXPECT_EQ(pawn->GetLayer(), 8);
    EXPECT_EQ(pawn->GetTransform()->GetPosition(), glm::vec3(1, 2, 3));

    auto* stats = pawn->GetComponent<Stats>();
    EXPECT_FLOAT_EQ(stats->speed, 4.5f);
    EXPECT_EQ(stats->rarity, Rarity::rare) << "enum names read in any letter case";
    EXPECT_EQ(stats->level, 1) << "missing members keep defaults";
    EXPECT_EQ(stats->label, "none");

    GameObject* head = pawn->GetTransform()->Find("Head")->GetGameObject();
    EXPECT_FALSE(head->ActiveSelf());
    EXPECT_EQ(pawn->GetComponent<Link>()->target.Get(), head);
    EXPECT_EQ(pawn->GetComponent<Link>()->partner.Get(), head->GetComponent<Link>());
    EXPECT_EQ(pawn->GetComponent<Link>()->anchor.Get(), head->GetTransform())
        << "object id read as its Transform";
    EXPECT_EQ(head->GetComponent<Link>()->partner.Get(), pawn->GetComponent<Link>());
}

TEST_F(TemplateTest, InstantiateRemapsInternalReferencesAndKeepsOutsideOnes) {
    provider->Set("Pawns/Pawn", kPawn);
    GameObject* original = Resources::LoadTemplate("Pawns/Pawn");
    GameObject* outside = GameObject::Create("Outside");
    // Changed after loading, so finding 7 in the copy shows that Instantiate copies the template's
    // present values and does not read the JSON again.
    original->GetComponent<Stats>()->level = 7;
    // The JSON leaves this target unset; it now points at an object outside the tree, which has no
    // counterpart in the copy.
    original->GetTransform()->Find("Head")->GetGameObject()->GetComponent<Link>()->target = outside;

    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Pawn(Clone)");
    EXPECT_TRUE(copy->IsInLoadedScene());
    EXPECT_EQ(copy->GetScene(), scene);
    EXPECT_EQ(copy->GetComponent<Link>()->awakes, 1);
    EXPECT_EQ(copy->GetComponent<Stats>()->level, 7);

    GameObject* copyHead = copy->GetTransform()->Find("Head")->GetGameObject();
    auto* rootLink = copy->GetComponent<Link>();
    EXPECT_EQ(rootLink->target.Get(), copyHead);
    EXPECT_EQ(rootLink->partner.Get(), copyHead->GetComponent<Link>());
    EXPECT_EQ(rootLink->anchor.Get(), copyHead->GetTransform());
    EXPECT_EQ(copyHead->GetComponent<Link>()->partner.Get(), rootLink);
    EXPECT_EQ(copyHead->GetComponent<Link>()->target.Get(), outside) << "outside references stay";
    EXPECT_EQ(copyHead->GetComponent<Link>()->awakes, 0) << "inactive child not woken";
    EXPECT_TRUE(original->IsTemplate()) << "the template is untouched";

    // A copy of a copy remaps against the second tree, not the first.
    GameObject* second = Instantiate(copy);
    EXPECT_EQ(second->GetComponent<Link>()->target.Get(),
              second->GetTransform()->Find("Head")->GetGameObject());
}

TEST_F(TemplateTest, InstantiateCopiesUnregisteredComponentsAndPlacesBeforeAwake) {
    GameObject* go = GameObject::Create("Src");
    go->AddComponent<Local>()->value = 9;
    auto* copy = Instantiate(go, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(copy->GetComponent<Local>()->value, 9);
    // Awake stores the position it sees, so a copy placed only after waking would have recorded
    // the position it was copied with.
    EXPECT_EQ(copy->GetComponent<Local>()->seenAtAwake, glm::vec3(5, 0, 0));

    // Given a component, Instantiate returns the matching component of the copy and not its
    // GameObject.
    auto* counterpart = Instantiate(go->GetComponent<Local>());
    ASSERT_NE(counterpart, nullptr);
    EXPECT_NE(counterpart, go->GetComponent<Local>());
    EXPECT_EQ(counterpart->value, 9);
}

TEST_F(TemplateTest, BadTemplatesAreClearErrorsAndYieldNull) {
    struct Case {
        const char* json;
        const char* logged;
    };
    // Each text has one fault: an unknown component type, an unknown asset type, text for a float,
    // a fraction for an int, and JSON that is cut off. The second string must appear in the logged
    // error. The last case has no type or field to name, so it looks for the path, "Bad/" plus its
    // index 4.
    const Case cases[] = {
        {R"({"name": "X", "components": [{"type": "NoSuchType"}]})", "NoSuchType"},
        {R"({"type": "NoSuchAsset", "fields": {}})", "NoSuchAsset"},
        {R"({"name": "X", "components": [{"type": "Stats", "fields": {"speed": "fast"}}]})", "speed"},
        {R"({"name": "X", "components": [{"type": "Stats", "fields": {"level": 1.5}}]})", "level"},
        {R"({"name": )", "Bad/4"},
    };
    int i = 0;
    const std::size_t before = World::LiveObjectCount();
    for (const Case& c : cases) {
        const std::string path = "Bad/" + std::to_string(i++);
        SCOPED_TRACE(path);
        provider->Set(path, std::string(c.json));
        EXPECT_EQ(Resources::Load(path), nullptr);
        EXPECT_EQ(log.Count(LogType::Error, c.logged), 1);
    }
    // Deferred destruction needs a frame to take effect, so one is run before the objects are
    // counted.
    app.Frame();
    EXPECT_EQ(World::LiveObjectCount(), before) << "partial trees are destroyed";
    EXPECT_EQ(Resources::Load("Missing/Nothing"), nullptr);
    EXPECT_EQ(Resources::Load("../outside"), nullptr);
}

// Loops between resources and absurd nesting come from content that was
// edited by hand or corrupted: each is a load error, never a stack overflow.
TEST_F(TemplateTest, ReferenceLoopsAndDeepNestingAreLoadErrors) {
    // Makes a resource with one object whose Link targets another resource, so loading the first
    // leads on to loading the second.
    auto linkingTo = [](const std::string& name, const std::string& target) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "Link", "fields": {"target": {"resource": ")" +
               target + R"("}}}]})";
    };
    provider->Set("Loop/Self", linkingTo("Self", "Loop/Self"));
    provider->Set("Loop/A", linkingTo("A", "Loop/B"));
    provider->Set("Loop/B", linkingTo("B", "Loop/C"));
    provider->Set("Loop/C", linkingTo("C", "Loop/A"));
    provider->Set("Loop/Leaf", R"({"name": "Leaf"})");
    provider->Set("Loop/ToLeaf", linkingTo("ToLeaf", "Loop/Leaf"));

    std::string deep;
    // Each level opens an object and its child list, and the second loop closes as many, so the
    // text is well-formed JSON and is refused for its depth alone.
    const int levels = 20000;
    for (int i = 0; i < levels; ++i) deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "bottom"})";
    for (int i = 0; i < levels; ++i) deep += "]}";
    provider->Set("Deep/Tree", deep);

    // Taken before the failing loads, so that anything they leave behind shows up in the final
    // count.
    const std::size_t before = World::LiveObjectCount();
    EXPECT_EQ(Resources::Load("Loop/Self"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "refers to itself"), 1);
    EXPECT_EQ(Resources::Load("Loop/A"), nullptr);
    // The chain is logged once, from the requested resource round to itself, although B and C are
    // also being loaded when it is found.
    EXPECT_EQ(log.Count(LogType::Error, "Loop/A -> Loop/B -> Loop/C -> Loop/A"), 1);
    EXPECT_EQ(Resources::Load("Deep/Tree"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "nested deeper than"), 1);

    // A chain without a loop still loads, and a failed load leaves nothing half-made.
    auto* toLeaf = Resources::LoadTemplate("Loop/ToLeaf");
    ASSERT_NE(toLeaf, nullptr);
    EXPECT_EQ(toLeaf->GetComponent<Link>()->target.Get(), Resources::LoadTemplate("Loop/Leaf"));
    app.Frame();
    // The two are the templates ToLeaf and Leaf. ToLeaf's Link adds nothing to the count, and the
    // three failed loads left nothing.
    EXPECT_EQ(World::LiveObjectCount(), before + 2);
}

TEST_F(TemplateTest, LoadsFromThePackagedContentFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time from sharing, and deleting, one
    // folder.
    const fs::path root = fs::temp_directory_path() / ("tarn-kernel-content-" + std::to_string(::getpid()));
    fs::create_directories(root / "Singletons");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(root / "Singletons" / "Runner.json")
        << R"({"name": "Runner", "components": [{"type": "Stats"}]})";
    FileSystem::SetContentDirOverride(root);
    GameObject* runner = Resources::LoadTemplate("Singletons/Runner");
    // The override and the folder are cleared before the checks, because a failing ASSERT_NE
    // returns at once and would skip any cleanup below it. The loaded template no longer needs its
    // file.
    FileSystem::SetContentDirOverride({});
    fs::remove_all(root);
    ASSERT_NE(runner, nullptr);
    EXPECT_NE(runner->GetComponent<Stats>(), nullptr);
}

TEST_F(TemplateTest, AddComponentByNameNeedsARegisteredComponent) {
    GameObject* go = GameObject::Create();
    // Looking a component up by name can't give a typed pointer, so the cast checks that a Stats
    // was really made.
    EXPECT_NE(dynamic_cast<Stats*>(go->AddComponent("Stats")), nullptr);
    EXPECT_EQ(go->AddComponent("NotRegistered"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "NotRegistered"), 1);
}

}  // namespace

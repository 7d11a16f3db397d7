/*
 * Checks how settings files become typed objects and how the registry hands them out. Each test
 * writes JSON into a temporary packaged folder, loads it through Configs and asks for the result
 * by class. The name in the file picks the class to build, and the small settings classes here
 * give that name, their parent and their fields. Registered entries outlive a test, so the tests
 * depend on which class is loaded where: a new test that loads one of these classes can change
 * what another one finds.
 */
#include "core/config/Configs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TempDir.h"
#include "engine/base/FileSystem.h"

using namespace QEL::AI::Training::Config;

namespace {

enum class Mode { Gameplay = 0, Training = 1, Evaluation = 2 };

class ServerSettings : public ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.Tests.ServerSettings";
    using ConfigParent = ConfigBase;

    // The initial values matter: a key the file leaves out keeps them, which the tests tell apart
    // from loaded values.
    int matchDurationSeconds = 120;
    Mode mode = Mode::Gameplay;
    std::vector<std::string> arenas{"default"};

    // Ties JSON keys to members. The base is described first so that its fields are part of the
    // object as well; a subclass that leaves out this call loses the inherited keys.
    static void DescribeFields(auto& t) {
        ConfigBase::DescribeFields(t);
        t.Field("matchDurationSeconds", &ServerSettings::matchDurationSeconds)
            .Field("mode", &ServerSettings::mode)
            .Field("arenas", &ServerSettings::arenas);
    }
    // The file's version is compared with this text by IsMatchingVersion, and a file without a
    // version takes on the class's own.
    std::string VERSION_NUMBER() const override { return "0002"; }
};

// Inherits the version and the fields of its parent, so a file naming this class may set both
// levels.
class EvaluationServerSettings : public ServerSettings {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.Tests.EvaluationServerSettings";
    using ConfigParent = ServerSettings;

    int rounds = 1;
    // Counts OnCreated calls. It is not described as a field, so no file can set it.
    int created = 0;

    static void DescribeFields(auto& t) {
        ServerSettings::DescribeFields(t);
        t.Field("rounds", &EvaluationServerSettings::rounds);
    }
    void OnCreated() override { ++created; }
};

// Has no fields of its own, which makes it handy as an unrelated class and for files with keys it
// does not know.
class OtherSettings : public ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.Tests.OtherSettings";
    using ConfigParent = ConfigBase;
    std::string VERSION_NUMBER() const override { return "1"; }
};

class ReloadSettings : public ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.Tests.ReloadSettings";
    using ConfigParent = ConfigBase;
    int value = 0;
    static void DescribeFields(auto& t) { t.Field("value", &ReloadSettings::value); }
    std::string VERSION_NUMBER() const override { return "1"; }
};

class ParentSettings : public ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.Tests.ParentSettings";
    using ConfigParent = ConfigBase;
    // The default of 1 differs from the 5 in the parent's file, which shows which of the two
    // objects answered.
    int parent = 1;
    static void DescribeFields(auto& t) { t.Field("parent", &ParentSettings::parent); }
    std::string VERSION_NUMBER() const override { return "1"; }
};

// Loaded by one test alone, as is its parent, because that test depends on which of the two was
// registered first.
class ChildSettings : public ParentSettings {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.Tests.ChildSettings";
    using ConfigParent = ParentSettings;
    int child = 0;
    int created = 0;
    static void DescribeFields(auto& t) {
        ParentSettings::DescribeFields(t);
        t.Field("child", &ChildSettings::child);
    }
    void OnCreated() override { ++created; }
};

// Must stay without an entry: two tests expect the lookup to fail, and as the registry is not
// cleared, loading it anywhere would break them.
class NeverLoaded : public ConfigBase {
public:
    static constexpr const char* CONFIG_CLASS_NAME = "TARN.Tests.NeverLoaded";
    using ConfigParent = ConfigBase;
    std::string VERSION_NUMBER() const override { return "1"; }
};

// Each test gets its own packaged folder. The registry is process-wide and
// never cleared, so each test checks what it changed, not the whole list.
class SettingsRegistry : public ::testing::Test {
protected:
    // Runs before each test, so the same classes are registered again and again in one process.
    // The content folder is switched last, to this test's own.
    void SetUp() override {
        // Classes a file may name must be known before it is read.
        RegisterConfigClass<EvaluationServerSettings>();
        RegisterConfigClass<OtherSettings>();
        RegisterConfigClass<ReloadSettings>();
        RegisterConfigClass<ChildSettings>();
        Engine::FileSystem::SetContentDirOverride(content.Path());
    }
    // Clears the process-wide override so that later tests do not look in this test's folder.
    void TearDown() override { Engine::FileSystem::SetContentDirOverride({}); }
    void Write(const std::string& name, const std::string& text) { content.Write("Configs/" + name, text); }
    // Turns an exception into its text so that a test can compare whole messages. A call that does
    // not throw gives a marker that matches none of them; exceptions not derived from
    // std::exception pass through.
    static std::string MessageOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(no error)";
    }
    // Returns the size of the list when the class is absent, so check the result before using it
    // as an index.
    static std::size_t IndexOf(const std::vector<LoadedConfigEntry>& entries, const std::string& className) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].configOject->className() == className) return i;
        return entries.size();
    }
    CoreTests::TempDir content;
};

}  // namespace

// Stands outside the unnamed namespace because a specialization has to be declared in a namespace
// that encloses Engine's template.
template <>
struct Engine::EnumNames<Mode> {
    static const std::vector<std::pair<Mode, std::string_view>>& Get() {
        // Built once on first use; being static, it stays valid behind the returned reference.
        static const std::vector<std::pair<Mode, std::string_view>> names{
            {Mode::Gameplay, "Gameplay"}, {Mode::Training, "Training"}, {Mode::Evaluation, "Evaluation"}};
        return names;
    }
};

TEST_F(SettingsRegistry, GetBeforeAnyLoadNamesTheSimpleClassName) {
    // The message carries the bare class name, not the dotted name used in files.
    EXPECT_EQ(MessageOf([] { Configs::Get<NeverLoaded>(); }), "Can't find loaded config for <NeverLoaded>");
    EXPECT_THROW(Configs::Get<NeverLoaded>(), std::out_of_range);
}

TEST_F(SettingsRegistry, FileFillsItsClassByFieldNameAndKeepsDefaults) {
    Write("Server.json", R"({"className": "TARN.Tests.ServerSettings", "version": "0002",
                             "matchDurationSeconds": 90, "mode": "evaluation", "unknownKey": 1})");
    // The flag is checked straight after the load, so the callback must have run before
    // LoadFromFile returns.
    bool completed = false;
    Configs::LoadFromFile<ServerSettings>("Server.json", [&] { completed = true; });
    EXPECT_TRUE(completed);
    auto server = Configs::Get<ServerSettings>();
    ASSERT_TRUE(server);
    EXPECT_EQ(server->matchDurationSeconds, 90);
    EXPECT_EQ(server->mode, Mode::Evaluation);  // enum by name in any case
    // The file has no arenas key, so the default list stays; its unknown key is passed over
    // without an error.
    EXPECT_EQ(server->arenas, std::vector<std::string>{"default"});
    EXPECT_TRUE(server->IsMatchingVersion());
    EXPECT_EQ(server->className(), "TARN.Tests.ServerSettings");

    Write("NoVersion.json", R"({"className": "TARN.Tests.OtherSettings", "mode": 1})");
    Configs::LoadFromFile<OtherSettings>("NoVersion.json");
    // The version comes from VERSION_NUMBER here, and the mode key, unknown to this class, does no
    // harm.
    EXPECT_EQ(Configs::Get<OtherSettings>()->version, "1");

    const auto json = server->ToJson();
    EXPECT_EQ(json["className"], "TARN.Tests.ServerSettings");
    EXPECT_EQ(json["matchDurationSeconds"], 90);
}

TEST_F(SettingsRegistry, ReloadingReplacesTheEntryInItsPlaceAndOldHoldersKeepTheirValues) {
    Write("Reload.json", R"({"className": "TARN.Tests.ReloadSettings", "value": 1})");
    Configs::LoadFromFile<ReloadSettings>("Reload.json");
    // Holds on to the first object across the reload, to show that the registry swaps its pointer
    // and does not write into the old object.
    auto kept = Configs::Get<ReloadSettings>();
    const auto before = Configs::GetLoadedConfigs();
    const auto place = IndexOf(before, "TARN.Tests.ReloadSettings");
    Write("Other.json", R"({"className": "TARN.Tests.OtherSettings"})");
    // Another class is loaded in between, so an entry that was removed and appended again could
    // end up at a different index.
    Configs::LoadFromFile<OtherSettings>("Other.json");

    Write("Reload2.json", R"({"className": "TARN.Tests.ReloadSettings", "value": 2})");
    Configs::LoadFromFile<ReloadSettings>("Reload2.json");
    const auto after = Configs::GetLoadedConfigs();
    EXPECT_EQ(IndexOf(after, "TARN.Tests.ReloadSettings"), place);
    EXPECT_EQ(after[place].fileName, "Reload2.json");
    EXPECT_EQ(Configs::Get<ReloadSettings>()->value, 2);
    EXPECT_EQ(kept->value, 1);
    int entries = 0;
    // Adds up true as 1, so a second entry for the same class would give 2.
    for (const auto& e : after) entries += e.configOject->className() == "TARN.Tests.ReloadSettings";
    EXPECT_EQ(entries, 1);
}

TEST_F(SettingsRegistry, GetOfAParentReturnsTheFirstEntryOfItOrAnySubclass) {
    // This family is loaded by this test only: the child first, then the parent.
    Write("Child.json", R"({"className": "TARN.Tests.ChildSettings", "child": 3})");
    Write("Parent.json", R"({"className": "TARN.Tests.ParentSettings", "parent": 5})");
    Configs::LoadFromFile<ParentSettings>("Child.json");  // stored under the child class
    // The file sets the child field alone, so the inherited one still has its default of 1.
    EXPECT_EQ(Configs::Get<ParentSettings>()->parent, 1);  // the child answers for its parent
    EXPECT_EQ(Configs::Get<ChildSettings>()->child, 3);
    EXPECT_EQ(Configs::Get<ChildSettings>()->created, 0);  // loading does not call OnCreated

    Configs::LoadFromFile<ParentSettings>("Parent.json");
    // The parent's own entry now exists too, but the search stops at the first match, which is the
    // child.
    EXPECT_EQ(Configs::Get<ParentSettings>()->className(), "TARN.Tests.ChildSettings");  // registered first
    EXPECT_EQ(Configs::Get<ChildSettings>()->child, 3);
    // Every settings class here derives from ConfigBase, so asking for it matches as soon as one
    // entry exists.
    EXPECT_NO_THROW(Configs::GetFromType(typeid(ConfigBase)));
}

TEST_F(SettingsRegistry, FileNamingAnotherClassIsLoadedAllTheSame) {
    Write("Wrong.json", R"({"className": "TARN.Tests.OtherSettings"})");
    // The type argument does not restrict what the file may name: the object is stored under the
    // file's class, and the requested one stays missing.
    Configs::LoadFromFile<NeverLoaded>("Wrong.json");
    EXPECT_EQ(MessageOf([] { Configs::Get<NeverLoaded>(); }), "Can't find loaded config for <NeverLoaded>");
    EXPECT_TRUE(Configs::Get<OtherSettings>());
}

TEST_F(SettingsRegistry, BrokenFilesThrowAndLeaveTheRegistryAlone) {
    Write("NoClass.json", R"({"version": "1"})");
    Write("Unknown.json", R"({"className": "TARN.Tests.Missing"})");
    Write("Malformed.json", R"({"className": )");
    Write("WrongKind.json", R"({"className": "TARN.Tests.ServerSettings", "matchDurationSeconds": "long"})");
    Write("Good.json", R"({"className": "TARN.Tests.ServerSettings", "matchDurationSeconds": 45})");
    // A good entry goes in first, so that there is something a failed load could damage.
    Configs::LoadFromFile<ServerSettings>("Good.json");
    const auto before = Configs::GetLoadedConfigs();
    bool completed = false;
    auto done = [&] { completed = true; };

    EXPECT_EQ(MessageOf([&] { Configs::LoadFromFile<ServerSettings>("NoClass.json", done); }),
              "Can't serialized <className> in config file <NoClass.json>");
    EXPECT_EQ(MessageOf([&] { Configs::LoadFromFile<ServerSettings>("Unknown.json", done); }),
              "Can't find class of type <TARN.Tests.Missing>");
    EXPECT_EQ(MessageOf([&] { Configs::LoadFromFile<ServerSettings>("Absent.json", done); }),
              "Unable to Load Text File from " + (content.Path() / "Configs" / "Absent.json").string());
    // Errors from the JSON parser and from field conversion reach the caller with their own types.
    EXPECT_THROW(Configs::LoadFromFile<ServerSettings>("Malformed.json", done), nlohmann::json::parse_error);
    EXPECT_THROW(Configs::LoadFromFile<ServerSettings>("WrongKind.json", done), Engine::FieldError);

    EXPECT_FALSE(completed);
    const auto after = Configs::GetLoadedConfigs();
    ASSERT_EQ(after.size(), before.size());
    // Compares pointers, so an entry rebuilt with equal values would fail as well.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].configOject, before[i].configOject);
    // A file that fails half way through its fields does not drop the entry it would replace.
    EXPECT_EQ(Configs::Get<ServerSettings>()->matchDurationSeconds, 45);
}

TEST_F(SettingsRegistry, BuildReadsWithoutRegistering) {
    Write("Eval.json", R"({"className": "TARN.Tests.EvaluationServerSettings", "rounds": 8})");
    Write("Unknown.json", R"({"className": "TARN.Tests.Missing"})");
    const auto before = Configs::GetLoadedConfigs().size();
    auto built = Configs::LoadFromFile_Build<ServerSettings>("Eval.json");
    ASSERT_TRUE(built);
    // The cast to a reference throws if the built object is not of the class the file names.
    EXPECT_EQ(dynamic_cast<EvaluationServerSettings&>(*built).rounds, 8);
    EXPECT_EQ(Configs::LoadFromFile_Build<OtherSettings>("Eval.json"), nullptr);  // not an OtherSettings
    // An unknown class gives null here, while LoadFromFile throws for the same file.
    EXPECT_EQ(Configs::LoadFromFile_Build<ServerSettings>("Unknown.json"), nullptr);
    EXPECT_EQ(Configs::GetLoadedConfigs().size(), before);

    EvaluationServerSettings manual;
    manual.MakeFromJsonString(R"({"rounds": 4, "arenas": ["a", "b"]})");
    EXPECT_EQ(manual.rounds, 4);
    EXPECT_EQ(manual.arenas, (std::vector<std::string>{"a", "b"}));  // replaced, not merged
    // MakeFromJsonString calls OnCreated once, unlike a load from a file.
    EXPECT_EQ(manual.created, 1);
}

// A run checks a file (ParseConfig) and loads it later: the load reads what
// the file holds then, changed or not, and two loads of one check both read it.
TEST_F(SettingsRegistry, ALoadAfterACheckReadsTheFileAsItIsThen) {
    Write("Checked.json", R"({"className": "TARN.Tests.ReloadSettings", "value": 1})");
    const auto checked = Configs::ParseConfig(R"({"className": "TARN.Tests.ReloadSettings", "value": 1})",
                                              "Checked.json");
    EXPECT_EQ(dynamic_cast<ReloadSettings&>(*checked).value, 1);
    Configs::LoadFromFile<ReloadSettings>("Checked.json");
    EXPECT_EQ(Configs::Get<ReloadSettings>()->value, 1);
    Configs::LoadFromFile<ReloadSettings>("Checked.json");
    EXPECT_EQ(Configs::Get<ReloadSettings>()->value, 1);
    // The load built an object of its own and did not hand out the checked one.
    EXPECT_NE(Configs::Get<ReloadSettings>(), checked);

    // The result is dropped on purpose. The file then changes from 1 to 2, so a load that reused
    // the checked text would still give 1.
    Configs::ParseConfig(R"({"className": "TARN.Tests.ReloadSettings", "value": 1})", "Checked.json");
    Write("Checked.json", R"({"className": "TARN.Tests.ReloadSettings", "value": 2})");
    Configs::LoadFromFile<ReloadSettings>("Checked.json");
    EXPECT_EQ(Configs::Get<ReloadSettings>()->value, 2);
}

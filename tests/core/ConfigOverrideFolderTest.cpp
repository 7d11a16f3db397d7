// A run's own settings folder: files found there by their plain name take
// the place of the packaged ones, the rest stay packaged, and a name that
// would leave the folder is refused rather than read.
#include "core/config/ConfigFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "TempDir.h"
#include "engine/base/FileSystem.h"

namespace {

using QEL::AI::Training::Config::ConfigFileReader;

class ConfigOverrideFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        packaged.Write("Configs/Server.json", "packaged server");
        packaged.Write("Configs/Other.json", "packaged other");
        packaged.Write("secret.json", "outside");
        own.Write("Server.json", "own server");
        Engine::FileSystem::SetContentDirOverride(packaged.Path());
        ConfigFileReader::SetOverrideFolder(own.Path());
    }
    void TearDown() override {
        ConfigFileReader::SetOverrideFolder({});
        Engine::FileSystem::SetContentDirOverride({});
    }
    CoreTests::TempDir packaged, own;
};

TEST_F(ConfigOverrideFolderTest, OwnFilesReplaceThePackagedOnesByName) {
    EXPECT_EQ(ConfigFileReader::ReadConfigText("Server.json"), "own server");
    EXPECT_EQ(ConfigFileReader::ReadConfigText("Other.json"), "packaged other");
    ConfigFileReader::SetOverrideFolder({});
    EXPECT_EQ(ConfigFileReader::ReadConfigText("Server.json"), "packaged server");
}

TEST_F(ConfigOverrideFolderTest, NamesThatLeaveTheFolderAreRefused) {
    std::filesystem::create_symlink(packaged.Path() / "secret.json", own.Path() / "Linked.json");
    for (const char* name : {"../secret.json", "sub/Server.json", "..", "Linked.json"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(
            {
                try {
                    ConfigFileReader::ReadConfigText(name);
                } catch (const std::runtime_error& e) {
                    EXPECT_NE(std::string(e.what()).find("Refused settings file name"), std::string::npos)
                        << e.what();
                    throw;
                }
            },
            std::runtime_error);
    }
}

}  // namespace

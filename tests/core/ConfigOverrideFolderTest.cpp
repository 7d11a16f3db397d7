// A run's own settings folder: files found there by their plain name take
// the place of the packaged ones, the rest stay packaged, and a name that
// would leave the folder is refused rather than read.
#include "core/config/ConfigFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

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

namespace {

// Without a settings folder the packaged folder is read through the same
// safe join, and with one, whatever stands under a settings name must be a
// file: a folder, a pipe or a broken link there is an error, not a quiet
// fall-back to the packaged file.
TEST_F(ConfigOverrideFolderTest, WhatStandsInTheSettingsFolderMustBeAFile) {
    std::filesystem::create_directory(own.Path() / "Folder.json");
    ASSERT_EQ(mkfifo((own.Path() / "Pipe.json").c_str(), 0600), 0);
    std::filesystem::create_symlink(own.Path() / "missing.json", own.Path() / "Dangling.json");
    for (const char* name : {"Folder.json", "Pipe.json", "Dangling.json"}) {
        SCOPED_TRACE(name);
        packaged.Write(std::string("Configs/") + name, "packaged");
        EXPECT_THROW(ConfigFileReader::ReadConfigText(name), std::runtime_error);
    }
    ConfigFileReader::SetOverrideFolder({});
    EXPECT_THROW(ConfigFileReader::ReadConfigText("../secret.json"), std::runtime_error);
    EXPECT_EQ(ConfigFileReader::ReadConfigText("Other.json"), "packaged other");
}

}  // namespace

// The scaling choice kept in data.dat beside the game's settings and saved
// game.
#include "app/scale_setting.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/settings_file.h"
#include "platform/headless/headless_platform.h"

namespace kvarnel::app {
namespace {

namespace fs = std::filesystem;
using platform::ScaleMode;

class ScaleSetting : public ::testing::Test {
protected:
    // Removing before creating clears a folder left by an earlier run with the same process id, so
    // every test starts with no data.dat.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("kvarnel-scale-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = (folder_ / "data.dat").string();
    }
    void TearDown() override { fs::remove_all(folder_); }
    // Binary mode keeps the "\r\n" line endings exactly as given, so the tests control the file's
    // exact bytes.
    void write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
    std::string read() const {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
    std::string file_;
    platform::HeadlessPlatform platform_;
};

TEST_F(ScaleSetting, AChoiceIsKeptBesideTheSettingsAndTheSavedGameAndSurvivesTheirWrites) {
    EXPECT_EQ(keptScaleMode(file_), std::nullopt);  // no file yet
    // Other keys already sit in the file; the checks below show that keeping a mode leaves them in
    // place.
    write("[Other]\r\nHudba=1\r\nData90=0\r\n");
    EXPECT_EQ(keptScaleMode(file_), std::nullopt);  // no key yet
    // Each mode overwrites the one kept before it, so Integer is the choice left when the loop
    // ends.
    for (ScaleMode mode : {ScaleMode::None, ScaleMode::Fit, ScaleMode::Integer}) {
        ASSERT_TRUE(keepScaleMode(platform_, file_, mode));
        EXPECT_EQ(keptScaleMode(file_), mode);
    }
    EXPECT_NE(read().find("Hudba=1"), std::string::npos);
    EXPECT_NE(read().find("Data90=0"), std::string::npos);
    // The game's own settings write afterwards keeps it.
    core::SettingsFile settings(platform_, file_);
    ASSERT_TRUE(settings.writeBool(core::kDataSection, "Hudba", false));
    // Integer is the last mode kept in the loop, so reading it here shows the settings write left
    // the Scale line alone; the next check shows it is stored as lowercase text.
    EXPECT_EQ(keptScaleMode(file_), ScaleMode::Integer);
    EXPECT_NE(read().find("Scale=integer"), std::string::npos);
}

TEST_F(ScaleSetting, AValueNamingNoModeIsLeftUnused) {
    // Matching is exact: a capitalised name, an empty value or a number each read as no choice.
    for (const char* value : {"stretch", "", "Integer", "2"}) {
        write(std::string("[Other]\r\nScale=") + value + "\r\n");
        EXPECT_EQ(keptScaleMode(file_), std::nullopt) << value;
    }
    // A file that cannot be read is not replaced to keep a choice.
    fs::remove(file_);
    // A directory at the file's path is what makes it unreadable here.
    fs::create_directories(file_);
    EXPECT_FALSE(keepScaleMode(platform_, file_, ScaleMode::Fit));
    EXPECT_TRUE(fs::is_directory(file_));
}

}  // namespace
}  // namespace kvarnel::app

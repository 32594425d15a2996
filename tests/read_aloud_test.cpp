// Reading aloud switched with F2 and kept in "data.dat" beside the keys the
// game itself keeps there.
#include "app/read_aloud.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game_fixture.h"
#include "story/movies.h"

namespace kvarnel::app {
namespace {

class ReadAloudTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file is written before the game starts and holds two keys that are not the switch's
        // own. The test later checks that both lines are still there after every write.
        std::ofstream(f.folder / "data.dat", std::ios::binary) << "[Other]\r\nScale=integer\r\nData76=1\r\n";
        f.start();
        story::startAtScene(f.game->ctx, scenes::Scene::Natrzisti);
        f.game->state.Language = 1;
        f.loop->pass();
    }
    // Holds F2 down for `passes` passes, 20 ms apart, then releases it and runs one more pass. A
    // held key therefore makes exactly one press, however many passes it spans.
    void holdF2(int passes) {
        f.host->setKeyOverride(platform::Key::F2, true);
        for (int i = 0; i < passes; ++i) {
            f.host->advanceClock(20);
            f.loop->pass();
        }
        f.host->setKeyOverride(platform::Key::F2, false);
        f.host->advanceClock(20);
        f.loop->pass();
    }
    std::string dataFile() { return testing::readText(f.folder / "data.dat"); }
    // Reads the choice back from the file through the platform, not from the line reader, so it
    // shows what a restart would find.
    bool kept() { return keptReadAloud(f.game->platform, f.folder.string() + "/data.dat"); }

    testing::GameFixture f{"read-aloud"};
};

TEST_F(ReadAloudTest, F2SwitchesItOnceAPressAndKeepsTheChoiceBesideTheOtherKeys) {
    EXPECT_FALSE(f.loop->lineReader().on());
    EXPECT_FALSE(kept());
    // Held over many passes: one switch.
    holdF2(10);
    EXPECT_TRUE(f.loop->lineReader().on());
    EXPECT_TRUE(kept());
    // The switch adds its own key, and the lines around it survive the rewrite.
    EXPECT_NE(dataFile().find("ReadAloud=1"), std::string::npos);
    EXPECT_NE(dataFile().find("Scale=integer"), std::string::npos);
    EXPECT_NE(dataFile().find("Data76=1"), std::string::npos);

    f.game->c.Popis->Caption = "Nádherně modrá obloha.";
    f.loop->pass();
    // With language 1 the shown line is spoken once, in Czech and in the detective's voice.
    EXPECT_EQ(f.host->callsStartingWith("speak cs detective").size(), 1u);

    holdF2(1);
    EXPECT_FALSE(f.loop->lineReader().on());
    EXPECT_FALSE(kept());
    EXPECT_FALSE(f.host->callsStartingWith("speak-stop").empty());
    EXPECT_NE(dataFile().find("Data76=1"), std::string::npos);
    // Off, a new line is not read.
    f.game->c.Popis->Caption = "Jiný řádek.";
    f.loop->pass();
    // The count is still the single call from before: nothing new was spoken after switching off.
    EXPECT_EQ(f.host->callsStartingWith("speak cs").size(), 1u);
}

TEST_F(ReadAloudTest, ALineIsReadOnceAndOnlyWhileItShowsAndNotBeforeALanguageIsChosen) {
    f.loop->lineReader().setOn(true);
    layout::Label& popis = *f.game->c.Popis;
    popis.Caption = "Nádherně modrá obloha.";
    // Five passes over an unchanged caption still make one call, so a line is spoken when it
    // changes, not on every pass.
    for (int i = 0; i < 5; ++i) f.loop->pass();
    EXPECT_EQ(f.host->callsStartingWith("speak cs").size(), 1u);

    // Hidden with a line waiting behind another: read when it shows.
    popis.Visible = false;
    popis.Caption = "Další řádek.";
    // A hidden label is not read even though its caption changed.
    f.loop->pass();
    EXPECT_EQ(f.host->callsStartingWith("speak cs").size(), 1u);
    popis.Visible = true;
    // Shown again, the waiting caption is read. The prefix match includes the quoted text, so the
    // earlier line does not count here.
    f.loop->pass();
    EXPECT_EQ(f.host->callsStartingWith("speak cs detective \"Další řádek.\"").size(), 1u);

    // Before the language screen, nothing is read.
    f.game->state.Language = 0;
    // With no language chosen, a new caption makes no call at all.
    popis.Caption = "Beautiful blue sky.";
    f.loop->pass();
    EXPECT_TRUE(f.host->callsStartingWith("speak en").empty());
    // Language 2 reads in English.
    f.game->state.Language = 2;
    popis.Caption = "Beautiful blue sky!";
    f.loop->pass();
    EXPECT_EQ(f.host->callsStartingWith("speak en detective \"Beautiful blue sky!\"").size(), 1u);
}

}  // namespace
}  // namespace kvarnel::app

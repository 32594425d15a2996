// Lines read aloud: every new line of Popis, Rozhovor and of the interlude
// captions is handed to the platform's speech in the current language, in
// the speaker's voice (the detective in Popis and in Rozhovor's yellow; the
// other characters in Rozhovor's red; the narrator on the interludes).
//
// The reader only looks: after each pass of the loop it compares what the
// three places show with what it last saw there. Nothing of the game's
// state, text or timing changes; the line is read while the game shows it
// for its own time (the synthesiser speaks a little faster than the game's
// text pace), a new line cuts the one before, and a line the player cuts
// short (a right click) stops being read as it goes.
//
// On and off: F2 switches it, `--speak` turns it on, and the choice is kept
// in "data.dat" as [Other] ReadAloud=1|0 (the game's settings code keeps
// keys it does not know when it rewrites the file).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace kvarnel::app {

class Game;

inline constexpr std::string_view kKeyReadAloud = "ReadAloud";

// The choice kept in the data file at `gamePath`; off when it is missing.
bool keptReadAloud(platform::Platform& platform, const std::string& gamePath);
// Keeps the choice; false (with the reason logged) when the file cannot be
// written.
bool keepReadAloud(platform::Platform& platform, const std::string& gamePath, bool on);

class LineReader {
public:
    explicit LineReader(Game& game) : game_(game) {}

    bool on() const { return on_; }
    // Turning it on reads the lines shown at that moment; turning it off
    // stops the line being read.
    void setOn(bool on);
    // Looks at the three places and reads each new line aloud.
    void update();

private:
    enum Place { kPopis, kRozhovor, kInterlude, kPlaces };
    // What a place shows now ("" when nothing, or when it is hidden while it
    // holds no text); nullptr when it is hidden holding text (a line
    // waiting behind another is not new until it shows).
    const std::string* shownText(Place place) const;

    Game& game_;
    bool on_ = false;
    std::array<std::string, kPlaces> seen_{};
    int speaking_ = -1;  // the place whose line was read last
};

}  // namespace kvarnel::app

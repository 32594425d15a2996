// Lines read aloud through espeak-ng: a Czech line with every letter that
// carries a diacritic and an English line come out as speech of a length
// that fits the text; the speakers are pitched apart; a cancelled line
// stops.
#include "platform/speech_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "layout/cp1250.h"

namespace kvarnel::platform {
namespace {

double rms(const SpeechSound& sound) {
    double sum = 0;
    for (int16_t s : sound.samples) sum += static_cast<double>(s) * s;
    return sound.samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(sound.samples.size()));
}

// Share of 10 ms windows that carry sound: speech has pauses, but a line
// is mostly voice.
double voicedShare(const SpeechSound& sound) {
    const size_t window = static_cast<size_t>(sound.sampleRate / 100);
    if (window == 0 || sound.samples.size() < window) return 0;
    size_t voiced = 0;
    size_t windows = 0;
    for (size_t at = 0; at + window <= sound.samples.size(); at += window, ++windows) {
        int peak = 0;
        for (size_t i = at; i < at + window; ++i) peak = std::max(peak, std::abs(int{sound.samples[i]}));
        if (peak > 500) ++voiced;
    }
    return static_cast<double>(voiced) / static_cast<double>(windows);
}

// The voice's median pitch in Hz: for each loud 40 ms frame, the period
// (60 to 400 Hz) whose autocorrelation is strongest, where it is clear.
double medianPitch(const SpeechSound& sound) {
    const size_t frame = static_cast<size_t>(sound.sampleRate) * 40 / 1000;
    const auto& s = sound.samples;
    std::vector<double> pitches;
    for (size_t at = 0; frame > 0 && at + 2 * frame < s.size(); at += frame) {
        double energy = 0;
        for (size_t i = 0; i < frame; ++i) energy += static_cast<double>(s[at + i]) * s[at + i];
        if (std::sqrt(energy / static_cast<double>(frame)) < 1000) continue;
        size_t bestLag = 0;
        double best = 0;
        for (size_t lag = static_cast<size_t>(sound.sampleRate / 400);
             lag <= static_cast<size_t>(sound.sampleRate / 60); ++lag) {
            double c = 0, lagged = 0;
            for (size_t i = 0; i < frame; ++i) {
                c += static_cast<double>(s[at + i]) * s[at + i + lag];
                lagged += static_cast<double>(s[at + i + lag]) * s[at + i + lag];
            }
            const double r = c / std::sqrt(energy * lagged + 1);
            if (r > best) {
                best = r;
                bestLag = lag;
            }
        }
        if (best > 0.6) pitches.push_back(static_cast<double>(sound.sampleRate) / static_cast<double>(bestLag));
    }
    if (pitches.empty()) return 0;
    std::nth_element(pitches.begin(), pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2), pitches.end());
    return pitches[pitches.size() / 2];
}

class SpeechSynthTest : public ::testing::Test {
protected:
    SpeechSynth synth_;
};

struct Line {
    const char* language;
    std::string text;
    double maxMsPerLetter;
};

TEST_F(SpeechSynthTest, CzechWithEveryDiacriticAndEnglishAreSpokenForATimeThatFitsTheText) {
    ASSERT_TRUE(synth_.open()) << "espeak-ng and its voice data are installed by scripts/install-deps.sh";
    const Line lines[] = {
        // á č ď é ě í ň ó ř š ť ú ů ý ž, small and capital (the capitals
        // are spelled out one by one, which takes longer).
        {"cs", "Příliš žluťoučký kůň úpěl ďábelské ódy. ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ.", 120},
        // The game's lines are said a little faster than the game shows
        // them (55 ms a letter), so a line has been said when it goes.
        {"cs",
         "Ó, kromě Becherovky dělám prášky tišící bolest, pak nějaké léčivé bylinky, ale vám bych mohl nabídnout "
         "lektvar inteligence.",
         55},
        {"en", "I don't know why, but I think that this is the Bush man's daughter.", 55},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        const auto sound = synth_.synthesize(line.text, line.language, Voice::Detective);
        ASSERT_TRUE(sound.has_value());
        EXPECT_GE(sound->sampleRate, 8000);
        // Read at a speaking pace: tens of milliseconds a letter, not a few
        // (a line skipped) and not hundreds (bytes spelled out one by one).
        const double msPerLetter =
            static_cast<double>(sound->durationMs()) / static_cast<double>(layout::utf8Length(line.text));
        EXPECT_GT(msPerLetter, 25.0);
        EXPECT_LT(msPerLetter, line.maxMsPerLetter);
        EXPECT_GT(rms(*sound), 500.0);
        EXPECT_GT(voicedShare(*sound), 0.5);
    }
}

TEST_F(SpeechSynthTest, TheSpeakersSoundDifferentInBothLanguages) {
    const std::string line = "Dobrý den, jak se máte? Nádherně modrá obloha.";
    for (const char* language : {"cs", "en"}) {
        SCOPED_TRACE(language);
        const auto detective = synth_.synthesize(line, language, Voice::Detective);
        const auto again = synth_.synthesize(line, language, Voice::Detective);
        const auto character = synth_.synthesize(line, language, Voice::Character);
        const auto narrator = synth_.synthesize(line, language, Voice::Narrator);
        ASSERT_TRUE(detective && again && character && narrator);
        // The synthesiser varies a little from one saying to the next, but
        // a speaker keeps his pitch; the others are pitched apart from him
        // by more than that.
        const double d = medianPitch(*detective);
        EXPECT_GT(d, 70.0);
        EXPECT_LT(d, 140.0);
        EXPECT_NEAR(medianPitch(*again), d, d * 0.03);
        EXPECT_GT(medianPitch(*character), d * 1.07);
        EXPECT_GT(medianPitch(*narrator), d * 1.5);
    }
}

TEST_F(SpeechSynthTest, ACancelledLineStopsAtTheNextPieceAndAnUnknownLanguageGivesNothing) {
    int asked = 0;
    const std::string longLine(2000, 'a');
    EXPECT_FALSE(synth_.synthesize(longLine, "en", Voice::Narrator, [&asked] { return ++asked >= 2; }));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(synth_.synthesize("Hello.", "xx-no-such-language", Voice::Detective));
    // The synthesiser is still good after both.
    EXPECT_TRUE(synth_.synthesize("Hello.", "en", Voice::Detective));
}

TEST_F(SpeechSynthTest, OneSynthesiserAtATime) {
    ASSERT_TRUE(synth_.open());
    SpeechSynth second;
    EXPECT_FALSE(second.open());
    EXPECT_FALSE(second.synthesize("Hello.", "en", Voice::Detective));
    synth_.close();
    EXPECT_TRUE(second.open());
}

}  // namespace
}  // namespace kvarnel::platform

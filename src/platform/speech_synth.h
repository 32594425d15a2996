// Lines read aloud: text to sound through libespeak-ng, with its Czech and
// English voices.
//
// espeak-ng keeps one synthesiser per process, so one SpeechSynth may be
// open at a time, and its calls belong to one thread (the desktop platform
// gives it a thread of its own, so a long line never holds up a tick).
// Opening loads the voice data: it happens at the first line, never at
// start-up, so a game that reads nothing aloud pays nothing for it.
//
// Failure. Without the library's voice data, or while another SpeechSynth
// is open, open() fails and says why (logged once); synthesize() then gives
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace kvarnel::platform {

// Mono 16-bit samples.
struct SpeechSound {
    std::vector<int16_t> samples;
    int sampleRate = 0;
    uint64_t durationMs() const {
        return sampleRate > 0 ? uint64_t{samples.size()} * 1000 / static_cast<uint64_t>(sampleRate) : 0;
    }
};

// The espeak-ng voice name for a language ("cs", "en") and a speaker:
// the language's voice with the speaker's variant ("cs+m3").
std::string espeakVoiceName(std::string_view language, Voice voice);

class SpeechSynth {
public:
    SpeechSynth() = default;
    ~SpeechSynth();
    SpeechSynth(const SpeechSynth&) = delete;
    SpeechSynth& operator=(const SpeechSynth&) = delete;

    // Starts espeak-ng; true when it is ready (also when it already was).
    bool open();
    bool isOpen() const { return open_; }

    // The line as sound, `utf8` in `language` ("cs" or "en") spoken by
    // `voice`. `cancelled`, when given, is asked between pieces of sound;
    // once it says yes the synthesis stops and nothing is returned. Nothing
    // either when the synthesiser cannot be opened or has no such voice.
    std::optional<SpeechSound> synthesize(std::string_view utf8, std::string_view language, Voice voice,
                                          const std::function<bool()>& cancelled = {});

    // Lets another SpeechSynth open. espeak-ng itself stays loaded until the
    // process ends.
    void close();

private:
    bool open_ = false;
    int sampleRate_ = 0;
};

}  // namespace kvarnel::platform

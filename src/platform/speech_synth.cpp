#include "platform/speech_synth.h"

#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "platform/log.h"

namespace kvarnel::platform {
namespace {

// espeak-ng is one synthesiser per process.
std::atomic<bool> gTaken{false};

// Sound comes in pieces of this many milliseconds: small enough that a
// cancelled line stops at once.
constexpr int kPieceMs = 100;

// Words a minute: at this pace a line is said in 45 to 53 ms a letter, in
// either language, so it ends before the game takes it away at its 55 ms a
// letter (espeak-ng's own 175 would overrun the longer lines by a second).
constexpr int kRateWpm = 225;

struct Collecting {
    std::vector<int16_t>* samples;
    const std::function<bool()>* cancelled;
    bool stopped = false;
};

int collect(short* wav, int count, espeak_EVENT* events) {
    auto* into = static_cast<Collecting*>(events != nullptr ? events->user_data : nullptr);
    if (into == nullptr) return 1;
    if (*into->cancelled && (*into->cancelled)()) {
        into->stopped = true;
        return 1;  // abandon the rest of the line
    }
    if (wav != nullptr && count > 0) into->samples->insert(into->samples->end(), wav, wav + count);
    return 0;
}

}  // namespace

std::string espeakVoiceName(std::string_view language, Voice voice) {
    // The detective keeps the language's own male voice; the others are
    // told apart by pitch and timbre.
    const char* variant = "m1";
    if (voice == Voice::Character) variant = "m3";
    if (voice == Voice::Narrator) variant = "f2";
    return std::string(language) + "+" + variant;
}

SpeechSynth::~SpeechSynth() {
    close();
}

// espeak-ng 1.51 cannot be started again once ended (the second ending
// waits forever on its own thread), so it starts once, with the first
// SpeechSynth opened, and ends with the process. The rate it gives; 0 when
// it cannot start.
static int startEspeak() {
    static const int rate = [] {
        // DONT_EXIT: a missing data folder must be an error returned, not
        // the library ending the process.
        const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kPieceMs, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (r <= 0) return 0;
        espeak_SetSynthCallback(collect);
        std::atexit([] { espeak_Terminate(); });
        return r;
    }();
    return rate;
}

bool SpeechSynth::open() {
    if (open_) return true;
    if (gTaken.exchange(true)) {
        logOnce("speech-taken", "lines are not read aloud: the speech synthesiser is already in use");
        return false;
    }
    const int rate = startEspeak();
    if (rate <= 0) {
        logOnce("speech-open", "lines are not read aloud: espeak-ng cannot start (is espeak-ng-data installed?)");
        gTaken = false;
        return false;
    }
    sampleRate_ = rate;
    open_ = true;
    return true;
}

std::optional<SpeechSound> SpeechSynth::synthesize(std::string_view utf8, std::string_view language, Voice voice,
                                                   const std::function<bool()>& cancelled) {
    if (!open()) return std::nullopt;
    const std::string name = espeakVoiceName(language, voice);
    if (espeak_SetVoiceByName(name.c_str()) != EE_OK) {
        logOnce("speech-voice:" + name,
                "lines are not read aloud in " + std::string(language) + ": espeak-ng has no voice " + name);
        return std::nullopt;
    }
    espeak_SetParameter(espeakRATE, kRateWpm, 0);
    const std::string text(utf8);  // espeak reads a terminated string
    SpeechSound sound;
    sound.sampleRate = sampleRate_;
    Collecting into{&sound.samples, &cancelled};
    const espeak_ERROR result =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &into);
    if (into.stopped) return std::nullopt;
    if (result != EE_OK) {
        logOnce("speech-synth", "a line could not be read aloud: espeak-ng refused it");
        return std::nullopt;
    }
    return sound;
}

void SpeechSynth::close() {
    if (!open_) return;
    open_ = false;
    gTaken = false;
}

}  // namespace kvarnel::platform

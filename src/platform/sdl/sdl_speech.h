// Lines read aloud on the desktop. espeak-ng makes the sound on a thread of
// its own, so a long line never holds up the game's ticks; the game's thread
// hands the finished sound to the mixer's speech channel (SdlAudio).
//
// A new line cuts the one before: its synthesis is abandoned between two
// pieces of sound, and a line already sounding stops when the new one is
// ready or stop() is called. The synthesiser starts with the first line, so
// a game that reads nothing aloud never loads it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "platform/speech_synth.h"

namespace kvarnel::platform {

class SdlAudio;

class SdlSpeech {
public:
    explicit SdlSpeech(SdlAudio& audio);
    ~SdlSpeech();
    SdlSpeech(const SdlSpeech&) = delete;
    SdlSpeech& operator=(const SdlSpeech&) = delete;

    // On the game's thread.
    void speak(std::string_view utf8, std::string_view language, Voice voice);
    void stop();
    // Plays the line whose sound is ready, if it is still the newest.
    void update();
    // Whether a line is being made: the caller should look again soon.
    bool pending() const;

private:
    struct Request {
        uint64_t generation = 0;
        std::string text;
        std::string language;
        Voice voice = Voice::Detective;
    };
    void work();

    SdlAudio& audio_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    uint64_t generation_ = 0;           // the newest line's number
    std::optional<Request> request_;    // waiting for the worker
    bool busy_ = false;                 // the worker is making a line
    std::optional<SpeechSound> ready_;  // made for line readyGeneration_
    uint64_t readyGeneration_ = 0;
    bool quitting_ = false;
    std::thread worker_;  // started with the first line
};

}  // namespace kvarnel::platform

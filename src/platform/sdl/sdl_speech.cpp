/*
 * Hands each line to one worker thread that synthesises it, and passes the finished sound back to
 * the game's thread for SdlAudio's speech channel. A generation number, raised under the mutex by
 * speak() and stop(), marks the newest line: the worker is told to abandon a line whose number has
 * moved on and keeps only a result that still matches. The worker starts with the first speak()
 * and is woken and joined by the destructor.
 */
#include "platform/sdl/sdl_speech.h"

#include "platform/sdl/sdl_audio.h"

namespace kvarnel::platform {

SdlSpeech::SdlSpeech(SdlAudio& audio) : audio_(audio) {}

SdlSpeech::~SdlSpeech() {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SdlSpeech::speak(std::string_view utf8, std::string_view language, Voice voice) {
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        request_ = Request{generation_, std::string(utf8), std::string(language), voice};
        // A sound finished for the previous line must not be played by update() after this
        // request.
        ready_.reset();
    }
    // What sounds now is the old line: it goes at once, not when the new
    // one is ready.
    audio_.stopSpeech();
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_all();
}

void SdlSpeech::stop() {
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        request_.reset();
        ready_.reset();
    }
    audio_.stopSpeech();
}

void SdlSpeech::update() {
    std::optional<SpeechSound> sound;
    {
        std::lock_guard lock(mutex_);
        if (!ready_) return;
        // A stale sound is dropped too, so pending() does not stay true for it.
        if (readyGeneration_ == generation_) sound = std::move(ready_);
        ready_.reset();
    }
    if (sound) audio_.playSpeech(*sound);
}

bool SdlSpeech::pending() const {
    std::lock_guard lock(mutex_);
    return request_.has_value() || busy_ || ready_.has_value();
}

void SdlSpeech::work() {
    SpeechSynth synth;
    for (;;) {
        Request job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quitting_ || request_.has_value(); });
            if (quitting_) return;
            // request_ holds only the newest line, so lines asked for while one is being made are
            // skipped.
            job = std::move(*request_);
            request_.reset();
            busy_ = true;
        }
        // Also true on quitting, so the destructor's join need not wait out a long line.
        const auto cancelled = [this, generation = job.generation] {
            std::lock_guard lock(mutex_);
            return quitting_ || generation_ != generation;
        };
        auto sound = synth.synthesize(job.text, job.language, job.voice, cancelled);
        std::lock_guard lock(mutex_);
        busy_ = false;
        if (sound && job.generation == generation_) {
            ready_ = std::move(sound);
            readyGeneration_ = job.generation;
        }
    }
}

}  // namespace kvarnel::platform

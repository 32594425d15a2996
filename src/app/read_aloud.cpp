/*
 * Keeps the read-aloud choice as a bool in the data section of the settings file, and turns each
 * new line shown into a speech request. Each update() pass asks shownText() what each of the three
 * places shows and compares it with seen_. A changed, non-blank line is trimmed of its padding
 * spaces and spoken in a voice chosen by its place and by Rozhovor's font colour. speaking_
 * remembers which place spoke last, so that speech stops when that place goes blank. setOn()
 * clears seen_, so the next update() treats whatever shows as new.
 */
#include "app/read_aloud.h"

#include <string_view>

#include "app/game.h"
#include "core/settings_file.h"

namespace kvarnel::app {

bool keptReadAloud(platform::Platform& platform, const std::string& gamePath) {
    const core::SettingsFile file(platform, gamePath);
    return file.readBool(core::kDataSection, kKeyReadAloud, false);
}

bool keepReadAloud(platform::Platform& platform, const std::string& gamePath, bool on) {
    core::SettingsFile file(platform, gamePath);
    return file.writeBool(core::kDataSection, kKeyReadAloud, on);
}

void LineReader::setOn(bool on) {
    // Setting the same value again returns here, so a repeated setOn(true) does not clear seen_
    // and read the shown lines a second time.
    if (on == on_) return;
    on_ = on;
    // Switched on, whatever shows is new to the listener.
    seen_.fill({});
    speaking_ = -1;
    if (!on) game_.platform.stopSpeaking();
}

// kNothing is static, so the returned pointer stays valid after the call. A hidden label that
// still holds text gives nullptr: update() then leaves seen_ alone, and that line counts as new
// once it shows.
const std::string* LineReader::shownText(Place place) const {
    static const std::string kNothing;
    const layout::Screen& screen = *game_.screen;
    if (place == kInterlude) {
        // An interlude is a panel whose one label is its caption.
        for (const layout::Panel* panel : game_.c.Textanimace) {
            if (panel == nullptr || !screen.showing(*panel)) continue;
            for (layout::Control* child : panel->children) {
                const auto* label = layout::as<layout::Label>(child);
                if (label != nullptr && screen.showing(*label)) return &label->Caption;
            }
        }
        return &kNothing;
    }
    const layout::Label* label = place == kPopis ? game_.c.Popis : game_.c.Rozhovor;
    if (label == nullptr) return &kNothing;
    if (screen.showing(*label)) return &label->Caption;
    return label->Caption.empty() ? &kNothing : nullptr;
}

void LineReader::update() {
    if (!on_ || !game_.screen) return;
    const int language = game_.state.Language;
    for (int place = 0; place < kPlaces; ++place) {
        const std::string* text = shownText(static_cast<Place>(place));
        // An unchanged text is skipped, so each line is spoken once, however many passes show it.
        if (text == nullptr || *text == seen_[static_cast<size_t>(place)]) continue;
        seen_[static_cast<size_t>(place)] = *text;
        // The interlude captions are padded with spaces to sit in the
        // middle; they are no part of the line.
        const size_t first = text->find_first_not_of(' ');
        // An empty or all-space text means the line went. It stops speech only when this place was
        // the one speaking, so a clearing elsewhere does not cut it off.
        if (first == std::string::npos) {
            // The line went, at its time or cut short: so does its sound.
            if (speaking_ == place) {
                game_.platform.stopSpeaking();
                speaking_ = -1;
            }
            continue;
        }
        // Only languages 1 and 2 are spoken. Lines in any other language are still stored in
        // seen_, so they stay silent until they change.
        if (language != 1 && language != 2) continue;
        platform::Voice voice = platform::Voice::Detective;
        if (place == kInterlude) voice = platform::Voice::Narrator;
        if (place == kRozhovor && game_.c.Rozhovor->Font_.Color != layout::clYellow) {
            voice = platform::Voice::Character;
        }
        // Example: for "  Hi  ", first is 2 and the last non-space is 3, so the length is 3 - 2 +
        // 1 = 2 and the line is "Hi".
        const std::string_view line = std::string_view(*text).substr(first, text->find_last_not_of(' ') - first + 1);
        game_.platform.speak(line, language == 1 ? "cs" : "en", voice);
        speaking_ = place;
    }
}

}  // namespace kvarnel::app

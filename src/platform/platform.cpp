/*
 * Turns keys and voices into their text names and back, and rewrites the game's backslash paths
 * with forward slashes.
 */
#include "platform/platform.h"

#include <array>

namespace kvarnel::platform {
namespace {
// Entries follow the Key enum's order, one for each key before Count.
constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Escape", "Left", "Right", "Up", "Down", "Space", "A", "S", "Tab", "F2"};
}

const char* keyName(Key key) {
    return kKeyNames[static_cast<size_t>(key)];
}

std::optional<Key> keyFromName(std::string_view name) {
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        // The table's index is the Key's value, so a match converts directly; names are
        // case-sensitive.
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    }
    return std::nullopt;
}

const char* voiceName(Voice voice) {
    switch (voice) {
        case Voice::Detective:
            return "detective";
        case Voice::Character:
            return "character";
        case Voice::Narrator:
            return "narrator";
    }
    // Reached only for a value outside the three voices.
    return "detective";
}

std::string nativePath(std::string_view gamePath) {
    std::string out(gamePath);
    for (char& c : out) {
        // For example, "Cursors\Kurzor.cur" becomes "Cursors/Kurzor.cur".
        if (c == '\\') c = '/';
    }
    return out;
}

}  // namespace kvarnel::platform

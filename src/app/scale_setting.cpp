/*
 * Reads and writes the scale choice under the data section of the game's data file. Reading parses
 * the file's bytes as an ini document and maps the stored name to a scaling mode. Writing goes
 * through a settings file opened on the game path and stores the mode's name.
 */
#include "app/scale_setting.h"

#include "core/ini_document.h"
#include "core/settings_file.h"
#include "platform/host_files.h"
#include "platform/log.h"

namespace kvarnel::app {

std::optional<platform::ScaleMode> keptScaleMode(const std::string& nativePath) {
    const auto bytes = platform::host::readWholeFile(nativePath);
    if (!bytes) return std::nullopt;
    const auto doc =
        core::IniDocument::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    const auto value = doc.readString(core::kDataSection, kKeyScale);
    if (!value) return std::nullopt;
    // An unknown name gives an empty result, so callers fall back to their default just as they do
    // for a missing key.
    const auto mode = platform::scaleModeNamed(*value);
    if (!mode) {
        logWarning(nativePath + ": [" + std::string(core::kDataSection) + "] " + std::string(kKeyScale) + "=" + *value +
                   " names no scaling (none, integer or fit); using the default");
    }
    return mode;
}

bool keepScaleMode(platform::Platform& platform, const std::string& gamePath, platform::ScaleMode mode) {
    core::SettingsFile file(platform, gamePath);
    return file.writeString(core::kDataSection, kKeyScale, platform::scaleModeName(mode));
}

}  // namespace kvarnel::app

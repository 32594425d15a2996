// Process entry: command line, then the game's life on the chosen platform.
//
//   kvarnel [--window | --headless] [--scale none|integer|fit] [--speak] [--script FILE] [--record FILE]
//           [--game-dir DIR] [--screen WxH] [--start-scene NAME] [--first-frame]
//   kvarnel --headless --monkey EVENTS --seed N [--monkey-script FILE]
//   kvarnel --dump-layout FILE
//
// The game folder is the executable's folder unless --game-dir or the
// environment variable KVARNEL_GAME_DIR names another.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "app/game.h"
#include "app/game_loop.h"
#include "app/monkey.h"
#include "app/read_aloud.h"
#include "app/recording_platform.h"
#include "app/scale_setting.h"
#include "app/script.h"
#include "core/settings_file.h"
#include "layout/errors.h"
#include "layout/layout.h"
#include "platform/headless/headless_platform.h"
#include "platform/host_files.h"
#include "platform/log.h"
#include "platform/scaling.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/ttf_text.h"
#include "story/movies.h"

namespace {

using namespace kvarnel;

// Filled by main() from the environment and the command line before anything starts. screenGiven
// records whether --screen was passed, so run() can let a script's screen line replace the default
// 1024x768 but never an explicit size. The monkey's counts are optional so that a value of 0 can
// be told apart from an option that was never given.
struct Options {
    bool headless = false;
    bool windowed = false;
    std::optional<platform::ScaleMode> scale;
    bool speak = false;
    std::string script;
    std::string record;
    std::string gameDir;
    platform::Size screen{1024, 768};
    bool screenGiven = false;
    std::string startScene;
    bool firstFrame = false;
    std::optional<uint64_t> monkeyEvents;
    std::optional<uint64_t> seed;
    std::string monkeyScript;
};

// A whole decimal number, nothing else.
std::optional<uint64_t> parseCount(const char* text) {
    // A null pointer (next() returns one when the option is the last argument) and an empty string
    // both count as missing, so "--seed" with no value and "--seed ''" are refused alike.
    if (!text || !*text) return std::nullopt;
    uint64_t value = 0;
    for (const char* p = text; *p; ++p) {
        // The bound is checked before multiplying, which turns away any value that the next step
        // could push past UINT64_MAX whatever its digit. Any character outside 0-9, including a
        // sign or a space, rejects the whole text.
        if (*p < '0' || *p > '9' || value > (UINT64_MAX - 9) / 10) return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(*p - '0');
    }
    return value;
}

// Prints to stderr and returns 2 so that callers can return it as the exit code. --help calls it
// with nullptr, which leaves out the message line, and then returns 0 itself.
int usage(const char* message) {
    if (message) std::cerr << "kvarnel: " << message << "\n";
    std::cerr << "usage: kvarnel [--window | --headless] [--scale none|integer|fit] [--speak] [--script FILE]\n"
                 "               [--record FILE]\n"
                 "               [--game-dir DIR] [--screen WxH] [--start-scene NAME] [--first-frame]\n"
                 "       kvarnel --headless --monkey EVENTS --seed N [--monkey-script FILE]\n"
                 "       kvarnel --dump-layout FILE\n"
                 "  --window      a 1024x768 window instead of the whole desktop (Alt+Enter switches)\n"
                 "  --headless    no display and no sound; time runs as fast as the machine allows\n"
                 "  --scale MODE  the picture on a larger screen: none (unscaled in the middle), integer (the\n"
                 "                largest whole multiple, sharp) or fit (as large as fits, smooth); kept in\n"
                 "                data.dat for the next start (default: integer where it doubles the size, else fit)\n"
                 "  --speak       read every line aloud (F2 switches it during play; kept in data.dat)\n"
                 "  --script FILE play the commands of FILE, then quit (exit 0 passed, 1 failed, 2 malformed)\n"
                 "  --record FILE write the session as a script that replays it (kvarnel --headless --script FILE),\n"
                 "                and the state it ended in to FILE.dump\n"
                 "  --screen WxH  the headless screen's size (default 1024x768, or a script's screen line)\n"
                 "  --start-scene NAME  begin play in a location (Natrzisti, Les1, ...) as after the intro\n"
                 "  --first-frame present the first frame, print \"first frame at NS\" (the wall clock in\n"
                 "                nanoseconds since 1970) and quit: for timing start-up from outside\n"
                 "  --monkey EVENTS  play EVENTS random moves from start-up, checking the game's invariants after\n"
                 "                every tick (exit 0 none broke; 1 one broke, and what, where and the state)\n"
                 "  --seed N      the monkey's seed: the same seed plays the same moves\n"
                 "  --monkey-script FILE  where the monkey writes its moves as a script that replays them\n"
                 "                (kept; without it a failing run's moves go to the temporary folder)\n";
    return 2;
}

// Reads the file whole, parses it into an object tree, builds the layout from that tree and prints
// both to stdout. An unreadable file or a LayoutError from either step gives 1. main() returns its
// result at once, so options after --dump-layout are never looked at.
int dumpLayout(const std::string& path) {
    const auto bytes = platform::host::readWholeFile(path);
    if (!bytes) {
        std::cerr << "kvarnel: cannot read " << path << "\n";
        return 1;
    }
    try {
        const layout::ObjectRecord root = layout::readStream(*bytes, path);
        const layout::Layout built = layout::buildLayout(root, path);
        layout::dumpLayout(root, built, std::cout);
    } catch (const layout::LayoutError& e) {
        std::cerr << "kvarnel: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

struct Folders {
    std::string game;       // ends in '/'
    std::string fontsConf;  // the font aliases' file
};

// The game folder as an absolute path: fontconfig reads a relative
// configuration file name against its own folder, not ours, and would lose
// the font aliases.
Folders foldersOf(const Options& opt) {
    // main() takes KVARNEL_GAME_DIR first and lets --game-dir overwrite it, so the command line
    // wins over the environment, and both win over the executable's folder.
    std::string dir = opt.gameDir.empty() ? platform::host::executableFolder() : opt.gameDir;
    std::error_code ec;
    // An empty folder name becomes the current folder. If the path cannot be made absolute, dir is
    // kept as it was given.
    const auto absolute = std::filesystem::absolute(dir.empty() ? "." : dir, ec);
    if (!ec) dir = absolute.string();
    // The trailing slash lets every later path be a plain concatenation, such as dir +
    // "fonts.conf" here and the data file in run().
    if (dir.back() != '/') dir.push_back('/');
    // The font aliases sit beside the executable; a game folder elsewhere
    // may bring its own.
    std::string fontsConf = dir + "fonts.conf";
    if (!platform::host::exists(fontsConf)) fontsConf = platform::host::executableFolder() + "fonts.conf";
    return {dir, fontsConf};
}

// Play outside the monkey: loads an optional script, builds the platform and the game, and then
// takes exactly one of four paths: first frame, script, headless report or interactive loop.
// Errors before the game exists return 1, or kScriptMalformed for a bad script.
int run(const Options& opt) {
    const Folders folders = foldersOf(opt);
    const std::string& gameDir = folders.game;
    const std::string& fontsConf = folders.fontsConf;

    // The script is loaded before any window opens, so a malformed file fails fast and returns its
    // own exit code.
    std::optional<app::Script> script;
    if (!opt.script.empty()) {
        std::string error;
        script = app::loadScript(opt.script, error);
        if (!script) {
            std::cerr << "kvarnel: " << error << "\n";
            return app::kScriptMalformed;
        }
    }

    // The layout is read and built while the window opens.
    std::future<layout::Layout> built =
        std::async(std::launch::async, [gameDir] { return app::buildGameFolderLayout(gameDir); });

    // A recorded session names its screen; the command line still wins.
    const platform::Size screen = script && script->screen && !opt.screenGiven ? *script->screen : opt.screen;
    std::unique_ptr<platform::Platform> host;
    if (opt.headless) {
        host = std::make_unique<platform::HeadlessPlatform>(screen, platform::makeTtfTextRasterizer(fontsConf));
    } else {
        std::string error;
        // The command line's scaling, else the one kept from an earlier start.
        const std::string dataFile = gameDir + std::string(core::kDataFileName);
        // The kept mode is read even when --scale is given, so it can be compared with the
        // requested mode below.
        const auto kept = app::keptScaleMode(dataFile);
        const auto scale = opt.scale ? opt.scale : kept;
        host = platform::makeSdlPlatform({opt.windowed, fontsConf, scale}, error);
        if (!host) {
            std::cerr << "kvarnel: " << error << " (try --headless)\n";
            return 1;
        }
        // The mode is written back only when the command line changed it. A scripted run never
        // rewrites the data file, so a replay leaves the player's settings alone.
        if (opt.scale && opt.scale != kept && !script) {
            app::keepScaleMode(*host, dataFile, *opt.scale);
        }
    }

    // A recorded session brings the "data.dat" it started with.
    if (script) {
        std::string error;
        // This must happen before the Game is constructed, so the game starts from the script's
        // data file and not from whatever is on disk.
        if (!app::prepareDataFile(*script, gameDir, error)) {
            std::cerr << "kvarnel: " << error << "\n";
            return 1;
        }
    }
    // Recording stands between the game and the real platform.
    std::unique_ptr<app::RecordingPlatform> recorder;
    if (!opt.record.empty()) {
        // Declared after host, so it is destroyed before the platform it wraps. The game is
        // destroyed first of the three.
        recorder = std::make_unique<app::RecordingPlatform>(
            *host, opt.record, app::RecordingOptions{.scripted = script.has_value(), .gameFolder = gameDir});
    }
    // Every platform call the game makes goes through the recorder when there is one.
    app::Game game(recorder ? static_cast<platform::Platform&>(*recorder) : *host, gameDir);
    try {
        // This blocks until the background build finishes.
        game.loadBuilt(built.get());
    } catch (const layout::LayoutError& e) {
        std::cerr << "kvarnel: " << e.what() << "\n";
        return 1;
    }
    game.create();
    // The name is checked only after create(), so the already created game is closed before
    // exiting with 2, the usage-error code.
    if (!opt.startScene.empty()) {
        const auto scene = scenes::sceneByName(opt.startScene);
        if (!scene) {
            std::cerr << "kvarnel: no location is called " << opt.startScene << "\n";
            game.close();
            return 2;
        }
    }
    app::GameLoop loop(game);
    {
        // Reading aloud as the last run left it, or as the command line asks
        // (kept for the next start, like --scale).
        const std::string dataFile = gameDir + std::string(core::kDataFileName);
        // The setting is on if either the last run kept it or --speak asks for it. --speak is
        // saved only when it adds something and no script is running.
        const bool kept = app::keptReadAloud(game.platform, dataFile);
        loop.lineReader().setOn(opt.speak || kept);
        if (opt.speak && !kept && !script) app::keepReadAloud(game.platform, dataFile, true);
    }
    if (recorder) {
        // The dumper captures game and loop by reference; both live until run() returns, which is
        // after the last finish(). The runner's own messages go to a discarded stream, so only the
        // dump reaches out.
        recorder->setDumper([&game, &loop](std::ostream& out) {
            std::ostringstream ignored;
            app::ScriptRunner(game, loop, ignored).dump(out);
        });
    }
    if (!opt.startScene.empty()) {
        // With its pass, as the script's own start-scene runs it.
        if (recorder) recorder->beginCommand("start-scene " + opt.startScene);
        // The name was checked above, so the lookup has a value here.
        story::startAtScene(game.ctx, *scenes::sceneByName(opt.startScene));
        // The pass runs only while recording, so the recorded command includes the pass that
        // follows it, as a script's own start-scene would.
        if (recorder) {
            loop.pass();
            recorder->endCommand();
        }
    }
    int code = 0;
    if (opt.firstFrame) {
        loop.pass();
        // Wall-clock nanoseconds are tv_sec * 10^9 + tv_nsec; for example, 2 s and 5 ns print as
        // 2000000005. The 64-bit cast keeps the product from overflowing.
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        std::cout << "first frame at " << (static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec) << std::endl;
        // The game is closed only if the loop did not already quit during the pass.
        if (!loop.quit()) game.close();
    } else if (script) {
        app::ScriptRunner runner(game, loop, std::cout);
        // The runner's result (0 passed, 1 failed, 2 malformed) becomes the process's exit code.
        code = runner.run(*script);
        if (recorder) recorder->finish();
        if (!loop.quit()) game.close();
    } else if (auto* headless = dynamic_cast<platform::HeadlessPlatform*>(host.get())) {
        // Nobody can close a headless game: report what start-up asked of
        // the system, then shut down.
        const platform::Size screen = headless->screenSize();
        std::cout << "Layout: " << game.layout.components().size() << " components, " << game.layout.bindingCount()
                  << " event bindings\n";
        std::cout << "Start-up on a " << screen.width << "x" << screen.height << " screen:\n";
        for (const auto& line : headless->calls) std::cout << "  " << line << "\n";
        const core::GameState& s = game.state;
        std::cout << "Play area at " << s.OffsetX << "," << s.OffsetY << "; music " << (s.MusicOn ? "on" : "off")
                  << ", sound " << (s.SoundOn ? "on" : "off") << ", speech speed " << s.SpeechSpeed
                  << " ms a character, menu slider " << s.MenuSlider << "\n";
        // The log is cleared so that the second listing shows only what close() asked of the
        // system.
        headless->calls.clear();
        game.close();
        std::cout << "Shutdown:\n";
        for (const auto& line : headless->calls) std::cout << "  " << line << "\n";
    } else {
        // Interactive play lasts until the player quits; code stays 0.
        loop.runUntilQuit();
    }
    if (recorder) recorder->finish();
    return code;
}

}  // namespace

// Options are read left to right, and each value-taking option consumes the following argument. A
// repeated option overwrites the earlier one, except --dump-layout, which acts at once.
int main(int argc, char** argv) {
    Options opt;
    if (const char* env = std::getenv("KVARNEL_GAME_DIR")) opt.gameDir = env;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // This advances i, so an option's value is never read again as an option. It returns
        // nullptr when the option is last.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--dump-layout") {
            const char* file = next();
            if (!file) return usage("--dump-layout needs a file");
            return dumpLayout(file);
        } else if (arg == "--headless") {
            opt.headless = true;
        } else if (arg == "--window") {
            opt.windowed = true;
        } else if (arg == "--scale") {
            const char* name = next();
            // A missing value and an unknown mode name both leave opt.scale empty, and both give
            // the same usage error.
            opt.scale = name ? platform::scaleModeNamed(name) : std::nullopt;
            if (!opt.scale) return usage("--scale needs none, integer or fit");
        } else if (arg == "--speak") {
            opt.speak = true;
        } else if (arg == "--script") {
            const char* file = next();
            if (!file) return usage("--script needs a file");
            opt.script = file;
        } else if (arg == "--record") {
            const char* file = next();
            if (!file) return usage("--record needs a file");
            opt.record = file;
        } else if (arg == "--game-dir") {
            const char* dir = next();
            if (!dir) return usage("--game-dir needs a folder");
            opt.gameDir = dir;
        } else if (arg == "--screen") {
            const char* size = next();
            // sscanf must fill both numbers, and each must be positive. For example, "800x600"
            // passes, while "800" and "0x600" are refused.
            if (!size || std::sscanf(size, "%dx%d", &opt.screen.width, &opt.screen.height) != 2 ||
                opt.screen.width <= 0 || opt.screen.height <= 0) {
                return usage("--screen needs WIDTHxHEIGHT");
            }
            opt.screenGiven = true;
        } else if (arg == "--start-scene") {
            const char* name = next();
            if (!name) return usage("--start-scene needs a location's name");
            opt.startScene = name;
        } else if (arg == "--first-frame") {
            opt.firstFrame = true;
        } else if (arg == "--monkey") {
            opt.monkeyEvents = parseCount(next());
            if (!opt.monkeyEvents) return usage("--monkey needs a number of events");
        } else if (arg == "--seed") {
            opt.seed = parseCount(next());
            if (!opt.seed) return usage("--seed needs a whole number");
        } else if (arg == "--monkey-script") {
            const char* file = next();
            if (!file) return usage("--monkey-script needs a file");
            opt.monkeyScript = file;
        } else if (arg == "--help" || arg == "-h") {
            usage(nullptr);
            return 0;
        } else {
            return usage(("unknown option " + arg).c_str());
        }
    }
    if (opt.headless && opt.windowed) return usage("--window and --headless exclude each other");
    // Without a script, a headless run only prints its start-up report, so there would be no
    // session to record.
    if (opt.headless && !opt.record.empty() && opt.script.empty()) {
        return usage("--record on the headless platform needs --script (nobody plays it otherwise)");
    }
    // Any one of the three monkey options switches to monkey mode, which then requires the other
    // two as well as --headless.
    if (opt.monkeyEvents || opt.seed || !opt.monkeyScript.empty()) {
        if (!opt.monkeyEvents || !opt.seed) return usage("the monkey needs --monkey EVENTS and --seed N");
        if (!opt.headless) return usage("the monkey plays on the headless platform (--headless)");
        if (!opt.script.empty() || !opt.record.empty() || !opt.startScene.empty() || opt.screenGiven) {
            return usage("--monkey takes no --script, --record, --start-scene or --screen");
        }
        // The monkey resolves folders the same way but builds its own game through runMonkey(),
        // bypassing run() entirely.
        const Folders folders = foldersOf(opt);
        return app::runMonkey(folders.game, folders.fontsConf, *opt.monkeyEvents, *opt.seed, opt.monkeyScript,
                              std::cout);
    }
    return run(opt);
}

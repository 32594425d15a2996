/*
 * Builds and wires the game host. The constructor points the shared Context at the Game's own
 * members and registers every named handler. load, loadFromGameFolder and loadBuilt all hand a
 * built layout to install, which binds those handlers by name, resolves the controls, gives the
 * sound waves to the platform and sets up the screen and compositor. The calls must come in order:
 * construct, then load, then create, which fires the window's OnCreate and records the start
 * state. variable and setVariable try the game variables first and then fall back to story-flag
 * pictures.
 */
#include "app/game.h"

#include "layout/errors.h"
#include "platform/host_files.h"
#include "scenes/descriptions.h"
#include "scenes/exits.h"
#include "scenes/inventory.h"
#include "screens/cave.h"
#include "screens/frame_timer.h"
#include "screens/language.h"
#include "screens/menu.h"
#include "screens/music.h"
#include "screens/table_game.h"
#include "story/conversation.h"
#include "story/tick.h"

namespace kvarnel::app {

namespace {

std::string layoutPath(const std::string& programFolder) {
    return programFolder + std::string(kLayoutFileName);
}

// An empty optional means the file could not be mapped, and it becomes a LayoutError naming the
// path. Otherwise the layout refers into the mapped bytes, and its payloads decode only when first
// used.
layout::Layout buildFrom(const std::optional<layout::Bytes>& bytes, const std::string& path) {
    if (!bytes) throw layout::LayoutError(path + ": cannot read the layout stream (missing or unreadable)");
    return layout::loadLayoutSharing(*bytes, path, layout::PayloadDecoding::WhenFirstUsed);
}

}  // namespace

// ctx holds references to members declared before it, so they exist when it binds to them. Its
// screen stays null until install creates one.
Game::Game(platform::Platform& p, std::string folder)
    : platform(p),
      programFolder(std::move(folder)),
      ctx{.platform = platform,
          .programFolder = programFolder,
          .state = state,
          .random = random,
          .layout = layout,
          .c = c,
          .screen = nullptr,
          .movies = movies} {
    // Registering in the constructor, before any load, lets install's bindHandlers find every name
    // the layout asks for.
    registerHandlers();
}

Game::~Game() = default;

void Game::registerHandlers() {
    handlers.add("FormCreate", [this](const layout::EventArgs&) { FormCreate(); });
    handlers.add("FormClose", [this](const layout::EventArgs&) { FormClose(); });
    handlers.add("CasodavacTimer", [this](const layout::EventArgs&) { story::CasodavacTimer(ctx); });
    handlers.add("StartTimer", [this](const layout::EventArgs&) { screens::StartTimer(ctx); });
    // Every room binds its own handlers by name, as a group of their own
    // that tells what a clickable place is for (hotspots.h). A name bound
    // twice keeps the later binding; none is.
    using Binder = void (*)(scenes::Context&, layout::HandlerRegistry&);
    const std::pair<const char*, Binder> rooms[] = {
        {kGroupMusic, screens::bindMusicHandlers},
        {kGroupDescriptions, scenes::bindDescriptionHandlers},
        {kGroupInventory, scenes::bindInventoryHandlers},
        {kGroupExits, scenes::bindExitHandlers},
        {kGroupConversation, story::bindConversationHandlers},
        {kGroupLanguage, screens::bindLanguageHandlers},
        {kGroupMenu, screens::bindMenuHandlers},
        {kGroupTableGame, screens::bindTableGameHandlers},
        {kGroupCave, screens::bindCaveHandlers},
    };
    for (const auto& [group, bind] : rooms) {
        // Each handler a binder adds is tagged with that room's group; hotspot outlines later read
        // the group back through groupOf to choose a colour.
        handlers.beginGroup(group);
        bind(ctx, handlers);
    }
    // Returns to the empty group, so a handler added afterwards is not counted as part of the
    // cave.
    handlers.beginGroup({});
}

void Game::load(std::span<const uint8_t> layoutBytes, std::string_view source) {
    install(layout::loadLayout(layoutBytes, source, layout::PayloadDecoding::WhenFirstUsed), source);
}

void Game::install(layout::Layout&& loaded, std::string_view source) {
    layout = std::move(loaded);
    // Handlers are bound before the controls are resolved, so every resolved control already
    // carries its events.
    layout.bindHandlers(handlers);
    c = scenes::resolveControls(layout, source);
    story::checkConversationNames(layout, source);
    std::vector<std::span<const uint8_t>> waves;
    // One wave per item of Zvuky, in item order, so a sound's index on the platform matches its
    // item index.
    for (const auto& item : c.Zvuky->Items) waves.emplace_back(item.Wave);
    platform.setWaves(waves);

    // A fresh screen is made for each install, and ctx.screen is repointed so the rules of play
    // reach the new one.
    screen = std::make_unique<layout::Screen>(layout, platform.text());
    ctx.screen = screen.get();
    const platform::Size size = platform.screenSize();
    screen->setScreenSize(size.width, size.height);
    // The auto sizes are applied only after the platform's screen size is set, so they are
    // computed against the real screen.
    screen->applyAutoSizes();
    compositor = std::make_unique<layout::Compositor>(*screen);
    compositor->setMovieFrames([this](const layout::ShockwaveFlash& m) { return movies.frame(m); });
}

void Game::loadFromGameFolder() {
    const std::string path = layoutPath(programFolder);
    install(buildFrom(platform.mapFile(path), path), path);
}

void Game::loadBuilt(layout::Layout&& built) {
    install(std::move(built), layoutPath(programFolder));
}

layout::Layout buildGameFolderLayout(const std::string& programFolder) {
    const std::string path = layoutPath(programFolder);
    return buildFrom(platform::host::mapWholeFile(platform::nativePath(path)), path);
}

void Game::create() {
    layout.form().OnCreate.fire({&layout.form()});
    const platform::Size size = platform.screenSize();
    screen->setScreenSize(size.width, size.height);
    // Taken after OnCreate, so dumps can compare against the state the start-up sequence left.
    startState = state;
}

void Game::close() {
    layout.form().OnClose.fire({&layout.form()});
}

std::optional<int64_t> Game::variable(std::string_view name) const {
    if (auto v = core::getNumber(state, name)) return v;
    // A name that is not a game variable but is a story flag reads 1 while the flag's picture is
    // visible and 0 while it is hidden.
    if (const auto* p = scenes::storyFlagPicture(ctx, name)) return p->Visible ? 1 : 0;
    return std::nullopt;
}

bool Game::setVariable(std::string_view name, int64_t value) {
    // A known variable goes to setNumber, whose result is returned as is, so a string or rectangle
    // variable is refused there.
    if (core::findVariable(name)) return core::setNumber(state, name, value);
    if (auto* p = scenes::storyFlagPicture(ctx, name)) {
        // Setting a flag to 2 returns false and leaves the picture as it was.
        if (value != 0 && value != 1) return false;
        p->Visible = value == 1;
        return true;
    }
    return false;
}

}  // namespace kvarnel::app

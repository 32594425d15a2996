/*
 * Runs the game on one thread. Each pass collects the queued events and dispatches them to the
 * screen or the media players, runs whichever timers are due, then advances animations, movies,
 * hover and the line reader before presenting the picture if its fingerprint changed. runUntil,
 * runOneTick and runUntilQuit repeat passes, sleeping until nextWake, the earliest due moment. The
 * timers' bookkeeping (nextGameTick_, lastFrameTick_ and the two WasOn flags) carries over between
 * passes, so a timer that has just been switched on is first due one interval later. A Quit event
 * fires OnClose once and ends every loop.
 */
#include "app/game_loop.h"

#include <algorithm>
#include <limits>

#include "app/hotspots.h"

namespace kvarnel::app {

namespace {
layout::MouseButton toLayout(platform::MouseButton b) {
    switch (b) {
        case platform::MouseButton::Left:
            return layout::MouseButton::Left;
        case platform::MouseButton::Right:
            return layout::MouseButton::Right;
        case platform::MouseButton::Middle:
            return layout::MouseButton::Middle;
    }
    // Reached only for a value outside the three named buttons; such a value is treated as a left
    // click.
    return layout::MouseButton::Left;
}
}  // namespace

GameLoop::GameLoop(Game& game) : game_(game), reader_(game) {}

void GameLoop::dispatch(const platform::Event& e) {
    layout::Screen& screen = *game_.screen;
    const uint64_t now = game_.platform.nowMs();
    switch (e.type) {
        case platform::Event::Type::MouseDown:
            screen.mouseDown(toLayout(e.button), e.position.x, e.position.y);
            break;
        case platform::Event::Type::MouseUp:
            screen.mouseUp(toLayout(e.button), e.position.x, e.position.y);
            break;
        case platform::Event::Type::MouseMove:
            screen.mouseMove(e.position.x, e.position.y, now);
            break;
        case platform::Event::Type::MediaEnded:
            // A negative or out-of-range player index is ignored rather than used to index
            // Skladba.
            if (e.player >= 0 && e.player < static_cast<int>(game_.c.Skladba.size())) {
                layout::MediaPlayer* player = game_.c.Skladba[static_cast<size_t>(e.player)];
                player->OnNotify.fire({player});
            }
            break;
        case platform::Event::Type::FocusGained:
        case platform::Event::Type::FocusLost:
            break;  // the frame timer asks isActive() itself
        case platform::Event::Type::Quit:
            // Several Quit events still run the shutdown sequence only once.
            if (!quit_) {
                game_.close();
                quit_ = true;
            }
            break;
    }
}

void GameLoop::runTimers(uint64_t now) {
    // The game timer: one tick per interval of clock time.
    const layout::Timer& timer = *game_.c.Casodavac;
    // The interval is floored at 1 ms, so an Interval of 0 or less cannot leave the catch-up loop
    // below stuck without moving nextGameTick_ forward.
    const uint64_t interval = static_cast<uint64_t>(std::max(1, timer.Interval));
    if (timer.Enabled && !gameTimerWasOn_) nextGameTick_ = now + interval;
    gameTimerWasOn_ = timer.Enabled;
    if (timer.Enabled && now >= nextGameTick_) {
        // For example, with an interval of 50, nextGameTick_ at 1000 and now at 2500, the timer is
        // 1500 ms behind. nextGameTick_ jumps to 2500, so one tick runs and the next falls due at
        // 2550; without this jump, 31 ticks would run at once.
        if (now - nextGameTick_ > kMaxCatchUpMs) nextGameTick_ = now;
        // Enabled is read again on every round because a tick's handler may disable the timer or
        // quit the game.
        while (!quit_ && game_.c.Casodavac->Enabled && now >= nextGameTick_) {
            nextGameTick_ += interval;
            ++gameTicks_;
            game_.c.Casodavac->OnTimer.fire({game_.c.Casodavac});
            if (tickObserver_) tickObserver_();
        }
    }

    // The frame timer: at least its interval after its last tick.
    const layout::DXTimer& frame = *game_.c.Start;
    // An ActiveOnly frame timer counts as off while the program is inactive; when it comes back
    // on, lastFrameTick_ restarts from now.
    const bool on = frame.Enabled && (!frame.ActiveOnly || game_.platform.isActive());
    if (on && !frameTimerWasOn_) lastFrameTick_ = now;
    frameTimerWasOn_ = on;
    const uint64_t frameInterval =
        std::max<uint64_t>(kMinFrameIntervalMs, static_cast<uint64_t>(std::max(0, frame.Interval)));
    // At most one frame tick runs per pass, and lastFrameTick_ takes now, so a late frame tick is
    // not made up.
    if (on && !quit_ && now >= lastFrameTick_ + frameInterval) {
        lastFrameTick_ = now;
        ++frameTicks_;
        game_.c.Start->OnTimer.fire({game_.c.Start});
    }
}

void GameLoop::pass() {
    // Only what is queued now: an event that a handler causes (a track's
    // end notice after a stop, say) waits for the next pass, as a message
    // queue delivers it, so a chain of them cannot hold up the timers.
    pending_.clear();
    // A controller gives the small games' keys while one of them shows.
    const layout::Screen& screen = *game_.screen;
    // Either small-game control may be null, and each is checked before the screen is asked
    // whether it shows.
    const bool smallGame = (game_.c.BonusHra && screen.showing(*game_.c.BonusHra)) ||
                           (game_.c.DXDraw2 && screen.showing(*game_.c.DXDraw2));
    game_.platform.setGamepadGameKeys(smallGame);
    platform::Event e;
    while (game_.platform.pollEvent(e)) pending_.push_back(e);
    for (const platform::Event& event : pending_) {
        // Events queued after a Quit are dropped rather than dispatched to a closed game.
        if (quit_) break;
        dispatch(event);
    }
    if (quit_) return;
    const uint64_t now = game_.platform.nowMs();
    runTimers(now);
    if (quit_) return;
    // Animations, movies and hover run after the timers so they reflect what this pass's ticks
    // changed.
    game_.screen->advanceAnimations(now);
    game_.movies.update(now);
    const platform::Point p = game_.platform.cursorPos();
    game_.screen->updateHover(p.x, p.y, now);
    readAloudKey();
    reader_.update();
    presentIfChanged();
}

void GameLoop::readAloudKey() {
    const bool held = game_.platform.keyDown(platform::Key::F2);
    // Only the press toggles reading; holding F2 across passes does not repeat the toggle, and
    // each new choice is saved to data.dat.
    if (held && !readAloudKeyHeld_) {
        reader_.setOn(!reader_.on());
        keepReadAloud(game_.platform, game_.programFolder + std::string(core::kDataFileName), reader_.on());
    }
    readAloudKeyHeld_ = held;
}

uint64_t GameLoop::nextWake() const {
    uint64_t wake = std::numeric_limits<uint64_t>::max();
    const uint64_t now = game_.platform.nowMs();
    // A game timer that is enabled but that runTimers has not yet seen on is due now, so the next
    // pass starts it.
    if (game_.c.Casodavac->Enabled) wake = std::min(wake, gameTimerWasOn_ ? nextGameTick_ : now);
    const layout::DXTimer& frame = *game_.c.Start;
    if (frame.Enabled && (!frame.ActiveOnly || game_.platform.isActive())) {
        const uint64_t interval =
            std::max<uint64_t>(kMinFrameIntervalMs, static_cast<uint64_t>(std::max(0, frame.Interval)));
        wake = std::min(wake, frameTimerWasOn_ ? lastFrameTick_ + interval : now);
    }
    wake = std::min(wake, game_.screen->nextAnimationDue());
    wake = std::min(wake, game_.screen->nextHintChange());
    wake = std::min(wake, game_.platform.nextMediaDeadline());
    // A playing movie wants its next frame: look again soon.
    if (game_.movies.anyPlaying()) wake = std::min(wake, now + 5);
    return wake;
}

void GameLoop::runUntil(uint64_t untilMs) {
    pass();
    while (!quit_ && !stopRequested_ && game_.platform.nowMs() < untilMs) {
        // The wait lasts at least 1 ms and never runs past untilMs.
        game_.platform.waitUntil(std::min(untilMs, std::max(nextWake(), game_.platform.nowMs() + 1)));
        pass();
    }
}

void GameLoop::runOneTick() {
    const uint64_t before = gameTicks_;
    const uint64_t deadline = game_.platform.nowMs() + 50;
    pass();
    // Passes continue until gameTicks_ moves. The 50 ms deadline ends the wait only while the game
    // timer is disabled, since otherwise a tick is always coming.
    while (!quit_ && !stopRequested_ && gameTicks_ == before) {
        if (!game_.c.Casodavac->Enabled && game_.platform.nowMs() >= deadline) break;
        game_.platform.waitUntil(std::max(nextWake(), game_.platform.nowMs() + 1));
        pass();
    }
}

void GameLoop::runUntilQuit() {
    while (!quit_) {
        pass();
        if (quit_) break;
        const uint64_t wake = nextWake();
        // With nothing due at all, still look up now and then.
        game_.platform.waitUntil(std::max(game_.platform.nowMs() + 1, std::min(wake, game_.platform.nowMs() + 1000)));
    }
}

void GameLoop::presentIfChanged() {
    if (!drawing_) return;
    const layout::Image& picture = framebuffer();
    // Tab held: the same picture with the clickable places outlined, whole,
    // and the clean one whole again when Tab is let go.
    const bool hotspots = game_.platform.keyDown(platform::Key::Tab);
    // Nothing is presented when the composed picture and the outline mode are both unchanged since
    // the last present.
    if (presented_ && presentedFingerprint_ == composedFingerprint_ && hotspots == hotspotsPresented_) return;
    if (hotspots) {
        // The outlines are drawn on a copy, so framebuffer_ stays unmarked for later composes and
        // clean presents.
        outlined_ = picture;
        outlineHotspots(outlined_, shownHotspots(game_));
        game_.platform.present(outlined_.pixels.data(), outlined_.width, outlined_.height, {});
    } else {
        // Everything composed since the last present; all of it the first
        // time and after the outlines.
        if (!presented_) changedSincePresent_.clear();
        // The whole picture is sent on the first present, after a full-screen change, and when
        // leaving outline mode, since the outlines could lie outside the changed rectangles.
        const bool whole = !presented_ || allChanged_ || hotspotsPresented_;
        game_.platform.present(
            picture.pixels.data(), picture.width, picture.height,
            whole ? std::span<const platform::Rect>() : std::span<const platform::Rect>(changedSincePresent_));
    }
    hotspotsPresented_ = hotspots;
    changedSincePresent_.clear();
    allChanged_ = false;
    presentedFingerprint_ = composedFingerprint_;
    presented_ = true;
}

const layout::Image& GameLoop::framebuffer() {
    const uint64_t fp = game_.compositor->fingerprint();
    // The picture is composed only when the fingerprint differs or nothing has been composed yet.
    // Changed rectangles pile up across composes until a present clears them, and a rectangle
    // covering the whole framebuffer sets allChanged_.
    if (!composed_ || fp != composedFingerprint_) {
        game_.compositor->compose(framebuffer_);
        for (const layout::ScreenRect& r : game_.compositor->changed()) {
            if (r.x == 0 && r.y == 0 && r.w == framebuffer_.width && r.h == framebuffer_.height) allChanged_ = true;
            changedSincePresent_.push_back({r.x, r.y, r.w, r.h});
        }
        composedFingerprint_ = fp;
        composed_ = true;
    }
    return framebuffer_;
}

}  // namespace kvarnel::app

// The clickable places of what is shown, outlined over the picture while the
// player holds Tab: each kind in a colour of its own. Only the presented
// picture changes; the game's state, timers and pointer are left alone.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/game.h"
#include "layout/image.h"
#include "layout/screen.h"

namespace kvarnel::app {

enum class HotspotKind : uint8_t { Description, Exit, Talk, Item, Other };

struct Hotspot {
    layout::ScreenRect rect;
    HotspotKind kind = HotspotKind::Other;
    const layout::Control* control = nullptr;
};

// Whether the control has a click, a press or a release bound.
bool takesClicks(const layout::Control& c);

// Every showing control with a click bound that takes the click itself
// somewhere (not only one on top of it), in the layout's order.
std::vector<Hotspot> shownHotspots(const Game& game);

uint32_t hotspotColour(HotspotKind kind);

// A frame two pixels wide just inside each rectangle, clipped to the picture.
void outlineHotspots(layout::Image& picture, std::span<const Hotspot> hotspots);

}  // namespace kvarnel::app

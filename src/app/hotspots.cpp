#include "app/hotspots.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kvarnel::app {

namespace {

constexpr int kFrameWidth = 2;

// What a control's click is for, by the room whose handler it is bound to.
HotspotKind kindOf(const Game& game, const layout::Control& c) {
    for (const layout::EventBinding* b : {&c.OnClick, &c.OnMouseDown, &c.OnMouseUp}) {
        if (!b->stored()) continue;
        const std::string_view group = game.handlers.groupOf(b->name);
        if (group == kGroupDescriptions) return HotspotKind::Description;
        if (group == kGroupExits) return HotspotKind::Exit;
        if (group == kGroupConversation) return HotspotKind::Talk;
        if (group == kGroupInventory) return HotspotKind::Item;
    }
    return HotspotKind::Other;
}

// Whether the control itself takes a click somewhere in its rectangle,
// tried on a grid of points: another control may cover part of it, its
// middle say, and the rest is still the player's to click.
bool takesAClickSomewhere(const layout::Screen& screen, const layout::Control& c, const layout::ScreenRect& r) {
    constexpr int kProbes = 9;
    for (int i = 0; i < kProbes; ++i) {
        for (int j = 0; j < kProbes; ++j) {
            const int x = r.x + static_cast<int>((2 * int64_t{i} + 1) * r.w / (2 * kProbes));
            const int y = r.y + static_cast<int>((2 * int64_t{j} + 1) * r.h / (2 * kProbes));
            if (screen.hitTest(x, y) == &c) return true;
        }
    }
    return false;
}

}  // namespace

bool takesClicks(const layout::Control& c) {
    return c.OnClick.stored() || c.OnMouseDown.stored() || c.OnMouseUp.stored();
}

std::vector<Hotspot> shownHotspots(const Game& game) {
    std::vector<Hotspot> out;
    const layout::Screen& screen = *game.screen;
    for (layout::Component* component : game.layout.components()) {
        const auto* control = layout::as<layout::Control>(component);
        if (!control || !takesClicks(*control)) continue;
        const layout::ScreenRect r = screen.visibleRect(*control);
        if (r.empty() || !takesAClickSomewhere(screen, *control, r)) continue;
        out.push_back({r, kindOf(game, *control), control});
    }
    return out;
}

uint32_t hotspotColour(HotspotKind kind) {
    static constexpr std::array<uint32_t, 5> kColours = {
        0xFFFFD800,  // descriptions: yellow
        0xFF20E060,  // exits: green
        0xFFFF40C0,  // talk: pink
        0xFF20C8FF,  // items on the bar: blue
        0xFFFFFFFF,  // anything else that takes a click: white
    };
    return kColours[static_cast<size_t>(kind)];
}

void outlineHotspots(layout::Image& picture, std::span<const Hotspot> hotspots) {
    const auto fill = [&](int x0, int y0, int x1, int y1, uint32_t colour) {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, picture.width);
        y1 = std::min(y1, picture.height);
        if (x1 <= x0 || y1 <= y0) return;
        for (int y = y0; y < y1; ++y) {
            std::fill_n(picture.pixels.begin() + static_cast<ptrdiff_t>(y) * picture.width + x0, x1 - x0, colour);
        }
    };
    for (const Hotspot& h : hotspots) {
        const layout::ScreenRect& r = h.rect;
        const uint32_t colour = hotspotColour(h.kind);
        const int t = std::min({kFrameWidth, r.w, r.h});
        fill(r.x, r.y, r.x + r.w, r.y + t, colour);                      // top
        fill(r.x, r.y + r.h - t, r.x + r.w, r.y + r.h, colour);          // bottom
        fill(r.x, r.y + t, r.x + t, r.y + r.h - t, colour);              // left
        fill(r.x + r.w - t, r.y + t, r.x + r.w, r.y + r.h - t, colour);  // right
    }
}

}  // namespace kvarnel::app

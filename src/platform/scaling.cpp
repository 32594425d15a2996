#include "platform/scaling.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kvarnel::platform {

namespace {

struct Named {
    std::string_view name;
    ScaleMode mode;
};
constexpr std::array<Named, 3> kNames = {
    {{"none", ScaleMode::None}, {"integer", ScaleMode::Integer}, {"fit", ScaleMode::Fit}}};

int wholeFactor(Size output, Size picture) {
    if (picture.width <= 0 || picture.height <= 0) return 0;
    return std::min(output.width / picture.width, output.height / picture.height);
}

Rect centred(Size output, int w, int h) {
    return {(output.width - w) / 2, (output.height - h) / 2, w, h};
}

}  // namespace

std::optional<ScaleMode> scaleModeNamed(std::string_view name) {
    for (const Named& n : kNames) {
        if (n.name == name) return n.mode;
    }
    return std::nullopt;
}

std::string_view scaleModeName(ScaleMode mode) {
    for (const Named& n : kNames) {
        if (n.mode == mode) return n.name;
    }
    return "fit";
}

ScaleMode defaultScaleMode(Size output, Size picture) {
    return wholeFactor(output, picture) >= 2 ? ScaleMode::Integer : ScaleMode::Fit;
}

Placement placePicture(Size output, Size picture, ScaleMode mode) {
    if (picture.width <= 0 || picture.height <= 0 || output.width <= 0 || output.height <= 0) {
        return {Rect{0, 0, std::max(output.width, 0), std::max(output.height, 0)}, 0, false};
    }
    const int whole = wholeFactor(output, picture);
    if (mode == ScaleMode::None && whole >= 1) {
        return {centred(output, picture.width, picture.height), 1, false};
    }
    if (mode == ScaleMode::Integer && whole >= 1) {
        return {centred(output, picture.width * whole, picture.height * whole), whole, false};
    }
    // The largest size with the picture's aspect: the side that limits it
    // fills the output, the other is rounded to the nearest pixel.
    const int64_t byWidth = int64_t{output.width} * picture.height;
    const int64_t byHeight = int64_t{output.height} * picture.width;
    int w = output.width, h = output.height;
    if (byWidth > byHeight) {
        w = static_cast<int>((byHeight + picture.height / 2) / picture.height);
    } else {
        h = static_cast<int>((byWidth + picture.width / 2) / picture.width);
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    const bool exact = w == picture.width && h == picture.height;
    return {centred(output, w, h), exact ? 1 : 0, !exact};
}

Point toPicture(Point output, const Placement& placement, Size picture) {
    const Rect& a = placement.area;
    if (a.w <= 0 || a.h <= 0 || picture.width <= 0 || picture.height <= 0) return {0, 0};
    // Floor division of the offset into the area, in 64 bits: a whole
    // factor gives exactly (x - left) / factor.
    const auto map = [](int at, int start, int span, int size) {
        const int64_t off = std::clamp<int64_t>(int64_t{at} - start, 0, span - 1);
        return static_cast<int>(std::min<int64_t>(off * size / span, size - 1));
    };
    return {map(output.x, a.x, a.w, picture.width), map(output.y, a.y, a.h, picture.height)};
}

Point toOutput(Point picturePoint, const Placement& placement, Size picture) {
    const Rect& a = placement.area;
    if (picture.width <= 0 || picture.height <= 0) return {a.x, a.y};
    // The screen pixels showing play-area pixel p are those whose offset o
    // has o * size / span == p: from ceil(p * span / size) to one before
    // ceil((p + 1) * span / size). Their middle maps back to p exactly.
    const auto map = [](int at, int start, int span, int size) {
        const int64_t p = std::clamp(at, 0, size - 1);
        const int64_t first = (p * span + size - 1) / size;
        const int64_t last = std::max(first, ((p + 1) * span + size - 1) / size - 1);
        return start + static_cast<int>((first + last) / 2);
    };
    return {map(picturePoint.x, a.x, a.w, picture.width), map(picturePoint.y, a.y, a.h, picture.height)};
}

}  // namespace kvarnel::platform

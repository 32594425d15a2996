// Turns the record tree of a layout stream into components.
//
// [SECTION] Colours and identifiers
// [SECTION] Property setters
// [SECTION] Property tables, one per class
// [SECTION] Builder
// [SECTION] Layout and handler registry
#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

#include "layout/errors.h"
#include "layout/gif_codec.h"
#include "layout/layout.h"
#include "layout/picture_record.h"
#include "layout/wave.h"

namespace kvarnel::layout {

namespace {

// Folds case byte by byte through std::tolower; the cast to unsigned char keeps bytes above 0x7F
// valid arguments. Both the byName_ insert and Layout::find use it, so a name matches however its
// case is written.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ---------------------------------------------------------------------------
// [SECTION] Colours and identifiers
// ---------------------------------------------------------------------------
struct NamedValue {
    // An identifier as the stream spells it; the tables below compare it exactly, case included.
    std::string_view name;
    int32_t value;
};

// Marks a system colour with the high bit and puts the index in the low bits, so sys(15) is
// 0x8000000F and reads back as a negative int32; colorToArgb tests that bit and switches on the
// low byte.
constexpr int32_t sys(int index) {
    return static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(index));
}

// Values keep red in the low byte, so clRed is 0x0000FF and clBlue 0xFF0000, as colorToArgb
// expects. colorName scans in this order and returns the first entry with a given value.
constexpr std::array kColorNames = {
    NamedValue{"clBlack", 0x000000},        NamedValue{"clMaroon", 0x000080},
    NamedValue{"clGreen", 0x008000},        NamedValue{"clOlive", 0x008080},
    NamedValue{"clNavy", 0x800000},         NamedValue{"clPurple", 0x800080},
    NamedValue{"clTeal", 0x808000},         NamedValue{"clGray", 0x808080},
    NamedValue{"clSilver", 0xC0C0C0},       NamedValue{"clRed", 0x0000FF},
    NamedValue{"clLime", 0x00FF00},         NamedValue{"clYellow", 0x00FFFF},
    NamedValue{"clBlue", 0xFF0000},         NamedValue{"clFuchsia", 0xFF00FF},
    NamedValue{"clAqua", 0xFFFF00},         NamedValue{"clWhite", 0xFFFFFF},
    NamedValue{"clMoneyGreen", 0xC0DCC0},   NamedValue{"clSkyBlue", 0xF0CAA6},
    NamedValue{"clCream", 0xF0FBFF},        NamedValue{"clMedGray", 0xA4A0A0},
    NamedValue{"clNone", 0x1FFFFFFF},       NamedValue{"clDefault", 0x20000000},
    NamedValue{"clScrollBar", sys(0)},      NamedValue{"clBackground", sys(1)},
    NamedValue{"clActiveCaption", sys(2)},  NamedValue{"clInactiveCaption", sys(3)},
    NamedValue{"clMenu", sys(4)},           NamedValue{"clWindow", sys(5)},
    NamedValue{"clWindowFrame", sys(6)},    NamedValue{"clMenuText", sys(7)},
    NamedValue{"clWindowText", sys(8)},     NamedValue{"clCaptionText", sys(9)},
    NamedValue{"clActiveBorder", sys(10)},  NamedValue{"clInactiveBorder", sys(11)},
    NamedValue{"clAppWorkSpace", sys(12)},  NamedValue{"clHighlight", sys(13)},
    NamedValue{"clHighlightText", sys(14)}, NamedValue{"clBtnFace", sys(15)},
    NamedValue{"clBtnShadow", sys(16)},     NamedValue{"clGrayText", sys(17)},
    NamedValue{"clBtnText", sys(18)},       NamedValue{"clInactiveCaptionText", sys(19)},
    NamedValue{"clBtnHighlight", sys(20)},  NamedValue{"cl3DDkShadow", sys(21)},
    NamedValue{"cl3DLight", sys(22)},       NamedValue{"clInfoText", sys(23)},
    NamedValue{"clInfoBk", sys(24)},
};

// Names accepted by Font.Charset; setFontCharset stores the number beside the matched name.
constexpr std::array kCharsetNames = {
    NamedValue{"ANSI_CHARSET", 0},      NamedValue{"DEFAULT_CHARSET", 1},    NamedValue{"SYMBOL_CHARSET", 2},
    NamedValue{"MAC_CHARSET", 77},      NamedValue{"SHIFTJIS_CHARSET", 128}, NamedValue{"HANGEUL_CHARSET", 129},
    NamedValue{"JOHAB_CHARSET", 130},   NamedValue{"GB2312_CHARSET", 134},   NamedValue{"CHINESEBIG5_CHARSET", 136},
    NamedValue{"GREEK_CHARSET", 161},   NamedValue{"TURKISH_CHARSET", 162},  NamedValue{"VIETNAMESE_CHARSET", 163},
    NamedValue{"HEBREW_CHARSET", 177},  NamedValue{"ARABIC_CHARSET", 178},   NamedValue{"BALTIC_CHARSET", 186},
    NamedValue{"RUSSIAN_CHARSET", 204}, NamedValue{"THAI_CHARSET", 222},     NamedValue{"EASTEUROPE_CHARSET", 238},
    NamedValue{"OEM_CHARSET", 255},
};

// Order matters: setAlign stores an entry's position here as the Align value, so alNone is 0 and
// alClient 5, and inserting a name would shift every later value.
constexpr std::array<std::string_view, 7> kAlignNames = {"alNone",  "alTop",    "alBottom", "alLeft",
                                                         "alRight", "alClient", "alCustom"};

// Linear, case-sensitive scan that returns the first entry with this name, or null.
template <size_t N>
const NamedValue* lookup(const std::array<NamedValue, N>& table, std::string_view name) {
    for (const auto& e : table) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// [SECTION] Property setters
// ---------------------------------------------------------------------------

// Where a value is being applied, for error messages and summaries.
struct Ctx {
    // Stream name used in error messages and payload origins.
    std::string_view source;
    // The object being built; fail() dereferences it, so it must be set before any setter runs.
    const ObjectRecord* record = nullptr;
    std::string_view property;
    // The property's value; every accessor below reads it, and fail(what) takes its offset.
    const Value* value = nullptr;
    // The layout's binding list; setEvent appends to it, so it must be set for any class whose
    // table has event rules.
    std::vector<EventBinding*>* bindings = nullptr;
    // Optional: summarise() does nothing when it is null.
    std::map<size_t, std::string>* summaries = nullptr;
    std::string_view itemOf;  // "Items[3]" inside a collection
    bool lazy = false;        // pictures and GIFs decoded when first used

    // Builds messages such as "layout stream: offset 1200, component 'DXWaveList1' (TDXWaveList),
    // property 'Items[3].Wave.WAVE': ..." and throws, so callers need no code after it.
    [[noreturn]] void fail(const std::string& what, size_t offset) const {
        std::ostringstream msg;
        msg << source << ": offset " << offset << ", component '" << record->name << "' (" << record->className
            << "), property '";
        if (!itemOf.empty()) msg << itemOf << ".";
        msg << property << "': " << what;
        throw LayoutError(msg.str());
    }
    // Points at the value's own offset; checks on a property's name, which have no value to blame,
    // pass the property's offset instead.
    [[noreturn]] void fail(const std::string& what) const { fail(what, value->offset); }

    // Shared type check: on a mismatch the message names both the wanted kind and the tag found,
    // through tagName.
    void expect(bool ok, const char* wanted) const {
        if (!ok) fail(std::string("expected ") + wanted + ", found " + tagName(value->tag));
    }
    // The result is true only for the True tag.
    bool boolean() const {
        expect(value->isBoolean(), "True or False");
        return value->tag == ValueTag::True;
    }
    int32_t integer() const {
        expect(value->isInteger(), "an integer");
        return value->integer;
    }
    const std::string& text() const {
        expect(value->isText(), "a string");
        return value->text;
    }
    const std::string& ident() const {
        expect(value->tag == ValueTag::Ident, "an identifier");
        return value->text;
    }
    // A colour may be stored as a number, taken as it stands, or as an identifier such as
    // clBtnFace, looked up in kColorNames; an unknown name stops the build.
    TColor color() const {
        if (value->isInteger()) return value->integer;
        const auto color = colorFromName(ident());
        if (!color) fail("unknown colour '" + value->text + "'");
        return *color;
    }
    // Returned by reference, so setters assign the value's Bytes object itself.
    const Bytes& binary() const {
        expect(value->tag == ValueTag::Binary, "binary data");
        return value->bytes;
    }
    // Runs a payload reader on the binary value's bytes (a component may
    // keep them: they share the record's buffer, the stream's when it was
    // read sharing it), turning its relative offsets into stream ones.
    template <class F>
    auto decode(F&& f) const -> decltype(f(std::declval<const Bytes&>())) {
        // Decoders report offsets relative to the payload; adding binaryDataOffset() turns them
        // into stream offsets, so a fault 12 bytes into a payload starting at 4000 is reported at
        // 4012. Exceptions other than DecodeError pass through unchanged, and fail never returns,
        // so nothing is needed after the catch.
        const Bytes& bytes = binary();
        try {
            return f(bytes);
        } catch (const DecodeError& e) {
            fail(e.what(), value->binaryDataOffset() + e.offset());
        }
    }
    // Keyed by the value's tag offset, so each value keeps at most one summary and a later one for
    // the same offset replaces it.
    void summarise(std::string text) const {
        if (summaries) (*summaries)[value->offset] = std::move(text);
    }
};

using Setter = void (*)(Component&, const Ctx&);

// Full dotted name as the stream writes it ("Font.Name", "Picture.Data"), matched exactly.
struct PropertyRule {
    std::string_view name;
    Setter set;
};

// Splits a pointer to member into its class and type, so one template argument both picks the
// field and tells the setter which class to cast the component to.
template <auto M>
struct Member;
template <class C, class T, T C::*M>
struct Member<M> {
    using Class = C;
    using Type = T;
    // The static_cast is unchecked: it holds because every rule sits in the table of a class that
    // has this member.
    static T& of(Component& c) { return static_cast<C&>(c).*M; }
};

template <auto M>
void setBool(Component& c, const Ctx& ctx) {
    Member<M>::of(c) = ctx.boolean();
}
template <auto M>
void setInt(Component& c, const Ctx& ctx) {
    Member<M>::of(c) = ctx.integer();
}
template <auto M>
void setText(Component& c, const Ctx& ctx) {
    Member<M>::of(c) = ctx.text();
}
template <auto M>
void setIdent(Component& c, const Ctx& ctx) {
    Member<M>::of(c) = ctx.ident();
}
template <auto M>
void setColor(Component& c, const Ctx& ctx) {
    Member<M>::of(c) = ctx.color();
}
template <auto M>
void setSet(Component& c, const Ctx& ctx) {
    ctx.expect(ctx.value->tag == ValueTag::Set, "a set");
    // Copies the set's element names as they stand; nothing checks them here.
    Member<M>::of(c) = ctx.value->names;
}
template <auto M>
void setEvent(Component& c, const Ctx& ctx) {
    // Only the handler's name is kept now; the binding's address goes into the layout's list for
    // bindHandlers to fill. The component lives behind a unique_ptr, so the address survives
    // owned_ growing.
    EventBinding& b = Member<M>::of(c);
    b.name = ctx.ident();
    // Stays unbound until bindHandlers runs.
    b.handler = nullptr;
    ctx.bindings->push_back(&b);
}
template <auto M>
void setAlign(Component& c, const Ctx& ctx) {
    const std::string& name = ctx.ident();
    // "alClient" sits at position 5, so Align_ becomes static_cast<Align>(5); a name not in the
    // list stops the build.
    const auto it = std::find(kAlignNames.begin(), kAlignNames.end(), name);
    if (it == kAlignNames.end()) ctx.fail("unknown alignment '" + name + "'");
    Member<M>::of(c) = static_cast<Align>(it - kAlignNames.begin());
}
template <auto M>
void setBytes(Component& c, const Ctx& ctx) {
    // Kept undecoded; the summary gives only the length, such as "312 bytes".
    Member<M>::of(c) = ctx.binary();
    ctx.summarise(std::to_string(Member<M>::of(c).size()) + " bytes");
}

// A picture class the decoder does not know leaves an empty image, and the summary says so instead
// of giving a size.
std::string describe(const Picture& p) {
    if (!p.known) return p.className + " (unknown picture class, left empty)";
    return p.className + " " + std::to_string(p.image.width) + "x" + std::to_string(p.image.height);
}

// Everything a deferred decoder needs to report a later failure the way fail() would: source,
// component, class, the dotted property path with any item prefix, and the payload's stream
// offset.
PayloadOrigin originOf(const Ctx& ctx) {
    std::string property(ctx.property);
    if (!ctx.itemOf.empty()) property = std::string(ctx.itemOf) + "." + property;
    return {std::string(ctx.source), ctx.record->name, ctx.record->className, std::move(property),
            ctx.value->binaryDataOffset()};
}

// Both modes return a LazyPicture, so components hold one type whichever mode built them; the
// eager branch wraps an already decoded Picture, and its decode errors stop the build here.
LazyPicture readPicture(const Ctx& ctx) {
    if (ctx.lazy) {
        // Only the class name is read now; the pixels when first drawn.
        LazyPicture p = ctx.decode([&](const Bytes& b) { return LazyPicture::fromRecord(b, originOf(ctx)); });
        ctx.summarise(p.className);
        return p;
    }
    // decodePictureRecord errors pass through decode, so their offsets become stream offsets.
    Picture p = ctx.decode([](std::span<const uint8_t> b) { return decodePictureRecord(b); });
    ctx.summarise(describe(p));
    return LazyPicture(std::move(p));
}

template <auto M>
void setPicture(Component& c, const Ctx& ctx) {
    Member<M>::of(c) = readPicture(ctx);
}

template <auto M>
void setGif(Component& c, const Ctx& ctx) {
    // Both branches yield a LazyGif, and the summary is made from it either way, such as "GIF
    // 32x32, 1 frame".
    LazyGif anim;
    if (ctx.lazy) {
        // The blocks are walked now for the size and the frames' delays.
        anim = ctx.decode([&](const Bytes& b) { return LazyGif::fromControlValue(b, originOf(ctx)); });
    } else {
        // Eager mode: every frame is decoded now, and a damaged one stops the build at its stream
        // offset.
        anim = ctx.decode([](std::span<const uint8_t> b) { return decodeGifControlValue(b); });
    }
    ctx.summarise("GIF " + std::to_string(anim.width) + "x" + std::to_string(anim.height) + ", " +
                  std::to_string(anim.frameCount()) + (anim.frameCount() == 1 ? " frame" : " frames"));
    // Moved in only after summarise, which still reads anim.
    Member<M>::of(c) = std::move(anim);
}

// Fonts: the setters reach the Font member of the class.
template <auto M>
void setFontName(Component& c, const Ctx& ctx) {
    Member<M>::of(c).Name = ctx.text();
}
template <auto M>
void setFontHeight(Component& c, const Ctx& ctx) {
    Member<M>::of(c).Height = ctx.integer();
}
template <auto M>
void setFontColor(Component& c, const Ctx& ctx) {
    Member<M>::of(c).Color = ctx.color();
}
// Accepts a raw number or a name from kCharsetNames, so "RUSSIAN_CHARSET" stores 204.
template <auto M>
void setFontCharset(Component& c, const Ctx& ctx) {
    if (ctx.value->isInteger()) {
        Member<M>::of(c).Charset = ctx.value->integer;
        return;
    }
    const auto* e = lookup(kCharsetNames, ctx.ident());
    if (!e) ctx.fail("unknown character set '" + ctx.value->text + "'");
    Member<M>::of(c).Charset = e->value;
}
template <auto M>
void setFontStyle(Component& c, const Ctx& ctx) {
    ctx.expect(ctx.value->tag == ValueTag::Set, "a set");
    Font& f = Member<M>::of(c);
    // Style replaces rather than adds: all four flags are cleared first, so an empty set means
    // plain text and an earlier Style leaves no trace.
    f.Bold = f.Italic = f.Underline = f.StrikeOut = false;
    for (const auto& n : ctx.value->names) {
        if (n == "fsBold") {
            f.Bold = true;
        } else if (n == "fsItalic") {
            f.Italic = true;
        } else if (n == "fsUnderline") {
            f.Underline = true;
        } else if (n == "fsStrikeOut") {
            f.StrikeOut = true;
        } else {
            // Any other element stops the build rather than being skipped.
            ctx.fail("unknown font style '" + n + "'");
        }
    }
}

// Expands to the five Font.* rules bound to Class::Font_, so only a class with that member can use
// it.
#define KV_FONT_RULES(Class)                                                                                          \
    PropertyRule{"Font.Name", setFontName<&Class::Font_>}, PropertyRule{"Font.Height", setFontHeight<&Class::Font_>}, \
        PropertyRule{"Font.Color", setFontColor<&Class::Font_>},                                                      \
        PropertyRule{"Font.Charset", setFontCharset<&Class::Font_>}, PropertyRule {                                   \
        "Font.Style", setFontStyle<&Class::Font_>                                                                     \
    }

// Properties every visual control has.
#define KV_CONTROL_RULES                                                                                            \
    PropertyRule{"Left", setInt<&Component::Left>}, PropertyRule{"Top", setInt<&Component::Top>},                   \
        PropertyRule{"Width", setInt<&Control::Width>}, PropertyRule{"Height", setInt<&Control::Height>},           \
        PropertyRule{"Visible", setBool<&Control::Visible>}, PropertyRule{"Enabled", setBool<&Control::Enabled>},   \
        PropertyRule{"Align", setAlign<&Control::Align_>}, PropertyRule{"Hint", setText<&Control::Hint>},           \
        PropertyRule{"ShowHint", setBool<&Control::ShowHint>},                                                      \
        PropertyRule{"ParentShowHint", setBool<&Control::ParentShowHint>},                                          \
        PropertyRule{"TabOrder", setInt<&Control::TabOrder>}, PropertyRule{"OnClick", setEvent<&Control::OnClick>}, \
        PropertyRule{"OnMouseDown", setEvent<&Control::OnMouseDown>},                                               \
        PropertyRule{"OnMouseUp", setEvent<&Control::OnMouseUp>}, PropertyRule {                                    \
        "OnMouseMove", setEvent<&Control::OnMouseMove>                                                              \
    }

// ---------------------------------------------------------------------------
// [SECTION] Property tables, one per class
// ---------------------------------------------------------------------------
const PropertyRule kFormRules[] = {
    KV_CONTROL_RULES,
    KV_FONT_RULES(Form),
    {"BorderStyle", setIdent<&Form::BorderStyle>},
    {"Caption", setText<&Form::Caption>},
    {"ClientWidth", setInt<&Form::ClientWidth>},
    {"ClientHeight", setInt<&Form::ClientHeight>},
    {"Color", setColor<&Form::Color>},
    {"OldCreateOrder", setBool<&Form::OldCreateOrder>},
    {"WindowState", setIdent<&Form::WindowState>},
    {"PixelsPerInch", setInt<&Form::PixelsPerInch>},
    {"TextHeight", setInt<&Form::TextHeight>},
    {"OnClose", setEvent<&Form::OnClose>},
    {"OnCreate", setEvent<&Form::OnCreate>},
};

// applyProperties searches each table linearly and takes the first name that matches, so a rule
// that repeats a name from KV_CONTROL_RULES would never be reached.
const PropertyRule kImageRules[] = {
    KV_CONTROL_RULES,
    {"Picture.Data", setPicture<&ImageControl::Picture_>},
    {"AutoSize", setBool<&ImageControl::AutoSize>},
    {"Center", setBool<&ImageControl::Center>},
    {"Stretch", setBool<&ImageControl::Stretch>},
    {"Transparent", setBool<&ImageControl::Transparent>},
};

// Label adds mouse enter and leave events; they go through setEvent like the others and count as
// bindings.
const PropertyRule kLabelRules[] = {
    KV_CONTROL_RULES,
    KV_FONT_RULES(Label),
    {"Caption", setText<&Label::Caption>},
    {"AutoSize", setBool<&Label::AutoSize>},
    {"Transparent", setBool<&Label::Transparent>},
    {"ParentColor", setBool<&Label::ParentColor>},
    {"ParentFont", setBool<&Label::ParentFont>},
    {"Color", setColor<&Label::Color>},
    {"OnMouseEnter", setEvent<&Label::OnMouseEnter>},
    {"OnMouseLeave", setEvent<&Label::OnMouseLeave>},
};

// Image.Data goes through setGif and follows the lazy flag; FrameIndex is stored as read, with no
// check against the frame count.
const PropertyRule kGifRules[] = {
    KV_CONTROL_RULES,
    {"Image.Data", setGif<&GifAnimator::Image_>},
    {"Animate", setBool<&GifAnimator::Animate>},
    {"AutoSize", setBool<&GifAnimator::AutoSize>},
    {"Loop", setBool<&GifAnimator::Loop>},
    {"Transparent", setBool<&GifAnimator::Transparent>},
    {"Stretch", setBool<&GifAnimator::Stretch>},
    {"Center", setBool<&GifAnimator::Center>},
    {"FrameIndex", setInt<&GifAnimator::FrameIndex>},
    {"OnChange", setEvent<&GifAnimator::OnChange>},
    {"OnStop", setEvent<&GifAnimator::OnStop>},
};

// Panel is the class buildChild lets hold children; its rules say nothing about them.
const PropertyRule kPanelRules[] = {
    KV_CONTROL_RULES,
    KV_FONT_RULES(Panel),
    {"Caption", setText<&Panel::Caption>},
    {"BevelOuter", setIdent<&Panel::BevelOuter>},
    {"Color", setColor<&Panel::Color>},
    {"ParentFont", setBool<&Panel::ParentFont>},
};

// The control's data is kept as opaque bytes, only summarised by length.
const PropertyRule kFlashRules[] = {
    KV_CONTROL_RULES,
    {"ControlData", setBytes<&ShockwaveFlash::ControlData>},
};

// FileName is stored as text; nothing in this file opens it.
const PropertyRule kMediaPlayerRules[] = {
    KV_CONTROL_RULES,
    {"AutoOpen", setBool<&MediaPlayer::AutoOpen>},
    {"FileName", setText<&MediaPlayer::FileName>},
    {"Wait", setBool<&MediaPlayer::Wait>},
    {"OnNotify", setEvent<&MediaPlayer::OnNotify>},
};

// Display.* names map to flat members; Options keeps the set's element names as strings.
const PropertyRule kDXDrawRules[] = {
    KV_CONTROL_RULES,
    {"AutoInitialize", setBool<&DXDraw::AutoInitialize>},
    {"AutoSize", setBool<&DXDraw::AutoSize>},
    {"Color", setColor<&DXDraw::Color>},
    {"Display.BitCount", setInt<&DXDraw::DisplayBitCount>},
    {"Display.Width", setInt<&DXDraw::DisplayWidth>},
    {"Display.Height", setInt<&DXDraw::DisplayHeight>},
    {"Display.FixedBitCount", setBool<&DXDraw::DisplayFixedBitCount>},
    {"Display.FixedRatio", setBool<&DXDraw::DisplayFixedRatio>},
    {"Display.FixedSize", setBool<&DXDraw::DisplayFixedSize>},
    {"Options", setSet<&DXDraw::Options>},
    {"SurfaceWidth", setInt<&DXDraw::SurfaceWidth>},
    {"SurfaceHeight", setInt<&DXDraw::SurfaceHeight>},
};

// Component references are resolved after the whole stream is read.
void setImageListDXDraw(Component& c, const Ctx& ctx) {
    // A target named later in the stream is not yet in byName_, hence storing only the name; an
    // empty name leaves the reference null after resolution.
    static_cast<DXImageList&>(c).DXDrawName = ctx.ident();
}
void setWaveListDXSound(Component& c, const Ctx& ctx) {
    // Same deferral for the sound component.
    static_cast<DXWaveList&>(c).DXSoundName = ctx.ident();
}

// Stored as raw bytes and summarised by length.
void setColorTable(Component& c, const Ctx& ctx) {
    static_cast<DXImageList&>(c).ColorTable = ctx.binary();
    ctx.summarise(std::to_string(ctx.binary().size()) + " bytes");
}

// Collection items: a small property table of their own.
template <class Item>
using ItemSetter = void (*)(Item&, const Ctx&);
// Same shape as PropertyRule but typed on the item, so no cast is needed; the captureless lambdas
// below convert to these function pointers.
template <class Item>
struct ItemRule {
    std::string_view name;
    ItemSetter<Item> set;
};

// An item's Picture.Data goes through readPicture, so images in the list follow the same lazy or
// eager mode as a TImage.
const ItemRule<ImageListItem> kImageItemRules[] = {
    {"Name", [](ImageListItem& i, const Ctx& ctx) { i.Name = ctx.text(); }},
    {"Picture.Data", [](ImageListItem& i, const Ctx& ctx) { i.Picture_ = readPicture(ctx); }},
    {"PatternWidth", [](ImageListItem& i, const Ctx& ctx) { i.PatternWidth = ctx.integer(); }},
    {"PatternHeight", [](ImageListItem& i, const Ctx& ctx) { i.PatternHeight = ctx.integer(); }},
    {"SystemMemory", [](ImageListItem& i, const Ctx& ctx) { i.SystemMemory = ctx.boolean(); }},
    {"Transparent", [](ImageListItem& i, const Ctx& ctx) { i.Transparent = ctx.boolean(); }},
    {"TransparentColor", [](ImageListItem& i, const Ctx& ctx) { i.TransparentColor = ctx.color(); }},
};

// Produces text such as "WAVE PCM 1ch 16bit 22050Hz, 500 ms", the duration coming from WaveFormat.
std::string describe(const WaveFormat& f) {
    return "WAVE PCM " + std::to_string(f.channels) + "ch " + std::to_string(f.bitsPerSample) + "bit " +
           std::to_string(f.samplesPerSecond) + "Hz, " + std::to_string(f.durationMs()) + " ms";
}

const ItemRule<WaveItem> kWaveItemRules[] = {
    {"Name", [](WaveItem& i, const Ctx& ctx) { i.Name = ctx.text(); }},
    {"Looped", [](WaveItem& i, const Ctx& ctx) { i.Looped = ctx.boolean(); }},
    {"MaxPlayingCount", [](WaveItem& i, const Ctx& ctx) { i.MaxPlayingCount = ctx.integer(); }},
    {"Wave.WAVE",
     [](WaveItem& i, const Ctx& ctx) {
         // checkWave runs first, so a bad wave stops the build at its stream offset before any
         // bytes are stored; the whole payload is then kept, not only the samples.
         i.format = ctx.decode([](std::span<const uint8_t> b) { return checkWave(b); });
         i.Wave = ctx.binary();
         ctx.summarise(describe(i.format));
     }},
};

// Rebuilds the list from scratch: clear() drops items from any earlier Items property. Each item's
// properties get a context naming "Items[k]", so errors and summaries inside point at the item,
// and the collection's own summary counts them, such as "4 items".
template <class Item, size_t N>
void readItems(std::vector<Item>& out, const ItemRule<Item> (&rules)[N], const Ctx& ctx) {
    ctx.expect(ctx.value->tag == ValueTag::Collection, "a collection");
    out.clear();
    out.reserve(ctx.value->items.size());
    for (size_t k = 0; k < ctx.value->items.size(); ++k) {
        const auto& item = ctx.value->items[k];
        Item made;
        const std::string where = std::string(ctx.property) + "[" + std::to_string(k) + "]";
        for (const auto& p : item.properties) {
            // A copy, so the item prefix and value do not leak into the next property or back to
            // the caller.
            Ctx inner = ctx;
            inner.itemOf = where;
            inner.property = p.name;
            inner.value = &p.value;
            const auto* rule = std::find_if(std::begin(rules), std::end(rules),
                                            [&](const ItemRule<Item>& r) { return r.name == p.name; });
            // Reported at the property's own offset, since an unknown name has no value to blame.
            if (rule == std::end(rules)) inner.fail("a collection item of this list has no such property", p.offset);
            // fail never returns, so rule is only dereferenced when a match was found.
            rule->set(made, inner);
        }
        out.push_back(std::move(made));
    }
    ctx.summarise(std::to_string(out.size()) + " items");
}

// Non-visual classes get only Left and Top, not the control rules, so Width or Visible on them
// stops the build.
const PropertyRule kImageListRules[] = {
    {"Left", setInt<&Component::Left>},
    {"Top", setInt<&Component::Top>},
    {"DXDraw", setImageListDXDraw},
    {"Items.ColorTable", setColorTable},
    {"Items",
     [](Component& c, const Ctx& ctx) { readItems(static_cast<DXImageList&>(c).Items, kImageItemRules, ctx); }},
};

const PropertyRule kSoundRules[] = {
    {"Left", setInt<&Component::Left>},
    {"Top", setInt<&Component::Top>},
    {"AutoInitialize", setBool<&DXSound::AutoInitialize>},
    {"Options", setSet<&DXSound::Options>},
};

const PropertyRule kWaveListRules[] = {
    {"Left", setInt<&Component::Left>},
    {"Top", setInt<&Component::Top>},
    {"DXSound", setWaveListDXSound},
    {"Items", [](Component& c, const Ctx& ctx) { readItems(static_cast<DXWaveList&>(c).Items, kWaveItemRules, ctx); }},
};

// OnTimer becomes a binding like any control event.
const PropertyRule kTimerRules[] = {
    {"Left", setInt<&Component::Left>},     {"Top", setInt<&Component::Top>},
    {"Enabled", setBool<&Timer::Enabled>},  {"Interval", setInt<&Timer::Interval>},
    {"OnTimer", setEvent<&Timer::OnTimer>},
};

const PropertyRule kDXTimerRules[] = {
    {"Left", setInt<&Component::Left>},
    {"Top", setInt<&Component::Top>},
    {"ActiveOnly", setBool<&DXTimer::ActiveOnly>},
    {"Enabled", setBool<&DXTimer::Enabled>},
    {"Interval", setInt<&DXTimer::Interval>},
    {"OnTimer", setEvent<&DXTimer::OnTimer>},
};

// Class name as written in the stream, matched exactly.
struct ClassInfo {
    std::string_view streamName;
    ComponentClass cls;
    std::span<const PropertyRule> rules;
    // Factory that returns the concrete class behind a Component pointer.
    std::unique_ptr<Component> (*make)();
};

template <class T>
std::unique_ptr<Component> makeComponent() {
    return std::make_unique<T>();
}

// Rows follow ComponentClass order: streamClassName indexes this array by the enum value, and
// build() takes row 0 for the form. The static_assert below checks only the count, not the order.
const ClassInfo kClasses[] = {
    {"TForm1", ComponentClass::Form, kFormRules, makeComponent<Form>},
    {"TImage", ComponentClass::Image, kImageRules, makeComponent<ImageControl>},
    {"TLabel", ComponentClass::Label, kLabelRules, makeComponent<Label>},
    {"TRxGIFAnimator", ComponentClass::GifAnimator, kGifRules, makeComponent<GifAnimator>},
    {"TPanel", ComponentClass::Panel, kPanelRules, makeComponent<Panel>},
    {"TShockwaveFlash", ComponentClass::ShockwaveFlash, kFlashRules, makeComponent<ShockwaveFlash>},
    {"TMediaPlayer", ComponentClass::MediaPlayer, kMediaPlayerRules, makeComponent<MediaPlayer>},
    {"TDXDraw", ComponentClass::DXDraw, kDXDrawRules, makeComponent<DXDraw>},
    {"TDXImageList", ComponentClass::DXImageList, kImageListRules, makeComponent<DXImageList>},
    {"TDXSound", ComponentClass::DXSound, kSoundRules, makeComponent<DXSound>},
    {"TDXWaveList", ComponentClass::DXWaveList, kWaveListRules, makeComponent<DXWaveList>},
    {"TTimer", ComponentClass::Timer, kTimerRules, makeComponent<Timer>},
    {"TDXTimer", ComponentClass::DXTimer, kDXTimerRules, makeComponent<DXTimer>},
};
static_assert(std::size(kClasses) == static_cast<size_t>(ComponentClass::DXTimer) + 1,
              "every component class needs its row");

// Exact, case-sensitive match on the stream's class name; null for a class without a row.
const ClassInfo* classByStreamName(std::string_view name) {
    for (const auto& c : kClasses) {
        if (c.streamName == name) return &c;
    }
    return nullptr;
}

}  // namespace

// Indexes kClasses by the enum value, relying on its rows being in ComponentClass order.
std::string_view streamClassName(ComponentClass cls) {
    return kClasses[static_cast<size_t>(cls)].streamName;
}

// Case-sensitive: "clred" gives nullopt.
std::optional<TColor> colorFromName(std::string_view name) {
    const auto* e = lookup(kColorNames, name);
    return e ? std::optional<TColor>(e->value) : std::nullopt;
}

// Reverse lookup: the first name with this value, or nullopt for a colour that exists only as a
// number.
std::optional<std::string_view> colorName(TColor color) {
    for (const auto& e : kColorNames) {
        if (e.value == color) return e.name;
    }
    return std::nullopt;
}

// A number without the high bit holds red in its low byte: 0x8040FF gives argb(0xFF, 0x40, 0x80).
uint32_t colorToArgb(TColor color) {
    const auto c = static_cast<uint32_t>(color);
    // Only the low byte picks the system entry, so 0x8000000F and 0x8000010F both give the
    // clBtnFace grey; any index without a case gets 0xC0C0C0.
    if (c & 0x80000000u) {
        // The classic desktop scheme: the look the game was drawn against.
        switch (c & 0xFF) {
            case 1:
                return argb(0x00, 0x00, 0x00);  // clBackground: a black desktop
            case 5:
                return argb(0xFF, 0xFF, 0xFF);  // clWindow
            case 8:
                return argb(0x00, 0x00, 0x00);  // clWindowText
            case 15:
                return argb(0xF0, 0xF0, 0xF0);  // clBtnFace
            case 18:
                return argb(0x00, 0x00, 0x00);  // clBtnText
            default:
                return argb(0xC0, 0xC0, 0xC0);
        }
    }
    return argb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// ---------------------------------------------------------------------------
// [SECTION] Builder
// ---------------------------------------------------------------------------
class LayoutBuilder {
public:
    // Writes straight into the Layout's private members as its friend; lazy is copied into every
    // Ctx.
    LayoutBuilder(Layout& layout, std::string_view source, bool lazy) : layout_(layout), source_(source), lazy_(lazy) {}

    // Order: the form first, so children have a parent, then the children depth-first in stream
    // order, then references, which need every name registered. The form is never added to byName_
    // or ordered_, so find() and components() do not return it.
    void build(const ObjectRecord& root) {
        if (root.className != "TForm1") {
            throw LayoutError(std::string(source_) + ": offset " + std::to_string(root.offset) +
                              ": the root object must be of class TForm1, found '" + root.className + "'");
        }
        auto form = std::make_unique<Form>();
        form->Name = root.name;
        form->streamOffset = root.offset;
        // kClasses[0] is the TForm1 row.
        applyProperties(*form, root, kClasses[0]);
        // Bindings already taken point into the Form object itself, which moving the unique_ptr
        // does not relocate.
        layout_.form_ = std::move(form);
        for (const auto& child : root.children) buildChild(child, layout_.form_.get());
        resolveReferences();
    }

private:
    // Properties are applied in stream order, each looked up by exact name in the class's table; a
    // name the table lacks stops the build at the property's offset.
    void applyProperties(Component& c, const ObjectRecord& rec, const ClassInfo& info) {
        for (const auto& p : rec.properties) {
            // Aggregate order follows Ctx's fields: source, record, property, value, bindings,
            // summaries, itemOf (empty at top level), lazy.
            Ctx ctx{source_, &rec, p.name, &p.value, &layout_.bindings_, &layout_.summaries_, {}, lazy_};
            const auto rule = std::find_if(info.rules.begin(), info.rules.end(),
                                           [&](const PropertyRule& r) { return r.name == p.name; });
            // fail never returns, so rule is only dereferenced when found.
            if (rule == info.rules.end()) ctx.fail("class " + rec.className + " has no such property", p.offset);
            rule->set(c, ctx);
        }
    }

    // For errors about the whole object rather than one property: the offset is the record's.
    [[noreturn]] void fail(const ObjectRecord& rec, const std::string& what) const {
        throw LayoutError(std::string(source_) + ": offset " + std::to_string(rec.offset) + ", component '" + rec.name +
                          "' (" + rec.className + "): " + what);
    }

    void buildChild(const ObjectRecord& rec, Control* parent) {
        const ClassInfo* info = classByStreamName(rec.className);
        // TForm1 is refused below the root, so a layout holds exactly one form.
        if (!info || info->cls == ComponentClass::Form) fail(rec, "unknown class '" + rec.className + "'");
        std::unique_ptr<Component> made = info->make();
        Component* c = made.get();
        c->Name = rec.name;
        c->streamOffset = rec.offset;
        // Unnamed components are allowed but cannot be found. Names are unique without regard to
        // case, so "Image1" and "IMAGE1" clash, and the message shows the first one's spelling.
        if (!rec.name.empty()) {
            const auto [it, inserted] = layout_.byName_.emplace(lower(rec.name), c);
            if (!inserted) fail(rec, "a component named '" + it->second->Name + "' already exists");
        }
        // The unique_ptr moves into owned_ but the object stays where it is, so c and any bindings
        // into it remain valid.
        layout_.owned_.push_back(std::move(made));
        layout_.ordered_.push_back(c);

        // Only Controls join their parent's children; other components are listed in ordered_ with
        // no parent.
        if (auto* control = as<Control>(c)) {
            control->parent = parent;
            parent->children.push_back(control);
        }
        applyProperties(*c, rec, *info);

        if (!rec.children.empty()) {
            auto* container = as<Control>(c);
            // Only a Panel may hold children here; the form's children are handled by build().
            const bool canContain = container && (info->cls == ComponentClass::Panel);
            if (!canContain) fail(rec, "a " + rec.className + " cannot contain other components");
            // Recursion goes as deep as the stream's nesting.
            for (const auto& child : rec.children) buildChild(child, container);
        }
    }

    // An empty name means no reference and gives null. A name that is missing, or names a
    // component of the wrong class, throws with the owner's offset, such as "'DXSound1' is not a
    // TDXDraw".
    template <class T>
    T* reference(Component& owner, const std::string& name, std::string_view property) const {
        if (name.empty()) return nullptr;
        Component* target = layout_.find(name);
        T* typed = as<T>(target);
        if (!typed) {
            throw LayoutError(std::string(source_) + ": offset " + std::to_string(owner.streamOffset) +
                              ", component '" + owner.Name + "', property '" + std::string(property) + "': " +
                              (target ? "'" + name + "' is not a " + std::string(streamClassName(ClassOf<T>::value))
                                      : "no component named '" + name + "'"));
        }
        return typed;
    }

    // Runs once every component exists, so a list may name a component that comes later in the
    // stream. The form is not in byName_, so naming it gives "no component named".
    void resolveReferences() {
        for (Component* c : layout_.ordered_) {
            if (auto* list = as<DXImageList>(c)) list->DXDraw_ = reference<DXDraw>(*c, list->DXDrawName, "DXDraw");
            if (auto* waves = as<DXWaveList>(c))
                waves->DXSound_ = reference<DXSound>(*c, waves->DXSoundName, "DXSound");
        }
    }

    Layout& layout_;
    std::string_view source_;
    bool lazy_ = false;
};

// The builder only works on the local layout; when it throws, the layout is destroyed and nothing
// half-built reaches the caller.
Layout buildLayout(const ObjectRecord& root, std::string_view source, PayloadDecoding decoding) {
    Layout layout;
    LayoutBuilder(layout, source, decoding == PayloadDecoding::WhenFirstUsed).build(root);
    return layout;
}

Layout loadLayout(std::span<const uint8_t> bytes, std::string_view source, PayloadDecoding decoding) {
    return buildLayout(readStream(bytes, source), source, decoding);
}

Layout loadLayoutSharing(const Bytes& bytes, std::string_view source, PayloadDecoding decoding) {
    return buildLayout(readStreamSharing(bytes, source), source, decoding);
}

// ---------------------------------------------------------------------------
// [SECTION] Layout and handler registry
// ---------------------------------------------------------------------------
Layout::Layout() = default;
// Components, bindings and byName_ values all point at heap objects, so moving a Layout leaves
// every pointer valid.
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(Layout&&) noexcept = default;
Layout::~Layout() = default;

// Folds the name the same way as at insert time, so lookup ignores ASCII case.
Component* Layout::find(std::string_view name) const {
    const auto it = byName_.find(lower(name));
    return it == byName_.end() ? nullptr : it->second;
}

void Layout::bindHandlers(const HandlerRegistry& registry) {
    // Each call overwrites every binding, so a later call with another registry unbinds names that
    // registry lacks. The pointers lead into the registry's map nodes, so the registry must
    // outlive their use.
    for (EventBinding* b : bindings_) b->handler = registry.find(b->name);
}

// Collects the names whose handler is null; sort then unique drops repeats, so a name used by
// three events appears once.
std::vector<std::string> Layout::unboundHandlerNames() const {
    std::vector<std::string> names;
    for (const EventBinding* b : bindings_) {
        if (!b->handler) names.push_back(b->name);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void HandlerRegistry::add(std::string name, Handler handler) {
    // A taken name is assigned into its existing node, so bindings already pointing at the old
    // handler now reach the new one; the entry records the group current at this call.
    handlers_[std::move(name)] = Entry{std::move(handler), group_};
}

const Handler* HandlerRegistry::find(std::string_view name) const {
    // Exact, case-sensitive match, unlike component names.
    const auto it = handlers_.find(std::string(name));
    return it == handlers_.end() ? nullptr : &it->second.handler;
}

std::string_view HandlerRegistry::groupOf(std::string_view name) const {
    const auto it = handlers_.find(std::string(name));
    // The group is the one beginGroup set before add; empty when none was set.
    return it == handlers_.end() ? std::string_view() : std::string_view(it->second.group);
}

}  // namespace kvarnel::layout

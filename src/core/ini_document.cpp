/*
 * Reads and writes INI text while keeping every untouched line byte for byte. parse splits the
 * text into lines, each a body and its own line ending, and reindex maps each lower-cased section
 * name to its first header line, and each section-and-key name to the first key line of that
 * section. Reads look a line up through those maps and split it again. Writes either edit one line
 * in place or insert lines and then reindex, so the stored line indices stay right. text() joins
 * bodies and endings back together.
 */
#include "core/ini_document.h"

#include <stdexcept>

namespace kvarnel::core {
namespace {

// Exactly the six ASCII whitespace characters, so trimming never depends on a locale.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The section name of a header line, or nullopt when the line is none.
std::optional<std::string_view> headerName(std::string_view body) {
    std::string_view t = trim(body);
    if (t.empty() || t.front() != '[') return std::nullopt;
    size_t close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Text after the first ']' is ignored, so "[a] x" names "a". For "[]", close is 1 and the name
    // is empty.
    return trim(t.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;    // trimmed
    std::string_view value;  // trimmed
    size_t valueBegin;       // offset of the trimmed value in the body
    size_t valueEnd;
};

// The key and value of a key line, or nullopt for a blank, comment, header or
// garbage line.
std::optional<KeyLine> keyLine(std::string_view body) {
    std::string_view t = trim(body);
    // Lines starting with '[' are refused here even when headerName rejects them for lacking a
    // ']'. So "[x=1" is garbage, not a key.
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    // The '=' is searched in the untrimmed body so that valueBegin and valueEnd index the body
    // itself. For "  k = v  ", eq is 4, the value "v" spans 6..7.
    size_t eq = body.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view key = trim(body.substr(0, eq));
    if (key.empty()) return std::nullopt;
    size_t begin = eq + 1;
    while (begin < body.size() && isSpace(body[begin])) ++begin;
    size_t end = body.size();
    while (end > begin && isSpace(body[end - 1])) --end;
    return KeyLine{key, body.substr(begin, end - begin), begin, end};
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

// The index's name for `key` within the section whose header is `header`.
std::string keyName(size_t header, std::string_view key) {
    // Prefixes the raw bytes of the header's line index, a fixed sizeof(size_t) long, so one map
    // holds the keys of every section without two sections' names colliding. Keys match without
    // regard to ASCII case.
    std::string name(reinterpret_cast<const char*>(&header), sizeof header);
    name += lowerAscii(key);
    return name;
}

bool hasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

// The sign comes before the hex marker, so "-$10" gives -16. No spaces are allowed anywhere, and
// an empty number after the sign or marker fails.
std::optional<int32_t> parseIniInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hex = false;
    if (!text.empty() && text.front() == '$') {
        hex = true;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;

    // Decimal may reach 2147483648 only so that "-2147483648" parses; the positive case is refused
    // further down. Checking after each digit keeps value far below uint64 overflow.
    const uint64_t limit = hex ? 0xFFFFFFFFu : 2147483648u;  // |INT32_MIN| for decimal
    const uint64_t base = hex ? 16 : 10;
    uint64_t value = 0;
    for (char c : text) {
        int digit = hex ? hexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0) return std::nullopt;
        value = value * base + static_cast<uint64_t>(digit);
        if (value > limit) return std::nullopt;
    }

    if (hex) {
        // A 32-bit pattern, as a cast of the unsigned value would give it.
        uint32_t bits = static_cast<uint32_t>(value);
        // Negation is modulo 2^32, so "-$1" gives 0xFFFFFFFF, that is -1, and "$FFFFFFFF" gives -1
        // as well.
        if (negative) bits = 0u - bits;
        return static_cast<int32_t>(bits);
    }
    if (negative) return static_cast<int32_t>(-static_cast<int64_t>(value));
    if (value > 2147483647u) return std::nullopt;
    return static_cast<int32_t>(value);
}

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    // The document's newline for added lines follows the first line ending. Text without any '\n'
    // leaves newline_ as it was.
    size_t firstLf = text.find('\n');
    if (firstLf != std::string_view::npos) {
        doc.newline_ = firstLf > 0 && text[firstLf - 1] == '\r' ? "\r\n" : "\n";
    }
    size_t pos = 0;
    while (pos < text.size()) {
        size_t lf = text.find('\n', pos);
        if (lf == std::string_view::npos) {
            // A final line without '\n' gets an empty ending, so text() reproduces a missing final
            // break. A text ending in '\n' gets no extra empty line.
            doc.lines_.push_back({std::string(text.substr(pos)), ""});
            break;
        }
        // Only a '\r' right before the '\n' moves into the ending: "a\r\n" gives body "a" and
        // ending "\r\n".
        size_t bodyEnd = lf > pos && text[lf - 1] == '\r' ? lf - 1 : lf;
        doc.lines_.push_back(
            {std::string(text.substr(pos, bodyEnd - pos)), std::string(text.substr(bodyEnd, lf + 1 - bodyEnd))});
        pos = lf + 1;
    }
    doc.reindex();
    return doc;
}

void IniDocument::reindex() {
    sections_.clear();
    keys_.clear();
    // Keys before the first header, and keys under a repeated header, are never indexed.
    std::optional<size_t> header;  // of the section being read, if its first
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view body = lines_[i].body;
        if (auto name = headerName(body)) {
            // A section's later headers and their keys are never found.
            header = sections_.try_emplace(lowerAscii(*name), i).second ? std::optional<size_t>(i) : std::nullopt;
            continue;
        }
        if (!header) continue;
        if (auto kl = keyLine(body)) keys_.try_emplace(keyName(*header, kl->key), i);
    }
}

std::string IniDocument::text() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.body;
        out += line.eol;
    }
    return out;
}

std::optional<size_t> IniDocument::findSection(std::string_view section) const {
    const auto it = sections_.find(lowerAscii(trim(section)));
    if (it == sections_.end()) return std::nullopt;
    return it->second;
}

// The index of the next header line, or lines_.size(). A repeated header also ends the section.
size_t IniDocument::sectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && !headerName(lines_[i].body)) ++i;
    return i;
}

std::optional<size_t> IniDocument::findKey(size_t header, std::string_view key) const {
    const auto it = keys_.find(keyName(header, trim(key)));
    if (it == keys_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> IniDocument::readString(std::string_view section, std::string_view key) const {
    auto header = findSection(section);
    if (!header) return std::nullopt;
    auto line = findKey(*header, key);
    if (!line) return std::nullopt;
    // The dereference relies on indexed lines being key lines. writeString's in-place edit keeps
    // the key, so such a line stays one.
    return std::string(keyLine(lines_[*line].body)->value);
}

int32_t IniDocument::readInt(std::string_view section, std::string_view key, int32_t defaultValue) const {
    auto value = readString(section, key);
    if (!value) return defaultValue;
    // A value that is not a whole integer, such as "12abc", gives the default.
    return parseIniInteger(*value).value_or(defaultValue);
}

bool IniDocument::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // Any nonzero integer reads as true. Text like "true" is no integer and gives the default.
    return readInt(section, key, defaultValue ? 1 : 0) != 0;
}

void IniDocument::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::string_view s = trim(section);
    std::string_view k = trim(key);
    // The trimmed name is checked for emptiness and for ']', which would end the header early. The
    // raw name is checked for line breaks, which would split the line.
    if (s.empty() || s.find(']') != std::string_view::npos || hasLineBreak(section)) {
        throw std::invalid_argument("INI section name cannot be stored: \"" + std::string(section) + "\"");
    }
    if (k.empty() || k.find('=') != std::string_view::npos || k.front() == ';' || k.front() == '[' ||
        hasLineBreak(key)) {
        throw std::invalid_argument("INI key cannot be stored: \"" + std::string(key) + "\"");
    }
    if (hasLineBreak(value)) {
        throw std::invalid_argument("INI value of key \"" + std::string(key) + "\" holds a line break");
    }

    auto header = findSection(section);
    if (!header) {
        // The old last line needs an ending first, or the new header would run onto it.
        if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = newline_;
        lines_.push_back({"[" + std::string(section) + "]", newline_});
        lines_.push_back({std::string(key) + "=" + std::string(value), newline_});
        reindex();
        return;
    }

    if (auto line = findKey(*header, key)) {
        std::string& body = lines_[*line].body;
        KeyLine kl = *keyLine(body);
        // Keep whatever stands before and after the old value.
        size_t tail = kl.value.empty() ? body.size() : kl.valueEnd;
        // Only the value is replaced, so "  k = old  " becomes "  k = new  ". Line numbers and the
        // key stay the same, so no reindex is needed.
        body = body.substr(0, kl.valueBegin) + std::string(value) + body.substr(tail);
        return;
    }

    // The key goes after the section's last non-blank line, so blank lines before the next header
    // stay there. Example: with a header at 0, "a=1" at 1, a blank at 2 and a header at 3, the new
    // key goes in at 2.
    size_t last = *header;  // last non-blank line of the section
    const size_t end = sectionEnd(*header);
    for (size_t i = *header + 1; i < end; ++i) {
        if (!trim(lines_[i].body).empty()) last = i;
    }
    // Only the document's final line can lack an ending. It gets one before a line is inserted
    // after it.
    if (lines_[last].eol.empty()) lines_[last].eol = newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last + 1),
                  Line{std::string(key) + "=" + std::string(value), newline_});
    reindex();
}

void IniDocument::writeInt(std::string_view section, std::string_view key, int32_t value) {
    writeString(section, key, std::to_string(value));
}

void IniDocument::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

}  // namespace kvarnel::core

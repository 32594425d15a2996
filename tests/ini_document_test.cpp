/*
 * Tests a text settings document that is parsed from bytes, read by section and key, and written
 * back. Reads look in the first section whose trimmed header matches case-insensitively, take the
 * first matching trimmed key there, and turn its value into a 32-bit integer through
 * parseIniInteger. Writes replace a value in place, add a missing key after its section's last
 * non-blank line, or append a missing section. Every byte they do not touch is kept, and a new
 * line copies the document's line ending. Names or values that could not be read back throw
 * std::invalid_argument and leave the text as it was.
 */
#include "core/ini_document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace kvarnel::core {
namespace {

// Named once because the literal -2147483648 is the negation of 2147483648, which does not fit
// int32_t.
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

// ---------------------------------------------------------------------------
// Reading

class IniDocumentRead : public ::testing::Test {
protected:
    // One document for every read case, with CRLF endings throughout. It holds a line without '=',
    // a key-less "=5", a ';' comment, a duplicate key differing only in case, and a second
    // "[other]" header after [ Second ].
    const IniDocument doc = IniDocument::parse(
        "; settings and the saved game\r\n"
        "[Other]\r\n"
        "Data76=0\r\n"
        "  data77 =  1  \r\n"
        "Files13=$1F\r\n"
        "Hex=0x1f\r\n"
        "HexUpper=0X1F\r\n"
        "Negative=-42\r\n"
        "Plus=+7\r\n"
        "NegativeHex=-$10\r\n"
        "Garbage=12abc\r\n"
        "Inner=1 2\r\n"
        "Empty=\r\n"
        "OnlyPrefix=0x\r\n"
        "OnlyDollar=$\r\n"
        "OnlySign=-\r\n"
        "Float=1.5\r\n"
        "TooBig=2147483648\r\n"
        "Largest=2147483647\r\n"
        "Smallest=-2147483648\r\n"
        "AllOnes=0xFFFFFFFF\r\n"
        "TooWide=0x100000000\r\n"
        "Zeros=000000000000000000017\r\n"
        "Dup=1\r\n"
        "dup=2\r\n"
        "this line has no equals sign\r\n"
        "=5\r\n"
        ";Commented=9\r\n"
        "\r\n"
        "[ Second ]\r\n"
        "Data76=77\r\n"
        "OnlyInSecond=5\r\n"
        "[other]\r\n"
        "Late=3\r\n");
};

// A value that fails to parse and a key that is absent both give the default. Decimal and
// hexadecimal differ at the top: "2147483648" is refused, yet "0xFFFFFFFF" is taken as the bit
// pattern -1. "0x100000000" needs a ninth hex digit and is refused. "$1F" is 1*16+15 = 31.
TEST_F(IniDocumentRead, Integers) {
    struct Case {
        const char* section;
        const char* key;
        int32_t expected;
    };
    // Chosen so that it cannot be mistaken for any value in the document.
    const int32_t d = 470;  // the default
    const Case cases[] = {
        {"Other", "Data76", 0},
        {"Other", "Data77", 1},      // key trimmed, case-insensitive
        {"OTHER", "DATA76", 0},      // section case-insensitive
        {" Other ", " Data76 ", 0},  // names given with spaces
        {"Other", "Files13", 31},    // "$" hexadecimal
        {"Other", "Hex", 31},        // "0x"
        {"Other", "HexUpper", 31},   // "0X"
        {"Other", "Negative", -42},
        {"Other", "Plus", 7},
        {"Other", "NegativeHex", -16},
        {"Other", "Garbage", d},
        {"Other", "Inner", d},
        {"Other", "Empty", d},
        {"Other", "OnlyPrefix", d},
        {"Other", "OnlyDollar", d},
        {"Other", "OnlySign", d},
        {"Other", "Float", d},
        {"Other", "TooBig", d},
        {"Other", "Largest", 2147483647},
        {"Other", "Smallest", kInt32Min},
        {"Other", "AllOnes", -1},  // 32-bit pattern
        {"Other", "TooWide", d},
        {"Other", "Zeros", 17},
        {"Other", "Dup", 1},  // the first of two wins
        {"Other", "Commented", d},
        {"Other", "", d},  // "=5" has no key
        {"Other", "Missing", d},
        {"Other", "OnlyInSecond", d},  // other sections are not searched
        {"Other", "Late", d},          // nor a second [Other]
        {"Second", "Data76", 77},      // header "[ Second ]" trimmed
        {"Second", "Files13", d},
        {"Missing", "Data76", d},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doc.readInt(c.section, c.key, d), c.expected) << "[" << c.section << "] " << c.key;
    }
}

// Any integer other than zero reads as true: -42, the -1 of AllOnes and the 31 of "$1F". Zero
// reads as false. A value that does not parse, such as "12abc" or the empty one, gives the default
// either way, as a missing key does.
TEST_F(IniDocumentRead, Booleans) {
    struct Case {
        const char* key;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"Data76", true, false},   {"Data77", false, true}, {"Negative", false, true}, {"AllOnes", false, true},
        {"Files13", false, true},  {"Garbage", true, true}, {"Garbage", false, false}, {"Missing", true, true},
        {"Missing", false, false}, {"Empty", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doc.readBool("Other", c.key, c.defaultValue), c.expected)
            << c.key << " with default " << c.defaultValue;
    }
}

// The value comes back trimmed and unparsed. An empty value is present (""), while a missing key,
// a missing section or a line without '=' gives nullopt.
TEST_F(IniDocumentRead, Strings) {
    EXPECT_EQ(doc.readString("Other", "data77"), "1");
    EXPECT_EQ(doc.readString("Other", "Empty"), "") << "an empty value is present";
    EXPECT_EQ(doc.readString("Other", "Missing"), std::nullopt);
    EXPECT_EQ(doc.readString("Missing", "Data76"), std::nullopt);
    EXPECT_EQ(doc.readString("Other", "this line has no equals sign"), std::nullopt);
}

// Stricter than the readers, which trim first: any space is refused. One sign may come before the
// "$" or "0x" prefix, never after it. Leading zeros do not count against the width, so
// "0x0000000000000001" is 1. "$80000000" is the bit pattern of INT32_MIN, and "-0x80000000"
// reaches the same value by negation. Decimal "-2147483649" lies below the range and is refused.
TEST(IniInteger, ParsesOnlyWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"$ff", 255},
        {"0xAbC", 0xABC},
        {"-$1F", -31},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", kInt32Min},
        {"-0x80000000", kInt32Min},
        {"0x0000000000000001", 1},
        {"", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"- 5", std::nullopt},
        {"--5", std::nullopt},
        {"$-1", std::nullopt},
        {"0x0x1", std::nullopt},
        {"1e3", std::nullopt},
        {"x1F", std::nullopt},
        {"$G", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-2147483649", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseIniInteger(c.text), c.expected) << '"' << c.text << '"';
    }
}

// ---------------------------------------------------------------------------
// Writing

TEST(IniDocumentWrite, UnchangedDocumentIsWrittenBackByteForByte) {
    // Parsing alone must change nothing: LF or CRLF endings, a missing final ending, a lone CR, an
    // unclosed header, stray lines, spaces and tabs around names, and bytes that are not ASCII.
    const char* texts[] = {
        "",
        "[Other]\r\nData76=1\r\n",
        "[Other]\nData76=1\n",
        "[Other]\r\nData76=1",
        "\r\n\r\n",
        "; only a comment",
        "garbage\r\n[Other\r\n  key = value with spaces  \r\n\tTab=1\n\r\nlone\rcr\r\n",
        "[Other]\r\nText=\xC5\xBElu\xC5\xA5\xC3\xA1k\r\n\x01\xFF=\r\n",
    };
    for (const char* text : texts) {
        EXPECT_EQ(IniDocument::parse(text).text(), text);
    }
    // sizeof raw - 1 drops only the array's terminating NUL. Building the string with that length
    // keeps the NUL inside the value, so parse and text() must handle it as an ordinary byte.
    const char raw[] = "[A]\r\nk=\0v\r\n";
    const std::string withNul(raw, sizeof raw - 1);
    EXPECT_EQ(IniDocument::parse(withNul).text(), withNul);
}

// The replaced value keeps the spaces around it: "  data77 =  1  " becomes "  data77 =  0  ".
// Sections and keys are matched case-insensitively ("other", "DATA77"). writeBool stores 0 or 1.
TEST(IniDocumentWrite, ReplacingAValueKeepsEveryOtherByte) {
    IniDocument doc = IniDocument::parse(
        "; comment\r\n"
        "[Other]\r\n"
        "Data76=1\r\n"
        "  data77 =  1  \r\n"
        "junk line\r\n"
        "Files13=470\r\n"
        "\r\n"
        "[Second]\r\n"
        "Data77=5\r\n");
    doc.writeBool("Other", "DATA77", false);
    doc.writeInt("other", "Files13", 520);
    EXPECT_EQ(doc.text(),
              "; comment\r\n"
              "[Other]\r\n"
              "Data76=1\r\n"
              "  data77 =  0  \r\n"
              "junk line\r\n"
              "Files13=520\r\n"
              "\r\n"
              "[Second]\r\n"
              "Data77=5\r\n");
    // Only [Other]'s Data77 changed; the same key in [Second] still reads 5.
    EXPECT_EQ(doc.readInt("Other", "Data77", 9), 0);
    EXPECT_EQ(doc.readInt("Second", "Data77", 9), 5);
}

// An empty value is filled in. Of two Dup lines only the first is replaced, the same one a read
// finds.
TEST(IniDocumentWrite, ReplacingAnEmptyValueAndTheFirstOfTwoKeys) {
    IniDocument doc = IniDocument::parse("[Other]\nEmpty=\nDup=1\nDup=2\n");
    doc.writeInt("Other", "Empty", -5);
    doc.writeInt("Other", "Dup", 3);
    EXPECT_EQ(doc.text(), "[Other]\nEmpty=-5\nDup=3\nDup=2\n");
}

// The new line takes the ending the document already uses: CRLF in the first case, LF in the
// second. "[Other]" has no ending to copy and gets CRLF.
TEST(IniDocumentWrite, NewKeyGoesAfterTheLastLineOfItsSection) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        // before the section's trailing blank lines, not into the next section
        {"[Other]\r\nA=1\r\n\r\n\r\n[Next]\r\nB=2\r\n", "[Other]\r\nA=1\r\nC=3\r\n\r\n\r\n[Next]\r\nB=2\r\n"},
        // after a trailing comment, which belongs to the section
        {"[Other]\nA=1\n;end\n", "[Other]\nA=1\n;end\nC=3\n"},
        // a section with nothing but its header
        {"[Other]\r\n[Next]\r\n", "[Other]\r\nC=3\r\n[Next]\r\n"},
        // an unterminated last line gets an ending first
        {"[Other]\nA=1", "[Other]\nA=1\nC=3\n"},
        {"[Other]", "[Other]\r\nC=3\r\n"},
    };
    for (const Case& c : cases) {
        IniDocument doc = IniDocument::parse(c.before);
        doc.writeInt("Other", "C", 3);
        EXPECT_EQ(doc.text(), c.after) << "writing into " << testing::PrintToString(c.before);
    }
}

// Added lines move every line after them: each key must still be found
// where it now stands, for reading and for replacing, and a key of a
// section's second header must stay hidden.
TEST(IniDocumentWrite, KeysAreFoundWhereTheyStandAfterLinesAreAdded) {
    // Each insertion shifts the lines after it. Later writes and reads must locate keys by where
    // they now stand, not where parse first found them.
    IniDocument doc = IniDocument::parse("[A]\nx=1\n[B]\ny=2\n[a]\nhidden=4\n");
    doc.writeInt("A", "z", 3);  // inserted in the middle
    // No [C] exists, so it is appended after the final "[a]" block.
    doc.writeInt("C", "k", 6);  // a new section at the end
    doc.writeInt("b", "Y", 5);  // replaced where it now stands
    doc.writeInt("A", "w", 7);  // inserted again, after z
    EXPECT_EQ(doc.readInt("A", "x", 0), 1);
    EXPECT_EQ(doc.readInt("a", "Z", 0), 3);
    EXPECT_EQ(doc.readInt("A", "w", 0), 7);
    EXPECT_EQ(doc.readInt("B", "y", 0), 5);
    EXPECT_EQ(doc.readInt("C", "k", 0), 6);
    // "hidden" sits under a second header for the same section. Reads never reach it, even after
    // the inserts above moved it.
    EXPECT_EQ(doc.readInt("A", "hidden", -1), -1);
    EXPECT_EQ(doc.text(), "[A]\nx=1\nz=3\nw=7\n[B]\ny=5\n[a]\nhidden=4\n[C]\nk=6\n");
}

// A key above every header does not count as being in [Other], so a new section is still appended.
// The ending is copied from the document, with CRLF when there is none.
TEST(IniDocumentWrite, MissingSectionIsAppendedAtTheEnd) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"", "[Other]\r\nData93=1\r\n"},
        {"[A]\nx=1\n", "[A]\nx=1\n[Other]\nData93=1\n"},
        {"[A]\r\nx=1", "[A]\r\nx=1\r\n[Other]\r\nData93=1\r\n"},
        {"; no sections\n\n", "; no sections\n\n[Other]\nData93=1\n"},
        {"Data93=0\r\n", "Data93=0\r\n[Other]\r\nData93=1\r\n"},  // a key outside any section
    };
    for (const Case& c : cases) {
        IniDocument doc = IniDocument::parse(c.before);
        doc.writeBool("Other", "Data93", true);
        EXPECT_EQ(doc.text(), c.after) << "writing into " << testing::PrintToString(c.before);
    }
}

// A default-constructed document has no line ending to copy, so it writes CRLF. Each new key goes
// after the previous one.
TEST(IniDocumentWrite, SettingsWrittenAtExitIntoAnEmptyDocument) {
    IniDocument doc;
    doc.writeBool("Other", "Data76", true);
    doc.writeBool("Other", "Data77", false);
    doc.writeInt("Other", "Files13", 470);
    doc.writeBool("Other", "Data93", false);
    EXPECT_EQ(doc.text(), "[Other]\r\nData76=1\r\nData77=0\r\nFiles13=470\r\nData93=0\r\n");

    // Written again, the same keys are replaced in place.
    doc.writeBool("Other", "Data77", true);
    // Writing an existing key again replaces it on its own line; no duplicate is added.
    doc.writeInt("Other", "Files13", -1);
    EXPECT_EQ(doc.text(), "[Other]\r\nData76=1\r\nData77=1\r\nFiles13=-1\r\nData93=0\r\n");

    // Parsing the written text again must give back every value written.
    const IniDocument reread = IniDocument::parse(doc.text());
    EXPECT_TRUE(reread.readBool("Other", "Data76", false));
    EXPECT_TRUE(reread.readBool("Other", "Data77", false));
    EXPECT_EQ(reread.readInt("Other", "Files13", 470), -1);
    EXPECT_FALSE(reread.readBool("Other", "Data93", true));
}

// writeInt must produce text that readInt accepts even at both ends of the 32-bit range.
TEST(IniDocumentWrite, ExtremeIntegersRoundTrip) {
    IniDocument doc;
    doc.writeInt("Other", "Min", kInt32Min);
    doc.writeInt("Other", "Max", std::numeric_limits<int32_t>::max());
    EXPECT_EQ(doc.readInt("Other", "Min", 0), kInt32Min);
    EXPECT_EQ(doc.readInt("Other", "Max", 0), std::numeric_limits<int32_t>::max());
}

// Each refused write would produce a line that parse reads differently. An empty or blank section,
// ']' or a newline in a section, an empty key, '=' in a key, a leading ';' or '[', a CR in a key,
// and a line break in a value all qualify.
TEST(IniDocumentWrite, NamesThatCannotBeStoredAreRefused) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"", "Key", "1"},        {"  ", "Key", "1"},         {"Oth]er", "Key", "1"}, {"Other\n", "Key", "1"},
        {"Other", "", "1"},      {"Other", "K=ey", "1"},     {"Other", ";Key", "1"}, {"Other", "[Key", "1"},
        {"Other", "Key\r", "1"}, {"Other", "Key", "1\r\n2"},
    };
    for (const Case& c : cases) {
        // A fresh document for each case, so that the text can be checked as unchanged after the
        // throw.
        IniDocument doc = IniDocument::parse("[Other]\r\nKey=0\r\n");
        EXPECT_THROW(doc.writeString(c.section, c.key, c.value), std::invalid_argument)
            << testing::PrintToString(c.section) << " " << testing::PrintToString(c.key);
        EXPECT_EQ(doc.text(), "[Other]\r\nKey=0\r\n") << "a refused write changes nothing";
    }
}

}  // namespace
}  // namespace kvarnel::core

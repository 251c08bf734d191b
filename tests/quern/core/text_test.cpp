/*
 * Covers the conversions between text and numbers or enums, and the UTF-8 aware scanning, trimming
 * and comparing of strings. Indices into text are byte offsets, while letters may span several
 * bytes, so many cases place a two-byte letter where a byte-wise routine would cut it. Two integer
 * parsers with different contracts appear: numberText::parseInt takes a whole text or nothing, and
 * the stringTools one reads a prefix and moves the caller's index.
 */
#include <gtest/gtest.h>

#include "quern/core/ease_math.h"
#include "quern/core/number_text.h"
#include "quern/core/rectangle_anchor2.h"
#include "quern/core/utf8.h"
#include "quern/core/word_processing.h"

namespace quern {
namespace {

// The values leave gaps and overlap on purpose: both equals jam and cream together, and 4 has no
// name, which lets the flag cases meet a combined name and an unnamed bit.
enum class toppings { none = 0, jam = 1, cream = 2, both = 3, nuts = 64 };

}  // namespace

// A specialization has to stand outside the unnamed namespace, next to its template, and before
// the first use for toppings; hence the namespace is closed above and opened again below.
template <>
inline constexpr bool isFlagEnum<toppings> = true;

namespace {

using namespace stringTools;
using namespace wordProcessing;

// Beyond seven digits the number is rounded and gets an exponent, so 12345678 becomes
// 1.234568E+07. Small numbers switch between 0.0001 and 0.00001, and negative zero loses its sign.
TEST(NumberText, FloatsHaveSevenDigitsAndACapitalExponent) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},    {-0.0f, "0"},         {1.0f / 3, "0.3333333"},    {0.0001f, "0.0001"},
        {1e-5f, "1E-05"}, {1234567, "1234567"}, {12345678, "1.234568E+07"}, {-HUGE_VALF, "-Infinity"},
        {NAN, "NaN"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(numberText::toString(value), text);
    }
}

// 2.5 and -1.25 are exact in binary, so they are true halves and show the direction of rounding. A
// result that rounds to zero drops its minus, as -0.4 does, and 9.999 carries over into a new
// digit.
TEST(NumberText, PatternsPadAndRoundHalvesAwayFromZero) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {2.5, "0", "3"},        {-0.4, "0", "0"},       {7, "00", "07"},
        {-1.25, "0.0", "-1.3"}, {1.5, "0.##", "1.5"},   {0.5, "#.00", ".50"},
        {12, "D4", "0012"},     {9.999, "F2", "10.00"}, {1234567, "N0", "1,234,567"},
        {1.5, "", "1.5"},
    };
    for (const auto& [value, pattern, text] : cases) {
        EXPECT_EQ(numberText::format(value, pattern), text);
    }
    EXPECT_THROW(numberText::format(1, "Q"), std::invalid_argument);
}

TEST(NumberText, ParsingTakesWholeTextsOnly) {
    EXPECT_EQ(numberText::parseInt(" +12\n"), 12);
    EXPECT_EQ(numberText::parseFloat("-.5e1"), -5);
    // The last text is one above the largest 32-bit int and is refused, not wrapped.
    for (const char* text : {"", "+-1", "1.0", "12x", "2147483648"}) {
        EXPECT_FALSE(numberText::parseInt(text)) << text;
    }
}

// The value 67 is written with the largest fitting name, both for 3, and then nuts for 64. For 5
// the bit 4 has no name, so the whole value falls back to its number, which parse accepts as well.
TEST(EnumText, NamesFlagsAndNumbersRoundTrip) {
    const std::pair<toppings, const char*> cases[] = {
        {toppings::none, "none"}, {toppings::both | toppings::nuts, "both, nuts"}, {toppings{5}, "5"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(enumExtensions::toString(value), text);
        EXPECT_EQ(enumExtensions::parse<toppings>(text), value);
    }

    EXPECT_EQ(enumExtensions::toString(easeType{35}), "35");
    EXPECT_EQ(enumExtensions::parse<easeType>("punchInverted"), easeType::punchInverted);
    // Two names share one value here, and parsing takes either.
    EXPECT_EQ(enumExtensions::parse<rectangleAnchor2>("horizontalSpan"), rectangleAnchor2::centerX);
    for (const char* text : {"", "Jam", "jam,"}) {
        EXPECT_THROW(enumExtensions::parse<toppings>(text), std::invalid_argument) << text;
    }
}

// The cases are a stray continuation byte, a cut-off letter, a wrong second byte, an overlong
// form, half a surrogate pair and a byte that UTF-8 does not use. Each reports size 1, so a loop
// stepping by size moves on and can pick up the next good letter.
TEST(Utf8, BrokenSequencesReadAsOneReplacementByte) {
    for (const char* text : {"\x85", "\xC3", "\xC3(", "\xC0\x80", "\xED\xA0\x80", "\xFF\x80\x80\x80"}) {
        EXPECT_EQ(utf8::at(text, 0).code, utf8::replacement);
        EXPECT_EQ(utf8::at(text, 0).size, 1);
    }
    // The upper case of ÿ lies outside Latin-1, and signs without case pass through unchanged.
    EXPECT_EQ(utf8::toUpper("åäö ÿ łś жё 😀"), "ÅÄÖ Ÿ ŁŚ ЖЁ 😀");
}

// The second byte of Å is 0x85 and that of à is 0xA0. Read as single Latin-1 characters these are
// a line break and a no-break space, so a byte-wise test would split the letters.
TEST(StringTools, BytesInsideLettersAreNotWhiteSpace) {
    std::string copied;
    int i = 0;
    EXPECT_TRUE(readLowerCaseUntil(copied, i, 99, "Å à\u00A0B=c", '=', true));
    EXPECT_EQ(copied, "åàb");

    EXPECT_EQ(utf8::trim("\u00A0Åà "), "Åà");
    EXPECT_FALSE(isWhiteSpaceOrNewLine('\x85'));
    EXPECT_TRUE(isPrintAndNotWhite('\x85'));
    EXPECT_EQ(replace("ÅÄà", "Å", '_'), "_Äà");
    // The second argument is a set of letters to strip. Ä shares its first byte with Å and must
    // stay whole.
    EXPECT_EQ(toStringTrimmed("ÅÄbÅ ", "Å "), "Äb");
}

TEST(StringTools, CaseIsIgnoredExceptByCompareAt) {
    EXPECT_TRUE(equalsAnyCase("RÄV", "räv"));
    EXPECT_FALSE(equalsAnyCase("räven", "räv"));
    EXPECT_TRUE(equalsAnyCase("", ""));
    // An absent text equals nothing, not even an empty one.
    EXPECT_FALSE(equalsAnyCase(std::nullopt, ""));
    EXPECT_TRUE(containsAnyCase("abc", ""));
    EXPECT_TRUE(findMatch("Rödräv", "RÄV", stringSearchOptions::endsWithAnyCase));
    // An empty search text is not a match here, unlike in containsAnyCase above.
    EXPECT_FALSE(findMatch("abc", "", stringSearchOptions::contains));
    EXPECT_FALSE(compareAtAnyCase("Hellos", 0, "HELLO"));
    EXPECT_TRUE(compareAtAnyCase("Hellos", 1, "ello"));
}

TEST(StringTools, SearchesReachTheEndOfTheText) {
    EXPECT_EQ(findInString("xab", "ab", 0, 1, wordPosition::start), 1);
    EXPECT_EQ(findInString("abcab", "ab", 0, 1, wordPosition::end), 2);
    // Searching backwards from 4 finds the later "ab" and reports 3, where it begins.
    EXPECT_EQ(findInString("abcab", "ab", 4, -1, wordPosition::end), 3);
    // Counting starts at index 1 and finds the words at 2 and 4. Hits do not overlap, so "aaa"
    // holds "aa" once.
    EXPECT_EQ(wordCount("ababab", "ab", 1), 2);
    EXPECT_EQ(wordCount("aaa", "aa", 0), 1);
    EXPECT_THROW(wordCount("a", "", 0), std::invalid_argument);
}

// Comma and dot both start a fraction, and halves round away from zero: -12,7 gives -13 and ",5"
// gives 1. The dot in "7." is not consumed because no digit follows. Empty text counts as the
// number 0. Values beyond 32 bits wrap, so 4294967297, which is 2^32 + 1, gives 1.
TEST(StringTools, ParseIntRoundsAFractionAndStopsBehindIt) {
    const struct {
        const char* text;
        bool isNumber;
        int value, end;
    } cases[] = {
        {"-12,7x", true, -13, 5},    {"12-3", true, 12, 2}, {"3.49", true, 3, 4},
        {",5", true, 1, 2},          {"7.", true, 7, 1},    {"", true, 0, 0},
        {"x1", false, 0, 0},         {",x", false, 0, 1},   {".", false, 0, 0},
        {"4294967297", true, 1, 10},
    };
    for (const auto& [text, isNumber, value, end] : cases) {
        int i = 0;
        // Starting at 99 shows that a failed parse also writes its result, namely 0.
        int parsed = 99;
        EXPECT_EQ(parseInt(text, i, parsed), isNumber) << text;
        EXPECT_EQ(std::pair(parsed, i), std::pair(value, end)) << text;
    }
}

// 7384 seconds are 2 * 3600 + 3 * 60 + 4. A zero part is dropped along with its separator, but a
// span of zero still shows its seconds.
TEST(StringTools, TimeSpansLeaveOutZeroParts) {
    const std::pair<double, const char*> cases[] = {
        {0, "00s"}, {75, "1m 15s"}, {120, "2m"}, {3605, "1h 05s"}, {7384, "2h 3m 04s"}};
    for (const auto& [seconds, expected] : cases) {
        std::string text;
        formatTimeSpan(text, seconds, "00", "s", "0", "m", "0", "h", ' ');
        EXPECT_EQ(text, expected);
    }
}

TEST(WordProcessing, ScannersStopWhereTheyReport) {
    const std::string text = "  a;b=c\r\nd(e)";
    int i = 0;
    EXPECT_EQ(scanWhile(text, i, " "), 2);
    // The scan meets the stop character ';' at 3 before it reaches '=', so it fails and leaves the
    // index on the stop character.
    EXPECT_FALSE(scanUntil(text, i, '=', ";"));
    EXPECT_EQ(i, 3);
    EXPECT_TRUE(scanUntilNewline(text, i));
    // For "\r\n" the index rests on the '\n' at 8.
    EXPECT_EQ(i, 8);
    EXPECT_FALSE(scanUntil(text, i, "a", wordPosition::start));
    EXPECT_EQ(i, 8);

    std::string between = "old";
    EXPECT_EQ(extractBetween(text, between, '(', ')', 0), 12);
    EXPECT_EQ(between, "e");
    // A single separator has to occur twice, and the text has one ';'. The failure also clears the
    // output.
    EXPECT_EQ(extractBetween(text, between, ';', 0), -1);
    EXPECT_EQ(between, "");
}

TEST(WordProcessing, LineInfoCountsCharactersAndWholeLineBreaks) {
    // Index 6 is the byte of 'd'. The two bytes of å count as one character and "\r\n" as one line
    // break.
    EXPECT_EQ(lineInfoAtIndex("ab\r\nåd", 6), "Line: 2 Position: 2");
    EXPECT_EQ(lineInfoAtIndex("ab", 0), "Line: -1 Position: 0");
    EXPECT_EQ(lineInfoAtIndex("ab", 4), "Position: 2");
}

}  // namespace
}  // namespace quern

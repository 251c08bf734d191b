/*
 * Pins how attributes store and convert values, how nodes look up and share their parts, and how
 * the writer lays a tree out. Reading is forgiving: an unreadable number gives zero, and a default
 * applies only when the attribute is absent. Enums and the strict lookups throw instead. The
 * writer picks its layout from the number of attributes, the line length and the node's layout
 * options, and it leaves the node itself unchanged.
 */
#include "quern/core/xml_node.h"

#include <gmock/gmock.h>

#include "quern/core/loop_mode.h"
#include "quern/core/point_rect2.h"

namespace quern {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

/// An element "e" with an attribute of the value 1 for each name.
xmlNode withAttributes(const std::vector<std::string>& names, xmlLayoutOptions layout = xmlLayoutOptions::Auto) {
    xmlNode node("e");
    node.layoutOptions = layout;
    for (const std::string& name : names) {
        node.createAttribute(name, 1);
    }
    return node;
}

TEST(XmlAttribute, OnlyAddSplitsAText) {
    // The constructor keeps "a b" as one value. The add below splits at each space, so the outer
    // and doubled spaces leave empty values.
    xmlAttribute attribute("v", "a b");
    attribute.add(" a  b ");
    EXPECT_EQ(attribute.combinedValues('|'), "a b||a||b|");
}

TEST(XmlAttribute, StoresEachKindOfValue) {
    // The byte is written as the number 65 and not as a letter, the bool with a capital, and the
    // enum by its name.
    xmlAttribute attribute("v", 0.5f, 3, std::uint8_t{65}, true, loopMode::pingPong);
    // Adding an attribute takes over its values and drops its name.
    attribute.add(xmlAttribute("other", "x"));
    EXPECT_EQ(attribute.ToString(), R"(v="0.5 3 65 True pingPong x")");

    // The rectangle is given by two corners but stored as position and size: 10 - 2 = 8 and 7 - 3
    // = 4.
    attribute.add(pointRect2({2, 3}, {10, 7}));
    EXPECT_EQ(attribute.value(), "2 3 8 4");
}

// Reading skips leading text, as in "x=3", and ignores a unit behind the number; the e in "2em"
// does not start an exponent. A byte out of range gives 0, not a clamped value. A comma groups
// digits for floats, so "2,500" is 2500 there but 0 as an int, and a fraction such as 2.5 also
// reads as 0.
TEST(XmlAttribute, ReadsAreTolerant) {
    const struct {
        xmlValue value;
        int asInt, asByte;
        float asFloat;
        bool asBool;
    } cases[] = {
        {"12px", 12, 12, 12, true},       {"x=3", 3, 3, 3, false},
        {"-300", -300, 0, -300, false},   {"2em", 2, 2, 2, false},
        {"2,500", 0, 0, 2500, false},     {"3-4", 0, 0, 0, false},
        {"TRUE", 0, 0, 0, true},          {"", 0, 0, 0, false},
        {2.5f, 0, 0, 2.5f, false},        {1.0f, 1, 1, 1, false},
        {std::int64_t{1}, 1, 1, 1, true},
    };
    for (const auto& [value, asInt, asByte, asFloat, asBool] : cases) {
        const xmlAttribute attribute("v", value);
        SCOPED_TRACE(attribute.ToString());
        EXPECT_EQ(attribute.valueInt(), asInt);
        EXPECT_EQ(attribute.valueByte(), asByte);
        EXPECT_EQ(attribute.valueFloat(), asFloat);
        EXPECT_EQ(attribute.valueBool(), asBool);
        // There is one value, so index 1 is past the end and yields 0 without throwing.
        EXPECT_EQ(attribute.tryGetFloat(1), 0);
    }
}

TEST(XmlAttribute, ExtremeFloatsReadBackAsWritten) {
    for (const float number : {1e-5f, -2.5e-12f, 3e20f, HUGE_VALF, -HUGE_VALF}) {
        // The value goes through two attributes before it is read, so storing it again must not
        // cost precision either.
        EXPECT_EQ(xmlAttribute("v", xmlAttribute("v", number).value()).valueFloat(), number);
    }
}

TEST(XmlNode, CreatingKeepsAnAttributesPlaceAndSettingMovesItLast) {
    xmlNode node = withAttributes({"c", "b", "a"}, xmlLayoutOptions::None);
    // Creating an existing attribute replaces its values in place, so b stays ahead of a. Setting
    // c takes it from the front and appends it. The layout None keeps this order visible, because
    // the writer does not sort.
    node.createAttribute("b", "two words");
    node.setAttribute("c", std::make_shared<xmlAttribute>("c", 3));
    EXPECT_EQ(node.ToString(), R"(<e b="two words" a="1" c="3"/>)");
}

TEST(XmlNode, DefaultsApplyOnlyToAbsentAttributes) {
    const xmlNode node("e", xmlAttribute("n", "abc", "def"), xmlAttribute("mode", "loop"));
    // Names are case-sensitive, so "N" is absent and gives the default, while "n" exists but holds
    // no number and gives 0.
    EXPECT_EQ(node.tryGetAttributeInt("N", 7), 7);
    EXPECT_EQ(node.tryGetAttributeInt("n", 7), 0);
    EXPECT_EQ(node.tryGetAttributeString("n", ""), "abc def");
    EXPECT_EQ(node.tryGetAttributeEnum("mode", loopMode::none), loopMode::loop);
    EXPECT_THROW(node.tryGetAttributeEnum("n", loopMode::none), std::invalid_argument);
}

TEST(XmlNode, StrictLookupsExplainThemselvesAndChangeNothing) {
    const xmlNode node = withAttributes({"w", "h"});
    EXPECT_THAT([&] { node.findChild("x"); }, ThrowsMessage<std::runtime_error>(StrEq("Could not find child \"x\"!")));
    EXPECT_THAT([&] { node.getAttribute("id"); },
                ThrowsMessage<std::runtime_error>(StrEq(R"(Could not find attribute "id" in <e h="1" w="1"/>)")));
    EXPECT_THROW(node.getChild(0), std::out_of_range);
    // The message above lists h before w, yet the node keeps its own order, so sorting for output
    // must not touch the attributes.
    EXPECT_EQ(node.attributes[0]->name, "w");
}

// Both parents hold the same node, not copies. The attribute is added after sharing and is still
// counted at both places, which with the parent's own makes 3.
TEST(XmlNode, AChildCanBeShared) {
    const auto child = std::make_shared<xmlNode>("c");
    xmlNode parent = withAttributes({"id"});
    parent.add(child);
    parent.createChild("other").add(child);

    child->createAttribute("id");
    EXPECT_EQ(parent.countChildrenRecursiveByAttribute("id"), 3);
}

TEST(XmlWriter, SortsAttributesAlphabeticallyAndCascadesFive) {
    // Letters are compared without case first, with ä beside a; between equal letters the lower
    // case goes first.
    EXPECT_EQ(withAttributes({"Z", "B", "b", "ä"}).ToString(), R"(<e ä="1" b="1" B="1" Z="1"/>)");

    std::string text;
    // Five attributes are enough to give each its own line, one level deeper than the element.
    // Underscore sorts before digits, and digits before letters.
    withAttributes({"ab", "a1", "a_b", "c", "a"}).ToString(1, text);
    EXPECT_EQ(text, "\t<e\n\t\ta=\"1\"\n\t\ta_b=\"1\"\n\t\ta1=\"1\"\n\t\tab=\"1\"\n\t\tc=\"1\"\n\t/>");
}

TEST(XmlWriter, GroupsTwentyAttributesByLetter) {
    // With b and a1 to a18 there are 19 names and no gaps. The twentieth switches on a blank line
    // between groups of different first letters.
    std::vector<std::string> names{"b"};
    while (names.size() < 19) {
        names.push_back("a" + std::to_string(names.size()));
    }
    EXPECT_THAT(withAttributes(names).ToString(), testing::EndsWith("\"\n\tb=\"1\"\n/>"));

    names.push_back("a");
    EXPECT_THAT(withAttributes(names).ToString(), testing::EndsWith("\"\n\n\tb=\"1\"\n/>"));
}

TEST(XmlWriter, WrapsBeyondAHundredCharacters) {
    // The name has 94 characters but 95 bytes. Length is counted in characters, so this still fits
    // on one line, and a single further letter pushes b onto the next.
    const std::string fits = "å" + std::string(93, 'a');
    EXPECT_EQ(withAttributes({fits, "b"}, xmlLayoutOptions::None).ToString(), "<e " + fits + "=\"1\" b=\"1\"/>");
    EXPECT_EQ(withAttributes({fits + "a", "b"}, xmlLayoutOptions::None).ToString(),
              "<e " + fits + "a=\"1\" \n\tb=\"1\"\n/>");
}

// An element with children writes no text of its own, so "dropped" disappears. Text in a leaf is
// written unescaped, as "<5>" shows.
TEST(XmlWriter, LaysChildrenOutAndDropsTheTextBesideThem) {
    xmlNode node("p");
    node.valueString = "dropped";
    node.createChild("b2").valueString = "<5>";
    node.createChild("a");
    node.createChild("b1");
    EXPECT_EQ(node.ToString(), "<p>\n\t<b2><5></b2>\n\t<a/>\n\t<b1/>\n</p>");

    node.layoutOptions = xmlLayoutOptions::SeparateChildren;
    EXPECT_EQ(node.ToString(), "<p>\n\t<b2><5></b2>\n\n\t<a/>\n\n\t<b1/>\n\n</p>");

    // Sorting puts childless elements first, so a, which has just gained a child, follows b1 and
    // b2 despite its name. The blank line now falls only between these two groups.
    node.layoutOptions |= xmlLayoutOptions::SortChildren;
    node.findChild("a").createChild("x");
    EXPECT_EQ(node.ToString(), "<p>\n\t<b1/>\n\t<b2><5></b2>\n\n\t<a>\n\t\t<x/>\n\t</a>\n</p>");
}

TEST(XmlWriter, WritesADeclarationWithOneQuestionMarkAtEachEnd) {
    // The question mark is part of the name, and such an element closes with "?>" instead of "/>".
    EXPECT_EQ(xmlNode("?xml", xmlAttribute("version", "1.0")).ToString(), R"(<?xml version="1.0"?>)");
}

}  // namespace
}  // namespace quern

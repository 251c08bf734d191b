// The text form of elements. It is stored in preferences and records, so the layout is fixed to the character.

#include <algorithm>

#include "quern/core/string_tools.h"
#include "quern/core/utf8.h"
#include "quern/core/xml_node.h"

namespace quern {
namespace {

constexpr std::size_t maxInlineAttributes = 4;
constexpr std::size_t minGroupedAttributes = 20;
constexpr int maxLineLength = 100;

/// Tells where the first letter changes along a sorted list of names.
class letterGroups {
public:
    // The first name never starts a group, so alpha, arc, beta gives true at beta alone. Each call
    // remembers its name, so ask once for each name, in list order.
    bool startsNewGroup(std::string_view name) {
        const char32_t initial = stringTools::tryGet(name, 0, none);
        const bool changed = previous != none && previous != initial;
        previous = initial;
        return changed;
    }

private:
    static constexpr char32_t none = 0;

    char32_t previous = none;
};

template <class List, class Compare>
void sortBy(List& list, Compare compare) {
    // Stable, so elements that compare equal keep their order and writing again gives the same
    // text.
    std::ranges::stable_sort(list, [=](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}

void startLine(int tabs, std::string& builder) {
    builder += '\n';
    builder.append(tabs, '\t');
}

void writeCascadedAttributes(const xmlNode& node, int tabs, std::string& builder) {
    // Letter groups need a sorted list. The extra line break at a new letter leaves an empty line.
    const bool grouped =
        node.getLayoutFlag(xmlLayoutOptions::SortAttributes) && node.attributes.size() >= minGroupedAttributes;

    letterGroups groups;
    for (const auto& attribute : node.attributes) {
        if (grouped && groups.startsNewGroup(attribute->name)) {
            builder += '\n';
        }
        startLine(tabs + 1, builder);
        attribute->ToString(builder);
    }
    startLine(tabs, builder);
}

void writeInlineAttributes(const xmlNode& node, int tabs, std::string& builder) {
    // Line length is counted from behind the tag name, and later from behind the indentation, so
    // neither uses up the limit.
    std::size_t lineStart = builder.size();
    bool wrapped = false;
    for (const auto& attribute : node.attributes) {
        builder += ' ';
        // The check comes before the attribute is written, so its own length does not count: at
        // 100 characters, space included, it still joins this line; at 101 it starts the next.
        if (utf8::length(std::string_view(builder).substr(lineStart)) > maxLineLength) {
            startLine(tabs + 1, builder);
            lineStart = builder.size();
            wrapped = true;
        }
        attribute->ToString(builder);
    }

    if (wrapped) {
        startLine(tabs, builder);
    }
}

void writeChildren(xmlNode& node, int tabs, std::string& builder) {
    // A single child counts as unsorted, so SeparateChildren still applies to it.
    const bool sorted = node.count() > 1 && node.getLayoutFlag(xmlLayoutOptions::SortChildren);
    if (sorted) {
        sortBy(node.children, xmlNode::defaultCompareNodes);
    }

    letterGroups groups;
    for (xmlNode& child : node) {
        builder += '\n';
        // Children are ordered by their child count before their name, so a letter can come back:
        // childless a and b followed by an a with children make two breaks.
        if (sorted && groups.startsNewGroup(child.name)) {
            builder += '\n';
        }
        child.ToString(tabs + 1, builder);
        if (!sorted && node.getLayoutFlag(xmlLayoutOptions::SeparateChildren)) {
            builder += '\n';
        }
    }
    startLine(tabs, builder);
}

}  // namespace

std::string xmlNode::ToString() {
    std::string text;
    ToString(0, text);
    return text;
}

void xmlNode::ToString(int tabs, std::string& builder) {
    builder.append(tabs, '\t');
    nodeString(tabs, builder);
    // In these cases nodeString has already ended the tag with "?>" or "/>", so the two conditions
    // must change together.
    if (isDeclarator() || (!hasChildren() && !hasValue())) {
        return;
    }

    if (hasChildren()) {
        writeChildren(*this, tabs, builder);
    } else {
        builder += valueString;
    }
    builder += "</" + name + '>';
}

std::string xmlNode::nodeString() {
    std::string text;
    nodeString(0, text);
    return text;
}

void xmlNode::nodeString(int tabs, std::string& builder) {
    // Sorting comes first because writeCascadedAttributes compares neighbouring letters. The
    // default layout, Auto, includes this bit.
    if (getLayoutFlag(xmlLayoutOptions::SortAttributes)) {
        sortBy(attributes, defaultCompareAttributes);
    }

    builder += '<' + name;
    if (attributes.size() > maxInlineAttributes && getLayoutFlag(xmlLayoutOptions::CascadeAttributes)) {
        writeCascadedAttributes(*this, tabs, builder);
    } else {
        writeInlineAttributes(*this, tabs, builder);
    }
    builder += isDeclarator() ? "?>" : (hasChildren() || hasValue() ? ">" : "/>");
}

}  // namespace quern

/*
 * Converts enumeration values to text and back through a table of names and values. Parsing tries
 * the whole text as a number, then ORs together the values of comma-separated names. Writing looks
 * for one member equal to the whole value, then, for flags, splits the value into names, and
 * otherwise falls back to the number.
 */
#include "quern/core/enum_extensions.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "quern/core/number_text.h"
#include "quern/core/utf8.h"

namespace quern::enumExtensions {
namespace {

/// Names the bits of `value`, preferring the members that cover most. Empty when some bit has no name.
std::string flagNames(enumTable members, int value) {
    std::vector<enumMember> largestFirst(members.begin(), members.end());
    std::ranges::stable_sort(largestFirst, std::ranges::greater{}, &enumMember::value);

    std::string names;
    for (const enumMember& member : largestFirst) {
        if (member.value != 0 && (value & member.value) == member.value) {
            names = std::string(member.name) + (names.empty() ? "" : ", ") + names;
            // Clearing the bits keeps smaller members from naming them again: with A=1, B=2, AB=3
            // and C=4, the value 7 takes C, then AB, and gives "AB, C".
            value &= ~member.value;
        }
    }
    return value == 0 ? names : std::string();
}

}  // namespace

std::vector<enumMember> namedMembers(std::span<const engine::EnumName> probed) {
    std::vector<enumMember> members;
    for (const engine::EnumName& candidate : probed) {
        if (!candidate.name().empty()) {
            members.emplace_back(candidate.name(), candidate.value);
        }
    }
    return members;
}

int parse(enumTable members, std::string_view text) {
    if (const auto number = numberText::parseInt(text)) {
        return *number;
    }

    int value = 0;
    // The `<=` sends an empty text, or the piece after a trailing comma, to the lookup too, so
    // "A," throws unless a member has an empty name.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const auto member = std::ranges::find(members, utf8::trim(text.substr(start, end - start)), &enumMember::name);
        if (member == members.end()) {
            throw std::invalid_argument("\"" + std::string(text) + "\" names no member of the enumeration.");
        }
        value |= member->value;
        start = end + 1;
    }
    return value;
}

std::string toString(enumTable members, int value, bool isFlags) {
    if (const auto member = std::ranges::find(members, value, &enumMember::value); member != members.end()) {
        return std::string(member->name);
    }

    const std::string names = isFlags ? flagNames(members, value) : std::string();
    return names.empty() ? std::to_string(value) : names;
}

}  // namespace quern::enumExtensions

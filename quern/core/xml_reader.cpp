/*
 * Turns document text into a tree of xmlNode objects in one forward pass. readDocument steps over
 * whatever precedes the root, then readElement and readContent call each other, one level deeper
 * for each child. They all share the position `_itter`, which only moves forward. A position at or
 * past the end stops the loops, so a text that is cut off yields a partial tree rather than an
 * error.
 */
#include "quern/core/xml_reader.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "quern/core/utf8.h"
#include "quern/core/xml_globals_sheet.h"

namespace quern {
namespace {

constexpr int minDocumentLength = 8;
constexpr std::size_t maxCharacterSize = 4;
constexpr std::size_t sectionOpeningSize = 4;
constexpr std::string_view declarationOpening = "<?xml";

/// Up to this many attributes, comparing every pair is quicker than hashing.
constexpr std::size_t fewAttributes = 16;

// Eight characters take at most 32 bytes, so counting stops there however long the text is.
bool isTooShort(std::string_view text) {
    return utf8::length(text.substr(0, minDocumentLength * maxCharacterSize)) < minDocumentLength;
}

// Above sixteen attributes nothing is compared and true only means that the caller has to hash
// them. Up to that, each name is looked for among the earlier ones, and finding nothing returns
// `later` itself.
bool mayRepeatNames(const xmlNode::attributeList& attributes) {
    if (attributes.size() > fewAttributes) {
        return true;
    }

    for (auto later = attributes.begin(); later != attributes.end(); ++later) {
        if (std::ranges::find(attributes.begin(), later, (*later)->name, &xmlAttribute::name) != later) {
            return true;
        }
    }
    return false;
}

/// Of attributes with the same name, only the last one stays.
void dropOverriddenAttributes(xmlNode::attributeList& attributes) {
    if (!mayRepeatNames(attributes)) {
        return;
    }

    std::unordered_set<std::string_view> seen;
    // Going backwards meets the last of each name first, so a=1 b=2 a=3 leaves b=2 a=3. The views
    // in the set stay good because an attribute is released only when its name did not go in.
    for (auto attribute = attributes.rbegin(); attribute != attributes.rend(); ++attribute) {
        if (!seen.insert((*attribute)->name).second) {
            attribute->reset();
        }
    }
    std::erase(attributes, nullptr);
}

}  // namespace

std::shared_ptr<xmlNode> xmlReader::readDocument(const std::function<void(const xmlNode&)>& onDeclaration) {
    if (isTooShort(_text)) {
        return nullptr;
    }

    while (_itter + 2 < _text.size()) {
        // Any "<?" is read as the xml declaration. readAttributes normally stops on its '?', the
        // step after the callback passes that, and the next round passes the '>'.
        if (standsOn("<?")) {
            xmlNode declaration("?xml");
            _itter += declarationOpening.size();
            readAttributes(declaration);
            onDeclaration(declaration);
            ++_itter;
        } else if (standsOn("<!-")) {
            skipSection("-->");
        } else if (!standsOn("<") || standsOn("<![")) {
            ++_itter;
        } else if (standsOn("<!")) {
            skipPast('>');
        } else {
            return readElement(1);
        }
    }
    return nullptr;
}

std::shared_ptr<xmlNode> xmlReader::readElement(int depth) {
    if (depth > xmlCollection::maxDepth) {
        throw std::runtime_error("XML elements are nested more than " + std::to_string(xmlCollection::maxDepth) +
                                 " deep.");
    }

    auto node = std::make_shared<xmlNode>(readName());
    readAttributes(*node);
    // Without a closing tag the text may be incomplete, so it is dropped; attributes and children
    // stay.
    if (!readContent(*node, depth)) {
        node->valueString.clear();
    }

    // Children are reported before their parent. On false the position jumps to the end, which
    // unwinds every level: the enclosing elements lose their text but are still reported.
    if (_onNodeParsed && !_onNodeParsed(*node)) {
        _itter = _text.size();
    }
    return node;
}

std::string xmlReader::readName() {
    std::string name;
    for (; !atEnd() && _text[_itter] != '/' && _text[_itter] != '>' && whiteSpaceSize() == 0; ++_itter) {
        if (_text[_itter] != '<') {
            name += _text[_itter];
        }
    }
    return name;
}

void xmlReader::readAttributes(xmlNode& node) {
    while (!atEnd() && _text[_itter] != '/' && _text[_itter] != '>' && _text[_itter] != '?') {
        if (const int size = whiteSpaceSize()) {
            _itter += size;
            continue;
        }

        const std::size_t nameStart = _itter;
        skipPast('=');
        // With no '=' left, skipPast lands on size + 1. An '=' as the last character gives exactly
        // size and still makes an attribute, one without values.
        if (_itter > _text.size()) {
            break;
        }
        readValues(
            *_attributes.emplace_back(std::make_shared<xmlAttribute>(_text.substr(nameStart, _itter - 1 - nameStart))));
    }

    dropOverriddenAttributes(_attributes);
    node.attributes.assign(std::make_move_iterator(_attributes.begin()), std::make_move_iterator(_attributes.end()));
    _attributes.clear();
}

void xmlReader::readValues(xmlAttribute& attribute) {
    // Whatever follows the '=' is taken for the opening quote.
    const std::size_t start = atEnd() ? _text.size() : _itter + utf8::at(_text, _itter).size;
    _itter = start;
    skipPast('"');

    std::string_view rest = _text.substr(start, _itter - start);
    attribute.values.reserve(std::ranges::count(rest, xmlCollection::valueSplit) + 1);

    // A space or the closing quote ends a value, so one that the text cuts off is lost.
    const auto endsValue = [](char c) { return c == xmlCollection::valueSplit || c == '"'; };
    // For a="1 2" `rest` starts as 1 2" and gives "1" and "2"; a="" gives one empty value.
    for (auto end = std::ranges::find_if(rest, endsValue); end != rest.end();
         end = std::ranges::find_if(rest, endsValue)) {
        const std::string_view value(rest.begin(), end);
        if (_globals) {
            attribute.add(_globals->resolveString(value));
        } else {
            attribute.values.emplace_back(std::in_place_type<std::string>, value);
        }
        rest.remove_prefix(value.size() + 1);
    }
}

bool xmlReader::readContent(xmlNode& node, int depth) {
    while (!atEnd()) {
        const char character = _text[_itter];
        // Whichever closing tag comes next ends this element; its name is not compared.
        if (standsOn("/>") || standsOn("</")) {
            skipPast('>');
            return true;
        }

        if (character != '<') {
            // The '>' of the opening tag is still ahead when reading starts. It is left out of the
            // text, as is a later one.
            if (character != '>') {
                node.valueString += character;
            }
            ++_itter;
        } else if (standsOn("<![")) {
            skipSection("]]>");
        } else if (standsOn("<!-")) {
            skipSection("-->");
        } else if (standsOn("<!") || _itter + 1 == _text.size()) {
            ++_itter;
        } else {
            node.add(readElement(depth + 1));
        }
    }
    return false;
}

void xmlReader::skipSection(std::string_view terminator) {
    // The search starts behind the opening, so the dashes of "<!-->" do not also close it. A
    // terminator counts only if more text follows. Otherwise, in a text of 20 with a terminator of
    // 3, reading resumes at 18, too near the end for readDocument to go on.
    const std::size_t start = _itter + sectionOpeningSize;
    const std::size_t giveUpAt = _text.size() - terminator.size();
    const std::size_t found = _text.find(terminator, start);
    _itter = found < giveUpAt ? found + terminator.size() : std::max(start, giveUpAt) + 1;
}

void xmlReader::skipPast(char character) {
    _itter = std::min(_text.find(character, _itter), _text.size()) + 1;
}

int xmlReader::whiteSpaceSize() const {
    const char byte = _text[_itter];
    // Settles printable ASCII without decoding. Bytes above 127 fail the test whether char is
    // signed or not.
    if (byte > ' ' && byte <= '~') {
        return 0;
    }

    const auto [code, size] = utf8::at(_text, _itter);
    return utf8::isWhiteSpace(code) ? size : 0;
}

}  // namespace quern

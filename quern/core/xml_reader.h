#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "quern/core/xml_collection.h"

namespace quern {

/// One pass over the text of a document, on behalf of `xmlCollection`. The arguments must outlive it.
class xmlReader {
public:
    xmlReader(std::string_view text, const xmlParsedNode& onNodeParsed, const xmlGlobalsSheet* globals)
        : _text(text), _onNodeParsed(onNodeParsed), _globals(globals) {}

    /// Reads up to the end of the root element and returns it; null when there is none.
    std::shared_ptr<xmlNode> readDocument(const std::function<void(const xmlNode&)>& onDeclaration);

private:
    /// Reads from a '<' and stops behind the element's last '>'.
    std::shared_ptr<xmlNode> readElement(int depth);
    std::string readName();

    /// Reads until a '/', '>' or '?' stands where an attribute could start.
    void readAttributes(xmlNode& node);
    void readValues(xmlAttribute& attribute);

    /// Reads text and children, and tells whether the element was closed.
    bool readContent(xmlNode& node, int depth);

    /// Passes over a comment or a character-data section.
    void skipSection(std::string_view terminator);
    void skipPast(char character);

    /// The size in bytes of the white space character that the reader stands on; 0 on anything else.
    int whiteSpaceSize() const;

    bool atEnd() const { return _itter >= _text.size(); }
    bool standsOn(std::string_view markup) const { return !atEnd() && _text.substr(_itter).starts_with(markup); }

    std::string_view _text;
    const xmlParsedNode& _onNodeParsed;
    const xmlGlobalsSheet* _globals;
    std::size_t _itter = 0;  ///< The read position; it may lie past the end.
    xmlNode::attributeList
        _attributes;  ///< Those of the tag being read, gathered here to size the element's list once.
};

}  // namespace quern

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "quern/core/xml_node.h"

namespace quern {

class xmlGlobalsSheet;

/// Hears of each element as it is completed; returning false stops the reading.
using xmlParsedNode = std::function<bool(xmlNode&)>;

/// An XML document in the framework's own dialect: double-quoted attributes, raw text, no entities.
/// Malformed text reads as far as it goes; only an unknown encoding or too deep a nesting throws std::runtime_error.
class xmlCollection {
public:
    static constexpr std::string_view xmlVersion = "1.0";
    static constexpr std::string_view xmlDefaultEncoding = "utf-16";
    static constexpr char valueSplit = ' ';

    /// How deep elements may nest. The reader recurses, and stored text must not overflow its stack.
    static constexpr int maxDepth = 512;

    /// A document whose root is an empty element named "Undefined".
    xmlCollection() = default;

    /// A document around an existing tree.
    explicit xmlCollection(std::shared_ptr<xmlNode> root_) : root(std::move(root_)) {}
    explicit xmlCollection(xmlNode root_) : root(std::make_shared<xmlNode>(std::move(root_))) {}

    /// Parses a text, replacing `$name$` in its attribute values when a sheet is given.
    explicit xmlCollection(std::string_view data, std::shared_ptr<const xmlGlobalsSheet> globals = nullptr);

    /// Parses a file; throws std::runtime_error when it cannot be read.
    static xmlCollection load(const std::string& path);

    /// Replaces the root by that of a text.
    void loadData(std::string_view datastring);

    /// Replaces the root by that of a file and returns true; throws std::runtime_error when it cannot be read.
    bool loadFile(const std::string& file);

    /// The encoding that the declaration names. The text itself is always UTF-8.
    std::string encodingString() const { return std::string(_encoding); }

    /// The sheet of variables, or null.
    const xmlGlobalsSheet* globalsResolver() const { return _globals.get(); }

    /// The declaration line and the root element.
    std::string ToString() const;
    void ToString(std::string& builder) const;

    std::shared_ptr<xmlNode> root = std::make_shared<xmlNode>();
    std::string sourcePath;  ///< The file or resource that the document came from.
    xmlParsedNode onNodeParsed;

private:
    void applyDeclaration(const xmlNode& declaration);

    std::string_view _encoding = xmlDefaultEncoding;
    std::shared_ptr<const xmlGlobalsSheet> _globals;
};

}  // namespace quern

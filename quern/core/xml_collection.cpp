#include "quern/core/xml_collection.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "quern/core/string_tools.h"
#include "quern/core/utf8.h"
#include "quern/core/xml_reader.h"

namespace quern {
namespace {

struct encodingName {
    std::string_view standard;
    std::string_view alias = standard;
};

constexpr encodingName knownEncodings[] = {
    {"utf-8"}, {"utf-16", "utf-16le"}, {"utf-16", "unicode"},    {"utf-16BE"},    {"utf-32", "utf-32le"}, {"utf-32BE"},
    {"utf-7"}, {"us-ascii", "ascii"},  {"iso-8859-1", "latin1"}, {"iso-8859-15"}, {"windows-1252"},
};

std::string_view standardEncodingName(const std::string& name) {
    for (const auto& [standard, alias] : knownEncodings) {
        if (stringTools::equalsAnyCase(name, standard) || stringTools::equalsAnyCase(name, alias)) {
            return standard;
        }
    }
    throw std::runtime_error('"' + name + "\" is not a valid encoding");
}

[[noreturn]] void throwFileError(const std::string& file) {
    const std::string reason = std::generic_category().message(errno);
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();

    std::error_code ignored;
    if (!folder.empty() && !std::filesystem::exists(folder, ignored)) {
        throw std::runtime_error("Error loading xml file \"" + file + "\", file not found!");
    }
    throw std::runtime_error(reason + " : " + file);
}

std::string readFileBytes(const std::string& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) {
        throwFileError(file);
    }

    std::string bytes;
    char block[BUFSIZ];
    while (const std::size_t count = std::fread(block, 1, sizeof block, stream.get())) {
        bytes.append(block, count);
    }
    if (std::ferror(stream.get())) {
        throwFileError(file);
    }
    return bytes;
}

}  // namespace

xmlCollection::xmlCollection(std::string_view data, std::shared_ptr<const xmlGlobalsSheet> globals)
    : _globals(std::move(globals)) {
    loadData(data);
}

xmlCollection xmlCollection::load(const std::string& path) {
    xmlCollection document;
    document.loadFile(path);
    return document;
}

void xmlCollection::loadData(std::string_view datastring) {
    // The old tree lives until the end, in case the text is a part of it.
    const std::shared_ptr<xmlNode> oldRoot = std::exchange(root, std::make_shared<xmlNode>());

    xmlReader reader(datastring, onNodeParsed, _globals.get());
    if (auto parsed = reader.readDocument([this](const xmlNode& declaration) { applyDeclaration(declaration); })) {
        root = std::move(parsed);
    }
}

bool xmlCollection::loadFile(const std::string& file) {
    const std::string text = utf8::fromFileBytes(readFileBytes(file));
    _encoding = "utf-8";
    sourcePath = file;
    loadData(text);
    return true;
}

std::string xmlCollection::ToString() const {
    std::string text;
    ToString(text);
    return text;
}

void xmlCollection::ToString(std::string& builder) const {
    builder.append("<?xml version=\"").append(xmlVersion).append("\" encoding=\"").append(_encoding).append("\" ?>\n");
    if (root) {
        root->ToString(0, builder);
    } else {
        builder += "<null/>\n";
    }
}

void xmlCollection::applyDeclaration(const xmlNode& declaration) {
    if (const xmlAttribute* encoding = declaration.tryGetAttribute("encoding")) {
        _encoding = xmlDefaultEncoding;  // What remains when the name is refused.
        _encoding = standardEncodingName(encoding->value());
    }
}

}  // namespace quern

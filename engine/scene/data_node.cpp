/*
 * Turns YAML text into a tree of `DataNode` values and reads single nodes as typed values. `parse`
 * converts the whole document at once, and the readers check form and content only when a value is
 * asked for. Faults of either stage end as a `DataError` that begins with file and line.
 */
#include "engine/scene/data_node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <mutex>
#include <set>

namespace engine {

namespace {

constexpr int maximumDepth = 200;

/// Nodes point to their file's name, so the names are kept for good.
const std::string* internFileName(std::string_view name) {
    static std::mutex guard;  // Files are parsed ahead on threads.
    static std::set<std::string> names;
    const std::scoped_lock lock(guard);
    // A set does not move its elements, so the pointer outlasts later insertions; a known name
    // yields the string already stored.
    return &*names.emplace(name).first;
}

DataNode convert(const YAML::Node& source, const std::string* file, int depth) {
    DataNode node;
    node.file = file;
    // The parser counts lines from 0.
    node.line = source.Mark().line + 1;
    if (depth > maximumDepth) node.fail("nested too deeply");
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Text;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const auto& item : source) node.items.push_back(convert(item, file, depth + 1));
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& pair : source) {
            DataNode entry = convert(pair.second, file, depth + 1);
            entry.key = pair.first.Scalar();
            // The entry takes the line of its key, as a list or map below it may begin further
            // down.
            entry.line = pair.first.Mark().line + 1;
            // `find` answers null unless the kind is already `Map`, so the kind has to be set
            // before this loop.
            if (node.find(entry.key)) entry.fail(fmt::format("'{}' is given twice", entry.key));
            node.items.push_back(std::move(entry));
        }
    }
    return node;
}

// True only if the whole text is used up: "12px" fails. The leading plus is removed because
// `from_chars` does not take one.
template <class Number, class... Base>
bool parseWhole(std::string_view text, Number& number, Base... base) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

DataNode DataNode::parse(const std::string& source, std::string_view fileName) {
    try {
        return convert(YAML::Load(source), internFileName(fileName), 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const DataNode* DataNode::find(std::string_view entry) const {
    if (!isMap()) return nullptr;
    for (const DataNode& item : items) {
        if (item.key == entry) return &item;
    }
    return nullptr;
}

DataNode* DataNode::find(std::string_view entry) {
    return const_cast<DataNode*>(std::as_const(*this).find(entry));
}

// An empty node passes and gives its empty text, so `asFloat` then reports that '' is not a
// number.
const std::string& DataNode::asText() const {
    if (!isText() && !isEmpty()) fail("expected a single value");
    return text;
}

float DataNode::asFloat() const {
    float number = 0;
    if (!parseWhole(asText(), number)) fail(fmt::format("'{}' is not a number", text));
    return number;
}

long long DataNode::asInteger() const {
    long long number = 0;
    const std::string_view digits = asText();
    // `from_chars` knows no prefix, so it is cut off: "0x1F" is read as "1F" in base 16, giving
    // 31. A number too large for the type is refused as well.
    const bool valid = digits.starts_with("0x") ? parseWhole(digits.substr(2), number, 16) : parseWhole(digits, number);
    if (!valid) fail(fmt::format("'{}' is not a whole number", text));
    return number;
}

bool DataNode::asBool() const {
    // `asText` comes first, so a list or map fails there.
    if (asText() != "true" && text != "false") fail(fmt::format("'{}' is neither true nor false", text));
    return text == "true";
}

const std::vector<DataNode>& DataNode::asList() const {
    if (!isList() && !isEmpty()) fail("expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::asMap() const {
    if (!isMap() && !isEmpty()) fail("expected names with values");
    return items;
}

void DataNode::fail(std::string_view message) const {
    throw DataError(fmt::format("{}:{}: {}", file ? *file : "data", line, message));
}

}  // namespace engine

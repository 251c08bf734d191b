#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in a scene file or data asset. The message begins with file and line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The file that the message begins with.
    std::string file() const {
        const std::string_view message = what();
        return std::string(message.substr(0, message.find(':')));
    }

    bool reported = false;  ///< The user has been told of it already.
};

/// One value of a YAML file, which knows where it was written.
struct DataNode {
    enum class Kind { Empty, Text, List, Map };

    /// Reads a whole document; throws `DataError`.
    static DataNode parse(const std::string& source, std::string_view fileName);

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isText() const { return kind == Kind::Text; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// The entry of a map, or null.
    const DataNode* find(std::string_view entry) const;
    DataNode* find(std::string_view entry);

    /// The typed readers throw `DataError` for a value of another form.
    const std::string& asText() const;
    float asFloat() const;
    long long asInteger() const;
    bool asBool() const;
    const std::vector<DataNode>& asList() const;
    const std::vector<DataNode>& asMap() const;

    /// Throws a `DataError` that names this node's file and line.
    [[noreturn]] void fail(std::string_view message) const;

    Kind kind = Kind::Empty;
    std::string key;  ///< Set on the entries of a map.
    std::string text;
    std::vector<DataNode> items;
    const std::string* file = nullptr;
    int line = 0;
};

}  // namespace engine

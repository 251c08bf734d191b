#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/data_node.h"

namespace engine {

/// A YAML file, by the lower-case path of its resource.
struct YamlFile {
    std::string path;  ///< As spelt on disk.
    std::string file;
};
using YamlFiles = std::map<std::string, YamlFile, std::less<>>;

/// Parses a YAML file on a thread beside the frames, and every one that its values name, and theirs in turn, so that
/// loading finds them parsed. A path with a template's parameter in it, "pictures/<item>", stands for every file whose
/// path begins as it does. Each document can be taken as soon as it is parsed, while the thread goes on with the rest.
/// For the resource loader's own use.
class DocumentsAhead {
public:
    DocumentsAhead() = default;
    DocumentsAhead(const DocumentsAhead&) = delete;
    DocumentsAhead& operator=(const DocumentsAhead&) = delete;
    ~DocumentsAhead() { drop(); }

    /// Begins with the file at that lower-case path; those in `known` are not parsed. Drops what ran before.
    void start(std::string first, std::shared_ptr<const YamlFiles> files, std::set<std::string, std::less<>> known);
    /// Whether a start has not yet been dropped or taken whole.
    bool started() const { return worker_.valid(); }
    /// The document at that lower-case path, if it is among those to parse: once the thread has parsed it, or parsed
    /// here if it has not begun with it. Nothing for a path that is not, or whose file proved damaged: loading it says
    /// what is wrong.
    std::optional<DataNode> take(const std::string& path);
    /// Waits for all, and hands over what was parsed.
    std::map<std::string, DataNode> takeAll();
    /// Waits for all, and forgets what was parsed.
    void drop();

private:
    void work();
    /// Parses a file that was due, with the lock let go meanwhile, and makes what it names due.
    std::optional<DataNode> parse(const std::string& path, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<const YamlFiles> files_;
    std::set<std::string, std::less<>> known_;  ///< All that is, was or will be parsed, and what was there before.
    std::deque<std::string> due_;               ///< In the order they were named, so that a scene's own come first.
    std::deque<std::string> dueLast_;           ///< Those that a path with a parameter stands for.
    std::set<std::string, std::less<>> parsing_;
    std::map<std::string, DataNode> parsed_;
    std::future<void> worker_;
};

}  // namespace engine

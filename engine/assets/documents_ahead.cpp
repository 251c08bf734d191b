#include "engine/assets/documents_ahead.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/assets/resources.h"

namespace engine {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

/// Adds the lower-case paths of the YAML files that a node's values name, and to `some` those that a path with a
/// parameter stands for, of which a game most often uses one.
void collectNamed(const DataNode& node, const YamlFiles& files, std::vector<std::string>& into,
                  std::vector<std::string>& some) {
    if (node.isText() && !node.text.empty()) {
        std::string path = lowerCase(node.text);
        if (const std::size_t parameter = path.find('<'); parameter != std::string::npos) {
            const std::string start = path.substr(0, parameter);
            for (auto file = files.lower_bound(start); start.find('/') != std::string::npos && file != files.end();
                 ++file) {
                if (!file->first.starts_with(start)) break;
                some.push_back(file->first);
            }
        } else if (files.contains(path)) {
            into.push_back(std::move(path));
        }
    }
    for (const DataNode& item : node.items) collectNamed(item, files, into, some);
}

}  // namespace

void DocumentsAhead::start(std::string first, std::shared_ptr<const YamlFiles> files,
                           std::set<std::string, std::less<>> known) {
    drop();
    files_ = std::move(files);
    known_ = std::move(known);
    if (!files_->contains(first) || !known_.insert(first).second) return;
    due_.push_back(std::move(first));
    // One thread: all share one heap (`heap::reuseLargeBuffers`), at whose lock more would only queue, and slow the
    // frames that build the scene meanwhile.
    worker_ = std::async(std::launch::async, [this] { work(); });
}

void DocumentsAhead::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // A file being parsed on the frames' thread may name more.
        changed_.wait(lock, [this] { return !due_.empty() || !dueLast_.empty() || parsing_.empty(); });
        std::deque<std::string>& next = due_.empty() ? dueLast_ : due_;
        if (next.empty()) return;

        const std::string path = std::move(next.front());
        next.pop_front();
        if (std::optional<DataNode> document = parse(path, lock)) parsed_.emplace(path, std::move(*document));
    }
}

std::optional<DataNode> DocumentsAhead::parse(const std::string& path, std::unique_lock<std::mutex>& lock) {
    parsing_.insert(path);
    lock.unlock();
    std::optional<DataNode> document;
    std::vector<std::string> named;
    std::vector<std::string> some;
    try {
        const YamlFile& file = files_->at(path);
        document = DataNode::parse(Resources::readFile(file.file), file.path + ".yaml");
        collectNamed(*document, *files_, named, some);
    } catch (...) {
        // Loading it parses it again, and says what is wrong; and a loader waiting for it must not wait for good.
    }
    lock.lock();
    for (std::string& next : named) {
        if (known_.insert(next).second) due_.push_back(std::move(next));
    }
    for (std::string& next : some) {
        if (known_.insert(next).second) dueLast_.push_back(std::move(next));
    }
    parsing_.erase(path);
    changed_.notify_all();
    return document;
}

std::optional<DataNode> DocumentsAhead::take(const std::string& path) {
    if (!started()) return {};
    std::unique_lock lock(mutex_);
    // Sooner parsed here than after what the thread has yet to do.
    for (std::deque<std::string>* list : {&due_, &dueLast_}) {
        const auto waiting = std::ranges::find(*list, path);
        if (waiting == list->end()) continue;
        list->erase(waiting);
        return parse(path, lock);
    }
    changed_.wait(lock, [&] { return !parsing_.contains(path); });
    const auto found = parsed_.find(path);
    if (found == parsed_.end()) return {};
    std::optional<DataNode> document = std::move(found->second);
    parsed_.erase(found);
    return document;
}

std::map<std::string, DataNode> DocumentsAhead::takeAll() {
    if (worker_.valid()) worker_.get();
    return std::exchange(parsed_, {});
}

void DocumentsAhead::drop() {
    if (worker_.valid()) worker_.wait();
    worker_ = {};
    files_.reset();
    known_.clear();
    due_.clear();
    dueLast_.clear();
    parsing_.clear();
    parsed_.clear();
}

}  // namespace engine

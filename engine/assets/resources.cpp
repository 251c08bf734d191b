/*
 * Keeps an index of the files in the resource folders by lower-case path, and makes resources from
 * it when they are asked for. A scan fills the index, either here or on a thread whose result
 * `setFolders` takes over. `load` first tries the path's YAML document, which gives a template or
 * a data asset, and then the loaders of the registered types. What was made is remembered by
 * object id, in its entry or in `madeByLoaders`, and given again while it lives. The index has no
 * lock; the scanning thread fills a listing of its own.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "engine/assets/documents_ahead.h"
#include "engine/assets/file_digests.h"
#include "engine/assets/resource_files.h"
#include "engine/platform/application.h"
#include "engine/scene/tree_builder.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

/// One file of a resource. There are thousands, so its place on disk is worked out when asked for, not kept.
struct EntryFile {
    // With its dot, as on disk. It is compared letter for letter, so ".PNG" is not found as
    // ".png".
    std::string extension;
    // If "UI/Cup.png" made the entry and "ui/cup.txt" joined it, the second file keeps "ui/cup"
    // here.
    std::string spelling;  ///< The path without the extension, where its letters differ from the entry's.
    std::size_t folder;    ///< Of the resource folders.
};

/// All the files that share one resource path, and what has been made of them.
struct Entry {
    std::string path;  ///< As spelt on disk.
    // At most one for each extension. Empty once a rescan no longer finds the files, while the
    // entry itself stays.
    std::vector<EntryFile> files;
    std::unique_ptr<DataNode> document;
    // Survives a rescan, so an object that is still alive is given again even if its file has
    // changed.
    ObjectId described;  ///< What the document gave.
};

/// What the resource folders hold.
struct Listing {
    std::map<std::string, Entry> entries;  ///< By lower-case path.
    FileDigests digests;
};

std::vector<std::string> resourceFolders;
// `startingWith` relies on the order of the keys, and `loadDescribed` on references to entries
// staying valid while others are looked up.
std::map<std::string, Entry> entries;  ///< By lower-case path.
FileDigests digests;
// The type is part of the key because one path can give several assets, such as a picture and a
// text.
std::map<std::pair<const TypeInfo*, std::string>, ObjectId> madeByLoaders;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::string_view fileName(std::string_view path) {
    // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return path.substr(path.rfind('/') + 1);
}

Entry* findEntry(std::string_view path) {
    const auto found = entries.find(lowerCase(path));
    return found == entries.end() ? nullptr : &found->second;
}

const EntryFile* findFileOf(const Entry& entry, std::string_view extension) {
    const auto found = std::ranges::find(entry.files, extension, &EntryFile::extension);
    return found == entry.files.end() ? nullptr : &*found;
}

/// The file on disk, as the folder's listing spelt it.
std::string placeOf(const Entry& entry, const EntryFile& file) {
    const std::string& spelling = file.spelling.empty() ? entry.path : file.spelling;
    return (fs::path(resourceFolders.at(file.folder)) / (spelling + file.extension)).string();
}

/// What `Resources::prepare` is parsing, and the YAML files that it may look in.
DocumentsAhead documentsAhead;
std::shared_ptr<const YamlFiles> yamlFiles;

/// Gives the entries what `Resources::prepare` has parsed, once all is done.
void adoptDocumentsAhead() {
    // The wait in `takeAll` is for a start that is still held. An entry that has its document
    // keeps it, since pointers to it may have been handed out by `ResourceFiles::document`.
    if (!documentsAhead.started()) return;
    for (auto& [path, document] : documentsAhead.takeAll()) {
        const auto entry = entries.find(path);
        if (entry != entries.end() && !entry->second.document) {
            entry->second.document = std::make_unique<DataNode>(std::move(document));
        }
    }
}

/// The folders that `Resources::scanAhead` is reading, and what it found there.
std::vector<std::string> foldersAhead;
std::future<Listing> entriesAhead;

/// Adds the files of the resource folder with that index, below `prefix`, which is `folder` below it.
void scan(std::size_t index, const fs::path& folder, const std::string& prefix, std::map<std::string, Entry>& into) {
    std::error_code error;
    // With the error code given, a folder that cannot be opened counts as empty instead of
    // throwing.
    for (const auto& file : fs::directory_iterator(folder, error)) {
        const std::string name = file.path().filename().string();
        if (name.starts_with('.')) continue;
        if (file.is_directory(error)) {
            scan(index, file.path(), prefix + name + '/', into);
            continue;
        }
        // The stem loses just the last extension: "cup.big.png" becomes "cup.big" and ".png".
        std::string path = prefix + file.path().stem().string();
        std::string extension = file.path().extension().string();
        Entry& entry = into[lowerCase(path)];
        if (entry.path.empty()) entry.path = path;
        if (findFileOf(entry, extension)) continue;  // The first folder that has it wins.
        // An empty spelling tells `placeOf` to use the entry's own, which spares a copy for most
        // files with one spelling.
        if (path == entry.path) path.clear();
        entry.files.push_back({std::move(extension), std::move(path), index});
    }
}

// Adds to `into` without clearing it, so the caller decides what stays. The verdicts are forgotten
// first, as the files may be new. Folders are taken in order, since the earlier one wins.
void scan(const std::vector<std::string>& folders, std::map<std::string, Entry>& into, FileDigests& lists) {
    FileDigests::forget();
    lists = {};
    for (std::size_t index = 0; index < folders.size(); ++index) {
        scan(index, folders[index], "", into);
        lists.read(folders[index]);
    }
}

/// The template or data asset of the YAML file at that path; null without one, and for a scene.
Object* loadDescribed(std::string_view path) {
    const DataNode* document = ResourceFiles::document(path);
    // A map with `objects` but no `asset` is a scene, which is not loaded here.
    if (!document || (document->find("objects") && !document->find("asset"))) return nullptr;
    Entry& entry = *findEntry(path);
    if (Object* loaded = entry.described.get()) return loaded;
    // Called before the references are followed: if A names B and B names A, the second request
    // for A finds it by this id.
    const auto remember = [&](Object& made) { entry.described = made.objectId(); };
    if (document->find("asset")) return &ResourceFiles::makeAsset(*document, nullptr, fileName(entry.path), remember);
    return &TreeBuilder::buildTemplate(*document, fileName(entry.path), remember);
}

Object* loadWith(const TypeInfo& type, std::string_view path) {
    if (!type.loader) return nullptr;
    const std::pair key(&type, lowerCase(path));
    if (const auto known = madeByLoaders.find(key); known != madeByLoaders.end() && known->second.alive()) {
        return known->second.get();
    }
    const Handle<Asset> asset = type.loader(path).as<Asset>();
    // A failure is not remembered, so the next request runs the loader again.
    if (!asset) return nullptr;
    const Entry* entry = findEntry(path);
    if (asset->name().empty()) asset->setName(fileName(entry ? entry->path : path));
    madeByLoaders[key] = asset.objectId();
    return asset.get();
}

bool claimsFile(const TypeInfo& type, const Entry& entry) {
    return std::ranges::any_of(type.extensions,
                               [&](const std::string& extension) { return findFileOf(entry, extension); });
}

/// A scene, template or package that cannot be read leaves the app unable to go on; it is told so at once, wherever
/// the error is caught.
Object* loadDescribedOrReport(std::string_view path) {
    try {
        return loadDescribed(path);
    } catch (DataError& error) {
        // Where one load runs inside another, the error passes through this catch at each level.
        // The flag lets the innermost report it, and `throw;` hands on the same object with the
        // flag set.
        if (!std::exchange(error.reported, true)) Application::reportDamagedFile(error.file(), error.what());
        throw;
    }
}

}  // namespace

void Resources::scanAhead(std::vector<std::string> folders) {
    foldersAhead = folders;
    // The thread has its own copy of the folders and its own listing, so the index in use stays
    // untouched until `setFolders`.
    entriesAhead = std::async(std::launch::async, [folders = std::move(folders)] {
        Listing found;
        scan(folders, found.entries, found.digests);
        return found;
    });
}

void Resources::setFolders(std::vector<std::string> folders) {
    documentsAhead.drop();
    yamlFiles.reset();
    // Compared before `folders` is moved from. The same folders in another order do not match,
    // since the order decides which file wins.
    const bool scanned = entriesAhead.valid() && std::exchange(foldersAhead, {}) == folders;
    resourceFolders = std::move(folders);
    madeByLoaders.clear();
    if (scanned) {
        // Waits for the scan if it is still running, and rethrows what it threw.
        Listing found = entriesAhead.get();
        entries = std::move(found.entries);
        digests = std::move(found.digests);
        return;
    }
    // Letting go of a future from `std::async` waits for its thread, so a scan of other folders
    // ends here and its result is dropped.
    entriesAhead = {};
    // `rescan` keeps the entries, so those of the former folders have to go first.
    entries.clear();
    rescan();
}

const std::vector<std::string>& Resources::folders() {
    return resourceFolders;
}

void Resources::rescan() {
    documentsAhead.drop();
    yamlFiles.reset();
    // The entries stay for the sake of `described`; their files and documents go, and with them
    // every pointer that `ResourceFiles::document` gave.
    for (auto& [path, entry] : entries) {
        entry.files.clear();
        entry.document.reset();
    }
    scan(resourceFolders, entries, digests);
}

Object* Resources::load(std::string_view path, const detail::ReferenceKind& kind) {
    if (Object* described = loadDescribedOrReport(path)) {
        if (kind.cast(described)) return described;
        // A template also answers for the first component on its root that fits the kind asked
        // for.
        if (const auto* root = dynamic_cast<SceneObject*>(described)) {
            const auto component = std::ranges::find_if(root->components(), kind.cast);
            if (component != root->components().end()) return *component;
        }
    }
    // A type with a loader is asked directly, whether or not it claims the file's extension. That
    // is how a ".png" can be loaded as a `TextAsset`, which does not claim it.
    if (kind.assetType && kind.assetType->loader) return loadWith(*kind.assetType, path);
    const Entry* entry = findEntry(path);
    // For a kind without a loader of its own, each type that claims one of the files is tried
    // until a result fits.
    for (const TypeInfo* type : TypeRegistry::instance().all()) {
        Object* loaded = entry && claimsFile(*type, *entry) ? loadWith(*type, path) : nullptr;
        if (loaded && kind.cast(loaded)) return loaded;
    }
    return nullptr;
}

void Resources::prepare(std::string_view path) {
    // Starting anew drops what ran before, so its documents are moved into the entries first. This
    // waits for a preparation still under way.
    adoptDocumentsAhead();
    std::set<std::string, std::less<>> known;
    // Built once and used again until `rescan` or `setFolders` resets it.
    if (!yamlFiles) {
        auto files = std::make_shared<YamlFiles>();
        for (const auto& [lower, entry] : entries) {
            if (const EntryFile* yaml = findFileOf(entry, ".yaml"))
                files->emplace(lower, YamlFile{entry.path, placeOf(entry, *yaml)});
        }
        yamlFiles = std::move(files);
    }
    for (const auto& [lower, entry] : entries) {
        if (entry.document) known.insert(lower);
    }
    documentsAhead.start(lowerCase(path), yamlFiles, std::move(known));
}

void ResourceFiles::dropPrepared() {
    documentsAhead.drop();
}

std::vector<std::string> Resources::list(std::string_view folder) {
    // The slash keeps "ui" from matching "uinew/cup". An empty folder stays empty and lists
    // everything.
    return ResourceFiles::startingWith(folder.empty() || folder.ends_with('/') ? std::string(folder)
                                                                               : fmt::format("{}/", folder));
}

std::optional<std::string> Resources::findFile(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) {
    const Entry* entry = findEntry(path);
    if (!entry) return {};
    // The caller's order of extensions decides, not the order in which the files were found.
    for (const std::string_view extension : extensions) {
        if (const EntryFile* file = findFileOf(*entry, extension)) return placeOf(*entry, *file);
    }
    return {};
}

std::string Resources::readFile(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(fmt::format("{}: cannot be read", file));
    std::ostringstream content;
    content << stream.rdbuf();
    std::string read = std::move(content).str();
    // The digests go by the exact string, so `file` should be passed on just as `findFile` gave
    // it.
    digests.check(file, read);
    return read;
}

void Resources::checkFile(const std::string& file) {
    digests.check(file);
}

const DataNode* ResourceFiles::document(std::string_view path) {
    const auto file = Resources::findFile(path, {".yaml"});
    if (!file) return nullptr;
    Entry& entry = *findEntry(path);
    if (!entry.document) {
        // Nothing comes back for a damaged file either; it is then parsed below, where the error
        // is thrown.
        if (std::optional<DataNode> ahead = documentsAhead.take(lowerCase(path))) {
            entry.document = std::make_unique<DataNode>(std::move(*ahead));
        }
    }
    if (!entry.document) {
        entry.document = std::make_unique<DataNode>(DataNode::parse(Resources::readFile(*file), entry.path + ".yaml"));
    }
    return entry.document.get();
}

std::vector<std::string> ResourceFiles::startingWith(std::string_view prefix) {
    const std::string lower = lowerCase(prefix);
    std::vector<std::string> paths;
    // Keys with the same beginning lie together: for "ui/c" the walk starts at "ui/cup" and ends
    // at "ui/door".
    for (auto at = entries.lower_bound(lower); at != entries.end() && at->first.starts_with(lower); ++at) {
        if (!at->second.files.empty()) paths.push_back(at->second.path);
    }
    return paths;
}

Asset& ResourceFiles::makeAsset(const DataNode& node, const TypeInfo* defaultType, std::string_view defaultName,
                                const std::function<void(Asset&)>& onMade) {
    const DataNode* typeName = node.find("asset");
    const TypeInfo* type = typeName ? TypeRegistry::instance().find(typeName->asText()) : defaultType;
    std::unique_ptr<Object> made = type && type->create ? type->create() : nullptr;
    // Also covers a null `made`, from an unknown type or one that cannot be created. The lines
    // below count on `fail` not returning.
    if (!dynamic_cast<Asset*>(made.get())) {
        node.fail(typeName ? fmt::format("unknown kind of asset '{}'", typeName->text) : "say which `asset` this is");
    }
    auto& asset = static_cast<Asset&>(ObjectStore::adopt(std::move(made), *type));
    const DataNode* name = node.find("name");
    asset.setName(name ? name->text : defaultName);
    onMade(asset);

    // Works on a copy, as `node` belongs to the caller. `asset` and `name` have been dealt with
    // and are not fields of the type.
    DataNode fields = node;
    std::erase_if(fields.items, [](const DataNode& entry) { return entry.key == "asset" || entry.key == "name"; });
    try {
        // The cast to `void*` gives the address of the whole object, whatever its class, for a
        // reader that takes an untyped pointer.
        type->read(dynamic_cast<void*>(&asset), fields, nullptr);
        asset.onFieldsSet();
        asset.checkRead(fields);
    } catch (...) {
        // The store already holds the asset, so a half-read one has to be destroyed here before
        // the error goes on.
        destroyNow(&asset);
        throw;
    }
    return asset;
}

}  // namespace engine

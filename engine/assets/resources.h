#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The app's packaged files. A resource's path has no extension, and its case does not matter.
class Resources {
public:
    /// Starts reading what the folders hold, on a thread, for the next `setFolders` with the same folders to take.
    static void scanAhead(std::vector<std::string> folders);
    /// Sets the folders that hold the resources, and lists their files. Of two files with one path the first holds.
    static void setFolders(std::vector<std::string> folders);
    static const std::vector<std::string>& folders();
    /// Lists the files again, after some were written.
    static void rescan();

    /// The asset, the template (`SceneObject`) or the component on a template's root at that path; none when there
    /// is none. It is loaded once and shared. A faulty file throws `DataError`.
    template <class T>
    static Handle<T> load(std::string_view path) {
        return dynamic_cast<T*>(load(path, detail::FieldOps<Handle<T>>::kind()));
    }
    /// All resources of that class in a folder and below it, ordered by path.
    template <class T>
    static std::vector<Handle<T>> loadAll(std::string_view folder) {
        std::vector<Handle<T>> found;
        for (const std::string& path : list(folder)) {
            if (auto resource = load<T>(path)) found.push_back(resource);
        }
        return found;
    }
    static Object* load(std::string_view path, const detail::ReferenceKind& kind);
    /// Reads and parses, on a thread, the YAML file at that path and those that it names, and they name in turn, so
    /// that loading it soon, behind a cover, need not wait for them. Harmless for a path without one.
    static void prepare(std::string_view path);

    /// The paths of the resources in a folder and below it, in order.
    static std::vector<std::string> list(std::string_view folder);
    /// The file on disk for a resource with the first of these extensions (".png") that exists.
    static std::optional<std::string> findFile(std::string_view path,
                                               std::initializer_list<std::string_view> extensions);
    /// The content of a file that `findFile` gave; throws `DataError` when it cannot be read, or when it is not the
    /// file that the folder's list of digests says was installed (see `FileDigests`).
    static std::string readFile(const std::string& file);
    /// Throws `DataError` when a file that is read otherwise than by `readFile` is not the one that was installed.
    static void checkFile(const std::string& file);

    /// At the frame's end, destroys every asset and template that no handle points to. A scene load does so too.
    static void sweepUnused();
};

}  // namespace engine

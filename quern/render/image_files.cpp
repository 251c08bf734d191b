/*
 * Finds, loads and saves picture files. The loadTextures functions read nothing themselves: they
 * pack two functions into a textureSequence, one that gives the file list and one that loads a
 * file. A loop's begin() runs the first, and its iterator calls the second as it advances, until a
 * file gives a texture. An empty handle from the loader means that the file is passed over.
 */
#include "quern/render/image_files.h"

#include "engine/storage/files.h"
#include "quern/core/serialization.h"
#include "quern/engine/extensions/texture_extensions.h"

namespace quern::imageExtensions {

namespace fs = std::filesystem;

namespace {

template <class Listing>
fileList sortedFiles(Listing listing) {
    fileList files;
    for (const fs::directory_entry& entry : listing) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // A directory iterator promises no order, so the sorting is what makes one listing like the
    // next.
    std::ranges::sort(files);
    return files;
}

fileList listPictures(const fs::path& directory, bool recursive, const std::vector<std::string>& extensions) {
    const fileList all = recursive ? sortedFiles(fs::recursive_directory_iterator(directory))
                                   : sortedFiles(fs::directory_iterator(directory));
    fileList pictures;
    for (const std::string& extension : extensions) {
        for (const fs::path& file : all) {
            // The comparison heeds case, so "png" does not match "LION.PNG". An extension that is
            // given twice lists its files twice.
            if (file.string().ends_with("." + extension)) pictures.push_back(file);
        }
    }
    return pictures;
}

/// The folders from `root` down to the file's, each followed by the separator.
std::string folderPrefix(const fs::path& root, const fs::path& file, char separator) {
    std::string folders = ioExtensions::getPathToFolder(root, fs::absolute(file).parent_path());
    if (folders.size() <= 1) return {};

    // With '.' as separator, "/animals/cats" becomes ".animals.cats"; then the first character is
    // dropped and a separator added at the end, which gives "animals.cats.".
    std::ranges::replace_if(
        folders, [](char c) { return c == '/' || c == '\\'; }, separator);
    return folders.substr(1) + separator;
}

textureSequence::loader plainLoader(const textureLoadSettings& settings) {
    return [settings](const fs::path& file) { return tryLoadTexture(file, settings); };
}

textureSequence::loader relativeLoader(const fs::path& root, char separator, const textureLoadSettings& settings) {
    return [=](const fs::path& file) {
        const Handle<Texture> texture = tryLoadTexture(file, settings);
        // An empty handle is passed on as it is, since it tells the iterator to skip the file.
        if (texture) texture->setName(folderPrefix(root, file, separator) + texture->name());
        return texture;
    };
}

}  // namespace

textureSequence::iterator::iterator(fileList files, loader load) : _files(std::move(files)), _load(std::move(load)) {
    // Loads the first picture, so the iterator can be read at once or already equals end().
    ++*this;
}

textureSequence::iterator& textureSequence::iterator::operator++() {
    // The loop runs only while _current is empty, so it must be cleared first. With one broken
    // file and then two good ones, the constructor stops at the second with _next at 2; the next
    // step loads the third, and the one after it finds none and ends.
    _current = {};
    while (!_current && _next < _files.size()) _current = _load(_files[_next++]);
    _ended = !_current;
    return *this;
}

bool savePngToFile(const colorGrid& map, const fs::path& path, bool overwrite) {
    const Handle<Texture> texture = toTexture(map);
    if (!texture) throw std::invalid_argument("An empty picture cannot be saved.");

    engine::destroy(texture);  // It lasts until the frame's end, and goes also if saving throws.
    return plinthExtensions::savePngToFile(*texture, path, overwrite);
}

Handle<Texture> tryLoadTexture(const fs::path& file, const textureLoadSettings& settings) {
    const auto bytes = engine::readFile(file);
    // A failed read is treated like a failed decode, so one check covers both.
    auto image = bytes ? engine::decodeImage(*bytes) : std::nullopt;
    if (!image) return {};

    auto texture = engine::create<Texture>(image->width, image->height, settings.format, settings.mipmap);
    // This moves the image away, so its width and height must be read before.
    texture->setImage(std::move(*image));
    texture->setName((settings.stripExtension ? file.stem() : file.filename()).string());
    texture->setLinearColor(settings.linear);
    texture->setFilter(settings.filter);
    texture->setWrap(settings.wrap);
    texture->setAnisotropy(0);
    return texture;
}

Handle<Texture> tryLoadTexture(const fs::path& path) {
    return tryLoadTexture(path, {.filter = engine::FilterMode::Point, .wrap = engine::TextureWrap::Repeat});
}

textureSequence loadTextures(fileList files, const textureLoadSettings& settings) {
    return {[files = std::move(files)] { return files; }, plainLoader(settings)};
}

textureSequence loadTextures(const fs::path& directory, bool recursive,
                             const std::vector<std::string>& allowedExtensions, const textureLoadSettings& settings) {
    // The arguments are copied into the function, because the folder is listed only when a loop
    // begins, which may be long after this call.
    return {[=] { return listPictures(directory, recursive, allowedExtensions); }, plainLoader(settings)};
}

textureSequence loadTextures(fileList files, const fs::path& relativeDirectory, char separator,
                             const textureLoadSettings& settings) {
    return {[files = std::move(files)] { return files; }, relativeLoader(relativeDirectory, separator, settings)};
}

textureSequence loadTextures(const fs::path& directory, const fs::path& relativeDirectory, char separator,
                             bool recursive, const std::vector<std::string>& allowedExtensions,
                             const textureLoadSettings& settings) {
    return {[=] { return listPictures(directory, recursive, allowedExtensions); },
            relativeLoader(relativeDirectory, separator, settings)};
}

}  // namespace quern::imageExtensions

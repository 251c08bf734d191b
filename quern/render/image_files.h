#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "quern/render/image_extensions.h"

namespace quern::imageExtensions {

using fileList = std::vector<std::filesystem::path>;

/// How a picture file becomes a texture.
struct textureLoadSettings {
    engine::TextureFormat format = engine::TextureFormat::Argb32;
    engine::FilterMode filter = engine::FilterMode::Bilinear;
    engine::TextureWrap wrap = engine::TextureWrap::Clamp;
    bool mipmap = false;
    bool linear = true;
    bool stripExtension = true;  ///< From the file's name, which becomes the texture's.
};

/// Textures that are loaded one by one as a loop reaches them. Every loop lists and loads its files anew, and skips
/// those that cannot be loaded.
class textureSequence {
public:
    using loader = std::function<Handle<Texture>(const std::filesystem::path&)>;

    class iterator {
    public:
        iterator(fileList files, loader load);

        const Handle<Texture>& operator*() const { return _current; }
        iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return _ended; }

    private:
        fileList _files;
        loader _load;
        std::size_t _next = 0;
        Handle<Texture> _current;
        bool _ended = false;
    };

    textureSequence(std::function<fileList()> list, loader load) : _list(std::move(list)), _load(std::move(load)) {}

    /// Throws the file system's error when a folder cannot be listed.
    iterator begin() const { return {_list(), _load}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<fileList()> _list;
    loader _load;
};

/// Writes the picture, adding ".png" when it is missing. False when the file exists and `overwrite` is off.
/// Throws for an empty picture and when it cannot be written.
bool savePngToFile(const colorGrid& map, const std::filesystem::path& path, bool overwrite);

/// The picture in a PNG or JPEG file; none when it cannot be read or decoded.
Handle<Texture> tryLoadTexture(const std::filesystem::path& file, const textureLoadSettings& settings);
/// The same with sharp pixels that repeat.
Handle<Texture> tryLoadTexture(const std::filesystem::path& path);

/// The pictures in these files.
textureSequence loadTextures(fileList files, const textureLoadSettings& settings);
/// The pictures in a folder: all those of the first extension, by path, then those of the next.
textureSequence loadTextures(const std::filesystem::path& directory, bool recursive,
                             const std::vector<std::string>& allowedExtensions = {"jpg", "png"},
                             const textureLoadSettings& settings = {});

/// The same two, with each name led by the folders from `relativeDirectory` down: "animals.cats.lion".
textureSequence loadTextures(fileList files, const std::filesystem::path& relativeDirectory, char separator,
                             const textureLoadSettings& settings);
textureSequence loadTextures(const std::filesystem::path& directory, const std::filesystem::path& relativeDirectory,
                             char separator, bool recursive,
                             const std::vector<std::string>& allowedExtensions = {"jpg", "png"},
                             const textureLoadSettings& settings = {});

}  // namespace quern::imageExtensions

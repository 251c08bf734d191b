#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/scene/redraw.h"

namespace engine {

/// Values by name, written as a map in a material's file.
template <class T>
struct NamedValues {
    std::map<std::string, T, std::less<>> byName;

    friend void readValue(const DataNode& node, NamedValues& values) {
        for (const DataNode& entry : node.asMap()) detail::FieldOps<T>::read(values.byName[entry.key], entry, nullptr);
    }
};

/// A shader with its textures and values. The path of a picture loads as a blended material of that picture.
class Material : public Asset {
public:
    /// The property names of the main texture and colour.
    static constexpr std::string_view mainTextureName = "_MainTex";
    static constexpr std::string_view colorName = "_Color";

    static void describe(TypeBuilder<Material>& type);

    /// Make one with `create<Material>(...)`. Without a shader it is blended.
    explicit Material(Handle<Shader> shader = {}, Handle<Texture> texture = {});

    /// A new material with the same settings.
    Handle<Material> copy() const;

    const Handle<Shader>& shader() const { return shader_; }
    void setShader(Handle<Shader> shader) { redraw::assign(shader_, std::move(shader)); }
    /// Without a main texture it draws plain colour; with a destroyed one, nothing.
    const Handle<Texture>& mainTexture() const { return texture_; }
    void setMainTexture(Handle<Texture> texture) { redraw::assign(texture_, std::move(texture)); }
    Color color() const { return color_; }
    void setColor(Color color) { redraw::assign(color_, color); }

    /// Texture coordinates are multiplied by the scale, then moved by the offset.
    Vector2 textureOffset() const { return offset_; }
    void setTextureOffset(Vector2 offset) { redraw::assign(offset_, offset); }
    Vector2 textureScale() const { return scale_; }
    void setTextureScale(Vector2 scale) { redraw::assign(scale_, scale); }

    /// Whether triangles seen from behind are left out.
    bool cullsBackFaces() const { return cull_; }
    void setCullsBackFaces(bool cull) { redraw::assign(cull_, cull); }
    /// Lower queues are drawn first. It is the shader's until set; -1 goes back to that.
    int renderQueue() const;
    void setRenderQueue(int queue) { redraw::assign(queue_, queue); }
    /// Words that files carry; drawing does not use them.
    const std::vector<std::string>& keywords() const { return keywords_; }
    void setKeywords(std::vector<std::string> keywords) { redraw::assign(keywords_, std::move(keywords)); }

    /// Named properties, which fill the shader's uniforms. One never set reads as none, transparent black or 0.
    Handle<Texture> texture(std::string_view property) const;
    void setTexture(std::string_view property, Handle<Texture> texture);
    Color color(std::string_view property) const;
    void setColor(std::string_view property, Color color);
    float number(std::string_view property) const;
    void setNumber(std::string_view property, float number);

private:
    Handle<Texture> texture_;
    Handle<Shader> shader_;
    Color color_;
    Vector2 offset_;
    Vector2 scale_{1, 1};
    bool cull_ = false;
    int queue_ = -1;
    std::vector<std::string> keywords_;
    NamedValues<Handle<Texture>> textures_;
    NamedValues<Color> colors_;
    NamedValues<float> numbers_;
};

}  // namespace engine

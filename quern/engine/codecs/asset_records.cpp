/*
 * Writes engine assets as binary records and reads them back. The stream has no field names, so a
 * write function and its reader must keep the same order and change together. Materials and meshes
 * start with a version number, and their readers return no asset when it differs. A material
 * stores its shader and main texture as references by package and name, which are resolved through
 * `iAssetLookup::current`.
 */
#include "quern/engine/codecs/asset_records.h"

#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/joint.h"
#include "engine/platform/log.h"
#include "quern/engine/codecs/asset_lookup.h"

namespace quern::plinthBinarySerialization {
namespace {

using engine::Handle;

// Puts the count in front, where `readList` expects it as a 32-bit integer.
template <class T, class WriteElement>
void writeList(binaryWriter& writer, const std::vector<T>& list, WriteElement writeElement) {
    writer.writeCount(list.size());
    for (const T& element : list) writeElement(element);
}

/// For elements that take as many bytes in the stream as in memory.
template <class T>
std::vector<T> readList(binaryReader& reader, T (*readElement)(binaryReader&)) {
    // The count is an argument, so it is taken from the stream before `readArray` reads the first
    // element.
    return reader.readArray(reader.readInt32(), sizeof(T), readElement);
}

// An asset `stone` in the package `props` gives `props/stone`. No asset, no look-up or no package
// gives an empty string, which `readReference` turns back into an empty handle.
template <class T>
std::string referenceTo(const Handle<T>& asset) {
    if (!asset || !iAssetLookup::current) return {};

    const std::string package = iAssetLookup::current->packageOf(*asset);
    return package.empty() ? package : package + '/' + asset->name();
}

template <class T>
Handle<T> readReference(binaryReader& reader, Handle<T> (iAssetLookup::*find)(std::string_view, std::string_view)) {
    // Read before any check, so that the stream stands at the next field even when nothing can be
    // resolved.
    const std::string reference = reader.readString();
    // Only the first slash splits: `props/wall/stone` asks `props` for `wall/stone`. An asset's
    // name may therefore contain slashes, but a package's may not.
    const std::size_t slash = reference.find('/');
    if (slash == std::string::npos || !iAssetLookup::current) return {};

    // Both substrings are temporaries that end with this statement, so a look-up must not keep the
    // views.
    return (*iAssetLookup::current.*find)(reference.substr(0, slash), reference.substr(slash + 1));
}

// `ReadMesh` reads these lists one by one in the same order.
void writeMeshData(binaryWriter& writer, const engine::Mesh& mesh) {
    const auto writeVector = [&](auto vector) { Write(writer, vector); };

    writer.writeInt32(mesh.subMeshCount());
    writeList(writer, mesh.vertices(), writeVector);
    writeList(writer, mesh.normals(), writeVector);
    writeList(writer, mesh.tangents(), writeVector);
    writeList(writer, mesh.triangles(), [&](int index) { writer.writeInt32(index); });
    // Every set is written, even an empty one, so another `uvSetCount` would change the layout of
    // the record.
    for (int set = 0; set < engine::Mesh::uvSetCount; ++set) writeList(writer, mesh.uv(set), writeVector);
    writeList(writer, mesh.colors(), [&](engine::Color32 color) { WriteColorRGBA(writer, color); });
    writeList(writer, mesh.bindPoses(), [&](const engine::Matrix4& pose) { WriteMatrix4x4(writer, pose); });
    writeList(writer, mesh.boneWeights(), [&](const engine::BoneWeight& weight) { WriteBoneWeight(writer, weight); });
}

}  // namespace

void Write(binaryWriter& writer, const engine::JointMotor& value) {
    writer.writeFloat(value.force);
    writer.writeBool(value.freeSpin);
    writer.writeFloat(value.targetVelocity);
}

void Write(binaryWriter& writer, const engine::JointLimits& value) {
    for (const float field : {value.min, value.max, value.bounciness, value.bounceMinVelocity})
        writer.writeFloat(field);
}

void Write(binaryWriter& writer, const engine::JointSpring& value) {
    for (const float field : {value.spring, value.damper, value.targetPosition}) writer.writeFloat(field);
}

engine::JointMotor ReadJointMotor(binaryReader& reader) {
    engine::JointMotor motor;
    motor.force = reader.readFloat();
    motor.freeSpin = reader.readBool();
    motor.targetVelocity = reader.readFloat();
    return motor;
}

engine::JointLimits ReadJointLimits(binaryReader& reader) {
    // Braces evaluate their elements from left to right, so the fields are read in stream order.
    // The arguments of a call in parentheses have no such fixed order.
    return {reader.readFloat(), reader.readFloat(), reader.readFloat(), reader.readFloat()};
}

engine::JointSpring ReadJointSpring(binaryReader& reader) {
    return {reader.readFloat(), reader.readFloat(), reader.readFloat()};
}

void WriteBoneWeight(binaryWriter& writer, const engine::BoneWeight& weight) {
    for (const int index : {weight.boneIndex0, weight.boneIndex1, weight.boneIndex2, weight.boneIndex3}) {
        writer.writeInt32(index);
    }
    for (const float share : {weight.weight0, weight.weight1, weight.weight2, weight.weight3}) writer.writeFloat(share);
}

void WriteBoneWeight(binaryWriter& writer, const std::vector<engine::BoneWeight>& arr, int index) {
    WriteBoneWeight(writer, arr.at(index));
}

engine::BoneWeight ReadBoneWeight(binaryReader& reader) {
    // Relies on the order within braces as well: four bone indices, then their four weights.
    return {reader.readInt32(), reader.readInt32(), reader.readInt32(), reader.readInt32(),
            reader.readFloat(), reader.readFloat(), reader.readFloat(), reader.readFloat()};
}

void ReadBoneWeightInArray(binaryReader& reader, std::vector<engine::BoneWeight>& arr, int index) {
    // The right side is evaluated first, so an index out of range throws when the record has
    // already been read. The array must have its full size beforehand.
    arr.at(index) = ReadBoneWeight(reader);
}

void WriteMaterial(binaryWriter& writer, const engine::Material& mat, bool /*includeTexture*/) {
    writer.writeInt32(MaterialBinVersion);
    writer.writeString(mat.name());
    WriteColorRGBA(writer, mat.color());
    Write(writer, mat.textureOffset());
    Write(writer, mat.textureScale());
    writer.writeInt32(mat.renderQueue());
    writeList(writer, mat.keywords(), [&](const std::string& keyword) { writer.writeString(keyword); });
    writer.writeBool(false);
    writer.writeString(referenceTo(mat.shader()));
    writer.writeString(referenceTo(mat.mainTexture()));
}

Handle<engine::Material> ReadMaterial(binaryReader& reader) {
    // On another version only this number has been consumed. The rest of the record is still in
    // the stream, so a caller can't simply go on to the next one.
    if (reader.readInt32() != MaterialBinVersion) return {};

    const auto material = engine::create<engine::Material>();
    material->setName(reader.readString());
    material->setColor(ReadColorRGBA(reader));
    material->setTextureOffset(ReadVector2(reader));
    material->setTextureScale(ReadVector2(reader));
    material->setRenderQueue(reader.readInt32());
    // `readList` doesn't fit here, as a string's size in memory says nothing about its length in
    // the stream.
    material->setKeywords(reader.readArray(reader.readInt32(), 1, std::mem_fn(&binaryReader::readString)));
    // Read only to keep the place in the stream; `WriteMaterial` puts a false here.
    reader.readBool();
    material->setShader(readReference(reader, &iAssetLookup::findShader));
    material->setMainTexture(readReference(reader, &iAssetLookup::findTexture));
    return material;
}

void WriteMesh(binaryWriter& writer, const engine::Mesh& mesh) {
    writer.writeInt32(MeshBinVersion);
    writer.writeString(mesh.name());
    if (mesh.isReadable()) {
        writeMeshData(writer, mesh);
        return;
    }

    // Records have no length, so the ones after this need it whole.
    engine::logWarning("Cant serialize Mesh, not readable");
    // Goes through the same function as a readable mesh, so the record has every field, with
    // counts of 0.
    engine::Mesh empty;
    empty.setSubMeshCount(0);
    writeMeshData(writer, empty);
}

Handle<engine::Mesh> ReadMesh(binaryReader& reader) {
    if (reader.readInt32() != MeshBinVersion) return {};

    const auto mesh = engine::create<engine::Mesh>();
    mesh->setName(reader.readString());
    mesh->setSubMeshCount(reader.readInt32());
    mesh->setVertices(readList(reader, ReadVector3));
    mesh->setNormals(readList(reader, ReadVector3));
    mesh->setTangents(readList(reader, ReadVector4));
    // `int` is spelled out because the compiler can't deduce it from a lambda, which only
    // afterwards converts to a function pointer.
    mesh->setTriangles(readList<int>(reader, [](binaryReader& from) { return from.readInt32(); }));
    for (int set = 0; set < engine::Mesh::uvSetCount; ++set) mesh->setUv(readList(reader, ReadVector2), set);
    mesh->setColors(readList(reader, ReadColorRGBA));
    mesh->setBindPoses(readList(reader, ReadMatrix4x4));
    mesh->setBoneWeights(readList(reader, ReadBoneWeight));
    return mesh;
}

void WriteTextAsset(binaryWriter& writer, const engine::TextAsset& text, bool asText) {
    writer.writeString(text.name());
    // The record doesn't say which form was chosen, so whoever reads it has to know.
    if (asText) {
        writer.writeString(text.text());
    } else {
        writer.writeCount(text.bytes().size());
        writer.writeBytes(text.bytes());
    }
}

// Picks the writer by the object's actual class. No tag for the class is written here, and an
// object that is neither an audio clip nor a texture leaves the stream unchanged.
void Write(binaryWriter& writer, const engine::Object& obj) {
    if (const auto* clip = dynamic_cast<const engine::AudioClip*>(&obj)) {
        std::string ignored;
        WriteAudioClip(writer, *clip, ignored);
    } else if (const auto* texture = dynamic_cast<const engine::Texture*>(&obj)) {
        WriteTexture2D(writer, *texture);
    }
}

}  // namespace quern::plinthBinarySerialization

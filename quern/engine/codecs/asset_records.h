#pragma once

// The binary records of assets, and of the small values that need the engine. An asset's reader gives none for a
// version it does not know, and throws for a record that is cut off or contradicts itself.

#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "quern/core/plinth_binary_serialization.h"

namespace engine {
class AudioClip;
class Cubemap;
class Material;
class Mesh;
class TextAsset;
class Texture;
class Texture3D;
class TextureBase;
struct BoneWeight;
struct JointLimits;
struct JointMotor;
struct JointSpring;
}  // namespace engine

namespace quern::plinthBinarySerialization {

inline constexpr int AudioClipBinVersion = 1;
inline constexpr int Texture2DBinVersion = 1;
inline constexpr int Texture3DBinVersion = 1;
inline constexpr int CubemapBinVersion = 1;
inline constexpr int MaterialBinVersion = 1;
inline constexpr int MeshBinVersion = 1;

/// Joint settings.
void Write(binaryWriter& writer, const engine::JointMotor& value);
void Write(binaryWriter& writer, const engine::JointLimits& value);
void Write(binaryWriter& writer, const engine::JointSpring& value);
engine::JointMotor ReadJointMotor(binaryReader& reader);
engine::JointLimits ReadJointLimits(binaryReader& reader);
engine::JointSpring ReadJointSpring(binaryReader& reader);

/// Bone weights: four indexes, then four weights.
void WriteBoneWeight(binaryWriter& writer, const engine::BoneWeight& weight);
void WriteBoneWeight(binaryWriter& writer, const std::vector<engine::BoneWeight>& arr, int index);
engine::BoneWeight ReadBoneWeight(binaryReader& reader);
void ReadBoneWeightInArray(binaryReader& reader, std::vector<engine::BoneWeight>& arr, int index);

/// The head that all texture records share: name, size and sampling.
void WriteTextureBaseProperties(binaryWriter& writer, const engine::TextureBase& texture);

/// Textures, with four bytes a pixel whatever their format.
void WriteTexture2D(binaryWriter& writer, const engine::Texture& texture);
void WriteTexture3D(binaryWriter& writer, const engine::Texture3D& texture);
void WriteCubemap(binaryWriter& writer, const engine::Cubemap& cubemap);
engine::Handle<engine::Texture> ReadTexture2D(binaryReader& reader);
engine::Handle<engine::Texture3D> ReadTexture3D(binaryReader& reader);
engine::Handle<engine::Cubemap> ReadCubemap(binaryReader& reader);

/// Materials name their shader and main texture as "package/name"; the texture itself is never included.
void WriteMaterial(binaryWriter& writer, const engine::Material& mat, bool includeTexture = false);
engine::Handle<engine::Material> ReadMaterial(binaryReader& reader);

/// Meshes. One that is not readable is written empty, with a warning.
void WriteMesh(binaryWriter& writer, const engine::Mesh& mesh);
engine::Handle<engine::Mesh> ReadMesh(binaryReader& reader);

/// A source of a clip's samples: it is told the sample frame to start from, and then fills a buffer.
using pcmReaderCallback = std::function<void(std::span<float> samples)>;
using pcmPositionCallback = std::function<void(int frame)>;

/// A clip whose samples cannot be read gives a record that reads as none, false and the reason in `error`.
bool WriteAudioClip(binaryWriter& writer, const engine::AudioClip& clip, std::string& error);
/// The engine keeps all clips whole, so streamed ones too get the samples of the record.
engine::Handle<engine::AudioClip> ReadAudioClip(binaryReader& reader, bool stream = false,
                                                const pcmReaderCallback& readerCallback = {},
                                                const pcmPositionCallback& positionCallback = {});

/// The record up to its samples.
void WriteAudioClipHeader(binaryWriter& writer, const engine::AudioClip& clip);
/// Gives 1 and a clip, -1 for a record without one, or an unknown version. The clip is silent unless both callbacks
/// are given. The samples must follow in the stream, but are left there.
int ReadAudioClipHeader(binaryReader& reader, bool stream, const pcmReaderCallback& readerCallback,
                        const pcmPositionCallback& positionCallback, engine::Handle<engine::AudioClip>& clip);

/// The name, then the content as a string or as counted bytes.
void WriteTextAsset(binaryWriter& writer, const engine::TextAsset& text, bool asText);

/// The record of an audio clip or a 2D texture; nothing for any other object.
void Write(binaryWriter& writer, const engine::Object& obj);

}  // namespace quern::plinthBinarySerialization

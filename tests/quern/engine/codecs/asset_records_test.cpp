/*
 * Pins the byte layout of the binary records for textures, materials, meshes, audio clips, joint
 * settings and texts. layout() spells out expected bytes by hand, and records() pairs a sample of
 * each asset kind with a function that reads it and writes it again. The tests send those samples
 * through whole, cut short, with a newer version and damaged. Names inside the samples are
 * resolved through the "toys" package of the fixture, so the assets they mention must be there
 * before a record is read.
 */
#include "quern/engine/codecs/asset_records.h"

#include <random>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/data_textures.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/joint.h"
#include "quern/engine/codecs/object_id.h"
#include "tests/quern/engine/codecs/codecs_test.h"

namespace {

using namespace engine;
using namespace quern;
using namespace quern::plinthBinarySerialization;
using Bytes = std::vector<std::uint8_t>;

// The type of each literal picks the overload and thus the encoding: 1 is written as an int and
// 1.f as a float, so a sample must not mix them up.
void append(binaryWriter& writer, int value) {
    writer.writeInt32(value);
}
void append(binaryWriter& writer, float value) {
    writer.writeFloat(value);
}
void append(binaryWriter& writer, const char* value) {
    writer.writeString(value);
}
// No length goes in front, which lets whole records be strung together; a count that belongs to a
// record has to be given as an int of its own.
void append(binaryWriter& writer, const Bytes& value) {
    writer.writeBytes(value);
}

/// Ints, floats, strings and raw bytes, one after another.
Bytes layout(const auto&... fields) {
    binaryWriter writer;
    (append(writer, fields), ...);
    return writer.bytes();
}

Bytes written(const std::function<void(binaryWriter&)>& write) {
    binaryWriter writer;
    write(writer);
    return writer.bytes();
}

/// A sample of each kind of record, and a function that reads one and writes it again.
struct Record {
    const char* kind;
    Bytes bytes;
    std::function<void(binaryReader&, binaryWriter&)> copy;
};

template <class Read, class Write>
auto through(Read read, Write write) {
    return [=](binaryReader& reader, binaryWriter& writer) {
        // A record of an unknown version reads as an empty handle, and then nothing is written.
        if (const auto asset = read(reader)) write(writer, *asset);
    };
}

std::vector<Record> records() {
    // One RGBA pixel per face: red 255 gives magenta and red 0 gives blue, so the faces can be
    // told apart after reading.
    const auto face = [](std::uint8_t red) { return layout(1, Bytes{red, 0, 255, 255}); };
    // Sixteen different values, so a lost or misplaced one shows in the copied bytes.
    const Bytes pose = layout(1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f, 10.f, 11.f, 12.f, 13.f, 14.f, 15.f, 16.f);
    // Each sample opens with version 1. The texture is 2 by 1, so its eight bytes are two RGBA
    // pixels and pixel (1, 0) is 5, 6, 7, 8. The clip has 3 frames of 2 channels, hence six
    // floats.
    return {
        {"texture", layout(1, "sky", 2, 1, 0, 2, 3, 0.25f, 0.5f, 1.f, 5, 2, Bytes{1, 2, 3, 4, 5, 6, 7, 8}),
         through(ReadTexture2D, WriteTexture2D)},
        {"3D texture", layout(1, "fog", 1, 1, 2, 0, 1, 0.f, 1.f, 1.f, 4, 2, 0, 2, Bytes{0, 255, 0, 255, 255, 0, 0, 0}),
         through(ReadTexture3D, WriteTexture3D)},
        {"cube map",
         layout(1, "room", 1, 1, 1, 1, 1, 0.f, 1.f, 1.f, 3, 0, 1, face(255), face(0), face(0), face(0), face(255),
                face(0)),
         through(ReadCubemap, WriteCubemap)},
        {"material",
         layout(1, "paint", Bytes{255, 0, 0, 255}, 0.5f, 0.25f, 2.f, 3.f, 2500, 2, "A", "B", Bytes{0}, "toys/unlit/wax",
                "toys/ball"),
         through(ReadMaterial, [](auto& writer, auto& material) { WriteMaterial(writer, material); })},
        {"mesh",
         layout(1, "dot", 2, 1, 1.f, 2.f, 3.f, 1, 0.f, 1.f, 0.f, 1, 1.f, 0.f, 0.f, -1.f, 3, 0, 0, 0, 1, 0.5f, 0.75f, 0,
                0, 1, 4.f, 5.f, 1, Bytes{9, 8, 7, 6}, 1, pose, 1, 1, 2, 3, 4, 0.4f, 0.3f, 0.2f, 0.1f),
         through(ReadMesh, WriteMesh)},
        {"audio clip", layout(1, 1, "pop", 3, 2, 22050, 0.f, 0.5f, -0.5f, 0.25f, -0.25f, 0.125f),
         through([](auto& reader) { return ReadAudioClip(reader); },
                 [](auto& writer, const Object& clip) { Write(writer, clip); })},
    };
}

class AssetRecords : public test::CodecsTest {
protected:
    // The material sample refers to these two as "toys/unlit/wax" and "toys/ball". The package
    // ends at the first slash; the shader's own name contains another.
    Handle<Shader> wax = toys.add<Shader>("unlit/wax");
    Handle<Texture> ball = toys.add<Texture>("ball", 1, 1);
};

TEST_F(AssetRecords, EveryKindSurvivesByteForByte) {
    for (const Record& record : records()) {
        binaryReader reader(record.bytes);
        EXPECT_EQ(written([&](auto& writer) { record.copy(reader, writer); }), record.bytes) << record.kind;
        // Leftover bytes would be taken for the start of whatever record comes next.
        EXPECT_EQ(reader.remaining(), 0u) << record.kind;
    }
}

TEST_F(AssetRecords, FieldsLandWhereTheyBelong) {
    // Samples are picked by their position in records(), so reordering that list breaks this test.
    // Reading them from one stream also shows that each reader stops exactly at the end of its
    // record.
    const Bytes all = layout(records()[0].bytes, records()[2].bytes, records()[3].bytes, records()[4].bytes);
    binaryReader reader(all);

    const auto texture = ReadTexture2D(reader);
    EXPECT_EQ(texture->pixel(1, 0), Color32(5, 6, 7, 8));
    EXPECT_EQ(texture->wrap(), TextureWrap::Mirror);
    EXPECT_TRUE(texture->linearColor());

    const auto cubemap = ReadCubemap(reader);
    // The first and fifth stored faces are the magenta ones. They land on negative X and positive
    // Y, so the stored order does not begin with positive X.
    EXPECT_EQ(cubemap->pixels(CubeFace::NegativeX)[0], Color::magenta());
    EXPECT_EQ(cubemap->pixels(CubeFace::PositiveX)[0], Color::blue());
    EXPECT_EQ(cubemap->pixels(CubeFace::PositiveY)[0], Color::magenta());

    const auto material = ReadMaterial(reader);
    EXPECT_EQ(material->shader(), wax);
    EXPECT_EQ(material->mainTexture(), ball);
    EXPECT_EQ(material->textureScale(), Vector2(2, 3));

    const auto mesh = ReadMesh(reader);
    EXPECT_EQ(mesh->vertices()[0], Vector3(1, 2, 3));
    // The sample flags uv sets 0 and 3 as present and 1 and 2 as absent; the values 4, 5 must stay
    // in set 3 and not move up.
    EXPECT_EQ(mesh->uv(3)[0], Vector2(4, 5));
}

TEST_F(AssetRecords, CutOffRecordsThrowAndUnknownVersionsGiveNothing) {
    for (const Record& record : records()) {
        binaryWriter writer;
        // Tries each shorter length from 0 up, so the stream ends once at every byte of the
        // record.
        for (std::size_t length = 0; length < record.bytes.size(); ++length) {
            binaryReader reader(std::span(record.bytes).first(length));
            EXPECT_THROW(record.copy(reader, writer), endOfStreamError) << record.kind << " " << length;
        }

        binaryReader newer(layout(2, 0));
        record.copy(newer, writer);
        // Just the four bytes of the version are consumed. The writer is the one used for the
        // cut-off copies, so its being empty also shows that none of those wrote anything before
        // throwing.
        EXPECT_EQ(newer.position(), 4u);
        EXPECT_TRUE(writer.bytes().empty());
    }
}

TEST_F(AssetRecords, DamagedRecordsNeverYieldMoreThanTheyHold) {
    // Extremes and sizes whose products wrap in 32 bits: 65536 * 65536 and 0x40000000 * 4 are both
    // 2^32, which becomes 0 and would slip past a naive length check.
    constexpr int counts[] = {0x7fffffff, -0x7fffffff - 1, -1, 0, 16384, 65536, 0x40000000};
    // A fixed seed makes the damage the same on each run, so the kind and round in a failure
    // message lead back to the same bytes.
    std::mt19937 random(7);
    for (const Record& record : records()) {
        for (int round = 0; round < 2000; ++round) {
            Bytes bytes = record.bytes;
            // One to three overwritten ints per round; even rounds take them from counts, odd
            // rounds use arbitrary values.
            for (int hit = round % 3; hit >= 0; --hit) {
                const int noise = round % 2 ? static_cast<int>(random()) : counts[random() % std::size(counts)];
                // The offset goes up to size - 4, the last place where four bytes still fit.
                std::ranges::copy(layout(noise), bytes.begin() + random() % (bytes.size() - 3));
            }

            binaryReader reader(bytes);
            binaryWriter writer;
            // A rejected record is as good as one that reads. Other exceptions, such as
            // std::bad_alloc after believing a huge count, are not caught and fail the test.
            try {
                record.copy(reader, writer);
            } catch (const std::runtime_error&) {
            } catch (const std::invalid_argument&) {
            }
            // Writing more than was put in would mean that a damaged count had produced content
            // the record never held.
            ASSERT_LE(writer.bytes().size(), bytes.size()) << record.kind << " " << round;
        }
    }
}

TEST_F(AssetRecords, AnUnreadableMeshKeepsTheStreamAligned) {
    const auto mesh = toys.add<Mesh>("locked");
    mesh->setVertices({Vector3::one()});
    mesh->setReadable(false);

    // The 48 zero bytes stand for the twelve counts and flags of a mesh record, all zero, so a
    // reader finds an empty mesh and the next record starts in the right place.
    EXPECT_EQ(written([&](auto& writer) { WriteMesh(writer, *mesh); }), layout(1, "locked", Bytes(12 * 4)));
    EXPECT_TRUE(log.hasWarning("Cant serialize Mesh, not readable"));
}

TEST_F(AssetRecords, AClipWhoseFileWentBadGivesTheShortRecord) {
    const auto tag = [](std::string_view letters) { return Bytes(letters.begin(), letters.end()); };
    // A 16-byte format block: PCM, one channel, 8000 samples and 16000 bytes a second, 2 bytes per
    // frame, 16 bits. The RIFF size of 40 is 4 for WAVE, 24 for this chunk and 12 for the data
    // chunk.
    const Bytes format = layout(16, Bytes{1, 0, 1, 0}, 8000, 16000, Bytes{2, 0, 16, 0});
    writeResource("hum.wav", layout(tag("RIFF"), 40, tag("WAVEfmt "), format, tag("data"), 4, 0));
    const auto clip = Resources::load<AudioClip>("hum");
    // The clip was loaded from the good file; replacing the file afterwards makes the decoding
    // fail when the clip is written.
    writeResource("hum.wav", "no sound");

    binaryWriter writer;
    std::string error;
    EXPECT_FALSE(WriteAudioClip(writer, *clip, error));
    // The short record is the version and -1, with no name or samples after it.
    EXPECT_EQ(writer.bytes(), layout(1, -1));
    EXPECT_THAT(error, testing::HasSubstr("hum"));
    EXPECT_TRUE(log.takeError("Could not decode"));
}

TEST_F(AssetRecords, AssetsOutsideThePackagesAreReferredToByNothing) {
    const auto material = create<Material>(create<Shader>(), create<Texture>(1, 1));
    // Bytes(4, 255) is four bytes of 255, a white colour. The last three zeros are a flag byte and
    // two empty strings, one length byte each, where the shader and texture would be named.
    EXPECT_EQ(written([&](auto& writer) { WriteMaterial(writer, *material); }),
              layout(1, "", Bytes(4, 255), 0.f, 0.f, 1.f, 1.f, 3000, 0, Bytes{0, 0, 0}));
}

TEST_F(AssetRecords, AnAudioHeaderTellsWhatFollows) {
    // Three headers in a row: the short record 1, -1; an unknown version 7, handed back after four
    // bytes; and a full header followed by two samples.
    binaryReader reader(layout(1, -1, 7, 1, 1, "hum", 2, 1, 8000, 0.f, 0.f));
    Handle<AudioClip> clip;
    const auto fill = [](std::span<float> samples) { std::ranges::fill(samples, 0.5f); };
    const auto readHeader = [&] {
        return ReadAudioClipHeader(
            reader, true, fill, [](int) {}, clip);
    };

    EXPECT_EQ(readHeader(), -1);
    EXPECT_EQ(readHeader(), 7);
    EXPECT_FALSE(clip);
    EXPECT_EQ(readHeader(), 1);
    EXPECT_THAT(clip->samples(), testing::ElementsAre(0.5f, 0.5f));
    // The two stored floats stay in the stream for the caller; the clip got its samples from fill
    // instead.
    EXPECT_EQ(reader.remaining(), 8u);
}

TEST_F(AssetRecords, JointSettingsAndTexts) {
    const JointMotor motor{.targetVelocity = 1, .force = 2, .freeSpin = true};
    const JointLimits limits{3, 4, 5, 6};
    const JointSpring spring{7, 8, 9};
    const auto text = toys.add<TextAsset>("note", "hi");

    binaryWriter writer;
    Write(writer, motor);
    Write(writer, limits);
    Write(writer, spring);
    Write(writer, *text);
    WriteTextAsset(writer, *text, true);
    WriteTextAsset(writer, *text, false);
    // The motor is stored as force, flag byte and velocity, not in the order of the initializer
    // above. The text occurs once as a string and once as an int length of 2 with raw bytes.
    EXPECT_EQ(writer.bytes(),
              layout(2.f, Bytes{1}, 1.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f, "note", "hi", "note", 2, Bytes{'h', 'i'}));

    binaryReader reader(writer.bytes());
    EXPECT_EQ(ReadJointMotor(reader), motor);
    EXPECT_EQ(ReadJointLimits(reader), limits);
    EXPECT_EQ(ReadJointSpring(reader), spring);
}

TEST_F(AssetRecords, ObjectsGoByTheirNameOrId) {
    struct Entry : iResource {
        std::string id() const override { return "entry"; }
    } entry;

    EXPECT_EQ(GetObjectId(ball.get()), "ball");
    EXPECT_EQ(GetObjectId(&entry), "entry");
    // The type is spelled out because nullptr gives nothing to deduce it from. Null yields no id
    // at all, which differs from an empty one.
    EXPECT_EQ(GetObjectId<Object>(nullptr), std::nullopt);
}

}  // namespace

/*
 * Checks the folder in which built shader programs are kept between compiles. Each test compiles a
 * program so that a file appears, then overwrites that file and compiles the same source again:
 * the new program must work, and a whole file must stand in the folder afterwards. A kept file
 * starts with a 16-byte MD5 digest of the rest, which is the driver's format number followed by
 * the program itself. The damages are therefore of two kinds: those that break the digest, and one
 * that keeps it valid and is left for the driver to refuse.
 */
#include "engine/graphics/device/program.h"

#include "engine/graphics/device/context.h"

#include <GLES3/gl3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/platform/md5.h"
#include "engine/storage/files.h"
#include "tests/support/engine_test.h"

namespace {

namespace fs = std::filesystem;

// The uniform feeds the result, so the driver cannot drop it as unused, and its name is there to
// compare.
constexpr std::string_view code = "uniform vec4 shown;\nvec4 shade() { return shown; }\n";

class ProgramTest : public test::EngineTest {
protected:
    ProgramTest() {
        engine::device::requireContext();
        // The folder is a static setting of Program, shared by the whole process, so the
        // destructor takes it back before other tests run.
        engine::device::Program::keepBuiltIn(kept);
    }
    ~ProgramTest() override { engine::device::Program::keepBuiltIn({}); }

    /// The one file that the folder holds.
    fs::path keptFile() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(kept)) files.push_back(entry.path());
        // With no file or with several, the path is empty, and the tests stop there instead of
        // picking one at random.
        return files.size() == 1 ? files.front() : fs::path();
    }

    // A program taken from a file must list the same uniforms as one compiled from source, so the
    // names serve as a sign that it can be used.
    static std::vector<std::string> uniformNames(const engine::device::Program& program) {
        std::vector<std::string> names;
        for (const auto& uniform : program.uniforms()) names.push_back(uniform.name);
        return names;
    }

    /// Whether a kept file holds the digest of the rest: the driver's format and a program.
    static bool isWhole(const std::vector<std::uint8_t>& bytes) {
        constexpr std::size_t digestSize = 16;
        // At least one byte must follow digest and format. The check also keeps the subtraction
        // below from wrapping round on a short file.
        if (bytes.size() <= digestSize + sizeof(GLenum)) return false;
        const std::array<std::uint8_t, digestSize> digest =
            engine::md5({reinterpret_cast<const char*>(bytes.data() + digestSize), bytes.size() - digestSize});
        return std::ranges::equal(digest, std::span(bytes).first(digestSize));
    }

    // Set up after the base class, which dataFolder() needs, and before the constructor's body,
    // which passes it on.
    const fs::path kept = dataFolder() / "programs";
};

TEST_F(ProgramTest, AKeptProgramIsTakenAndADamagedOrForeignOneBuiltAgain) {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    // Without a binary format there is nothing to keep, and no file would ever appear.
    if (formats == 0) GTEST_SKIP() << "The driver gives out no built programs.";

    engine::device::Program first;
    first.compile(code);
    const fs::path file = keptFile();
    // The lines below dereference what is read from this path, so the test has to end here if
    // there is none.
    ASSERT_FALSE(file.empty());
    const std::vector<std::uint8_t> good = *engine::readFile(file);

    engine::device::Program again;
    again.compile(code);
    EXPECT_EQ(uniformNames(again), uniformNames(first));
    // The second compile leaves the file byte for byte as it was.
    EXPECT_EQ(*engine::readFile(file), good);

    // Works on a copy of the good file, so the damages do not add up. XOR with a value other than
    // zero is sure to change the byte.
    const auto changed = [&](std::size_t at) {
        std::vector<std::uint8_t> bytes = good;
        bytes[at] ^= 0x5a;
        return bytes;
    };
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } damages[] = {
        {"empty", {}},
        {"cut short", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
        {"a byte of the digest changed", changed(0)},
        {"a byte of the format changed", changed(17)},
        {"a byte of the program changed", changed(good.size() - 1)},
        {"longer",
         [&] {
             std::vector<std::uint8_t> bytes = good;
             // The good bytes all stand unchanged at the front, but the digest covers everything
             // up to the end of the file.
             bytes.resize(bytes.size() + 64, 0xff);
             return bytes;
         }()},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        // The same source leads to the same file, so the next compile comes upon the damaged
        // bytes.
        ASSERT_TRUE(engine::writeFile(file, damage.bytes));
        engine::device::Program built;
        EXPECT_NO_THROW(built.compile(code));
        EXPECT_TRUE(built.exists());
        EXPECT_EQ(uniformNames(built), uniformNames(first));
        // The driver may give other bytes for the same program built again, so what is kept afresh is held to being
        // whole, and to being taken as it stands by the next program.
        const std::vector<std::uint8_t> afresh = *engine::readFile(file);
        EXPECT_TRUE(isWhole(afresh)) << "kept afresh";
        engine::device::Program next;
        next.compile(code);
        EXPECT_EQ(uniformNames(next), uniformNames(first));
        EXPECT_EQ(*engine::readFile(file), afresh) << "taken";
    }
}

TEST_F(ProgramTest, AFileOfTheRightDigestThatTheDriverRefusesIsBuiltAgain) {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats == 0) GTEST_SKIP() << "The driver gives out no built programs.";

    engine::device::Program first;
    first.compile(code);
    const fs::path file = keptFile();
    ASSERT_FALSE(file.empty());
    const std::vector<std::uint8_t> good = *engine::readFile(file);

    // Another driver's program: a format that this one does not know, under a digest that holds.
    std::vector<std::uint8_t> foreign = good;
    // Byte 16 is the first after the digest and so belongs to the format.
    foreign[16] ^= 0x5a;
    // Computed after the change and put in front, so the digest matches and the format is all that
    // is wrong.
    const std::array<std::uint8_t, 16> digest =
        engine::md5({reinterpret_cast<const char*>(foreign.data() + 16), foreign.size() - 16});
    std::ranges::copy(digest, foreign.begin());
    ASSERT_TRUE(engine::writeFile(file, foreign));

    engine::device::Program built;
    EXPECT_NO_THROW(built.compile(code));
    EXPECT_EQ(uniformNames(built), uniformNames(first));
    const std::vector<std::uint8_t> afresh = *engine::readFile(file);
    EXPECT_TRUE(isWhole(afresh));
    // The refused file must not stay, or every later start would meet it again.
    EXPECT_NE(afresh, foreign) << "kept afresh";
}

}  // namespace

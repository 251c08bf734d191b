#pragma once

#include <fmt/format.h>

#include "quern/engine/resources/resource_database.h"
#include "quern/module.h"
#include "tests/support/engine_test.h"

namespace test {

/// An engine with the framework, for tests that need packages.
class PackageTest : public EngineTest {
protected:
    PackageTest() : EngineTest(quern::registerQuern) {}

    /// Loads a scene with a camera, the runtime, the kit's package and a package "test" of these YAML fields.
    void loadPackage(std::string_view fields = {}, std::string_view moreObjects = {}) {
        writeResource("packages/test.yaml", fmt::format("asset: Package\n{}\n", fields));
        loadScene(fmt::format(R"(
objects:
  - {{name: camera, Camera: {{}}}}
  - name: "[Runtime]"
    quernRuntime: {{}}
    audioEffectCollector: {{}}
    resourceCollector: {{GlobalResources: [packages/kit, packages/test]}}
{}
)",
                              moreObjects));
    }

    static quern::resourceDatabase& database() { return *quern::resourceDatabase::singleton; }
};

/// Matches a call that throws an exception whose message has that text.
inline auto throwsText(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

}  // namespace test

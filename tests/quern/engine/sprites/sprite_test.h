/*
 * Supplies the fixture that sprite tests build on: a small sprite sheet in XML, a scene that loads
 * it, and helpers to add objects and catch errors. The constructor writes pictures, sheet and
 * atlas description as resources, then loads a scene whose resource collector names the atlas. A
 * test reaches the result through the toys handle or the sprite database singleton, and add()
 * hands back a component of a newly spawned object.
 */
#pragma once

#include "engine/assets/resources.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/module.h"
#include "tests/engine/graphics/drawing_test.h"

namespace test {

/// The four quarters of the picture as frames and sprites, the whole of it, and a sprite with animations.
inline constexpr std::string_view toySheet = R"(<spriteSheet name="ignored">
  <frames>
    <frame id="red" flags="isSolid" uvs="0 0 0.5 0.5" offset="-0.5 -0.5 0.5 0.5"/>
    <frame id="green" flags="isSolid, isTile" uvs="0.5 0 0.5 0.5" offset="0 0 1 1"/>
    <frame id="blue" flags="none" uvs="0 0.5 0.5 0.5" offset="-0.5 -0.5 0.5 0.5"/>
    <frame id="white" flags="defaultValue" uvs="0.5 0.5 0.5 0.5" offset="-0.5 -0.5 0.5 0.5"/>
    <frame id="all" flags="none" uvs="0 0 1 1" offset="-0.5 -0.5 0.5 0.5"/>
  </frames>
  <animations>
    <animation resourceId="lamp.cycle" name="cycle" loopType="loop">
      <frame frame="red" time="0.125"/><frame frame="green" time="0.125" event="7"/>
      <frame frame="blue" time="0.125" offset="1 2"/><frame frame="white" time="0.125"/>
    </animation>
    <animation resourceId="lamp.intro" name="intro" loopCycles="0" next="lamp.once">
      <frame frame="null" time="0.125"/>
    </animation>
    <animation resourceId="lamp.once" name="once" loopCycles="0">
      <frame frame="blue" time="0.125"/><frame frame="green" time="0.125"/>
    </animation>
    <animation resourceId="lamp.late" name="late" loopType="loop" loopStart="7">
      <frame frame="red" time="0.125"/><frame frame="blue" time="0.125"/>
    </animation>
    <animation resourceId="lamp.empty" name="empty" loopType="loop"/>
  </animations>
  <sprites>
    <sprite frame="red"/><sprite frame="green"/><sprite frame="white"/><sprite frame="all"/>
    <sprite name="lamp">
      <animation name="cycle"/><animation name="intro"/><animation name="once"/>
      <animation name="late"/><animation name="empty"/>
    </sprite>
  </sprites>
</spriteSheet>)";

/// A 160x120 scene in which world points are screen pixels, with the 40x40 atlas "toys" loaded at a pixel a unit.
class SpriteTest : public EngineTest {
protected:
    SpriteTest() : EngineTest(quern::registerQuern) {
        // The view is 120 units high around y = 60, from 0 to 120, which matches the 120 rows of
        // the screen and makes a unit a pixel.
        restart(160, 120);
        writeResource("quarters.png", engine::encodePng(quarters(40)));
        writeResource("toys_tex.png", engine::encodePng(quarters(40)));
        writeResource("toys_xml.xml", toySheet);
        // The description refers to toys_tex and toys_xml by name without extension, so both are
        // written before the scene that loads them.
        writeResource("toys.yaml",
                      "{asset: SpriteAtlasAsset, Textures: [{ResourcePath: toys_tex}], "
                      "Materials: [{shader: shaders/blended}], DefinitionFile: toys_xml}");
        startScene("toys", 1);
        // The database singleton is asked only after startScene has loaded the scene that lists
        // the atlas.
        toys = database().findAtlas("toys");
    }

    // The text goes through fmt::format, so literal YAML braces are doubled. The two single pairs
    // take the atlas name and the pixels per unit, in that order.
    void startScene(std::string_view atlas, int pixelsPerUnit) {
        loadScene(fmt::format(R"(
objects:
  - {{name: "[Runtime]", quernRuntime: {{}}}}
  - {{name: camera, at: [80, 60, -100], Camera: {{size: 60}}}}
  - name: resources
    resourceCollector: {{GlobalResources: [{{atlases: {}}}], SpriteCameraSettings: [[{}, camera]]}}
)",
                              atlas, pixelsPerUnit));
    }

    static quern::spriteDatabase& database() { return *quern::spriteDatabase::singleton; }

    /// Puts an object with these components in the middle of the screen.
    template <class T>
    engine::Handle<T> add(std::string_view components) {
        // The components are pasted in as YAML flow entries, so several need commas between them.
        return spawn(fmt::format("{{name: thing, at: [80, 60], {}}}", components))->getComponent<T>();
    }

    engine::Handle<quern::spriteAtlasAsset> toys;
};

// Only exceptions derived from std::exception become text; others pass through to the test.
template <class Call>
std::string errorOf(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace test

/*
 * Draws small scenes through the engine and checks single pixels, whole pictures, bounds, draw
 * statistics and logged errors. Renderers are built from short text descriptions, often through
 * square(), then changed and drawn again. Scene units match pixels, y points up and a smaller z is
 * nearer to the camera, so expected colours follow from positions. The quarters texture is red at
 * the bottom left, green at the bottom right, blue at the top left and white at the top right. A
 * renderer stays in the scene until it is switched off or destroyed, so loops that reuse a spot
 * switch off the last one first.
 */
#include "engine/assets/resources.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/engine/graphics/drawing_test.h"

namespace engine {
namespace {

using namespace test;

class RendererTest : public DrawingTest {
protected:
    /// A 40x40 square in the middle of the screen.
    Handle<MeshRenderer> square(Color color, float z = 0, std::string_view material = "{}") {
        // The material text goes in as it stands, so it can be a resource name such as quarters or
        // a braced description. Scale 40 around (80, 60) makes the quad cover 60 to 100 across and
        // 40 to 80 up.
        const auto renderer = add<MeshRenderer>(fmt::format(
            "{{at: [80, 60, {}], scale: 40, MeshRenderer: {{mesh: meshes/quad, material: {}}}}}", z, material));
        renderer->setColor(color);
        return renderer;
    }
};

TEST_F(RendererTest, SpriteSettingsPlaceThePicture) {
    struct Case {
        const char* object;
        Rect area;
        Color32 bottomLeft;
    };
    // Giving one side keeps the picture's proportions: width 10 of a 20x40 cut-out makes it 10x20.
    // Flipping mirrors about the pivot, so with pivot [0, 0] and flipX the area runs left from 80
    // to 40. A quarter turn makes 60x20 into 20x60 and brings the top left corner, blue, to the
    // bottom left.
    const Case cases[] = {
        {"SpriteRenderer: quarters", {60, 40, 40, 40}, red},
        {"SpriteRenderer: {sprite: quarters, height: 20, flipY: true}", {70, 50, 20, 20}, blue},
        {"SpriteRenderer: {sprite: quarters, size: [60, 20], pivot: [0, 0]}", {80, 60, 60, 20}, red},
        {"SpriteRenderer: {sprite: quarters, pivot: [0, 0], flipX: true}", {40, 60, 40, 40}, green},
        {"SpriteRenderer: {sprite: {texture: quarters, rect: [20, 0, 20, 40]}, width: 10}", {75, 50, 10, 20}, green},
        {"rotation: 90, SpriteRenderer: {sprite: quarters, size: [60, 20]}", {70, 30, 20, 60}, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        const auto renderer = add<SpriteRenderer>(fmt::format("{{at: [80, 60], {}}}", c.object));
        const Image shot = screenshot();
        // Two pixels in from the corner keeps the sample clear of the edge.
        EXPECT_EQ(shot.at(toInt(c.area.x) + 2, toInt(c.area.y) + 2), c.bottomLeft);
        // No quarter is black, so the count of other pixels equals the area only if the picture
        // fills it and nothing is drawn elsewhere.
        EXPECT_EQ(std::ssize(shot.pixels) - std::ranges::count(shot.pixels, black), c.area.width * c.area.height);

        // Clears the spot for the next case, and shows that bounds are still right on an inactive
        // object.
        renderer->sceneObject().setActive(false);
        EXPECT_THAT(renderer->bounds().min(), isNear(c.area.min()));
        EXPECT_THAT(renderer->bounds().max(), isNear(c.area.max()));
    }
}

TEST_F(RendererTest, BlendedDrawByOrderThenFarToNearThenOldestFirst) {
    const auto nearest = square(Color::red().withAlpha(0.5f), -3);
    const auto older = square(Color::green(), 2);
    square(Color::blue(), 2);
    const auto farthest = square(Color::white(), 7);
    // White is drawn first, then green, then blue, which is as far away but newer.
    // Half-transparent red over blue gives (128, 0, 128).
    EXPECT_THAT(pixelAt(80, 60), isAbout(Color32(128, 0, 128)));

    nearest->setEnabled(false);
    older->setEnabled(false);
    // Lets a frame pass while the square is off, so that switching it on again could have moved it
    // behind or before its equal.
    step();
    older->setEnabled(true);
    EXPECT_EQ(pixelAt(80, 60), blue) << "switching off and on keeps its place";

    // Sorting order outranks depth, so the farthest square now covers the rest. The render queue
    // outranks sorting order in turn, which brings green above white below.
    farthest->setSortingOrder(1);
    EXPECT_EQ(pixelAt(80, 60), white);
    older->material()->setRenderQueue(Shader::blendedQueue + 1);
    EXPECT_EQ(pixelAt(80, 60), green);
}

TEST_F(RendererTest, OpaqueMeshesCutThroughEachOtherAndHideBlendedOnes) {
    // The turn about y brings the right half nearer than the green square and takes the left half
    // behind it. Hence green shows at 70 and red at 90, which only a depth test for each pixel can
    // give.
    square(Color::red(), 0, "{shader: shaders/opaque}")->transform().setLocalEulerAngles({0, 30, 0});
    square(Color::green(), 0, "{shader: shaders/opaque}");
    // Twice as wide as the others, this blended square spans 40 to 120. It shows at 110, beside
    // them, but must stay hidden where the opaque ones are nearer.
    square(Color::blue(), 30)->transform().setLocalScale({80, 80, 1});

    for (int frame = 0; frame < 2; ++frame) {
        const Image shot = screenshot();
        EXPECT_EQ(shot.at(70, 60), green);
        EXPECT_EQ(shot.at(90, 60), red);
        EXPECT_EQ(shot.at(110, 60), blue);
    }
}

TEST_F(RendererTest, BuiltInShadersBlendTheirWay) {
    camera->setBackground(Color32(100, 100, 100));
    // With alpha 0.4 over grey 100, blended red is 255 * 0.4 + 100 * 0.6 = 162 and the other
    // channels are 60. Additive adds 102 to red alone. Multiply scales green and blue by 0.6, and
    // cutout drops the pixel altogether at this alpha.
    const std::pair<const char*, Color32> cases[] = {{"blended", {162, 60, 60}},
                                                     {"additive", {202, 100, 100}},
                                                     {"multiply", {100, 60, 60}},
                                                     {"cutout", {100, 100, 100}}};
    for (const auto& [shader, expected] : cases) {
        const auto renderer = square(Color::red().withAlpha(0.4f), 0, fmt::format("{{shader: shaders/{}}}", shader));
        EXPECT_THAT(pixelAt(80, 60), isAbout(expected)) << shader;
        renderer->setEnabled(false);
    }
}

TEST_F(RendererTest, CullingKeepsClockwiseFacesEvenWhenMirrored) {
    const auto renderer = square(Color::white());
    // Half a turn shows the back of the quad, which is drawn as long as culling is off.
    renderer->transform().setLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(pixelAt(80, 60), white);

    renderer->material()->setCullsBackFaces(true);
    EXPECT_EQ(pixelAt(80, 60), black);
    renderer->transform().setLocalEulerAngles({0, 0, 0});
    EXPECT_EQ(pixelAt(80, 60), white);
    // A negative scale reverses the winding on screen, so culling has to allow for mirroring or
    // this front face would vanish.
    renderer->transform().setLocalScale({-40, 40, 40});
    EXPECT_EQ(pixelAt(80, 60), white);
}

TEST_F(RendererTest, AQuadDrawsLikeAnyOtherMesh) {
    const auto renderer = square({1, 0.5f, 1, 0.8f}, 0, "quarters");
    renderer->transform().setLocalEulerAngles({0, 0, 30});
    renderer->transform().setLocalScale({-40, 60, 1});
    renderer->material()->setCullsBackFaces(true);
    renderer->material()->setTextureOffset({0.25f, 0});
    Mesh& mesh = *renderer->mesh();
    mesh.setColors({white, red, green, blue});
    const Image asQuad = screenshot();
    // Guards the comparison at the end, which two empty pictures would also pass.
    EXPECT_NE(asQuad.at(80, 70), black);

    // A spare vertex takes it off the short way that quads go.
    const auto withSpare = [](auto list) {
        list.push_back(list.front());
        return list;
    };
    // The triangles still use the first four vertices, so the fifth changes the route but not the
    // picture. All three lists grow together to keep one entry per vertex.
    mesh.setVertices(withSpare(mesh.vertices()));
    mesh.setUv(withSpare(mesh.uv()));
    mesh.setColors(withSpare(mesh.colors()));
    EXPECT_TRUE(screenshot().pixels == asQuad.pixels);
}

TEST_F(RendererTest, QuadsOfOneLookKeepItAroundOthersAndFollowMovesFromFrameToFrame) {
    add<SpriteRenderer>("{at: [60, 60, 3], SpriteRenderer: quarters}");
    const auto nearer = add<SpriteRenderer>("{at: [100, 60, 1], SpriteRenderer: quarters}");
    // Not a quad, so it draws by itself, between two sprites that look the same.
    add<MeshRenderer>("{at: [80, 60, 2], scale: 40, MeshRenderer: {mesh: meshes/cube, material: {}}}")
        ->setColor(Color::blue());
    for (int frame = 0; frame < 2; ++frame) {
        const Image shot = screenshot();
        // At 70 the cube covers the farther sprite, and at 90 the nearer sprite covers the cube.
        // Drawing both sprites together, before or after the cube, would get one of these wrong.
        EXPECT_EQ(shot.at(70, 50), blue);
        EXPECT_EQ(shot.at(90, 50), red);
        EXPECT_EQ(shot.at(110, 70), white);
    }

    nearer->transform().setLocalPosition({100, 60, 5});
    EXPECT_EQ(pixelAt(90, 50), blue);
    nearer->transform().setLocalPosition({100, 60, 1});
    EXPECT_EQ(pixelAt(90, 50), red);
}

TEST_F(RendererTest, BuiltInSolidsFaceOutwardsAndAreOneUnitAcross) {
    for (const char* path : {"meshes/cube", "meshes/sphere", "meshes/cylinder"}) {
        const auto mesh = Resources::load<Mesh>(path);
        EXPECT_THAT(mesh->bounds().size(), isNear({1, 1, 1})) << path;
        // The solids are centred on the origin, so a vertex's position points outwards and its
        // normal must not point against it.
        for (int i = 0; i < mesh->vertexCount(); ++i)
            EXPECT_GE(dot(mesh->normals()[i], mesh->vertices()[i]), 0) << path;
    }
}

TEST_F(RendererTest, DrawsMergeAndSkipWhatIsOffScreen) {
    for (int i = 0; i < 20; ++i) {
        const auto renderer = square(Color::white(), static_cast<float>(i), "quarters");
        // Colour and texture offset differ for each square, yet must not keep them from sharing
        // one draw call.
        renderer->material()->setColor({i / 20.0f, 1, 1});
        renderer->material()->setTextureOffset({i, 0});
    }
    spawn("{SpriteRenderer: quarters}");
    const auto other = add<SpriteRenderer>("{at: [-500, 0, 10.5], SpriteRenderer: textures/dot}");
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(graphics::statistics().renderers, 21);

    // Now in view at depth 10.5 with another texture, it falls between the squares at 10 and 11.
    // The farther ones, the dot and the nearer ones each need a call, which makes three.
    other->transform().translate({500, 0, 0});
    EXPECT_EQ(drawCalls(), 3);
}

TEST_F(RendererTest, OwnMaterialAndMeshAreCopiesThatGoWithTheRenderer) {
    const auto first = square(Color::white(), 0, "quarters");
    const auto second = square(Color::white(), 0, "quarters");
    ASSERT_EQ(first->sharedMaterial(), second->sharedMaterial());

    second->material()->setTextureScale({0.25f, 0.25f});
    second->material()->setTextureOffset({0.6f, 0.1f});
    // In units of scale 40 from (80, 60), these corners cover 120 to 160 across and 60 to 100 up,
    // hence the centre (140, 80).
    second->mesh()->setVertices({{1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    second->mesh()->setColors(std::vector(4, Color32(255, 128, 255)));
    EXPECT_EQ(second->bounds().center, Vector3(140, 80, 0));
    EXPECT_EQ(pixelAt(70, 50), red);
    // This point is at (0.125, 0.875) of the quad. Scaled by 0.25 and offset, it reads the texture
    // near (0.63, 0.32), which is green, and the vertex colour halves it.
    EXPECT_THAT(pixelAt(125, 95), isAbout(Color32(0, 128, 0)));

    const ObjectId ownMesh = second->mesh().objectId();
    first->setSharedMaterial(second->material());
    destroy(&second->sceneObject());
    step(2);
    EXPECT_FALSE(ownMesh.alive());
    EXPECT_EQ(pixelAt(70, 50), green) << "a copy that was handed on stays";
}

TEST_F(RendererTest, FaultyMeshOrShaderIsReportedAndTheRestStillDraws) {
    // The quad has vertices 0 to 3, so index 4 is out of range. Both faulty squares are in front
    // of the green one and would hide it if they drew.
    square(Color::red(), -1)->mesh()->setTriangles({0, 1, 4});
    square(Color::red(), -1, "{shader: {name: broken, code: nonsense}}");
    square(Color::green());

    EXPECT_EQ(pixelAt(80, 60), green);
    EXPECT_TRUE(log.takeError("triangles"));
    EXPECT_TRUE(log.takeError("broken"));
}

TEST_F(RendererTest, ARendererThatThrowsAnythingIsReportedAndTheRestStillDraws) {
    struct Throwing : Renderer {
        Bounds bounds() const override { return {transform().position(), Vector3(40, 40, 40)}; }
        // Throws an int, which a handler for std::exception alone would not catch.
        void draw(Painter&) override { throw 3; }
    };
    spawn("{name: thrower, at: [80, 60, -1]}")->addComponent<Throwing>();
    square(Color::green());

    EXPECT_EQ(pixelAt(80, 60), green);
    EXPECT_TRUE(log.takeError("thrower (Throwing): a thrown int"));
}

TEST_F(RendererTest, GameShaderGetsTheMaterialsProperties) {
    writeResource("stain.glsl", R"(
        uniform sampler2D _Mask;
        uniform vec4 _Ink;
        uniform float W;
        vec4 shade() { return vec4(pick(_Mask, uv).rgb * _Ink.rgb * W, 1.0) * tint; })");
    const auto first = square(
        Color::white(), 0, "{shader: stain, textures: {_Mask: quarters}, colors: {_Ink: [1, 1, 0]}, numbers: {W: 1}}");
    const auto second = instantiate(first, {120, 60, 0});
    // Changes the copy's own material, so the first square keeps W at 1. The copy's red quarter
    // becomes 255 * 0.5 = 128, with green and blue at 0.
    second->material()->setNumber("W", 0.5f);

    const Image shot = screenshot();
    EXPECT_EQ(shot.at(90, 70), Color32(255, 255, 0));
    EXPECT_THAT(shot.at(110, 50), isAbout(Color32(128, 0, 0)));
}

TEST_F(RendererTest, SkinnedVerticesFollowTheirBones) {
    const auto renderer = make<SkinnedMeshRenderer>();
    const auto bone = spawn("{at: [100, 50]}");
    Mesh& mesh = *renderer->mesh();
    mesh.setVertices({{0, 0, 0}, {0, 20, 0}, {20, 0, 0}, {5, 0, 0}, {5, 20, 0}, {25, 0, 0}});
    mesh.setTriangles({0, 1, 2, 3, 4, 5});
    mesh.setBoneWeights({{0}, {0}, {0}, {1}, {1}, {1}});
    // The second bind pose takes 5 off x, so vertex (5, 0, 0) lands on the bone itself at (100,
    // 50). The first three vertices have a null bone and stay by the origin.
    mesh.setBindPoses({Matrix4(), Matrix4::translation({-5, 0, 0})});
    renderer->setBones({nullptr, &bone->transform()});
    EXPECT_EQ(pixelAt(2, 2), white);
    EXPECT_EQ(pixelAt(102, 52), white);

    bone->transform().translate({0, 30, 0});
    EXPECT_EQ(renderer->bounds().max(), Vector3(120, 100, 0));
    EXPECT_EQ(pixelAt(102, 52), black);
    EXPECT_EQ(pixelAt(102, 82), white);
}

TEST_F(RendererTest, AnimatorLoopsItsSpritesWhileEnabled) {
    const auto renderer =
        add<SpriteRenderer>("{SpriteRenderer: {}, SpriteAnimator: {frames: [textures/dot, quarters], fps: 10}}");
    std::string shown;
    // Starts sampling halfway through a picture, which lasts six steps, so that small timing
    // errors can't tip a sample into its neighbour. The last sample repeats quarters because the
    // animator is off by then.
    step(3);
    for (int i = 0; i < 5; ++i) {
        shown += renderer->sprite()->name() + ' ';
        if (i == 3) renderer->sceneObject().getComponent<SpriteAnimator>()->setEnabled(false);
        step(6);
    }
    EXPECT_EQ(shown, "dot quarters dot quarters quarters ");
}

}  // namespace
}  // namespace engine

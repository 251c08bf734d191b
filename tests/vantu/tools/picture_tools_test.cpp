#include "engine/graphics/renderer.h"
#include "tests/vantu/vantu_test.h"
#include "vantu/tools/color_picker.h"
#include "vantu/tools/frames_animation.h"
#include "vantu/tools/image_difference.h"
#include "vantu/tools/waxing.h"

namespace {

using namespace vantu;
using engine::Color32;
using engine::Image;

class PictureTools : public test::VantuTest {
protected:
    void writePicture(const std::string& name, const Image& image) { writeResource(name + ".png", encodePng(image)); }

    Handle<WaxingLikePlugin> addWax() {
        writePicture("black", Image(1, 1, Color32::black()));
        const auto wax =
            spawn("WaxingLikePlugin: {DrawBrush: textures/dot, RemoveBrush: black, RemovingCreamMat: black}");
        step();
        return wax->getComponent<WaxingLikePlugin>();
    }
};

TEST_F(PictureTools, CreamIsSpreadAndWipedOffWithOrWithoutTheHair) {
    const auto wax = addWax();
    const auto cream = [&](int x) { return wax->RemovingCreamMat->texture("_MaskingTex")->pixel(x, 600).r; };
    const auto hair = [&](int x) { return wax->RemovingCreamMat->texture("_HairLikeTex")->pixel(x, 600).a; };
    wax->AssignHairLikeTexture(WaxingLikePlugin::BoxFullTexture());
    drag({200, 600}, {800, 600}, 2);
    EXPECT_EQ(cream(300), 255);

    wax->DoApplyCreamLikeAnyThing = false;
    tap({400, 600});
    wax->justRemoveCream = true;
    tap({800, 600});
    wax->RemoveCreamAndORHairManually = true;
    tap({200, 600});

    EXPECT_EQ(std::vector({cream(150), cream(300), cream(600)}), std::vector<std::uint8_t>({255, 0, 0}));
    EXPECT_EQ(std::vector({hair(150), hair(300), hair(600)}), std::vector<std::uint8_t>({255, 0, 255}));
}

TEST_F(PictureTools, TheWaxMapsAWideScreenInThreeWays) {
    restart(1280, 720);
    const auto wax = addWax();
    EXPECT_THAT(wax->GetRect({160, 0}).center(), test::isNear({0, 0, 0}));
    wax->isSubjectScaled = true;
    EXPECT_THAT(wax->GetRect({160, 0}).center(), test::isNear({90, 90, 0}));
    wax->GetScreenRelativeRect = true;
    EXPECT_THAT(wax->GetRect({160, 0}).center(), test::isNear({90, 0, 0}));
}

TEST_F(PictureTools, ThePickerKeepsTheLastOpaqueColourOfItsSources) {
    Image palette(8, 1, Color32(255, 0, 0));
    std::fill_n(palette.pixels.begin(), 4, Color32(0, 255, 0, 128));
    writePicture("palette", palette);
    const auto source = spawn("{scale: [8, 2], BoxCollider: {}, MeshRenderer: {mesh: meshes/quad, material: palette}}");
    spawn("ColorPickerManager: {DefaultColor: '#0000ff'}");
    const auto picker = ColorPickerManager::Instance();
    picker->AssignedUICamera = camera;

    tap(onScreen({2, 0, 0}));
    EXPECT_EQ(picker->ColorOfLastValidHittedObject(), Color::blue());
    picker->AddNewPickerSource(&source->transform());
    drag(onScreen({2, 0, 0}), onScreen({-2, 0, 0}));
    EXPECT_EQ(picker->ColorOfLastValidHittedObject(), Color::red());

    // Sources without a renderer or a picture are told of in the log, as a note rather than a warning.
    const auto bare = spawn("{at: [0, 20], scale: [8, 2], BoxCollider: {}}");
    const auto plain = spawn("{at: [0, -20], scale: [8, 2], BoxCollider: {}, MeshRenderer: {mesh: meshes/quad}}");
    picker->AddNewPickerSource(&bare->transform());
    picker->AddNewPickerSource(&plain->transform());
    tap(onScreen({0, 20, 0}));
    tap(onScreen({0, -20, 0}));
    EXPECT_TRUE(log.hasInfo("No Renderer in ColorSource"));
    EXPECT_TRUE(log.hasInfo("No Texture Assigned in ColorSource Renderer"));
    EXPECT_TRUE(log.warnings().empty());
    EXPECT_EQ(picker->ColorOfLastValidHittedObject(), Color::red());
}

TEST_F(PictureTools, TracingTheReferenceGivesAFullMatch) {
    Image reference(200, 200);
    reference.paste({32, 132, 36, 36}, std::vector(36 * 36, Color32::white()));
    writePicture("reference", reference);
    const auto object = spawn(R"(
active: false
at: [1, 1]
scale: 4
MeshRenderer: {mesh: meshes/quad, material: reference}
FindImageDifferenceFactor: {Tex1: reference, tracer: ., drawTex: textures/white, mat: {asset: Material}}
)");
    const auto tracing = object->getComponent<FindImageDifferenceFactor>();
    tracing->AssignedCamera = camera;
    object->setActive(true);

    tap(onScreen({0, 2, 0}));
    EXPECT_EQ(tracing->match, 0);
    stepSeconds(2);
    EXPECT_FLOAT_EQ(tracing->match, 100);

    const auto unused = [] { return engine::create<engine::Texture>(1, 1).objectId(); };
    const engine::ObjectId beforeDisabling = unused();
    tracing->setEnabled(false);
    const engine::ObjectId beforeEnabling = unused();
    tracing->setEnabled(true);
    stepSeconds(2.1f);
    EXPECT_FLOAT_EQ(tracing->match, 96.76f);
    EXPECT_FALSE(beforeDisabling.alive() || beforeEnabling.alive()) << "both sweep what nothing uses";

    int swept = 0;
    constexpr int comparisons = 16;
    for (int i = 0; i < comparisons; ++i) {
        const engine::ObjectId left = unused();
        stepSeconds(2);
        swept += !left.alive();
    }
    EXPECT_GT(swept, 0) << "some comparisons sweep";
    EXPECT_LT(swept, comparisons) << "but not all";
    EXPECT_THROW(tracing->Factor(*tracing->Tex1, *WaxingLikePlugin::ClearTexture()), std::invalid_argument);
}

TEST_F(PictureTools, AFlipBookPlaysPausesAndEnds) {
    for (const char* page : {"a", "b", "c", "d"}) writePicture(std::string("pages/") + page, Image(1, 1));
    const auto book = spawn("{MeshRenderer: {}, FramesAnimation: {textureArray: pages/*, rendererDelegate: .}}")
                          ->getComponent<FramesAnimation>();
    const auto watch = [&](int steps) {
        std::string shown;
        for (int i = 0; i < steps; ++i) {
            shown += pictureOf(*book->rendererDelegate)->name();
            step(10);
        }
        return shown;
    };

    book->StartAnimation();
    step(5);
    EXPECT_EQ(watch(7), "aabcddd");
    book->StartAnimation();
    EXPECT_EQ(watch(2), "dd");

    book->StopAnimation();
    book->doLoopAnimation = true;
    book->StartAnimation();
    step(25);
    book->PauseAnimation();
    EXPECT_EQ(watch(3), "bbb");
    book->ResumeAnimation();
    step(5);
    EXPECT_EQ(watch(5), "bcdab");
}

}  // namespace

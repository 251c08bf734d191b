#include "vantu/tools/paint_screen.h"

#include "engine/graphics/material.h"
#include "tests/vantu/vantu_test.h"
#include "vantu/tools/paint_view.h"
#include "vantu/tools/scroll_view.h"

namespace {

using namespace vantu;
using engine::Color32;

/// A share service, and the scene to go home to.
class Host : public Component {
public:
    static void describe(TypeBuilder<Host>& type) {
        type.action("Share_Mail", &Host::mail).action("Resume", [](Host& host) { host.resumed = true; });
    }

    void mail(Handle<Texture> picture) { mailed = picture; }

    Handle<Texture> mailed;
    bool resumed = false;
};

class PaintScreen : public test::VantuTest {
protected:
    void SetUp() override {
        camera->setBackground(paper);
        screen = VantuPaintViewTest::Instance();
        screen->ShowPaintView(camera);
        stepSeconds(0.2f);
    }

    Vector2 placeOf(std::string_view name) const {
        return screen->cam->worldToScreen(find<Transform>(name)->position()).xy();
    }

    void press(std::string_view name) {
        tap(placeOf(name));
        stepSeconds(0.1f);
    }

    static constexpr Color32 paper{250, 240, 200};

    Handle<VantuPaintViewTest> screen;
};

TEST_F(PaintScreen, AStrokeSweepsFromRedThroughGreenToBlue) {
    drag({300, 500}, {420, 500}, 4);

    // Each stamp leaves a sliver at the stroke's start uncovered.
    const engine::Image image = screenshot();
    std::string seen;
    for (int x = 250; x < 305; ++x) {
        const Color32 pixel = image.at(x, 500);
        if (pixel.r + pixel.g + pixel.b > 330) continue;
        const char hue = pixel.r > 190 ? 'R' : pixel.g > 190 ? 'G' : pixel.b > 190 ? 'B' : 0;
        if (hue && !seen.ends_with(hue)) seen += hue;
    }
    EXPECT_EQ(seen, "RGB");
}

TEST_F(PaintScreen, ColoursTheEraserAndShapes) {
    ASSERT_EQ(screen->colorCodes.size(), 60u);
    press("BrushColor$4");
    tap({300, 500});
    tap({700, 500});
    EXPECT_EQ(pixelAt(300, 500), Color32(248, 236, 208));
    EXPECT_EQ(pixelAt(500, 500), paper);

    press("BrushColor$1");
    tap({300, 500});
    EXPECT_EQ(pixelAt(300, 500), paper);

    press("BrushColor$3");
    EXPECT_EQ(screen->vantuPaintView->DrawBrush, screen->DefaultDrawTexture);
    press("BrushShape_Btn");
    press("BrushShape$2");
    tap({300, 500});
    EXPECT_EQ(screen->vantuPaintView->DrawBrush->name(), "shape_2");
    EXPECT_EQ(pixelAt(300, 500), Color32::white());
}

TEST_F(PaintScreen, FlicksScrollTheColoursToTheLast) {
    for (int flick = 0; flick < 6; ++flick) drag({800, 100}, {200, 100});
    stepSeconds(2);
    press("BrushColor$62");

    EXPECT_EQ(screen->vantuPaintView->PaintViewColor->color(), Color::black());
}

TEST_F(PaintScreen, StickersAreDraggedAboveTheTrayAndDeleteClearsAll) {
    tap({300, 500});
    press("ClipArt1_Btn");
    press("ClipArt_1$2");
    stepSeconds(1);

    fingerDown(placeOf("Quad"));
    for (const Vector2 point : {placeOf("Quad"), Vector2{750, 300}, Vector2{600, 200}}) {
        fingerMove(point);
        stepSeconds(0.5f);
    }
    fingerUp();
    step();
    EXPECT_THAT(placeOf("Quad"), test::isNear({750, 300, 0}, 1));
    EXPECT_NE(pixelAt(750, 300), paper);
    EXPECT_NE(pixelAt(300, 500), paper);

    press("Delete_Btn");
    EXPECT_EQ(pixelAt(750, 300), paper);
    EXPECT_EQ(pixelAt(300, 500), paper);
}

TEST_F(PaintScreen, SharesThePaintingAndGoesHome) {
    const auto host = screen->sceneObject().addComponent<Host>();
    const auto callBack = screen->sceneObject().addComponent<PaintViewHomeCallBack>();
    callBack->scriptToCallFrom = host;
    callBack->MethodToCall = "Resume";

    tap({300, 500});
    press("Share_Btn");
    stepSeconds(1.5f);
    press("Btn3_Email");
    EXPECT_EQ(host->mailed->pixel(300, 500), pixelAt(300, 500));

    press("Share_Btn");
    stepSeconds(1.5f);
    EXPECT_THAT(placeOf("Btn4_Save"), test::isNear(placeOf("Share_Btn"), 0.5f));

    press("Home_Btn");
    EXPECT_TRUE(host->resumed);
    EXPECT_EQ(pixelAt(300, 500), paper);
}

}  // namespace

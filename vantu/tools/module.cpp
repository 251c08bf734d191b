/*
 * Adds the component types of the tools to the engine's type registry.
 */
#include "vantu/tools/module.h"

#include "vantu/tools/color_picker.h"
#include "vantu/tools/frames_animation.h"
#include "vantu/tools/hud.h"
#include "vantu/tools/image_difference.h"
#include "vantu/tools/localization.h"
#include "vantu/tools/paint_screen.h"
#include "vantu/tools/paint_view.h"
#include "vantu/tools/scroll_view.h"
#include "vantu/tools/waxing.h"

namespace vantu {

void registerTools(engine::TypeRegistry& types) {
    // `VantuLocalizationController` is not in this list: `createLasting` adds it to an object in
    // code.
    types.add<VantuPaintView, VantuPaintViewTest, PaintViewHomeCallBack, WaxingLikePlugin, VantuScrollView, VantuHud,
              VantuLocalization, ColorPickerManager, FindImageDifferenceFactor, FramesAnimation>();
}

}  // namespace vantu

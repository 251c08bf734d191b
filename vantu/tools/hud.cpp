/*
 * Shows one of three symbols with a translated text, and blocks the library's input meanwhile. The
 * three public methods for showing differ only in the shader and in whether work goes on; `show`
 * does the rest. An outcome hides itself through a timed `HideSelf`, while a processing display
 * stays until another call replaces or hides it.
 */
#include "vantu/tools/hud.h"

#include "engine/graphics/text_mesh.h"
#include "vantu/input_x.h"
#include "vantu/lasting.h"
#include "vantu/tools/localization.h"

namespace vantu {
namespace {

constexpr Vector3 farAway{-10000, -10000, -10000};
constexpr float symbolScale = 0.5372483f;
constexpr float spinDegreesPerSecond = 300;
constexpr float outcomeSeconds = 3;

}  // namespace

void VantuHud::describe(TypeBuilder<VantuHud>& type) {
    type.action("HideSelf", &VantuHud::HideSelf);
}

Handle<VantuHud> VantuHud::Instance() {
    static Handle<VantuHud> instance;
    if (!instance) instance = instantiateLasting<VantuHud>("VantuData/Textures/Hud/Hud", farAway);
    return instance;
}

void VantuHud::ShowProcessingHud(std::string_view processingText) {
    show("Vantu/Special/Color_AlphaFromR", processingText, true);
}

void VantuHud::HideProcessingWithSuccess(std::string_view successText) {
    show("Vantu/Special/Color_AlphaFromG", successText, false);
}

void VantuHud::HideProcessingWithError(std::string_view errorText) {
    show("Vantu/Special/Color_AlphaFromB", errorText, false);
}

void VantuHud::show(std::string_view shader, std::string_view text, bool processing) {
    sceneObject().setActive(true);
    // The spin leaves the symbol at some angle, so it is set upright before an outcome shows.
    RevertProcessingLoader();
    isProcessing = processing;
    InputX::setEnabled(false);

    StatusImg().sceneObject().getComponent<Renderer>()->material()->setShader(engine::Shader::find(shader));
    const auto label = transform().find("StatusText")->sceneObject().getComponent<engine::TextMesh>();
    label->setText(VantuLocalizationExtended::TranslateIfAvailable(text));

    // An earlier outcome may still have its hiding pending, which would take this display away too
    // soon.
    cancelInvoke("HideSelf");
    if (!processing) invoke("HideSelf", outcomeSeconds);
}

void VantuHud::HideSelf() {
    cancelInvoke("HideSelf");
    sceneObject().setActive(false);
    InputX::setEnabled(true);
}

void VantuHud::RevertProcessingLoader() {
    StatusImg().setLocalScale(Vector3::one() * symbolScale);
    StatusImg().setLocalEulerAngles({});
    transform().setLocalScale(Vector3::one());
}

void VantuHud::onFrame() {
    // Frame time keeps the speed the same at any frame rate: 300 degrees a second at 1/60 second
    // are 5 a frame.
    if (isProcessing) StatusImg().rotate(Vector3::forward(), spinDegreesPerSecond * engine::Time::delta());
}

}  // namespace vantu

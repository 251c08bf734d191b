#pragma once

#include <string_view>

#include "vantu/engine_types.h"

namespace vantu {

/// A full-screen indicator of work in progress and of its outcome. The library's input is off while it shows.
class VantuHud : public Component {
public:
    static void describe(TypeBuilder<VantuHud>& type);

    /// The one indicator, made from its template far from the scene. It survives scene loads.
    static Handle<VantuHud> Instance();

    /// Shows the spinning symbol until something else is shown. The texts are English, and get translated.
    void ShowProcessingHud(std::string_view processingText);
    /// Shows the outcome, and hides after three seconds.
    void HideProcessingWithSuccess(std::string_view successText);
    void HideProcessingWithError(std::string_view errorText);
    /// Hides now, and switches the input on again.
    void HideSelf();
    /// Puts the symbol upright, at its proper size.
    void RevertProcessingLoader();

    void onFrame() override;

private:
    /// The shader picks the symbol from one channel of the picture.
    void show(std::string_view shader, std::string_view text, bool processing);
    Transform& StatusImg() const { return *transform().find("StatusImg"); }

    bool isProcessing = true;
};

}  // namespace vantu

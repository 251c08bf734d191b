#pragma once

#include "app/popups/modal_popup.h"

namespace tovemark {

/// A flag for each language, named after it. The one in use is ticked.
class languagePopup : public modalPopup {
public:
    static void describe(engine::TypeBuilder<languagePopup>& type);

    void show();

    engine::Handle<engine::Transform> Tick;

private:
    void onButton(const std::string& button) override;
    void tickCurrentLanguage();
};

}  // namespace tovemark

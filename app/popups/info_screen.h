#pragma once

#include "app/popups/modal_popup.h"

namespace tovemark {

/// The page for grown-ups about the app.
class InfoScreen : public modalPopup {
public:
    void Show() { open(); }
};

}  // namespace tovemark

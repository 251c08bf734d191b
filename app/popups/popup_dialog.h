#pragma once

#include <string_view>

#include "quern/engine/component_extended.h"

namespace engine {
class TextMesh;
}
namespace quern {
class easeAnimator2;
}

namespace tovemark {

/// A message that slides in and leaves by itself. A scene has a normal one and one for errors.
class popupDialog : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<popupDialog>& type);

    /// Shows the text of that language key, or else the text itself, for that many seconds.
    static void showPopup(std::string_view text, float duration, bool error);

    bool IsError = false;
    engine::Handle<engine::TextMesh> Text;
    engine::Handle<quern::easeAnimator2> Panel;  ///< Animation 0 brings it in, 1 takes it away.

private:
    void onWake() override;
    engine::Routine showFor(float duration);
};

}  // namespace tovemark

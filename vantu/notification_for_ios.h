#pragma once

#include "vantu/engine_types.h"

namespace vantu {

/// Holds the texts of a reminder for a platform service to show.
class NotificationForIOS : public Component {
public:
    static void describe(TypeBuilder<NotificationForIOS>& type) {
        type.field("MessageToBeDisplay", &NotificationForIOS::MessageToBeDisplay)
            .field("MessageToAlertAction", &NotificationForIOS::MessageToAlertAction);
    }

    std::string MessageToBeDisplay = "The dice are ready. Come and play another round!";
    std::string MessageToAlertAction = "Play";
};

}  // namespace vantu

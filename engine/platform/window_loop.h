#pragma once

#include <functional>
#include <string>

namespace engine {

class TypeRegistry;

struct AppDescription {
    std::string title;
    std::string folderName;  ///< Of its folder among the user's data.
    std::string firstScene;
    std::function<void(TypeRegistry&)> registerTypes;
};

/// Runs the app in a window until that is closed, with the folder "resources" beside the program as its resources.
/// Gives the process's exit status. If the app cannot start, one line says why.
int runInWindow(const AppDescription& app);

}  // namespace engine

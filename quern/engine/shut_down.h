#pragma once

namespace quern {

/// The framework's singletons, in the order in which the runtime disposes of them.
enum class frameworkService { input, cameras, pixels, randomizer, resources, pools, audio };

/// How the runtime and the resource collector reach a service that lies above them. A module fills in its service's
/// hooks when it registers; those left empty do nothing.
struct serviceHooks {
    void (*initialize)() = [] {};
    void (*update)() = [] {};
    void (*dispose)() = [] {};
};

serviceHooks& hooksOf(frameworkService service);

/// Disposes of every service, in order.
void disposeServices();

}  // namespace quern

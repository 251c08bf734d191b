#include "engine/platform/window_loop.h"
#include "launcher/modules.h"

int main() {
    return engine::runInWindow({.title = "Tovemark",
                                .folderName = "tovemark",
                                .firstScene = tovemark::firstScene,
                                .registerTypes = tovemark::registerModules});
}

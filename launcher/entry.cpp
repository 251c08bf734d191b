/*
 * Starts the engine's window loop with the app's title, folder name, first scene and type
 * registration, and returns its result.
 */
#include "launcher/entry.h"

#include "engine/platform/window_loop.h"
#include "launcher/modules.h"

int tovemark_run() {
    return engine::runInWindow({.title = "Tovemark",
                                .folderName = "tovemark",
                                .firstScene = tovemark::firstScene,
                                .registerTypes = tovemark::registerModules});
}

// The program that starts the app. The app and the libraries it stands on lie in a library beside this program's real
// file, which it loads once SDL has opened the display. It uses SDL and the C library alone, so that it starts as
// quickly as a program can, and so it stands outside the rule that only engine/ includes third-party headers.
#include <SDL.h>
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "engine/platform/heap.h"
#include "engine/platform/open_display.h"
#include "launcher/entry.h"

namespace {

constexpr char title[] = "Tovemark";
constexpr char libraryName[] = TOVEMARK_LIBRARY;

/// The app's libraries stay out of the scope that SDL's and the driver's look-ups search, and the app's own look-ups
/// search its libraries first, where nearly all of them are found. The address sanitizer cannot follow the latter.
#ifdef __SANITIZE_ADDRESS__
constexpr int loading = RTLD_LAZY | RTLD_LOCAL;
#else
constexpr int loading = RTLD_LAZY | RTLD_LOCAL | RTLD_DEEPBIND;
#endif

/// Says why the app cannot run, on the standard error and in a box, since a parent does not read the former.
int refuse(const char* reason) {
    char message[PATH_MAX + 256];
    snprintf(message, sizeof message, "%s cannot run: %s", title, reason);
    fprintf(stderr, "error: %s\n", message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message, nullptr);
    SDL_Quit();
    return EXIT_FAILURE;
}

}  // namespace

int main() {
    engine::heap::reuseLargeBuffers();  // The heap keeps to the app's rules from the first allocation on.

    // The display opens first, while this is the only thread. Loading the app on a thread beside it made the start
    // no sooner: SDL's look-ups wait for the loader's lock as long as the loading holds it, and once a second thread
    // has run, the C library locks every read of a file for good, which makes X's reading of its tables of composed
    // characters, one character at a time, 12 ms slower.
    engine::openDisplay();  // Where there is none, the app tries again and says so in its own words.

    char path[PATH_MAX + sizeof libraryName];
    const ssize_t length = readlink("/proc/self/exe", path, PATH_MAX);
    if (length <= 0 || length == PATH_MAX) return refuse("its own file cannot be found");
    path[length] = '\0';
    strcpy(strrchr(path, '/') + 1, libraryName);

    void* library = dlopen(path, loading);
    const auto run = library ? reinterpret_cast<decltype(&tovemark_run)>(dlsym(library, "tovemark_run")) : nullptr;
    if (!run) return refuse(dlerror());

    const int status = run();
    if (SDL_WasInit(0) != 0) SDL_Quit();  // The app had stopped before it took the display over.
    return status;
}

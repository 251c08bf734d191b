#include "engine/platform/message_box.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

constexpr int pollMilliseconds = 50;
/// What the helper is sent when the app is gone, however it went.
constexpr int orphaned = SIGHUP;

/// In the helper: SDL shows the box from a process of its own, which is in the helper's group. A helper that has lost
/// the app ends that group, itself too.
void endGroup(int) {
    ::kill(0, SIGKILL);
}

[[noreturn]] void beHelper(pid_t app, const std::string& title, const std::string& message) {
    ::setpgid(0, 0);
    struct sigaction ending {};
    ending.sa_handler = endGroup;
    ::sigaction(orphaned, &ending, nullptr);
    ::prctl(PR_SET_PDEATHSIG, orphaned);
    if (::getppid() != app) endGroup(0);  // The app went before the helper could ask to be told.
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
    ::_exit(shown ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

bool showMessageBox(const std::string& title, const std::string& message) {
    const pid_t app = ::getpid();
    const pid_t helper = ::fork();
    if (helper < 0) return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
    if (helper == 0) beHelper(app, title, message);
    ::setpgid(helper, helper);  // Also here, so that the group is there before the app may end it.

    // SDL turns a request to end, such as SIGTERM, into a quit event.
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(helper, &status, WNOHANG);
        if (done == helper) return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        if (done < 0) return false;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, pollMilliseconds) && event.type == SDL_QUIT) {
            ::kill(-helper, SIGKILL);
            ::waitpid(helper, &status, 0);
            return true;
        }
    }
}

}  // namespace engine

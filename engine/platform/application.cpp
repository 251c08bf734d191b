/*
 * Keeps the app-wide settings and requests in one file-local state, which the static methods read
 * and write. Quitting, opening a page or giving up on a damaged file is only noted here; whoever
 * runs the frames has to ask for it and act. A reset replaces the whole state at once, so nothing
 * noted in an earlier run reaches the next.
 */
#include "engine/platform/application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fmt/format.h>

#include <utility>

#include "engine/platform/log.h"

namespace engine {
namespace {

struct State {
    Environment environment;
    std::vector<std::string> urlsToOpen;
    int targetFrameRate = -1;
    int sleepTimeout = Application::systemSleepSetting;
    bool runsInBackground = false;
    bool quitRequested = false;
    std::optional<std::string> damagedFile;
};

State state;

// The system may list an interface that has no address at all, so the pointer is tested before its
// family is read.
bool isConnected(const ifaddrs& interface) {
    const bool hasAddress =
        interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

Reachability askNetworkInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;

    bool connected = false;
    for (const ifaddrs* interface = first; interface && !connected; interface = interface->ifa_next) {
        connected = isConnected(*interface);
    }
    // The list must be given back on every way out, so the loop above stops through its condition
    // instead of returning.
    freeifaddrs(first);
    return connected ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

}  // namespace

Reachability Application::internetReachability() {
    // The default environment holds a value, so the interfaces are asked only after someone has
    // emptied it.
    return state.environment.reachability ? *state.environment.reachability : askNetworkInterfaces();
}

void Application::openUrl(std::string_view url) {
    state.urlsToOpen.emplace_back(url);
}

std::vector<std::string> Application::takeUrlsToOpen() {
    return std::exchange(state.urlsToOpen, {});
}

int Application::targetFrameRate() {
    return state.targetFrameRate;
}

void Application::setTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

int Application::sleepTimeout() {
    return state.sleepTimeout;
}

void Application::setSleepTimeout(int timeout) {
    state.sleepTimeout = timeout;
}

bool Application::runsInBackground() {
    return state.runsInBackground;
}

void Application::setRunsInBackground(bool runs) {
    state.runsInBackground = runs;
}

void Application::quit() {
    state.quitRequested = true;
}

bool Application::isQuitRequested() {
    return state.quitRequested;
}

void Application::reportDamagedFile(std::string_view file, std::string_view reason) {
    logError(fmt::format("{} is damaged: {}", file, reason));
    // Later reports are logged too, but the first file stays.
    if (!state.damagedFile) state.damagedFile = file;
}

const std::optional<std::string>& Application::damagedFile() {
    return state.damagedFile;
}

Environment& Application::environment() {
    return state.environment;
}

void Application::reset(Environment environment) {
    // Members not named here fall back to their initial values, such as a frame rate of -1.
    state = {.environment = std::move(environment)};
}

std::filesystem::path executableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine

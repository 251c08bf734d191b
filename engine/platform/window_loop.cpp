#include "engine/platform/window_loop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <random>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/window_surface.h"
#include "engine/platform/device_input.h"
#include "engine/platform/engine.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/heap.h"
#include "engine/platform/log.h"
#include "engine/platform/message_box.h"
#include "engine/platform/open_display.h"
#include "engine/platform/shared_library.h"
#include "engine/platform/window_shape.h"
#include "engine/scene/redraw.h"
#include "engine/scene/scene.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int startWidth = 1024;  ///< Only where a display cannot tell its size.
constexpr int startHeight = 768;
constexpr int leastWidth = 320;
constexpr int leastHeight = 240;
/// Room for a title bar where the window manager does not tell its size, as before the window was first shown.
constexpr int assumedTitleBar = 40;
constexpr int pausedWakeMilliseconds = 1000;  ///< As often as the store is tried.

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path findResources() {
    const fs::path folder = executableFolder() / "resources";
    if (!fs::is_directory(folder))
        throw std::runtime_error(fmt::format("its resources are not in {}", folder.string()));
    return folder;
}

fs::path userDataFolder() {
    if (const fs::path chosen = variable("XDG_DATA_HOME"); chosen.is_absolute()) return chosen;
    if (variable("HOME").empty()) throw std::runtime_error("there is no home folder to keep its data in");
    return fs::path(variable("HOME")) / ".local" / "share";
}

SystemLanguage userLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!variable(name).empty()) return languageOfLocale(variable(name));
    }
    return SystemLanguage::English;
}

/// A fault that the user is told of in a message box, since a parent does not read the log.
struct Told : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Logs the message and shows it in a box in place of the app's window, until it is read.
void tell(SDL_Window* window, const std::string& title, const std::string& message) {
    std::string line = message;
    std::ranges::replace(line, '\n', ' ');
    logError(line);
    SDL_HideWindow(window);
    if (!showMessageBox(title, message)) logInfo("The message could not be shown.");
}

std::string damagedFilesMessage(const std::string& title, const std::string& file) {
    return fmt::format("The files of {0} are damaged: {1} cannot be read.\nPlease install {0} again.", title, file);
}

/// SDL's video system, for as long as this lives. The start program may have opened it while the app loaded.
class Display {
public:
    Display() {
        if (!openDisplay()) throw std::runtime_error(fmt::format("there is no display ({})", SDL_GetError()));
    }

    ~Display() { SDL_Quit(); }  // All of SDL, however often it was opened.
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
};

/// The display that the pointer is on, which is the one in front of whoever started the app; else the first.
int displayInFront() {
    SDL_Point pointer{};
    SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&pointer, &bounds)) return display;
    }
    return 0;
}

const SharedLibraries& libraries() {
    static const SharedLibraries loaded{"libX11.so.6"};
    return loaded;
}

/// Whether a window manager looks after the window. Without one, a window that covers the display is all that full
/// screen can be, and SDL would wait a tenth of a second for an answer that never comes.
bool isManaged(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;

    ::Display* display = info.info.x11.display;
    const Atom check = LOADED(XInternAtom)(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* value = nullptr;
    const int status = LOADED(XGetWindowProperty)(display, DefaultRootWindow(display), check, 0, 1, False,
                                                  AnyPropertyType, &type, &format, &count, &remaining, &value);
    if (value) LOADED(XFree)(value);
    return status == Success && count > 0;
}

/// The window that the graphics draw into. It is made by `open`, and it is hidden, and the graphics have not taken it,
/// until `show`.
class Window {
public:
    /// The sizes that the window is about to have, full screen and as a window, as far as the display tells.
    struct Sizes {
        windowShape::Size fullscreen;
        windowShape::Size windowed;
    };

    /// Opens the display. Threads are started after this: started before, they could hold a lock while it forks a
    /// helper, which would then wait for ever.
    Window() : display_(displayInFront()) {
        sizes_.windowed = windowedSize(display_);
        SDL_Rect bounds{0, 0, sizes_.windowed.width, sizes_.windowed.height};
        SDL_GetDisplayBounds(display_, &bounds);
        sizes_.fullscreen = {bounds.w, bounds.h};
    }

    const Sizes& sizes() const { return sizes_; }

    /// Makes the window. This takes long, since SDL loads the GL driver with it.
    void open(const std::string& title) {
        graphics::prepareWindow();
        window_.reset(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(display_),
                             SDL_WINDOWPOS_CENTERED_DISPLAY(display_), sizes_.windowed.width, sizes_.windowed.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
        if (!window_) throw std::runtime_error(fmt::format("no window could be opened ({})", SDL_GetError()));

        SDL_SetWindowMinimumSize(get(), leastWidth, leastHeight);
    }

    ~Window() { graphics::detachWindow(); }

    SDL_Window* get() const { return window_.get(); }

    /// The graphics take the window once it has its shape, so that the first picture is drawn at its size and not
    /// stretched into a window that has since grown.
    void show(bool fullscreen) {
        setFullscreen(fullscreen);
        graphics::attachWindow(get());
        SDL_ShowWindow(get());
    }

    bool isFullscreen() const { return fullscreen_; }

    /// Full screen on the display it is on, or a window as large as fits there.
    void setFullscreen(bool fullscreen) {
        fullscreen_ = fullscreen;
        const int display = std::max(SDL_GetWindowDisplayIndex(get()), 0);
        if (fullscreen) {
            // Covered first by hand: without a window manager, asking for full screen alone changes nothing.
            SDL_Rect bounds{};
            if (SDL_GetDisplayBounds(display, &bounds) == 0) {
                SDL_SetWindowPosition(get(), bounds.x, bounds.y);
                SDL_SetWindowSize(get(), bounds.w, bounds.h);
            }
            if (!isManaged(get())) return;
            if (SDL_SetWindowFullscreen(get(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
                logWarning(fmt::format("The window cannot fill the screen: {}", SDL_GetError()));
            return;
        }
        SDL_SetWindowFullscreen(get(), 0);
        const windowShape::Size size = windowedSize(display, get());
        SDL_SetWindowSize(get(), size.width, size.height);
        SDL_SetWindowPosition(get(), SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }

    SDL_Point pixelSize() const {
        SDL_Point size{};
        SDL_GL_GetDrawableSize(get(), &size.x, &size.y);
        return size;
    }

private:
    /// The largest window that fits in the display's free area, with its frame.
    static windowShape::Size windowedSize(int display, SDL_Window* window = nullptr) {
        SDL_Rect area{0, 0, startWidth, startHeight};
        SDL_GetDisplayUsableBounds(display, &area);
        int top = 0, left = 0, bottom = 0, right = 0;
        if (!window || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top == 0) {
            top = assumedTitleBar;
        }
        return windowShape::windowedSize(area.w - left - right, area.h - top - bottom);
    }

    Display video_;
    int display_;  ///< The one in front, which the window opens on.
    Sizes sizes_;
    bool fullscreen_ = false;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
};

class Loop {
public:
    Loop(Window& window, Engine& engine) : window_(window), engine_(engine), devices_(window.get()) {}

    /// Runs until the window is closed or one of the app's files is found to be damaged.
    void run() {
        while (!Application::isQuitRequested() && !Application::damagedFile()) {
            if (engine_.isPaused()) {
                // Awake now and then: a store read late is taken in, so that what was made meanwhile is written.
                SDL_WaitEventTimeout(nullptr, pausedWakeMilliseconds);
                Preferences::catchUp();
                lastTick_ = Clock::now();
            }
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (!engine_.isPaused()) runDueFrames();
        }
    }

private:
    void handle(const SDL_Event& event) {
        devices_.handle(event);
        if (event.type == SDL_QUIT) Application::quit();
        if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0) {
            const bool fullscreen = !window_.isFullscreen();
            window_.setFullscreen(fullscreen);
            windowShape::setPrefersFullscreen(fullscreen);
        }
        if (event.type != SDL_WINDOWEVENT) return;

        // The surface may take the window's new shape a picture or two late: keep drawing until it surely has.
        redrawUntil_ = Clock::now() + settlingTime;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Screen::setWindowSize(window_.pixelSize().x, window_.pixelSize().y);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: setVisible(false); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: setVisible(true); break;
        }
    }

    void setVisible(bool visible) {
        visible_ = visible;
        redraw::mark();
        engine_.setPaused(!visible && !Application::runsInBackground());
    }

    void runDueFrames() {
        const auto now = Clock::now();
        const int steps = pacer_.advance(Seconds(now - std::exchange(lastTick_, now)).count());
        if (steps == 0) {
            std::this_thread::sleep_for(Seconds(pacer_.secondsToNextStep()));
            return;
        }

        devices_.poll(static_cast<float>(steps * FramePacer::stepSeconds));
        if (now < redrawUntil_) redraw::mark();
        const bool due = isPictureDue(steps);
        bool drew = false;
        devices_.serve(steps);
        for (int step = 1; step <= steps; ++step) drew = engine_.step(due && step == steps);
        if (drew) graphics::present();  // Otherwise the last picture is still right.
        devices_.open();
        serveRequests();
    }

    bool isPictureDue(int newSteps) {
        stepsSincePicture_ += newSteps;
        const int rate = Application::targetFrameRate();
        const bool due = rate <= 0 || stepsSincePicture_ * rate >= FramePacer::stepsPerSecond;
        if (due) stepsSincePicture_ = 0;
        return due && visible_;
    }

    static void serveRequests() {
        for (const std::string& url : Application::takeUrlsToOpen()) {
            if (SDL_OpenURL(url.c_str()) != 0) logWarning(fmt::format("Could not open {}: {}", url, SDL_GetError()));
        }

        if (Application::sleepTimeout() == Application::neverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    Window& window_;
    Engine& engine_;
    DeviceInput devices_;
    FramePacer pacer_;
    Clock::time_point lastTick_ = Clock::now() - std::chrono::milliseconds(17);  ///< The first frame is due at once.
    int stepsSincePicture_ = 0;
    static constexpr std::chrono::milliseconds settlingTime{1500};  ///< Also on a slow machine or a slow display.
    Clock::time_point redrawUntil_ = Clock::now() + settlingTime;
    bool visible_ = true;
};

void loadFirstScene(const AppDescription& app, Engine& engine) {
    if (Scene::exists(app.firstScene)) {
        engine.loadScene(app.firstScene);
    } else {
        Application::reportDamagedFile(fmt::format("scenes/{}.yaml", app.firstScene), "it is missing");
    }
}

/// Makes the engine and loads the first scene at the size that the window is about to have. It runs while the window
/// opens, and touches neither SDL nor the graphics.
void prepare(const AppDescription& app, EngineOptions options, const Window::Sizes& sizes,
             std::optional<Engine>& engine, std::future<bool>& sound) {
    options.width = sizes.fullscreen.width;
    options.height = sizes.fullscreen.height;
    engine.emplace(options);
    graphics::keepProgramsIn(Application::cacheFolder() / "programs");
    const windowShape::Size size = windowShape::prefersFullscreen() ? sizes.fullscreen : sizes.windowed;
    Screen::setWindowSize(size.width, size.height);
    if (!sound.get()) logInfo("There is no sound card; running silently.");
    loadFirstScene(app, *engine);
    graphics::preparePictures();  // Decoded while the window opens, they are all in its first picture.
}

void play(const AppDescription& app, Window& window, std::optional<Engine>& engine, std::future<void>& preparing) {
    // The engine goes before the window, as it came after it.
    struct Closing {
        std::optional<Engine>& engine;
        ~Closing() { engine.reset(); }
    } closing{engine};
    preparing.get();

    window.show(windowShape::prefersFullscreen());
    Screen::setWindowSize(window.pixelSize().x, window.pixelSize().y);
    // Where the window took another size than the display told, the first scene is laid out again at its own.
    if (!Screen::matchesWindow() && !Application::damagedFile()) loadFirstScene(app, *engine);
    if (!Application::damagedFile()) Loop(window, *engine).run();
    if (const auto& damaged = Application::damagedFile()) throw Told(damagedFilesMessage(app.title, *damaged));
}

int run(const AppDescription& app) {
    const EngineOptions options{
        .resourceFolders = {findResources()},
        .dataFolder = userDataFolder() / app.folderName,
        .seed = std::random_device()(),
        .environment = {.isRealTime = true, .language = userLanguage(), .reachability = std::nullopt},
        .registerTypes = app.registerTypes};
    Window window;
    // While the window opens, which takes SDL long: the resources are listed, the sound card opens, and the engine
    // loads the first scene.
    Resources::scanAhead({options.resourceFolders.begin(), options.resourceFolders.end()});
    std::future<bool> sound = std::async(std::launch::async, audio::openDevice);
    std::optional<Engine> engine;
    std::future<void> preparing =
        std::async(std::launch::async, [&] { prepare(app, options, window.sizes(), engine, sound); });
    window.open(app.title);
    // The box is shown while the display is open, so that it appears wherever the window would have.
    try {
        play(app, window, engine, preparing);
        return EXIT_SUCCESS;
    } catch (const FolderInUse& fault) {
        if (fault.held) {
            tell(window.get(), app.title, fmt::format("{} is already running.", app.title));
        } else {
            tell(window.get(), app.title,
                 fmt::format("{0} cannot take its data folder: {1}.\nAnother copy of {0} may be running, or the folder "
                             "is damaged.",
                             app.title, fault.what()));
        }
    } catch (const Told& fault) {
        tell(window.get(), app.title, fault.what());
    }
    return EXIT_FAILURE;
}

}  // namespace

int runInWindow(const AppDescription& app) {
    heap::reuseLargeBuffers();  // The window brings threads, before there is an engine.
    audio::leaveOutJack();
    try {
        return run(app);
    } catch (const std::exception& error) {
        logError(fmt::format("{} cannot run: {}", app.title, error.what()));
        return EXIT_FAILURE;
    }
}

}  // namespace engine

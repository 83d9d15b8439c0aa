#pragma once
#include <memory>
#include <string>

#include "host/host.h"

namespace bc {

class CurlTransport;
class FileSaves;
class SdlAudio;
struct WindowOptions;

// The desktop: an SDL window and SDL_mixer's sound on the wall clock, the store files in a folder
// (the user's data folder, or --store), libcurl for the network, the system browser for addresses.
class DesktopHost : public Host {
public:
    struct Options {
        std::string saveDir;  // where the store files live
        bool sound = true;    // false: silent, no audio device is opened
    };
    explicit DesktopHost(Options opt);
    ~DesktopHost() override;  // gives up a network request in flight at once; ends SDL
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // The user's data folder for the game's store (SDL's per-user location, made if missing), ending
    // in a separator; "./.boxcats/" when SDL has none. Empty when no folder could be made.
    static std::string userDataDir(const std::string& appId);

    Clock& clock() override;
    AudioOut& audio() override;
    SaveBackend& saves() override;
    NetTransport& net() override;
    bool openUrl(const std::string& url) override;
    std::string platformName() override;
    void wake() override;
    // A resizable portrait window at 30 ticks/s until the world asks to quit (1 when no window could
    // be made, saying why: no display to reach with no SDL_VIDEODRIVER chosen, or the chosen driver
    // would not start). The sound device opens once the display is found. Draws only what changed,
    // sleeps between ticks and while the world rests, holds the sound in the background.
    int run(World& world) override;
    // The same with the caller's options (benchmarks), completed with the desktop's own: the
    // renderer choice and the first frame rasterized while the window opens.
    int run(World& world, WindowOptions opt);
    // The desktop's additions to a window of the caller's (benchmarks that step a WindowLoop).
    static void addDesktopOptions(WindowOptions& opt);

    struct Parts;

private:
    std::unique_ptr<Parts> p_;
};

} // namespace bc

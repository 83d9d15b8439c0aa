#pragma once
// The browser: the page (tools/web/shell.html) reaches its host through the bc_web_* functions of
// web_host.cpp, each given the host's address, which the page keeps; everything runs on the page's
// one thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "host/host.h"

namespace bc {

// The browser host: SDL's drawing on the page's canvas (ticks on a timer, a frame drawn only when
// something changed), SDL_mixer's sound, the store files in the page's memory file system copied to
// IndexedDB after every change (and journaled in localStorage), fetch for the network, and addresses
// opened by the page when the touch that asked ends.
class WebHost : public Host {
public:
    // `saveDir`: the folder of the page's file system the store files live in.
    explicit WebHost(const std::string& saveDir);
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // Loads what IndexedDB kept into the files; `ready` runs once they are in place (also without
    // IndexedDB, or when it could not be read: the game then plays on and nothing is written back).
    void openSaves(std::function<void()> ready);

    Clock& clock() override;
    AudioOut& audio() override;
    SaveBackend& saves() override;
    NetTransport& net() override;
    // Leaves the address to the page, which opens it when the touch that asked ends.
    bool openUrl(const std::string& url) override;
    // "Emscripten", or "Emscripten iOS" on an iPhone or iPad, so store links pick the right store.
    std::string platformName() override;
    void wake() override;
    // Starts the page's loop over the world and returns at once; the loop lives as long as the page.
    int run(World& world) override;

    // For the page's test hooks: whether the loop runs, a scene rectangle in CSS pixels from the
    // canvas's top left (nullopt before the loop runs), and a call after every drawn frame with what
    // drawing it cost and the share of the frame's pixels it repainted.
    bool running() const;
    std::optional<Rect> sceneToPage(const Rect& scene) const;
    void onDrawn(std::function<void(double ms, double repaintedShare)> fn);

    struct Parts;
    Parts& parts() { return *p_; }

private:
    std::unique_ptr<Parts> p_;
};

} // namespace bc

#pragma once
// The browser side of the platform (emscripten builds only). The page (tools/web/shell.html) reaches
// the game through the bc_web_* functions of web_platform.cpp; everything runs on the page's one thread.
#include <functional>
#include <string>

#include "platform/play_runner.h"

namespace bc {

class World;
class SdlAudio;

// Mounts `dir` on the browser's IndexedDB and copies what was saved there into it. `ready` runs once
// the files are in place. Without IndexedDB, or when the database cannot be read, it runs too: the game
// plays on with what it finds and nothing is written back, as with a damaged file that cannot be set
// aside. Returns at once.
void webMountSaves(const std::string& dir, std::function<void()> ready);

// Copies the saves directory back to IndexedDB; a call while one runs queues one more pass.
void webSyncSaves();

// Runs the world in the browser's frame loop, one step per animation frame. Returns at once; the
// loop's state lives on the heap for the page's life. `hooks` answer the page's queries.
void webRun(World& world, SdlAudio* audio, PlayHooks hooks);

// The page opens a store address from inside the touch that asked for it (so no popup blocker
// stops it): the game leaves it here while handling the press.
void webOpenUrlFromTouch(const std::string& url);

// Asks `url` with the browser's fetch now and every `pollMs` (and when the browser goes on or off line);
// `report` gets every answer, on the page's thread. navigator.onLine false counts as down.
int webProbeStart(const std::string& url, int pollMs, int timeoutMs, std::function<void(bool up)> report);
void webProbeStop(int id);

// "Emscripten", or "Emscripten iOS" on an iPhone or iPad, so store links pick the right store.
std::string webPlatformName();

} // namespace bc

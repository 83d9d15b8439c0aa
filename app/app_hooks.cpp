/*
 * Connects a session to the driver that plays scripts: clip registration, store access, held
 * items, screenshots and a check for asset files. The hooks hold plain pointers to the session and
 * the null host, so both must outlive the PlayHooks returned here.
 */
#include "app/app_hooks.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "album/register.h"
#include "platform/null_host.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/screenshot.h"
#include "shell/save_store.h"
#include "shell/session.h"
#include "stage/container.h"
#include "stage/inventory_item.h"
#include "stage/register.h"
#include "stages/register.h"

namespace bc {

void registerAll() {
    registerStageFramework();
    registerStages();
    registerAlbum();
}

PlayHooks playHooks(Session& session, NullHost* net) {
    PlayHooks h;
    Session* s = &session;
    // An absent key gives nullopt, which a script can tell from a stored 0 or false. Whatever is
    // neither bool nor int32_t must be a double, or std::get throws.
    h.storeGet = [s](const std::string& key) -> std::optional<FieldValue> {
        auto v = s->store().get(key);
        if (!v) return std::nullopt;
        if (auto b = std::get_if<bool>(&*v)) return FieldValue{*b};
        if (auto i = std::get_if<int32_t>(&*v)) return FieldValue{int(*i)};
        return FieldValue{std::get<double>(*v)};
    };
    // Returns an error text, empty on success. Each accepted write is flushed at once.
    h.storeSet = [s](const std::string& key, const FieldValue& v) -> std::string {
        SaveStore& so = s->store();
        if (auto b = std::get_if<bool>(&v)) so.setBool(key, *b);
        else if (auto i = std::get_if<int>(&v)) so.setInt(key, *i);
        else if (auto d = std::get_if<double>(&v)) so.setNumber(key, *d);
        else return "the store keeps Booleans and numbers, not text";
        so.flush();
        return "";
    };
    h.inventory = [s] { return inventoryOf(s->world()); };
    h.screenshot = [s](const std::string& f) { return savePng(s->world(), f); };
    // Headless runs draw nothing, so a missing picture would pass unseen: every picture a clip on
    // the stage has (on any of its frames) and the font must be there. Files found once stay found.
    auto found = std::make_shared<std::set<std::string>>();
    h.missingFile = [s, found]() -> std::string {
        std::string missing;
        // Only the first missing file is reported: once it is set, further checks return at once
        // and the walk goes no deeper.
        auto need = [&](const std::string& file, const char* what, const Clip* c) {
            if (!missing.empty() || found->count(file)) return;
            std::error_code ec;
            // A file system error lands in ec instead of throwing, and the file then counts as
            // missing.
            if (std::filesystem::is_regular_file(assetPath(file), ec)) found->insert(file);
            else missing = std::string("missing ") + what + " " + file + " (" + pathOf(c) + " draws it)";
        };
        std::function<void(const Clip*)> walk = [&](const Clip* c) {
            for (const Drawable& d : c->drawables()) {
                if (d.kind == Drawable::Picture) need(d.path, "picture", c);
                if (d.kind == Drawable::Text) need(kFontAsset, "font", c);
            }
            for (auto& k : c->children())
                if (missing.empty()) walk(k.get());
        };
        if (Clip* root = s->world().root()) walk(root);
        return missing;
    };
    // Without a null host the hook stays unset.
    if (net) h.setNetwork = [net](bool up) { net->setNetwork(up); };
    return h;
}

// With no root or no "game" container the list is empty; null slots are skipped.
std::vector<std::string> inventoryOf(World& world) {
    std::vector<std::string> out;
    Clip* root = world.root();
    auto* game = root ? root->childAs<StageContainer>("game") : nullptr;
    if (!game) return out;
    for (auto& it : game->itemMcList)
        if (it) out.push_back(it->className());
    return out;
}

} // namespace bc

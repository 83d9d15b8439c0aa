// The browser build played in three engines (Chromium, Firefox ESR, WebKitGTK; engines.mjs) on a
// 390x844 phone screen at 3x: one list of checks, run in each engine as far as its automation allows
// (a check an engine cannot run is skipped there, with the reason, and listed at the end).
//   node test.mjs BUILD_DIR OUT_DIR        BOXCATS_ENGINES=chromium,webkit picks engines (default: all)
import fs from 'node:fs';
import path from 'node:path';
import {ENGINES, killAll, launchEngine, leftOver, stopShared} from './engines.mjs';
import {
    buildFiles, centre, drag, expectQ, query, sleep, startServer, tap, until, waitFor, waitReady, where, withTimeout,
} from './lib.mjs';

const root = path.resolve(process.argv[2] || 'build/web');
const out = path.resolve(process.argv[3] || 'build/web-test');
// BOXCATS_CHECKS=REGEX runs only the checks whose names match (what they build on must match too)
const only = process.env.BOXCATS_CHECKS ? new RegExp(process.env.BOXCATS_CHECKS) : null;
const engines = (process.env.BOXCATS_ENGINES || ENGINES.join(',')).split(',').map((s) => s.trim()).filter(Boolean);
const TOTAL_MS = Number(process.env.BOXCATS_WEB_TEST_TIMEOUT_MS || 45 * 60 * 1000);
const ENGINE_MS = 16 * 60 * 1000;  // one engine's whole run
const CHECK_MS = 150 * 1000;       // one check (unless it says otherwise: ms)

// ---- the checks ----
// check(name, {id, after, needs, own, ms}, fn): after = ids of checks this one builds on (skipped when
// one did not pass); needs = what the engine's automation must offer (engine.cannot says why it cannot);
// own = runs in browsers of its own (t.withBrowser, launchEngine), after the main one has closed;
// ms = its time limit, when longer than a check's.
const checks = [];
function check(name, opts, fn) { checks.push({name, ...opts, fn}); }

const GAME_FILES = /(^|\/)(index\.html|boxcats\.js|boxcats\.wasm|boxcats\.data)?$/;

async function cacheState(page, scope) {
    return page.eval(async (sc) => {
        const names = await caches.keys();
        const complete = {};
        for (const n of names) complete[n] = !!(await (await caches.open(n)).match(sc + '__meta/__complete'));
        const meta = await caches.open('boxcats-meta');
        const cur = await meta.match(sc + '__meta/current');
        return {names, complete, current: cur ? await cur.text() : null, controlled: !!navigator.serviceWorker.controller};
    }, scope);
}

// What draws the game's canvas: the context it holds (asking for another kind returns null and makes none).
function canvasKind(page) {
    return page.eval(() => {
        const c = document.getElementById('canvas');
        return c.getContext('webgl') || c.getContext('webgl2') ? 'webgl' : 'software';
    });
}

// The store's last write has reached the browser's storage.
async function saved(page) {
    await waitFor('the store saved', () => page.eval(() => !(window.Module && Module.boxcatsSaves && Module.boxcatsSaves.busy)), 10000);
    await sleep(300);
}

const framesDrawn = async (page) => JSON.parse(await page.eval(() => String(window.boxcats.frameStats(1)))).frames;

async function bootToTutorial(page) {
    await waitReady(page);
    await expectQ(page, 'store.ft == missing');
    await until(page, 'screen == "t1"', 60000);
    await until(page, 'game.frame == 2');
    await until(page, 'game.bg.frame == 2');
}

async function clearTutorial(t, page) {
    await expectQ(page, 'game.rightBtn.visible == true');
    await tap(page, 'game.rightBtn');
    await until(page, 'game.bg.x == -625');
    await tap(page, 'game.bg.TutorialBush');
    await until(page, 'game.bg.TutorialBush.frame == 2');
    await tap(page, 'game.bg.TutorialBush.TutorialBushPickup');
    await until(page, 'inventory == item20mc');
    await until(page, 'game.itWin.frame == 2');
    if (t) await t.shot(page, 'tutorial-item');
    await tap(page, 'game.itWin.closeBtn');
    await until(page, 'game.itWin.frame == 1');
    await tap(page, 'game.leftBtn');
    await until(page, 'game.bg.x == 0');
    // the item follows the finger at the display's rate, not the game's 30 ticks a second
    if (t) await followedDrag(t, page, 'game.item20mc', 'game.bg.hMc', 40);
    else await drag(page, 'game.item20mc', 'game.bg.hMc');
    await until(page, 'game.bg.dBox.frame == 2');
    await expectQ(page, 'inventory == none');
    await until(page, 'game.sc.frame == 2');
    await until(page, 'store.ft == true');
}

// A drag whose moves come as fast as the automation sends them. The page counts the display's
// frames that followed a move (its own animation-frame loop) and the game's frames drawn: the game
// draws in each of those, not only at its ticks (a few may merge under load). Before the lift the
// item is under the finger.
async function followedDrag(t, page, from, to, moves) {
    const a = await centre(page, from);
    const b = await centre(page, to);
    await page.touchStart(a.x, a.y);
    let got;
    try {
        await sleep(80);
        await page.eval(() => {
            const d = window.__bcDrag = {moves: 0, due: 0, moved: false, on: true,
                frames: JSON.parse(String(window.boxcats.frameStats(1))).frames};
            d.listen = () => { d.moves += 1; d.moved = true; };
            window.addEventListener('pointermove', d.listen, true);
            const frame = () => {
                if (!d.on) return;
                if (d.moved) d.due += 1;
                d.moved = false;
                requestAnimationFrame(frame);
            };
            requestAnimationFrame(frame);
        });
        const t0 = Date.now();
        for (let i = 1; i <= moves; ++i) {
            await page.touchMove(a.x + (b.x - a.x) * i / moves, a.y + (b.y - a.y) * i / moves);
            await sleep(12);
        }
        await sleep(150);
        const seconds = (Date.now() - t0) / 1000;
        got = await page.eval(() => {
            const d = window.__bcDrag;
            d.on = false;
            window.removeEventListener('pointermove', d.listen, true);
            return {moves: d.moves, due: d.due, frames: JSON.parse(String(window.boxcats.frameStats(1))).frames - d.frames};
        });
        got.seconds = seconds;
        const item = await centre(page, from);
        got.off = Math.hypot(item.x - b.x, item.y - b.y);
    } finally {
        await page.touchEnd();
    }
    t.log(`a drag of ${moves} moves in ${got.seconds.toFixed(2)} s: the page heard ${got.moves}, `
        + `${got.due} display frames followed one, the game drew ${got.frames}; the item ${got.off.toFixed(0)} px from the finger`);
    if (got.moves < moves / 2) throw new Error(`the page heard ${got.moves} of ${moves} moves`);
    const slack = 2 + Math.ceil(got.due / 10);
    if (got.frames < got.due - slack) throw new Error(`the game drew ${got.frames} frames where ${got.due} followed a move`);
    if (got.off > 8) throw new Error(`the item is ${got.off.toFixed(0)} px from the finger`);
}

async function openStage(page, label) {
    await until(page, `screen == "${label}"`);
    await until(page, 'game.frame == 2', 30000);
    await until(page, 'game.bg.frame == 2');
}

// An item picked up: it shows in its window, which is closed again.
async function pickUp(page, p, item) {
    await tap(page, p);
    await until(page, `inventory == ${item}`);
    await until(page, 'game.itWin.frame == 2');
    await tap(page, 'game.itWin.closeBtn');
    await until(page, 'game.itWin.frame == 1');
}

async function view(page, button, x) {
    await tap(page, button);
    await until(page, `game.bg.x == ${x}`);
}

check('the page boots and presents its first frame', {id: 'boot'}, async ({page, server, shot}) => {
    await page.goto(server.url);
    await waitReady(page);
    const t = await page.eval(() => [window.boxcats.loadedMs, window.boxcats.firstFrameMs]);
    if (!(t[1] > 0)) throw new Error(`firstFrameMs is ${t[1]}`);
    await shot(page, 'first-frame');
});

// This machine has no GPU: whatever WebGL an engine offers is drawn by the CPU, and each engine
// must be found out by what it truly answers (see the page's own comment).
const WHY = {chromium: /^a CPU rasterizer: .*SwiftShader/, firefox: /^(no WebGL|WebGL only with a major performance caveat)/,
    webkit: /^WebKit off Apple's systems/};
check('with no GPU the page draws with the software frame, found out by what the engine answers', {after: ['boot']},
    async ({name, page, log}) => {
        const [onCpu, why] = await page.eval(() => [window.boxcats.glOnCpu, window.boxcats.glWhy]);
        log(`glWhy: ${why}`);
        if (onCpu !== true) throw new Error(`glOnCpu is ${onCpu} (${why})`);
        if (!WHY[name].test(why)) throw new Error(`found out by "${why}", expected ${WHY[name]}`);
        const kind = await canvasKind(page);
        if (kind !== 'software') throw new Error(`the game's canvas holds a ${kind} context`);
    });

check('a first run goes through the intro into the tutorial by itself', {id: 'firstRun', after: ['boot']}, async ({page, shot}) => {
    await bootToTutorial(page);
    await expectQ(page, 'game.rightBtn.visible == true');
    await shot(page, 'tutorial');
});

check('the tutorial clears with real taps and a touch drag', {id: 'tutorial', after: ['firstRun']}, async (t) => {
    await clearTutorial(t, t.page);
    await t.shot(t.page, 'tutorial-clear');
});

check('stage 1 plays to its clear from the tutorial\'s next button', {id: 'stage1', after: ['tutorial']}, async ({page, shot}) => {
    await tap(page, 'game.sc.nextBtn');
    await openStage(page, 'st1');
    await view(page, 'game.rightBtn', -625);
    await view(page, 'game.rightBtn', -1250);
    await tap(page, 'game.bg.Stage1SilentProp');
    await until(page, 'game.bg.Stage1SilentProp.frame == 2');
    await pickUp(page, 'game.bg.Stage1SilentProp.Stage1Item15Pickup', 'item15mc');
    await shot(page, 'stage1');
    await view(page, 'game.leftBtn', -625);
    await drag(page, 'game.item15mc', 'game.bg.kihMc');
    await until(page, 'inventory == none');
    await until(page, 'game.bg.ki.kflag == 3');
    await tap(page, 'game.bg.ki.Stage1TreeTap');
    await until(page, 'game.bg.ki.frame == 5');
    await until(page, 'inventory == item21mc');
    await tap(page, 'game.itWin.closeBtn');
    await until(page, 'game.itWin.frame == 1');
    await view(page, 'game.leftBtn', 0);
    await drag(page, 'game.item21mc', 'game.bg.hMc');
    await until(page, 'game.bg.dBox.frame == 2');
    await until(page, 'game.sc.frame == 2');
    await expectQ(page, 'store.stc2 == true');
    await expectQ(page, 'store.fcat1 == 1');
    await shot(page, 'stage1-clear');
});

check('stage 2 opens from stage 1\'s clear and plays to its clear', {id: 'stage2', after: ['stage1']}, async ({page, shot}) => {
    await tap(page, 'game.sc.nextBtn');
    await openStage(page, 'st2');
    await pickUp(page, 'game.bg.Stage2Bucket.Stage2Item19Pickup', 'item19mc');
    await view(page, 'game.rightBtn', -625);
    // each palm takes two beats, each shaking down one thing
    for (const [palm, flag] of [['ki1', 'k1flag'], ['ki2', 'k2flag']]) {
        await drag(page, 'game.item19mc', `game.bg.${palm}.hMc`);
        await until(page, `game.bg.${palm}.frame == 3`, 10000);
        await drag(page, 'game.item19mc', `game.bg.${palm}.hMc`);
        await until(page, `game.bg.${palm}.frame == 5`, 10000);
        await until(page, `game.bg.${palm}.${flag} == true`);
    }
    await pickUp(page, 'game.bg.ki1.Stage2CoconutDrop.Stage2Item22Pickup', 'item19mc, item22mc');
    await pickUp(page, 'game.bg.ki1.Stage2NestDrop.Stage2Item18Pickup', 'item19mc, item22mc, item18mc');
    await pickUp(page, 'game.bg.ki2.Stage2FishBagDrop.Stage2Item23Pickup', 'item19mc, item22mc, item18mc, item23mc');
    await shot(page, 'stage2');
    await view(page, 'game.leftBtn', 0);
    await drag(page, 'game.item23mc', 'game.bg.hMc');
    await until(page, 'game.bg.dBox.frame == 2');
    await until(page, 'game.sc.frame == 2', 30000);
    await expectQ(page, 'store.stc3 == true');
    await expectQ(page, 'store.fcat2 == 1');
    await shot(page, 'stage2-clear');
});

// The menu's hint button is greyed with its reason while the network probe finds no network: the
// probe's address goes to the dead proxy, so this also shows that no request left the machine.
check('stage 1 fails into its picture, after the sound is turned off in its menu', {id: 'fail1', after: ['boot']},
    async ({page, shot}) => {
        await page.eval(() => window.boxcats.goto('st1'));
        await openStage(page, 'st1');
        await tap(page, 'game.meBtn');
        await until(page, 'me.frame == 2');
        await until(page, 'me.hintNote == "Hints need a connection"', 15000);
        await tap(page, 'me.myuBtn');
        await until(page, 'store.soundd == true');
        await sleep(700);  // the button shows it from the next frame on
        await shot(page, 'menu-sound-off');
        await tap(page, 'me.closeBtn');
        await until(page, 'me.frame == 1');
        await view(page, 'game.rightBtn', -625);
        await view(page, 'game.rightBtn', -1250);
        await tap(page, 'game.bg.Stage1SilentProp');
        await until(page, 'game.bg.Stage1SilentProp.frame == 2');
        await pickUp(page, 'game.bg.Stage1SilentProp.Stage1Item15Pickup', 'item15mc');
        await view(page, 'game.leftBtn', -625);
        await view(page, 'game.leftBtn', 0);
        // the watering can is no food
        await drag(page, 'game.item15mc', 'game.bg.hMc');
        await until(page, 'game.bg.dBox.frame == 3');
        await until(page, 'game.gover.frame == 6', 15000);
        await sleep(1500);
        await shot(page, 'stage1-fail');
    });

check('the clears and the sound setting are still there after a reload', {id: 'reload', after: ['stage2', 'fail1']},
    async ({page, shot}) => {
        await saved(page);
        await page.reload();
        await waitReady(page);
        await until(page, 'store.ft == true', 10000);
        for (const e of ['store.stc2 == true', 'store.stc3 == true', 'store.fcat1 == 1', 'store.fcat2 == 1', 'store.soundd == true']) {
            await expectQ(page, e);
        }
        await until(page, 'screen == "home"', 60000);
        await sleep(1500);
        await shot(page, 'home');
    });

// The page records what the game says while it is hidden (a hidden page cannot always be asked
// from outside: in WebKit only the page in front is): the music paused, no frame drawn, the sound
// suspended; shown again, the sound runs and the music starts again.
// The sound's own switch, in stage 1's menu; the stage stays open.
async function soundSwitch(page, off) {
    await page.eval(() => window.boxcats.goto('st1'));
    await openStage(page, 'st1');
    await tap(page, 'game.meBtn');
    await until(page, 'me.frame == 2');
    await tap(page, 'me.myuBtn');
    await until(page, `store.soundd == ${off}`);
    await tap(page, 'me.closeBtn');
    await until(page, 'me.frame == 1');
}

// With the sound on and the music playing (stage 1), hidden: the music pauses, nothing is drawn and
// the sound is suspended; shown again, the music plays and the sound runs (where it ran before: a
// context the automation never started stays as it was). The sound is then switched off again.
check('while the page is hidden the music pauses, nothing is drawn and the sound is suspended', {after: ['reload'], needs: ['hide']},
    async ({page, log}) => {
        await soundSwitch(page, false);
        await until(page, 'music == playing', 30000);
        const audio = () => page.eval(() => { const c = window.Module.SDL2 && window.Module.SDL2.audioContext; return c ? c.state : 'none'; });
        await waitFor('the sound running', async () => (await audio()) === 'running', 3000).catch(() => {});
        const before = await audio();
        await page.eval(() => {
            const seen = window.__bcHidden = [];
            const note = () => {
                if (document.visibilityState !== 'hidden') return;
                const c = window.Module.SDL2 && window.Module.SDL2.audioContext;
                seen.push({paused: String(window.boxcats.query('music == paused')), frames: JSON.parse(window.boxcats.frameStats(1)).frames,
                    audio: c ? c.state : 'none'});
            };
            document.addEventListener('visibilitychange', () => { note(); setTimeout(note, 200); });
            window.__bcHiddenTimer = setInterval(note, 250);
        });
        await page.setHidden(true);
        await sleep(2500);
        await page.setHidden(false);
        await waitFor('document visible', () => page.eval(() => document.visibilityState === 'visible'), 10000);
        const seen = await page.eval(() => { clearInterval(window.__bcHiddenTimer); return window.__bcHidden; });
        if (!seen.length) throw new Error('the page never turned hidden');
        if (!seen.some((x) => x.paused === 'true')) throw new Error(`music never paused while hidden (${JSON.stringify(seen)})`);
        const drawn = seen[seen.length - 1].frames - seen[0].frames;
        log(`hidden: ${seen.length} looks, ${drawn} frames drawn, sound ${before} -> ${[...new Set(seen.map((x) => x.audio))].join('/')}`);
        if (drawn !== 0) throw new Error(`${drawn} frames drawn while hidden`);
        if (before === 'running' && seen.slice(1).some((x) => x.audio !== 'suspended'))
            throw new Error(`the sound was not suspended while hidden (${seen.map((x) => x.audio).join(', ')})`);
        await until(page, 'music == playing', 10000);
        if (before === 'running') await waitFor('the sound running again', async () => (await audio()) === 'running', 10000);
        await soundSwitch(page, true);
        await page.eval(() => window.boxcats.goto('home'));
        await until(page, 'screen == "home"', 30000);
    });

check('the back key asks "Quit the game?" and "no" stays', {id: 'back', after: ['reload'], needs: ['back']}, async (t) => {
    const {page} = t;
    await until(page, 'screen == "home"', 30000);
    await until(page, 'missing exitConfirm');
    t.gameUrl = await page.url();
    await page.back();
    await until(page, 'exists exitConfirm', 10000);
    const now = await page.url();
    if (now.split('#')[0] !== t.gameUrl.split('#')[0]) throw new Error(`back left the game for ${now}`);
    await sleep(400);
    await t.shot(page, 'quit-question');
    await tap(page, 'exitConfirm.noBtn');
    await until(page, 'missing exitConfirm');
    await expectQ(page, 'screen == "home"');
    // the page keeps its back step: a second back asks again
    await page.back();
    await until(page, 'exists exitConfirm', 10000);
    await tap(page, 'exitConfirm.noBtn');
    await until(page, 'missing exitConfirm');
});

// A still screen (stage 14's second view) rests: no tick, no animation frame asked for, nothing drawn
// (its other view's loops wait off the scene). A tap is still heard at once, and drawn.
check('a still screen ticks nothing and asks for no animation frames', {id: 'rest', after: ['reload']}, async ({page, log}) => {
    await page.eval(() => window.boxcats.goto('st14'));
    await openStage(page, 'st14');
    await view(page, 'game.rightBtn', -625);
    await sleep(2500);
    await page.eval(() => {
        const real = window.requestAnimationFrame;
        const M = window.Module;
        const tick = M._bc_web_tick;
        window.__bcFrames = 0;
        window.__bcTicks = 0;
        window.requestAnimationFrame = function (f) { window.__bcFrames += 1; return real.call(window, f); };
        M._bc_web_tick = function (...a) { window.__bcTicks += 1; return tick.apply(this, a); };
        window.__bcRestore = () => { window.requestAnimationFrame = real; M._bc_web_tick = tick; };
    });
    const f0 = await framesDrawn(page);
    await sleep(3000);
    const [asked, ticks] = await page.eval(() => { window.__bcRestore(); return [window.__bcFrames, window.__bcTicks]; });
    const drawn = (await framesDrawn(page)) - f0;
    log(`at rest for 3 s: ${ticks} ticks, ${asked} animation frames asked for, ${drawn} drawn`);
    if (ticks !== 0 || asked !== 0 || drawn !== 0) throw new Error(`${ticks} ticks, ${asked} animation frames asked for and ${drawn} drawn in 3 s`);
    // and a tap is still heard and drawn
    await view(page, 'game.leftBtn', 0);
});

check('the service worker caches every file of the build', {id: 'cache', after: ['boot']}, async ({page, server, build}) => {
    const want = 'boxcats-' + build.version;
    let st;
    await waitFor(`cache ${want} complete and in use`, async () => {
        st = await cacheState(page, server.url);
        return (st.complete[want] && st.current === build.version && st.controlled) || JSON.stringify(st);
    }, 60000);
    const missingFiles = await page.eval(async (name, files, scope) => {
        const c = await caches.open(name);
        const gone = [];
        for (const f of files) {
            if (f === 'sw.js' || f === 'files.json') continue;
            if (!(await c.match(new URL(f, scope).href))) gone.push(f);
        }
        return gone;
    }, want, build.files, server.url);
    if (missingFiles.length) throw new Error('not cached: ' + missingFiles.join(', '));
});

// The server drops every connection (and the engine is told it is offline where its automation can):
// the game can only start from the worker's cache.
check('with no network, a reload starts the game from the service worker', {after: ['cache']}, async ({page, server, shot}) => {
    server.down(true);
    if (page.setOffline) await page.setOffline(true).catch(() => {});
    try {
        await page.reload();
        await waitReady(page);
        await until(page, 'screen == "home"', 60000);
        await expectQ(page, 'store.ft == true');
        const fromWorker = await page.eval(() => !!navigator.serviceWorker.controller);
        if (!fromWorker) throw new Error('the page is not controlled by the service worker');
    } finally {
        if (page.setOffline) await page.setOffline(false).catch(() => {});
        server.down(false);
    }
    await shot(page, 'offline');
});

// A new build: files.json names another version and index.html differs. The page that finds it
// still runs wholly on the old build; the next start runs wholly on the new one; the old cache goes.
check('a new build replaces the old cache, one whole build at a time', {after: ['cache']}, async ({page, server, build}) => {
    const next = build.version + '-next';
    const mark = '<meta name="boxcats-build" content="next">';
    server.override('files.json', (s) => {
        const m = JSON.parse(s);
        return JSON.stringify({...m, version: next, sizes: {...m.sizes, 'index.html': m.sizes['index.html'] + mark.length}});
    });
    server.override('index.html', (s) => s.replace(/<\/head>/i, mark + '</head>'));
    const hasMark = () => page.eval(() => !!document.querySelector('meta[name="boxcats-build"]'));
    try {
        await page.reload();
        await waitReady(page);
        if (await hasMark()) throw new Error('the page that found the new build already runs it');
        await waitFor(`cache boxcats-${next} complete and current`, async () => {
            const st = await cacheState(page, server.url);
            return (st.complete['boxcats-' + next] && st.current === next) || JSON.stringify(st);
        }, 60000);
        const from = server.log.length;
        await page.reload();
        await waitReady(page);
        if (!(await hasMark())) throw new Error('the start after the update still runs the old build');
        const fetched = server.log.slice(from).filter((f) => GAME_FILES.test(f));
        if (fetched.length) throw new Error(`files not from the worker: ${fetched.join(', ')}`);
        await until(page, 'screen == "home"', 60000);
        // the old cache goes once no page uses it (a start is given a short grace)
        await waitFor(`cache boxcats-${build.version} deleted`, async () => {
            await sleep(3000);
            await page.reload();
            await waitReady(page);
            const st = await cacheState(page, server.url);
            return !st.names.includes('boxcats-' + build.version) || JSON.stringify(st.names);
        }, 60000);
    } finally {
        server.override('files.json', null);
        server.override('index.html', null);
    }
});

check('"yes" to the quit question leaves the game', {after: ['back'], needs: ['back']}, async (t) => {
    const {page} = t;
    await page.reload();
    await waitReady(page);
    await until(page, 'screen == "home"', 60000);
    await page.back();
    await until(page, 'exists exitConfirm', 10000);
    await tap(page, 'exitConfirm.yesBtn');
    await waitFor('the game to quit or the page to leave', async () => {
        const u = await page.url().catch(() => '');
        if (u.split('#')[0] !== t.gameUrl.split('#')[0]) return true;
        return (await page.eval(() => !!(window.boxcats && window.boxcats.quitRequested)).catch(() => false)) || 'still on the game';
    }, 10000);
});

// The system takes a finger (a call, the notification shade): the page gets a real touchcancel, which
// SDL's browser backend reports as a lift. The game must hear a cancel: a pressed arrow does nothing,
// and an item held over the cat goes back to its slot, feeding nothing.
check('a touch the system takes over the cat feeds nothing: the item goes back to its slot',
    {after: ['boot'], needs: ['touchCancel']}, async ({page, server, shot}) => {
        await page.goto(server.url);
        await waitReady(page);
        await until(page, 'screen == "home"', 60000);  // past the start-up, which would take the root back
        await page.eval(() => {
            window.__bcCancels = 0;
            window.addEventListener('touchcancel', () => { window.__bcCancels += 1; }, true);
        });
        await page.eval(() => window.boxcats.goto('st8'));
        await openStage(page, 'st8');
        await pickUp(page, 'game.bg.Stage8Item79Pickup', 'item79mc');
        const arrow = await centre(page, 'game.rightBtn');
        let touch = await page.heldTouch(arrow.x, arrow.y);
        await until(page, 'game.rightBtn.pressed == true');
        await touch.cancel();
        await until(page, 'game.rightBtn.pressed == false');
        // the cucumber held over the cat until they overlap, then taken
        const from = await centre(page, 'game.item79mc');
        const cat = await centre(page, 'game.bg.hMc');
        touch = await page.heldTouch(from.x, from.y);
        for (let i = 1; i <= 8; ++i) {
            await sleep(35);
            await touch.move(from.x + (cat.x - from.x) * i / 8, from.y + (cat.y - from.y) * i / 8);
        }
        await until(page, 'game.item79mc.hit == true');
        await touch.cancel();
        await until(page, 'game.item79mc.x == 80');
        await expectQ(page, 'game.item79mc.y == 1080');
        await expectQ(page, 'inventory == item79mc');
        await sleep(1500);  // a food's end clip would have shown the board by now
        for (const e of ['game.bg.dBox.frame == 1', 'game.gover.frame == 1', 'game.bg.x == 0']) await expectQ(page, e);
        const n = await page.eval(() => window.__bcCancels);
        if (n !== 2) throw new Error(`the page saw ${n} touchcancel events, not 2`);
        await shot(page, 'cancelled-over-the-cat');
    });

// A store link opens its page on the lift over it, inside that touch (the page's window.open runs in the
// touchend/mouseup handler, while the browser counts the gesture), and not when the finger slid off.
// Chromium shows the new tab itself; elsewhere the page's call is recorded and nothing opens, so
// no tab in front hides the game.
check('a store link opens a new page on the tap over it, and none when slid off', {after: ['tutorial']},
    async ({name, page, server, engine}) => {
        const real = name === 'chromium';
        const opened = [];
        const onTarget = (tg) => { if (tg.type() === 'page') opened.push(tg); };
        if (real) engine.browser.on('targetcreated', onTarget);
        try {
            await page.goto(server.url);
            await waitReady(page);
            await until(page, 'screen == "home"', 60000);
            await until(page, 'homeMc.frame == 1');
            await page.eval((callThrough) => {
                const open = window.open;
                window.__bcOpened = [];
                window.open = function (url, ...rest) {
                    const ua = navigator.userActivation;
                    window.__bcOpened.push({url: String(url), active: ua ? ua.isActive : null});
                    return callThrough ? open.call(window, url, ...rest) : null;
                };
            }, real);
            const calls = () => page.eval(() => window.__bcOpened);
            // slid off before the lift: nothing opens
            const a = await centre(page, 'homeMc.lumasetBtn');
            const off = await centre(page, 'homeMc.titleMc');
            await page.touchStart(a.x, a.y);
            await until(page, 'homeMc.lumasetBtn.frame == 2');
            await page.touchMove(off.x, off.y);
            await page.touchEnd();
            await sleep(1500);
            if ((await calls()).length || opened.length) throw new Error(`a slide-off opened ${JSON.stringify(await calls())}`);
            // a tap opens the link's page, inside the touch
            await tap(page, 'homeMc.tosivanBtn');
            await waitFor('the tapped link to open its page', async () => (await calls()).length === 1 || JSON.stringify(await calls()), 5000);
            const [c] = await calls();
            if (!/\/store\/tosivan$/.test(c.url)) throw new Error(`opened ${c.url}`);
            if (c.active === false) throw new Error('opened outside the touch: a popup blocker would stop it');
            if (real) await waitFor('a new tab', () => opened.length === 1 || `${opened.length} tabs`, 5000);
            await expectQ(page, 'screen == "home"');
        } finally {
            if (real) {
                engine.browser.off('targetcreated', onTarget);
                for (const tg of opened) {
                    const p = await tg.page().catch(() => null);
                    if (p) await p.close().catch(() => {});
                }
            }
        }
    });

// Share of pixels where two same-sized PNG screenshots differ by more than rounding (decoded by the page).
function pixelDiff(page, a, b) {
    return page.eval(async (x64, y64) => {
        const load = async (s) => {
            const bm = await createImageBitmap(await (await fetch('data:image/png;base64,' + s)).blob());
            const c = document.createElement('canvas');
            c.width = bm.width;
            c.height = bm.height;
            const g = c.getContext('2d');
            g.drawImage(bm, 0, 0);
            return g.getImageData(0, 0, bm.width, bm.height).data;
        };
        const [x, y] = [await load(x64), await load(y64)];
        if (x.length !== y.length) return 1;
        let bad = 0;
        for (let i = 0; i < x.length; i += 4) {
            if (Math.abs(x[i] - y[i]) > 8 || Math.abs(x[i + 1] - y[i + 1]) > 8 || Math.abs(x[i + 2] - y[i + 2]) > 8) ++bad;
        }
        return bad / (x.length / 4);
    }, a, b);
}

// A phone draws with WebGL, this machine with the software frame: both must show the same picture,
// and ?draw= must pick the way asked for.
check('WebGL and the software frame draw the same picture', {after: ['boot'], needs: ['webgl']}, async (t) => {
    const {page, server} = t;
    const pics = [];
    for (const way of ['software', 'webgl']) {
        await page.goto(server.url + '?draw=' + way);
        await waitReady(page);
        await until(page, 'screen == "home"', 60000);
        await page.eval(() => window.boxcats.goto('select'));
        await until(page, 'screen == "select"', 10000);
        await sleep(2000);
        const kind = await canvasKind(page);
        if (kind !== way) throw new Error(`?draw=${way} drew with ${kind}`);
        pics.push(await t.shot(page, 'select-' + way));
    }
    const diff = await pixelDiff(page, pics[0], pics[1]);
    t.log(`${(diff * 100).toFixed(3)} % of the pixels differ by more than rounding`);
    if (!(diff < 0.002)) throw new Error(`${(diff * 100).toFixed(2)} % of the pixels differ`);
});

// The game's own lines that a run of these checks prints as warnings; anything else on the console
// (the engine's own complaints included, where its automation hears them) fails.
const EXPECTED_CONSOLE = [
    /^Failed to load resource: net::ERR_(PROXY_CONNECTION_FAILED|INTERNET_DISCONNECTED|CONNECTION_REFUSED)/,  // the network probe
    /^Failed to load resource: net::ERR_CONNECTION_RESET/,  // the checks with no network
    /^boxcats: /,  // the game's own notes (no offline copy, a quit)
    // SDL's sound is a ScriptProcessorNode, which Chromium calls deprecated
    /^The ScriptProcessorNode is deprecated/,
    // this machine has no GPU: Chromium's WebGL (the page's question which way to draw, and the WebGL check) is SwiftShader
    /Automatic fallback to software WebGL has been deprecated/, /GL Driver Message \(OpenGL, Performance/,
];
function unexpectedConsole(lines) {
    return lines.filter((l) => !EXPECTED_CONSOLE.some((re) => re.test(l.text))).map((l) => `${l.type}: ${l.text}`);
}

check('no uncaught error and no unexpected console warning on the page', {after: ['boot']}, async ({page, log}) => {
    const errors = await page.errors();
    if (errors.length) throw new Error(errors.join(' | '));
    const lines = await page.console();
    const bad = unexpectedConsole(lines);
    log(`${lines.length} console warnings and errors, ${bad.length} unexpected`);
    for (const l of [...new Set(lines.map((x) => `${x.type}: ${x.text}`))]) log(`  ${l.slice(0, 160)}`);
    if (bad.length) throw new Error(`${bad.length} unexpected: ${[...new Set(bad)].slice(0, 5).join(' | ')}`);
});

// A browser closed and started again on the same profile (a WebKitGTK profile of its own: MiniBrowser
// keeps nothing under WebDriver) finds the tutorial cleared and the sound still off.
check('the clears and the sound setting outlive a browser restart', {own: true}, async (t) => {
    const profile = path.join(t.dir, 'restart-profile');
    fs.rmSync(profile, {recursive: true, force: true});
    await t.withBrowser({profile}, async (page) => {
        await page.goto(t.server.url);
        await bootToTutorial(page);
        await clearTutorial(null, page);
        await tap(page, 'game.sc.nextBtn');
        await openStage(page, 'st1');
        await tap(page, 'game.meBtn');
        await until(page, 'me.frame == 2');
        await tap(page, 'me.myuBtn');
        await until(page, 'store.soundd == true');
        await saved(page);
    });
    await t.withBrowser({profile}, async (page) => {
        await page.goto(t.server.url);
        await waitReady(page);
        await until(page, 'store.ft == true', 10000);
        await expectQ(page, 'store.soundd == true');
        await until(page, 'screen == "home"', 60000);
        await t.shot(page, 'after-restart');
        const errors = await page.errors();
        if (errors.length) throw new Error(errors.join(' | '));
    });
    fs.rmSync(profile, {recursive: true, force: true});
});

// A broken download never starts the game: the page says so in its card with a Try again button, and
// the service worker keeps nothing of it. Then Try again on a slow first visit shows the bytes
// arriving, and a start from the worker's copy shows no progress at all.
const LOAD_FAILED = 'The game could not be loaded. Check the connection and try again.';
const cardState = (page) => page.eval(() => ({
    shown: !document.getElementById('card').hidden, text: document.getElementById('status').textContent,
    retry: !document.getElementById('retry').hidden, bar: !document.getElementById('bar').hidden,
    fill: parseFloat(document.getElementById('fill').style.width) || 0,
    failed: window.boxcats.loadFailed, ready: window.boxcats.ready, shownBar: window.boxcats.progressShown,
}));
check('a broken download says so with Try again; a slow first visit shows its progress', {own: true}, async (t) => {
    const {server, log} = t;
    const cases = [
        ['boxcats.data', 'missing'], ['boxcats.data', 'drop'], ['boxcats.js', 'missing'], ['boxcats.data', 'short'],
        ['boxcats.wasm', 'missing'], ['boxcats.wasm', 'short'],
    ];
    try {
        await t.withBrowser({}, async (page) => {
            for (const [file, how] of cases) {
                server.breakFile(file, how);
                await page.goto(server.url + '?case=' + file + '-' + how);
                let st;
                await waitFor(`the failure of ${file} (${how}) said`, async () => {
                    st = await cardState(page);
                    return (st.failed !== null && st.shown && st.retry) || JSON.stringify(st);
                }, 30000);
                if (st.text !== LOAD_FAILED) throw new Error(`${file} ${how}: the card says "${st.text}"`);
                if (st.ready) throw new Error(`${file} ${how}: the game started`);
                log(`${file} ${how}: ${st.failed}`);
                if (how === 'short') {
                    // the worker tried to keep the build meanwhile, and kept nothing of it
                    await sleep(2500);
                    const kept = await page.eval(async (scope, sizes) => {
                        const bad = [];
                        for (const n of await caches.keys()) {
                            const c = await caches.open(n);
                            if (await c.match(scope + '__meta/__complete')) bad.push(n + ' complete');
                            for (const f of Object.keys(sizes)) {
                                const r = await c.match(scope + f);
                                const got = r && (await r.arrayBuffer()).byteLength;
                                if (r && got !== sizes[f]) bad.push(`${n} ${f}: ${got} bytes of ${sizes[f]}`);
                            }
                        }
                        return bad;
                    }, server.url, t.build.sizes);
                    if (kept.length) throw new Error(`the worker kept: ${kept.join(', ')}`);
                }
                if (file === cases[cases.length - 1][0] && how === cases[cases.length - 1][1]) {
                    await t.shot(page, 'load-failed');
                    break;
                }
                server.breakFile(file, null);
            }
            // Try again, on a slow connection (about 2 MB/s: a few seconds for the build)
            for (const [file] of cases) server.breakFile(file, null);
            server.slow(2e6);
            const box = JSON.parse(await page.eval(() => JSON.stringify(document.getElementById('retry').getBoundingClientRect())));
            await page.tap(box.x + box.width / 2, box.y + box.height / 2);
            const seen = [];
            await waitFor('the game after Try again', async () => {
                const st = await cardState(page).catch(() => null);
                if (st) seen.push(st);
                if (st && st.bar && st.shown && seen.filter((x) => x.bar).length === 2) await t.shot(page, 'loading');
                return (st && st.ready) || 'loading';
            }, 60000);
            const fills = seen.filter((x) => x.shown && x.bar).map((x) => x.fill);
            log(`progress seen: ${fills.map((f) => f.toFixed(0)).join(' ')} %`);
            if (!seen.length || !seen[0].shownBar) throw new Error('the first visit did not show its progress from the start');
            if (new Set(fills.map((f) => Math.round(f))).size < 3) throw new Error(`the bar hardly moved: ${fills.join(', ')}`);
            for (let i = 1; i < fills.length; ++i) if (fills[i] < fills[i - 1]) throw new Error(`the bar went back: ${fills.join(', ')}`);
            const end = await cardState(page);
            if (end.shown) throw new Error('the card stays over the game');
            server.slow(0);
            // a start from the worker's copy is quick: no progress shown
            await waitFor('the worker to hold the build', () => page.eval(async (scope) => {
                for (const n of await caches.keys()) if (await (await caches.open(n)).match(scope + '__meta/__complete')) return !!navigator.serviceWorker.controller || 'not controlled';
                return 'no complete cache';
            }, server.url), 60000);
            await page.reload();
            await waitReady(page);
            const warm = await cardState(page);
            if (warm.shownBar) throw new Error('a start from the offline copy showed the progress bar');
            const errors = await page.errors();
            if (errors.length) throw new Error(errors.join(' | '));
        });
    } finally {
        for (const [file] of cases) server.breakFile(file, null);
        server.slow(0);
    }
});

// The store where the browser refuses storage or its copies fail (the page's storage is taken away
// before its scripts run: Chromium and Firefox). The same paths are tested in C++ through the memory
// backends (tests/shell_store_test.cpp).
async function toMenu(page) {
    await page.eval(() => window.boxcats.goto('st1'));
    await until(page, 'game.frame == 2', 20000);
    await tap(page, 'game.meBtn');
    await until(page, 'me.frame == 2');
    // open once its buttons are on screen (a slow engine may still be bringing the card in)
    await waitFor('the menu on screen', () => where(page, 'me.myuBtn').then(() => true, () => false), 10000);
}
const soundOff = async (page) => (await query(page, 'store.soundd == true')) === 'true';
const gameLines = async (page, re) => (await page.console()).filter((l) => re.test(l.text));

// Holds each copy to IndexedDB for holdMs before it answers, counting them; `fail` makes them fail.
async function watchCopies(page, holdMs, fail) {
    await page.eval((hold, bad) => {
        const S = window.Module.boxcatsSaves;
        const c = window.__bcCopies = {n: 0, running: 0, most: 0, fail: bad};
        for (const k of ['write', 'sync']) {
            const real = S[k];
            S[k] = function (...a) {
                const done = a.pop();
                c.n += 1;
                c.running += 1;
                c.most = Math.max(c.most, c.running);
                const end = (err) => setTimeout(() => { c.running -= 1; done(err); }, hold);
                if (c.fail) end(new Error('QuotaExceededError'));
                else real.call(S, ...a, end);
            };
        }
    }, holdMs, fail);
}

check('where storage is refused or fails the game says so once and plays on', {own: true, needs: ['beforeScripts']}, async (t) => {
    await t.withBrowser({}, async (first) => {
        const open = async (sabotage) => {
            const page = sabotage ? await t.engine2.newPage() : first;
            if (sabotage) await page.beforeScripts(sabotage);
            await page.goto(t.server.url);
            await waitReady(page);
            await until(page, 'screen == "home"', 60000);
            return page;
        };
        let step = 'no IndexedDB';
        try {
        // no IndexedDB at all: the note, once, gone at a tap; progress kept for the visit
        let page = await open(() => {
            Object.defineProperty(window, 'indexedDB', {get: () => undefined});
            Object.defineProperty(window, 'webkitIndexedDB', {get: () => undefined});
        });
        await waitFor('the note', () => page.eval(() => !document.getElementById('note').hidden
            && document.getElementById('note').textContent === "Progress can't be saved in this browser window"), 5000);
        await t.shot(page, 'storage-note');
        await toMenu(page);
        await waitFor('the note gone after a tap', () => page.eval(() => document.getElementById('note').hidden), 3000);
        await tap(page, 'me.myuBtn');
        await expectQ(page, 'store.soundd == true');
        if ((await gameLines(page, /no lasting storage/)).length !== 1) throw new Error(JSON.stringify(await page.console()));
        await page.close();

        // IndexedDB unreadable at start (later opens work): plays on, never writes over what it could not read
        step = 'IndexedDB unreadable';
        page = await open(null);
        await toMenu(page);
        await tap(page, 'me.myuBtn');
        await expectQ(page, 'store.soundd == true');
        await sleep(1000);
        page = await open(() => {
            const real = IDBFactory.prototype.open;
            let once = true;
            IDBFactory.prototype.open = function (...a) {
                if (once) { once = false; throw new DOMException('the disk could not be read', 'UnknownError'); }
                return real.apply(this, a);
            };
        });
        if (!(await gameLines(page, /could not be read from the browser's storage/)).length) throw new Error(JSON.stringify(await page.console()));
        if (!(await page.eval(() => window.boxcats.savesNotKept))) throw new Error('no note that progress is not kept');
        await toMenu(page);
        await tap(page, 'me.myuBtn');
        await tap(page, 'me.myuBtn');
        await expectQ(page, 'store.soundd == false');
        await sleep(1000);
        await page.close();
        await first.reload();
        await waitReady(first);
        await until(first, 'screen == "home"', 60000);  // a goto sticks only from the opening on
        await expectQ(first, 'store.soundd == true');

        // changes while a copy runs: one more after it, the last change kept
        step = 'changes during a copy';
        await toMenu(first);
        await watchCopies(first, 800, false);
        const was = await soundOff(first);
        for (let i = 0; i < 3; ++i) await tap(first, 'me.myuBtn');
        await waitFor('the copies to end', () => first.eval(() => window.__bcCopies.running === 0 || 'running'), 10000);
        const c = await first.eval(() => ({...window.__bcCopies}));
        if (c.n !== 2 || c.most !== 1) throw new Error(`copies: ${JSON.stringify(c)} (want 2, one at a time)`);
        await first.reload();
        await waitReady(first);
        await until(first, 'screen == "home"', 60000);  // a goto sticks only from the opening on
        if ((await soundOff(first)) === was) throw new Error('the last of three changes was not kept');

        // copies that fail: said once, the note, the game plays on, the next change is kept
        step = 'copies that fail';
        await toMenu(first);
        await watchCopies(first, 50, true);
        await tap(first, 'me.myuBtn');
        await sleep(300);
        await tap(first, 'me.myuBtn');
        await sleep(300);
        if ((await gameLines(first, /could not keep the saved progress/)).length !== 1) throw new Error(JSON.stringify(await first.console()));
        if (!(await first.eval(() => window.boxcats.savesNotKept))) throw new Error('no note that progress is not kept');
        await first.eval(() => { window.__bcCopies.fail = false; });
        await tap(first, 'me.myuBtn');
        const want = await soundOff(first);
        await sleep(1000);
        await first.reload();
        await waitReady(first);
        await until(first, 'screen == "home"', 60000);  // a goto sticks only from the opening on
        if ((await soundOff(first)) !== want) throw new Error('the change after a failed copy was not kept');
        const errors = await first.errors();
        if (errors.length) throw new Error(errors.join(' | '));
        } catch (e) {
            await t.shot(first, 'storage-failed').catch(() => {});
            throw new Error(`${step}: ${e.message}`);
        }
    });
});

// A change outlives the browser: killed 0-50 ms after the change is made (as a crash or a phone
// reclaiming memory does), or closed right after it, the next start on the same profile has it.
check('a change outlives a browser killed or closed right after it', {own: true, ms: 480000}, async (t) => {
    const profile = path.join(t.dir, 'kill-profile');
    fs.rmSync(profile, {recursive: true, force: true});
    // Chromium takes the whole count; the other engines keep the same spread of kill times in fewer
    // rounds (each round is a browser start), which keeps their runs short
    const [KILLS, CLOSES] = t.name === 'chromium' ? [20, 5] : [6, 2];
    let want = null;
    let lost = 0;
    const lostAt = [];
    for (let round = 0; round <= KILLS + CLOSES; ++round) {
        const engine = await launchEngine(t.name, {dir: t.dir, profile});
        let killed = false;
        try {
            const page = await engine.newPage();
            await page.goto(t.server.url);
            await waitReady(page);
            if (want !== null) {
                await until(page, 'screen == "home"', 60000).catch(() => {});
                if ((await soundOff(page)) !== want) { lost += 1; lostAt.push(round - 1); }
            }
            if (round === KILLS + CLOSES) break;
            await toMenu(page);
            await tap(page, 'me.myuBtn');
            want = !want;
            await until(page, `store.soundd == ${want}`, 5000);
            if (round < KILLS) {
                const ms = Math.round((50 * round) / (KILLS - 1));
                if (ms) await sleep(ms);
                await engine.kill();
                killed = true;
            }
        } finally {
            if (!killed) await engine.close();
        }
    }
    t.log(`lost ${lost} of ${KILLS} kills at 0-50 ms and ${CLOSES} closes right after a change${lostAt.length ? ' (rounds ' + lostAt.join(', ') + ')' : ''}`);
    fs.rmSync(profile, {recursive: true, force: true});
    if (lost) throw new Error(`${lost} changes lost (rounds ${lostAt.join(', ')}; kills are 0-${KILLS - 1})`);
});

// ---- the runner ----

let passed = 0;
let failed = 0;
const failures = [];
const cannot = [];  // [engine, check, reason]
let skippedAfter = 0;

async function runEngine(name, server, build) {
    const dir = path.join(out, name);
    fs.rmSync(dir, {recursive: true, force: true});
    fs.mkdirSync(dir, {recursive: true});
    const tag = name.padEnd(8);
    const t = {
        name, dir, server, build,
        shot: (page, n) => page.screenshot(path.join(dir, n + '.png')),
        log: (s) => console.log(`     ${tag} ${s}`),
        withBrowser: async (opts, fn) => {
            const e = await launchEngine(name, {dir, ...opts});
            t.engine2 = e;
            try { await fn(await e.newPage()); } finally { t.engine2 = null; await e.close(); }
        },
    };
    const deadline = Date.now() + ENGINE_MS;
    const result = new Map();
    let engine = null;
    try {
        engine = await withTimeout(launchEngine(name, {dir}), 60000, `${name} to start`);
        t.engine = engine;
        t.page = await engine.newPage();
        console.log(`${name}: ${engine.version}`);
    } catch (e) {
        failed += 1;
        failures.push(`${name}: start`);
        console.log(`FAIL ${tag} the browser starts: ${e.message}`);
        if (engine) await engine.close();
        return;
    }
    for (const c of checks) {
        if (only && !only.test(c.name)) continue;
        const need = (c.needs || []).find((n) => engine.cannot[n]);
        if (need) {
            cannot.push([name, c.name, engine.cannot[need]]);
            console.log(`skip ${tag} ${c.name}: ${engine.cannot[need]}`);
            continue;
        }
        const missing = (c.after || []).find((a) => result.get(a) !== true);
        if (missing) {
            skippedAfter += 1;
            console.log(`skip ${tag} ${c.name}: it builds on "${checks.find((x) => x.id === missing).name}", which did not pass`);
            if (c.id) result.set(c.id, false);
            continue;
        }
        if (c.own && t.engine) { await t.engine.close(); t.engine = null; }
        const left = deadline - Date.now();
        const t0 = Date.now();
        let ok = false;
        try {
            if (left <= 0) throw new Error(`${name}'s run took longer than ${ENGINE_MS / 1000} s`);
            await withTimeout(c.fn(t), Math.min(c.ms || CHECK_MS, left), c.name);
            ok = true;
            passed += 1;
            console.log(`ok   ${tag} ${c.name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
        } catch (e) {
            failed += 1;
            failures.push(`${name}: ${c.name}`);
            console.log(`FAIL ${tag} ${c.name}: ${e.message}`);
            if (t.page) await t.shot(t.page, 'failed-' + (c.id || checks.indexOf(c))).catch(() => {});
        }
        if (c.id) result.set(c.id, ok);
    }
    if (t.engine) await t.engine.close();
}

async function main() {
    if (!fs.existsSync(path.join(root, 'index.html'))) throw new Error(`no build in ${root} (tools/web.sh build)`);
    fs.mkdirSync(out, {recursive: true});
    const build = buildFiles(root);
    for (const name of engines) {
        const server = await startServer(root);
        console.log(`== ${name}: serving ${root} at ${server.url}; screenshots in ${path.join(out, name)}`);
        const t0 = Date.now();
        try {
            await runEngine(name, server, build);
        } finally {
            await server.close();
        }
        console.log(`== ${name}: ${((Date.now() - t0) / 1000).toFixed(0)} s`);
    }
}

function summary() {
    if (cannot.length) {
        console.log('skipped where the engine\'s automation cannot run the check:');
        for (const [e, c, why] of cannot) console.log(`  ${e}: ${c}: ${why}`);
    }
    if (failures.length) console.log('failed: ' + failures.join('; '));
}

async function finish(code) {
    try { await stopShared(); } catch { /* gone */ }
    const left = leftOver();
    if (left.length) {
        for (const pid of left) try { process.kill(pid, 'SIGKILL'); } catch { /* gone */ }
        console.log(`FAIL processes left running: ${left.join(' ')} (killed)`);
        failed += 1;
        code = 1;
    }
    killAll();
    summary();
    console.log(`${passed} passed, ${failed} failed, ${cannot.length + skippedAfter} skipped`);
    process.exit(code);
}

const watchdog = setTimeout(() => {
    console.log(`FAIL the whole browser test took longer than ${TOTAL_MS / 1000} s`);
    failed += 1;
    finish(1);
}, TOTAL_MS);
for (const sig of ['SIGINT', 'SIGTERM']) process.on(sig, () => { killAll(); process.exit(130); });

main().then(() => {
    clearTimeout(watchdog);
    finish(failed ? 1 : 0);
}, (e) => {
    clearTimeout(watchdog);
    console.log('FAIL ' + (e && e.stack || e));
    failed += 1;
    finish(1);
});

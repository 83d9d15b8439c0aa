// The browser build in headless Chromium on a phone-sized touch screen: the first run into the
// tutorial, the tutorial and stage 1 cleared with real touches, progress kept over a reload, music
// paused while the page is hidden, the quit question on back, and an offline start from the
// service worker, then a new build taking over its cache; touches the system takes and store links
// (touch.mjs); last, WebGL and the software frame compared.
//   node test.mjs BUILD_DIR OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import {
    buildFiles, drag, expectQ, launch, phonePage, query, sleep, startServer, tap, until, waitFor, waitReady,
} from './lib.mjs';
import {touchChecks} from './touch.mjs';

const root = path.resolve(process.argv[2] || 'build/web');
const out = path.resolve(process.argv[3] || 'build/web-test');
const TOTAL_MS = Number(process.env.BOXCATS_WEB_TEST_TIMEOUT_MS || 15 * 60 * 1000);

let passed = 0;
let failed = 0;
const results = [];
let server = null;
let browser = null;
let closeBrowser = async () => {};

async function finish(code) {
    try { await closeBrowser(); } catch { /* gone */ }
    try { if (server) await server.close(); } catch { /* gone */ }
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(code);
}

const watchdog = setTimeout(() => {
    console.error(`FAIL: the whole browser test took longer than ${TOTAL_MS / 1000} s`);
    failed += 1;
    finish(1);
}, TOTAL_MS);

// One named check; a failing one is reported and the checks that depend on it are skipped.
async function check(name, fn) {
    const t0 = Date.now();
    try {
        await fn();
        passed += 1;
        console.log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
        return true;
    } catch (e) {
        failed += 1;
        console.log(`FAIL ${name}: ${e.message}`);
        results.push(name);
        return false;
    }
}

async function shot(page, name) {
    const file = path.join(out, name + '.png');
    await page.screenshot({path: file});
    return file;
}

// The files of the build the page loads at start; each must come from one place.
const GAME_FILES = /\/(index\.html|boxcats\.js|boxcats\.wasm|boxcats\.data)?$/;

function watchResponses(page) {
    const seen = new Map();
    const onResponse = (r) => {
        const u = new URL(r.url());
        if (GAME_FILES.test(u.pathname)) seen.set(u.pathname, {fromSW: r.fromServiceWorker(), status: r.status()});
    };
    page.on('response', onResponse);
    return {seen, stop: () => page.off('response', onResponse)};
}

async function cacheState(page) {
    return page.evaluate(async (scope) => {
        const names = await caches.keys();
        const complete = {};
        for (const n of names) complete[n] = !!(await (await caches.open(n)).match(scope + '__meta/__complete'));
        const meta = await caches.open('boxcats-meta');
        const cur = await meta.match(scope + '__meta/current');
        return {names, complete, current: cur ? await cur.text() : null,
            controlled: !!navigator.serviceWorker.controller};
    }, server.url);
}

async function main() {
    fs.mkdirSync(out, {recursive: true});
    if (!fs.existsSync(path.join(root, 'index.html'))) throw new Error(`no build in ${root} (tools/web.sh build)`);
    const build = buildFiles(root);
    server = await startServer(root);
    ({browser, close: closeBrowser} = await launch());
    const page = await phonePage(browser);
    const pageErrors = [];
    page.on('pageerror', (e) => pageErrors.push(e.message));
    page.on('console', (m) => {
        if (m.type() === 'error' && !/Failed to load resource/.test(m.text())) console.log(`  page console: ${m.text()}`);
    });
    page.on('response', (r) => {
        if (r.status() >= 400 && !r.url().endsWith('/favicon.ico')) console.log(`  page: HTTP ${r.status()} for ${r.url()}`);
    });
    console.log(`serving ${root} at ${server.url}; screenshots in ${out}`);

    const boot = await check('the page boots and presents its first frame', async () => {
        await page.goto(server.url, {waitUntil: 'load'});
        await waitReady(page);
        const t = await page.evaluate(() => [window.boxcats.loadedMs, window.boxcats.firstFrameMs]);
        if (!(t[1] > 0)) throw new Error(`firstFrameMs is ${t[1]}`);
        await until(page, 'screen == "home"', 60000);
        await sleep(500);
        await shot(page, 'first-run');
    });
    if (!boot) return;

    const tutorial = boot && await check('a first run goes through the intro into the tutorial by itself', async () => {
        await expectQ(page, 'store.ft == missing');
        await until(page, 'screen == "t1"', 60000);
        await until(page, 'game.frame == 2');
        await until(page, 'game.bg.frame == 2');
        await expectQ(page, 'game.rightBtn.visible == true');
        await shot(page, 'tutorial');
    }) && await check('the tutorial clears with real taps and a touch drag', async () => {
        await tap(page, 'game.rightBtn');
        await until(page, 'game.bg.x == -625');
        await tap(page, 'game.bg.TutorialBush');
        await until(page, 'game.bg.TutorialBush.frame == 2');
        await tap(page, 'game.bg.TutorialBush.TutorialBushPickup');
        await until(page, 'inventory == item20mc');
        await until(page, 'game.itWin.frame == 2');
        await shot(page, 'tutorial-item');
        await tap(page, 'game.itWin.closeBtn');
        await until(page, 'game.itWin.frame == 1');
        await tap(page, 'game.leftBtn');
        await until(page, 'game.bg.x == 0');
        await drag(page, 'game.item20mc', 'game.bg.hMc');
        await until(page, 'game.bg.dBox.frame == 2');
        await expectQ(page, 'inventory == none');
        await until(page, 'game.sc.frame == 2');
        await until(page, 'store.ft == true');
        await shot(page, 'tutorial-clear');
    });

    const stage1 = tutorial && await check('stage 1 plays to its clear from the tutorial\'s next button', async () => {
        await tap(page, 'game.sc.nextBtn');
        await until(page, 'screen == "st1"');
        await until(page, 'game.frame == 2');
        await until(page, 'game.bg.frame == 2');
        await tap(page, 'game.rightBtn');
        await until(page, 'game.bg.x == -625');
        await tap(page, 'game.rightBtn');
        await until(page, 'game.bg.x == -1250');
        await tap(page, 'game.bg.Stage1SilentProp');
        await until(page, 'game.bg.Stage1SilentProp.frame == 2');
        await tap(page, 'game.bg.Stage1SilentProp.Stage1Item15Pickup');
        await until(page, 'inventory == item15mc');
        await until(page, 'game.itWin.frame == 2');
        await tap(page, 'game.itWin.closeBtn');
        await until(page, 'game.itWin.frame == 1');
        await shot(page, 'stage1');
        await tap(page, 'game.leftBtn');
        await until(page, 'game.bg.x == -625');
        await drag(page, 'game.item15mc', 'game.bg.kihMc');
        await until(page, 'inventory == none');
        await until(page, 'game.bg.ki.kflag == 3');
        await tap(page, 'game.bg.ki.Stage1TreeTap');
        await until(page, 'game.bg.ki.frame == 5');
        await until(page, 'inventory == item21mc');
        await tap(page, 'game.itWin.closeBtn');
        await until(page, 'game.itWin.frame == 1');
        await tap(page, 'game.leftBtn');
        await until(page, 'game.bg.x == 0');
        await drag(page, 'game.item21mc', 'game.bg.hMc');
        await until(page, 'game.bg.dBox.frame == 2');
        await until(page, 'game.sc.frame == 2');
        await expectQ(page, 'store.stc2 == true');
        await expectQ(page, 'store.fcat1 == 1');
        await shot(page, 'stage1-clear');
    });

    await check('progress is still there after a reload', async () => {
        if (!stage1) throw new Error('nothing to keep: stage 1 was not cleared');
        await page.reload({waitUntil: 'load'});
        await waitReady(page);
        await until(page, 'store.ft == true', 10000);
        await expectQ(page, 'store.stc2 == true');
        await expectQ(page, 'store.fcat1 == 1');
        await until(page, 'screen == "home"', 60000);
        await sleep(1500);
        await shot(page, 'home');
    });

    // Minimising the window is what a phone does when the app is switched or locked: the page turns
    // hidden and the browser fires visibilitychange (and stops animation frames).
    await check('music pauses while the page is hidden and plays again when shown', async () => {
        await until(page, 'music == playing', 30000);
        const cdp = await page.createCDPSession();
        try {
            const {windowId} = await cdp.send('Browser.getWindowForTarget');
            await cdp.send('Browser.setWindowBounds', {windowId, bounds: {windowState: 'minimized'}});
            await waitFor('document hidden', () => page.evaluate(() => document.visibilityState === 'hidden'), 10000);
            await until(page, 'music == paused', 10000);
            await cdp.send('Browser.setWindowBounds', {windowId, bounds: {windowState: 'normal'}});
            await waitFor('document visible', () => page.evaluate(() => document.visibilityState === 'visible'), 10000);
            await until(page, 'music == playing', 10000);
        } finally {
            await cdp.detach();
        }
    });

    const gameUrl = page.url();
    const back = await check('the back key asks "Quit the game?" and "no" stays', async () => {
        await until(page, 'screen == "home"', 30000);
        await until(page, 'missing exitConfirm');
        await page.goBack({timeout: 5000}).catch(() => null);  // a same-page history step: no load to wait for
        await until(page, 'exists exitConfirm', 10000);
        if (page.url().split('#')[0] !== gameUrl.split('#')[0]) throw new Error(`back left the game for ${page.url()}`);
        await sleep(400);
        await shot(page, 'quit-question');
        await tap(page, 'exitConfirm.noBtn');
        await until(page, 'missing exitConfirm');
        await expectQ(page, 'screen == "home"');
        // the page keeps its back step: a second back asks again
        await page.goBack({timeout: 5000}).catch(() => null);
        await until(page, 'exists exitConfirm', 10000);
        await tap(page, 'exitConfirm.noBtn');
        await until(page, 'missing exitConfirm');
    });

    const cached = await check('the service worker caches every file of the build', async () => {
        const want = 'boxcats-' + build.version;
        let st;
        await waitFor(`cache ${want} complete and in use`, async () => {
            st = await cacheState(page);
            return (st.complete[want] && st.current === build.version && st.controlled) || JSON.stringify(st);
        }, 60000);
        const missingFiles = await page.evaluate(async (name, files, scope) => {
            const c = await caches.open(name);
            const out = [];
            for (const f of files) {
                if (f === 'sw.js' || f === 'files.json') continue;
                if (!(await c.match(new URL(f, scope).href))) out.push(f);
            }
            return out;
        }, want, build.files, server.url);
        if (missingFiles.length) throw new Error('not cached: ' + missingFiles.join(', '));
    });

    await check('with no network, a reload starts the game from the service worker', async () => {
        if (!cached) throw new Error('nothing cached');
        server.down(true);
        await page.setOfflineMode(true);
        const w = watchResponses(page);
        try {
            await page.reload({waitUntil: 'load'});
            await waitReady(page);
            await until(page, 'screen == "home"', 60000);
            await expectQ(page, 'store.ft == true');
        } finally {
            w.stop();
            await page.setOfflineMode(false);
            server.down(false);
        }
        const notSW = [...w.seen].filter(([, v]) => !v.fromSW).map(([k]) => k);
        if (w.seen.size < 4 || notSW.length) throw new Error(`files not from the worker: ${JSON.stringify([...w.seen])}`);
        await shot(page, 'offline');
    });

    // A new build: files.json names another version and index.html differs. The page that finds it
    // still runs wholly on the old build; the next start runs wholly on the new one; the old cache goes.
    await check('a new build replaces the old cache, one whole build at a time', async () => {
        if (!cached) throw new Error('nothing cached');
        const next = build.version + '-next';
        server.override('files.json', (t) => JSON.stringify({...JSON.parse(t), version: next}));
        server.override('index.html', (t) => t.replace(/<\/head>/i, '<meta name="boxcats-build" content="next"></head>'));
        const hasMark = () => page.evaluate(() => !!document.querySelector('meta[name="boxcats-build"]'));
        try {
            await page.reload({waitUntil: 'load'});
            await waitReady(page);
            if (await hasMark()) throw new Error('the page that found the new build already runs it');
            await waitFor(`cache boxcats-${next} complete and current`, async () => {
                const st = await cacheState(page);
                return (st.complete['boxcats-' + next] && st.current === next) || JSON.stringify(st);
            }, 60000);
            const w = watchResponses(page);
            await page.reload({waitUntil: 'load'});
            await waitReady(page);
            w.stop();
            if (!(await hasMark())) throw new Error('the start after the update still runs the old build');
            const notSW = [...w.seen].filter(([, v]) => !v.fromSW).map(([k]) => k);
            if (notSW.length) throw new Error(`files not from the worker: ${notSW.join(', ')}`);
            await until(page, 'screen == "home"', 60000);
            // the old cache goes once no page uses it (a start is given a short grace)
            await waitFor(`cache boxcats-${build.version} deleted`, async () => {
                await sleep(3000);
                await page.reload({waitUntil: 'load'});
                await waitReady(page);
                const st = await cacheState(page);
                return !st.names.includes('boxcats-' + build.version) || JSON.stringify(st.names);
            }, 60000);
        } finally {
            server.override('files.json', null);
            server.override('index.html', null);
        }
    });

    await check('"yes" to the quit question leaves the game', async () => {
        if (!back) throw new Error('the quit question did not show');
        await page.reload({waitUntil: 'load'});
        await waitReady(page);
        await until(page, 'screen == "home"', 60000);
        await page.goBack({timeout: 5000}).catch(() => null);
        await until(page, 'exists exitConfirm', 10000);
        await tap(page, 'exitConfirm.yesBtn');
        await waitFor('the game to quit or the page to leave', async () => {
            if (page.url().split('#')[0] !== gameUrl.split('#')[0]) return true;
            return (await page.evaluate(() => !!(window.boxcats && window.boxcats.quitRequested)).catch(() => false))
                || 'still on the game';
        }, 10000);
    });

    for (const c of touchChecks) await check(c.name, () => c.run(browser, server.url));

    await check('no uncaught error on the page', async () => {
        if (pageErrors.length) throw new Error(pageErrors.join(' | '));
    });
    // This machine's WebGL is drawn by the CPU, so the page above drew with SDL's software renderer;
    // a phone draws with WebGL. Both must show the same picture.
    await check('WebGL and the software frame draw the same picture', async () => {
        const pics = [];
        let diff = 1;
        for (const way of ['software', 'webgl']) {
            const p = await phonePage(browser);
            const errors = [];
            p.on('pageerror', (e) => errors.push(String(e)));
            try {
                await p.goto(server.url + '?draw=' + way, {waitUntil: 'load'});
                await waitReady(p);
                await until(p, 'screen == "home"', 60000);
                await p.evaluate(() => window.boxcats.goto('select'));
                await until(p, 'screen == "select"', 10000);
                await sleep(2000);
                const drawnBy = await p.evaluate(() => window.boxcats.glOnCpu ? 'software' : 'webgl');
                if (drawnBy !== way) throw new Error(`?draw=${way} drew with ${drawnBy}`);
                pics.push((await p.screenshot({encoding: 'base64'})));
                if (way === 'webgl') await shot(p, 'select-webgl');
                if (pics.length === 2) {
                    // share of pixels where the two differ by more than rounding
                    diff = await p.evaluate(async (a, b) => {
                        const load = async (s) => {
                            const bm = await createImageBitmap(await (await fetch('data:image/png;base64,' + s)).blob());
                            const c = new OffscreenCanvas(bm.width, bm.height).getContext('2d');
                            c.drawImage(bm, 0, 0);
                            return c.getImageData(0, 0, bm.width, bm.height).data;
                        };
                        const [x, y] = [await load(a), await load(b)];
                        if (x.length !== y.length) return 1;
                        let bad = 0;
                        for (let i = 0; i < x.length; i += 4)
                            if (Math.abs(x[i] - y[i]) > 8 || Math.abs(x[i + 1] - y[i + 1]) > 8 || Math.abs(x[i + 2] - y[i + 2]) > 8) ++bad;
                        return bad / (x.length / 4);
                    }, pics[0], pics[1]);
                }
                if (errors.length) throw new Error(errors.join(' | '));
            } finally {
                await p.close();
            }
        }
        if (!(diff < 0.002)) throw new Error(`${(diff * 100).toFixed(2)} % of the pixels differ`);
        console.log(`     ${(diff * 100).toFixed(3)} % of the pixels differ by more than rounding`);
    });
}

main().then(() => {
    clearTimeout(watchdog);
    if (failed) console.log('failed: ' + results.join('; '));
    finish(failed ? 1 : 0);
}, (e) => {
    clearTimeout(watchdog);
    console.log('FAIL ' + (e && e.stack || e));
    failed += 1;
    finish(1);
});

// The saved progress where the browser's storage fails, in headless Chromium (each case in a browser
// context of its own, so with an IndexedDB of its own): no IndexedDB at all, IndexedDB unreadable at
// start (the game plays on and never writes over what it could not read), changes made while a sync
// runs (one more sync after it, the last change kept), and syncs that fail (said once, the next
// change kept). The same paths are tested in C++ through the memory backend (tests/shell_store_test.cpp).
//   node saves.mjs HOOKS_BUILD_DIR
import path from 'node:path';
import {killAll, launchEngine, PHONE, stopShared} from './engines.mjs';
import {query, sleep, startServer, tap, until, waitFor, waitReady} from './lib.mjs';

const root = path.resolve(process.argv[2] || 'build/web-hooks');
let passed = 0;
let failed = 0;

async function check(name, fn) {
    const t0 = Date.now();
    try {
        await fn();
        passed += 1;
        console.log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
    } catch (e) {
        failed += 1;
        console.log(`FAIL ${name}: ${e.message}`);
    }
}

// A page in a context of its own; `sabotage` runs in the page before any of its scripts.
async function openPage(ctx, url, sabotage) {
    const page = await ctx.newPage();
    await page.setViewport(PHONE);
    page.setDefaultTimeout(60000);
    page.warnings = [];
    page.errors = [];
    // what lib.mjs's helpers ask of a page (engines.mjs's page wrappers)
    page.eval = (fn, ...args) => page.evaluate(fn, ...args);
    page.tap = (x, y) => page.touchscreen.tap(x, y);
    page.on('console', (m) => { if (/^boxcats:/.test(m.text())) page.warnings.push(m.text()); });
    page.on('pageerror', (e) => page.errors.push(e.message));
    if (sabotage) await page.evaluateOnNewDocument(sabotage);
    await page.goto(url, {waitUntil: 'load'});
    await waitReady(page);
    await until(page, 'screen == "home"', 60000);
    return page;
}

// The menu's sound switch: each tap writes `soundd` and flushes the store.
async function toMenu(page) {
    await page.evaluate(() => window.boxcats.goto('st1'));
    await until(page, 'game.frame == 2', 20000);
    await tap(page, 'game.meBtn');
    await until(page, 'me.frame == 2');
}

// Counts the syncs to IndexedDB and holds each one for `holdMs` before it reports; `fail` makes them fail.
async function watchSyncs(page, holdMs, fail) {
    await page.evaluate((hold, bad) => {
        const fs = window.Module.FS;
        const real = fs.syncfs;
        const s = window.syncs = {n: 0, running: 0, most: 0, fail: bad};
        fs.syncfs = function (populate, cb) {
            if (populate) return real.call(fs, populate, cb);
            s.n += 1;
            s.running += 1;
            s.most = Math.max(s.most, s.running);
            const done = (err) => setTimeout(() => { s.running -= 1; cb(err); }, hold);
            if (s.fail) done(new Error('QuotaExceededError'));
            else real.call(fs, false, done);
        };
    }, holdMs, fail);
}

const syncs = (page) => page.evaluate(() => ({...window.syncs}));
const expectQ = async (page, expr) => {
    const v = await query(page, expr);
    if (v !== 'true') throw new Error(`expected ${expr}, got ${v}`);
};

async function main() {
    const server = await startServer(root);
    // Chromium only: these checks need to change the page's storage before it loads
    const engine = await launchEngine('chromium', {dir: path.resolve('build/web-test/saves')});
    const browser = engine.browser;
    try {
        await check('without IndexedDB the game says so once, plays on, and keeps the progress for the visit', async () => {
            const ctx = await browser.createBrowserContext();
            const page = await openPage(ctx, server.url, () => {
                Object.defineProperty(window, 'indexedDB', {get: () => undefined});
                Object.defineProperty(window, 'webkitIndexedDB', {get: () => undefined});
            });
            await toMenu(page);
            await tap(page, 'me.myuBtn');
            await expectQ(page, 'store.soundd == true');
            const said = page.warnings.filter((w) => /no lasting storage/.test(w));
            if (said.length !== 1) throw new Error(`warnings: ${JSON.stringify(page.warnings)}`);
            if (page.errors.length) throw new Error(page.errors.join(' | '));
            await ctx.close();
        });

        await check('IndexedDB unreadable at start: the game plays on and never writes over what it could not read', async () => {
            const ctx = await browser.createBrowserContext();
            // a first visit keeps the sound off
            let page = await openPage(ctx, server.url);
            await toMenu(page);
            await tap(page, 'me.myuBtn');
            await expectQ(page, 'store.soundd == true');
            await sleep(1500);  // its sync is done
            await page.close();
            // the next one cannot read IndexedDB at start (later opens work): it plays with a fresh
            // store, and turns the sound on and off again, which must not reach IndexedDB
            page = await openPage(ctx, server.url, () => {
                const open = IDBFactory.prototype.open;
                let first = true;
                IDBFactory.prototype.open = function (...a) {
                    if (first) {
                        first = false;
                        throw new DOMException('the disk could not be read', 'UnknownError');
                    }
                    return open.apply(this, a);
                };
            });
            if (!page.warnings.some((w) => /could not be read from the browser's storage/.test(w)))
                throw new Error(`warnings: ${JSON.stringify(page.warnings)}`);
            await expectQ(page, 'store.soundd == missing');
            await toMenu(page);
            await tap(page, 'me.myuBtn');
            await tap(page, 'me.myuBtn');
            await expectQ(page, 'store.soundd == false');
            await sleep(1500);
            await page.close();
            // what the first visit kept is still there
            page = await openPage(ctx, server.url);
            await expectQ(page, 'store.soundd == true');
            await ctx.close();
        });

        await check('changes while a sync runs get one more sync after it, and the last change is kept', async () => {
            const ctx = await browser.createBrowserContext();
            let page = await openPage(ctx, server.url);
            await toMenu(page);
            await watchSyncs(page, 800, false);
            for (let i = 0; i < 3; ++i) await tap(page, 'me.myuBtn');  // off, on, off
            await expectQ(page, 'store.soundd == true');
            await waitFor('the syncs to end', async () => (await syncs(page)).running === 0 || 'running', 10000);
            await sleep(200);
            const s = await syncs(page);
            if (s.n !== 2 || s.most !== 1) throw new Error(`syncs: ${JSON.stringify(s)} (want 2, one at a time)`);
            await page.close();
            page = await openPage(ctx, server.url);
            await expectQ(page, 'store.soundd == true');
            await ctx.close();
        });

        await check('a sync that fails is said once, the game plays on, and the next change is kept', async () => {
            const ctx = await browser.createBrowserContext();
            let page = await openPage(ctx, server.url);
            await toMenu(page);
            await watchSyncs(page, 50, true);
            await tap(page, 'me.myuBtn');
            await sleep(300);
            await tap(page, 'me.myuBtn');
            await sleep(300);
            await expectQ(page, 'store.soundd == false');
            const said = page.warnings.filter((w) => /could not keep the saved progress/.test(w));
            if (said.length !== 1) throw new Error(`warnings: ${JSON.stringify(page.warnings)}`);
            await page.evaluate(() => { window.syncs.fail = false; });
            await tap(page, 'me.myuBtn');
            await expectQ(page, 'store.soundd == true');
            await sleep(1000);
            if (page.errors.length) throw new Error(page.errors.join(' | '));
            await page.close();
            page = await openPage(ctx, server.url);
            await expectQ(page, 'store.soundd == true');
            await ctx.close();
        });
    } finally {
        await engine.close();
        await server.close();
        await stopShared();
        killAll();
    }
    console.log(`saves: ${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
}

main().catch((e) => {
    console.log('FAIL ' + (e && e.stack || e));
    process.exit(1);
});

// Browser benchmarks of the web build, in each engine side by side (Chromium, Firefox ESR, WebKitGTK;
// tools/web/test/engines.mjs) on the phone screen: 390x844 CSS pixels at 3x, 1170x2532 pixels. Not a
// test: it prints figures, ratios against their goals and a table to paste, and exits 0 unless it
// cannot measure.
//   node bench/web/bench.mjs HOOKS_BUILD_DIR OUT_DIR [PLAYERS_BUILD_DIR]   (the page played is the hooks
//   build; the download measured is the players'; the desktop game's figures from run.sh in DESKTOP_*;
//   BOXCATS_ENGINES picks engines, BOXCATS_BENCH_RUNS starts per figure, BOXCATS_BENCH_DRAW=webgl|software)
//
// start    First frame (boxcats.firstFrameMs, from navigation start) after a cold start (a fresh
//          profile: no HTTP cache, no service worker; served on loopback) and after a start from the
//          service worker (the page reloaded once the worker holds the build). Median of RUNS.
//          Chromium also on a throttled phone network (12 Mbit/s, 70 ms), as the ratio of the first
//          frame to the time the build's files arrived (Resource Timing): goal <= 1.5.
// rest     CPU of all the engine's processes (and, for WebKitGTK, its X server) over 10 s on a still
//          screen (stage 14 view 2), the page silent (its AudioContext suspended), in % of a core,
//          against the desktop game on the same screen in a window of the same pixel size with its X
//          server (bc_web_frame_desktop --rest): goal <= 3x. Again over 10 s from 20 s after the
//          change, when the browser's own upkeep after it (collecting garbage, its databases) is over.
//          Beside it, the same browser on an empty page (about:blank) for 10 s: what it costs by itself.
// frame    The busiest stage view (stage 14 view 1, which animates, so every tick draws): CPU of all
//          the engine's processes per frame drawn, against the desktop game's: goal <= 1.3.
// memory   The WebAssembly memory once every screen of the game has been shown: the tutorial and each
//          stage with each of its views, the album and the ending (the heap never shrinks, so this is
//          the most the page ever holds): goal <= 128 MiB.
// size     gzip -9 of every file of the build, summed: goal <= 2.5 MB.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {ENGINES, killAll, launchEngine, processTree, stopShared} from '../../tools/web/test/engines.mjs';
import {buildFiles, query, sleep, startServer, tap, until, waitFor, waitReady, withTimeout} from '../../tools/web/test/lib.mjs';

const root = path.resolve(process.argv[2] || 'build/web');
const out = path.resolve(process.argv[3] || 'build/web-bench');
// The download is the players' page's, which has no test hooks.
const playersRoot = path.resolve(process.argv[4] || root);
const engines = (process.env.BOXCATS_ENGINES || ENGINES.join(',')).split(',').map((s) => s.trim()).filter(Boolean);
const RUNS = Number(process.env.BOXCATS_BENCH_RUNS || 5);
// webgl or software: the page's ?draw= (this machine's WebGL is drawn by the CPU), else the page picks
const DRAW = process.env.BOXCATS_BENCH_DRAW ? `?draw=${process.env.BOXCATS_BENCH_DRAW}` : '';
const desktop = {
    restPct: Number(process.env.DESKTOP_REST_PCT),     // % of a core on stage 14 view 2
    frameCpuMs: Number(process.env.DESKTOP_CPU_MS),    // CPU per drawn frame on stage 14 view 1
};
// A good 4G phone connection: 12 Mbit/s down, 70 ms round trip.
const PHONE_NET = {offline: false, latency: 70, downloadThroughput: 12e6 / 8, uploadThroughput: 3e6 / 8};
const GAME_FILE = /\/(index\.html|[^/]+\.js|[^/]+\.wasm|[^/]+\.data)?$/;
const MiB = 1024 * 1024;

const median = (xs) => {
    const s = xs.filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
    if (!s.length) return NaN;
    const m = s.length >> 1;
    return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const fmt = (x, d = 1) => (Number.isFinite(x) ? Number(x).toFixed(d) : '-');
const results = {};  // engine -> figures
const rows = new Map();

function sizeReport() {
    const root = playersRoot;
    const {files} = buildFiles(root);
    let raw = 0;
    let gz = 0;
    const list = [];
    for (const f of files) {
        const b = fs.readFileSync(path.join(root, f));
        const z = zlib.gzipSync(b, {level: 9}).length;
        raw += b.length;
        gz += z;
        list.push([f, b.length, z]);
    }
    list.sort((a, b) => b[2] - a[2]);
    console.log(`size: ${files.length} files, ${fmt(raw / 1e6, 2)} MB raw, ${fmt(gz / 1e6, 2)} MB gzip -9 `
        + `(goal <= 2.5 MB: ${gz <= 2.5e6 ? 'ok' : 'OVER'})`);
    for (const [f, r, z] of list.slice(0, 4)) console.log(`  ${f}: ${fmt(r / 1e6, 2)} MB -> ${fmt(z / 1e6, 2)} MB`);
    return gz;
}

// CPU time (ms) of every process of the engine.
function engineCpuMs(engine) {
    return processTree(engine.cpuPids()).reduce((a, p) => a + p.ticks, 0) * 10;  // USER_HZ is 100 on Linux
}

async function coldStart(name, server, dir, net) {
    const engine = await launchEngine(name, {dir});
    try {
        const page = await engine.newPage();
        let cdp = null;
        if (net) {
            cdp = await page.page.createCDPSession();
            await cdp.send('Network.emulateNetworkConditions', net);
        }
        await page.goto(server.url + DRAW);
        await waitReady(page, 180000);
        const t = await page.eval((re) => {
            const rx = new RegExp(re);
            const nav = performance.getEntriesByType('navigation')[0];
            let files = nav ? nav.responseEnd : 0;
            for (const e of performance.getEntriesByType('resource')) {
                if (rx.test(new URL(e.name).pathname)) files = Math.max(files, e.responseEnd);
            }
            return {files, firstFrame: window.boxcats.firstFrameMs};
        }, GAME_FILE.source);
        if (cdp) await cdp.detach();
        return t;
    } finally {
        await engine.close();
    }
}

// Stage 14 opened with the goto hook (the start-up screens move on by themselves until the
// opening: only then does a goto stay), at view 1 or 2.
async function stage14(page, v) {
    await waitFor('the opening', async () => {
        for (const l of ['init', 'home', 't1', 'st14']) if ((await query(page, `screen == "${l}"`)) === 'true') return true;
        return false;
    }, 60000);
    await page.eval(() => window.boxcats.goto('st14'));
    await until(page, 'screen == "st14"', 30000);
    await until(page, 'game.frame == 2', 30000);
    await until(page, 'game.bg.frame == 2', 30000);
    if (v === 2) {
        await tap(page, 'game.rightBtn');
        await until(page, 'game.bg.x == -625', 10000);
    }
    await page.eval(() => {
        const ctx = window.Module.SDL2 && window.Module.SDL2.audioContext;
        if (ctx) ctx.suspend().catch(() => {});  // WebKitGTK's promise may never settle
        return true;
    });
    await sleep(3000);  // pictures rasterized, the view settled
}

async function frames(page) {
    return JSON.parse(await page.eval(() => String(window.boxcats.frameStats(45)))).frames;
}

// Every screen of the game in turn; each stage's views stepped through with its right arrow.
async function wholeGame(page) {
    const labels = ['t1', ...Array.from({length: 25}, (_, i) => 'st' + (i + 1)), 'album', 'end'];
    for (const label of labels) {
        await page.eval((l) => window.boxcats.goto(l), label);
        await until(page, `screen == "${label}"`, 30000);
        if (label === 'album' || label === 'end') { await sleep(3000); continue; }
        await until(page, 'game.frame == 2', 30000);
        await until(page, 'game.bg.frame == 2', 30000);
        for (let v = 1; v < 5; ++v) {
            const more = await page.eval(() => {
                const r = JSON.parse(String(window.boxcats.where('game.rightBtn')));
                return !!(r && r.w > 0);
            }).catch(() => false);
            if (!more || (await page.eval(() => String(window.boxcats.query('game.rightBtn.visible == true')))) !== 'true') break;
            await tap(page, 'game.rightBtn');
            await until(page, `game.bg.x == ${-625 * v}`, 10000).catch(() => {});
            await sleep(600);
        }
    }
}

async function engineReport(name, server) {
    const dir = path.join(out, name);
    fs.rmSync(dir, {recursive: true, force: true});
    fs.mkdirSync(dir, {recursive: true});
    const r = results[name] = {};
    const cold = [];
    for (let i = 0; i < RUNS; ++i) cold.push(await withTimeout(coldStart(name, server, dir), 240000, 'a cold start'));
    r.cold = median(cold.map((x) => x.firstFrame));
    if (name === 'chromium') {
        const phone = [];
        for (let i = 0; i < RUNS; ++i) phone.push(await withTimeout(coldStart(name, server, dir, PHONE_NET), 240000, 'a cold start'));
        r.phoneFiles = median(phone.map((x) => x.files));
        r.phoneFirst = median(phone.map((x) => x.firstFrame));
        r.phoneRatio = median(phone.map((x) => x.firstFrame / x.files));
    }
    const engine = await launchEngine(name, {dir});
    try {
        r.version = engine.version;
        const page = await engine.newPage();
        // a first visit fills the service worker's cache; the measured starts are the reloads after it
        await page.goto(server.url + DRAW);
        await waitReady(page);
        await withTimeout((async () => {
            for (;;) {
                const ok = await page.eval(async () => {
                    const names = await caches.keys();
                    return !!navigator.serviceWorker.controller && names.some((n) => n.startsWith('boxcats-') && n !== 'boxcats-meta');
                });
                if (ok) return;
                await sleep(200);
            }
        })(), 120000, 'the service worker to hold the build');
        await sleep(2000);
        const warm = [];
        for (let i = 0; i < RUNS; ++i) {
            await page.reload();
            await waitReady(page, 120000);
            warm.push(await page.eval(() => window.boxcats.firstFrameMs));
            await sleep(1000);
        }
        r.warm = median(warm);
        r.drawnBy = await page.eval(() => (window.boxcats.glOnCpu ? 'software frame' : 'WebGL'));

        await stage14(page, 1);
        let f0 = await frames(page);
        let c0 = engineCpuMs(engine);
        let t0 = Date.now();
        await sleep(10000);
        r.frameCpu = (engineCpuMs(engine) - c0) / Math.max(1, (await frames(page)) - f0);
        r.fps = ((await frames(page)) - f0) / ((Date.now() - t0) / 1000);

        await stage14(page, 2);
        await page.screenshot(path.join(dir, 'rest.png'));
        f0 = await frames(page);
        c0 = engineCpuMs(engine);
        t0 = Date.now();
        await sleep(10000);
        r.restPct = 100 * (engineCpuMs(engine) - c0) / (Date.now() - t0);
        r.restFrames = (await frames(page)) - f0;
        // the same still screen later, once the browser's own upkeep after the change is done
        await sleep(7000);
        f0 = await frames(page);
        c0 = engineCpuMs(engine);
        t0 = Date.now();
        await sleep(10000);
        r.restLatePct = 100 * (engineCpuMs(engine) - c0) / (Date.now() - t0);
        r.restFrames += (await frames(page)) - f0;

        r.heapStart = await page.eval(() => window.Module.HEAP8.buffer.byteLength);
        await withTimeout(wholeGame(page), 400000, 'every screen of the game');
        r.heap = await page.eval(() => window.Module.HEAP8.buffer.byteLength);
        await page.screenshot(path.join(dir, 'end.png'));

        // what the same browser costs with no page at all (its own floor), as the rest was measured
        await page.goto('about:blank');
        await sleep(3000);
        c0 = engineCpuMs(engine);
        t0 = Date.now();
        await sleep(10000);
        r.blankPct = 100 * (engineCpuMs(engine) - c0) / (Date.now() - t0);
    } finally {
        await engine.close();
    }
    console.log(`${name} (${r.version}, drawn with the ${r.drawnBy}): first frame cold ${fmt(r.cold, 0)} ms, `
        + `from the service worker ${fmt(r.warm, 0)} ms; rest ${fmt(r.restPct, 1)} % of a core, 20-30 s after the change ${fmt(r.restLatePct, 1)} % (${r.restFrames} frames drawn; `
        + `an empty page ${fmt(r.blankPct, 1)} %); `
        + `frame ${fmt(r.frameCpu, 2)} ms cpu per drawn frame at ${fmt(r.fps, 1)} frames/s; `
        + `wasm memory ${fmt(r.heap / MiB, 1)} MiB after every screen (${fmt(r.heapStart / MiB, 0)} MiB before)`);
    if (r.phoneRatio) {
        console.log(`${name}: phone network, cold: files ${fmt(r.phoneFiles, 0)} ms, first frame ${fmt(r.phoneFirst, 0)} ms, `
            + `first frame / files = ${fmt(r.phoneRatio, 2)} (goal <= 1.5)`);
    }
}

function table(gz) {
    const names = engines.filter((n) => results[n]);
    const cell = (f) => names.map((n) => f(results[n])).join(' | ');
    const ratio = (x, ref) => (ref > 0 && Number.isFinite(x) ? ` (${fmt(x / ref, 1)}x desktop)` : '');
    const lines = [
        `| benchmark | ${names.join(' | ')} | goal |`,
        `|---|${names.map(() => '---|').join('')}---|`,
        `| first frame, cold start on loopback (median of ${RUNS}) | ${cell((r) => `${fmt(r.cold, 0)} ms`)} | |`,
        `| first frame, start from the service worker (median of ${RUNS}) | ${cell((r) => `${fmt(r.warm, 0)} ms`)} | |`,
        `| rest: stage 14 view 2, silent, CPU of all the browser's processes (desktop ${fmt(desktop.restPct, 3)} %) | `
            + `${cell((r) => `${fmt(r.restPct, 1)} % of a core${ratio(r.restPct, desktop.restPct)}`)} | <= 3x desktop |`,
        `| the same, 20-30 s after the change | ${cell((r) => (r.restLatePct === 0 ? 'no clock tick (< 0.1 % of a core)'
            : `${fmt(r.restLatePct, 1)} % of a core${ratio(r.restLatePct, desktop.restPct)}`))} | |`,
        `| the same browser on an empty page (its own floor) | ${cell((r) => `${fmt(r.blankPct, 1)} % of a core`)} | |`,
        `| frame: stage 14 view 1, CPU per drawn frame (desktop ${fmt(desktop.frameCpuMs, 2)} ms) | `
            + `${cell((r) => `${fmt(r.frameCpu, 2)} ms${ratio(r.frameCpu, desktop.frameCpuMs)}`)} | <= 1.3x desktop |`,
        `| WebAssembly memory after every screen of the game | ${cell((r) => `${fmt(r.heap / MiB, 1)} MiB`)} | <= 128 MiB |`,
        `| start on a phone network (12 Mbit/s, 70 ms): first frame / files arrived | `
            + `${cell((r) => (r.phoneRatio ? fmt(r.phoneRatio, 2) : '-'))} | <= 1.5 |`,
        `| download, gzip -9 of every file | ${cell(() => `${fmt(gz / 1e6, 2)} MB`)} | <= 2.5 MB |`,
    ];
    console.log('\nIn the browser (bench/web/run.sh; 390x844 CSS pixels at 3x, 1170x2532 pixels):\n');
    for (const l of lines) console.log(l);
}

async function main() {
    if (!fs.existsSync(path.join(root, 'files.json'))) throw new Error(`no build in ${root} (tools/web.sh build)`);
    const gz = sizeReport();
    if (Number.isFinite(desktop.restPct)) console.log(`desktop: rest ${fmt(desktop.restPct, 3)} % of a core, frame ${fmt(desktop.frameCpuMs, 2)} ms cpu per drawn frame`);
    for (const name of engines) {
        const server = await startServer(root, {gzip: true});
        try {
            await engineReport(name, server);
        } catch (e) {
            console.log(`${name}: could not measure: ${e && e.stack || e}`);
        } finally {
            await server.close();
        }
    }
    table(gz);
}

main().then(async () => {
    await stopShared();
    killAll();
    process.exit(0);
}, async (e) => {
    console.error('bench: ' + (e && e.stack || e));
    await stopShared().catch(() => {});
    killAll();
    process.exit(1);
});

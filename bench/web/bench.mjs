// Browser benchmarks of the web build (headless Chromium, phone-sized touch screen). Not a test:
// it prints figures and ratios against their goals and always exits 0 unless it cannot measure.
//   node bench/web/bench.mjs HOOKS_BUILD_DIR [DESKTOP_DRAW_MS DESKTOP_CPU_MS_PER_FRAME [PLAYERS_BUILD_DIR]]
//
// start   Cold start: a fresh profile (no HTTP cache, no service worker) loads the page over a
//         throttled phone network from a server that gzips like a static host. "files" is the time
//         from navigation start until the last byte of the build's files (index.html, .js, .wasm,
//         .data) arrived (Resource Timing responseEnd); "first frame" is boxcats.firstFrameMs, on the
//         same clock. Ratio first frame / files; goal <= 1.5. Also on loopback without throttling
//         (where the transfer is nearly free and compile/start-up dominates), and warm from the
//         service worker, printed for reference.
// frame   The busiest stage view (stage 14, view 1, which animates, so every tick draws) on the phone
//         screen (1170x2532 device pixels) against the desktop build in a window of the same pixel size
//         (bc_web_frame_desktop, SDL's software renderer; this machine has no GPU), both silent.
//         "cpu per frame": CPU time of every browser process (page, GPU process, compositor) over 10 s,
//         divided by the frames the game drew meanwhile; the desktop's is its process's and the X
//         server's CPU time (an Xvfb window: every frame shown, as the browser shows it) over its
//         drawn frames. Goal: web / desktop <= 1.3. The page draws as it would on this machine: SDL's
//         software renderer, since its WebGL is SwiftShader (BOXCATS_BENCH_DRAW=webgl measures that).
//         "draw call": the page's own boxcats.frameStats median (draw + present as the game sees it;
//         with WebGL that is only handing the commands over), beside the desktop's, for reference.
// size    gzip -9 of every file of the build, summed; goal < 6 MB (6,000,000 bytes).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {buildFiles, launch, phonePage, sleep, startServer, until, waitReady} from '../../tools/web/test/lib.mjs';

const root = path.resolve(process.argv[2] || 'build/web');
const desktopDraw = Number(process.argv[3]);
const desktopCpu = Number(process.argv[4]);
// The download is the players' page's, which has no test hooks.
const playersRoot = path.resolve(process.argv[5] || root);
const RUNS = Number(process.env.BOXCATS_BENCH_RUNS || 5);
const DRAW = process.env.BOXCATS_BENCH_DRAW || '';  // webgl or software: the page's ?draw=, else it picks
// A good 4G phone connection: 12 Mbit/s down, 70 ms round trip.
const PHONE_NET = {offline: false, latency: 70, downloadThroughput: 12e6 / 8, uploadThroughput: 3e6 / 8};
const GAME_FILE = /\/(index\.html|[^/]+\.js|[^/]+\.wasm|[^/]+\.data)?$/;

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    const m = s.length >> 1;
    return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const fmt = (x, d = 1) => Number(x).toFixed(d);

function sizeReport() {
    const root = playersRoot;
    const {files} = buildFiles(root);
    let raw = 0;
    let gz = 0;
    const rows = [];
    for (const f of files) {
        const b = fs.readFileSync(path.join(root, f));
        const z = zlib.gzipSync(b, {level: 9}).length;
        raw += b.length;
        gz += z;
        rows.push([f, b.length, z]);
    }
    rows.sort((a, b) => b[2] - a[2]);
    console.log(`size: ${files.length} files, ${fmt(raw / 1e6, 2)} MB raw, ${fmt(gz / 1e6, 2)} MB gzip -9`);
    for (const [f, r, z] of rows.slice(0, 4)) console.log(`  ${f}: ${fmt(r / 1e6, 2)} MB -> ${fmt(z / 1e6, 2)} MB`);
    console.log(`size: gzip / goal (6 MB) = ${fmt(gz / 6e6, 2)}  ${gz < 6e6 ? 'ok' : 'OVER'}`);
}

// One page load; returns {files, firstFrame, loaded} in ms from navigation start.
async function startOnce(url, {net = null, warm = false} = {}) {
    const {browser, close} = await launch();
    try {
        const page = await phonePage(browser);
        if (warm) {  // a first visit fills the service worker's cache; the measured one is the next start
            await page.goto(url, {waitUntil: 'load'});
            await waitReady(page);
            await page.waitForFunction(async () => {
                const names = await caches.keys();
                return navigator.serviceWorker.controller && names.some((n) => n.startsWith('boxcats-') && n !== 'boxcats-meta');
            }, {timeout: 120000, polling: 200});
            await until(page, 'screen != init', 60000).catch(() => {});
            await sleep(2000);
        }
        const cdp = await page.createCDPSession();
        if (net) await cdp.send('Network.emulateNetworkConditions', net);
        if (warm) await page.reload({waitUntil: 'load'});
        else await page.goto(url, {waitUntil: 'load'});
        await waitReady(page, 180000);
        const t = await page.evaluate((re) => {
            const rx = new RegExp(re);
            const nav = performance.getEntriesByType('navigation')[0];
            let files = nav.responseEnd;
            for (const e of performance.getEntriesByType('resource'))
                if (rx.test(new URL(e.name).pathname)) files = Math.max(files, e.responseEnd);
            return {files, firstFrame: window.boxcats.firstFrameMs, loaded: window.boxcats.loadedMs};
        }, GAME_FILE.source);
        await cdp.detach();
        return t;
    } finally {
        await close();
    }
}

async function startReport(server) {
    for (const [name, opts] of [['phone network, cold', {net: PHONE_NET}], ['loopback, cold', {}],
        ['service worker, warm', {warm: true}]]) {
        const runs = [];
        for (let i = 0; i < RUNS; ++i) runs.push(await startOnce(server.url, opts));
        const files = median(runs.map((r) => r.files));
        const first = median(runs.map((r) => r.firstFrame));
        const loaded = median(runs.map((r) => r.loaded));
        const ratio = median(runs.map((r) => r.firstFrame / r.files));
        const goal = name.startsWith('phone') ? `  goal <= 1.5 ${ratio <= 1.5 ? 'ok' : 'OVER'}` : '';
        console.log(`start (${name}, median of ${RUNS}): files ${fmt(files, 0)} ms, page loadedMs ${fmt(loaded, 0)} ms, `
            + `first frame ${fmt(first, 0)} ms; first frame / files = ${fmt(ratio, 2)}${goal}`);
    }
}

// CPU time (ms) of a process and all its descendants, from /proc.
function treeCpuMs(rootPid) {
    const procs = [];
    for (const d of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(d)) continue;
        try {
            const st = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
            const f = st.slice(st.lastIndexOf(')') + 2).split(' ');
            procs.push({pid: Number(d), ppid: Number(f[1]), cpu: Number(f[11]) + Number(f[12])});
        } catch { /* gone meanwhile */ }
    }
    const inTree = new Set([rootPid]);
    for (let grew = true; grew;) {
        grew = false;
        for (const p of procs) if (!inTree.has(p.pid) && inTree.has(p.ppid)) { inTree.add(p.pid); grew = true; }
    }
    const ticks = procs.filter((p) => inTree.has(p.pid)).reduce((a, p) => a + p.cpu, 0);
    return ticks * 10;  // USER_HZ is 100 on Linux
}

function statsMs(json) {
    const s = JSON.parse(json);
    const pick = (re) => {
        for (const [k, v] of Object.entries(s)) if (re.test(k) && typeof v === 'number') return v;
        return NaN;
    };
    return {frames: pick(/^frames/i), median: pick(/median/i), mean: pick(/mean/i), raw: s};
}

async function frameReport(server) {
    const {browser, close} = await launch();
    try {
        const page = await phonePage(browser);
        await page.goto(server.url + (DRAW ? `?draw=${DRAW}` : ''), {waitUntil: 'load'});
        await waitReady(page);
        // The start-up screens move on by themselves until the opening: only then does a goto stay.
        await until(page, 'screen == "init"', 60000);
        await page.evaluate(() => window.boxcats.goto('st14'));
        await until(page, 'screen == "st14"', 30000);
        await until(page, 'game.bg.frame == 2', 30000);
        if (await page.evaluate(() => typeof window.boxcats.setView === 'function')) {
            await page.evaluate(() => window.boxcats.setView(1));
        }
        await until(page, 'game.bg.x == 0', 10000).catch(() => {});
        await sleep(2000);  // pictures rasterized, frames settled
        // The desktop figure is taken without sound: the page's music is stopped for the measure too.
        await page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext
            && window.Module.SDL2.audioContext.suspend());
        const renderer = await page.evaluate(() => window.boxcats.glOnCpu
            ? `SDL's software renderer (WebGL here: ${window.boxcats.glRenderer || 'none'})` : `WebGL (${window.boxcats.glRenderer})`);
        const pid = browser.process().pid;
        const stats = async () => statsMs(await page.evaluate(() => String(window.boxcats.frameStats(45))));
        const s0 = await stats();
        const c0 = treeCpuMs(pid);
        const t0 = Date.now();
        await sleep(10000);
        const s1 = await stats();
        const cpu = (treeCpuMs(pid) - c0) / Math.max(1, s1.frames - s0.frames);
        const fps = (s1.frames - s0.frames) / ((Date.now() - t0) / 1000);
        const vp = page.viewport();
        console.log(`frame (stage 14, view 1, ${vp.width}x${vp.height} CSS px at ${vp.deviceScaleFactor}x): `
            + `${fmt(fps, 1)} frames/s, cpu per frame ${fmt(cpu, 2)} ms, draw call median ${fmt(s1.median, 2)} ms, `
            + `${fmt(100 * (s1.raw.repainted || 0), 1)} % of the pixels repainted per frame, drawn by ${renderer}`);
        if (desktopCpu > 0) {
            const r = cpu / desktopCpu;
            console.log(`frame: cpu per frame web / desktop (${fmt(desktopCpu, 2)} ms) = ${fmt(r, 2)}  goal <= 1.3 ${r <= 1.3 ? 'ok' : 'OVER'}`);
        }
        if (desktopDraw > 0) console.log(`frame: draw call web / desktop (${fmt(desktopDraw, 2)} ms) = ${fmt(s1.median / desktopDraw, 2)}`);
        if (!(desktopCpu > 0)) console.log('frame: no desktop figures given: no ratio');
    } finally {
        await close();
    }
}

async function main() {
    if (!fs.existsSync(path.join(root, 'files.json'))) throw new Error(`no build in ${root} (tools/web.sh build)`);
    sizeReport();
    const server = await startServer(root, {gzip: true});
    try {
        await frameReport(server);
        if (RUNS > 0) await startReport(server);
    } finally {
        await server.close();
    }
}

main().catch((e) => {
    console.error('bench: ' + (e && e.stack || e));
    process.exit(1);
});

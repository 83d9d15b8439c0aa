// The three browser engines behind one small page interface, for the browser test and benchmarks:
// Chromium (puppeteer over CDP), Firefox ESR (puppeteer over WebDriver BiDi) and WebKitGTK
// (WebKitWebDriver driving MiniBrowser under Xvfb, through the plain WebDriver client below). Every
// browser comes from Debian's packages; nothing is downloaded.
//
//   const engine = await launchEngine('webkit', {dir, profile});   // profile: a folder kept between launches
//   const page = await engine.newPage();
//   await page.goto(url); await page.eval((a) => a + 1, 1); await page.tap(x, y);
//   await engine.close();
//
// engine.cannot names what this engine's automation cannot do here (a check that needs it is skipped,
// with the reason); every process an engine starts is ended by close(), and by killAll() at exit.
import {spawn, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {sleep, withTimeout} from './lib.mjs';

export const ENGINES = ['chromium', 'firefox', 'webkit'];
export const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// ---- processes: each started in a group of its own, so its children end with it ----

const groups = new Set();   // still to be ended
const started = new Set();  // every group this run started

function track(pid) { if (pid) { groups.add(pid); started.add(pid); } return pid; }

function killGroup(pid, signal = 'SIGKILL') {
    try { process.kill(-pid, signal); } catch { /* gone */ }
    try { process.kill(pid, signal); } catch { /* gone */ }
    groups.delete(pid);
}

export function killAll() { for (const pid of [...groups]) killGroup(pid); }
process.on('exit', killAll);

function alive(pid) {
    try { process.kill(pid, 0); return true; } catch { return false; }
}

// Live (not yet reaped) processes of a group.
function groupMembers(pgid) {
    const out = [];
    for (const d of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(d)) continue;
        try {
            const st = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
            const f = st.slice(st.lastIndexOf(')') + 2).split(' ');
            if (Number(f[2]) === pgid && f[0] !== 'Z') out.push(Number(d));
        } catch { /* gone meanwhile */ }
    }
    return out;
}

// Asks a group to end (graceMs 0: kills it at once), then kills what is left; returns once none of it runs.
async function endGroup(pid, graceMs = 3000) {
    if (!pid) return;
    if (graceMs > 0) try { process.kill(-pid, 'SIGTERM'); } catch { /* gone */ }
    let end = Date.now() + graceMs;
    while ((alive(pid) || groupMembers(pid).length) && Date.now() < end) await sleep(50);
    killGroup(pid);
    end = Date.now() + 5000;
    while (groupMembers(pid).length && Date.now() < end) await sleep(50);
}

// Processes still running from every group this run started (none, once all is closed).
export function leftOver() { return [...started].flatMap((g) => groupMembers(g)); }

function onPath(name) {
    for (const dir of (process.env.PATH || '').split(':')) {
        const f = path.join(dir, name);
        try { fs.accessSync(f, fs.constants.X_OK); return f; } catch { /* next */ }
    }
    return null;
}

function debPath(pkg, re) {
    const r = spawnSync('dpkg', ['-L', pkg], {encoding: 'utf8'});
    return (r.stdout || '').split('\n').find((l) => re.test(l) && fs.existsSync(l)) || null;
}

export function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const n of ['chromium', 'chromium-browser', 'google-chrome-stable', 'google-chrome']) {
        const f = onPath(n);
        if (f) return f;
    }
    throw new Error('no chromium on PATH (install the Debian package chromium, or set CHROMIUM)');
}

function findFirefox() {
    if (process.env.FIREFOX) return process.env.FIREFOX;
    const f = onPath('firefox-esr') || onPath('firefox');
    if (!f) throw new Error('no firefox-esr on PATH (install the Debian package firefox-esr, or set FIREFOX)');
    return fs.realpathSync(f);
}

function findMiniBrowser() {
    const f = process.env.MINIBROWSER || debPath('libwebkit2gtk-4.1-0', /\/MiniBrowser$/);
    if (!f) throw new Error('no MiniBrowser (install the Debian package webkit2gtk-driver)');
    return f;
}

export function freePort() {
    return new Promise((resolve, reject) => {
        const s = net.createServer();
        s.once('error', reject);
        s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
    });
}

// A proxy that drops every connection: every host but 127.0.0.1 is sent here, so the game's network
// probe and any call a browser makes home are refused without leaving the machine.
let deadProxy = null;
export async function startDeadProxy() {
    if (deadProxy) return deadProxy;
    const server = net.createServer((s) => s.destroy());
    await new Promise((resolve, reject) => { server.once('error', reject); server.listen(0, '127.0.0.1', resolve); });
    server.unref();
    deadProxy = {port: server.address().port, close: () => new Promise((r) => server.close(r))};
    return deadProxy;
}

// A private X display for WebKitGTK: 1170x2532 with GDK_SCALE=3 is a 390x844 phone at 3x.
let display = null;
async function startXvfb() {
    if (display) return display;
    if (!onPath('Xvfb')) throw new Error('no Xvfb (install the Debian package xvfb)');
    const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1170x2532x24', '-nolisten', 'tcp', '-noreset'],
        {stdio: ['ignore', 'ignore', 'pipe', 'pipe'], detached: true});
    track(child.pid);
    let err = '';
    child.stderr.on('data', (d) => { err += d; });
    const num = await withTimeout(new Promise((resolve, reject) => {
        let got = '';
        child.stdio[3].on('data', (d) => { got += d; if (got.includes('\n')) resolve(got.trim()); });
        child.once('exit', (c) => reject(new Error(`Xvfb ended (${c}): ${err.slice(-300)}`)));
    }), 15000, 'Xvfb to start');
    display = {name: ':' + num, pid: child.pid};
    return display;
}

// A PulseAudio server with one null sink: a browser's AudioContext needs an output device to run.
let pulse = null;
async function startPulse(dir) {
    if (pulse) return pulse;
    if (!onPath('pulseaudio')) throw new Error('no pulseaudio (install the Debian package pulseaudio)');
    const home = path.resolve(dir, '..', 'pulse');
    fs.mkdirSync(home, {recursive: true});
    const socket = path.join(home, 'native');
    const env = {...process.env, HOME: home, XDG_CONFIG_HOME: home, XDG_RUNTIME_DIR: home, PULSE_RUNTIME_PATH: home,
        PULSE_STATE_PATH: home};
    const child = spawn('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no',
        '--log-target=stderr', '--log-level=error', '--load=module-null-sink sink_name=boxcats',
        `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`],
    {env, stdio: ['ignore', 'ignore', 'pipe'], detached: true});
    track(child.pid);
    let err = '';
    child.stderr.on('data', (d) => { err += d; });
    const end = Date.now() + 10000;
    while (!fs.existsSync(socket)) {
        if (child.exitCode !== null || Date.now() > end) throw new Error(`pulseaudio did not start: ${err.slice(-300)}`);
        await sleep(50);
    }
    // the clients' environment: libpulse would otherwise write a cookie into the user's home
    pulse = {pid: child.pid, env: {PULSE_SERVER: 'unix:' + socket, PULSE_COOKIE: path.join(home, 'cookie')}};
    return pulse;
}

// The shared helpers (X display, sound server) end with the run.
export async function stopShared() {
    if (display) await endGroup(display.pid);
    if (pulse) await endGroup(pulse.pid);
    display = null;
    pulse = null;
    if (deadProxy) await deadProxy.close();
    deadProxy = null;
}

// Every process in the tree under pid (for CPU time: a browser is many processes).
export function processTree(rootPids) {
    const procs = [];
    for (const d of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(d)) continue;
        try {
            const st = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
            const f = st.slice(st.lastIndexOf(')') + 2).split(' ');
            procs.push({pid: Number(d), ppid: Number(f[1]), pgrp: Number(f[2]), ticks: Number(f[11]) + Number(f[12])});
        } catch { /* gone meanwhile */ }
    }
    const inTree = new Set(rootPids);
    for (let grew = true; grew;) {
        grew = false;
        for (const p of procs) {
            if (!inTree.has(p.pid) && (inTree.has(p.ppid) || inTree.has(p.pgrp))) { inTree.add(p.pid); grew = true; }
        }
    }
    return procs.filter((p) => inTree.has(p.pid));
}

// ---- the page interface ----

// Wraps a puppeteer page (Chromium over CDP, Firefox over BiDi).
class PuppeteerPage {
    constructor(engine, page) {
        this.engine = engine;
        this.page = page;
        this.pageErrors = [];
        this.consoleLines = [];  // {type, text} of every warning and error, the engine's own included
        page.on('pageerror', (e) => this.pageErrors.push(String(e && e.message || e)));
        page.on('console', (m) => {
            const type = m.type();
            if (type === 'error' || type === 'warn' || type === 'warning') this.consoleLines.push({type, text: m.text()});
        });
        page.setDefaultTimeout(60000);
        page.setDefaultNavigationTimeout(90000);
    }
    eval(fn, ...args) { return this.page.evaluate(fn, ...args); }
    async goto(url) { await this.page.goto(url, {waitUntil: 'load'}); }
    async reload() { await this.page.reload({waitUntil: 'load'}); }
    // a same-page history step: no load to wait for
    async back() { await this.page.goBack({timeout: 5000}).catch(() => null); }
    async url() { return this.page.url(); }
    async tap(x, y) { await this.page.touchscreen.tap(x, y); }
    async touchStart(x, y) { await this.page.touchscreen.touchStart(x, y); }
    async touchMove(x, y) { await this.page.touchscreen.touchMove(x, y); }
    async touchEnd() { await this.page.touchscreen.touchEnd(); }
    async screenshot(file) {
        if (file) await this.page.screenshot({path: file});
        return (await this.page.screenshot({encoding: 'base64'}));
    }
    async errors() { return this.pageErrors.slice(); }
    async console() { return this.consoleLines.slice(); }
    // runs in every document before its own scripts
    async beforeScripts(fn) { await this.page.evaluateOnNewDocument(fn); }
    async setOffline(v) { await this.page.setOfflineMode(v); }
    async close() { await this.page.close().catch(() => {}); }
}

class ChromiumPage extends PuppeteerPage {
    // A touch on a CDP session of its own, which can also end in a real touchcancel (the system taking
    // the finger: a call, the notification shade), as only CDP can send one.
    async heldTouch(x, y) {
        const cdp = await this.page.createCDPSession();
        const send = (type, px, py) => cdp.send('Input.dispatchTouchEvent',
            {type, touchPoints: type === 'touchCancel' ? [] : [{x: Math.round(px), y: Math.round(py)}]});
        let at = [x, y];
        await send('touchStart', x, y);
        return {
            move: async (mx, my) => { at = [mx, my]; await send('touchMove', mx, my); },
            cancel: async () => { await send('touchCancel'); await cdp.detach(); },
            end: async () => { await send('touchEnd', ...at); await cdp.detach(); },
        };
    }

    // Minimising the window is what a phone does when the app is switched or locked: the page turns
    // hidden and the browser fires visibilitychange (and stops animation frames).
    async setHidden(hidden) {
        const cdp = await this.page.createCDPSession();
        try {
            const {windowId, bounds} = await cdp.send('Browser.getWindowForTarget');
            // a full-screen window (the game asks for it at the first touch) is restored before it can be minimised
            if (hidden && bounds.windowState === 'fullscreen') {
                await cdp.send('Browser.setWindowBounds', {windowId, bounds: {windowState: 'normal'}});
            }
            await cdp.send('Browser.setWindowBounds', {windowId, bounds: {windowState: hidden ? 'minimized' : 'normal'}});
        } finally {
            await cdp.detach();
        }
    }
}

class FirefoxPage extends PuppeteerPage {
    // A tab brought in front hides the one behind it, as an app switch does.
    async setHidden(hidden) {
        if (hidden) {
            this.cover = await this.engine.browser.newPage();
            await this.cover.bringToFront();
        } else if (this.cover) {
            await this.cover.close();
            this.cover = null;
            await this.page.bringToFront();
        }
    }
}

async function launchPuppeteer(engine, {dir, profile, env}) {
    const proxy = await startDeadProxy();
    const userDataDir = profile || path.join(dir, 'profile');
    if (!profile) fs.rmSync(userDataDir, {recursive: true, force: true});
    fs.mkdirSync(userDataDir, {recursive: true});
    let browser;
    if (engine.name === 'chromium') {
        const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage',
            `--proxy-server=http://127.0.0.1:${proxy.port}`, '--proxy-bypass-list=127.0.0.1'];
        if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
        browser = await puppeteer.launch({executablePath: findChromium(), headless: true, args, userDataDir,
            protocolTimeout: 120000, env: {...process.env, ...env}});
    } else {
        const sound = await startPulse(dir);
        browser = await puppeteer.launch({
            browser: 'firefox', executablePath: findFirefox(), headless: true, userDataDir, protocolTimeout: 120000,
            // the headless screen is the phone's, in portrait
            env: {...process.env, MOZ_HEADLESS_WIDTH: '390', MOZ_HEADLESS_HEIGHT: '844', ...sound.env, ...env},
            extraPrefsFirefox: {
                'network.proxy.type': 1, 'network.proxy.http': '127.0.0.1', 'network.proxy.http_port': proxy.port,
                'network.proxy.ssl': '127.0.0.1', 'network.proxy.ssl_port': proxy.port, 'network.proxy.no_proxies_on': '127.0.0.1',
                'network.proxy.share_proxy_settings': true,
                // headless full screen turns the viewport into a 500 px wide window: decline it, as iOS does
                'full-screen-api.enabled': false,
                'media.autoplay.default': 0,
            },
        });
    }
    track(browser.process() && browser.process().pid);
    engine.browser = browser;
    engine.version = (await browser.version()).replace(/^HeadlessChrome\//, 'Chromium ').replace(/^firefox\//, 'Firefox ');
    engine.rootPids = () => [browser.process().pid];
    engine.newPage = async () => {
        const p = await browser.newPage();
        await p.setViewport(PHONE);
        return engine.name === 'chromium' ? new ChromiumPage(engine, p) : new FirefoxPage(engine, p);
    };
    const pid = browser.process() && browser.process().pid;
    engine.close = async () => {
        await withTimeout(browser.close(), 15000, 'the browser to close').catch(() => {});
        await endGroup(pid, 1000);
    };
    engine.kill = async () => { browser.disconnect().catch(() => {}); await endGroup(pid, 0); };
}

// ---- WebKit: a plain WebDriver client over HTTP ----

class WebDriver {
    constructor(base) { this.base = base; }
    async cmd(method, p, body, timeoutMs = 90000) {
        const r = await fetch(this.base + p, {
            method, headers: {'content-type': 'application/json'}, body: body ? JSON.stringify(body) : undefined,
            signal: AbortSignal.timeout(timeoutMs),
        });
        const j = await r.json().catch(() => ({value: null}));
        if (!r.ok || (j.value && j.value.error)) {
            const v = j.value || {};
            throw new Error(`WebDriver ${method} ${p.replace(/^\/session\/[^/]+/, '')}: ${v.error || r.status} ${v.message || ''}`.trim());
        }
        return j.value;
    }
}

class WebKitPage {
    constructor(engine, wd, sid) {
        this.engine = engine;
        this.wd = wd;
        this.s = `/session/${sid}`;
        this.pageErrors = [];
        this.consoleLines = [];
    }
    // WebDriver's Execute Async Script with a function and JSON arguments; a throw comes back as one.
    async eval(fn, ...args) {
        const script = `const done = arguments[arguments.length - 1];
            const args = Array.prototype.slice.call(arguments, 0, -1);
            Promise.resolve().then(() => (${fn.toString()})(...args))
                .then((v) => done({ok: true, v: v === undefined ? null : v}), (e) => done({ok: false, e: String(e && e.message || e)}));`;
        const r = await this.wd.cmd('POST', this.s + '/execute/async', {script, args});
        if (!r || !r.ok) throw new Error(r ? r.e : 'no answer from the page');
        return r.v;
    }
    // No init scripts in classic WebDriver: the page's own errors are caught from the moment each
    // load has finished (an error before that shows as a game that does not start).
    async hookErrors() {
        await this.eval(() => {
            if (window.__bcErrors) return;
            window.__bcErrors = [];
            window.addEventListener('error', (e) => window.__bcErrors.push(String(e.message || e.error)));
            window.addEventListener('unhandledrejection', (e) => window.__bcErrors.push('unhandled rejection: ' + String(e.reason && e.reason.message || e.reason)));
            // the page's own warnings and errors (WebKit's own console messages do not reach WebDriver)
            window.__bcConsole = [];
            for (const type of ['warn', 'error']) {
                const real = console[type];
                console[type] = function (...a) { window.__bcConsole.push({type, text: a.map(String).join(' ')}); return real.apply(this, a); };
            }
        }).catch(() => {});
    }
    async collectErrors() {
        const e = await this.eval(() => (window.__bcErrors ? window.__bcErrors.splice(0) : [])).catch(() => []);
        this.pageErrors.push(...(e || []));
        const c = await this.eval(() => (window.__bcConsole ? window.__bcConsole.splice(0) : [])).catch(() => []);
        this.consoleLines.push(...(c || []));
    }
    async console() { await this.collectErrors(); return this.consoleLines.slice(); }
    async goto(url) {
        await this.collectErrors();
        await this.wd.cmd('POST', this.s + '/url', {url});
        await this.hookErrors();
    }
    async reload() {
        await this.collectErrors();
        await this.wd.cmd('POST', this.s + '/refresh', {});
        await this.hookErrors();
    }
    async back() {
        await this.collectErrors();
        await this.wd.cmd('POST', this.s + '/back', {}, 10000).catch(() => null);
        await this.hookErrors();
    }
    url() { return this.wd.cmd('GET', this.s + '/url'); }
    async pointer(actions) {
        await this.wd.cmd('POST', this.s + '/actions', {actions: [{type: 'pointer', id: 'finger', parameters: {pointerType: 'touch'}, actions}]});
    }
    async tap(x, y) {
        await this.pointer([{type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0}, {type: 'pointerDown', button: 0},
            {type: 'pause', duration: 30}, {type: 'pointerUp', button: 0}]);
    }
    async touchStart(x, y) { await this.pointer([{type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0}, {type: 'pointerDown', button: 0}]); }
    async touchMove(x, y) { await this.pointer([{type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0}]); }
    async touchEnd() { await this.pointer([{type: 'pointerUp', button: 0}]); }
    async screenshot(file) {
        const b64 = await this.wd.cmd('GET', this.s + '/screenshot');
        if (file) fs.writeFileSync(file, Buffer.from(b64, 'base64'));
        return b64;
    }
    async errors() { await this.collectErrors(); return this.pageErrors.slice(); }
    // Minimised, the page turns hidden, as on an app switch; the window's size back restores it
    // (WebDriver's full-screen command hangs here, and is not needed: the window stays undecorated).
    async setHidden(hidden) {
        if (hidden) await this.wd.cmd('POST', this.s + '/window/minimize', {}, 15000);
        else await this.wd.cmd('POST', this.s + '/window/rect', {width: PHONE.width, height: PHONE.height}, 15000);
    }
    async close() { /* the one window lives as long as the session */ }
}

async function launchWebKit(engine, {dir, profile}) {
    const proxy = await startDeadProxy();
    const x = await startXvfb();
    const sound = await startPulse(dir);
    if (!onPath('WebKitWebDriver')) throw new Error('no WebKitWebDriver (install the Debian package webkit2gtk-driver)');
    const port = await freePort();
    const env = {...process.env, DISPLAY: x.name, GDK_SCALE: '3', GDK_DPI_SCALE: '1', ...sound.env,
        NO_AT_BRIDGE: '1', GTK_A11Y: 'none'};
    const log = fs.openSync(path.join(dir, 'webkit.log'), 'a');
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {env, stdio: ['ignore', log, log], detached: true});
    fs.closeSync(log);
    track(driver.pid);
    const wd = new WebDriver(`http://127.0.0.1:${port}`);
    const end = Date.now() + 15000;
    for (;;) {
        try { await wd.cmd('GET', '/status', null, 2000); break; } catch (e) {
            if (driver.exitCode !== null || Date.now() > end) throw new Error(`WebKitWebDriver did not start: ${e.message}`);
            await sleep(100);
        }
    }
    const proxyArgs = [`--proxy=http://127.0.0.1:${proxy.port}`, '--ignore-host=127.0.0.1'];
    let options;
    if (profile) {
        fs.mkdirSync(profile, {recursive: true});
        options = {binary: path.join(path.dirname(new URL(import.meta.url).pathname), 'webkit-shell.py'),
            args: ['--automation', '--full-screen', `--profile=${profile}`, ...proxyArgs]};
    } else {
        // without full screen MiniBrowser's toolbar keeps the viewport at least 447 px wide
        options = {binary: findMiniBrowser(), args: ['--automation', '--full-screen', ...proxyArgs]};
    }
    const caps = {capabilities: {alwaysMatch: {browserName: 'MiniBrowser', 'webkitgtk:browserOptions': options,
        timeouts: {script: 60000, pageLoad: 90000, implicit: 0}}}};
    let session;
    try {
        session = await wd.cmd('POST', '/session', caps, 60000);
    } catch (e) {
        await endGroup(driver.pid, 1000);
        throw e;
    }
    const sid = session.sessionId;
    engine.version = `WebKitGTK ${session.capabilities.browserVersion}`;
    await wd.cmd('POST', `/session/${sid}/window/rect`, {width: PHONE.width, height: PHONE.height});
    engine.rootPids = () => [driver.pid];
    let page = null;
    engine.newPage = async () => {
        if (page) throw new Error('WebKit runs one page per session here');
        page = new WebKitPage(engine, wd, sid);
        return page;
    };
    engine.close = async () => {
        await wd.cmd('DELETE', `/session/${sid}`, null, 15000).catch(() => {});
        await endGroup(driver.pid, 3000);
    };
    engine.kill = () => endGroup(driver.pid, 0);
}

// What each engine's automation cannot do on this machine; a check that needs one is skipped.
const CANNOT = {
    chromium: {},
    firefox: {
        webgl: 'headless Firefox has no WebGL on this machine (no GPU): it always draws with the software frame',
        touchCancel: 'Firefox\'s automation (WebDriver BiDi) can lift a touch but not cancel one',
    },
    webkit: {
        beforeScripts: 'classic WebDriver runs no script before the page\'s own, so the page\'s storage cannot be '
            + 'taken away before it starts',
        touchEvents: 'WebKitGTK has no touch events: WebDriver delivers a touch pointer as mouse events',
        touchCancel: 'WebKitGTK has no touch events, so no touchcancel either',
        back: 'no back key: WebDriver\'s back in WebKitGTK asks the quit question right after the tap that added the '
            + 'page\'s history entry, but after this run\'s reload and stages it leaves the page without asking',
    },
};

// Launches one engine. dir: its own folder under build/ (default profile, logs); profile: a folder
// kept between launches (a restart finds its storage there). engine.close() ends the browser as a
// player would; engine.kill() ends it at once, as a crash or a phone reclaiming memory does.
export async function launchEngine(name, {dir, profile = null, env = {}} = {}) {
    if (!ENGINES.includes(name)) throw new Error(`no engine ${name} (one of ${ENGINES.join(', ')})`);
    fs.mkdirSync(dir, {recursive: true});
    const engine = {name, cannot: CANNOT[name], version: name};
    if (name === 'webkit') await launchWebKit(engine, {dir, profile});
    else await launchPuppeteer(engine, {dir, profile, env});
    engine.pids = () => processTree(engine.rootPids()).map((p) => p.pid);
    // what its CPU time is the sum of: WebKitGTK draws through its X server (headless engines in-process)
    engine.cpuPids = () => [...engine.rootPids(), ...(name === 'webkit' && display ? [display.pid] : [])];
    return engine;
}

// Shared by the browser test and the browser benchmarks: a static server for the build, and the
// page's window.boxcats hooks over any engine's page (engines.mjs: page.eval, page.tap, ...).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A step that may hang (a browser under automation can): it fails after ms instead.
export function withTimeout(promise, ms, what) {
    let timer;
    return Promise.race([promise, new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`timed out after ${ms / 1000} s waiting for ${what}`)), ms);
    })]).finally(() => clearTimeout(timer));
}

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon', '.css': 'text/css', '.txt': 'text/plain',
};

// Serves root on 127.0.0.1 at a free port. down(true) makes the server drop every connection, as a
// phone with no network would see it; override(file, fn) rewrites one file's text as it is served;
// breakFile(file, how) serves it broken: 'missing' (404), 'drop' (the connection breaks off half way)
// or 'short' (half of it, said to be the whole); slow(bytesPerSecond) trickles every body (0: full speed).
// gzip: compress (level 9) for a browser that accepts it, as static hosts do.
export async function startServer(root, {gzip = false} = {}) {
    const overrides = new Map();
    const broken = new Map();
    let rate = 0;
    const packed = new Map();
    let isDown = false;
    const log = [];
    const server = http.createServer((req, res) => {
        if (isDown) { req.socket.destroy(); return; }
        const url = new URL(req.url, 'http://x');
        let rel = decodeURIComponent(url.pathname).replace(/^\/+/, '');
        if (rel === '' || rel.endsWith('/')) rel += 'index.html';
        const file = path.resolve(root, rel);
        log.push(rel);
        const how = broken.get(rel);
        if (how === 'missing') {
            res.writeHead(404, {'content-type': 'text/plain'});
            res.end('not found');
            return;
        }
        if (!file.startsWith(path.resolve(root) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            res.writeHead(404, {'content-type': 'text/plain'});
            res.end('not found');
            return;
        }
        let body = fs.readFileSync(file);
        const fn = overrides.get(rel);
        if (fn) body = Buffer.from(fn(body.toString('utf8')));
        // no-cache: the browser revalidates, so a new build is seen; the service worker does the offline part
        const headers = {'content-type': TYPES[path.extname(rel)] || 'application/octet-stream', 'cache-control': 'no-cache'};
        if (gzip && !fn && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
            const key = file + ':' + fs.statSync(file).mtimeMs;
            if (!packed.has(key)) packed.set(key, zlib.gzipSync(body, {level: 9}));
            body = packed.get(key);
            headers['content-encoding'] = 'gzip';
        }
        if (how === 'short') body = body.subarray(0, body.length >> 1);
        headers['content-length'] = body.length;
        res.writeHead(200, headers);
        if (req.method === 'HEAD') { res.end(); return; }
        if (how === 'drop') {
            res.write(body.subarray(0, body.length >> 1), () => setTimeout(() => req.socket.destroy(), 50));
            return;
        }
        if (!rate) { res.end(body); return; }
        // trickled in pieces of a tenth of a second's worth
        const piece = Math.max(1024, Math.round(rate / 10));
        let at = 0;
        const next = () => {
            if (res.destroyed) return;
            const end = Math.min(body.length, at + piece);
            const last = end === body.length;
            res.write(body.subarray(at, end));
            at = end;
            if (last) res.end();
            else setTimeout(next, 100);
        };
        next();
    });
    server.keepAliveTimeout = 1000;
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', resolve);
    });
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        log,
        down(v) { isDown = v; if (v) server.closeAllConnections(); },
        override(rel, fn) { if (fn) overrides.set(rel, fn); else overrides.delete(rel); },
        breakFile(rel, how) { if (how) broken.set(rel, how); else broken.delete(rel); },
        slow(bytesPerSecond) { rate = bytesPerSecond || 0; },
        close() { server.closeAllConnections(); return new Promise((r) => server.close(r)); },
    };
}

// The page's query hook; "error: ..." and a page without the hook come back as text, never throw.
export async function query(page, expr) {
    try {
        return String(await page.eval(async (e) => {
            if (!window.boxcats || typeof window.boxcats.query !== 'function') return 'error: no window.boxcats.query';
            return String(await window.boxcats.query(e));
        }, expr));
    } catch (e) {
        return 'error: ' + e.message;
    }
}

export async function waitFor(what, fn, timeoutMs) {
    const end = Date.now() + timeoutMs;
    let last;
    for (;;) {
        last = await fn();
        if (last === true) return;
        if (Date.now() > end) throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what} (last: ${last})`);
        await sleep(50);
    }
}

// Waits until a play-runner expression holds, polling the running game.
export async function until(page, expr, timeoutMs = 20000) {
    let last = '';
    await waitFor(expr, async () => { last = await query(page, expr); return last === 'true' || last; }, timeoutMs);
}

export async function expectQ(page, expr) {
    const v = await query(page, expr);
    if (v !== 'true') throw new Error(`expected ${expr}, got ${v}`);
}

export async function waitReady(page, timeoutMs = 90000) {
    await waitFor('window.boxcats.ready', () => page.eval(() => !!(window.boxcats && window.boxcats.ready))
        .catch((e) => 'error: ' + e.message), timeoutMs);
}

export async function where(page, p) {
    const json = await page.eval((x) => String(window.boxcats.where(x)), p);
    const r = JSON.parse(json);
    if (!r || !(r.w > 0) || !(r.h > 0)) throw new Error(`${p} is not on screen (where: ${json})`);
    return r;
}

export async function centre(page, p) {
    const r = await where(page, p);
    return {x: Math.round(r.x + r.w / 2), y: Math.round(r.y + r.h / 2)};
}

// A real touch tap at the centre of an object's on-screen part (in WebKitGTK a touch pointer
// arrives as mouse events).
export async function tap(page, p) {
    const c = await centre(page, p);
    await page.tap(c.x, c.y);
}

// A real one-finger drag from one object's centre to another's, in small steps `gapMs` apart. With
// `frames` (an async count of frames drawn), returns {frames, seconds} drawn while the finger moved.
export async function drag(page, from, to, steps = 12, gapMs = 35, frames = null) {
    const a = await centre(page, from);
    const b = await centre(page, to);
    let rate = null;
    await page.touchStart(a.x, a.y);
    try {
        await sleep(80);
        const f0 = frames && await frames();
        const t0 = Date.now();
        for (let i = 1; i <= steps; ++i) {
            const t = i / steps;
            await page.touchMove(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            await sleep(gapMs);
        }
        if (frames) rate = {frames: (await frames()) - f0, seconds: (Date.now() - t0) / 1000};
        await sleep(120);
    } finally {
        await page.touchEnd();
    }
    return rate;
}

// The build's own list of files, as tools/web.sh writes it.
export function buildFiles(root) {
    return JSON.parse(fs.readFileSync(path.join(root, 'files.json'), 'utf8'));
}

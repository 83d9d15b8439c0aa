// Box Cats offline cache.
//
// Every build writes files.json = {"version", "files", "sizes"}. Its files are kept in a cache named after
// the version, each checked against its size first (a file cut short is never kept), and a page is always served from the one version it started with: a page that loaded
// index.html of one build never gets boxcats.wasm or boxcats.data of another. sw.js itself stays the
// same from build to build, so a new build is found by reading files.json again at every start of
// the page; it is cached in full beside the old one and used from the next start on. A cache no
// open page uses any more is deleted.
'use strict';

const PREFIX = 'boxcats-';
const META = 'boxcats-meta';    // "current" -> version in use; "pin/<client id>" -> that page's version
const COMPLETE = '__complete';  // put last: a cache without it was cut short and is filled again
const SCOPE = self.registration.scope;
const PIN_GRACE_MS = 10000;

const pins = new Map();  // client id -> version; kept in META too, since the worker may be stopped

const metaKey = (name) => new Request(SCOPE + '__meta/' + name);
const cacheName = (version) => PREFIX + version;

async function readMeta(name) {
    const meta = await caches.open(META);
    const r = await meta.match(metaKey(name));
    return r ? r.text() : null;
}

async function writeMeta(name, value) {
    const meta = await caches.open(META);
    await meta.put(metaKey(name), new Response(value));
}

async function fetchManifest() {
    const r = await fetch(new Request(SCOPE + 'files.json', {cache: 'no-store'}));
    if (!r.ok) throw new Error('files.json: HTTP ' + r.status);
    const m = await r.json();
    if (typeof m.version !== 'string' || !m.version || !Array.isArray(m.files))
        throw new Error('files.json: no version or file list');
    return m;
}

// Caches every file of one build, then marks the cache complete and makes it the current one.
async function install(m) {
    const cache = await caches.open(cacheName(m.version));
    const sizes = m.sizes || {};
    if (!(await cache.match(metaKey(COMPLETE)))) {
        const urls = new Set([SCOPE]);  // the scope itself is index.html
        for (const f of m.files) {
            const url = new URL(f, SCOPE).href;
            if (!url.startsWith(SCOPE) || url === SCOPE + 'sw.js' || url === SCOPE + 'files.json') continue;
            urls.add(url);
        }
        // 'reload' skips the HTTP cache, so no file of an older build slips in.
        await Promise.all([...urls].map(async (url) => {
            const r = await fetch(new Request(url, {cache: 'reload'}));
            if (!r.ok) throw new Error(url + ': HTTP ' + r.status);
            const bytes = await r.arrayBuffer();
            const want = sizes[url === SCOPE ? 'index.html' : url.slice(SCOPE.length)];
            if (want !== undefined && bytes.byteLength !== want)
                throw new Error(url + ': ' + bytes.byteLength + ' bytes of ' + want);
            const headers = {'content-type': r.headers.get('content-type') || 'application/octet-stream'};
            await cache.put(url === SCOPE ? SCOPE : url, new Response(bytes, {headers}));
        }));
        await cache.put(metaKey(COMPLETE), new Response(m.version));
    }
    await writeMeta('current', m.version);
}

let updating = null;

// Looks for a newer build; without network this quietly keeps what is there.
function update() {
    if (!updating) {
        updating = (async () => {
            try {
                const m = await fetchManifest();
                if (m.version !== (await readMeta('current'))) await install(m);
            } catch (e) {
                // offline, or a deploy half done: try again at the next start
            }
            await cleanUp();
        })().finally(() => { updating = null; });
    }
    return updating;
}

// Deletes the caches of versions that neither the current build nor an open page uses.
async function cleanUp() {
    const current = await readMeta('current');
    const open = new Set((await self.clients.matchAll({type: 'window', includeUncontrolled: true})).map((c) => c.id));
    const meta = await caches.open(META);
    const keep = new Set(current ? [cacheName(current)] : []);
    for (const req of await meta.keys()) {
        const name = req.url.slice((SCOPE + '__meta/').length);
        if (!name.startsWith('pin/')) continue;
        const [version, since] = (await (await meta.match(req)).text()).split(' ');
        // a page that is still starting may not be listed among the clients yet
        if (open.has(name.slice(4)) || Date.now() - Number(since) < PIN_GRACE_MS) {
            keep.add(cacheName(version));
        } else {
            pins.delete(name.slice(4));
            await meta.delete(req);
        }
    }
    for (const name of await caches.keys())
        if (name.startsWith(PREFIX) && name !== META && !keep.has(name)) await caches.delete(name);
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        await install(await fetchManifest());
        await self.skipWaiting();  // safe: pages stay pinned to their version, whichever worker serves them
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        await self.clients.claim();
        await cleanUp();
    })());
});

function cachedFile(version, request) {
    return caches.open(cacheName(version)).then((c) => c.match(request, {ignoreSearch: true}));
}

async function serveStart(event) {
    const version = await readMeta('current');
    const url = new URL(event.request.url);
    url.search = '';
    url.hash = '';
    const hit = version && await cachedFile(version, url.pathname.endsWith('/') ? SCOPE : url.href);
    if (hit && event.resultingClientId) {
        pins.set(event.resultingClientId, version);
        await writeMeta('pin/' + event.resultingClientId, version + ' ' + Date.now());
    }
    event.waitUntil(update());
    return hit || fetch(event.request);
}

async function serveFile(event) {
    let version = pins.get(event.clientId);
    if (!version && event.clientId) version = (await readMeta('pin/' + event.clientId) || '').split(' ')[0];
    if (version) {
        const hit = await cachedFile(version, event.request);
        if (hit) return hit;
    }
    // A page started before this worker controlled it came from the network: keep it there.
    try {
        return await fetch(event.request);
    } catch (e) {
        const current = await readMeta('current');
        const hit = current && await cachedFile(current, event.request);
        if (hit) return hit;
        throw e;
    }
}

self.addEventListener('fetch', (event) => {
    const req = event.request;
    if (req.method !== 'GET' || !req.url.startsWith(SCOPE)) return;
    const path = req.url.slice(SCOPE.length).split(/[?#]/)[0];
    if (path === 'files.json' || path === 'sw.js') return;
    event.respondWith(req.mode === 'navigate' ? serveStart(event) : serveFile(event));
});

// Touches the system takes and store links, with real touch events in the browser. Each check runs in
// a browser context of its own (an IndexedDB of its own), so it needs nothing from the others:
//   a real touchcancel over the cat feeds nothing and puts the item back in its slot, and a cancelled
//   press on a view arrow does nothing;
//   a tap on a store link opens a new page inside that touch (no popup blocker in the way), a mouse
//   click does too, and a touch slid off the link opens none.
// Browsers without touch events (WebKitGTK) skip them: each check says `needsTouch`.
import {PHONE, centre, expectQ, sleep, tap, until, waitFor, waitReady} from './lib.mjs';

async function freshPage(browser, url) {
    const ctx = await browser.createBrowserContext();
    const page = await ctx.newPage();
    await page.setViewport(PHONE);
    page.setDefaultTimeout(60000);
    await page.goto(url, {waitUntil: 'load'});
    await waitReady(page);
    await until(page, 'screen == "home"', 60000);
    return {ctx, page};
}

// Raw CDP touches, so that a cancel can end one (puppeteer's touchscreen only lifts).
async function touches(page) {
    const cdp = await page.createCDPSession();
    const send = (type, p) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: p ? [{x: p.x, y: p.y}] : []});
    return {
        start: (p) => send('touchStart', p),
        move: (p) => send('touchMove', p),
        cancel: () => send('touchCancel'),
        end: () => send('touchEnd'),
        detach: () => cdp.detach(),
    };
}

// The first run's lesson, as a player plays it: afterwards home shows its start button and links.
async function clearTutorial(page) {
    await until(page, 'screen == "t1"', 60000);
    await until(page, 'game.bg.frame == 2', 20000);
    await tap(page, 'game.rightBtn');
    await until(page, 'game.bg.x == -625');
    await tap(page, 'game.bg.TutorialBush');
    await until(page, 'game.bg.TutorialBush.frame == 2');
    await tap(page, 'game.bg.TutorialBush.TutorialBushPickup');
    await until(page, 'game.itWin.frame == 2');
    await tap(page, 'game.itWin.closeBtn');
    await tap(page, 'game.leftBtn');
    await until(page, 'game.bg.x == 0');
    const ts = await touches(page);
    try {
        await ts.start(await centre(page, 'game.item20mc'));
        await sleep(80);
        await ts.move(await centre(page, 'game.bg.hMc'));
        await sleep(300);
        await ts.end();
    } finally {
        await ts.detach();
    }
    await until(page, 'store.ft == true', 20000);
}

export const touchChecks = [
    {
        name: 'a touch the system takes over the cat feeds nothing: the item goes back to its slot',
        needsTouch: true,
        async run(browser, url) {
            const {ctx, page} = await freshPage(browser, url);
            try {
                await page.evaluate(() => {
                    window.cancels = 0;
                    window.addEventListener('touchcancel', () => { window.cancels += 1; }, true);
                });
                await page.evaluate(() => window.boxcats.goto('st8'));
                await until(page, 'game.bg.frame == 2', 20000);
                await tap(page, 'game.bg.Stage8Item79Pickup');
                await until(page, 'inventory == item79mc');
                await tap(page, 'game.itWin.closeBtn');
                await until(page, 'game.itWin.frame == 1');
                const ts = await touches(page);
                try {
                    // a pressed arrow taken by the system: no pan
                    await ts.start(await centre(page, 'game.rightBtn'));
                    await until(page, 'game.rightBtn.pressed == true');
                    await ts.cancel();
                    await until(page, 'game.rightBtn.pressed == false');
                    // the cucumber held over the cat until it overlaps, then taken
                    const cat = await centre(page, 'game.bg.hMc');
                    await ts.start(await centre(page, 'game.item79mc'));
                    await sleep(80);
                    for (let i = 1; i <= 6; ++i) {
                        await ts.move({x: cat.x, y: cat.y + (6 - i) * 20});
                        await sleep(35);
                    }
                    await until(page, 'game.item79mc.hit == true');
                    await ts.cancel();
                } finally {
                    await ts.detach();
                }
                await until(page, 'game.item79mc.x == 80');
                await expectQ(page, 'game.item79mc.y == 1080');
                await expectQ(page, 'inventory == item79mc');
                await sleep(1500);  // an end clip would have shown the board by now
                await expectQ(page, 'game.bg.dBox.frame == 1');
                await expectQ(page, 'game.gover.frame == 1');
                await expectQ(page, 'game.bg.x == 0');
                const n = await page.evaluate(() => window.cancels);
                if (n !== 2) throw new Error(`the page saw ${n} touchcancel events, not 2`);
            } finally {
                await ctx.close();
            }
        },
    },
    {
        name: 'a store link opens a new page on the lift over it, and none when slid off',
        needsTouch: true,
        async run(browser, url) {
            const {ctx, page} = await freshPage(browser, url);
            const opened = [];
            ctx.on('targetcreated', (t) => { if (t.type() === 'page') opened.push(t); });
            const waitOpened = (n, what) => waitFor(what, () => opened.length === n || `${opened.length} opened`, 5000);
            try {
                await clearTutorial(page);
                await page.evaluate(() => window.boxcats.goto('home'));
                await until(page, 'homeMc.frame == 1', 10000);
                await sleep(300);
                // slid off before the lift: nothing opens
                const ts = await touches(page);
                try {
                    await ts.start(await centre(page, 'homeMc.lumasetBtn'));
                    await until(page, 'homeMc.lumasetBtn.frame == 2');
                    await ts.move(await centre(page, 'homeMc.titleMc'));
                    await ts.end();
                } finally {
                    await ts.detach();
                }
                await sleep(1500);
                if (opened.length) throw new Error(`a slide-off opened ${opened.map((t) => t.url()).join(', ')}`);
                // a tap opens the link's page, in the same touch
                await tap(page, 'homeMc.tosivanBtn');
                await waitOpened(1, 'the tapped link to open a page');
                await waitFor('the new page to name the store', () => /\/store\/tosivan$/.test(opened[0].url()) || opened[0].url(), 5000);
                // a mouse click too (SDL hears the release on the document, the page opens on the window)
                const m = await centre(page, 'homeMc.makerBtn');
                await page.mouse.click(m.x, m.y);
                await waitOpened(2, 'the clicked link to open a page');
                await sleep(1000);
                if (opened.length !== 2) throw new Error(`${opened.length} pages opened for two taps`);
                await expectQ(page, 'screen == "home"');
            } finally {
                for (const t of opened) {
                    const p = await t.page().catch(() => null);
                    if (p) await p.close().catch(() => {});
                }
                await ctx.close();
            }
        },
    },
];

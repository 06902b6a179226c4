// The page in headless Chromium, frame for frame against the headless backend: it loads, the
// splash shows, a tap deals, a card is picked up and put in a freecell, another is dragged into
// the next one, a touch does what a click does, a reload keeps the game in progress, the game number and the statistics, a reload offline still starts
// the game, and a second tab leaves the game to the first. The frames come from korvalis-web-reference, run on the registry file the
// page made, so both deal the same game.
'use strict';

const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');

const [reference, site, output, browserPath] = process.argv.slice(2);
// A busy machine only makes the page slower: every wait is for a state, within a generous limit.
const kWaitMilliseconds = 120000;
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream' };

function serve(folder) {
    const server = http.createServer((request, response) => {
        let name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        if (name.endsWith('/')) {
            name += 'index.html';
        }
        const file = path.join(folder, path.normalize(name));
        if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
            'Cache-Control': 'no-store' });
        response.end(fs.readFileSync(file));
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let runs = 0;

// The reference frames and steps for the registry file the page holds now.
async function referenceFor(page) {
    await page.waitForFunction(() => Module.web.firstFrameShown, null, { timeout: kWaitMilliseconds });
    await page.evaluate(() => Module.web.saved());
    const registry = await page.evaluate(() => Array.from(Module.web.readDeviceFile('registry.reg') || []));
    const run = path.join(output, `reference-${++runs}`);
    fs.mkdirSync(path.join(run, 'root'), { recursive: true });
    fs.writeFileSync(path.join(run, 'registry.reg'), Buffer.from(registry));
    execFileSync(reference, [path.join(run, 'registry.reg'), run],
        { env: { ...process.env, KORVALIS_ROOT: path.join(run, 'root') }, stdio: 'inherit' });
    const steps = JSON.parse(fs.readFileSync(path.join(run, 'steps.json'), 'utf8'));
    const frames = {};
    for (const name of [...steps.steps.map((step) => step.frame), 'menu']) {
        frames[name] = fs.readFileSync(path.join(run, `${name}.rgb565`)).toString('base64');
    }
    frames.undone = fs.readFileSync(path.join(run, 'undone.rgb565')).toString('base64');
    return { ...steps, frames, folder: run };
}

// The canvas, taken back to RGB 5-6-5, against a reference frame: the number of pixels that differ.
async function differingPixels(page, frame) {
    return page.evaluate((wanted) => {
        const bytes = Uint8Array.from(atob(wanted), (c) => c.charCodeAt(0));
        const expected = new Uint16Array(bytes.buffer);
        const shown = document.getElementById('screen').getContext('2d').getImageData(0, 0, 240, 320).data;
        let differing = 0;
        for (let k = 0; k < expected.length; ++k) {
            const pixel = ((shown[4 * k] >> 3) << 11) | ((shown[4 * k + 1] >> 2) << 5) | (shown[4 * k + 2] >> 3);
            differing += pixel === expected[k] ? 0 : 1;
        }
        return differing;
    }, frame);
}

async function waitForFrame(page, expected, name, label) {
    const until = Date.now() + kWaitMilliseconds;
    let differing = -1;
    while (Date.now() < until) {
        differing = await differingPixels(page, expected.frames[name]);
        if (differing === 0) {
            return;
        }
        await page.waitForTimeout(25);
    }
    const shot = path.join(output, `${label}-${name}.png`);
    await page.locator('#screen').screenshot({ path: shot });
    throw new Error(`${label}: the canvas never showed the "${name}" frame (${differing} pixels differ; ` +
        `the page is in ${shot}, the frame in ${expected.folder}/${name}.rgb565)`);
}

// Where a back-buffer point lies on the page.
async function pagePoint(page, [x, y]) {
    const box = await page.locator('#screen').boundingBox();
    return [box.x + ((x + 0.5) * box.width) / 240, box.y + ((y + 0.5) * box.height) / 320];
}

async function tap(page, point, touch) {
    const [x, y] = await pagePoint(page, point);
    if (touch) {
        await page.touchscreen.tap(x, y);
    } else {
        await page.mouse.click(x, y);
    }
}

// A press, movements with it held and the release, by the mouse or by a finger.
async function drag(page, from, to, touch) {
    const [x0, y0] = await pagePoint(page, from);
    const [x1, y1] = await pagePoint(page, to);
    const path = [[(x0 + x1) / 2, (y0 + y1) / 2], [x1, y1]];
    if (touch) {
        const client = await page.context().newCDPSession(page);
        const touchAt = (type, x, y) => client.send('Input.dispatchTouchEvent',
            { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
        await touchAt('touchStart', x0, y0);
        for (const [x, y] of path) {
            await page.waitForTimeout(60);
            await touchAt('touchMove', x, y);
        }
        await page.waitForTimeout(60);
        await touchAt('touchEnd', x1, y1);
        return;
    }
    await page.mouse.move(x0, y0);
    await page.mouse.down();
    for (const [x, y] of path) {
        await page.waitForTimeout(60);
        await page.mouse.move(x, y);
    }
    await page.waitForTimeout(60);
    await page.mouse.up();
}

async function playSteps(page, expected, touch, label) {
    for (const step of expected.steps) {
        if (step.drag) {
            await drag(page, step.drag[0], step.drag[1], touch);
        } else if (step.tap) {
            await tap(page, step.tap, touch);
        }
        await waitForFrame(page, expected, step.frame, label);
    }
}

// Opens the page, makes the reference for the registry it installed, and reloads it, so the
// splash shows again from its start.
async function openGame(context, label, errors) {
    context.setDefaultTimeout(kWaitMilliseconds);
    context.setDefaultNavigationTimeout(kWaitMilliseconds);
    const page = await context.newPage();
    page.on('pageerror', (error) => errors.push(`${label}: ${error.message}`));
    page.on('console', (message) => message.type() === 'error' && errors.push(`${label}: ${message.text()}`));
    const url = `http://127.0.0.1:${context.port}/`;
    await page.goto(url);
    const expected = await referenceFor(page);
    await page.reload();
    return { page, expected };
}

function check(condition, text) {
    if (!condition) {
        throw new Error(text);
    }
}

function registryNumber(registry, name) {
    const found = new RegExp(`"${name}"=dword:([0-9a-fA-F]{8})`).exec(registry);
    return found ? parseInt(found[1], 16) : null;
}

async function deviceFiles(page) {
    await page.evaluate(() => Module.web.saved());
    return page.evaluate(() => {
        const text = (name) => Array.from(Module.web.readDeviceFile(name) || []).join(',');
        return { registry: new TextDecoder().decode(Module.web.readDeviceFile('registry.reg')),
            wonGames: text('Program Files/Tarnwick Software/Korvalis/GamesWon.txt') };
    });
}

async function mouseGame(browser, port, errors) {
    const context = await browser.newContext({ viewport: { width: 500, height: 700 } });
    context.port = port;
    const { page, expected } = await openGame(context, 'mouse', errors);
    await playSteps(page, expected, false, 'mouse');
    check(await page.evaluate(() => Module.web.soundEndsAt > 0), 'the taps played no sound');

    // A reload right after the third move comes back to the same board, and undo takes it back.
    // The last frame of a flight already shows the card in place: the move is made once the
    // history holds it, and stored when the storing that follows is done.
    await page.waitForFunction((made) => {
        const file = Module.web.readDeviceFile('Program Files/Tarnwick Software/Korvalis/GameInProgress.txt');
        const moves = file ? new TextDecoder().decode(file).split('moves\n')[1] : undefined;
        return moves !== undefined && moves.split('\n').filter((line) => line).length === made;
    }, expected.movesMade, { timeout: kWaitMilliseconds });
    await page.evaluate(() => Module.web.saved());
    await page.reload();
    await waitForFrame(page, expected, 'splash', 'resume');
    await tap(page, expected.steps.find((step) => step.frame === 'dealt').tap, false);
    await waitForFrame(page, expected, 'moved 3', 'resume');
    await page.keyboard.press('ArrowLeft');
    await waitForFrame(page, expected, 'undone', 'resume');

    // A new game counts the one moved in as lost, and is saved at once.
    await tap(page, expected.gameMenu, false);
    await waitForFrame(page, expected, 'menu', 'mouse');
    await tap(page, expected.newEntry, false);
    await page.waitForFunction(() => /"GamesPlayed"=dword:00000001/.test(
        new TextDecoder().decode(Module.web.readDeviceFile('registry.reg'))), null, { timeout: kWaitMilliseconds });
    const before = await deviceFiles(page);
    const next = await referenceFor(page);
    await page.reload();
    await waitForFrame(page, next, 'splash', 'reload');
    const after = await deviceFiles(page);
    check(after.registry === before.registry, `a reload changed the registry:\n${before.registry}\n${after.registry}`);
    check(after.wonGames === before.wonGames, 'a reload changed the won and lost games');
    check(registryNumber(after.registry, 'GamesPlayed') === 1, 'the lost game was not counted');
    await playSteps(page, { ...next, steps: next.steps.slice(0, 2) }, false, 'reload');

    // Once loaded the page starts without the network.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await waitForFrame(page, next, 'splash', 'offline');

    // A second tab leaves the device root to the first and says so.
    const second = await context.newPage();
    await second.goto(`http://127.0.0.1:${port}/`);
    await second.locator('#another').waitFor({ state: 'visible', timeout: kWaitMilliseconds });
    check(!(await second.evaluate(() => Module.web.firstFrameShown)), 'a second tab started the game too');
    await context.close();
}

// A phone held upright: touches as the stylus, and the largest whole scale that fits the width.
async function touchGame(browser, port, errors) {
    const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 3,
        hasTouch: true, isMobile: true });
    context.port = port;
    const { page, expected } = await openGame(context, 'touch', errors);
    const box = await page.locator('#screen').boundingBox();
    // Layout keeps 1/64 of a page pixel: the device pixels are whole once rounded.
    check(Math.round(box.width * 3) === 240 * 4 && Math.round(box.height * 3) === 320 * 4,
        `the canvas is ${box.width} x ${box.height}: not 4 device pixels a pixel`);
    await playSteps(page, expected, true, 'touch');
    await context.close();
}

async function main() {
    const server = await serve(path.resolve(site));
    const port = server.address().port;
    const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'];
    const browser = await chromium.launch({ executablePath: browserPath, args, timeout: kWaitMilliseconds });
    const errors = [];
    try {
        await mouseGame(browser, port, errors);
        await touchGame(browser, port, errors);
    } finally {
        await browser.close();
        server.close();
    }
    check(errors.length === 0, `the page reported errors:\n${errors.join('\n')}`);
    console.log('the page plays as the headless backend does, by mouse and by touch, and keeps its saves');
}

main().catch((error) => {
    console.error(`FAIL: ${error.message}`);
    process.exit(1);
});

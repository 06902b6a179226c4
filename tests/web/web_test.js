// The page in headless Chromium, frame for frame against the headless backend: it loads, the
// splash shows, a tap deals, a card is picked up and put in a freecell, another is dragged into
// the next one, a third is moved and a reload comes back to the game in progress, whose last move
// is undone, redone and the game restarted; a hint and "Can I still win?" answer as the desktop's
// solver does; a touch and the page's buttons do what a click and the keys do, a reload keeps the
// game number and the statistics, a reload offline still starts the game, and a second tab
// leaves the game to the first. On a phone the buttons keep their place when it is turned, and
// hints alone win a game, through a reload in the middle; the solver's buttons take a game back
// to a win and play it out. With the storage's quota too small
// for the game's files the page still plays and says so once. A solver that cannot load
// answers that no answer was found; without the browser's locks a claim in the page's storage
// keeps one game at a time; the site's data cleared while playing is stored again at the next
// save. The frames come from korvalis-web-reference, run on the registry file the page made,
// so both deal the same game. The page runs in turns of the browser's timers: an idle board
// runs none until an event, a hidden page saves from the event itself, and the exit key ends the
// turns.
'use strict';

const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');

const [reference, site, output, browserPath] = process.argv.slice(2);
// A busy machine only makes the page slower: every wait is for a state, within a generous limit.
const kWaitMilliseconds = 120000;
// A phone held upright: 390 x 844 CSS pixels, touch, three device pixels to a CSS pixel.
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream' };

// The page's files, but for those named missing.
function serve(folder, missing = []) {
    const server = http.createServer((request, response) => {
        let name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        if (name.endsWith('/')) {
            name += 'index.html';
        }
        const file = path.join(folder, path.normalize(name));
        if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile() ||
            missing.includes(path.basename(file))) {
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
    for (const name of [...steps.steps.map((step) => step.frame), 'menu', 'help menu', 'help panel']) {
        frames[name] = fs.readFileSync(path.join(run, `${name}.rgb565`)).toString('base64');
    }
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

// The desktop's key names for the keys the steps press; on a touch screen the page's button
// that sends the key is tapped instead.
const kKeyNames = { 37: 'ArrowLeft', 38: 'ArrowUp', 39: 'ArrowRight', 40: 'ArrowDown', 112: 'F1', 113: 'F2' };

async function pressKey(page, key, touch) {
    if (touch) {
        await page.locator(`#buttons button[data-key="${key}"]`).tap();
    } else {
        await page.keyboard.press(kKeyNames[key]);
    }
}

// Reloads once the game in progress holds every move made, as a player leaving the page would.
// The last frame of a flight already shows the card in place: the move is made once the history
// holds it, and stored when the storing that follows is done.
async function reloadWithTheGameStored(page, expected, label) {
    await page.waitForFunction((made) => {
        const file = Module.web.readDeviceFile('Program Files/Tarnwick Software/Korvalis/GameInProgress.txt');
        const moves = file ? new TextDecoder().decode(file).split('moves\n')[1] : undefined;
        return moves !== undefined && moves.split('\n').filter((line) => line).length === made;
    }, expected.movesMade, { timeout: kWaitMilliseconds });
    await page.evaluate(() => Module.web.saved());
    await page.reload();
    await waitForFrame(page, expected, 'splash', label);
}

async function playSteps(page, expected, touch, label) {
    for (const step of expected.steps) {
        if (step.reload) {
            await reloadWithTheGameStored(page, expected, label);
        }
        if (step.drag) {
            await drag(page, step.drag[0], step.drag[1], touch);
        } else if (step.tap) {
            await tap(page, step.tap, touch);
        }
        if (step.key) {
            await pressKey(page, step.key, touch);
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
    const reload = expected.steps.findIndex((step) => step.reload);
    await playSteps(page, { ...expected, steps: expected.steps.slice(0, reload) }, false, 'mouse');
    check(await page.evaluate(() => Module.web.soundEndsAt > 0), 'the taps played no sound');

    // A reload right after the third move comes back to the same board, with the undo hint of a
    // run's first game, and undo takes it back.
    await playSteps(page, { ...expected, steps: expected.steps.slice(reload) }, false, 'resume');
    check(/^This game can still be won\. \d+ moves? to go\.$/.test(expected.answer),
        `the desktop's answer was "${expected.answer}"`);
    // The box goes by itself, and the board with the hint's card comes back.
    await waitForFrame(page, expected, 'hinted', 'mouse');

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

// A phone held upright: touches as the stylus, the page's buttons for the keys, and the largest
// whole scale that fits the width above the buttons.
async function touchGame(browser, port, errors) {
    const context = await browser.newContext(kPhone);
    context.port = port;
    const { page, expected } = await openGame(context, 'touch', errors);
    await checkButtons(page, 'upright');
    await playSteps(page, expected, true, 'touch');
    await waitForFrame(page, expected, 'hinted', 'touch');
    await checkIdle(page);
    await slideOnMenus(page, expected);
    await page.setViewportSize({ width: 844, height: 390 });
    await checkButtons(page, 'on its side');
    // The narrowest and the widest phones, upright and on their side.
    for (const [width, height] of [[320, 568], [430, 932]]) {
        await page.setViewportSize({ width, height });
        await checkButtons(page, `${width} wide upright`);
        await page.setViewportSize({ width: height, height: width });
        await checkButtons(page, `${width} wide on its side`);
    }
    await page.setViewportSize({ width: 390, height: 844 });
    await checkButtons(page, 'upright again');
    await winByHints(page, expected);
    await context.close();
}

// An idle board sleeps until it is touched: once the game has settled into its wait, a second
// with nothing touched runs a few turns at most (a busy machine only runs fewer; a turn every
// frame would be 50), its next turn still waiting, and an event the page takes runs it at once.
async function checkIdle(page) {
    const wakeUps = () => page.evaluate(() => Module.web.wakeUps);
    let last = await wakeUps();
    for (let same = 0, looks = 0; same < 3 && looks < 50; ++looks) {
        await page.waitForTimeout(100);
        const now = await wakeUps();
        same = now === last ? same + 1 : 0;
        last = now;
    }
    await page.waitForTimeout(1000);
    const woken = (await wakeUps()) - last;
    check(woken <= 5, `the idle board woke the game ${woken} times in a second`);
    check(await page.evaluate(() => Module.web.turnWaiting()), 'the idle game has no turn to come');
    // The idle turn is an hour away: only the event can run one within the wait's limit.
    const before = await wakeUps();
    await page.evaluate(() => window.dispatchEvent(new KeyboardEvent('keyup', { key: 'Shift' })));
    await page.waitForFunction((idle) => Module.web.wakeUps > idle, before, { timeout: kWaitMilliseconds });
}

// A finger slid from "Rules..." to "Help..." and lifted opens Help; slid off the menu it chooses
// nothing and the menu stays open, with nothing highlighted. The board shows the hint's card.
async function slideOnMenus(page, expected) {
    const menus = expected.menus;
    await tap(page, menus.Help, true);
    await waitForFrame(page, expected, 'help menu', 'slide');
    await drag(page, menus['Rules...'], menus['Help...'], true);
    await waitForFrame(page, expected, 'help panel', 'slide');
    await tap(page, [190, 295], true);  // OK
    await waitForFrame(page, expected, 'hinted', 'slide');
    await tap(page, menus.Help, true);
    await waitForFrame(page, expected, 'help menu', 'slide off');
    await drag(page, menus['Rules...'], [120, 250], true);
    await settledHash(page);
    await waitForFrame(page, expected, 'help menu', 'slide off');
    await tap(page, menus.Help, true);
    await waitForFrame(page, expected, 'hinted', 'slide off');
}

// On a phone the board fills the room the buttons leave: its width upright, its height on its
// side. At a scale that is not whole it is shown through the view, one device pixel of it for
// each of the screen's, over the canvas the stylus touches; a whole scale shows the canvas.
async function checkBoard(page, how) {
    // A new size reaches the page's resize handler before the next frame is painted.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    const viewport = page.viewportSize();
    const upright = viewport.height > viewport.width;
    const box = await page.locator('#screen').boundingBox();
    const filled = upright ? box.width : box.height;
    const room = upright ? viewport.width : viewport.height;
    // Layout keeps 1/64 of a page pixel.
    check(Math.abs(filled - room) < 0.05 && Math.abs(box.width * 4 - box.height * 3) < 0.1,
        `${how}: the board is ${box.width} x ${box.height} on a screen of ${viewport.width} x ${viewport.height}`);
    const view = await page.evaluate(() => {
        const shown = document.getElementById('view');
        const place = shown.getBoundingClientRect();
        return { hidden: shown.hidden, width: shown.width, height: shown.height, left: place.left, top: place.top };
    });
    const ratio = 3;
    if (Math.round(box.width * ratio) % 240 === 0) {
        check(view.hidden, `${how}: a whole scale is shown through the view`);
        return;
    }
    check(!view.hidden && view.width === Math.round(box.width * ratio) && view.height === Math.round(box.height * ratio) &&
        Math.abs(view.left - box.x) < 0.05 && Math.abs(view.top - box.y) < 0.05,
        `${how}: the view over the board is ${JSON.stringify(view)} for a board at ${JSON.stringify(box)}`);
}

// Each button is a thumb's size and lies in the room the board leaves: below it upright, beside
// it on its side, in the order of the keys.
async function checkButtons(page, how) {
    await checkBoard(page, how);
    const canvas = await page.locator('#screen').boundingBox();
    const viewport = page.viewportSize();
    const upright = viewport.height > viewport.width;
    const boxes = [];
    for (const button of await page.locator('#buttons button').all()) {
        const label = (await button.getAttribute('aria-label')) || (await button.textContent());
        const box = await button.boundingBox();
        check(label && box && box.height >= 48 && box.width >= 48, `${how}: the button "${label}" is ${JSON.stringify(box)}`);
        check(upright ? box.y >= canvas.y + canvas.height : box.x >= canvas.x + canvas.width,
            `${how}: the button "${label}" at ${JSON.stringify(box)} is not ${upright ? 'below' : 'beside'} the board`);
        check(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width && box.y + box.height <= viewport.height,
            `${how}: the button "${label}" is off the screen`);
        boxes.push(box);
    }
    check(boxes.length === 7, `${how}: ${boxes.length} buttons`);
    // Each label lies inside its button's border.
    const spilt = await page.evaluate(() => [...document.querySelectorAll('#buttons button')].filter((button) => {
        const range = document.createRange();
        range.selectNodeContents(button);
        const text = range.getBoundingClientRect();
        const box = button.getBoundingClientRect();
        const border = parseFloat(getComputedStyle(button).borderTopWidth);
        return text.left < box.left + border || text.right > box.right - border || text.top < box.top + border ||
            text.bottom > box.bottom - border;
    }).map((button) => button.textContent));
    check(spilt.length === 0, `${how}: the labels ${spilt.join(', ')} run out of their buttons`);
    // In reading order: along a row, then the next row below.
    for (let k = 1; k < boxes.length; ++k) {
        const along = Math.abs(boxes[k].y - boxes[k - 1].y) < 1 && boxes[k].x > boxes[k - 1].x;
        check(along || boxes[k].y >= boxes[k - 1].y + boxes[k - 1].height, `${how}: the buttons are out of order`);
    }
}

async function canvasHash(page) {
    return page.evaluate(() => {
        const shown = document.getElementById('screen').getContext('2d').getImageData(0, 0, 240, 320).data;
        let hash = 0;
        for (let k = 0; k < shown.length; k += 4) {
            hash = (Math.imul(hash, 31) + shown[k] + (shown[k + 1] << 8) + (shown[k + 2] << 16)) | 0;
        }
        return hash;
    });
}

// Waits until the canvas has shown the same picture for a while: cards in flight have landed.
async function settledHash(page) {
    let last = await canvasHash(page);
    for (let same = 0; same < 3;) {
        await page.waitForTimeout(40);
        const now = await canvasHash(page);
        same = now === last ? same + 1 : 0;
        last = now;
    }
    return last;
}

// Waits until the canvas shows another picture; a press made while cards fly is dropped, so
// the wait has a bound, after which the press is made again.
async function changedFrom(page, hash) {
    for (let k = 0; k < 60 && await canvasHash(page) === hash; ++k) {
        await page.waitForTimeout(50);
    }
}

async function gamesWon(page) {
    const registry = await page.evaluate(() => new TextDecoder().decode(Module.web.readDeviceFile('registry.reg')));
    return registry ? registryNumber(registry, 'GamesWon') : null;
}

// The Hint button alone, pressed until the game is won: the first press picks up the card, the
// next moves it. The game comes with the card of the hint before held, so after an odd number
// of presses none is held. Then, part way, the page is reloaded: the tap that deals brings back
// the same board, and the hints go on from it to the win. A picture shown again and again would
// be hints going round in a circle.
async function winByHints(page, expected) {
    const kMostPresses = 400;
    const kReloadAfter = 31;
    const seen = new Map();
    for (let press = 0; press < kMostPresses; ++press) {
        if (await gamesWon(page) > 0) {
            return;
        }
        let before = await settledHash(page);
        seen.set(before, (seen.get(before) || 0) + 1);
        check(seen.get(before) <= 3, `hints went round in a circle after ${press} presses`);
        if (press === kReloadAfter) {
            before = await reloadAndResume(page, expected);
        }
        await pressKey(page, 113, true);
        await changedFrom(page, before);
    }
    throw new Error(`hints alone did not win the game in ${kMostPresses} presses`);
}

// The canvas taken back to RGB 5-6-5, a value a pixel.
async function canvasPixels(page) {
    return page.evaluate(() => {
        const shown = document.getElementById('screen').getContext('2d').getImageData(0, 0, 240, 320).data;
        const pixels = [];
        for (let k = 0; k < shown.length; k += 4) {
            pixels.push(((shown[k] >> 3) << 11) | ((shown[k + 1] >> 2) << 5) | (shown[k + 2] >> 3));
        }
        return pixels;
    });
}

// Reloads once the game in progress is stored, as a player leaving the page would, and deals
// with a tap: the board must be the one that was left, with the undo hint of a run's first game
// over it. Gives the settled picture.
async function reloadAndResume(page, expected) {
    const left = await canvasPixels(page);
    const stored = () => page.evaluate(() => new TextDecoder().decode(
        Module.web.readDeviceFile('Program Files/Tarnwick Software/Korvalis/GameInProgress.txt') || new Uint8Array()));
    let last = '';
    for (let now = await stored(); now !== last; now = await stored()) {
        last = now;
        await page.evaluate(() => Module.web.saved());
        await page.waitForTimeout(200);
    }
    await page.reload();
    await waitForFrame(page, expected, 'splash', 'hints reload');
    await tap(page, expected.steps.find((step) => step.frame === 'dealt').tap, true);
    const resumed = await settledHash(page);
    await checkResumedBoard(page, left, 'the reload did not bring back the board the hints had reached');
    return resumed;
}

// The board a resumed game shows is the one that was left, with the undo hint of a run's first
// game over it.
async function checkResumedBoard(page, left, failure) {
    const kUndoHintColour = 0xFF34;
    const back = await canvasPixels(page);
    const differing = back.filter((pixel, k) => pixel !== left[k] && pixel !== kUndoHintColour).length;
    check(differing === 0 && back.includes(kUndoHintColour), `${failure} (${differing} pixels differ)`);
}

// The game on a phone, played by finger up to its step "moved".
async function phoneGameMovedIn(browser, port, errors, label) {
    const context = await browser.newContext(kPhone);
    context.port = port;
    const { page, expected } = await openGame(context, label, errors);
    const moved = expected.steps.findIndex((step) => step.frame === 'moved');
    await playSteps(page, { ...expected, steps: expected.steps.slice(0, moved + 1) }, true, label);
    return { context, page, expected };
}

// Game > Exit by finger: the page says the game is kept in place of the board, so no menu stays
// drawn, with no error on the console, and its button starts the game again on the same board
// (with the undo hint a resumed run shows).
async function exitAndComeBack(browser, port, errors) {
    const { context, page, expected } = await phoneGameMovedIn(browser, port, errors, 'exit');
    const board = await settledHash(page);
    const left = await canvasPixels(page);
    await tap(page, expected.menus.Game, true);
    await changedFrom(page, board);
    await tap(page, expected.menus.Exit, true);
    await page.locator('#ended').waitFor({ state: 'visible', timeout: kWaitMilliseconds });
    check(await page.locator('#screen').isHidden() && await page.locator('#buttons').isHidden(),
        'after Exit the board or its buttons are still shown');
    const notice = await page.locator('#ended').textContent();
    check(notice.includes('Thank you for playing') && notice.includes('kept'), `after Exit the page says "${notice}"`);
    await page.evaluate(() => Module.web.saved());
    await Promise.all([page.waitForEvent('load'), page.locator('#ended-again').tap()]);
    await waitForFrame(page, expected, 'splash', 'exit');
    await tap(page, expected.steps.find((step) => step.frame === 'dealt').tap, true);
    await settledHash(page);
    await checkResumedBoard(page, left, 'starting again after Exit did not bring back the board');
    await context.close();
}

// The solver's two buttons by thumb, in a game with moves made: "Back to a win" says the game
// can still be won and leaves the board as it was; "Play it out" plays it to the end, and the
// game is counted as played, not won.
async function playItOutByThumb(browser, port, errors) {
    const { context, page } = await phoneGameMovedIn(browser, port, errors, 'play it out');
    const board = await settledHash(page);
    await pressKey(page, 117, true);
    await boxCameAndWent(page, board, 'back to a win');
    const registry = async () => {
        await page.evaluate(() => Module.web.saved());
        return page.evaluate(() => new TextDecoder().decode(Module.web.readDeviceFile('registry.reg')));
    };
    const before = await registry();
    await pressKey(page, 116, true);
    const until = Date.now() + kWaitMilliseconds;
    let after = before;
    while (registryNumber(after, 'GamesPlayed') === registryNumber(before, 'GamesPlayed') && Date.now() < until) {
        await page.waitForTimeout(100);
        after = await registry();
    }
    check(registryNumber(after, 'GamesPlayed') === registryNumber(before, 'GamesPlayed') + 1,
        'Play it out did not end the game');
    check(registryNumber(after, 'GamesWon') === registryNumber(before, 'GamesWon'), 'the game played out counted as won');
    await context.close();
}

// With the origin's quota below what the game's files take, every store is refused: the page
// still loads and plays, says once that progress cannot be kept, leaves no temporary file, and
// a reload loads again.
async function fullStorage(browser, port, errors) {
    const context = await browser.newContext({ viewport: { width: 500, height: 700 } });
    const page = await context.newPage();
    page.on('pageerror', (error) => errors.push(`full storage: ${error.message}`));
    const session = await context.newCDPSession(page);
    const origin = `http://127.0.0.1:${port}`;
    await session.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 50000 });
    await page.goto(`${origin}/`);
    for (let load = 0; load < 2; ++load) {
        await page.waitForFunction(() => Module.web.firstFrameShown, null, { timeout: kWaitMilliseconds });
        await page.locator('#storage-notice').waitFor({ state: 'visible', timeout: kWaitMilliseconds });
        const splash = await settledHash(page);
        await tap(page, [120, 160], false);
        await page.waitForFunction(() => !Module.web.storing, null, { timeout: kWaitMilliseconds });
        check(await settledHash(page) !== splash, `full storage, load ${load + 1}: a tap did not deal`);
        const left = await page.evaluate(() => Module.web.fs.readdir(Module.web.root).filter((name) => name.startsWith('.registry.reg.')));
        check(left.length === 0, `full storage: ${left.join(', ')} left behind`);
        await page.reload();
    }
    await context.close();
}

// Waits for the canvas to leave a picture and come back to it, as a box over the board does.
async function boxCameAndWent(page, board, label) {
    const until = Date.now() + kWaitMilliseconds;
    let came = false;
    while (Date.now() < until) {
        const now = await canvasHash(page);
        came = came || now !== board;
        if (came && now === board) {
            return;
        }
        await page.waitForTimeout(25);
    }
    throw new Error(`${label}: ${came ? 'the box left another board' : 'no box came'}`);
}

// With the solver's worker script, its module or its code missing, a hint and "Can I still
// win?" each show the box that no answer was found and leave the board as it was (a hint found
// would leave its card picked up), and the page says once that the solver could not be loaded.
async function brokenSolver(browser, site, errors) {
    for (const missing of ['korvalis-solver-worker.js', 'korvalis-solver.js', 'korvalis-solver.wasm']) {
        const label = `without ${missing}`;
        const server = await serve(site, [missing]);
        const context = await browser.newContext({ viewport: { width: 500, height: 700 }, serviceWorkers: 'block' });
        const page = await context.newPage();
        page.on('pageerror', (error) => errors.push(`${label}: ${error.message}`));
        await page.goto(`http://127.0.0.1:${server.address().port}/`);
        await page.waitForFunction(() => Module.web.firstFrameShown, null, { timeout: kWaitMilliseconds });
        await tap(page, [120, 160], false);
        const board = await settledHash(page);
        await pressKey(page, 113, false);
        await boxCameAndWent(page, board, `${label}, hint`);
        const notice = page.locator('#solver-notice');
        await notice.waitFor({ state: 'visible', timeout: kWaitMilliseconds });
        await notice.click();
        await pressKey(page, 112, false);
        await boxCameAndWent(page, board, `${label}, can I still win`);
        check(await notice.isHidden(), `${label}: the page said twice that the solver could not be loaded`);
        await context.close();
        server.close();
    }
}

// Waits, through the page's own reloads, until its game has shown a frame.
async function started(page) {
    const until = Date.now() + kWaitMilliseconds;
    while (Date.now() < until) {
        if (await page.evaluate(() => Module.web.firstFrameShown).catch(() => false)) {
            return;
        }
        await page.waitForTimeout(50);
    }
    throw new Error('the game never started');
}

// Served where the browser has no locks: a second tab leaves the game to the first and says
// so, and starts once the first has gone; its reload takes the game back at once. A holder
// whose claim another took says so; a claim nobody beats for a while goes to the next tab.
async function withoutLocks(browser, port, errors) {
    const context = await browser.newContext({ viewport: { width: 500, height: 700 }, serviceWorkers: 'block' });
    await context.addInitScript(() => {
        delete Navigator.prototype.locks;
        sessionStorage.setItem('loads', Number(sessionStorage.getItem('loads') || 0) + 1);
    });
    const open = async (label) => {
        const page = await context.newPage();
        page.on('pageerror', (error) => errors.push(`without locks, ${label}: ${error.message}`));
        await page.goto(`http://127.0.0.1:${port}/`);
        return page;
    };
    const refused = (page) => page.locator('#another').waitFor({ state: 'visible', timeout: kWaitMilliseconds });
    const first = await open('first');
    await started(first);
    const second = await open('second');
    await refused(second);
    check(!(await second.evaluate(() => Module.web.firstFrameShown)), 'without locks, a second tab started the game too');
    await first.close();
    await started(second);
    const loads = await second.evaluate(() => Number(sessionStorage.getItem('loads')));
    await second.reload();
    await started(second);
    check(await second.evaluate(() => Number(sessionStorage.getItem('loads'))) === loads + 1 &&
        await second.locator('#another').isHidden(), 'without locks, a reload waited for its own game');

    // Another tab writes its claim over the holder's, as one does after the holder was frozen
    // past its beats, and never beats again, as a tab that crashed.
    await second.evaluate(() => new Promise((resolve) => {
        const opened = indexedDB.open('korvalis-instance', 1);
        opened.onsuccess = () => {
            const transaction = opened.result.transaction('holder', 'readwrite');
            transaction.objectStore('holder').put({ name: 'a tab that crashed', beat: Date.now() }, 'game');
            transaction.oncomplete = resolve;
        };
    }));
    await refused(second);
    const third = await open('third');
    await started(third);
    await context.close();
}

// The site's data cleared while playing: the next save opens the storage again and stores the
// whole root there, without a word to the player, so a reload comes back to the game.
async function clearedStorage(browser, port, errors) {
    const context = await browser.newContext({ viewport: { width: 500, height: 700 }, serviceWorkers: 'block' });
    const page = await context.newPage();
    page.on('pageerror', (error) => errors.push(`cleared storage: ${error.message}`));
    const origin = `http://127.0.0.1:${port}`;
    await page.goto(`${origin}/`);
    await started(page);
    await tap(page, [120, 160], false);
    await settledHash(page);
    await page.evaluate(() => Module.web.saved());
    const session = await context.newCDPSession(page);
    await session.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
    const kGame = 'Program Files/Tarnwick Software/Korvalis/GameInProgress.txt';
    const stored = () => page.evaluate((name) => new TextDecoder().decode(Module.web.readDeviceFile(name) || new Uint8Array()), kGame);
    await page.keyboard.press('3');
    await page.keyboard.press('a');
    await page.waitForFunction((name) => /moves\n./.test(new TextDecoder().decode(Module.web.readDeviceFile(name) || new Uint8Array())),
        kGame, { timeout: kWaitMilliseconds });
    await page.evaluate(() => Module.web.saved());
    check(await page.locator('#storage-notice').isHidden(), 'cleared storage: the page said a save failed');
    const before = await deviceFiles(page);
    const game = await stored();
    await page.reload();
    await started(page);
    const after = await deviceFiles(page);
    check(after.registry === before.registry, 'cleared storage: the registry was not stored again');
    check(await stored() === game, 'cleared storage: the game in progress was not stored again');
    await context.close();
}

// When the browser's storage last took a file of the device root (Emscripten's own record of it).
function storedAt(page, name) {
    return page.evaluate((file) => new Promise((resolve, reject) => {
        const opened = indexedDB.open(Module.web.root);
        opened.onerror = () => reject(opened.error);
        opened.onsuccess = () => {
            const read = opened.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(`${Module.web.root}/${file}`);
            read.onsuccess = () => {
                opened.result.close();
                resolve(read.result ? read.result.timestamp.getTime() : null);
            };
        };
    }), name);
}

// The page in turns of the browser's timers: it starts again on the registry it stored, saves
// from the event that hides an idle board (a hidden page's timers are held back) and stores what
// the save flushes, and ends with the exit key after its goodbye, saved and its turns stopped.
async function turnsPage(browser, port, errors) {
    const context = await browser.newContext({ viewport: { width: 500, height: 700 } });
    context.port = port;
    const { page, expected } = await openGame(context, 'turns', errors);
    await waitForFrame(page, expected, 'splash', 'turns');
    const registry = (await deviceFiles(page)).registry;
    check(registry === fs.readFileSync(path.join(expected.folder, 'registry.reg'), 'utf8'),
        'turns: the reload did not start on the registry the first load stored');
    const turns = () => page.evaluate(() => Module.web.wakeUps);
    // An idle board waits for its next turn an hour ahead, with no frame begun.
    await tap(page, expected.steps.find((step) => step.frame === 'dealt').tap, false);
    await settledHash(page);
    await page.evaluate(() => Module.web.saved());
    const hidden = await storedAt(page, 'registry.reg');
    // Whether the event itself ran the turns that took it, and the save they made began storing.
    const setHidden = (away) => page.evaluate((hide) => {
        const turnsBefore = Module.web.wakeUps;
        Object.defineProperty(document, 'hidden', { get: () => hide, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
        return Module.web.wakeUps > turnsBefore && Module.web.events.length === 0 && Module.web.storing > 0;
    }, away);
    check(await setHidden(true), 'turns: hiding the page did not save from the event itself');
    await page.evaluate(() => Module.web.saved());
    check(await storedAt(page, 'registry.reg') > hidden, 'turns: the save on hiding never reached the browser\'s storage');
    await setHidden(false);
    const stored = await storedAt(page, 'registry.reg');
    await page.keyboard.press(kKeyNames[40]);
    await page.locator('#ended').waitFor({ state: 'visible', timeout: kWaitMilliseconds });
    await page.evaluate(() => Module.web.saved());
    check(await storedAt(page, 'registry.reg') > stored, 'turns: the save on leaving never reached the browser\'s storage');
    const ended = await turns();
    await page.keyboard.press(kKeyNames[38]);
    await page.waitForTimeout(200);
    check(await turns() === ended && !(await page.evaluate(() => Module.web.turnWaiting())),
        'turns: the game ran on after it ended');
    await context.close();
}

async function main() {
    const server = await serve(path.resolve(site));
    const port = server.address().port;
    const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'];
    const browser = await chromium.launch({ executablePath: browserPath, args, timeout: kWaitMilliseconds });
    const errors = [];
    // KORVALIS_WEB_FLOWS=touch,exit runs only those, while working on them.
    const flows = {
        mouse: mouseGame,
        touch: touchGame,
        exit: exitAndComeBack,
        playout: playItOutByThumb,
        storage: fullStorage,
        solver: (browser, port, errors) => brokenSolver(browser, path.resolve(site), errors),
        locks: withoutLocks,
        cleared: clearedStorage,
        turns: turnsPage,
    };
    const chosen = process.env.KORVALIS_WEB_FLOWS ? process.env.KORVALIS_WEB_FLOWS.split(',') : Object.keys(flows);
    try {
        for (const name of chosen) {
            await flows[name](browser, port, errors);
        }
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

// How big the page is and how soon it shows its first frame, beside the desktop program.
// Sizes: each file of build/web as served, gzip- and brotli-compressed. Times: from navigation to
// the first frame presented on the canvas and to the splash seen there in headless Chromium, on a first visit (nothing cached, the
// device root installed) and on a later one (the offline copy and the root kept); and from the
// start of the desktop program under Xvfb to its first presented frame, on a new root and on an
// installed one. Each is the median of several runs. Then the time to a hint on a phone's
// profile: from the Hint button's press on a new deal to the card it picks up on the canvas
// (the search runs in the page's solving worker), beside the desktop's solver on the same deals
// (korvalis-cli solve, the whole process). And what an idle page costs: the main thread's task
// time over 10 s with the board shown and nothing touched (Chromium's own performance counters),
// the times the game woke meanwhile, and the same for the tab hidden, beside an empty page with a
// canvas. A fourth argument names the parts to run (sizes,start,hint,idle,desktop; all by default).
'use strict';

const { chromium } = require('playwright-core');
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const [site, desktop, cli, parts] = process.argv.slice(2);
const kParts = new Set((parts || 'sizes,start,hint,idle,desktop').split(','));
const kRuns = 7;
const kIdleMilliseconds = 10000;
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kFiles = ['korvalis.wasm', 'korvalis.js', 'korvalis.data', 'korvalis-page.js', 'index.html',
    'korvalis-solver.wasm', 'korvalis-solver.js', 'korvalis-solver-worker.js'];
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function sizes() {
    console.log('file                   bytes        gzip -9    brotli');
    for (const name of kFiles) {
        const bytes = fs.readFileSync(path.join(site, name));
        const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
        const brotli = zlib.brotliCompressSync(bytes).length;
        console.log(`${name.padEnd(20)} ${kib(bytes.length).padStart(11)} ${kib(gzip).padStart(11)} ${kib(brotli).padStart(10)}`);
    }
}

function serve(folder) {
    const server = http.createServer((request, response) => {
        let name = new URL(request.url, 'http://localhost').pathname;
        name = name.endsWith('/') ? `${name}index.html` : name;
        const file = path.join(folder, path.normalize(name));
        if (!file.startsWith(folder) || !fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
        response.end(fs.readFileSync(file));
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function firstFrame(page) {
    await page.waitForFunction(() => performance.getEntriesByName('korvalis-first-frame').length > 0);
    return page.evaluate(() => performance.getEntriesByName('korvalis-first-frame')[0].startTime);
}

// From the page's start, each animation frame looks at the canvas until it holds a picture (not
// one colour): the splash is then on its way to the screen.
function watchForSplash() {
    const look = () => {
        const canvas = document.getElementById('screen');
        const pixels = canvas ? new Uint32Array(canvas.getContext('2d').getImageData(0, 0, 240, 320).data.buffer) : null;
        if (pixels && pixels.some((pixel) => pixel !== pixels[0])) {
            performance.mark('korvalis-splash-drawn');
        } else {
            requestAnimationFrame(look);
        }
    };
    requestAnimationFrame(look);
}

// Milliseconds from navigation to the first present and to the animation frame that found the
// splash on the canvas.
async function startTimes(page) {
    const present = await firstFrame(page);
    await page.waitForFunction(() => performance.getEntriesByName('korvalis-splash-drawn').length > 0);
    return [present, await page.evaluate(() => performance.getEntriesByName('korvalis-splash-drawn')[0].startTime)];
}

async function pageTimes(browser, url) {
    const first = [];
    const later = [];
    for (let k = 0; k < kRuns; ++k) {
        const context = await browser.newContext();
        await context.addInitScript(watchForSplash);
        const page = await context.newPage();
        await page.goto(url);
        first.push(await startTimes(page));
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload();
        later.push(await startTimes(page));
        await context.close();
    }
    for (const [visit, times] of [['first', first], ['later', later]]) {
        const [present, splash] = [0, 1].map((k) => median(times.map((time) => time[k])));
        console.log(`page, ${visit} visit:   ${present.toFixed(0)} ms to the first frame, ${splash.toFixed(0)} ms to the splash drawn`);
    }
}

async function canvasSettled(page) {
    await page.evaluate(async () => {
        const canvas = document.getElementById('screen').getContext('2d');
        const picture = () => canvas.getImageData(0, 0, 240, 320).data.join(',');
        let last = picture();
        for (let same = 0; same < 10;) {
            await new Promise((resolve) => setTimeout(resolve, 30));
            const now = picture();
            same = now === last ? same + 1 : 0;
            last = now;
        }
    });
}

// Milliseconds from the Hint button's press to the first frame that differs.
function timeToHint(page) {
    return page.evaluate(() => new Promise((resolve) => {
        const canvas = document.getElementById('screen').getContext('2d');
        const picture = () => new Uint32Array(canvas.getImageData(0, 0, 240, 320).data.buffer);
        const before = picture();
        const start = performance.now();
        document.querySelector('#buttons button[data-key="113"]').click();
        const look = () => {
            const now = picture();
            if (now.some((pixel, k) => pixel !== before[k])) {
                resolve(performance.now() - start);
            } else {
                requestAnimationFrame(look);
            }
        };
        requestAnimationFrame(look);
    }));
}

async function hintTimes(browser, url) {
    const page = [];
    const games = [];
    for (let k = 0; k < kRuns; ++k) {
        const context = await browser.newContext(kPhone);
        const tab = await context.newPage();
        await tab.goto(url);
        await firstFrame(tab);
        await tab.touchscreen.tap(195, 400);
        await canvasSettled(tab);
        page.push(await timeToHint(tab));
        const registry = await tab.evaluate(() => new TextDecoder().decode(Module.web.readDeviceFile('registry.reg')));
        games.push(parseInt(/"GameNum"=dword:([0-9a-fA-F]{8})/.exec(registry)[1], 16));
        await context.close();
    }
    const desktopTimes = games.map((game) => {
        const start = process.hrtime.bigint();
        execFileSync(cli, ['solve', '--autoplay', String(game)], { stdio: 'ignore' });
        return Number(process.hrtime.bigint() - start) / 1e6;
    });
    console.log(`page, phone profile: ${median(page).toFixed(0)} ms from Hint to the card picked up (games ${games.join(' ')})`);
    console.log(`desktop solver:      ${median(desktopTimes).toFixed(0)} ms for korvalis-cli solve --autoplay on the same games`);
}

// The main thread's task time, in milliseconds, and the game's wake-ups over the idle interval.
async function idleCost(page) {
    const session = await page.context().newCDPSession(page);
    await session.send('Performance.enable');
    const taskTime = async () => (await session.send('Performance.getMetrics')).metrics
        .find((metric) => metric.name === 'TaskDuration').value * 1000;
    const wakeUps = () => page.evaluate(() => (window.Module && Module.web ? Module.web.wakeUps : 0));
    // The game settles first: the interval starts once it has not woken for half a second.
    for (let last = -1, now = await wakeUps(), looks = 0; now !== last && looks < 20; ++looks) {
        await new Promise((resolve) => setTimeout(resolve, 500));
        [last, now] = [now, await wakeUps()];
    }
    const [tasks, woken] = [await taskTime(), await wakeUps()];
    await new Promise((resolve) => setTimeout(resolve, kIdleMilliseconds));
    // The two looks themselves are tasks of a few tenths of a millisecond.
    return { tasks: (await taskTime()) - tasks, wakeUps: (await wakeUps()) - woken };
}

async function idleTimes(browser, url) {
    const context = await browser.newContext(kPhone);
    const empty = await context.newPage();
    await empty.setContent('<!doctype html><canvas width="240" height="320"></canvas>');
    const blank = await idleCost(empty);
    await empty.close();
    const tab = await context.newPage();
    await tab.goto(url);
    await firstFrame(tab);
    await tab.touchscreen.tap(195, 400);
    await canvasSettled(tab);
    const shown = await idleCost(tab);
    // Headless Chromium never hides a tab: the page is told it is hidden as a browser tells it,
    // and the game suspends and saves as it would.
    await tab.evaluate(() => {
        Object.defineProperty(document, 'hidden', { get: () => true });
        document.dispatchEvent(new Event('visibilitychange'));
    });
    await tab.evaluate(() => Module.web.saved());
    const away = await idleCost(tab);
    await context.close();
    const seconds = kIdleMilliseconds / 1000;
    console.log(`idle, empty page:    ${blank.tasks.toFixed(1)} ms of main-thread tasks in ${seconds} s (a canvas, nothing else)`);
    console.log(`idle, board shown:   ${shown.tasks.toFixed(1)} ms of main-thread tasks in ${seconds} s, ${shown.wakeUps} wake-ups`);
    console.log(`idle, tab hidden:    ${away.tasks.toFixed(1)} ms of main-thread tasks in ${seconds} s, ${away.wakeUps} wake-ups`);
}

// Nanoseconds from starting the program to its first frame.
function desktopStart(shim, root, display) {
    const start = process.hrtime.bigint();
    const presented = execFileSync(desktop, [], { env: { ...process.env, DISPLAY: display, KORVALIS_ROOT: root,
        LD_PRELOAD: shim, SDL_AUDIODRIVER: 'dummy' } }).toString().trim();
    return Number(BigInt(presented) - start) / 1e6;
}

async function desktopTimes(work) {
    const shim = path.join(work, 'first_present.so');
    execFileSync('cc', ['-shared', '-fPIC', '-O2', '-o', shim, path.join(__dirname, 'first_present.c'), '-ldl']);
    // Xvfb picks a free display and names it on the pipe.
    const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '800x800x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'pipe', 'ignore'] });
    const display = await new Promise((resolve, reject) => {
        let text = '';
        xvfb.stdout.on('data', (data) => {
            text += data;
            if (text.includes('\n')) {
                resolve(`:${text.trim()}`);
            }
        });
        xvfb.on('exit', () => reject(new Error('Xvfb ended before it named its display')));
    });
    try {
        const fresh = [];
        const installed = [];
        for (let k = 0; k < kRuns; ++k) {
            const root = path.join(work, `root-${k}`);
            fresh.push(desktopStart(shim, root, display));
            installed.push(desktopStart(shim, root, display));
        }
        console.log(`desktop, new root:   ${median(fresh).toFixed(0)} ms to the first frame`);
        console.log(`desktop, installed:  ${median(installed).toFixed(0)} ms to the first frame`);
    } finally {
        xvfb.kill();
    }
}

async function main() {
    if (kParts.has('sizes')) {
        sizes();
    }
    const server = await serve(path.resolve(site));
    const chromiumPath = process.env.KORVALIS_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
    const browser = await chromium.launch({ executablePath: chromiumPath,
        args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync'] });
    try {
        const url = `http://127.0.0.1:${server.address().port}/`;
        if (kParts.has('start')) {
            await pageTimes(browser, url);
        }
        if (kParts.has('hint')) {
            await hintTimes(browser, url);
        }
        if (kParts.has('idle')) {
            await idleTimes(browser, url);
        }
    } finally {
        await browser.close();
        server.close();
    }
    if (!kParts.has('desktop')) {
        return;
    }
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'korvalis-start-'));
    try {
        await desktopTimes(work);
    } finally {
        fs.rmSync(work, { recursive: true, force: true });
    }
}

main().catch((error) => {
    console.error(error.message);
    process.exit(1);
});

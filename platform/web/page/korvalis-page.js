// The page around the game: the canvas and its scale, the stylus, the keys, the page's
// visibility, the sounds, the system box, the one copy a browser runs, the device root in the
// browser's storage and the offline cache. The game's module calls in through Module.web. The
// device root is loaded and the one copy settled before the module's main runs. The game's main
// hands its frames to the page (the turns below), which calls it at each turn's time; between
// turns the page only collects what happens.
'use strict';

(function () {
    const kWidth = 240;
    const kHeight = 320;

    // What the page hands the game, in the order it happened. The backend turns each into the
    // window messages the desktop's events become.
    const kEvent = { pressed: 1, released: 2, moved: 3, keyDown: 4, keyUp: 5, hidden: 6, shown: 7, comeForward: 8 };

    // Keys the game reads that the browser would otherwise act on (scroll, find, reload, leave full screen).
    const kKeptKeys = new Set([8, 13, 19, 27, 32, 33, 34, 37, 38, 39, 40, 114, 115, 116, 117, 121]);

    const element = (id) => document.getElementById(id);

    const web = {
        events: [],
        canvas: null,
        context: null,
        image: null,
        view: null,
        upscaled: null,
        away: false,
        pressIgnored: null,
        wakeUps: 0,
        audio: null,
        source: null,
        soundEndsAt: 0,
        fs: null,
        root: '',
        storing: 0,
        storageRefused: false,
        firstFrameShown: false,
        // What the start settled before main: the root loaded from the browser's storage, and
        // this page the one copy.
        rootLoaded: false,
        instanceHeld: false,
    };

    // The one device root of a page's origin.
    const kRoot = '/korvalis';

    // Every event brings the game's next turn forward.
    function push(kind, first = 0, x = 0, y = 0) {
        web.events.push([kind, first, x, y]);
        turnNow();
    }

    // The game runs in turns: each runs what is due and says in how many milliseconds the next
    // is; an event the page takes runs the next one at once. Nothing runs after the game has
    // ended. Each turn is counted as a wake-up, so a test can see an idle page sleep.
    const turns = { run: null, timer: null, stopped: true };

    function runTurn() {
        turns.timer = null;
        if (turns.stopped) {
            return;
        }
        ++web.wakeUps;
        try {
            turns.run();
        } catch (error) {
            // The game leaves its turn this way when it ends: it has stopped the turns already.
            if (error !== 'unwind' && error?.name !== 'ExitStatus') {
                throw error;
            }
        }
    }

    function turnNow() {
        if (!turns.stopped) {
            web.nextTurnIn(0);
        }
    }

    // A hidden page's timers are held back: its save on leaving runs from the event itself. A
    // frame first looks at its messages in the turn after the one that began its wait, so the
    // turns run until the game has taken the page's events; a few at most, as cards in flight
    // take none until they land, and the page's timers carry on from there.
    const kTurnsAtOnce = 4;

    function turnAtOnce() {
        for (let turn = 0; turn < kTurnsAtOnce && !turns.stopped && (turn === 0 || web.events.length > 0); ++turn) {
            clearTimeout(turns.timer);
            runTurn();
        }
    }

    web.startTurns = () => {
        turns.run = Module._korvalisWebTurn;
        turns.stopped = false;
        web.nextTurnIn(0);
    };

    web.nextTurnIn = (milliseconds) => {
        clearTimeout(turns.timer);
        turns.timer = turns.stopped ? null : setTimeout(runTurn, Math.max(0, milliseconds));
    };

    web.stopTurns = () => {
        turns.stopped = true;
        clearTimeout(turns.timer);
        turns.timer = null;
    };

    web.turnWaiting = () => turns.timer !== null;

    web.takeEvent = () => web.events.shift() || null;

    // The handheld's buttons and the solver's take the room the board leaves: on a touch screen
    // a bar of two rows along the bottom when upright and of two columns along the right side
    // when turned, on a desktop a slim row just below the board. Their thickness in CSS pixels:
    // 48 for a button row and 8 around each, 96 for a button column, 4 in the slim row.
    const kBar = 120;
    const kSlimBar = 56;
    const kSideBar = 208;

    function barPlace(width, height) {
        const touch = window.matchMedia('(pointer: coarse)').matches;
        if (!touch) {
            return { kind: 'slim', room: [width, height - kSlimBar] };
        }
        return width > height ? { kind: 'side', room: [width - kSideBar, height] } : { kind: 'below', room: [width, height - kBar] };
    }

    // Where the board goes in the room the buttons leave, centred, in CSS pixels. On a touch
    // screen it fills that room's width upright and its height on its side, at whatever scale;
    // elsewhere it takes the largest whole number of device pixels for each back-buffer pixel.
    function boardPlace(bar, roomWidth, roomHeight, ratio) {
        let scale = Math.min(roomWidth / kWidth, roomHeight / kHeight);
        if (bar.kind === 'slim') {
            scale = Math.max(1, Math.floor(scale * ratio)) / ratio;
        }
        const width = kWidth * scale;
        const height = kHeight * scale;
        const left = Math.max(0, Math.floor(((roomWidth - width) / 2) * ratio)) / ratio;
        const top = Math.max(0, Math.floor(((roomHeight - height) / 2) * ratio)) / ratio;
        return { left, top, width, height };
    }

    function layOut() {
        const canvas = web.canvas;
        const buttons = element('buttons');
        const ratio = window.devicePixelRatio || 1;
        const width = document.documentElement.clientWidth;
        const height = document.documentElement.clientHeight;
        const bar = barPlace(width, height);
        const [roomWidth, roomHeight] = bar.room.map((size) => Math.max(0, size));
        const board = boardPlace(bar, roomWidth, roomHeight, ratio);
        for (const shown of [canvas, web.view]) {
            Object.assign(shown.style, { left: `${board.left}px`, top: `${board.top}px`, width: `${board.width}px`,
                height: `${board.height}px` });
        }
        sizeView(bar.kind !== 'slim', board, ratio);
        buttons.className = bar.kind;
        const place = {
            below: { left: 0, top: height - kBar, width, height: kBar },
            side: { left: width - kSideBar, top: 0, width: kSideBar, height },
            slim: { left: board.left, top: board.top + board.height, width: board.width, height: kSlimBar },
        }[bar.kind];
        Object.assign(buttons.style, { left: `${place.left}px`, top: `${place.top}px`, width: `${place.width}px`,
            height: `${place.height}px` });
        canvas.classList.add('placed');
        buttons.classList.add('placed');
    }

    // At a scale that is not whole, the board is shown through the view: each back-buffer pixel
    // made a square of whole device pixels as large as the scale or just larger, then the whole
    // smoothed down to the view's device pixels, so no pixel looks wider than its neighbour. The
    // canvas stays beneath it, unseen, for the stylus. A whole scale shows the canvas itself.
    function sizeView(scaled, board, ratio) {
        const view = web.view;
        const width = Math.round(board.width * ratio);
        const height = Math.round(board.height * ratio);
        const whole = width % kWidth === 0 && height === (width / kWidth) * kHeight;
        const shown = scaled && !whole;
        web.canvas.classList.toggle('under', shown);
        view.hidden = !shown;
        if (!shown) {
            web.upscaled = null;
            return;
        }
        view.width = width;
        view.height = height;
        const factor = Math.ceil(width / kWidth);
        web.upscaled = document.createElement('canvas');
        web.upscaled.width = kWidth * factor;
        web.upscaled.height = kHeight * factor;
        drawView();
    }

    function drawView() {
        if (!web.upscaled || !web.context) {
            return;
        }
        const up = web.upscaled.getContext('2d', { alpha: false });
        up.imageSmoothingEnabled = false;
        up.drawImage(web.canvas, 0, 0, web.upscaled.width, web.upscaled.height);
        const context = web.view.getContext('2d', { alpha: false });
        context.imageSmoothingEnabled = true;
        context.imageSmoothingQuality = 'high';
        context.drawImage(web.upscaled, 0, 0, web.view.width, web.view.height);
    }

    // Each button sends the key the desktop's keyboard sends for it, pressed and let go.
    function onButton(event) {
        const key = Number(event.currentTarget.dataset.key);
        unlockSound();
        push(kEvent.keyDown, key);
        push(kEvent.keyUp, key);
    }

    // Page coordinates to back-buffer coordinates; outside the picture they run past the edges.
    function position(event) {
        const box = web.canvas.getBoundingClientRect();
        return [Math.floor(((event.clientX - box.left) * kWidth) / box.width),
            Math.floor(((event.clientY - box.top) * kHeight) / box.height)];
    }

    function isStylus(event) {
        return event.isPrimary && (event.pointerType !== 'mouse' || event.button === 0);
    }

    function onPointerDown(event) {
        if (!isStylus(event)) {
            return;
        }
        event.preventDefault();
        unlockSound();
        // A game put away comes back with a tap, as a window does with a click; the tap does
        // nothing else.
        if (web.away) {
            web.pressIgnored = event.pointerId;
            push(kEvent.comeForward);
            return;
        }
        web.canvas.setPointerCapture(event.pointerId);
        // The game follows a finger on its menus, which hides what it presses.
        push(kEvent.pressed, event.pointerType === 'touch' ? 1 : 0, ...position(event));
    }

    // A stylus only moves while it touches the screen.
    function onPointerMove(event) {
        if (event.isPrimary && (event.buttons & 1) !== 0 && web.pressIgnored !== event.pointerId) {
            push(kEvent.moved, 0, ...position(event));
        }
    }

    function onPointerUp(event) {
        if (!isStylus(event)) {
            return;
        }
        if (web.pressIgnored === event.pointerId) {
            web.pressIgnored = null;
            return;
        }
        push(kEvent.released, 0, ...position(event));
    }

    // A touch the browser took away ends off the screen, where a release does nothing.
    function onPointerCancel(event) {
        if (event.isPrimary && web.pressIgnored !== event.pointerId) {
            push(kEvent.released, 0, -1, -1);
        }
        web.pressIgnored = null;
    }

    function onKey(event, kind) {
        if (event.ctrlKey || event.metaKey || event.altKey || holder.lost) {
            return;
        }
        if (!element('box').hidden) {
            if (kind === kEvent.keyDown && (event.key === 'Enter' || event.key === 'Escape' || event.key === ' ')) {
                event.preventDefault();
                element('box-ok').click();
            }
            return;
        }
        if (kKeptKeys.has(event.keyCode)) {
            event.preventDefault();
        }
        unlockSound();
        push(kind, event.keyCode);
    }

    function onVisibilityChange() {
        push(document.hidden ? kEvent.hidden : kEvent.shown);
        turnAtOnce();
    }

    web.openWindow = () => {
        if (!web.canvas) {
            return false;
        }
        web.canvas.addEventListener('pointerdown', onPointerDown);
        web.canvas.addEventListener('pointermove', onPointerMove);
        web.canvas.addEventListener('pointerup', onPointerUp);
        web.canvas.addEventListener('pointercancel', onPointerCancel);
        web.canvas.addEventListener('contextmenu', (event) => event.preventDefault());
        window.addEventListener('keydown', (event) => onKey(event, kEvent.keyDown));
        window.addEventListener('keyup', (event) => onKey(event, kEvent.keyUp));
        document.addEventListener('visibilitychange', onVisibilityChange);
        return true;
    };

    web.openCanvas = () => {
        web.context = web.canvas ? web.canvas.getContext('2d', { alpha: false }) : null;
        if (!web.context) {
            return false;
        }
        web.image = web.context.createImageData(kWidth, kHeight);
        return true;
    };

    // The frame as red, green, blue and opaque bytes, row by row from the top.
    web.showFrame = (pixels) => {
        web.image.data.set(pixels);
        web.context.putImageData(web.image, 0, 0);
        drawView();
        if (!web.firstFrameShown) {
            web.firstFrameShown = true;
            performance.mark('korvalis-first-frame');
            element('loading').hidden = true;
        }
    };

    // Put away, the game keeps its last frame, dimmed, until a tap brings it back.
    web.putAway = () => {
        web.away = true;
        web.canvas.classList.add('away');
        web.view.classList.add('away');
    };

    web.bringBack = () => {
        web.away = false;
        web.canvas.classList.remove('away');
        web.view.classList.remove('away');
    };

    // The game has ended: the page says so in place of the board and the buttons, so no menu
    // the last frame held stays drawn, and offers to start it again. A box still up (the game
    // goes on beneath one) is read first.
    web.showEnded = () => {
        if (!element('box').hidden) {
            element('box-ok').addEventListener('click', web.showEnded, { once: true });
            return;
        }
        web.canvas.hidden = true;
        web.view.hidden = true;
        element('buttons').hidden = true;
        element('ended').hidden = false;
        element('ended-again').focus();
    };

    // The system's box: over everything, until OK; the game goes on beneath it. The text also
    // goes to the console.
    web.showBox = (caption, text, warning) => {
        (warning ? console.warn : console.log)(`[${caption}] ${text}`);
        const box = element('box');
        element('box-caption').textContent = caption;
        element('box-text').textContent = text;
        box.classList.toggle('warning', warning !== 0);
        box.hidden = false;
        element('box-ok').focus();
        element('box-ok').onclick = () => {
            box.hidden = true;
        };
    };

    // One copy of the game on the page's device root: the first page holds a lock while it
    // lives. A second one asks the first to come back and says where the game is.
    function claimInstance() {
        const channel = 'BroadcastChannel' in window ? new BroadcastChannel('korvalis') : null;
        const claim = navigator.locks ? claimWithLocks : claimWithRecord;
        return claim().then((held) => {
            if (!held) {
                channel?.postMessage('come-forward');
                showAnother();
                return 0;
            }
            if (channel) {
                channel.onmessage = (message) => message.data === 'come-forward' && push(kEvent.comeForward);
            }
            return 1;
        });
    }

    function showAnother() {
        element('another').hidden = false;
        element('loading').hidden = true;
    }

    // The browser's own lock lasts as long as the page.
    function claimWithLocks() {
        return new Promise((resolve) => {
            navigator.locks.request('korvalis-device', { ifAvailable: true }, (lock) => {
                resolve(lock !== null);
                return lock ? new Promise(() => {}) : null;
            });
        });
    }

    // Where the browser has no locks (a page served on an address that is not secure) the lock
    // is a record in the page's storage: who holds it and when it last said it lives. Reading
    // and writing it is one transaction, which the browser runs for one tab of the origin at a
    // time, so two tabs opened together never both take it; a holder that has not beaten for
    // a while (closed by a crash, or frozen in the background) loses it to the next page. The
    // holder beats, and looks again before each store: once another holds the record it stores
    // nothing more and shows the second tab's notice. A page refused keeps looking and loads
    // again once the record is free, so it starts from what the holder stored last. The
    // holder's name outlives a reload of its tab, so a reload takes its own record back.
    const kBeatMilliseconds = 2000;
    const kStaleMilliseconds = 10000;
    const kHolderKey = 'korvalis-holder';
    const holder = { name: keptHolderName(), db: null, recordKept: false, lost: false };

    function keptHolderName() {
        try {
            // Taken out while the page lives, so a copy of the tab is another holder.
            const kept = sessionStorage.getItem(kHolderKey);
            sessionStorage.removeItem(kHolderKey);
            if (kept) {
                return kept;
            }
        } catch (error) {
            // A page without session storage has a name for its own life only.
        }
        return `${Date.now()}-${Math.random()}`;
    }

    function lockDatabase() {
        if (holder.db) {
            return Promise.resolve(holder.db);
        }
        return new Promise((resolve, reject) => {
            const request = indexedDB.open('korvalis-instance', 1);
            request.onupgradeneeded = () => request.result.createObjectStore('holder');
            request.onsuccess = () => {
                const db = request.result;
                // Cleared site data closes the connection; the next look opens a new one.
                db.onclose = () => { holder.db = null; };
                db.onversionchange = () => { db.close(); holder.db = null; };
                holder.db = db;
                resolve(db);
            };
            request.onerror = () => reject(request.error);
        });
    }

    // True when this page holds the record after the look.
    async function takeRecord() {
        const db = await lockDatabase();
        return new Promise((resolve, reject) => {
            let transaction = null;
            try {
                transaction = db.transaction('holder', 'readwrite');
            } catch (error) {
                holder.db = null;
                reject(error);
                return;
            }
            const store = transaction.objectStore('holder');
            let held = false;
            store.get('game').onsuccess = (event) => {
                const record = event.target.result;
                const now = Date.now();
                held = !record || record.name === holder.name || Math.abs(now - record.beat) > kStaleMilliseconds;
                if (held) {
                    store.put({ name: holder.name, beat: now }, 'game');
                }
            };
            transaction.oncomplete = () => resolve(held);
            transaction.onabort = () => reject(transaction.error);
        });
    }

    function claimWithRecord() {
        if (!window.indexedDB) {
            // Such a browser keeps no files either: no tab can overwrite another's game.
            return Promise.resolve(true);
        }
        return takeRecord().then((held) => {
            if (held) {
                holder.recordKept = true;
                setTimeout(beat, kBeatMilliseconds);
                window.addEventListener('pagehide', releaseRecord);
                // Back from the browser's cache the page lives again: its name is taken out, as at a load.
                window.addEventListener('pageshow', (event) => event.persisted && keptHolderName());
            } else {
                setTimeout(waitForRecord, kBeatMilliseconds);
            }
            return held;
        }, (error) => {
            console.warn(`one game at a time is not kept: ${error}`);
            return true;
        });
    }

    // A look that fails (the storage was cleared) is tried again at the next beat.
    function beat() {
        stillHeld().then((held) => held && setTimeout(beat, kBeatMilliseconds));
    }

    function stillHeld() {
        if (holder.lost) {
            return Promise.resolve(false);
        }
        return takeRecord().catch(() => true).then((held) => {
            if (!held && !holder.lost) {
                holder.lost = true;
                console.warn('another tab took over the game');
                showAnother();
            }
            return held;
        });
    }

    function waitForRecord() {
        takeRecord().catch(() => false).then((held) => {
            if (held) {
                releaseRecord().then(() => location.reload());
            } else {
                setTimeout(waitForRecord, kBeatMilliseconds);
            }
        });
    }

    function keepHolderName() {
        try {
            sessionStorage.setItem(kHolderKey, holder.name);
        } catch (error) {
            // The reload waits until the record is stale instead.
        }
    }

    // Leaving keeps the name for a reload and frees the record for another tab; should the
    // page come back from the browser's cache, its next beat takes the record again. Over once
    // the record is freed, or could not be.
    function releaseRecord() {
        if (holder.lost) {
            return Promise.resolve();
        }
        keepHolderName();
        return new Promise((resolve) => {
            try {
                const transaction = holder.db.transaction('holder', 'readwrite');
                const store = transaction.objectStore('holder');
                store.get('game').onsuccess = (event) => event.target.result?.name === holder.name && store.delete('game');
                transaction.oncomplete = resolve;
                transaction.onabort = resolve;
            } catch (error) {
                // The record goes stale instead.
                resolve();
            }
        });
    }

    // Sounds: PCM WAV files of 8 or 16 bits, decoded here; null for anything else.
    function decodeWave(bytes) {
        const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        const tag = (at) => String.fromCharCode(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
        if (bytes.length < 12 || tag(0) !== 'RIFF' || tag(8) !== 'WAVE') {
            return null;
        }
        let format = null;
        let samples = null;
        for (let at = 12; at + 8 <= bytes.length;) {
            const size = view.getUint32(at + 4, true);
            const body = at + 8;
            const end = Math.min(body + size, bytes.length);
            if (tag(at) === 'fmt ' && end - body >= 16) {
                format = { code: view.getUint16(body, true), channels: view.getUint16(body + 2, true),
                    rate: view.getUint32(body + 4, true), bits: view.getUint16(body + 14, true) };
            } else if (tag(at) === 'data') {
                samples = [body, end];
            }
            at = body + size + (size & 1);
        }
        if (!format || !samples || format.code !== 1 || (format.bits !== 8 && format.bits !== 16) ||
            format.channels < 1 || format.channels > 2 || format.rate < 3000 || format.rate > 192000) {
            return null;
        }
        const sampleBytes = format.bits / 8;
        const frameBytes = format.channels * sampleBytes;
        const frames = Math.floor((samples[1] - samples[0]) / frameBytes);
        if (frames === 0) {
            return null;
        }
        const buffer = new AudioBuffer({ length: frames, numberOfChannels: format.channels, sampleRate: format.rate });
        for (let c = 0; c < format.channels; ++c) {
            const channel = buffer.getChannelData(c);
            for (let f = 0, at = samples[0] + c * sampleBytes; f < frames; ++f, at += frameBytes) {
                channel[f] = sampleBytes === 2 ? view.getInt16(at, true) / 32768 : (view.getUint8(at) - 128) / 128;
            }
        }
        return buffer;
    }

    // The platform's own sound: a short soft tone.
    function defaultTone() {
        const rate = 44100;
        const frames = Math.floor(rate * 0.15);
        const buffer = new AudioBuffer({ length: frames, numberOfChannels: 1, sampleRate: rate });
        const channel = buffer.getChannelData(0);
        for (let k = 0; k < frames; ++k) {
            const fade = Math.min(1, k / 400, (frames - k) / 2000);
            const wave = Math.sin((2 * Math.PI * 660 * k) / rate) + 0.3 * Math.sin((2 * Math.PI * 990 * k) / rate);
            channel[k] = (wave * fade * 7000) / 32768;
        }
        return buffer;
    }

    function audio() {
        if (!web.audio && window.AudioContext) {
            try {
                web.audio = new AudioContext();
            } catch (error) {
                console.warn(`no sound: ${error.message}`);
            }
        }
        return web.audio;
    }

    // Browsers start sound only after the player has touched the page. The solving worker is
    // made then too, so it is ready by the time a hint is asked.
    function unlockSound() {
        solvingWorker();
        const context = audio();
        if (context && context.state === 'suspended') {
            context.resume();
        }
    }

    web.soundPlaying = () => performance.now() < web.soundEndsAt;

    web.stopSound = () => {
        if (web.source) {
            web.source.stop();
            web.source = null;
        }
        web.soundEndsAt = 0;
    };

    // Modes: 0 plays unless a sound plays, 1 takes over from it, 2 takes over with the default
    // tone. 1 when the sound started; 0 when it was dropped or is no sound this page can play.
    web.playWave = (bytes, mode) => {
        const context = audio();
        if (!context || (mode === 0 && web.soundPlaying())) {
            return 0;
        }
        let buffer = null;
        try {
            buffer = mode === 2 ? defaultTone() : decodeWave(bytes);
        } catch (error) {
            buffer = null;
        }
        if (!buffer) {
            return 0;
        }
        web.stopSound();
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.start();
        web.source = source;
        web.soundEndsAt = performance.now() + buffer.duration * 1000;
        return 1;
    };

    // The device root lives in the browser's storage: loaded before the game starts, and stored
    // whole after the game's turn whenever it flushes a file (every save does). The stores run
    // one after another. A store the browser refuses (a full quota aborts its transaction, which
    // Emscripten's storage never hears of) ends as a failed store: the game goes on, and the page
    // says so once. A store that fails is tried once more on a new
    // connection, since the browser closes the one it has when the site's data is cleared.
    // A page that lost the game to another tab stores nothing. Each store is counted, so the
    // console and the tests can wait until none is left.
    const stores = { waiting: [], active: null };

    function nextStore(store, idbfs) {
        if (stores.active || stores.waiting.length === 0) {
            return;
        }
        const [mount, populate, done] = stores.waiting.shift();
        stores.active = {};
        ++web.storing;
        const ended = (error) => {
            stores.active = null;
            --web.storing;
            if (error) {
                console.warn(`the browser's storage could not be ${populate ? 'read' : 'written'}: ${error}`);
                if (!holder.lost) {
                    tellStorageRefused();
                }
            }
            done(error);
            nextStore(store, idbfs);
        };
        const retry = (error) => {
            if (!error) {
                ended(null);
                return;
            }
            forgetConnection(idbfs, mount.mountpoint);
            runStore(store, mount, populate, ended);
        };
        const held = populate || !holder.recordKept ? Promise.resolve(true) : stillHeld();
        held.then((mine) => (mine ? runStore(store, mount, populate, retry) : ended('another tab holds the game')));
    }

    // Ends once, however many of the store's transactions abort.
    function runStore(store, mount, populate, ended) {
        let settled = false;
        const finish = (error) => {
            if (!settled) {
                settled = true;
                ended(error);
            }
        };
        stores.active = { finish };
        store(mount, populate, finish);
    }

    function forgetConnection(idbfs, name) {
        const db = idbfs.dbs[name];
        if (db) {
            delete idbfs.dbs[name];
            db.close();
        }
    }

    // Every transaction on the root's database ends the store that made it when it aborts.
    function watchAborts(db) {
        if (db.korvalisWatched) {
            return;
        }
        db.korvalisWatched = true;
        const open = db.transaction.bind(db);
        db.transaction = (...args) => {
            const transaction = open(...args);
            const owner = stores.active;
            transaction.addEventListener('abort', () => {
                owner?.finish?.(transaction.error?.name || 'the transaction was aborted');
            });
            return transaction;
        };
    }

    function tellStorageRefused() {
        if (web.storageRefused) {
            return;
        }
        web.storageRefused = true;
        showNotice(element('storage-notice'));
    }

    // A notice along the top of the page, shown once, until a tap or ten seconds have passed.
    function showNotice(notice) {
        notice.hidden = false;
        notice.addEventListener('click', () => { notice.hidden = true; });
        setTimeout(() => { notice.hidden = true; }, 10000);
    }

    function loadRoot(fs, idbfs, root) {
        web.fs = fs;
        web.root = root;
        const store = idbfs.syncfs;
        idbfs.syncfs = (mount, populate, done) => {
            stores.waiting.push([mount, populate, done]);
            nextStore(store, idbfs);
        };
        const getDB = idbfs.getDB;
        idbfs.getDB = (name, callback) => getDB(name, (error, db) => {
            if (db) {
                watchAborts(db);
            }
            callback(error, db);
        });
        try {
            fs.mkdir(root);
            storeOnFlush(fs.mount(idbfs, {}, root));
        } catch (error) {
            console.warn(`the device root stays in memory: ${error.message}`);
            return Promise.resolve(false);
        }
        return new Promise((resolve) => fs.syncfs(true, (error) => resolve(!error)));
    }

    // The game flushes a file of the root without waiting: the flush asks for the root to be
    // stored, and the store runs after the game's turn, so one store waiting takes in every
    // flush before it.
    function storeOnFlush(root) {
        for (const kind of ['file', 'dir']) {
            const operations = MEMFS.ops_table[kind].stream;
            const flush = operations.fsync;
            operations.fsync = (stream) => {
                if (stream.node.mount !== root.mount) {
                    return flush ? flush(stream) : 0;
                }
                if (stores.waiting.length === 0) {
                    web.storeRoot();
                }
                return 0;
            };
        }
    }

    // Before the game's main runs: the device root is loaded from the browser's storage, then the
    // one copy is settled, so neither needs the game to wait.
    function startGame() {
        addRunDependency('korvalis-start');
        loadRoot(FS, IDBFS, kRoot)
            .then((loaded) => {
                web.rootLoaded = loaded;
                return claimInstance();
            })
            .then((held) => {
                web.instanceHeld = held === 1;
                removeRunDependency('korvalis-start');
            });
    }

    web.storeRoot = () => web.fs.syncfs(false, () => {});

    web.saved = async () => {
        while (web.storing > 0) {
            await new Promise((resolve) => setTimeout(resolve, 10));
        }
    };

    web.readDeviceFile = (path) => {
        try {
            return web.fs.readFile(`${web.root}/${path}`);
        } catch (error) {
            return null;
        }
    };

    // The solving worker (korvalis-solver-worker.js) runs one job at a time. A job no longer
    // wanted stops its worker, and a fresh one is made, so the next search never waits for it.
    // A worker that fails answers that no answer was found. One that could not load its script
    // or the solver's module never will: from then on every search is answered so at once, and
    // the page says once that the solver could not be loaded.
    const kNoAnswer = 'out-of-time';
    const solver = { worker: null, loaded: false, unavailable: false, next: 1, running: 0, replies: new Map() };

    function answerRunningJob(reply) {
        if (solver.running) {
            solver.replies.set(solver.running, reply);
            solver.running = 0;
        }
    }

    function solverFailed(reason) {
        console.warn(`the solver stopped: ${reason}`);
        answerRunningJob(kNoAnswer);
        solver.worker.terminate();
        solver.worker = null;
        if (!solver.loaded) {
            solver.unavailable = true;
            showNotice(element('solver-notice'));
            return;
        }
        solvingWorker();
    }

    function solvingWorker() {
        if (!solver.worker && !solver.unavailable) {
            solver.worker = new Worker('korvalis-solver-worker.js');
            solver.loaded = false;
            solver.worker.onmessage = (message) => {
                if (message.data.ready) {
                    solver.loaded = true;
                } else if (message.data.failed !== undefined) {
                    solverFailed(message.data.failed);
                } else if (message.data.job === solver.running) {
                    answerRunningJob(message.data.reply);
                }
            };
            // A script that is missing sends an event without a message.
            solver.worker.onerror = (event) => {
                event.preventDefault();
                solverFailed(event.message || 'its script could not be loaded');
            };
        }
        return solver.worker;
    }

    web.startSolverJob = (request) => {
        const job = solver.next++;
        solver.running = job;
        const worker = solvingWorker();
        if (worker) {
            worker.postMessage({ job, request });
        } else {
            answerRunningJob(kNoAnswer);
        }
        return job;
    };

    web.peekSolverReply = (job) => (solver.replies.has(job) ? solver.replies.get(job) : null);

    web.takeSolverReply = (job) => {
        const reply = web.peekSolverReply(job);
        solver.replies.delete(job);
        return reply;
    };

    web.cancelSolverJob = (job) => {
        solver.replies.delete(job);
        if (solver.running === job) {
            solver.running = 0;
            if (solver.worker) {
                solver.worker.terminate();
                solver.worker = null;
                solvingWorker();
            }
        }
    };

    // The canvas takes its place before the game starts, and again whenever the page changes size.
    web.canvas = element('screen');
    web.view = element('view');
    layOut();
    for (const button of element('buttons').querySelectorAll('button')) {
        button.addEventListener('click', onButton);
    }
    window.addEventListener('resize', layOut);
    element('ended-again').addEventListener('click', () => location.reload());

    window.Module = {
        web,
        preRun: [startGame],
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
    };

    // The page works offline once it has been loaded.
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
        window.addEventListener('load', () => {
            navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`no offline copy: ${error.message}`));
        });
    }
}());

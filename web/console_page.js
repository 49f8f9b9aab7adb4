// SPDX-License-Identifier: MIT
// The page side of the web host (hosts/web/web_host.cpp): the screen canvas, the keyboard, the
// clock, the beep, the printer panel, the screen's text for screen readers and the notice at the
// end of a run.  Linked into each program with --js-library; the page's elements are in
// program.html.in, whose own script keeps the keys typed before this one runs (earlyKeys).
// consolePage.start runs as soon as the program's script is read, before its WebAssembly has
// come.

mergeInto(LibraryManager.library, {
  $consolePage__postset: 'consolePage.start();',
  $consolePage: {
    host: 0,
    // The page as the program drew it, 640 x 350, and the screen that shows it scaled.
    pixels: null,
    screen: null,
    // The page scaled by whole numbers, for sharp pixels; rebuilt when the screen's size changes.
    prescaled: null,
    // The part of the page not yet drawn on the screen, in page pixels.
    undrawn: null,
    // Ends the current wait for a key early.
    wake: null,
    // Keys typed before the program started, handed to it when it does.
    earlyKeys: [],
    // Created at the first key press (browsers let a page make sound only after a gesture) and
    // suspended whenever no beep sounds, so that it costs nothing while the program waits.
    audio: null,
    beepEndsAtMs: 0,
    printed: [],
    // Printed lines not yet in the panel: they go in once per frame, with one layout.
    unshownLines: [],
    // The program's next turn after a yield, and the channel that brings it.
    turn: null,
    turns: null,
    screenRows: [],
    // While the end notice shows, keys belong to the page and its "Start again" button.
    startAgain: null,
    // Screen readers hear at most one summary a second: the rows that changed, or during a
    // printing run how far it has got.
    unannouncedRows: null,
    unannouncedLines: 0,
    announcementDue: null,
    lastAnnouncementMs: -Infinity,
    // The IANA name of the zone the page's times are in: the address's ?zone=, else the one the
    // page keeps (a program's page may choose one); undefined for the browser's own.
    zone: undefined,
    // Reads an instant's wall clock in that zone.
    zoneClock: null,

    element: function (id) {
      return document.getElementById(id);
    },

    start: function () {
      Module['instantiateWasm'] = consolePage.instantiate;
      Module['onAbort'] = consolePage.stopped;
      document.removeEventListener('keydown', earlyKeys.keep);
      consolePage.earlyKeys = earlyKeys.presses;
      document.addEventListener('keydown', consolePage.keyDown);
      const phoneKeys = consolePage.element('phone-keys');
      phoneKeys.addEventListener('beforeinput', consolePage.phoneInput);
      phoneKeys.addEventListener('compositionend', consolePage.phoneComposed);
      phoneKeys.addEventListener('blur', () => { phoneKeys.hidden = true; });
      phoneKeys.value = ' ';
      consolePage.element('screen-area').addEventListener('pointerdown', consolePage.pointerDown);
      window.addEventListener('beforeunload', consolePage.beforeUnload);
      consolePage.onClick('copy-screen', consolePage.copyScreenText);
      consolePage.onClick('printer-save', consolePage.savePrinted);
      consolePage.onClick('printer-clear', consolePage.clearPrinted);
      consolePage.onClick('start-again', consolePage.pressStartAgain);
      consolePage.unannouncedRows = new Map();
      consolePage.chooseZone();
      consolePage.makeScreenRows();
      consolePage.followPixelRatio();
      consolePage.startScreen();
      consolePage.watchForUpdates();
    },

    // A new build that the service worker has installed replaces the one in use at once
    // (service_worker.js.in); the page in use runs on until it is loaded again.  The first
    // worker of a site, which finds none active, is no update.
    watchForUpdates: function () {
      if (!('serviceWorker' in navigator)) {
        return;
      }
      consolePage.element('reload').addEventListener('click', () => location.reload());
      const showNotice = () => { consolePage.element('update-text').hidden = false; };
      // A page that a worker controlled gets another.
      let controlled = Boolean(navigator.serviceWorker.controller);
      navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (controlled) {
          showNotice();
        }
        controlled = true;
      });
      navigator.serviceWorker.register('service_worker.js').then(registration => {
        registration.addEventListener('updatefound', () => {
          const installing = registration.installing;
          if (!registration.active || !installing) {
            return;
          }
          installing.addEventListener('statechange', () => {
            if (installing.state === 'activated') {
              showNotice();
            }
          });
        });
      }).catch(() => {});
    },

    isZone: function (zone) {
      try {
        new Intl.DateTimeFormat('en-US', {timeZone: zone});
        return true;
      } catch (error) {
        return false;
      }
    },

    chooseZone: function () {
      let kept = null;
      try {
        kept = localStorage.getItem('time zone');
      } catch (error) {
        // None is kept.
      }
      const asked = new URLSearchParams(location.search).get('zone');
      consolePage.zone = [asked, kept].find(zone => zone && consolePage.isZone(zone));
      consolePage.zoneClock = new Intl.DateTimeFormat('en-US', {
        timeZone: consolePage.zone, hourCycle: 'h23', era: 'short', year: 'numeric',
        month: 'numeric', day: 'numeric', hour: 'numeric', minute: 'numeric', second: 'numeric'});
    },

    // The zone's offset from UT at an instant, in seconds east: the wall clock there less UT.
    offsetSecondsAt: function (unixSeconds) {
      const whole = Math.floor(unixSeconds);
      const date = new Date(whole * 1000);
      if (!consolePage.zone) {
        return -60 * date.getTimezoneOffset();
      }
      const field = {};
      for (const part of consolePage.zoneClock.formatToParts(date)) {
        field[part.type] = part.type === 'era' ? part.value : Number(part.value);
      }
      const wall = new Date(0);
      wall.setUTCFullYear(field.era === 'BC' ? 1 - field.year : field.year, field.month - 1,
                          field.day);
      wall.setUTCHours(field.hour % 24, field.minute, field.second);
      return Math.round(wall.getTime() / 1000) - whole;
    },

    startScreen: function () {
      consolePage.pixels = consolePage.element('screen-pixels').getContext('2d', {alpha: false});
      // Desynchronized: a change of the screen goes out without a whole frame of the page, which
      // keeps the clock's tick on the chart cheap for the renderer.
      consolePage.screen = consolePage.element('screen').getContext('2d', {alpha: false,
                                                                          desynchronized: true});
      const choice = consolePage.element('pixels');
      choice.value = consolePage.storedPixels();
      choice.addEventListener('change', () => {
        consolePage.storePixels(choice.value);
        consolePage.drawWholeScreen();
        consolePage.focusScreen();
      });
      const sizes = new ResizeObserver(consolePage.fitScreen);
      try {
        sizes.observe(consolePage.screen.canvas, {box: 'device-pixel-content-box'});
      } catch (error) {
        // A browser that does not count device pixels is told of every change of the CSS size.
        sizes.observe(consolePage.screen.canvas);
      }
    },

    storedPixels: function () {
      try {
        return localStorage.getItem('pixels') === 'crisp' ? 'crisp' : 'sharp';
      } catch (error) {
        return 'sharp';
      }
    },

    storePixels: function (choice) {
      try {
        localStorage.setItem('pixels', choice);
      } catch (error) {
        // The choice then lasts as long as the page.
      }
    },

    // The WebAssembly file, fetched here so that a failed load can say why, once the page has
    // been painted: its texts come first, the large download after them.
    instantiate: function (imports, receive) {
      requestAnimationFrame(() => setTimeout(() => consolePage.fetchProgram(imports, receive)));
      return {};
    },

    fetchProgram: function (imports, receive) {
      const name = wasmBinaryFile.split('/').pop();
      fetch(wasmBinaryFile, {credentials: 'same-origin'})
        .then(response => {
          if (!response.ok) {
            throw new Error(`${name} is missing: the server answered ` +
                            `${response.status} ${response.statusText}`.trim());
          }
          return response.arrayBuffer();
        }, error => {
          throw new Error(`${name} did not come: ${error.message}`);
        })
        .then(bytes => WebAssembly.instantiate(bytes, imports))
        .then(result => receive(result.instance, result.module))
        .catch(error => consolePage.stopped(error.message || String(error)));
    },

    stopped: function (reason) {
      const notice = consolePage.element('loading');
      notice.textContent = consolePage.host ?
        `${consolePage.programName()} has stopped: ${reason}` :
        `${consolePage.programName()} could not be loaded: ${reason}`;
      notice.classList.add('failed');
      notice.hidden = false;
    },

    // The page's title may say more (a program's mode, say); the body names the program.
    programName: function () {
      return document.body.dataset.program;
    },

    focusScreen: function () {
      consolePage.element('screen').focus();
    },

    // The screen's size is whole device pixels (site.css), which change with the zoom.
    followPixelRatio: function () {
      const ratio = window.devicePixelRatio || 1;
      document.documentElement.style.setProperty('--device-px', `${1 / ratio}px`);
      matchMedia(`(resolution: ${ratio}dppx)`)
        .addEventListener('change', consolePage.followPixelRatio, {once: true});
    },

    // The screen's canvas has a pixel for each device pixel it covers, so that the browser
    // shows it as drawn.
    fitScreen: function (entries) {
      const canvas = consolePage.screen.canvas;
      const box = canvas.getBoundingClientRect();
      let width = Math.round(box.width * devicePixelRatio);
      let height = Math.round(box.height * devicePixelRatio);
      // The browser's own count of the device pixels, where it gives one that fits.
      const sizes = entries[0].devicePixelContentBoxSize;
      if (sizes && Math.abs(sizes[0].inlineSize - width) <= 1 &&
          Math.abs(sizes[0].blockSize - height) <= 1) {
        width = sizes[0].inlineSize;
        height = sizes[0].blockSize;
      }
      if (width > 0 && height > 0 && (width !== canvas.width || height !== canvas.height)) {
        canvas.width = width;
        canvas.height = height;
        consolePage.prescaled = null;
        consolePage.drawWholeScreen();
      }
    },

    drawWholeScreen: function () {
      consolePage.undrawn = {left: 0, top: 0, right: 640, bottom: 350};
      consolePage.drawScreen();
    },

    // Sharp pixels: the page is first scaled by the least whole numbers that make it at least
    // as large as the screen, each pixel a block, and that is then shrunk to the screen with a
    // linear filter.  Every page pixel so gets the same size, and only the device pixel where
    // two of them meet mixes their colours.  Crisp pixels: each device pixel takes the page
    // pixel under its centre, so some page pixels are a device pixel wider than others.
    drawScreen: function () {
      const rect = consolePage.undrawn;
      if (!rect) {
        return;  // drawn whole meanwhile
      }
      consolePage.undrawn = null;
      const page = consolePage.pixels.canvas;
      const screen = consolePage.screen;
      const width = screen.canvas.width;
      const height = screen.canvas.height;
      const sharp = consolePage.element('pixels').value === 'sharp';
      let shown = page;
      if (sharp) {
        shown = consolePage.prescale(rect, width, height);
      }
      // What the changed page pixels reach on the screen, with a device pixel of blend around.
      const left = Math.max(0, Math.floor(rect.left * width / 640) - 1);
      const top = Math.max(0, Math.floor(rect.top * height / 350) - 1);
      const right = Math.min(width, Math.ceil(rect.right * width / 640) + 1);
      const bottom = Math.min(height, Math.ceil(rect.bottom * height / 350) + 1);
      screen.save();
      screen.beginPath();
      screen.rect(left, top, right - left, bottom - top);
      screen.clip();
      screen.imageSmoothingEnabled = sharp;
      screen.imageSmoothingQuality = 'low';
      screen.drawImage(shown, 0, 0, width, height);
      screen.restore();
    },

    prescale: function (rect, width, height) {
      const across = Math.max(1, Math.ceil(width / 640));
      const down = Math.max(1, Math.ceil(height / 350));
      let prescaled = consolePage.prescaled;
      if (!prescaled || prescaled.width !== 640 * across || prescaled.height !== 350 * down) {
        const canvas = typeof OffscreenCanvas === 'function' ?
          new OffscreenCanvas(640 * across, 350 * down) :
          Object.assign(document.createElement('canvas'), {width: 640 * across,
                                                           height: 350 * down});
        prescaled = canvas.getContext('2d', {alpha: false});
        consolePage.prescaled = prescaled;
        rect = {left: 0, top: 0, right: 640, bottom: 350};
      }
      prescaled.imageSmoothingEnabled = false;
      prescaled.drawImage(consolePage.pixels.canvas, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top, rect.left * across, rect.top * down,
                          (rect.right - rect.left) * across, (rect.bottom - rect.top) * down);
      return prescaled.canvas;
    },

    // Keys go to the program only while the screen has the keyboard, which its frame shows; the
    // page's buttons and links keep theirs.
    screenHasKeys: function () {
      const focused = document.activeElement;
      return Boolean(focused) && (focused.id === 'screen' || focused.id === 'phone-keys');
    },

    // What the program makes of a key press (see BrowserKeyUse in hosts/keys/browser_keys.hpp).
    sendKey: function (press) {
      const stack = stackSave();
      const use = _webHostKeyDown(consolePage.host, allocateUTF8OnStack(press.key),
                                  allocateUTF8OnStack(press.code), press.modifiers);
      stackRestore(stack);
      // The program goes on after this handler, not inside it.
      const wake = consolePage.wake;
      if ((use === 1 || use === 4) && wake) {
        queueMicrotask(wake);
      }
      return use;
    },

    keyDown: function (event) {
      // A phone's keyboard names no key; its text comes through phoneInput.
      if (consolePage.startAgain || !consolePage.screenHasKeys() || event.isComposing ||
          event.key === 'Unidentified' || event.key === 'Process') {
        return;
      }
      const press = earlyKeys.pressOf(event);
      // Until the program runs, the keys that type or edit are kept for it.
      if (!consolePage.host) {
        if (earlyKeys.mayKeep(event)) {
          consolePage.earlyKeys.push(press);
          event.preventDefault();
        }
        return;
      }
      consolePage.startSound();
      const use = consolePage.sendKey(press);
      if (use === 0 || use === 4) {
        return;
      }
      event.preventDefault();
      if (use === 2) {
        consolePage.toggleFullscreen();
      } else if (use === 3) {
        consolePage.leaveScreen();
      }
    },

    // The text input that a phone's on-screen keyboard types into: each character becomes a
    // key press, and the input keeps only its one blank, so that Backspace has something to
    // delete.
    phoneInput: function (event) {
      // A word the keyboard composes comes whole at the composition's end.
      if (event.inputType === 'insertCompositionText') {
        return;
      }
      event.preventDefault();
      const named = {deleteContentBackward: 'Backspace', insertLineBreak: 'Enter',
                     insertParagraph: 'Enter'}[event.inputType];
      consolePage.typeOnPhone(named ? [named] : Array.from(event.data || ''));
    },

    phoneComposed: function (event) {
      consolePage.typeOnPhone(Array.from(event.data || ''));
      event.target.value = ' ';
    },

    typeOnPhone: function (keys) {
      if (!consolePage.host) {
        return;
      }
      consolePage.startSound();
      for (const key of keys) {
        consolePage.sendKey({key, code: '', modifiers: 8});
      }
    },

    // A touch opens the phone's keyboard; a mouse gives the keyboard back to the screen.
    pointerDown: function (event) {
      if (event.target.closest('button')) {
        return;
      }
      if (event.pointerType === 'touch' || event.pointerType === 'pen') {
        // No mouse press follows to give the focus to the screen instead.
        event.preventDefault();
        const phoneKeys = consolePage.element('phone-keys');
        // Out of the accessibility tree and the tab order until a touch asks for it.
        phoneKeys.hidden = false;
        phoneKeys.focus();
      } else {
        consolePage.focusScreen();
      }
    },

    leaveScreen: function () {
      consolePage.element('page-controls').querySelector('a, button:not([disabled])').focus();
    },

    startSound: function () {
      const AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!consolePage.audio && AudioContextType) {
        consolePage.audio = new AudioContextType();
        consolePage.audio.suspend();
      }
    },

    toggleFullscreen: function () {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen();
      }
    },

    makeScreenRows: function () {
      const text = consolePage.element('screen-text');
      for (let row = 0; row < 25; ++row) {
        const line = document.createElement('div');
        text.append(line);
        consolePage.screenRows.push(line);
      }
    },

    copyScreenText: function () {
      const text = consolePage.screenRows.map(row => row.textContent).join('\n')
        .replace(/\n+$/, '\n');
      navigator.clipboard.writeText(text).catch(() => {});
    },

    // What changed since the last summary, given at once when the last is a second old.
    announceSoon: function () {
      if (consolePage.announcementDue) {
        return;
      }
      const waitMs = Math.max(0, consolePage.lastAnnouncementMs + 1000 - performance.now());
      consolePage.announcementDue = setTimeout(consolePage.announce, waitMs);
    },

    announce: function () {
      consolePage.announcementDue = null;
      consolePage.lastAnnouncementMs = performance.now();
      const lines = consolePage.unannouncedLines;
      let summary;
      if (lines > 0) {
        const last = consolePage.printed.length ?
        consolePage.printed[consolePage.printed.length - 1] : '';
        summary = `${lines === 1 ? 'One line' : `${lines} lines`} printed, the last: ${last}`;
      } else {
        summary = [...consolePage.unannouncedRows.entries()].sort((a, b) => a[0] - b[0])
          .map(entry => entry[1]).filter(text => text.trim() !== '').join('\n');
      }
      consolePage.unannouncedLines = 0;
      consolePage.unannouncedRows.clear();
      consolePage.element('announcements').textContent = summary;
    },

    showPrinted: function () {
      const lines = consolePage.element('printer-lines');
      if (consolePage.unshownLines.length) {
        lines.append(consolePage.unshownLines.join(''));
        consolePage.unshownLines = [];
        lines.scrollTop = lines.scrollHeight;
      }
      consolePage.element('printer-save').disabled = consolePage.printed.length === 0;
    },

    savePrinted: function () {
      const text = consolePage.printed.map(line => line + '\n').join('');
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], {type: 'text/plain;charset=utf-8'}));
      link.download = consolePage.programName().toLowerCase() + '-printer.txt';
      link.click();
      URL.revokeObjectURL(link.href);
    },

    clearPrinted: function () {
      consolePage.printed = [];
      consolePage.unshownLines = [];
      consolePage.element('printer-lines').textContent = '';
      consolePage.showPrinted();
    },

    // Printed lines would be lost with the page.
    beforeUnload: function (event) {
      if (consolePage.printed.length) {
        event.preventDefault();
        event.returnValue = '';
      }
    },

    // A button does its work and gives the keyboard back to the screen.
    onClick: function (id, action) {
      consolePage.element(id).addEventListener('click', () => {
        action();
        consolePage.focusScreen();
      });
    },

    pressStartAgain: function () {
      const startAgain = consolePage.startAgain;
      if (startAgain) {
        consolePage.startAgain = null;
        consolePage.element('end-notice').hidden = true;
        startAgain();
      }
    },

    nextTurn: function (then) {
      if (!consolePage.turns) {
        consolePage.turns = new MessageChannel();
        consolePage.turns.port1.onmessage = () => {
          const turn = consolePage.turn;
          consolePage.turn = null;
          turn();
        };
      }
      consolePage.turn = then;
      consolePage.turns.port2.postMessage(null);
    },
  },

  webPageOpen__deps: ['$consolePage'],
  webPageOpen: function (host) {
    consolePage.host = host;
    consolePage.element('loading').hidden = true;
    for (const press of consolePage.earlyKeys) {
      consolePage.sendKey(press);
    }
    consolePage.earlyKeys = [];
  },

  webPagePresent__deps: ['$consolePage'],
  webPagePresent: function (rgba, leftPx, topPx, widthPx, heightPx) {
    const canvas = consolePage.pixels.canvas;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, canvas.width * canvas.height * 4);
    consolePage.pixels.putImageData(new ImageData(pixels, canvas.width, canvas.height), 0, 0,
                                    leftPx, topPx, widthPx, heightPx);
    const undrawn = consolePage.undrawn ||
      {left: leftPx, top: topPx, right: leftPx + widthPx, bottom: topPx + heightPx};
    if (!consolePage.undrawn) {
      requestAnimationFrame(consolePage.drawScreen);
    }
    consolePage.undrawn = {
      left: Math.min(undrawn.left, leftPx), top: Math.min(undrawn.top, topPx),
      right: Math.max(undrawn.right, leftPx + widthPx),
      bottom: Math.max(undrawn.bottom, topPx + heightPx),
    };
  },

  webPageWaitForKey__deps: ['$consolePage'],
  webPageWaitForKey: function (timeoutMs) {
    Asyncify.handleSleep(wakeUp => {
      // Either the timer or a key ends the wait, once; a late call finds another wait's wake.
      const done = () => {
        if (consolePage.wake !== done) {
          return;
        }
        consolePage.wake = null;
        clearTimeout(timer);
        wakeUp();
      };
      const timer = setTimeout(done, timeoutMs);
      consolePage.wake = done;
    });
  },

  // A message to itself comes back after the events and the painting that wait, without the
  // least delay that timers have.
  webPageYield__deps: ['$consolePage'],
  webPageYield: function () {
    Asyncify.handleSleep(wakeUp => consolePage.nextTurn(wakeUp));
  },

  // The wall clock of the page's zone, read from a date shifted by the zone's offset.
  webPageLocalTime__deps: ['$consolePage'],
  webPageLocalTime: function (fields) {
    const nowMs = new Date().getTime();
    const now = new Date(nowMs + 1000 * consolePage.offsetSecondsAt(nowMs / 1000));
    HEAP32.set([now.getUTCFullYear(), now.getUTCMonth() + 1, now.getUTCDate(), now.getUTCHours(),
                now.getUTCMinutes(), now.getUTCSeconds(),
                Math.floor(now.getUTCMilliseconds() / 10)], fields >> 2);
  },

  webPageBeep__deps: ['$consolePage'],
  webPageBeep: function (toneHz, durationMs) {
    const audio = consolePage.audio;
    const nowMs = performance.now();
    // A beep still sounding is not lengthened: a run of refused keys gives one tone.
    if (!audio || nowMs < consolePage.beepEndsAtMs) {
      return;
    }
    consolePage.beepEndsAtMs = nowMs + durationMs;
    audio.resume().then(() => {
      const tone = audio.createOscillator();
      tone.type = 'square';
      tone.frequency.value = toneHz;
      const volume = audio.createGain();
      volume.gain.value = 0.1;
      tone.connect(volume).connect(audio.destination);
      const start = audio.currentTime;
      tone.start(start);
      tone.stop(start + durationMs / 1000);
      tone.onended = () => {
        if (performance.now() >= consolePage.beepEndsAtMs) {
          audio.suspend();
        }
      };
    }, () => {});
  },

  webPagePrint__deps: ['$consolePage'],
  webPagePrint: function (utf8Line) {
    const line = UTF8ToString(utf8Line);
    consolePage.printed.push(line);
    if (consolePage.unshownLines.length === 0) {
      requestAnimationFrame(consolePage.showPrinted);
    }
    consolePage.unshownLines.push(line + '\n');
    consolePage.unannouncedLines += 1;
    consolePage.announceSoon();
  },

  // Only the rows that changed are replaced, so that a screen reader hears what is new.  A
  // clock that ticks is no news: it stays readable in the screen's text.
  webPageShowText__deps: ['$consolePage'],
  webPageShowText: function (utf8Rows) {
    const rows = UTF8ToString(utf8Rows).split('\n');
    const withoutClock = text => text.replace(/\d\d:\d\d:\d\d/g, '');
    consolePage.screenRows.forEach((element, row) => {
      const before = element.textContent;
      if (before !== rows[row]) {
        element.textContent = rows[row];
        if (withoutClock(before) !== withoutClock(rows[row])) {
          consolePage.unannouncedRows.set(row, rows[row]);
          consolePage.announceSoon();
        }
      }
    });
  },

  webPageWaitForStartAgain__deps: ['$consolePage'],
  webPageWaitForStartAgain: function (utf8Notice) {
    Asyncify.handleSleep(wakeUp => {
      consolePage.element('end-text').textContent = UTF8ToString(utf8Notice);
      consolePage.element('end-notice').hidden = false;
      consolePage.element('start-again').focus();
      consolePage.startAgain = () => {
        consolePage.focusScreen();
        wakeUp();
      };
    });
  },
});

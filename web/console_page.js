// The page side of the web host (hosts/web/web_host.cpp): the screen canvas, the keyboard, the
// clock, the beep, the printer panel, the screen's text for screen readers and the notice at the
// end of a run.  Linked into each program with --js-library; the page's elements are in
// program.html.in.  consolePage.start runs as soon as the program's script is read, before its
// WebAssembly has come.

mergeInto(LibraryManager.library, {
  $consolePage__postset: 'consolePage.start();',
  $consolePage: {
    host: 0,
    context: null,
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

    element: function (id) {
      return document.getElementById(id);
    },

    start: function () {
      Module['instantiateWasm'] = consolePage.instantiate;
      Module['onAbort'] = consolePage.stopped;
      document.addEventListener('keydown', consolePage.keyDown);
      const phoneKeys = consolePage.element('phone-keys');
      phoneKeys.addEventListener('beforeinput', consolePage.phoneInput);
      phoneKeys.addEventListener('compositionend', consolePage.phoneComposed);
      phoneKeys.value = ' ';
      consolePage.element('screen-area').addEventListener('pointerdown', consolePage.pointerDown);
      window.addEventListener('beforeunload', consolePage.beforeUnload);
      consolePage.onClick('copy-screen', consolePage.copyScreenText);
      consolePage.onClick('printer-save', consolePage.savePrinted);
      consolePage.onClick('printer-clear', consolePage.clearPrinted);
      consolePage.onClick('start-again', consolePage.pressStartAgain);
      consolePage.makeScreenRows();
      consolePage.followPixelRatio();
      if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('service_worker.js').catch(() => {});
      }
      consolePage.focusScreen();
    },

    // The WebAssembly file, fetched here so that a failed load can say why.
    instantiate: function (imports, receive) {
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
      return {};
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

    // The screen's size in CSS pixels is at least one device pixel for each of its own, so that
    // no row or column of it can be lost in the scaling.
    followPixelRatio: function () {
      const ratio = window.devicePixelRatio || 1;
      document.documentElement.style.setProperty('--device-px', `${1 / ratio}px`);
      matchMedia(`(resolution: ${ratio}dppx)`)
        .addEventListener('change', consolePage.followPixelRatio, {once: true});
    },

    // Keys go to the program while the screen has the keyboard; the page's buttons and links
    // keep theirs.
    screenHasKeys: function () {
      const focused = document.activeElement;
      return !focused || focused === document.body || focused.id === 'screen' ||
        focused.id === 'phone-keys';
    },

    textSelected: function () {
      const selection = window.getSelection();
      return Boolean(selection && !selection.isCollapsed && selection.toString() !== '');
    },

    keyPress: function (event) {
      return {key: event.key, code: event.code,
              modifiers: (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) |
                (event.metaKey ? 4 : 0) | (event.getModifierState('NumLock') ? 8 : 0) |
                (event.shiftKey ? 16 : 0) | (consolePage.textSelected() ? 32 : 0)};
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

    // Until the program runs, the keys that type or edit are kept for it.
    mayTakeEarly: function (event) {
      return (event.key.length === 1 && !event.ctrlKey && !event.metaKey) ||
        ['Enter', 'Backspace', 'Tab'].includes(event.key);
    },

    keyDown: function (event) {
      // A phone's keyboard names no key; its text comes through phoneInput.
      if (consolePage.startAgain || !consolePage.screenHasKeys() || event.isComposing ||
          event.key === 'Unidentified' || event.key === 'Process') {
        return;
      }
      const press = consolePage.keyPress(event);
      if (!consolePage.host) {
        if (consolePage.mayTakeEarly(event)) {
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
        consolePage.element('phone-keys').focus();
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
    // Desynchronized: a change of the screen goes out without a whole frame of the page, which
    // keeps the clock's tick on the chart cheap for the renderer.
    consolePage.context = consolePage.element('screen').getContext('2d', {alpha: false,
                                                                         desynchronized: true});
    for (const press of consolePage.earlyKeys) {
      consolePage.sendKey(press);
    }
    consolePage.earlyKeys = [];
  },

  webPagePresent__deps: ['$consolePage'],
  webPagePresent: function (rgba, leftPx, topPx, widthPx, heightPx) {
    const canvas = consolePage.context.canvas;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, canvas.width * canvas.height * 4);
    consolePage.context.putImageData(new ImageData(pixels, canvas.width, canvas.height), 0, 0,
                                     leftPx, topPx, widthPx, heightPx);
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

  webPageLocalTime: function (fields) {
    const now = new Date();
    HEAP32.set([now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(),
                now.getMinutes(), now.getSeconds(), Math.floor(now.getMilliseconds() / 10)],
               fields >> 2);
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
  },

  // Only the rows that changed are replaced, so that a screen reader hears what is new.
  webPageShowText__deps: ['$consolePage'],
  webPageShowText: function (utf8Rows) {
    const rows = UTF8ToString(utf8Rows).split('\n');
    consolePage.screenRows.forEach((element, row) => {
      if (element.textContent !== rows[row]) {
        element.textContent = rows[row];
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

// The page side of the web host (hosts/web/web_host.cpp): the screen canvas, the keyboard, the
// clock, the beep, the printer panel and the notice at the end of a run.  Linked into each
// program with --js-library; the page's elements are in program.html.in.

mergeInto(LibraryManager.library, {
  $consolePage: {
    host: 0,
    context: null,
    // Ends the current wait for a key early.
    wake: null,
    // Created at the first key press: browsers let a page make sound only after a gesture.
    audio: null,
    beepEndsAt: 0,
    printed: [],
    // While the end notice shows, keys belong to the page and its "Start again" button.
    startAgain: null,

    element: function (id) {
      return document.getElementById(id);
    },

    focusScreen: function () {
      consolePage.element('screen').focus();
    },

    modifiers: function (event) {
      return (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.metaKey ? 4 : 0) |
        (event.getModifierState('NumLock') ? 8 : 0);
    },

    startSound: function () {
      const AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!consolePage.audio && AudioContextType) {
        consolePage.audio = new AudioContextType();
      } else if (consolePage.audio && consolePage.audio.state === 'suspended') {
        consolePage.audio.resume();
      }
    },

    toggleFullscreen: function () {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen();
      }
    },

    keyDown: function (event) {
      if (!consolePage.host || consolePage.startAgain) {
        return;
      }
      consolePage.startSound();
      const stack = stackSave();
      const use = _webHostKeyDown(consolePage.host, allocateUTF8OnStack(event.key),
                                  allocateUTF8OnStack(event.code),
                                  consolePage.modifiers(event));
      stackRestore(stack);
      if (use === 0) {
        return;
      }
      event.preventDefault();
      if (use === 2) {
        consolePage.toggleFullscreen();
      }
      // The program goes on after this handler, not inside it.
      const wake = consolePage.wake;
      if (wake) {
        queueMicrotask(wake);
      }
    },

    savePrinted: function () {
      const text = consolePage.printed.map(line => line + '\n').join('');
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], {type: 'text/plain;charset=utf-8'}));
      link.download = document.title.toLowerCase() + '-printer.txt';
      link.click();
      URL.revokeObjectURL(link.href);
    },

    clearPrinted: function () {
      consolePage.printed = [];
      consolePage.element('printer-lines').textContent = '';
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
  },

  webPageOpen__deps: ['$consolePage'],
  webPageOpen: function (host) {
    consolePage.host = host;
    consolePage.element('loading').hidden = true;
    consolePage.context = consolePage.element('screen').getContext('2d', {alpha: false});
    document.addEventListener('keydown', consolePage.keyDown);
    consolePage.onClick('printer-save', consolePage.savePrinted);
    consolePage.onClick('printer-clear', consolePage.clearPrinted);
    consolePage.onClick('start-again', consolePage.pressStartAgain);
    consolePage.focusScreen();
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

  webPageLocalTime: function (fields) {
    const now = new Date();
    HEAP32.set([now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(),
                now.getMinutes(), now.getSeconds(), Math.floor(now.getMilliseconds() / 10)],
               fields >> 2);
  },

  webPageBeep__deps: ['$consolePage'],
  webPageBeep: function (toneHz, durationMs) {
    const audio = consolePage.audio;
    // A beep still sounding is not lengthened: a run of refused keys gives one tone.
    if (!audio || audio.state !== 'running' || audio.currentTime < consolePage.beepEndsAt) {
      return;
    }
    const tone = audio.createOscillator();
    tone.type = 'square';
    tone.frequency.value = toneHz;
    const volume = audio.createGain();
    volume.gain.value = 0.1;
    tone.connect(volume).connect(audio.destination);
    const start = audio.currentTime;
    consolePage.beepEndsAt = start + durationMs / 1000;
    tone.start(start);
    tone.stop(consolePage.beepEndsAt);
  },

  webPagePrint__deps: ['$consolePage'],
  webPagePrint: function (utf8Line) {
    const line = UTF8ToString(utf8Line);
    consolePage.printed.push(line);
    const lines = consolePage.element('printer-lines');
    lines.append(line + '\n');
    lines.scrollTop = lines.scrollHeight;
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

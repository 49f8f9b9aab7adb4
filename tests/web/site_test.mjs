// The site in headless Chromium: each program's page from a local server, typed into through
// the DevTools protocol, its screen compared with the desktop tests' golden images.  Every test
// runs twice: with the site at the server's root and in a subfolder of it.
// Run: node --test tests/web/site_test.mjs (SITE_DIR defaults to build-web/site).

import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync}
  from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {launchChromium, startServer} from './browser.mjs';
import {axTexts, pressCtrl, printedLineCount, screenSampledLike, screenText}
  from './page_reading.mjs';
import {fixClock, goldenDir, openProgram, typeKeys, waitFor, waitForGolden, waitForProgram}
  from './program_page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const siteDir = path.resolve(process.env.SITE_DIR ?? path.join(repo, 'build-web/site'));
const outputDir = path.join(path.dirname(siteDir), 'site-test-output');

// P 3000 from 9 December 1992 in the desktop window under Xvfb, at its default scale:
// DESKTOP_PRINT_RUN_MS when it is set, else measured now by tests/web/desktop_print_run when the
// native build and Xvfb are there, else the figure it gave on an idle machine of the kind the
// tests run on.
function desktopPrintRun() {
  if (process.env.DESKTOP_PRINT_RUN_MS) {
    return Number(process.env.DESKTOP_PRINT_RUN_MS);
  }
  const program = path.join(repo, 'build/tidewell');
  if (existsSync(program)) {
    const run = spawnSync(path.join(repo, 'tests/web/desktop_print_run'), [program],
                          {encoding: 'utf8', timeout: 60000});
    const measured = /desktop P 3000: (\d+) ms/.exec(run.stdout ?? '');
    if (measured) {
      return Number(measured[1]);
    }
  }
  return 1700;
}

let desktopPrintRunMs;

let chromium;
let scratch;

before(async () => {
  desktopPrintRunMs = desktopPrintRun();
  console.log(`# P 3000 in the desktop window: ${desktopPrintRunMs} ms`);
  chromium = await launchChromium();
  scratch = mkdtempSync(path.join(tmpdir(), 'site-test-'));
});

after(async () => {
  await chromium?.close();
  rmSync(scratch, {recursive: true, force: true});
});

// The notice's text, or null while it is hidden.
function endNotice(page) {
  return page.evaluate(() => document.getElementById('end-notice').hidden ?
                               null : document.getElementById('end-text').textContent);
}

function printerLines(page) {
  return page.$eval('#printer-lines', lines => lines.textContent.split('\n').slice(0, -1));
}

function focusedId(page) {
  return page.evaluate(() => document.activeElement.id);
}

async function typeDate(page) {
  await typeKeys(page, '1992\n12\n9\n');
  await waitForGolden(page, 'chart_menu_1992_12_09', outputDir);
}

async function startPrintRun(page, count) {
  await typeDate(page);
  await typeKeys(page, 'p');
  await waitFor(page, () => document.getElementById('screen-text').textContent
                              .includes('Print how many next full Moons'));
  await typeKeys(page, `${count}`);
  await page.keyboard.press('Enter');
}

function siteTests(where, folder) {
  let server;
  let base;

  before(async () => {
    server = await startServer(folder.root);
    base = `${server.origin}${folder.path}`;
  });

  after(() => server?.stop());

  const open = (program, options) => openProgram(chromium.browser, base, program, options);

  test(`the title page matches the golden image, with the keyboard on the screen (${where})`,
       async () => {
    const {page, requests, errors} = await open('tidewell');
    await waitForGolden(page, 'title_page', outputDir);
    assert.equal(await focusedId(page), 'screen');
    assert.deepEqual(requests.filter(url => !url.startsWith(`${server.origin}/`)), []);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`the chart of 9 December 1992 with its menu matches the golden image (${where})`,
       async () => {
    const {page} = await open('tidewell');
    await typeDate(page);
    await page.close();
  });

  test(`I shows the four information pages of the golden images (${where})`, async () => {
    const {page} = await open('tidewell');
    await typeDate(page);
    for (let pageNumber = 1; pageNumber <= 4; ++pageNumber) {
      await typeKeys(page, pageNumber === 1 ? 'i' : 'x');
      await waitForGolden(page, `info_page_${pageNumber}`, outputDir);
    }
    await typeKeys(page, 'x');
    await waitForGolden(page, 'chart_menu_1992_12_09', outputDir);
    await page.close();
  });

  test(`P with 3 prints three lines in the panel; Save and Clear (${where})`, async () => {
    const {page} = await open('tidewell');
    assert.equal(await page.$eval('#printer-save', button => button.disabled), true);
    await typeKeys(page, '1990\n3\n1\np3\n');
    const lines = ['Full Moon -  11  March  1990 ', 'Full Moon -  9  April  1990 ',
                   'Full Moon -  9  May  1990 '];
    await waitFor(page, count => document.getElementById('printer-lines').textContent
                                   .split('\n').length > count, lines.length);
    assert.deepEqual(await printerLines(page), lines);

    const downloads = mkdtempSync(path.join(scratch, 'downloads-'));
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await page.click('#printer-save');
    for (let tries = 0; readdirSync(downloads).filter(f => f.endsWith('.txt')).length === 0;
         ++tries) {
      assert.ok(tries < 100, 'no download of the printed lines');
      await new Promise(resolve => setTimeout(resolve, 50));
    }
    const saved = readFileSync(path.join(downloads, 'tidewell-printer.txt'), 'utf8');
    assert.equal(saved, lines.map(line => `${line}\n`).join(''));
    assert.equal(await focusedId(page), 'screen');

    await page.click('#printer-clear');
    assert.deepEqual(await printerLines(page), []);
    assert.equal(await page.$eval('#printer-save', button => button.disabled), true);
    await page.close();
  });

  test(`P 3000 leaves the page live, shows its lines as they come and ends in time (${where})`,
       async () => {
    const {page} = await open('tidewell');
    await startPrintRun(page, 3000);
    const startMs = Date.now();
    let slowestAnswerMs = 0;
    const countsSeen = new Set();
    for (let lines = 0; lines < 3000;) {
      const askedMs = Date.now();
      lines = await printedLineCount(page);
      slowestAnswerMs = Math.max(slowestAnswerMs, Date.now() - askedMs);
      countsSeen.add(lines);
      assert.ok(Date.now() - startMs < 4 * desktopPrintRunMs, `only ${lines} lines printed`);
      await new Promise(resolve => setTimeout(resolve, 20));
    }
    const runMs = Date.now() - startMs;
    assert.ok(slowestAnswerMs < 100, `the page took ${slowestAnswerMs} ms to answer`);
    assert.ok([...countsSeen].filter(count => count > 0 && count < 3000).length >= 5,
              `lines seen: ${[...countsSeen].join(', ')}`);
    assert.ok(runMs < 2 * desktopPrintRunMs, `the run took ${runMs} ms`);
    console.log(`# P 3000 in the page: ${runMs} ms; slowest answer ${slowestAnswerMs} ms`);
    await page.close();
  });

  test(`Ctrl+C during a printing run ends it at once with *Break* (${where})`, async () => {
    const {page} = await open('tidewell');
    await startPrintRun(page, 3000);
    await waitFor(page, () => document.getElementById('printer-lines').textContent
                                .split('\n').length > 100);
    await pressCtrl(page, 'c');
    await waitFor(page, () => !document.getElementById('end-notice').hidden);
    assert.equal(await endNotice(page), 'Tidewell has ended: *Break*.');
    const linesAtBreak = await printedLineCount(page);
    assert.ok(linesAtBreak < 3000, `${linesAtBreak} lines`);
    assert.match(await screenText(page), /\*Break\*/);
    await page.close();
  });

  test(`Ctrl+C breaks the program and the notice gives the message (${where})`, async () => {
    const {page} = await open('quillmark');
    await typeKeys(page, '12');
    await pressCtrl(page, 'c');
    await waitFor(page, () => !document.getElementById('end-notice').hidden);
    assert.equal(await endNotice(page), 'Quillmark has ended: *Break*.');
    await page.close();
  });

  test(`Ctrl+C over text selected in the panel copies it and the program goes on (${where})`,
       async () => {
    await chromium.browser.defaultBrowserContext()
      .overridePermissions(server.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const {page} = await open('quillmark');
    await typeKeys(page, '48000\np\n');
    await waitFor(page, () => document.getElementById('printer-lines').textContent
                                .includes('48000 = XLVMMM'));
    await page.evaluate(() => {
      const text = document.getElementById('printer-lines').firstChild;
      const start = text.textContent.indexOf('48000');
      const range = document.createRange();
      range.setStart(text, start);
      range.setEnd(text, start + '48000 = XLVMMM'.length);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
    });
    assert.equal(await focusedId(page), 'screen');
    await pressCtrl(page, 'c', ['copy']);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '48000 = XLVMMM');
    await page.evaluate(() => getSelection().removeAllRanges());
    await typeKeys(page, '1234567\n');
    await waitForGolden(page, 'quillmark_1234567', outputDir);
    assert.equal(await endNotice(page), null);
    await page.close();
  });

  test(`Ctrl+Shift+C never breaks (${where})`, async () => {
    const {page} = await open('quillmark');
    await page.keyboard.down('Shift');
    await pressCtrl(page, 'C');
    await page.keyboard.up('Shift');
    await typeKeys(page, '1234567\n');
    await waitForGolden(page, 'quillmark_1234567', outputDir);
    assert.equal(await endNotice(page), null);
    await page.close();
  });

  test(`only the keys the programs use are kept from the browser (${where})`, async () => {
    const {page} = await open('quillmark');
    await page.evaluate(() => {
      window.keptKeys = [];
      window.addEventListener('keydown', event => {
        window.keptKeys.push([event.key, event.defaultPrevented]);
      });
    });
    for (const key of ['F11', 'F12', 'Escape', '1']) {
      await page.keyboard.press(key);
    }
    await page.keyboard.down('Alt');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.up('Alt');
    const kept = Object.fromEntries((await page.evaluate(() => window.keptKeys))
      .filter(([key]) => key !== 'Alt'));
    assert.deepEqual(kept, {F11: false, F12: false, Escape: false, 1: true, ArrowLeft: false});
    await page.close();
  });

  test(`F6 takes the keyboard off the screen and Tab reaches Save as text (${where})`,
       async () => {
    const {page} = await open('tidewell');
    assert.match(await page.$eval('#keyboard-help', help => help.textContent), /F6/);
    await typeKeys(page, '1990\n3\n1\np3\n');
    await waitFor(page, () => !document.getElementById('printer-save').disabled);
    await page.keyboard.press('F6');
    assert.notEqual(await focusedId(page), 'screen');
    for (let tabs = 0; tabs < 3 && await focusedId(page) !== 'printer-save'; ++tabs) {
      await page.keyboard.press('Tab');
    }
    assert.equal(await focusedId(page), 'printer-save');
    await page.close();
  });

  test(`the accessibility tree holds the prompt, and the chart's weekday line (${where})`,
       async () => {
    const {page} = await open('tidewell');
    await waitForGolden(page, 'title_page', outputDir);
    await waitFor(page, () => document.getElementById('screen-text').textContent
                                .includes('Enter the year'));
    const prompt = 'Enter the year or just press Enter for computer\'s date:';
    assert.ok((await axTexts(page)).some(text => text.includes(prompt)));
    await typeDate(page);
    await waitFor(page, () => document.getElementById('screen-text').textContent
                                .includes('Wednesday'));
    const chartTexts = await axTexts(page);
    assert.ok(chartTexts.some(text => /Wednesday, 9 December,1992/.test(text)),
              chartTexts.join('\n'));

    await chromium.browser.defaultBrowserContext()
      .overridePermissions(server.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.click('#copy-screen');
    await waitFor(page, async () => (await navigator.clipboard.readText()) !== '');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(copied.split('\n')[0], /VORNE MOON PHASE CHART > Wednesday, 9 December,1992$/);
    assert.equal(await focusedId(page), 'screen');
    await page.close();
  });

  test(`the screen's text stays quiet while the cursor blinks (${where})`, async () => {
    const {page} = await open('quillmark');
    await typeKeys(page, '123');
    await page.keyboard.press('ArrowLeft');
    await waitFor(page, () => document.getElementById('screen-text').textContent.includes('123'));
    await page.evaluate(() => {
      window.textChanges = 0;
      new MutationObserver(changes => { window.textChanges += changes.length; })
        .observe(document.getElementById('screen-text'),
                 {subtree: true, childList: true, characterData: true});
    });
    await new Promise(resolve => setTimeout(resolve, 2500));
    assert.equal(await page.evaluate(() => window.textChanges), 0);
    await page.close();
  });

  for (const [width, height] of [[800, 600], [640, 480]]) {
    test(`at ${width} x ${height} the screen shows every pixel of the chart (${where})`,
         async () => {
      const {page} = await open('tidewell', {viewport: {width, height}});
      await typeDate(page);
      const box = await page.$eval('#screen', canvas => {
        const rect = canvas.getBoundingClientRect();
        return {width: rect.width, height: rect.height};
      });
      assert.ok(box.width >= 640 && box.height >= 480, JSON.stringify(box));
      assert.equal(await screenSampledLike(page, path.join(goldenDir, 'chart_menu_1992_12_09.png'),
                                           outputDir), 0);
      await page.close();
    });
  }

  test(`keys typed while the program loads are taken (${where})`, async () => {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    let releaseProgram;
    const held = new Promise(resolve => { releaseProgram = resolve; });
    page.on('request', request => {
      if (request.url().endsWith('.wasm')) {
        held.then(() => request.continue());
      } else {
        request.continue();
      }
    });
    await page.goto(`${base}/quillmark.html`);
    await typeKeys(page, '1234567\n');
    assert.equal(await page.$eval('#loading', notice => notice.hidden), false);
    releaseProgram();
    await waitForGolden(page, 'quillmark_1234567', outputDir);
    await context.close();
  });

  test(`a tap on the screen opens a phone's keyboard, which types into the program (${where})`,
       async () => {
    const {page} = await open('quillmark', {viewport: {width: 800, height: 1000, hasTouch: true,
                                                       isMobile: true}});
    await page.tap('#screen');
    assert.equal(await focusedId(page), 'phone-keys');
    for (const character of '1234567') {
      await page.keyboard.sendCharacter(character);
    }
    await page.keyboard.press('Enter');
    await waitForGolden(page, 'quillmark_1234567', outputDir);
    await page.close();
  });

  test(`the panel holds the longest line unwrapped; leaving asks while it has lines (${where})`,
       async () => {
    const {page} = await open('quillmark');
    const leavingAsks = () => page.evaluate(() => {
      const leaving = new Event('beforeunload', {cancelable: true});
      dispatchEvent(leaving);
      return leaving.defaultPrevented;
    });
    assert.equal(await leavingAsks(), false);
    await typeKeys(page, '9888888\np\n');
    const numeral = '9888888 = MMMMMMMMMDCCCLXXXVMMMDCCCLXXXVIII';
    await waitFor(page, line => document.getElementById('printer-lines').textContent
                                  .includes(line), numeral);
    const [bars, line] = await printerLines(page);
    assert.equal(line, numeral);
    assert.equal(line.length, 43);
    const panel = await page.$eval('#printer-lines', lines => ({
      scrollWidth: lines.scrollWidth, clientWidth: lines.clientWidth,
      font: getComputedStyle(lines).fontFamily}));
    assert.ok(panel.scrollWidth <= panel.clientWidth, JSON.stringify(panel));
    assert.equal(panel.font, 'monospace');
    assert.ok(bars.trim().length > 0 && bars.length <= line.length);
    assert.equal(await leavingAsks(), true);
    await page.click('#printer-clear');
    assert.equal(await leavingAsks(), false);
    await page.close();
  });

  test(`Quillmark after 1234567 matches the golden image (${where})`, async () => {
    const {page} = await open('quillmark');
    await typeKeys(page, '1234567\n');
    await waitForGolden(page, 'quillmark_1234567', outputDir);
    await page.close();
  });

  test(`Q ends Tidewell, the page says so and Start again starts it anew (${where})`,
       async () => {
    const {page} = await open('tidewell');
    await waitForGolden(page, 'title_page', outputDir);
    await typeKeys(page, 'q\n');
    await waitFor(page, () => !document.getElementById('end-notice').hidden);
    assert.equal(await endNotice(page), 'Tidewell has ended.');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Start again');
    await page.keyboard.press('Enter');
    assert.equal(await endNotice(page), null);
    await waitForGolden(page, 'title_page', outputDir);
    await page.close();
  });

  test(`each page has a description, an icon and a way back to the index (${where})`,
       async () => {
    for (const name of ['index', 'tidewell', 'quillmark']) {
      const page = await chromium.browser.newPage();
      await page.goto(`${base}/${name}.html`);
      const head = await page.evaluate(() => ({
        description: document.querySelector('meta[name=description]')?.content ?? '',
        icon: document.querySelector('link[rel=icon]')?.href ?? '',
        back: document.querySelector('a[href="index.html"]') !== null,
      }));
      assert.ok(head.description.length > 20, name);
      const icon = await page.evaluate(async url => (await fetch(url)).headers
                                         .get('content-type'), head.icon);
      assert.equal(icon, 'image/png', name);
      assert.equal(head.back, name !== 'index', name);
      await page.close();
    }
  });

  test(`Chromium finds both program pages installable (${where})`, async () => {
    for (const program of ['tidewell', 'quillmark']) {
      const {page} = await open(program);
      const session = await page.createCDPSession();
      let errors;
      for (let tries = 0; tries < 50; ++tries) {
        ({installabilityErrors: errors} = await session.send('Page.getInstallabilityErrors'));
        if (errors.length === 0) {
          break;
        }
        await new Promise(resolve => setTimeout(resolve, 100));
      }
      assert.deepEqual(errors, [], program);
      await page.close();
    }
  });

  test(`after one load both programs start again with the network off (${where})`,
       async () => {
    const offlineServer = await startServer(folder.root);
    const offlineBase = `${offlineServer.origin}${folder.path}`;
    const context = await chromium.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await fixClock(page);
      await page.goto(`${offlineBase}/tidewell.html`);
      await waitForProgram(page);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                 {timeout: 10000});
      offlineServer.stop();
      await page.setOfflineMode(true);
      await page.reload();
      await waitForProgram(page);
      await waitForGolden(page, 'title_page', outputDir);
      await page.goto(`${offlineBase}/quillmark.html`);
      await waitForProgram(page);
      await typeKeys(page, '1234567\n');
      await waitForGolden(page, 'quillmark_1234567', outputDir);
      // The page's query picks the true Moon; the kept page serves it too.
      await page.goto(`${offlineBase}/tidewell.html?true-moon`);
      await waitForProgram(page);
      assert.equal(await page.title(), 'Tidewell - the true Moon');
    } finally {
      await context.close();
      offlineServer.stop();
    }
  });
}

describe('the site at the root of its server', () => {
  siteTests('at the root', {root: siteDir, path: ''});
});

describe('the site in a subfolder', () => {
  const root = mkdtempSync(path.join(tmpdir(), 'site-folder-'));
  symlinkSync(siteDir, path.join(root, 'programs'));
  after(() => rmSync(root, {recursive: true, force: true}));
  siteTests('in a subfolder', {root, path: '/programs'});
});

test('a missing WebAssembly file shows why on the page', async () => {
  const copy = mkdtempSync(path.join(tmpdir(), 'site-without-wasm-'));
  cpSync(siteDir, copy, {recursive: true});
  rmSync(path.join(copy, 'tidewell.wasm'));
  const server = await startServer(copy);
  const context = await chromium.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(`${server.origin}/tidewell.html`);
    await waitFor(page, () => document.getElementById('loading').classList.contains('failed'));
    const notice = await page.$eval('#loading', element => element.textContent);
    assert.match(notice, /^Tidewell could not be loaded: tidewell\.wasm is missing.*404/);
  } finally {
    await context.close();
    server.stop();
    rmSync(copy, {recursive: true, force: true});
  }
});

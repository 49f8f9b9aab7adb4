// SPDX-License-Identifier: MIT
// The site in headless Chromium: each program's page from a local server, typed into through
// the DevTools protocol, its screen compared with the desktop tests' golden images.  Every test
// runs twice: with the site at the server's root and in a subfolder of it.
// Run: node --test tests/web/site_test.mjs (SITE_DIR defaults to build-web/site).

import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync,
        utimesSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {launchChromium, startServer} from './browser.mjs';
import {axTexts, pressCtrl, printedLineCount, screenSampledLike, screenText}
  from './page_reading.mjs';
import {fixClock, goldenDir, inPage, openProgram, typeKeys, waitFor, waitForGolden,
        waitForProgram} from './program_page.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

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

// A new page of the context whose requests for files that end in `suffix` wait for release().
async function pageHolding(context, suffix) {
  const page = await context.newPage();
  await page.setRequestInterception(true);
  let release;
  const held = new Promise(resolve => { release = resolve; });
  page.on('request', request => {
    if (request.url().endsWith(suffix)) {
      held.then(() => request.continue());
    } else {
      request.continue();
    }
  });
  return {page, release};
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
    for (let tabs = 0; tabs < 6 && await focusedId(page) !== 'printer-save'; ++tabs) {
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

  test(`the enlarged Julian Date and clock are text for readers and for copying (${where})`,
       async () => {
    await chromium.browser.defaultBrowserContext()
      .overridePermissions(server.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const {page} = await open('tidewell');
    await typeDate(page);
    await waitFor(page, () => document.getElementById('screen-text').textContent
                                .includes('Julian'));
    assert.ok((await axTexts(page)).some(text => /Julian Date = +2448966/.test(text)));
    await page.click('#copy-screen');
    await waitFor(page, async () => (await navigator.clipboard.readText()).includes('Julian'));
    const rows = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
    assert.match(rows[23], /12:00:00$/);
    assert.match(rows[24], /^Julian Date = +2448966$/);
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

  for (const viewport of [{width: 800, height: 600}, {width: 640, height: 480},
                          {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
                           hasTouch: true},
                          {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true,
                           hasTouch: true}]) {
    test(`at ${viewport.width} x ${viewport.height} the whole screen and three printed lines ` +
         `are in sight without scrolling (${where})`, async () => {
      const {page} = await open('tidewell', {viewport});
      await typeKeys(page, '1990\n3\n1\np3\n');
      await waitFor(page, () => document.getElementById('printer-lines').textContent
                                  .split('\n').length > 3);
      const sight = await page.evaluate(() => {
        const inside = (inner, outer) => inner.left >= outer.left - 0.5 &&
          inner.right <= outer.right + 0.5 && inner.top >= outer.top - 0.5 &&
          inner.bottom <= outer.bottom + 0.5;
        const view = {left: 0, top: 0, right: innerWidth, bottom: innerHeight};
        const lines = document.getElementById('printer-lines');
        const range = document.createRange();
        range.selectNodeContents(lines);
        const screen = document.getElementById('screen').getBoundingClientRect();
        return {
          screen: inside(screen, view),
          // The panel follows the screen without a band of black between them.
          panelClose: document.getElementById('side').getBoundingClientRect().top -
            screen.bottom < 12,
          lines: inside(range.getBoundingClientRect(), lines.getBoundingClientRect()) &&
            inside(range.getBoundingClientRect(), view),
          scrolls: document.scrollingElement.scrollWidth > innerWidth ||
            document.scrollingElement.scrollHeight > innerHeight,
        };
      });
      assert.deepEqual(sight, {screen: true, panelClose: true, lines: true, scrolls: false});
      await page.close();
    });
  }

  test(`with crisp pixels the screen shows every page pixel at its centre (${where})`,
       async () => {
    const {page} = await open('tidewell');
    await page.select('#pixels', 'crisp');
    await typeDate(page);
    assert.equal(await screenSampledLike(page, path.join(goldenDir, 'chart_menu_1992_12_09.png'),
                                         outputDir), 0);
    await page.close();
  });

  test(`the app's id is its start page in the site's own folder (${where})`, async () => {
    const {page} = await open('tidewell');
    const session = await page.createCDPSession();
    const {appId} = await session.send('Page.getAppId');
    assert.equal(appId, `${base}/tidewell.html`);
    await page.close();
  });

  test(`keys typed before the page's script has run are taken (${where})`, async () => {
    const context = await chromium.browser.createBrowserContext();
    const {page, release: releaseScript} = await pageHolding(context, '/tidewell.js');
    await fixClock(page);
    // The load ends only when the script has come.
    const loaded = page.goto(`${base}/tidewell.html`);
    await page.waitForSelector('#screen');
    await page.waitForFunction(() => document.activeElement.id === 'screen');
    await typeKeys(page, '1992\n12\n9\n');
    await new Promise(resolve => setTimeout(resolve, 2000));
    releaseScript();
    await loaded;
    await waitForProgram(page);
    await waitForGolden(page, 'chart_menu_1992_12_09', outputDir);
    await context.close();
  });

  test(`keys go to the program only while the screen has the keyboard, which it shows (${where})`,
       async () => {
    const {page} = await open('quillmark');
    const frame = () => page.$eval('#screen', screen => getComputedStyle(screen).outlineColor);
    const yellow = 'rgb(255, 255, 85)';
    assert.equal(await frame(), yellow);
    await page.click('#printer-lines');
    assert.notEqual(await focusedId(page), 'screen');
    assert.notEqual(await frame(), yellow);
    await typeKeys(page, '77');
    await page.keyboard.press('Tab');
    await page.click('#screen');
    assert.equal(await frame(), yellow);
    await typeKeys(page, '1234567\n');
    await waitForGolden(page, 'quillmark_1234567', outputDir);
    await page.close();
  });

  test(`axe finds nothing on any page; the phone's input is out of the tree (${where})`,
       async () => {
    const check = async (page, name) => {
      await page.addScriptTag({path: axePath});
      const {violations} = await page.evaluate(() => axe.run());
      assert.deepEqual(violations.map(v => `${v.id}: ${v.nodes.map(n => n.target).join(' ')}`),
                       [], name);
    };
    const index = await chromium.browser.newPage();
    await index.goto(`${base}/index.html`);
    await check(index, 'index');
    await index.close();
    for (const [program, query] of [['tidewell', ''], ['tidewell', '?true-moon'],
                                    ['quillmark', '']]) {
      const {page} = await open(program, {query});
      await waitFor(page, () => document.getElementById('screen-text').textContent !== '');
      await check(page, program + query);
      const session = await page.createCDPSession();
      const {nodes} = await session.send('Accessibility.getFullAXTree');
      assert.deepEqual(nodes.filter(node => node.role?.value === 'textbox'), [], program);
      // The page keeps its switch: the next pages open with the mean month again.
      await page.evaluate(() => localStorage.removeItem('tidewell moon'));
      await page.close();
    }
  });

  test(`during P 3000 each live region changes at most once a second (${where})`, async () => {
    const {page} = await open('tidewell');
    await page.evaluate(() => {
      window.liveChanges = [];
      for (const region of document.querySelectorAll('[aria-live], [role=status], [role=log]')) {
        new MutationObserver(() => window.liveChanges.push([region.id, performance.now()]))
          .observe(region, {subtree: true, childList: true, characterData: true});
      }
    });
    await startPrintRun(page, 3000);
    await waitFor(page, () => document.getElementById('printer-lines').textContent
                                .split('\n').length > 3000);
    // The region speaks at most once a second, so the run's last words may come a second
    // after its last line.
    await waitFor(page, () => /lines printed, the last: Full Moon/
      .test(document.getElementById('announcements').textContent));
    const changes = await page.evaluate(() => window.liveChanges);
    const lastChangeMs = new Map();
    for (const [id, atMs] of changes) {
      const apartMs = atMs - (lastChangeMs.get(id) ?? -Infinity);
      assert.ok(apartMs >= 990, `${id} changed twice within ${apartMs} ms`);
      lastChangeMs.set(id, atMs);
    }
    assert.match(await page.$eval('#announcements', element => element.textContent),
                 /lines printed, the last: Full Moon/);
    await page.close();
  });

  test(`each manifest has a maskable icon and a screenshot of the sizes it gives (${where})`,
       async () => {
    const page = await chromium.browser.newPage();
    await page.goto(`${base}/index.html`);
    for (const program of ['tidewell', 'quillmark']) {
      const manifest = await page.evaluate(async name => (await fetch(`${name}.webmanifest`))
                                             .json(), program);
      const maskable = manifest.icons.filter(icon => icon.purpose === 'maskable');
      assert.equal(maskable.length, 1, program);
      assert.equal(manifest.icons.filter(icon => icon.purpose === 'any').length, 2, program);
      assert.ok(manifest.screenshots.some(shot => shot.form_factor === 'wide'), program);
      for (const image of [...maskable, ...manifest.screenshots]) {
        const size = await page.evaluate(async url => {
          const bitmap = await createImageBitmap(await (await fetch(url)).blob());
          return `${bitmap.width}x${bitmap.height}`;
        }, image.src);
        assert.equal(size, image.sizes, image.src);
      }
      // The mask's circle holds the picture: the corners are the icon's black ground.
      const corners = await page.evaluate(async url => {
        const bitmap = await createImageBitmap(await (await fetch(url)).blob());
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        canvas.drawImage(bitmap, 0, 0);
        const ring = [];
        for (let angle = 0; angle < 360; angle += 5) {
          const x = bitmap.width / 2 + 0.41 * bitmap.width * Math.cos(angle * Math.PI / 180);
          const y = bitmap.height / 2 + 0.41 * bitmap.height * Math.sin(angle * Math.PI / 180);
          ring.push(...canvas.getImageData(Math.floor(x), Math.floor(y), 1, 1).data);
        }
        return ring.filter((value, index) => index % 4 !== 3 && value !== 0).length;
      }, maskable[0].src);
      assert.equal(corners, 0, program);
    }
    await page.close();
  });

  test(`sharp pixels give every page column one width, crisp ones do not (${where})`,
       async () => {
    const {page} = await open('quillmark');
    await typeKeys(page, 'q\n');
    await waitFor(page, () => !document.getElementById('end-notice').hidden);
    // Columns of white and black in turn, drawn where the program draws the page.
    await page.evaluate(() => {
      const pixels = document.getElementById('screen-pixels').getContext('2d');
      const stripes = pixels.createImageData(640, 350);
      for (let i = 0; i < 640 * 350; ++i) {
        const value = (i % 640) % 2 === 0 ? 255 : 0;
        stripes.data.set([value, value, value, 255], i * 4);
      }
      pixels.putImageData(stripes, 0, 0);
    });
    const widthsAt = async viewport => {
      await page.setViewport(viewport);
      await waitFor(page, width => document.getElementById('screen').width ===
                                     Math.round(width), await page.$eval('#screen', screen =>
                                       screen.getBoundingClientRect().width));
      await new Promise(resolve => setTimeout(resolve, 200));
      const shot = await (await page.$('#screen')).screenshot({encoding: 'base64'});
      return inPage(page, async (decode, png) => {
        const image = await decode(png);
        const row = Math.floor(image.height / 10);
        const widths = [];
        let white = true;
        let width = 0;
        for (let x = 0; x < image.width; ++x) {
          const whiteShare = image.data[(row * image.width + x) * 4] / 255;
          const share = white ? whiteShare : 1 - whiteShare;
          if (share > 0.99) {
            width += 1;
          } else {
            width += share > 0.01 ? share : 0;
            widths.push(width);
            white = !white;
            width = share > 0.01 ? 1 - share : 1;
          }
        }
        widths.push(width);
        return {screenWidth: image.width, widths};
      }, shot);
    };
    for (const viewport of [{width: 1280, height: 800}, {width: 1600, height: 1000},
                            {width: 1920, height: 1080}]) {
      await page.select('#pixels', 'sharp');
      const sharp = await widthsAt(viewport);
      assert.equal(sharp.widths.length, 640, JSON.stringify(viewport));
      const even = sharp.screenWidth / 640;
      const worst = Math.max(...sharp.widths.map(width => Math.abs(width - even)));
      console.log(`# sharp pixels at ${sharp.screenWidth} device pixels: columns ` +
                  `${Math.min(...sharp.widths).toFixed(2)} to ${Math.max(...sharp.widths).toFixed(2)}`);
      assert.ok(worst <= 0.5, `sharp at ${sharp.screenWidth}: a column ${worst} off ${even}`);
      // Crisp pixels are whole device pixels each, a device pixel apart.
      await page.select('#pixels', 'crisp');
      const crisp = await widthsAt(viewport);
      assert.equal(crisp.widths.length, 640, JSON.stringify(viewport));
      assert.deepEqual([...new Set(crisp.widths)].sort(),
                       [Math.floor(even), Math.ceil(even)], `crisp at ${crisp.screenWidth}`);
    }
    assert.equal(await page.evaluate(() => localStorage.getItem('pixels')), 'crisp');
    await page.reload();
    await waitForProgram(page);
    assert.equal(await page.$eval('#pixels', choice => choice.value), 'crisp');
    await page.evaluate(() => localStorage.removeItem('pixels'));
    await page.close();
  });

  test(`keys typed while the program loads are taken (${where})`, async () => {
    const context = await chromium.browser.createBrowserContext();
    const {page, release: releaseProgram} = await pageHolding(context, '.wasm');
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
      // So does a link with its own place.
      await page.goto(`${offlineBase}/tidewell.html?true-moon&place=-33.87,151.21`);
      await waitForProgram(page);
      assert.equal(await page.$eval('#sky-place-text', shown => shown.textContent),
                   '33.87S, 151.21E (the link\'s place)');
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

test('a new build over files dated a month back is what the next load shows', async () => {
  const copy = mkdtempSync(path.join(tmpdir(), 'site-deployed-'));
  cpSync(siteDir, copy, {recursive: true, dereference: true});
  const monthBack = new Date(Date.now() - 30 * 24 * 3600 * 1000);
  for (const file of readdirSync(copy, {recursive: true})) {
    utimesSync(path.join(copy, file), monthBack, monthBack);
  }
  const server = await startServer(copy);
  const context = await chromium.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(`${server.origin}/tidewell.html`);
    await waitForProgram(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                               {timeout: 10000});
    // The next build: a new title, and so a new version of the worker.
    const pagePath = path.join(copy, 'tidewell.html');
    writeFileSync(pagePath, readFileSync(pagePath, 'utf8')
      .replace('<title>Tidewell</title>', '<title>Tidewell rebuilt</title>'));
    const workerPath = path.join(copy, 'service_worker.js');
    writeFileSync(workerPath, readFileSync(workerPath, 'utf8')
      .replace(/const cacheName = cachePrefix \+ '([0-9a-f]+)'/, "const cacheName = cachePrefix + '$1-next'"));
    await page.reload();
    await waitForProgram(page);
    await page.waitForFunction(async () => (await caches.keys()).length === 1 &&
                                 (await caches.keys())[0].endsWith('-next'), {timeout: 10000});
    await page.reload();
    await waitForProgram(page);
    assert.equal(await page.title(), 'Tidewell rebuilt');
  } finally {
    await context.close();
    server.stop();
    rmSync(copy, {recursive: true, force: true});
  }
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

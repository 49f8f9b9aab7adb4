// The site in headless Chromium: each program's page from a local server, typed into through
// the DevTools protocol, its screen compared with the desktop tests' golden images.
// Run: node --test tests/web/site_test.mjs (SITE_DIR defaults to build-web/site).

import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, readdirSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {launchChromium, startServer} from './browser.mjs';
import {openProgram, typeKeys, waitFor, waitForGolden} from './program_page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const siteDir = path.resolve(process.env.SITE_DIR ?? path.join(repo, 'build-web/site'));
const outputDir = path.join(path.dirname(siteDir), 'site-test-output');

let server;
let chromium;

before(async () => {
  server = await startServer(siteDir);
  chromium = await launchChromium();
});

after(async () => {
  await chromium?.close();
  server?.stop();
});

async function open(program, options) {
  return openProgram(chromium.browser, server.origin, program, options);
}

function printerLines(page) {
  return page.$eval('#printer-lines', lines => lines.textContent.split('\n').slice(0, -1));
}

// The notice's text, or null while it is hidden.
function endNotice(page) {
  return page.evaluate(() => document.getElementById('end-notice').hidden ?
                               null : document.getElementById('end-text').textContent);
}

test('the title page matches the golden image, with the keyboard on the screen', async () => {
  const {page, requests, errors} = await open('tidewell');
  await waitForGolden(page, 'title_page', outputDir);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  const own = `${server.origin}/`;
  assert.deepEqual(requests.filter(url => !url.startsWith(own)), []);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the chart of 9 December 1992 with its menu matches the golden image', async () => {
  const {page} = await open('tidewell');
  await typeKeys(page, '1992\n12\n9\n');
  await waitForGolden(page, 'chart_menu_1992_12_09', outputDir);
  await page.close();
});

test('P with 3 from a typed date prints three lines in the panel; Save and Clear', async () => {
  const {page} = await open('tidewell');
  await typeKeys(page, '1990\n3\n1\np3\n');
  const lines = ['Full Moon -  11  March  1990 ', 'Full Moon -  9  April  1990 ',
                 'Full Moon -  9  May  1990 '];
  await waitFor(page, count => document.getElementById('printer-lines').textContent
                                 .split('\n').length > count, lines.length);
  assert.deepEqual(await printerLines(page), lines);

  const downloads = mkdtempSync(path.join(tmpdir(), 'site-test-downloads-'));
  try {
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
  } finally {
    rmSync(downloads, {recursive: true, force: true});
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');

  await page.click('#printer-clear');
  assert.deepEqual(await printerLines(page), []);
  await page.close();
});

test('Q ends Tidewell, the page says so and Start again starts it anew', async () => {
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

test('Ctrl+C breaks the program and the notice gives the message', async () => {
  const {page} = await open('quillmark');
  await typeKeys(page, '12');
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await waitFor(page, () => !document.getElementById('end-notice').hidden);
  assert.equal(await endNotice(page), 'Quillmark has ended: *Break*.');
  await page.close();
});

test('Quillmark after 1234567 matches the golden image', async () => {
  const {page} = await open('quillmark');
  await typeKeys(page, '1234567\n');
  await waitForGolden(page, 'quillmark_1234567', outputDir);
  await page.close();
});

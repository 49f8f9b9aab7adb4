// Tidewell's page with the true Moon (tidewell.html?true-moon) in headless Chromium, its time
// zone set through the DevTools protocol: the same charts and list lines as the desktop.
// Run: node --test tests/web/true_moon_test.mjs (SITE_DIR defaults to build-web/site).

import assert from 'node:assert/strict';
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

function openInZone(timeZone) {
  return openProgram(chromium.browser, server.origin, 'tidewell',
                     {query: '?true-moon', timeZone});
}

// The desktop's golden images of tests/tidewell_true_moon_model_test.cpp, made in Berlin.
for (const [keys, golden] of [['2026\n12\n24\n', 'true_moon_chart_menu_2026_12_24'],
                              ['2027\n2\n21\n', 'true_moon_chart_menu_2027_2_21']]) {
  test(`the true Moon's chart ${golden} is the desktop's`, async () => {
    const {page, errors} = await openInZone('Europe/Berlin');
    assert.equal(await page.title(), 'Tidewell - the true Moon');
    await typeKeys(page, keys);
    await waitForGolden(page, golden, outputDir);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

// The lines tests/tidewell_true_moon_model_test.cpp and the desktop's --full-moons print.
for (const [timeZone, keys, lines] of [
  ['Europe/Berlin', '2026\n12\n24\np3\n',
   ['Full Moon -  22  January  2027  at 13:17 CET',
    'Full Moon -  21  February  2027  at 00:24 CET  penumbral eclipse',
    'Full Moon -  22  March  2027  at 11:44 CET']],
  ['Asia/Kolkata', '2022\n7\n1\np1\n', ['Full Moon -  14  July  2022  at 00:08 IST']],
  ['America/Los_Angeles', '2022\n7\n1\np1\n', ['Full Moon -  13  July  2022  at 11:38 PDT']],
]) {
  test(`P lists the true full moons in ${timeZone} as the desktop does`, async () => {
    const {page} = await openInZone(timeZone);
    await typeKeys(page, keys);
    await waitFor(page, count => document.getElementById('printer-lines').textContent
                                   .split('\n').length > count, lines.length);
    assert.deepEqual(await page.$eval('#printer-lines',
                                      shown => shown.textContent.split('\n').slice(0, -1)),
                     lines);
    await page.close();
  });
}

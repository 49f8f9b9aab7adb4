// SPDX-License-Identifier: MIT
// Tidewell's page with the true Moon (tidewell.html?true-moon) in headless Chromium, its time
// zone set through the DevTools protocol: the same charts and list lines as the desktop.
// Run: node --test tests/web/true_moon_test.mjs (SITE_DIR defaults to build-web/site).

import assert from 'node:assert/strict';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {launchChromium, startServer} from './browser.mjs';
import {fixClock, openProgram, typeKeys, waitFor, waitForGolden, waitForProgram}
  from './program_page.mjs';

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

// The panel's words for the place, once the program has put them there.
async function shownPlace(page) {
  await waitFor(page, () => document.getElementById('sky-place-text').textContent !== '');
  return page.$eval('#sky-place', panel => ({
    hidden: panel.hidden,
    text: document.getElementById('sky-place-text').textContent,
  }));
}

function waitForScreenText(page, text) {
  return waitFor(page, wanted => document.getElementById('screen-text').textContent
                                   .includes(wanted), text);
}

// The desktop's golden image of tests/tidewell_sky_page_test.cpp: S on the chart of 3 March 2026
// in Sydney.
test('the sky page in Sydney is the desktop\'s, and the panel names the zone\'s place',
     async () => {
  const {page, errors} = await openInZone('Australia/Sydney');
  assert.deepEqual(await shownPlace(page),
                   {hidden: false,
                    text: 'Sydney, 33.87S, 151.22E (the time zone Australia/Sydney)'});
  await typeKeys(page, '2026\n3\n3\nS');
  await waitForGolden(page, 'sky_page_from_chart_sydney_2026_3_3', outputDir);
  assert.deepEqual(errors, []);
  await page.close();
});

for (const [timeZone, query, panelText, skyLine] of [
  ['Europe/Berlin', '&place=-33.87,151.21', '33.87S, 151.21E (the address\'s ?place=)',
   'Place: 33.87S, 151.21E (the address\'s ?place=)'],
  ['Europe/Berlin', '&place=91,0', '?place= passed over: the latitude must be from -90 to 90. ' +
   'Berlin, 52.50N, 13.37E (the time zone Europe/Berlin)', 'Place: Berlin, 52.50N, 13.37E'],
  ['UTC', '', 'no place (the time zone has none): use your location or add ?place=LAT,LON ' +
   'to the address', 'Place: no place'],
]) {
  test(`the page in ${timeZone} takes "${query}" for the sky and says so`, async () => {
    const {page} = await openProgram(chromium.browser, server.origin, 'tidewell',
                                     {query: `?true-moon${query}`, timeZone});
    assert.equal((await shownPlace(page)).text, panelText);
    await typeKeys(page, '2026\n3\n3\nS');
    await waitForScreenText(page, skyLine);
    await page.close();
  });
}

test('the mean month\'s page has no place', async () => {
  const {page} = await openProgram(chromium.browser, server.origin, 'tidewell',
                                   {timeZone: 'Australia/Sydney'});
  assert.equal(await page.$eval('#sky-place', panel => panel.hidden), true);
  await page.close();
});

// The browser's location set through the DevTools protocol: the page asks for it only when the
// button is pressed, then shows the sky from there.
test('"Use my location" shows the sky from the browser\'s location', async () => {
  const page = await chromium.browser.newPage();
  await page.emulateTimezone('Europe/Berlin');
  await fixClock(page);
  await page.evaluateOnNewDocument(() => {
    window.locationRequests = 0;
    const ask = navigator.geolocation.getCurrentPosition.bind(navigator.geolocation);
    navigator.geolocation.getCurrentPosition = (...args) => {
      ++window.locationRequests;
      return ask(...args);
    };
  });
  const protocol = await page.createCDPSession();
  await protocol.send('Browser.grantPermissions',
                      {origin: server.origin, permissions: ['geolocation']});
  await protocol.send('Emulation.setGeolocationOverride',
                      {latitude: -33.8688, longitude: 151.2093, accuracy: 10});
  await page.goto(`${server.origin}/tidewell.html?true-moon`);
  await waitForProgram(page);
  assert.equal((await shownPlace(page)).text,
               'Berlin, 52.50N, 13.37E (the time zone Europe/Berlin)');
  assert.equal(await page.evaluate(() => window.locationRequests), 0);
  const button = await page.$('button#use-my-location');
  assert.equal(await button.evaluate(shown => shown.textContent), 'Use my location');
  await Promise.all([page.waitForNavigation(), button.click()]);
  await waitForProgram(page);
  assert.equal(new URL(page.url()).searchParams.get('place'), '-33.87,151.21');
  assert.equal((await shownPlace(page)).text, '33.87S, 151.21E (your location)');
  await typeKeys(page, '2026\n3\n3\nS');
  await waitForScreenText(page, 'THE SKY > 3 March 2026  (southern view)');
  await waitForScreenText(page, 'Place: 33.87S, 151.21E (your location)');
  await protocol.detach();
  await page.close();
});

// SPDX-License-Identifier: MIT
// Tidewell's page with the true Moon (tidewell.html?true-moon) in headless Chromium, its time
// zone set through the DevTools protocol: the same charts and list lines as the desktop.
// Run: node --test tests/web/true_moon_test.mjs (SITE_DIR defaults to build-web/site).

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, utimesSync,
  writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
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

// Each test's pages in a browser context of their own, whose storage starts empty: the page
// keeps its switch and place there.
async function freshBrowser() {
  return chromium.browser.createBrowserContext();
}

async function openFresh(options) {
  return openProgram(await freshBrowser(), server.origin, 'tidewell', options);
}

function openInZone(timeZone) {
  return openFresh({query: '?true-moon', timeZone});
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
  ['Europe/Berlin', '&place=-33.87,151.21', '33.87S, 151.21E (the link\'s place)',
   'Place: 33.87S, 151.21E (the link\'s place)'],
  // A link's place is the link's, whatever it says of itself.
  ['Europe/Berlin', '&place=-33.87,151.21&place-from=location',
   '33.87S, 151.21E (the link\'s place)', 'Place: 33.87S, 151.21E (the link\'s place)'],
  ['Europe/Berlin', '&place=91,0', 'The link\'s place was passed over: the latitude must be ' +
   'from -90 to 90. Berlin, 52.50N, 13.37E (the time zone Europe/Berlin)',
   'Place: Berlin, 52.50N, 13.37E'],
  ['UTC', '', 'no place (the time zone has none): choose one',
   'Place: no place: choose one beside the screen'],
  // The link's zone: its place and its times.
  ['Europe/Berlin', '&zone=Australia/Sydney',
   'Sydney, 33.87S, 151.22E (the time zone Australia/Sydney)', 'Sunrise: 06:44 AEDT'],
  ['Europe/Berlin', '&zone=Mars/Olympus', 'Berlin, 52.50N, 13.37E (the time zone Europe/Berlin)',
   'Sunrise: 06:49 CET'],
  ['Europe/Berlin', '&place=-33.87,151.22', '33.87S, 151.22E (the link\'s place)',
   'Sunrise: 20:45 CET'],
]) {
  test(`the page in ${timeZone} takes "${query}" for the sky and says so`, async () => {
    const {page} = await openFresh({query: `?true-moon${query}`, timeZone});
    assert.equal((await shownPlace(page)).text, panelText);
    await typeKeys(page, '2026\n3\n3\nS');
    await waitForScreenText(page, skyLine);
    await page.close();
  });
}

test('the mean month\'s page has no place', async () => {
  const {page} = await openFresh({timeZone: 'Australia/Sydney'});
  assert.equal(await page.$eval('#sky-place', panel => panel.hidden), true);
  await page.close();
});

async function focusedId(page) {
  return page.evaluate(() => document.activeElement && document.activeElement.id);
}

// The page of the real Moon in Berlin, in a context of its own, with the browser's location
// (none for a position that is unavailable) set through the DevTools protocol; every request for
// the location is counted.
async function openWithLocation(position) {
  const context = await freshBrowser();
  const page = await context.newPage();
  await page.setViewport({width: 1280, height: 800});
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
  await context.overridePermissions(server.origin, ['geolocation']);
  const protocol = await page.createCDPSession();
  await protocol.send('Emulation.setGeolocationOverride', position);
  await page.goto(`${server.origin}/tidewell.html?true-moon`);
  await waitForProgram(page);
  return {page, protocol};
}

// Opens the place chooser and does something in it that loads the page again.
async function chooseAndReload(page, choose) {
  await page.click('#choose-place');
  await waitFor(page, () => document.getElementById('place-chooser').open);
  await Promise.all([page.waitForNavigation(), choose()]);
  await waitForProgram(page);
}

// The page asks for the location only when the button is pressed, shows the sky from there and
// keeps it in the browser, not in the address, for its next loads.
test('"Use my location" shows the sky from there and keeps it out of the address', async () => {
  const {page, protocol} = await openWithLocation({latitude: -33.8688, longitude: 151.2093,
                                                   accuracy: 10});
  assert.equal((await shownPlace(page)).text,
               'Berlin, 52.50N, 13.37E (the time zone Europe/Berlin)');
  assert.equal(await page.evaluate(() => window.locationRequests), 0);
  assert.equal(await page.$eval('#use-my-location', shown => shown.textContent),
               'Use my location');
  await chooseAndReload(page, () => page.click('#use-my-location'));
  for (let load = 0; load < 2; ++load) {
    assert.equal(new URL(page.url()).search, '?true-moon');
    const {pathname, search, hash} = new URL(page.url());
    assert.doesNotMatch(pathname + search + hash, /33|151/);
    assert.equal((await shownPlace(page)).text, '33.87S, 151.21E (your location)');
    await page.reload();
    await waitForProgram(page);
  }
  await typeKeys(page, '2026\n3\n3\nS');
  await waitForScreenText(page, 'THE SKY > 3 March 2026  (southern view)');
  await waitForScreenText(page, 'Place: 33.87S, 151.21E (your location)');
  await protocol.detach();
  await page.close();
});

test('an unavailable location is said so, and the screen has the keyboard again', async () => {
  const {page, protocol} = await openWithLocation({});
  await page.click('#choose-place');
  await page.click('#use-my-location');
  await waitFor(page, () => document.getElementById('sky-place-status').textContent !== '');
  assert.match(await page.$eval('#sky-place-status', shown => shown.textContent),
               /^Your location is unavailable: .+\.$/);
  assert.equal(await page.$eval('#place-chooser', chooser => chooser.open), false);
  assert.equal(await focusedId(page), 'screen');
  assert.equal(new URL(page.url()).search, '?true-moon');
  await typeKeys(page, '2026\n3\n3\nS');
  await waitForScreenText(page, 'Place: Berlin, 52.50N, 13.37E');
  await protocol.detach();
  await page.close();
});

// A city picked by its name in any case: its place, and its zone for every time shown, the
// clock's too.
test('a city picked by name brings its place and its zone\'s times', async () => {
  const {page} = await openInZone('Europe/Berlin');
  await chooseAndReload(page, async () => {
    await page.type('#city', 'sYDNEY');
    await page.keyboard.press('Enter');
  });
  assert.equal((await shownPlace(page)).text,
               'Sydney, 33.87S, 151.22E (the time zone Australia/Sydney)');
  assert.equal(new URL(page.url()).search, '?true-moon');
  await typeKeys(page, '2026\n3\n3\n');
  await waitForScreenText(page, '22:00:00');
  await typeKeys(page, 'S');
  await waitForScreenText(page, 'Sunrise: 06:44 AEDT');
  await waitForScreenText(page, 'Moonrise: 19:21 AEDT');
  await page.close();
});

for (const [latitude, longitude, panelText, skyLine] of [
  ['-33.87', '151.22', '33.87S, 151.22E (typed in the page)', 'Sunrise: 20:45 CET'],
  ['33.87s', '151.22E', '33.87S, 151.22E (typed in the page)', 'Sunrise: 20:45 CET'],
]) {
  test(`the degrees ${latitude}, ${longitude} typed in the page are its place`, async () => {
    const {page} = await openInZone('Europe/Berlin');
    await chooseAndReload(page, async () => {
      await page.type('#latitude', latitude);
      await page.type('#longitude', longitude);
      await page.click('#degrees-form button');
    });
    assert.equal((await shownPlace(page)).text, panelText);
    await typeKeys(page, '2026\n3\n3\nS');
    await waitForScreenText(page, skyLine);
    await page.close();
  });
}

for (const [city, latitude, longitude, message] of [
  ['Atlantis', '', '', 'No city of the list is called "Atlantis".'],
  ['', '100', '0', 'That is no place: the latitude must be from -90 to 90.'],
  ['', 'north', '0', 'That is no place: a place is LAT,LON in degrees, north and east ' +
   'positive, such as -33.87,151.21 or 33.87S,151.21E.'],
]) {
  test(`"${city || latitude}" is refused with a message, the screen keyed again`, async () => {
    const {page} = await openInZone('Europe/Berlin');
    await page.click('#choose-place');
    if (city) {
      await page.type('#city', city);
      await page.click('#city-form button');
    } else {
      await page.type('#latitude', latitude);
      await page.type('#longitude', longitude);
      await page.click('#degrees-form button');
    }
    assert.equal(await page.$eval('#sky-place-status', shown => shown.textContent), message);
    assert.equal(await focusedId(page), 'screen');
    assert.equal((await shownPlace(page)).text,
                 'Berlin, 52.50N, 13.37E (the time zone Europe/Berlin)');
    await page.close();
  });
}

// The switch's state as the page shows it and as the program runs.
async function moonShown(page) {
  await waitFor(page, () => document.getElementById('screen-text').textContent !== '');
  return page.evaluate(() => ({
    checked: document.getElementById('real-moon').checked,
    title: document.title,
    placeShown: !document.getElementById('sky-place').hidden,
  }));
}

const meanMonth = {checked: false, title: 'Tidewell', placeShown: false};
const realMoon = {checked: true, title: 'Tidewell - the true Moon', placeShown: true};

test('the switch of the real Moon is named so and is kept across loads', async () => {
  const {page} = await openFresh({timeZone: 'Europe/Berlin'});
  const session = await page.createCDPSession();
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  assert.ok(nodes.some(node => node.role?.value === 'checkbox' &&
                               /real Moon/.test(node.name?.value)));
  assert.deepEqual(await moonShown(page), meanMonth);
  await Promise.all([page.waitForNavigation(), page.click('#real-moon')]);
  await waitForProgram(page);
  assert.deepEqual(await moonShown(page), realMoon);
  // An installed app opens its start page, without the query.
  await page.goto(`${server.origin}/tidewell.html`);
  await waitForProgram(page);
  assert.deepEqual(await moonShown(page), realMoon);
  await typeKeys(page, '2026\n3\n3\nS');
  await waitForScreenText(page, 'Place: Berlin, 52.50N, 13.37E');
  await page.focus('#real-moon');
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Space')]);
  await waitForProgram(page);
  assert.equal(new URL(page.url()).search, '');
  await page.reload();
  await waitForProgram(page);
  assert.deepEqual(await moonShown(page), meanMonth);
  await page.close();
});

test('?true-moon sets the switch for the next loads', async () => {
  const {page} = await openFresh({query: '?true-moon', timeZone: 'Europe/Berlin'});
  assert.deepEqual(await moonShown(page), realMoon);
  await page.goto(`${server.origin}/tidewell.html`);
  await waitForProgram(page);
  assert.deepEqual(await moonShown(page), realMoon);
  await page.close();
});

// The calendar file as python3-icalendar reads it: its name and, for each event, its summary,
// start (UTC, ISO), description and location.
function readCalendar(file) {
  const script = `
import json, sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
events = [{'summary': str(event.get('summary')), 'start': event.decoded('dtstart').isoformat(),
           'description': str(event.get('description', '')),
           'location': str(event.get('location', ''))} for event in calendar.walk('VEVENT')]
print(json.dumps({'name': str(calendar.get('x-wr-calname')), 'events': events}))`;
  return JSON.parse(execFileSync('/usr/bin/python3', ['-c', script, file], {encoding: 'utf8'}));
}

test('"Save as calendar" downloads the year\'s full moons and moonrises for the place',
     async () => {
  const context = await freshBrowser();
  const folder = mkdtempSync(path.join(tmpdir(), 'calendar-download-'));
  const browserSession = await chromium.browser.target().createCDPSession();
  await browserSession.send('Browser.setDownloadBehavior',
                            {behavior: 'allow', downloadPath: folder, browserContextId: context.id});
  const {page} = await openProgram(context, server.origin, 'tidewell',
                                   {query: '?true-moon&zone=Australia/Sydney',
                                    timeZone: 'Europe/Berlin'});
  assert.equal(await page.$eval('#save-calendar', button => button.textContent),
               'Save as calendar');
  await page.click('#save-calendar');
  const file = path.join(folder, 'Tidewell Sydney 33.87S 151.22E.ics');
  for (let waited = 0; !existsSync(file) && waited < 100; ++waited) {
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  const {name, events} = readCalendar(file);
  assert.equal(name, 'Tidewell: full moons, moonrise and moonset at Sydney, 33.87S, 151.22E');
  const starts = summary => events.filter(event => event.summary === summary)
    .map(event => event.start);
  // The year from the page's clock, 22 December 2026 at noon in Berlin.
  const fullMoons = starts('Full Moon');
  assert.deepEqual(fullMoons.slice(0, 3),
                   ['2026-12-24T01:28:00+00:00', '2027-01-22T12:17:00+00:00',
                    '2027-02-20T23:24:00+00:00']);
  assert.equal(fullMoons.length, 13);
  assert.ok(fullMoons.every(start => start > '2026-12-22' && start < '2027-12-23'));
  assert.match(events.find(event => event.start === '2027-02-20T23:24:00+00:00').description,
               /penumbral eclipse/);
  for (const summary of ['Moonrise', 'Moonset']) {
    const times = starts(summary);
    assert.ok(times.length > 340 && times.length < 366, `${summary}: ${times.length}`);
    assert.ok(times.every(start => start > '2026-12-21' && start < '2027-12-23'));
  }
  assert.ok(events.filter(event => event.summary === 'Moonrise')
    .every(event => event.location === 'Sydney\\, 33.87S\\, 151.22E' ||
                    event.location === 'Sydney, 33.87S, 151.22E'));
  await browserSession.detach();
  rmSync(folder, {recursive: true, force: true});
  await page.close();
});

// Opens the real Moon's page in Berlin for a browser whose language is `language`, which says
// on which day its weeks start.
async function openInLanguage(language) {
  const page = await (await freshBrowser()).newPage();
  await page.setViewport({width: 1280, height: 800});
  await page.emulateTimezone('Europe/Berlin');
  await page.evaluateOnNewDocument(wanted => {
    Object.defineProperty(navigator, 'language', {get: () => wanted});
  }, language);
  await fixClock(page);
  await page.goto(`${server.origin}/tidewell.html?true-moon`);
  await waitForProgram(page);
  return page;
}

// The desktop's golden image of tests/tidewell_month_page_test.cpp: M on the chart of
// 15 January 2027 in Berlin, the weeks from Monday as British English has them; in American
// English from Sunday.
test('the month page through M is the desktop\'s, its weeks as the browser\'s language starts them',
     async () => {
  const british = await openInLanguage('en-GB');
  await typeKeys(british, '2027\n1\n15\nM');
  await waitForGolden(british, 'month_page_berlin_2027_1', outputDir);
  await british.close();
  const american = await openInLanguage('en-US');
  await typeKeys(american, '2027\n1\n15\nM');
  await waitForScreenText(american, 'THE MONTH > January 2027');
  const headings = await american.$eval('#screen-text', text => text.innerText.split('\n')
                                          .find(line => line.includes('Mon')));
  assert.match(headings, /^\s*Sun\s+Mon\s+Tue/);
  await american.close();
});

// Where the page's parts are, in CSS pixels, and whether the side panel scrolls as a whole.
function layoutOf(page) {
  return page.evaluate(() => {
    const box = id => document.getElementById(id).getBoundingClientRect();
    const lines = document.getElementById('printer-lines');
    const side = document.getElementById('side');
    const newest = document.createRange();
    newest.selectNodeContents(lines);
    const rects = [...newest.getClientRects()];
    return {
      screen: box('screen').toJSON(),
      lines: box('printer-lines').toJSON(),
      help: box('keyboard-help').toJSON(),
      newestBottom: rects.length ? rects[rects.length - 1].bottom : 0,
      sideScrolls: side.scrollHeight > side.clientHeight + 1,
      pageScrolls: document.documentElement.scrollHeight > innerHeight,
      linesWide: lines.scrollWidth > lines.clientWidth,
    };
  });
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom &&
  b.top < a.bottom;

for (const viewport of [{width: 800, height: 600}, {width: 640, height: 480}]) {
  test(`at ${viewport.width} x ${viewport.height} the newest printed line is in sight`,
       async () => {
    const {page} = await openFresh({query: '?true-moon', timeZone: 'Australia/Sydney', viewport});
    const before = await layoutOf(page);
    await typeKeys(page, '1990\n3\n1\np40\n');
    await waitFor(page, () => document.getElementById('printer-lines').textContent
                                .split('\n').length > 40);
    await new Promise(resolve => setTimeout(resolve, 300));
    const after = await layoutOf(page);
    // The place panel and the lines moved nothing of the screen.
    assert.deepEqual(after.screen, before.screen);
    assert.equal(after.sideScrolls, false);
    assert.equal(after.pageScrolls, false);
    assert.equal(after.linesWide, false);
    assert.ok(after.newestBottom <= after.lines.bottom + 1 && after.newestBottom > after.lines.top,
              JSON.stringify(after));
    assert.ok(!overlap(after.help, after.lines), JSON.stringify(after));
    assert.ok(after.lines.bottom <= viewport.height && after.lines.height > 40);
    // Kept to be looked at; the folder is there only after some test has written into it.
    mkdirSync(outputDir, {recursive: true});
    await page.screenshot({path: path.join(outputDir,
                                           `printer_${viewport.width}x${viewport.height}.png`)});
    await page.close();
  });
}

// The screen reader hears the chart once it is drawn, then nothing while its clock ticks.
test('the live region is silent for 10 s at the chart while the clock ticks', async () => {
  const {page} = await openFresh({fixedClock: false, timeZone: 'Europe/Berlin'});
  await typeKeys(page, '1992\n12\n9\n');
  await waitFor(page, () => document.getElementById('announcements').textContent
                              .includes('Julian'));
  await new Promise(resolve => setTimeout(resolve, 1500));
  await page.evaluate(() => {
    window.liveChanges = [];
    for (const region of document.querySelectorAll('[aria-live], [role=status], [role=log]')) {
      new MutationObserver(() => window.liveChanges.push(region.id))
        .observe(region, {subtree: true, childList: true, characterData: true});
    }
  });
  const clockBefore = await page.$eval('#screen-text', text => text.textContent);
  await new Promise(resolve => setTimeout(resolve, 10000));
  assert.notEqual(await page.$eval('#screen-text', text => text.textContent), clockBefore);
  assert.deepEqual(await page.evaluate(() => window.liveChanges), []);
  await page.close();
});

// A new build put on the server while the page is open: its service worker installs, and the
// page says so.
test('the page says "A new version is ready" when a new build has been installed', async () => {
  const root = mkdtempSync(path.join(tmpdir(), 'site-deploy-'));
  cpSync(siteDir, root, {recursive: true});
  const deployServer = await startServer(root);
  after(() => {
    deployServer.stop();
    rmSync(root, {recursive: true, force: true});
  });
  const {page} = await openProgram(await freshBrowser(), deployServer.origin, 'tidewell', {});
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
  assert.equal(await page.$eval('#update-text', notice => notice.hidden), true);
  const worker = path.join(root, 'service_worker.js');
  writeFileSync(worker, readFileSync(worker, 'utf8')
    .replace(/const cacheName = cachePrefix \+ '[^']*'/, "const cacheName = cachePrefix + 'next'"));
  // The server answers "not modified" by the second of the file's time, which the copy above may
  // share: the new build is a minute newer.
  const later = new Date(Date.now() + 60000);
  utimesSync(worker, later, later);
  // The browser looks for a new worker now and then; an install that a lost request failed is
  // tried again at the next look.
  for (let look = 0; look < 20 && await page.$eval('#update-text', notice => notice.hidden);
       ++look) {
    await page.evaluate(() => navigator.serviceWorker.getRegistration()
      .then(kept => kept.update()).catch(() => {}));
    await new Promise(resolve => setTimeout(resolve, 1000));
  }
  assert.match(await page.$eval('#update-text', notice => notice.textContent),
               /^A new version is ready\.\s+Reload$/);
  await Promise.all([page.waitForNavigation(), page.click('#reload')]);
  await waitForProgram(page);
  assert.equal(await page.$eval('#update-text', notice => notice.hidden), true);
  await page.close();
});

// A phone's keyboard opens at a touch of the screen, which the page tells where touch is the
// way to point.
test('a phone user is told to tap the screen to type', async () => {
  const shown = async device => {
    const page = await (await freshBrowser()).newPage();
    await page.emulate(device);
    await page.goto(`${server.origin}/tidewell.html`);
    await waitForProgram(page);
    const help = await page.$eval('#touch-help', text => ({
      text: text.textContent, visible: text.getBoundingClientRect().height > 0}));
    await page.close();
    return help;
  };
  const phone = await shown({viewport: {width: 412, height: 823, deviceScaleFactor: 2,
                                         isMobile: true, hasTouch: true},
                             userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile'});
  assert.deepEqual(phone, {text: 'Tap the screen to type: the phone\'s keyboard then types ' +
                                 'into it.', visible: true});
  const desktop = await shown({viewport: {width: 1280, height: 800}, userAgent: ''});
  assert.equal(desktop.visible, false);
});

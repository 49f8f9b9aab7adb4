// Driving one program's page: its clock, its keyboard and its screen read back from the canvas.

import {mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const goldenDir = path.resolve(here, '../golden');

// The clock the desktop scenarios run on (tests/tidewell_harness.hpp): 22 December 2026,
// 12:00:00, standing still.  Set in the page before any of its scripts run.
function fixBrowserClock(year, monthIndex, day, hour) {
  const fixedMs = new Date(year, monthIndex, day, hour, 0, 0).getTime();
  const RealDate = Date;
  class FixedDate extends RealDate {
    constructor(...args) {
      super(...(args.length === 0 ? [fixedMs] : args));
    }
    static now() {
      return fixedMs;
    }
  }
  window.Date = FixedDate;
}

// Opens a program's page, with a query such as '?true-moon' and in a time zone such as
// 'Europe/Berlin' when given; every request it makes is kept in `requests`.
export async function openProgram(browser, origin, program,
                                  {fixedClock = true, query = '', timeZone} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width: 1280, height: 800});
  if (timeZone) {
    await page.emulateTimezone(timeZone);
  }
  const requests = [];
  const errors = [];
  page.on('request', request => requests.push(request.url()));
  page.on('pageerror', error => errors.push(error.message));
  if (fixedClock) {
    await page.evaluateOnNewDocument(fixBrowserClock, 2026, 11, 22, 12);
  }
  await page.goto(`${origin}/${program}.html${query}`);
  // Keys typed before the program runs would go to the browser.
  await waitFor(page, () => document.getElementById('loading').hidden);
  return {page, requests, errors};
}

// Compares the canvas with a golden image in the page: the browser decodes the PNG itself.
async function compareWithGolden(page, name) {
  const png = readFileSync(path.join(goldenDir, `${name}.png`)).toString('base64');
  return page.evaluate(async png => {
    const bytes = Uint8Array.from(atob(png), c => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                          {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const golden = new OffscreenCanvas(image.width, image.height).getContext('2d');
    golden.drawImage(image, 0, 0);
    const expected = golden.getImageData(0, 0, image.width, image.height).data;
    const canvas = document.getElementById('screen');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0;
    if (shown.length !== expected.length) {
      differing = Math.max(shown.length, expected.length) / 4;
    } else {
      for (let i = 0; i < shown.length; i += 4) {
        if (shown[i] !== expected[i] || shown[i + 1] !== expected[i + 1] ||
            shown[i + 2] !== expected[i + 2]) {
          ++differing;
        }
      }
    }
    return {differing, actual: differing ? canvas.toDataURL('image/png') : ''};
  }, png);
}

// Waits until the screen shows the golden image (the cursor blinks, so a frame or two may
// differ); on a timeout writes what the screen showed into outputDir and reports the count.
export async function waitForGolden(page, name, outputDir, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const result = await compareWithGolden(page, name);
    if (result.differing === 0) {
      return 0;
    }
    if (Date.now() > deadline) {
      mkdirSync(outputDir, {recursive: true});
      const actual = path.join(outputDir, `${name}_actual.png`);
      writeFileSync(actual, Buffer.from(result.actual.split(',')[1], 'base64'));
      throw new Error(`${result.differing} pixels differ from tests/golden/${name}.png; ` +
                      `the screen is in ${actual}`);
    }
    await new Promise(resolve => setTimeout(resolve, 50));
  }
}

// Types text as key presses; "\n" presses Enter.
export async function typeKeys(page, text) {
  for (const character of text) {
    if (character === '\n') {
      await page.keyboard.press('Enter');
    } else {
      await page.keyboard.type(character);
    }
  }
}

export async function waitFor(page, predicate, ...args) {
  await page.waitForFunction(predicate, {timeout: 10000, polling: 50}, ...args);
}

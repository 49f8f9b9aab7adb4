// SPDX-License-Identifier: MIT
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

// The page's clock stands at the desktop scenarios' time from its next load on.
export function fixClock(page) {
  return page.evaluateOnNewDocument(fixBrowserClock, 2026, 11, 22, 12);
}

// Waits until the program runs in the page.
export function waitForProgram(page) {
  return waitFor(page, () => document.getElementById('loading').hidden);
}

// Opens a program's page (base: the site's URL, without a slash at the end), with a query such
// as '?true-moon' and in a time zone such as 'Europe/Berlin' when given; every request it makes
// is kept in `requests`.
export async function openProgram(browser, base, program,
                                  {fixedClock = true, query = '', timeZone,
                                   viewport = {width: 1280, height: 800}} = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (timeZone) {
    await page.emulateTimezone(timeZone);
  }
  const requests = [];
  const errors = [];
  page.on('request', request => requests.push(request.url()));
  page.on('pageerror', error => errors.push(error.message));
  if (fixedClock) {
    await fixClock(page);
  }
  await page.goto(`${base}/${program}.html${query}`);
  await waitForProgram(page);
  return {page, requests, errors};
}

// The pixels of a PNG, decoded by the browser itself, as RGBA bytes.  Runs in the page, where
// inPage brings it.
function decodePng(base64) {
  const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
  return createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                           {colorSpaceConversion: 'none', premultiplyAlpha: 'none'})
    .then(image => {
      const canvas = new OffscreenCanvas(image.width, image.height).getContext('2d');
      canvas.drawImage(image, 0, 0);
      return {width: image.width, height: image.height,
              data: canvas.getImageData(0, 0, image.width, image.height).data};
    });
}

// Runs body(decodePng, ...args) in the page.
export function inPage(page, body, ...args) {
  return page.evaluate(async (decodeSource, bodySource, ...args) => {
    const decode = new Function(`return (${decodeSource})`)();
    const run = new Function(`return (${bodySource})`)();
    return run(decode, ...args);
  }, decodePng.toString(), body.toString(), ...args);
}

export function pngBase64(file) {
  return readFileSync(file).toString('base64');
}

// Compares the page as the program drew it, before any scaling, with a golden image.
function compareWithGolden(page, name) {
  return inPage(page, async (decode, png) => {
    const expected = (await decode(png)).data;
    const canvas = document.getElementById('screen-pixels');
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
  }, pngBase64(path.join(goldenDir, `${name}.png`)));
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

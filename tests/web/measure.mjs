// SPDX-License-Identifier: MIT
// Speed of the site in headless Chromium: the time from loading Tidewell's page to its title
// page drawn, the site's size, and the CPU the page uses while it sits idle at the chart after
// a beep: its main thread, its renderer process and the whole browser.
// Run: node tests/web/measure.mjs [site folder], after building the site.

import {readdirSync, readFileSync, statSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchChromium, startServer} from './browser.mjs';
import {openProgram, typeKeys, waitForGolden} from './program_page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const siteDir = path.resolve(process.argv[2] ?? path.join(repo, 'build-web/site'));
const outputDir = path.join(path.dirname(siteDir), 'site-test-output');
const loads = 5;
const idleSeconds = 20;

function siteBytes() {
  return readdirSync(siteDir).reduce((sum, file) => sum + statSync(path.join(siteDir, file)).size,
                                     0);
}

// Each frame the page draws: when, timed from the start of the navigation, and where.
function recordFrames() {
  window.frames = [];
  const draw = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    draw.apply(this, args);
    window.frames.push({atMs: performance.now(), rect: args.slice(3)});
  };
}

// From the start of the navigation to the first frame.  That frame must draw the whole page and
// every later one only the blinking cursor, while the screen comes to match the title page.
async function loadToTitleMs(browser, origin) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(recordFrames);
  await page.goto(`${origin}/tidewell.html`);
  await waitForGolden(page, 'title_page', outputDir);
  const frames = await page.evaluate(() => window.frames);
  await page.close();
  const [first, ...later] = frames;
  const wholePage = JSON.stringify(first.rect) === JSON.stringify([0, 0, 640, 350]);
  const cursorOnly = later.every(frame => frame.rect[2] * frame.rect[3] <= 8 * 7);
  if (!wholePage || !cursorOnly) {
    throw new Error(`the title page came in pieces: ${JSON.stringify(frames)}`);
  }
  return first.atMs;
}

// The ticks of a process and all its children (user and system), from /proc; the renderer's
// alone with rendererOnly.
function browserTicks(rootPid, {rendererOnly = false} = {}) {
  const children = new Map();
  const ticks = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) {
      continue;
    }
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch {
      // A process that ended meanwhile.
    }
  }
  let total = 0;
  const pending = [rootPid];
  while (pending.length) {
    const pid = pending.pop();
    if (!rendererOnly || isRenderer(pid)) {
      total += ticks.get(pid) ?? 0;
    }
    pending.push(...(children.get(pid) ?? []));
  }
  return total;
}

function isRenderer(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
  } catch {
    return false;
  }
}

// The CPU share of the page's main thread, of the renderer processes and of all the browser's
// processes over a while; the page under measure is the only one open.
async function idleShares(page, rootPid) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const taskSeconds = async () => (await session.send('Performance.getMetrics')).metrics
                                    .find(metric => metric.name === 'TaskDuration').value;
  const taskStart = await taskSeconds();
  const ticksStart = browserTicks(rootPid);
  const rendererStart = browserTicks(rootPid, {rendererOnly: true});
  const wallStart = performance.now();
  await new Promise(resolve => setTimeout(resolve, idleSeconds * 1000));
  const wallSeconds = (performance.now() - wallStart) / 1000;
  const ticksPerSecond = 100;
  return {
    page: (await taskSeconds() - taskStart) / wallSeconds,
    renderer: (browserTicks(rootPid, {rendererOnly: true}) - rendererStart) / ticksPerSecond /
      wallSeconds,
    browser: (browserTicks(rootPid) - ticksStart) / ticksPerSecond / wallSeconds,
  };
}

function percent(share) {
  return `${(share * 100).toFixed(2)} %`;
}

async function idleAtChart(browser, origin, rootPid) {
  // The page under measure alone: no blank page's renderer beside it.
  for (const other of await browser.pages()) {
    await other.close();
  }
  const {page} = await openProgram(browser, origin, 'tidewell', {fixedClock: false});
  // The 256th character of an answer beeps; the long answer is refused, and the date follows.
  await typeKeys(page, 'x'.repeat(256));
  await page.waitForFunction(() => consolePage.beepEndsAtMs > 0, {timeout: 5000});
  await typeKeys(page, '\n1992\n12\n9\n');
  await page.waitForFunction(() => consolePage.audio.state === 'suspended', {timeout: 5000});
  await new Promise(resolve => setTimeout(resolve, 2000));
  const chart = await idleShares(page, rootPid);
  await page.close();
  // The same browser showing a page that runs nothing, for comparison.
  const still = await browser.newPage();
  await still.goto(`${origin}/index.html`);
  await new Promise(resolve => setTimeout(resolve, 2000));
  const baseline = await idleShares(still, rootPid);
  await still.close();
  return {chart, baseline};
}

const server = await startServer(siteDir);
const chromium = await launchChromium();
try {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    times.push(await loadToTitleMs(chromium.browser, server.origin));
  }
  times.sort((a, b) => a - b);
  console.log(`load to title page: median ${times[Math.floor(loads / 2)].toFixed(0)} ms ` +
              `(${times.map(ms => ms.toFixed(0)).join(', ')} ms in ${loads} loads)`);
  console.log(`site size: ${siteBytes()} bytes`);
  const {chart, baseline} =
      await idleAtChart(chromium.browser, server.origin, chromium.browser.process().pid);
  console.log(`idle at the chart after a beep, ${idleSeconds} s: the page's main thread ` +
              `${percent(chart.page)} of a core, its renderer ${percent(chart.renderer)}, ` +
              `all browser processes ${percent(chart.browser)}`);
  console.log(`the same at index.html: ${percent(baseline.page)}, ${percent(baseline.renderer)} ` +
              `and ${percent(baseline.browser)}`);
} finally {
  await chromium.close();
  server.stop();
}

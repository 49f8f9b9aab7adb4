// SPDX-License-Identifier: MIT
// Reading a program's page as its users get it: the screen as shown in device pixels, the
// accessibility tree, the printer panel, and keys with Ctrl.

import {mkdirSync, writeFileSync} from 'node:fs';
import path from 'node:path';

import {inPage, pngBase64} from './program_page.mjs';

// Presses Ctrl+key; commands are the editing commands the browser runs for it (['copy']).
export async function pressCtrl(page, key, commands = []) {
  await page.keyboard.down('Control');
  await page.keyboard.down(key, {commands});
  await page.keyboard.up(key);
  await page.keyboard.up('Control');
}

// One evaluation, one round trip to the page.
export function printedLineCount(page) {
  return page.evaluate(() => document.getElementById('printer-lines').textContent
                               .split('\n').length - 1);
}

export function screenText(page) {
  return page.$eval('#screen-text', text => text.innerText);
}

// Every name and value in the page's accessibility tree.
export async function axTexts(page) {
  const session = await page.createCDPSession();
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes.flatMap(node => [node.name?.value, node.value?.value])
    .filter(text => typeof text === 'string' && text !== '');
}

// Takes a picture of the screen as the window shows it, samples it back at the middle of each
// of the 640 x 350 pixels and counts those that differ from the golden PNG; on a difference
// the picture goes into outputDir.
export async function screenSampledLike(page, goldenFile, outputDir) {
  const shot = await (await page.$('#screen')).screenshot({encoding: 'base64'});
  const differing = await inPage(page, async (decode, shotPng, goldenPng) => {
    const [shown, golden] = await Promise.all([decode(shotPng), decode(goldenPng)]);
    let count = 0;
    for (let y = 0; y < golden.height; ++y) {
      const shownY = Math.floor((y + 0.5) * shown.height / golden.height);
      for (let x = 0; x < golden.width; ++x) {
        const shownX = Math.floor((x + 0.5) * shown.width / golden.width);
        const a = (shownY * shown.width + shownX) * 4;
        const b = (y * golden.width + x) * 4;
        if (shown.data[a] !== golden.data[b] || shown.data[a + 1] !== golden.data[b + 1] ||
            shown.data[a + 2] !== golden.data[b + 2]) {
          ++count;
        }
      }
    }
    return count;
  }, shot, pngBase64(goldenFile));
  if (differing) {
    mkdirSync(outputDir, {recursive: true});
    writeFileSync(path.join(outputDir, `shown_${path.basename(goldenFile)}`),
                  Buffer.from(shot, 'base64'));
  }
  return differing;
}

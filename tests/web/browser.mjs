// SPDX-License-Identifier: MIT
// Shared by the site tests and the speed measurements: a static server for the site on
// 127.0.0.1 and Debian's Chromium, headless, driven through the DevTools protocol.

import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// Serves a folder with Python's static file server on a free port; resolves to its origin.
export function startServer(folder) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                   '--directory', folder],
                       {stdio: ['ignore', 'pipe', 'pipe']});
  return new Promise((resolve, reject) => {
    let said = '';
    const timer = setTimeout(() => reject(new Error(`no server: ${said}`)), 10000);
    server.stdout.on('data', chunk => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) {
        clearTimeout(timer);
        resolve({origin: `http://127.0.0.1:${port[1]}`, stop: () => server.kill()});
      }
    });
    server.stderr.on('data', () => {});
    server.on('exit', code => reject(new Error(`the server ended with ${code}: ${said}`)));
  });
}

// Chromium with nothing of its own going on: no network of its own, no first-run pages, and a
// profile that starts empty and goes when the browser does.  The sandbox needs a user other
// than root.
export async function launchChromium() {
  const profile = mkdtempSync(path.join(tmpdir(), 'site-test-profile-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update',
                '--disable-sync', `--user-data-dir=${profile}`];
  if (process.geteuid && process.geteuid() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({executablePath: chromiumPath, args,
                                          ignoreDefaultArgs: true, pipe: true});
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

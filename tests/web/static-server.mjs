// A static server for the page tests that need to change what the server holds while a
// page runs (a new build, a build half uploaded) or to stop it (no network at all).
import http from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.data': 'application/octet-stream',
};

export async function serve(root) {
  const server = { root, requests: [] };
  const http_ = http.createServer(async (req, res) => {
    const url = new URL(req.url, 'http://x');
    let name = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
    if (name.includes('..')) { res.writeHead(400).end(); return; }
    server.requests.push(name);
    try {
      const body = await readFile(path.join(server.root, name));
      res.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream',
                           'Cache-Control': 'no-cache' });
      res.end(body);
    } catch (e) {
      res.writeHead(404).end();
    }
  });
  const sockets = new Set();
  http_.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  await new Promise((resolve) => http_.listen(0, '127.0.0.1', resolve));
  const port = http_.address().port;
  server.url = `http://127.0.0.1:${port}/`;
  // Gone from the network: open connections are cut, new ones refused.
  server.stop = () => new Promise((resolve) => {
    for (const s of sockets) s.destroy();
    http_.close(() => resolve());
  });
  server.start = () => new Promise((resolve) => http_.listen(port, '127.0.0.1', resolve));
  return server;
}

import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.mp3': 'audio/mpeg',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webp': 'image/webp',
};

/** The file that an address stands for. Throws unless it is in the folder, wherever dots or links may lead. */
async function find(folder, address) {
  const root = await fs.realpath(folder);
  const name = decodeURIComponent(address.split('?')[0]);
  const file = await fs.realpath(path.join(root, name.endsWith('/') ? `${name}index.html` : name));
  if (!file.startsWith(root + path.sep)) throw new Error('outside the folder');
  return {file, atTop: path.dirname(file) === root};
}

/** An HTTP server for the web build in `folder`, and for nothing else. */
export function createServer(folder) {
  return http.createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') return response.writeHead(405).end();
    try {
      const {file, atTop} = await find(folder, request.url);
      const contents = await fs.readFile(file);
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
        'Content-Length': contents.length,
        'Cache-Control': atTop ? 'no-cache' : 'max-age=31536000, immutable',
      }).end(contents);
    } catch {
      response.writeHead(404).end('Not found\n');
    }
  });
}

// Keeps the page's files so that the game starts without the network. Each build has
// its own cache, filled whole (every file checked against the build's hashes) before
// this worker takes over; a page asks for its files with its build's version and gets
// them from that build's cache only, so no page mixes two builds. A new build is
// fetched in the background and used from the next start. The saved game is not here:
// this worker touches nothing but the caches it names.
'use strict';
const BUILD = /*dino-build*/{ version: '', common: {}, buckets: {}, packed: {} };
const PREFIX = 'dinolaps-';
const CACHE = PREFIX + BUILD.version;
const WHOLE = '/dinolaps-whole';  // present once a cache holds all of its build's files
const bucket = new URL(self.location).searchParams.get('h');

// The files a page of this bucket asks for: the gzipped ones where the browser unpacks
// them (the page decides the same way).
function filesToKeep() {
  const files = Object.assign({}, BUILD.common, BUILD.buckets[bucket] || {});
  const unpacks = typeof DecompressionStream === 'function';
  return Object.keys(files).map((name) => (unpacks && BUILD.packed[name]
    ? { name: name + '.gz', hash: BUILD.packed[name] } : { name: name, hash: files[name] }));
}

function keyOf(name) {
  return new URL(name + '?v=' + encodeURIComponent(BUILD.version), self.location).href;
}

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// One file from the network, whole and of this build (a server half way through an
// upload may send another build's file under the same name).
async function fetchChecked(file) {
  const response = await fetch(keyOf(file.name), { cache: 'no-cache' });
  if (!response.ok) throw new Error(file.name + ': HTTP ' + response.status);
  const body = await response.arrayBuffer();
  const hash = hex(await crypto.subtle.digest('SHA-256', body));
  if (hash !== file.hash) throw new Error(file.name + ' is not the file of build ' + BUILD.version);
  return new Response(body, { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    if (await cache.match(WHOLE)) {
      // The same build for another bucket: only what is missing.
      const list = filesToKeep();
      const have = await Promise.all(list.map((f) => cache.match(keyOf(f.name))));
      await Promise.all(list.filter((f, i) => !have[i]).map(async (f) => {
        await cache.put(keyOf(f.name), await fetchChecked(f));
      }));
    } else {
      try {
        const responses = await Promise.all(filesToKeep().map(fetchChecked));
        const list = filesToKeep();
        await Promise.all(responses.map((r, i) => cache.put(keyOf(list[i].name), r)));
        await cache.put(WHOLE, new Response(BUILD.version));
      } catch (err) {
        await caches.delete(CACHE);
        throw err;
      }
    }
    await self.skipWaiting();
  })());
});

// The build before this one stays while pages of it may still be open; older ones go.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const meta = await caches.open(PREFIX + 'builds');
    const last = await meta.match('/current');
    const previous = last ? await last.text() : '';
    if (previous !== BUILD.version) {
      await meta.put('/previous', new Response(previous));
      await meta.put('/current', new Response(BUILD.version));
    }
    const before = previous !== BUILD.version ? previous
      : await (await meta.match('/previous') || new Response('')).text();
    const keep = new Set([CACHE, PREFIX + 'builds', PREFIX + before]);
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && !keep.has(name)) await caches.delete(name);
    await self.clients.claim();
  })());
});

async function fromBuild(version, request) {
  const name = PREFIX + version;
  if (!(await caches.has(name))) return null;
  const cache = await caches.open(name);
  if (!(await cache.match(WHOLE))) return null;
  return cache.match(request.url);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page of the newest whole build; the network only when there is none yet.
    event.respondWith((async () => (await fromBuild(BUILD.version, { url: keyOf('index.html') })) ||
                                   fetch(request))());
    return;
  }
  const version = url.searchParams.get('v') || BUILD.version;
  const key = url.searchParams.has('v') ? request : { url: keyOf(url.pathname.replace(/^.*\//, '')) };
  event.respondWith((async () => (await fromBuild(version, key)) || fetch(request))());
});

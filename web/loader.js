// Downloads the game's files side by side and hands them to the game. Each download is
// watched: a file that sends nothing for a while (or fails, or arrives short) stops the
// start with the page's message of what failed and a Retry button, instead of a
// "Loading" that never ends. Files are asked for with the page's version, so that a
// page never mixes files of two builds (the service worker answers by it).
'use strict';
window.dinoLoader = (function () {
  const page = window.dinoPage;

  function versioned(name) {
    return page.version ? name + '?v=' + encodeURIComponent(page.version) : name;
  }
  // Files the build also keeps gzipped, for browsers that unpack them (a third of the
  // bytes for the program and the game's data; any server will do).
  const packed = typeof DecompressionStream === 'function'
    ? new Set((document.documentElement.dataset.packed || '').split(',')) : new Set();

  // A gzipped file's bytes unpacked; a server that already unpacked it on the way
  // (Content-Encoding) leaves plain bytes, which pass as they are.
  function gunzip(stream) {
    const reader = stream.getReader();
    return new ReadableStream({
      start(controller) {
        return reader.read().then(({ done, value }) => {
          const rest = new ReadableStream({
            start(c) { if (!done) c.enqueue(value); },
            pull(c) { return reader.read().then((r) => { if (r.done) c.close(); else c.enqueue(r.value); }); },
          });
          const gzipped = !done && value.length >= 2 && value[0] === 0x1f && value[1] === 0x8b;
          this.source = (gzipped ? rest.pipeThrough(new DecompressionStream('gzip')) : rest).getReader();
        });
      },
      pull(controller) {
        return this.source.read().then((r) => { if (r.done) controller.close(); else controller.enqueue(r.value); });
      },
    });
  }

  // A response body read with a watch: each chunk restarts the clock; silence for the
  // page's stall time aborts the download.
  function watchedFetch(name, what) {
    const abort = new AbortController();
    let timer = 0;
    const failWith = (detail) => { page.fail(what, name + ': ' + detail); };
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => abort.abort(), page.stallSeconds * 1000);
    };
    arm();
    const gz = packed.has(name);
    return fetch(versioned(gz ? name + '.gz' : name), { signal: abort.signal }).then((response) => {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      const reader = response.body.getReader();
      const body = new ReadableStream({
        pull(controller) {
          return reader.read().then(({ done, value }) => {
            if (done) {
              clearTimeout(timer);
              controller.close();
            } else {
              arm();
              controller.enqueue(value);
            }
          });
        },
        cancel() { clearTimeout(timer); abort.abort(); },
      });
      return new Response(gz ? gunzip(body) : body, { headers: response.headers });
    }).catch((err) => {
      clearTimeout(timer);
      failWith(abort.signal.aborted ? 'no data for ' + page.stallSeconds + ' s' : err.message);
      throw err;
    });
  }

  function bytes(name, what) {
    return watchedFetch(name, what).then((r) => r.arrayBuffer()).catch((err) => {
      page.fail(what, name + ': ' + err.message);
      throw err;
    });
  }

  function text(name, what) {
    return watchedFetch(name, what).then((r) => r.text()).catch((err) => {
      page.fail(what, name + ': ' + err.message);
      throw err;
    });
  }

  // The scripts run in the given order, each as the page's own script; a script that
  // throws while it runs counts as not loaded.
  function run(name, what, code) {
    const s = document.createElement('script');
    s.textContent = code + '\n//# sourceURL=' + name;
    let thrown = null;
    const onError = (e) => { thrown = e; };
    window.addEventListener('error', onError);
    document.body.appendChild(s);
    window.removeEventListener('error', onError);
    if (thrown) page.fail(what, name + ': ' + thrown.message);
    return !thrown;
  }

  // files: [{name, what, kind}] with kind 'script', 'package' (a file packager's .data,
  // whose .data.js is listed as a script after it) or 'wasm' (compiled while it downloads).
  function start(Module, files) {
    const packages = {};
    const scripts = [];
    let wasm = null;
    // A failure is on screen as soon as it happens; the promises need no other handler.
    const quiet = (promise) => { promise.catch(() => {}); return promise; };
    for (const f of files) {
      if (f.kind === 'package') packages[f.name] = quiet(bytes(f.name, f.what));
      else if (f.kind === 'wasm') wasm = f;
      else scripts.push({ name: f.name, what: f.what, code: quiet(text(f.name, f.what)) });
    }
    if (wasm) {
      const compiled = watchedFetch(wasm.name, wasm.what).then((response) => {
        const typed = new Response(response.body, { headers: { 'Content-Type': 'application/wasm' } });
        return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(typed)
          : typed.arrayBuffer().then((b) => WebAssembly.compile(b));
      });
      compiled.catch((err) => page.fail(wasm.what, wasm.name + ': ' + err.message));
      Module.instantiateWasm = function (imports, receive) {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => {
          receive(instance, module);
        })).catch((err) => page.fail(wasm.what, wasm.name + ': ' + err.message));
        return {};
      };
    }
    const arrived = {};
    Module.getPreloadedPackage = function (name, size) {
      const data = arrived[name];
      if (!data || data.byteLength !== size) {
        page.fail(packages[name] ? packageWhat(files, name) : 'data', name + ': ' +
                  (data ? data.byteLength + ' bytes of ' + size : 'not loaded'));
        throw new Error('the package ' + name + ' is not whole');
      }
      delete arrived[name];
      return data;
    };
    const names = Object.keys(packages);
    return Promise.all(names.map((n) => packages[n]))
      .then((list) => {
        list.forEach((data, i) => { arrived[names[i]] = data; });
        return Promise.all(scripts.map((s) => s.code));
      })
      .then((codes) => {
        for (let i = 0; i < scripts.length && !page.failed(); ++i)
          if (!run(scripts[i].name, scripts[i].what, codes[i])) break;
      })
      .catch(() => {});  // already on screen
  }

  function packageWhat(files, name) {
    const f = files.find((x) => x.name === name);
    return f ? f.what : 'data';
  }

  // Once the game plays: the service worker keeps this build's files (and this bucket of
  // pictures) for the next start, with or without the network.
  function keepOffline(height) {
    if (!('serviceWorker' in navigator) || !page.version) return;
    navigator.serviceWorker.register('sw.js?h=' + height, { updateViaCache: 'none' })
      .catch((err) => console.warn('dinolaps: no offline copy: ' + err.message));
  }

  return { start: start, keepOffline: keepOffline };
})();

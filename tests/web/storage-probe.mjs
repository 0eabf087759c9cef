// Drives the storage probe page in headless Chromium: the saved game's batch lands in
// IndexedDB and survives a reload; a damaged copy falls back to the other; storage that
// is full, cleared or denied while playing keeps the last good save and says so; a copy
// of a newer version is never written over; a tab closed mid-save leaves a good copy;
// a browser without IndexedDB keeps the game in localStorage, whose copies move to
// IndexedDB once it opens.
// Usage: node storage-probe.mjs <folder with storage-probe.js/.wasm> <this folder>
import {readFile} from "node:fs/promises";
import {check, serve} from "./probe-page.mjs";

const {open, finish} = await serve(process.argv[2], process.argv[3], "storage-probe");
// The program's log reaches the console as warnings (stderr), the browser's own as errors.
const logged = (p, text) => [...p.warnings, ...p.problems].some((line) => line.includes(text));
const items = (p) => p.page.evaluate(() => Object.keys(localStorage).sort().join(","));
// The two copies as IndexedDB holds them, through a connection of the test's own.
const copies = (p) => p.page.evaluate(() => new Promise((resolve) => {
    const r = indexedDB.open("dinolaps");
    r.onupgradeneeded = () => r.transaction.abort();
    r.onerror = () => resolve([null, null]);
    r.onsuccess = () => {
        const tx = r.result.transaction("copies");
        const a = tx.objectStore("copies").get(0), b = tx.objectStore("copies").get(1);
        tx.oncomplete = () => {
            r.result.close();
            resolve([a.result ?? null, b.result ?? null]);
        };
    };
}));
const put = (p, slot, text) => p.page.evaluate(([slot, text]) => new Promise((resolve) => {
    const r = indexedDB.open("dinolaps");
    r.onsuccess = () => {
        const tx = r.result.transaction("copies", "readwrite");
        tx.objectStore("copies").put(text, slot);
        tx.oncomplete = () => {
            r.result.close();
            resolve();
        };
    };
}), [slot, text]);
const landed = (p) => p.page.evaluate(() => DinoStore.idle());
const payload = (text) => (text || "").split("\n")[1] || "";

{
    const p = await open(true);
    const cdp = await p.page.context().newCDPSession(p.page);
    const origin = new URL(p.page.url()).origin;
    const reopen = async () => {
        await p.load();
        await p.call("probe_open");
    };
    // Room for the small saves below and not for a large one. (A site's quota is
    // learnt when its storage is first made: cleared first, then reloaded.)
    await cdp.send("Storage.clearDataForOrigin", {origin, storageTypes: "all"});
    await cdp.send("Storage.overrideQuotaForOrigin", {origin, quotaSize: 100000});
    await reopen();
    check("the site's storage is writable", await p.call("probe_writable") === 1);
    check("a save is taken", await p.call("probe_save", "first", "first", 0) === 1);
    check("... and a second one", await p.call("probe_save", "second \u6050", "first", 1) === 1);
    await landed(p);
    const stored = await copies(p);
    check("both copies are in IndexedDB", stored.every((t) => t && t.startsWith("dinolaps-preferences 1 ")),
          JSON.stringify(stored).slice(0, 120));
    check("... and none in localStorage", await items(p) === "", await items(p));
    await reopen();
    check("a reload reads the newest save", await p.text("probe_get", "GameSave1") === "second \u6050");
    check("... with its flag", await p.call("probe_get_int", "IsLoadBackupData") === 1);

    // A save larger than the room left, as on a full disk: compressible text would
    // fit, so it is random.
    const big = await p.page.evaluate(() =>
        Array.from({length: 300000}, () => String.fromCharCode(33 + Math.random() * 90 | 0)).join(""));
    check("full storage takes the save into the queue", await p.call("probe_save", big, "lost", 0) === 1);
    await p.page.waitForFunction(() => DinoStore.failing() !== "", null, {timeout: 10000});
    check("... then finds it refused", await p.call("probe_failing") === 1);
    check("... says why", logged(p, "QuotaExceededError"), p.warnings.slice(-2).join(" | "));
    await reopen();
    check("... and a reload finds the last good save", await p.text("probe_get", "GameSave1") === "second \u6050");
    check("... not marked failing any more", await p.call("probe_failing") === 0);
    check("with room again it saves", await p.call("probe_save", "third", "second", 0) === 1);
    await landed(p);
    check("... and lands", await p.call("probe_failing") === 0);

    // The player clears the site's data while the game runs: the next save writes the
    // game the page holds again, both copies.
    await cdp.send("Storage.clearDataForOrigin", {origin, storageTypes: "indexeddb"});
    check("cleared storage reads empty", (await copies(p)).every((t) => t === null));
    check("a save after clearing is taken", await p.call("probe_save", "fourth", "third", 1) === 1);
    await landed(p);
    const again = await copies(p);
    check("... and both copies are back", again.every((t) => t !== null), JSON.stringify(again).slice(0, 80));
    await reopen();
    check("... with the newest game", await p.text("probe_get", "GameSave1") === "fourth");

    // A damaged newest copy falls back to the older one.
    const newest = (await copies(p)).findIndex((t) => payload(t).includes("fourth"));
    await put(p, newest, "garbage");
    await reopen();
    const fallen = await p.text("probe_get", "GameSave1");
    check("a damaged newest copy falls back to the older", fallen === "third", fallen);
    check("... with a log line", logged(p, `copy ${newest} in this browser's storage`));
    check("... and the next save goes over the damaged one", await p.call("probe_save", "fifth", "third", 0) === 1);
    await landed(p);
    check("... keeping the good one", (await copies(p)).some((t) => payload(t).includes("third")));

    // A tab closed right after its save was handed over: the next start finds a good copy.
    const tab = await p.page.context().newPage();
    await tab.goto(p.page.url());
    await tab.waitForFunction(() => window.probeReady === true);
    await tab.evaluate(() => {
        Module.ccall("probe_open", "number", [], []);
        Module.ccall("probe_save", "number", ["string", "string", "number"], ["closing", "fifth", 1]);
    });
    await tab.close();
    await reopen();
    const afterClose = await p.text("probe_get", "GameSave1");
    check("a tab closed mid-save leaves the last or the new save", ["fifth", "closing"].includes(afterClose),
          afterClose);
    check("... and writable copies", await p.call("probe_writable") === 1);

    // A newer version's copy: kept as it is, nothing written over it.
    const newer = "dinolaps-preferences 2 999 2 0000000000000000\n{}";
    await put(p, 1, newer);
    await reopen();
    check("a newer version's copy is not written over", await p.call("probe_save", "old", "old", 0) === 0);
    check("... the store says it is not writable", await p.call("probe_writable") === 0);
    check("... with a log line", logged(p, "written by a newer version"));
    check("... and the copy is as it was", (await copies(p))[1] === newer);
    check("... the page knows it", await p.page.evaluate(() => DinoStore.newer()));
    check("... and it is not set aside for a new game", await p.text("probe_set_aside", "2027-01-03") === "");

    // Both copies damaged: a new game only once they are kept aside and downloaded.
    await put(p, 0, "damaged zero");
    await put(p, 1, "damaged one");
    await reopen();
    check("damaged copies are not writable", await p.call("probe_writable") === 0);
    const offered = p.page.waitForEvent("download", {timeout: 10000}).catch(() => null);
    const name = await p.text("probe_set_aside", "2027-01-03");
    const download = await offered;
    check("setting them aside names the download with the date", name === "dinolaps-damaged-2027-01-03.json", name);
    check("... which the browser offers", download && download.suggestedFilename() === name);
    let file = null;
    try { file = JSON.parse(await readFile(await download.path(), "utf8")); } catch (e) {}
    check("... holding both copies as they were",
          file && file.copies[0] === "damaged zero" && file.copies[1] === "damaged one");
    check("... and the store starts a new game", await p.call("probe_writable") === 1 &&
          await p.text("probe_get", "GameSave1") === "(none)");
    await landed(p);
    await reopen();
    check("... also when opened again before it saved", await p.call("probe_writable") === 1 &&
          await p.text("probe_get", "GameSave1") === "(none)");
    check("... whose save lands", await p.call("probe_save", "new game", "new game", 0) === 1);
    await landed(p);
    const kept = await p.page.evaluate(() => new Promise((resolve) => {
        const r = indexedDB.open("dinolaps");
        r.onsuccess = () => {
            const q = r.result.transaction("copies").objectStore("copies").getAll();
            q.onsuccess = () => { r.result.close(); resolve(q.result.filter((t) => t.includes("damaged zero"))); };
        };
    }));
    check("... while the browser keeps the damaged copies too", kept.length === 1);
    await reopen();
    check("... and the next start plays the new game", await p.text("probe_get", "GameSave1") === "new game");
    await p.close();
}

{
    // No IndexedDB: localStorage keeps the copies; a later start with IndexedDB moves them.
    const p = await open(true, "?noidb");
    await p.call("probe_open");
    check("without IndexedDB the store is writable", await p.call("probe_writable") === 1);
    check("... and saves", await p.call("probe_save", "kept", "kept", 1) === 1);
    check("... into localStorage", await items(p) === "dinolaps.prefs.0", await items(p));
    // Fill the site's storage to the brim with one more item.
    await p.page.evaluate(() => {
        let size = 1 << 24;
        for (; size > 16; size >>= 1) {
            try {
                localStorage.setItem("filler" + size, "x".repeat(size));
            } catch (e) {
            }
        }
    });
    check("full storage refuses the save", await p.call("probe_save", "lost".repeat(500), "lost", 0) === 0);
    check("... says why", logged(p, "QuotaExceededError"));
    check("... and keeps the last one", await p.text("probe_get", "GameSave1") === "kept");
    await p.page.evaluate(() => {
        for (const key of Object.keys(localStorage))
            if (key.startsWith("filler")) localStorage.removeItem(key);
    });
    const old = await p.page.evaluate(() => localStorage.getItem("dinolaps.prefs.0"));

    await p.load("");
    await p.call("probe_open");
    check("a start with IndexedDB reads the game from localStorage", await p.text("probe_get", "GameSave1") === "kept");
    check("... moved into IndexedDB", (await copies(p))[0] === old);
    check("... and out of localStorage", await items(p) === "", await items(p));
    check("... and saves there", await p.call("probe_save", "moved", "kept", 0) === 1);
    await landed(p);
    await p.load("");
    await p.call("probe_open");
    check("... for good", await p.text("probe_get", "GameSave1") === "moved");
    await p.close();
}

{
    const p = await open(true, "?denied");
    await p.call("probe_open");
    check("denied storage is not writable", await p.call("probe_writable") === 0);
    check("... refuses the save", await p.call("probe_save", "a", "a", 1) === 0);
    check("... and reads nothing", await p.text("probe_get", "GameSave1") === "(none)");
    check("... with a log line", logged(p, "cannot be used"));
    await p.close();
}

finish();

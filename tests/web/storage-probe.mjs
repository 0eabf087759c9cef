// Drives the storage probe page in headless Chromium: the saved game's batch survives a
// reload, full storage refuses it whole, a damaged copy falls back to the other, and
// storage that is switched off is reported as unwritable.
// Usage: node storage-probe.mjs <folder with storage-probe.js/.wasm> <this folder>
import {check, serve} from "./probe-page.mjs";

const {open, finish} = await serve(process.argv[2], process.argv[3], "storage-probe");
// The program's log reaches the console as warnings (stderr), the browser's own as errors.
const logged = (p, text) => [...p.warnings, ...p.problems].some((line) => line.includes(text));
const items = (p) => p.page.evaluate(() => Object.keys(localStorage).sort().join(","));

{
    const p = await open(true);
    const reopen = async () => {
        await p.load();
        await p.call("probe_open");
    };
    await p.call("probe_open");
    check("the site's storage is writable", await p.call("probe_writable") === 1);
    check("a save is stored", await p.call("probe_save", "first", "first", 0) === 1);
    check("... and a second one", await p.call("probe_save", "second \u6050", "first", 1) === 1);
    check("two copies are kept", await items(p) === "dinolaps.prefs.0,dinolaps.prefs.1",
          await items(p));
    await reopen();
    check("a reload reads the newest save", await p.text("probe_get", "GameSave1") === "second \u6050");
    check("... with its flag", await p.call("probe_get_int", "IsLoadBackupData") === 1);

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
    check("... and keeps the last one", await p.text("probe_get", "GameSave1") === "second \u6050");
    await reopen();
    check("... after a reload too", await p.text("probe_get", "GameSave1") === "second \u6050");
    await p.page.evaluate(() => {
        for (const key of Object.keys(localStorage))
            if (key.startsWith("filler")) localStorage.removeItem(key);
    });
    check("with room again it saves", await p.call("probe_save", "third", "second", 0) === 1);

    await p.page.evaluate(() => localStorage.setItem("dinolaps.prefs.0", "garbage"));
    await reopen();
    const fallen = await p.text("probe_get", "GameSave1");
    check("a damaged newest copy falls back to the older", fallen === "second \u6050", fallen);
    check("... with a log line", logged(p, "copy 0 in the browser's storage for this site"));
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

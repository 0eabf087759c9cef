// What the browser probes share: a static server on 127.0.0.1 for the built probe and
// its page, headless Chromium with a fresh profile, and the tally of checks.
import {createRequire} from "node:module";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";

let failures = 0;
export function check(what, ok, detail = "") {
    console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail === "" ? "" : ` (${detail})`}`);
    if (!ok) failures++;
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Serves <built>/<name>.js/.wasm and <pages>/<name>.html; open() loads the page.
export async function serve(built, pages, name) {
    const require = createRequire(path.join(built, "node", "package.json"));
    const {chromium} = require("playwright-core");
    const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm"};
    const server = http.createServer((request, response) => {
        const file = path.basename(new URL(request.url, "http://x").pathname);
        if (file === "favicon.ico") return response.writeHead(204).end();
        const found = [path.join(pages, file), path.join(built, file)].find((f) => fs.existsSync(f));
        if (!found) return response.writeHead(404).end();
        response.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream"});
        fs.createReadStream(found).pipe(response);
    });
    await new Promise((done) => server.listen(0, "127.0.0.1", done));
    const base = `http://127.0.0.1:${server.address().port}/${name}.html`;

    async function open(autoplay, query = "") {
        const flags = ["--disable-gpu", "--no-first-run", "--disable-background-networking",
                       "--disable-component-update", "--disable-sync",
                       `--autoplay-policy=${autoplay ? "no-user-gesture-required"
                                                     : "user-gesture-required"}`];
        if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), `dino-${name}-`));
        const context = await chromium.launchPersistentContext(profile, {
            executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args: flags});
        const page = context.pages()[0] || await context.newPage();
        const probe = {page, problems: [], warnings: []};
        page.on("pageerror", (error) => probe.problems.push(`page error: ${error.message}`));
        page.on("console", (message) => {
            if (message.type() === "error") probe.problems.push(message.text());
            if (message.type() === "warning") probe.warnings.push(message.text());
        });
        // Until the program has started; a page that says it is waiting, until it does.
        probe.load = async (suffix = query) => {
            if (suffix.includes("gesture")) {
                const waiting = page.waitForEvent("console", (m) => m.text() === "probe waiting");
                await page.goto(base + suffix);
                await waiting;
            } else {
                await page.goto(base + suffix);
                await page.waitForFunction(() => window.probeReady === true);
            }
        };
        await probe.load();
        probe.call = (fn, ...args) => page.evaluate(([n, a]) => Module.ccall(
            n, "number", a.map((x) => typeof x === "string" ? "string" : "number"), a), [fn, args]);
        probe.text = (fn, ...args) => page.evaluate(([n, a]) => Module.ccall(
            n, "string", a.map((x) => typeof x === "string" ? "string" : "number"), a), [fn, args]);
        probe.close = async () => {
            await context.close();
            fs.rmSync(profile, {recursive: true});
        };
        return probe;
    }

    function finish() {
        server.close();
        console.log(failures === 0 ? `${name}: all passed` : `${name}: ${failures} failed`);
        process.exit(failures === 0 ? 0 : 1);
    }
    return {open, finish};
}

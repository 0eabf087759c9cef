// Drives the audio probe page in headless Chromium and checks what reaches the
// speakers. Usage: node audio-probe.mjs <folder with audio-probe.js/.wasm> <this folder>
import {check, serve, sleep} from "./probe-page.mjs";

const {open, finish} = await serve(process.argv[2], process.argv[3], "audio-probe");
const level = (probe) => probe.page.evaluate(() => window.level());
const state = (probe) => probe.page.evaluate(() => probeContext.state);

// The loudest output over a while: the meter sees only the last few milliseconds.
async function loudest(probe, ms) {
    let peak = 0;
    for (let t = 0; t < ms; t += 40) {
        peak = Math.max(peak, await level(probe));
        await sleep(40);
    }
    return peak;
}

{
    const p = await open(true);
    const {call} = p;
    check("an AudioContext is the device", await call("probe_has_device") === 1);
    const short = await call("probe_load", "/short.wav");
    check("the same path gives the same clip", await call("probe_load", "/short.wav") === short);
    const long = await call("probe_load", "/long.wav");
    check("another path gives another clip", long !== short && long !== 0);
    check("a missing file gives no clip", await call("probe_load", "/missing.wav") === 0);

    const music = await call("probe_source");
    await call("probe_set_clip", music, long);
    check("the source holds its clip", await call("probe_clip", music) === long);
    await call("probe_set_loop", music, 1);
    await call("probe_play", music);  // before the clip is decoded
    check("a play before decoding counts as playing", await call("probe_is_playing", music) === 1);
    const heard = await loudest(p, 400);
    check("it starts when decoded", heard > 0.3, heard.toFixed(3));

    await call("probe_set_mute", music, 1);
    await sleep(100);
    const muted = await loudest(p, 200);
    check("muted is silent", muted < 0.01, muted.toFixed(3));
    check("muted keeps playing", await call("probe_is_playing", music) === 1);
    await call("probe_set_mute", music, 0);
    await call("probe_set_volume", music, 0.25);
    await sleep(100);
    const quiet = await loudest(p, 200);
    check("a quarter volume is a quarter as loud", quiet > 0.08 && quiet < 0.17, quiet.toFixed(3));
    await call("probe_set_volume", music, 1);

    await sleep(3000);  // longer than the clip
    check("a looping clip goes on", await call("probe_is_playing", music) === 1);
    await call("probe_stop", music);
    check("stopped is not playing", await call("probe_is_playing", music) === 0);
    await sleep(100);
    const stopped = await loudest(p, 200);
    check("stopped is silent", stopped < 0.01, stopped.toFixed(3));

    const effects = await call("probe_source");
    await call("probe_set_clip", effects, short);
    await call("probe_play", effects);
    check("a clip once is playing", await call("probe_is_playing", effects) === 1);
    await sleep(700);
    check("a clip once ends", await call("probe_is_playing", effects) === 0);

    await p.page.evaluate(() => { Module._probe_one_shot(2, 1); Module._probe_one_shot(2, 1); });
    const both = await loudest(p, 250);
    check("one-shots overlap", both > 0.7, both.toFixed(3));
    check("one-shots are not the source's own clip", await call("probe_is_playing", effects) === 0);

    await sleep(300);  // the one-shots have ended
    // Decoding takes a moment: load and one-shot in one go, as the game would.
    await p.page.evaluate(([source]) => {
        Module._probe_one_shot(source, Module.ccall("probe_load", "number", ["string"], ["/late.wav"]));
    }, [effects]);
    const dropped = await loudest(p, 600);
    check("a one-shot before decoding is dropped, not queued", dropped < 0.01, dropped.toFixed(3));

    const bad = await call("probe_load", "/bad.wav");
    await call("probe_set_clip", effects, bad);
    await call("probe_play", effects);
    await sleep(300);
    check("a clip that cannot be decoded does not play", await call("probe_is_playing", effects) === 0);
    check("... and says why", p.warnings.some((w) => w.includes("/bad.wav")));

    await call("probe_play", music);
    await sleep(200);
    await call("probe_suspend");
    await sleep(100);
    check("suspended", await state(p) === "suspended");
    await p.page.mouse.click(10, 10);
    await sleep(200);
    check("a touch does not wake a suspended page", await state(p) === "suspended");
    await call("probe_resume");
    const resumed = await loudest(p, 400);
    check("resumed music plays on", resumed > 0.3 && await state(p) === "running", resumed.toFixed(3));
    await call("probe_set_loop", music, 0);
    await sleep(3200);
    check("a loop turned off ends with its clip", await call("probe_is_playing", music) === 0);
    check("no errors on the page", p.problems.length === 0, p.problems.join("; "));
    await p.close();
}

{
    const p = await open(false, "?gesture");
    const before = await p.page.evaluate(() => window.beforeGesture);
    check("before a gesture the context waits", before.state === "suspended", before.state);
    check("... the music counts as playing", before.playing === 1);
    check("... and nothing sounds", before.level < 0.01, before.level.toFixed(3));
    await p.page.mouse.click(10, 10);
    const started = await loudest(p, 400);
    check("the first touch starts the music", await state(p) === "running" && started > 0.3,
          started.toFixed(3));
    check("... and no one-shot asked before it", started < 0.6, started.toFixed(3));
    check("no errors on the page", p.problems.length === 0, p.problems.join("; "));
    await p.close();
}

{
    const p = await open(true, "?noaudio");
    const {call} = p;
    check("no AudioContext: no device", await call("probe_has_device") === 0);
    const source = await call("probe_source");
    const clip = await call("probe_load", "/short.wav");
    await call("probe_set_clip", source, clip);
    await call("probe_set_mute", source, 1);
    await call("probe_play", source);
    await call("probe_one_shot", source, clip);
    check("... clips are still known", clip !== 0 && await call("probe_clip", source) === clip);
    check("... and nothing plays", await call("probe_is_playing", source) === 0);
    check("... without errors", p.problems.length === 0, p.problems.join("; "));
    await p.close();
}

finish();

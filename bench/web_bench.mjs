// The browser build in headless Chromium: the size of quadfix.html, the time
// from navigation start to the whole worksheet drawn on the first load and
// on later ones, and the time from a key to the screen drawn again, beside
// their aims. Uses the puppeteer-core of tests/browser (its run.sh, or
// `npm ci` there, installs it).
//   node bench/web_bench.mjs [QUADFIX_HTML [LOADS]]
// QUADFIX_HTML defaults to build-web/quadfix.html, LOADS to 10; CHROMIUM
// names another browser than /usr/bin/chromium.
import { existsSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const pagePath = path.resolve(process.argv[2] ?? path.join(root, "build-web", "quadfix.html"));
const loads = Number(process.argv[3] ?? 10);
const keyPresses = 20;
const limitMs = 10000;

function fail(why) {
    console.error(`web_bench: ${why}`);
    process.exit(1);
}
if (!Number.isInteger(loads) || loads < 1) fail("LOADS must be a positive whole number");
if (!existsSync(pagePath)) fail(`no ${pagePath} (make web builds it)`);

let puppeteer;
try {
    const from = createRequire(path.join(root, "tests", "browser", "package.json"));
    const loaded = await import(pathToFileURL(from.resolve("puppeteer-core")).href);
    puppeteer = loaded.default?.launch ? loaded.default : loaded;
} catch {
    fail("no puppeteer-core in tests/browser/node_modules: run `npm ci` in tests/browser");
}

const median = (values) => {
    const s = [...values].sort((a, b) => a - b);
    const mid = Math.floor(s.length / 2);
    return s.length % 2 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
};

const worksheetDrawn = () => {
    const screen = document.getElementById("screen");
    const times = window.quadfixTimes;
    return (
        !!screen && screen.dataset.waiting === "1" && !!times && typeof times.firstDraw === "number"
    );
};

// Loads the page in a new tab: the tab, and its navigation start to the
// worksheet drawn in ms.
async function load(browser) {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(pagePath).href, { waitUntil: "load" });
    await page.waitForFunction(worksheetDrawn, { polling: 5, timeout: limitMs });
    return { page, ms: await page.evaluate(() => window.quadfixTimes.firstDraw) };
}

// Key to the screen drawn again, in ms, for each of `presses` map changes.
async function keyTimes(page, presses) {
    const times = [];
    for (let i = 0; i < presses; ++i) {
        const draws = await page.evaluate(() =>
            Number(document.getElementById("screen").dataset.draws),
        );
        await page.keyboard.press("ArrowDown");
        await page.waitForFunction(
            (before) => {
                const screen = document.getElementById("screen");
                return screen.dataset.waiting === "1" && Number(screen.dataset.draws) > before;
            },
            { polling: 5, timeout: limitMs },
            draws,
        );
        times.push(await page.evaluate(() => window.quadfixTimes.lastKeyToDraw));
    }
    return times;
}

const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
});
const loadMs = [];
let keyMs = [];
try {
    for (let i = 0; i < loads; ++i) {
        const { page, ms } = await load(browser);
        loadMs.push(ms);
        if (i === loads - 1) keyMs = await keyTimes(page, keyPresses);
        await page.close();
    }
} finally {
    await browser.close();
}

const kb = statSync(pagePath).size / 1024;
const later = loadMs.slice(1);
const rows = [
    { label: "quadfix.html size", value: `${kb.toFixed(1)} KB`, aim: "< 250 KB", met: kb < 250 },
    {
        label: "first load, navigation to worksheet drawn",
        value: `${loadMs[0].toFixed(1)} ms`,
        aim: "-",
    },
    later.length
        ? {
              label: `later loads, median of ${later.length}`,
              value: `${median(later).toFixed(1)} ms`,
              aim: "< 60 ms",
              met: median(later) < 60,
          }
        : { label: "later loads", value: "none", aim: "< 60 ms" },
    {
        label: `key to screen drawn, median of ${keyMs.length} ArrowDown`,
        value: `${median(keyMs).toFixed(2)} ms`,
        aim: "< 16 ms",
        met: median(keyMs) < 16,
    },
];
const line = (cells, widths) =>
    `| ${cells.map((c, i) => String(c).padEnd(widths[i])).join(" | ")} |`;
const widths = [44, 10, 10, 6];
const shownPath = path.relative(process.cwd(), pagePath);
const named = shownPath.startsWith("..") ? pagePath : shownPath;
console.log(`\n${named} in headless Chromium, ${loads} loads:\n`);
console.log(line(["web page", "measured", "aim", ""], widths));
console.log(`|${widths.map((w) => "-".repeat(w + 2)).join("|")}|`);
for (const r of rows)
    console.log(
        line(
            [r.label, r.value, r.aim, r.met === undefined ? "" : r.met ? "met" : "MISSED"],
            widths,
        ),
    );

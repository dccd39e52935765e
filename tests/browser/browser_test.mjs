// The browser build of the worksheet, typed into as a user types: headless
// Chromium loads quadfix.html afresh for each scenario, presses the keys one
// at a time, each once the page waits for a key, and reads the 25 rows back
// from the page. Each screen must equal, cell by cell, the one the native
// worksheet shows after the same keys (screen_dump): glyphs, attributes,
// cursor and the bells rung.
//   node browser_test.mjs QUADFIX_HTML SCREEN_DUMP
// CHROMIUM names another browser than /usr/bin/chromium.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

import puppeteer from "puppeteer-core";

const cols = 80;
const rows = 25;
const title = "QUADFIX - find or plot a geographic point on a map";
// Longest wait for the page to take a key: a not-on-map message holds the
// screen for three seconds.
const settleLimitMs = 10000;
const pollMs = 20;
// Differing cells listed in a failure.
const cellsShown = 12;

const [pagePath, dumpPath] = process.argv.slice(2);
if (!pagePath || !dumpPath) {
    console.error("usage: node browser_test.mjs QUADFIX_HTML SCREEN_DUMP");
    process.exit(2);
}
for (const p of [pagePath, dumpPath])
    if (!existsSync(p)) {
        console.error(`browser_test: no ${p}`);
        process.exit(2);
    }
const pageUrl = pathToFileURL(path.resolve(pagePath)).href;
const dump = path.resolve(dumpPath);

let passed = 0;
let failed = 0;
const ok = (what) => {
    console.log(`ok: ${what}`);
    passed++;
};
const notOk = (what, detail) => {
    console.log(`FAIL: ${what}`);
    if (detail) console.log(detail.replace(/^/gm, "    "));
    failed++;
};
const check = (what, good, detail) => (good ? ok(what) : notOk(what, detail));

// ---- The native side.

// The native screen after `keys`: rows of glyphs (arrays of code points as
// strings), rows of attribute bytes, the cursor and the bells.
function nativeScreen(keys) {
    const out = execFileSync(dump, keys, { encoding: "utf8" });
    const lines = out.split("\n");
    const glyphs = lines.slice(0, rows).map((l) => Array.from(l));
    const attrs = lines
        .slice(rows, 2 * rows)
        .map((l) =>
            Array.from({ length: l.length / 2 }, (_, i) => parseInt(l.substr(2 * i, 2), 16)),
        );
    const cursor = lines[2 * rows].match(/^cursor (\d+) (\d+)$/);
    const bells = lines[2 * rows + 1].match(/^bells (\d+)$/);
    if (
        !cursor ||
        !bells ||
        glyphs.some((g) => g.length !== cols) ||
        attrs.some((a) => a.length !== cols)
    )
        throw new Error(`screen_dump printed no screen for ${JSON.stringify(keys)}:\n${out}`);
    return { glyphs, attrs, col: +cursor[1], row: +cursor[2], bells: +bells[1] };
}

// ---- The page's side.

// The page's state as its #screen says it, and every cell of its rows: each
// text character with the data-attr of the run that holds it (-1 outside
// any run). `problems` lists where the rows break the page's layout.
function readPage() {
    const screen = document.getElementById("screen");
    const problems = [];
    const glyphs = [];
    const attrs = [];
    const rowDivs = screen ? Array.from(screen.children) : [];
    if (!screen) problems.push("no #screen");
    else if (rowDivs.length !== 25) problems.push(`#screen has ${rowDivs.length} children, not 25`);
    rowDivs.forEach((div, r) => {
        if (!div.classList.contains("row"))
            problems.push(`child ${r + 1} of #screen is not a div.row`);
        const g = [];
        const a = [];
        const walk = document.createTreeWalker(div, NodeFilter.SHOW_TEXT);
        for (let node = walk.nextNode(); node; node = walk.nextNode()) {
            const run = node.parentElement.closest("[data-attr]");
            const inRow = run && div.contains(run) && run.tagName === "SPAN";
            const hex = inRow ? run.getAttribute("data-attr") : null;
            const attr = hex !== null && /^[0-9a-f]{2}$/.test(hex) ? parseInt(hex, 16) : -1;
            const where = inRow ? `data-attr "${hex}"` : "text outside a span[data-attr]";
            if (attr < 0 && node.data.length) problems.push(`row ${r + 1}: ${where}`);
            for (const ch of node.data) {
                g.push(ch);
                a.push(attr);
            }
        }
        if (g.length !== 80) problems.push(`row ${r + 1} holds ${g.length} characters, not 80`);
        glyphs.push(g);
        attrs.push(a);
    });
    const data = (name) => (screen ? screen.getAttribute("data-" + name) : null);
    return {
        glyphs,
        attrs,
        problems,
        col: Number(data("cursor-col")),
        row: Number(data("cursor-row")),
        bells: Number(data("bells")),
        waiting: data("waiting"),
        ended: data("ended"),
        draws: Number(data("draws")),
        title: document.title,
    };
}

const state = (page) =>
    page.evaluate(() => {
        const s = document.getElementById("screen");
        return s
            ? { waiting: s.dataset.waiting, draws: s.dataset.draws, ended: s.dataset.ended }
            : {};
    });

// Polls until the page waits for a key and the screen has not been drawn
// since the poll before; false after the time-out.
async function settle(page, limitMs = settleLimitMs) {
    const deadline = Date.now() + limitMs;
    let before = null;
    for (;;) {
        const now = await state(page);
        if (now.waiting === "1" && before && before.waiting === "1" && before.draws === now.draws)
            return true;
        if (Date.now() > deadline) return false;
        before = now;
        await new Promise((done) => setTimeout(done, pollMs));
    }
}

// Polls until `test(readPage())` holds; false after the time-out.
async function until(page, test, limitMs = settleLimitMs) {
    const deadline = Date.now() + limitMs;
    for (;;) {
        if (test(await page.evaluate(readPage))) return true;
        if (Date.now() > deadline) return false;
        await new Promise((done) => setTimeout(done, pollMs));
    }
}

// ---- Comparing.

const hex2 = (a) => (a < 0 ? "--" : a.toString(16).padStart(2, "0"));
const shown = (ch) => (ch === undefined ? "(none)" : JSON.stringify(ch));
const rowText = (g) => g.join("");

// What differs between the page's screen and the native one, as lines to
// print; empty when they are equal.
function differences(seen, want, { bells = true } = {}) {
    const lines = [...seen.problems];
    const cells = [];
    const rowsDiffering = new Set();
    for (let r = 0; r < rows; r++)
        for (let c = 0; c < cols; c++) {
            const g = seen.glyphs[r]?.[c];
            const a = seen.attrs[r]?.[c] ?? -1;
            if (g !== want.glyphs[r][c] || a !== want.attrs[r][c]) {
                cells.push(
                    `row ${r + 1} col ${c + 1}: page ${shown(g)} ${hex2(a)}, ` +
                        `native ${shown(want.glyphs[r][c])} ${hex2(want.attrs[r][c])}`,
                );
                rowsDiffering.add(r);
            }
        }
    if (cells.length) {
        lines.push(`${cells.length} cells differ; the first:`);
        lines.push(...cells.slice(0, cellsShown));
        for (const r of [...rowsDiffering].slice(0, 3)) {
            lines.push(`row ${r + 1} page:   |${rowText(seen.glyphs[r] ?? [])}|`);
            lines.push(`row ${r + 1} native: |${rowText(want.glyphs[r])}|`);
            lines.push(`row ${r + 1} page:   ${(seen.attrs[r] ?? []).map(hex2).join("")}`);
            lines.push(`row ${r + 1} native: ${want.attrs[r].map(hex2).join("")}`);
        }
    }
    if (seen.col !== want.col || seen.row !== want.row)
        lines.push(
            `cursor: page col ${seen.col} row ${seen.row}, native col ${want.col} row ${want.row}`,
        );
    if (bells && seen.bells !== want.bells)
        lines.push(`bells: page ${seen.bells}, native ${want.bells}`);
    return lines;
}

const showsText = (screen, text) => screen.glyphs.some((g) => rowText(g).includes(text));

// ---- Scenarios.

const digits = (text) => Array.from(text);
const corner = ["S", "M", ...digits("340730"), "Enter", ...digits("118 15 00"), "Enter"];
const plotExample = ["P", ...digits("341000"), "Enter", ...digits("1181930"), "Enter"];
const findExample = ["F", ...digits("28.82"), "Enter", ...digits("19.26"), "Enter"];
const offMap = ["P", ...digits("341600"), "Enter", ...digits("1181930"), "Enter"];
const notOnMap = "LOCATION NOT ON MAP!";
const startUp = [];

// Each scenario: the keys of each step, typed one by one, and after each step
// the page's screen compared with the native one after all keys so far;
// `expect` lists text the screen must show (or, with `!`, must not) and
// `also` further checks on the page's screen `s` and the one before, `prev`.
const scenarios = [
    {
        name: "start-up",
        steps: [
            {
                keys: [],
                expect: ["<Esc/Q>uit < >", "measure UP < ##.## cm >"],
                also: (s) => [
                    ["title", s.title === title, `title "${s.title}"`],
                    ["not ended", s.ended === "0", `data-ended "${s.ended}"`],
                ],
            },
        ],
    },
    {
        name: "worked example, PLOT",
        steps: [
            { keys: corner, expect: [" 34 07 30", "118 15 00", "48.01  57.77", " MAP "] },
            { keys: plotExample, expect: ["measure UP < 19.26 cm >", "measure OVER < 28.82 cm >"] },
        ],
    },
    {
        name: "FIND",
        steps: [
            { keys: [...corner, ...findExample], expect: ["lat N  34 10 00", "lng W 118 19 30"] },
        ],
    },
    {
        name: "map change by arrows",
        steps: [
            {
                keys: ["ArrowDown"],
                also: (s, prev) => [["the screen changed", !sameCells(s, prev)]],
            },
            { keys: ["ArrowDown", "ArrowUp"] },
            // From map 1 up wraps round to map 7.
            { keys: ["ArrowUp", "ArrowUp"] },
            // A map change puts the computed figures back to placeholders.
            {
                keys: [...corner, ...plotExample, "ArrowDown"],
                expect: ["measure UP < ##.## cm >", "!19.26"],
            },
        ],
    },
    {
        name: "info pages",
        steps: [
            {
                keys: ["?"],
                also: (s, prev) => [["a page replaced the worksheet", !sameCells(s, prev)]],
            },
            {
                keys: ["PageDown"],
                also: (s, prev) => [["PageDown turned the page", !sameCells(s, prev)]],
            },
            { keys: ["PageDown", "PageUp"] },
            {
                keys: ["PageUp"],
                also: (s) => [["PageUp back on the first page", sameCells(s, pages.first)]],
            },
            // On the first page PageUp rings the bell.
            {
                keys: ["PageUp"],
                also: (s, prev) => [["PageUp on the first page rang", s.bells === prev.bells + 1]],
            },
            { keys: ["End", "Home"] },
            {
                keys: ["Escape"],
                also: (s) => [["Escape brought the worksheet back", sameCells(s, pages.startUp)]],
            },
            // "/" opens the pages as "?" does.
            { keys: ["/"], also: (s) => [["/ opened the first page", sameCells(s, pages.first)]] },
        ],
    },
    {
        name: "refused entries",
        steps: [
            { keys: [...corner, "F"] },
            // OVER past 99.9 cm is refused with the bell.
            {
                keys: [...digits("123"), "Enter"],
                also: (s, prev) => [["an OVER of 123 rang the bell", s.bells === prev.bells + 1]],
            },
            { keys: ["P", ...digits("34100000")] },
            // A full latitude field rings at a key more.
            {
                keys: ["1"],
                also: (s, prev) => [
                    ["a ninth latitude character rang the bell", s.bells === prev.bells + 1],
                ],
            },
            // Esc leaves each of the two entries; a key that is no command
            // rings too.
            { keys: ["Escape", "Escape"] },
            {
                keys: ["Z"],
                also: (s, prev) => [
                    ["Z at the command line rang the bell", s.bells === prev.bells + 1],
                ],
            },
        ],
    },
    {
        name: "point off the map",
        steps: [
            { keys: corner },
            {
                keys: offMap,
                // The message shows while held, and is gone once the page waits again.
                whileHeld: notOnMap,
                expect: [`!${notOnMap}`],
                also: (s, prev) => [["the off-map point rang the bell", s.bells > prev.bells]],
            },
        ],
    },
    {
        name: "quit and a new session",
        steps: [
            { keys: ["Q"], also: (s) => [["not ended at the question", s.ended === "0"]] },
            {
                keys: ["Y"],
                also: (s) => [["ended after Y", s.ended === "1", `data-ended "${s.ended}"`]],
            },
            {
                keys: ["ArrowDown"],
                also: (s) => [
                    ["a new session after a key", s.ended === "0", `data-ended "${s.ended}"`],
                    [
                        "the new session's screen is the start-up screen",
                        sameCells(s, pages.startUp),
                    ],
                ],
            },
        ],
    },
];

// The native screens scenarios compare with beyond their own.
const pages = {};
const sameCells = (a, b) => differences(a, b, { bells: false }).length === 0;

async function runScenario(browser, scenario) {
    const page = await browser.newPage();
    try {
        const errors = [];
        page.on("pageerror", (e) => errors.push(String(e)));
        await page.goto(pageUrl, { waitUntil: "load" });
        if (!(await settle(page))) {
            notOk(
                `${scenario.name}: the page waits for a key after loading`,
                JSON.stringify(await state(page)),
            );
            return;
        }
        const typed = [];
        let prev = await page.evaluate(readPage);
        for (const [i, step] of scenario.steps.entries()) {
            const typing = step.keys.length ? ` (${label(step.keys)})` : "";
            const what = `${scenario.name}, step ${i + 1}${typing}`;
            let heldSeen = !step.whileHeld;
            for (const [k, key] of step.keys.entries()) {
                await page.keyboard.press(key);
                typed.push(key);
                if (step.whileHeld && k === step.keys.length - 1)
                    heldSeen = await until(page, (s) => showsText(s, step.whileHeld));
                if (!(await settle(page))) {
                    notOk(
                        `${what}: the page takes "${key}" and waits again`,
                        JSON.stringify(await state(page)),
                    );
                    return;
                }
            }
            const seen = await page.evaluate(readPage);
            const diff = differences(seen, nativeScreen(typed));
            check(`${what}: the screen equals the native one`, diff.length === 0, diff.join("\n"));
            if (step.whileHeld) check(`${what}: "${step.whileHeld}" shown while held`, heldSeen);
            for (const text of step.expect ?? []) {
                const absent = text.startsWith("!");
                const t = absent ? text.slice(1) : text;
                check(`${what}: ${absent ? "no" : "shows"} "${t}"`, showsText(seen, t) !== absent);
            }
            for (const [name, good, detail] of step.also?.(seen, prev) ?? [])
                check(`${what}: ${name}`, good, detail);
            prev = seen;
        }
        check(`${scenario.name}: no script errors`, errors.length === 0, errors.join("\n"));
    } finally {
        await page.close();
    }
}

const label = (keys) => {
    const words = [];
    for (const k of keys) {
        const single = k.length === 1 && k !== " ";
        if (single && words.length && words[words.length - 1].single)
            words[words.length - 1].text += k;
        else words.push({ text: k === " " ? "blank" : k, single });
    }
    return words.map((w) => w.text).join(" ");
};

pages.startUp = nativeScreen(startUp);
pages.first = nativeScreen(["?"]);

const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
});
try {
    for (const scenario of scenarios)
        await runScenario(browser, scenario).catch((e) =>
            notOk(`${scenario.name}: ran to its end`, String(e.stack || e)),
        );
} finally {
    await browser.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);

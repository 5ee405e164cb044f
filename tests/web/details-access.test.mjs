// The detailed page for every reader, in headless Chromium at a desktop's
// 1280 x 800 and at a phone's 390 x 844 with touch: the first view and the
// pop-ups in the part of the map that the panel leaves free, the keyboard's
// way to every access point through the list in view, axe-core's audit,
// touch targets, names that turn the writing direction, the line that says
// the map's images could not load, and filters that follow the data.
// The configured tile source lies outside and is refused, as offline.
//
// Environment (set by CTest): TARNIVO_CONVERT, TARNIVO_BUILT_SITE,
// TARNIVO_TEST_DATA, TARNIVO_TEST_OUTPUT.
import assert from "node:assert/strict";
import { readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { convertDetails, env, expectedFileUrl, launchBrowser, readDataBlock, watchPage, withDataBlock, worldPixel } from "./support.mjs";

const kAxeScript = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
// Six access points around one square, one named with a right-to-left
// override, and no dates in the log.
const kSquare = "rlo_name_without_dates.kivel";
const kRloMac = "14:ae:db:a0:df:a5";
// Eight across the world, seen on two days.
const kWorld = "details_mixed_classes.kivel";
const kScreens = [
    { name: "a desktop", viewport: { width: 1280, height: 800 }, touch: false },
    { name: "a phone", viewport: { width: 390, height: 844 }, touch: true },
];

const folder = join(resolve(env("TARNIVO_TEST_OUTPUT")), "details-access");
let browser;

function convert(fixture) {
    return convertDetails(fixture, join(folder, fixture.replace(/\W/g, "-")));
}

before(async () => {
    rmSync(folder, { recursive: true, force: true });
    browser = await launchBrowser(["--force-device-scale-factor=1"]);
});

after(async () => browser?.close());

async function openPage(file, screen) {
    const context = await browser.newContext({ viewport: screen.viewport, hasTouch: screen.touch, isMobile: screen.touch });
    const page = await context.newPage();
    const problems = await watchPage(page);
    await page.goto(expectedFileUrl(file));
    await page.waitForSelector("html[data-ready=true]");
    return { context, page, problems };
}

// Runs `check` on a page of `fixture` opened on `screen`, and closes it.
async function onPage(fixture, screen, check) {
    const { context, page, problems } = await openPage(typeof fixture === "string" ? convert(fixture) : fixture.file, screen);
    try {
        await check(page);
        assert.deepEqual(problems.errors, []);
    } finally {
        await context.close();
    }
}

// Where the access points of the page's data lie in the window.
async function accessPointPlaces(page, file, viewport) {
    const points = readDataBlock(readFileSync(file, "utf8")).accessPoints;
    const view = JSON.parse(await page.locator("#map").getAttribute("data-view"));
    const centre = worldPixel(view.center[0], view.center[1], view.zoom);
    return points.lat.map((lat, i) => {
        const point = worldPixel(lat, points.lon[i], view.zoom);
        return { x: viewport.width / 2 + point.x - centre.x, y: viewport.height / 2 + point.y - centre.y };
    });
}

const inside = (point, box) => point.x >= box.x && point.x <= box.x + box.width && point.y >= box.y &&
    point.y <= box.y + box.height;
const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

// A page of `fixture` with its access points repeated to `count`, each
// then changed by `change(points, i)`; written as `name`.
function spreadPage(fixture, name, count, change) {
    const file = join(folder, name);
    const html = readFileSync(convert(fixture), "utf8");
    const data = readDataBlock(html);
    const points = data.accessPoints;
    const spread = (column) => Array.from({ length: count }, (_, i) => column[i % points.count]);
    for (const key of ["lat", "lon"])
        points[key] = spread(points[key]);
    for (const fact of points.facts)
        fact.values = spread(fact.values);
    points.count = count;
    for (let i = 0; i < count; ++i)
        change(points, i);
    writeFileSync(file, withDataBlock(html, data));
    return file;
}

// Until the map has stopped moving and the pop-up stands.
async function openedPopup(page) {
    const popup = page.locator("#map .leaflet-popup");
    await popup.waitFor();
    let box = null;
    for (let tries = 0; tries < 40; ++tries) {
        await page.waitForTimeout(100);
        const now = JSON.stringify(await popup.boundingBox());
        if (now === box)
            break;
        box = now;
    }
    return JSON.parse(box);
}

// Whether the characters of the text node in `selector` run left to right
// on the screen as they stand in the text.
async function runsLeftToRight(page, selector) {
    return page.locator(selector).first().evaluate((element) => {
        const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
        const text = walker.nextNode();
        const left = (at) => {
            const range = document.createRange();
            range.setStart(text, at);
            range.setEnd(text, at + 1);
            return range.getBoundingClientRect().left;
        };
        const lefts = [...text.data].map((_, at) => left(at));
        return lefts.every((value, at) => at === 0 || value > lefts[at - 1]);
    });
}

for (const screen of kScreens) {
    describe(`the detailed page on ${screen.name}`, () => {
        test("fits the first view into the part of the map that the panel leaves free", async () => {
            const file = convert(kSquare);
            await onPage({ file }, screen, async (page) => {
                const panel = await page.locator("#panel").boundingBox();
                const window = { x: 0, y: 0, ...screen.viewport };
                for (const place of await accessPointPlaces(page, file, screen.viewport)) {
                    assert.ok(inside(place, window), `${JSON.stringify(place)} lies outside the window`);
                    assert.ok(!inside(place, panel), `${JSON.stringify(place)} lies under the panel ${JSON.stringify(panel)}`);
                }
                if (screen.touch) {
                    assert.equal(await page.locator("#panel-body").isVisible(), false, "the sheet starts open");
                    assert.ok(panel.height < 130, `the folded panel is ${panel.height} pixels tall`);
                    assert.ok(await page.locator("#search").isVisible(), "the folded panel hides the search");
                }
            });
        });

        test("shows a chosen search result's pop-up whole, clear of the panel", async () => {
            await onPage(kWorld, screen, async (page) => {
                await page.fill("#search", "Copacabana");
                await page.press("#search", "Enter");
                await page.locator("#search-results button").first().click();
                const popup = await openedPopup(page);
                const panel = await page.locator("#panel").boundingBox();
                assert.ok(popup.x >= 0 && popup.y >= 0 && popup.x + popup.width <= screen.viewport.width &&
                    popup.y + popup.height <= screen.viewport.height, `the pop-up ${JSON.stringify(popup)} leaves the window`);
                assert.ok(!overlaps(popup, panel), `the pop-up ${JSON.stringify(popup)} lies under the panel ${JSON.stringify(panel)}`);
            });
        });

        test("has no serious or critical violation by axe-core, with its list and a pop-up open", async () => {
            await onPage(kWorld, screen, async (page) => {
                if (screen.touch)
                    await page.click("#panel-toggle");
                await page.click("#in-view-toggle");
                await page.locator("#in-view [role=option]").first().click();
                await openedPopup(page);
                await page.addScriptTag({ path: kAxeScript });
                const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
                const grave = violations.filter((violation) => ["serious", "critical"].includes(violation.impact));
                assert.deepEqual(grave.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(" ")}`), []);
                assert.equal(await page.title(), "details_mixed_classes: 8 access points");
            });
        });

        test("fits the channel chart of every band in its box", async () => {
            const channels = [1, 6, 11, 13, 36, 40, 44, 48, 52, 56, 60, 64, 100, 104, 108, 112, 116, 120, 124, 128, 132, 136, 140,
                144, 149, 153, 157, 161, 165, 181, 197, 213, 229];
            const file = spreadPage(kWorld, "channels.html", channels.length, (points, i) => {
                points.facts.find((fact) => fact.key === "channel").values[i] = channels[i];
            });
            await onPage({ file }, screen, async (page) => {
                if (screen.touch)
                    await page.click("#panel-toggle");
                const charts = await page.locator(".channel-chart").evaluateAll((all) => all.map((chart) => ({
                    inside: chart.scrollWidth <= chart.clientWidth && chart.getBoundingClientRect().right <=
                        chart.closest("#panel").getBoundingClientRect().right,
                    numbers: [...chart.querySelectorAll(".channel-number")].map((number) => number.getBoundingClientRect()),
                })));
                assert.equal(charts.length, 3);
                for (const chart of charts) {
                    assert.ok(chart.inside, "a chart runs out of its box");
                    chart.numbers.forEach((box, i) => assert.ok(i === 0 || !overlaps(box, chart.numbers[i - 1]),
                        "two channel numbers overlap"));
                }
            });
        });

        test("keeps every name from the log apart from the text beside it", async () => {
            await onPage(kSquare, screen, async (page) => {
                await page.fill("#search", "evil");
                await page.press("#search", "Enter");
                assert.equal(await page.locator("#search-results .found-mac").textContent(), kRloMac);
                assert.ok(await runsLeftToRight(page, "#search-results .found-mac"), "the MAC turned around in the results");
                await page.locator("#search-results button").first().click();
                await openedPopup(page);
                const popup = page.locator("#map .leaflet-popup-content bdi", { hasText: kRloMac });
                assert.ok(await runsLeftToRight(page, "#map .leaflet-popup-content bdi >> text=" + kRloMac),
                    "the MAC turned around in the pop-up");
                assert.equal(await popup.count(), 1);
            });
        });

        test("says so when the map's images cannot load, and still shows the access points", async () => {
            await onPage(kSquare, screen, async (page) => {
                const notice = page.locator("#offline-notice");
                await notice.waitFor({ state: "visible" });
                assert.equal(await notice.textContent(), "Map images could not load; the access points are shown without a map");
                assert.equal(await notice.getAttribute("role"), "status");
                if (screen.touch)
                    await page.click("#panel-toggle");
                await page.click("#in-view-toggle");
                assert.equal(await page.locator("#in-view-count").textContent(), "6 access points in view, by signal");
                // A pop-up stands over the line wherever the two meet.
                await page.locator("#in-view [role=option]").first().click();
                const box = await openedPopup(page);
                const covered = await page.evaluate((box) => {
                    const hidden = [];
                    for (let x = box.x + 4; x < box.x + box.width - 4; x += 16) {
                        for (let y = box.y + 4; y < box.y + box.height - 4; y += 16) {
                            const top = document.elementFromPoint(x, y);
                            if (top && top.closest("#offline-notice"))
                                hidden.push([x, y]);
                        }
                    }
                    return hidden;
                }, box);
                assert.deepEqual(covered, []);
            });
        });
    });
}

describe("the detailed page by keyboard", () => {
    test("goes from the skip link through the list to a pop-up and back", async () => {
        await onPage(kWorld, kScreens[0], async (page) => {
            await page.keyboard.press("Tab");
            assert.equal(await page.evaluate(() => document.activeElement.className), "skip-link");
            await page.keyboard.press("Enter");
            assert.equal(await page.evaluate(() => document.activeElement.id), "panel");
            const focusedId = () => page.evaluate(() => document.activeElement.id);
            for (let tries = 0; tries < 30 && (await focusedId()) !== "in-view-toggle"; ++tries)
                await page.keyboard.press("Tab");
            await page.keyboard.press("Enter");
            for (let tries = 0; tries < 5 && (await focusedId()) !== "in-view"; ++tries)
                await page.keyboard.press("Tab");
            assert.equal(await focusedId(), "in-view");
            const names = await page.locator("#in-view [role=option] .in-view-name").allTextContents();
            assert.equal(names.length, 8);
            await page.keyboard.press("ArrowDown");
            const activeText = () => page.evaluate(() =>
                document.getElementById(document.activeElement.getAttribute("aria-activedescendant")).textContent);
            const active = await activeText();
            assert.ok(active.startsWith(names[1]), `${active} is not the second row, ${names[1]}`);
            assert.match(active, /, (Open|Encrypted|Security unknown|Ad-hoc|Hidden)/, "the row names no class");
            await page.keyboard.press("Enter");
            await openedPopup(page);
            const focus = await page.evaluate(() => ({ role: document.activeElement.getAttribute("role"),
                inPopup: Boolean(document.activeElement.closest(".leaflet-popup")), text: document.activeElement.textContent }));
            assert.deepEqual([focus.role, focus.inPopup], ["dialog", true]);
            assert.ok(focus.text.startsWith(names[1]), focus.text);
            await page.keyboard.press("Escape");
            await page.locator("#map .leaflet-popup").waitFor({ state: "detached" });
            assert.equal(await focusedId(), "in-view");
            assert.equal(await activeText(), active, "the list lost its place when the pop-up moved the map");
            // The markers are no tab stops of their own: the list is the way.
            assert.equal(await page.locator("#map [tabindex='0'].tarnivo-marker-key").count(), 0);
        });
    });

    test("makes only the rows in the list's window, of thousands in view", async () => {
        const file = spreadPage(kSquare, "thousands.html", 5000, (points, i) => {
            points.lat[i] = 51.5 + (i % 70) * 0.00002;
            points.lon[i] = -0.125 + Math.floor(i / 70) * 0.00002;
        });
        await onPage({ file }, kScreens[0], async (page) => {
            await page.click("#in-view-toggle");
            assert.equal(await page.locator("#in-view-count").textContent(), "5,000 access points in view, by signal");
            const made = await page.locator("#in-view [role=option]").count();
            assert.ok(made > 0 && made < 40, `${made} rows made`);
            await page.locator("#in-view").focus();
            await page.keyboard.press("End");
            assert.equal(await page.locator("#in-view").getAttribute("aria-activedescendant"), "in-view-4999");
            assert.equal(await page.locator("#in-view-4999").getAttribute("aria-posinset"), "5000");
        });
    });
});

describe("the detailed page on touch", () => {
    test("gives every control at least 24 pixels each way", async () => {
        await onPage(kWorld, kScreens[1], async (page) => {
            await page.click("#panel-toggle");
            await page.click("#in-view-toggle");
            const small = await page.evaluate(() => [...document.querySelectorAll(
                "#panel button, #panel input, #panel select, #panel [role=option], .leaflet-control-zoom a")]
                .filter((control) => control.getClientRects().length > 0)
                .map((control) => ({ control: control.id || control.className || control.tagName, box: control.getBoundingClientRect() }))
                .filter(({ box }) => box.width < 24 || box.height < 24)
                .map(({ control, box }) => `${control} ${box.width} x ${box.height}`));
            assert.deepEqual(small, []);
        });
    });

    test("takes the nearest marker for a tap beside it", async () => {
        const file = convert(kSquare);
        await onPage({ file }, kScreens[1], async (page) => {
            const places = await accessPointPlaces(page, file, kScreens[1].viewport);
            // The marker's picture starts 4 pixels left of its map point;
            // the tap lands 8 pixels left of that.
            const place = places[4];
            await page.touchscreen.tap(Math.round(place.x - 12), Math.round(place.y));
            await openedPopup(page);
            assert.ok((await page.locator("#map .leaflet-popup-content").innerText()).startsWith("Parliament Open"));
        });
    });
});

describe("the date filter", () => {
    test("is off, with the reason, for a log without times", async () => {
        await onPage(kSquare, kScreens[0], async (page) => {
            for (const id of ["#first-seen-from", "#first-seen-to"])
                assert.equal(await page.locator(id).isDisabled(), true, `${id} is on`);
            assert.equal(await page.locator("#first-seen-note").textContent(), "Off: this log gives no times");
        });
    });

    test("ranges over the log's days and says when a range is reversed", async () => {
        await onPage(kWorld, kScreens[0], async (page) => {
            const from = page.locator("#first-seen-from");
            assert.deepEqual([await from.getAttribute("min"), await from.getAttribute("max")], ["2004-06-05", "2004-06-06"]);
            await from.fill("2004-06-06");
            await page.locator("#first-seen-to").fill("2004-06-05");
            await page.waitForFunction(() => document.getElementById("shown-total").textContent === "0 of 8 shown");
            assert.match(await page.locator("#first-seen-note").textContent(), /comes after/);
            assert.equal(await from.getAttribute("aria-invalid"), "true");
        });
    });
});

describe("the search beside the filters", () => {
    test("marks what the filters hide and offers to show it", async () => {
        await onPage(kWorld, kScreens[0], async (page) => {
            await page.locator('#legend input[data-class="open"]').uncheck();
            await page.fill("#search", "Pike");
            await page.press("#search", "Enter");
            assert.deepEqual(await page.locator("#search-results .found-hidden").allTextContents(),
                [" (hidden by the filters)", " (hidden by the filters)"]);
            await page.click("#search-clear-filters");
            assert.equal(await page.locator("#search-results .found-hidden").count(), 0);
            assert.equal(await page.locator('#legend input[data-class="open"]').isChecked(), true);
            assert.equal(await page.locator("#shown-total").textContent(), "8 of 8 shown");
        });
    });
});

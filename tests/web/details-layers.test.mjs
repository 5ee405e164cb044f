// The detailed page of a log with every layer (tarnivo-convert --details
// --layers wifi,bluetooth,cell) in headless Chromium: a toggle and counts
// per layer beside the legend, and pop-ups that say what each layer tells.
//
// Environment (set by CTest): TARNIVO_CONVERT, TARNIVO_BUILT_SITE,
// TARNIVO_TEST_DATA, TARNIVO_TEST_OUTPUT.
import assert from "node:assert/strict";
import { mkdirSync, rmSync } from "node:fs";
import { join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { convertDetails, env, expectedFileUrl, launchBrowser, twoFrames, watchPage } from "./support.mjs";

// Two access points, three Bluetooth devices and two cell towers.
const kFixture = "wigle_every_layer.csv";
const folder = join(resolve(env("TARNIVO_TEST_OUTPUT")), "layers");
let browser;
let opened;

before(async () => {
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder, { recursive: true });
    const file = convertDetails(kFixture, folder, ["--layers", "wifi,bluetooth,cell"]);
    browser = await launchBrowser();
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, timezoneId: "UTC" });
    const page = await context.newPage();
    const problems = await watchPage(page);
    await page.goto(expectedFileUrl(file));
    await page.waitForSelector("html[data-ready=true]");
    opened = { context, page, problems };
});

after(async () => {
    await opened?.context.close();
    await browser?.close();
});

async function settled(page) {
    await page.evaluate(twoFrames);
    await page.evaluate(twoFrames);
}

// Each layer's label and counts, and whether its box is ticked.
async function layerRows(page) {
    return page.evaluate(() => [...document.querySelectorAll("#layers li")].map((row) =>
        `${row.querySelector(".label").textContent} ${row.querySelector(".count").textContent}` +
            (row.querySelector("input").checked ? "" : " (off)")));
}

async function popupOf(page, query) {
    await page.fill("#search", query);
    await page.press("#search", "Enter");
    await page.locator("#search-results button").first().click();
    const popup = page.locator("#map .leaflet-popup-content");
    await popup.waitFor();
    const lines = (await popup.innerText()).split("\n").filter((line) => line.trim() !== "");
    await page.keyboard.press("Escape");
    await popup.waitFor({ state: "detached" });
    return lines;
}

describe("the detailed page of every layer", () => {
    test("counts each layer and runs without a script error", async () => {
        const { page, problems } = opened;
        assert.deepEqual(await layerRows(page), ["Wi-Fi 2/2", "Bluetooth 3/3", "Cell towers 2/2"]);
        assert.equal(await page.locator("#shown-total").textContent(), "7 of 7 shown");
        assert.equal(await page.title(), "wigle_every_layer: 2 access points, 3 Bluetooth devices, 2 cell towers");
        assert.deepEqual(problems.errors, []);
        assert.deepEqual(problems.consoleErrors, []);
    });

    test("hides a layer with its toggle, its classes' legend entries with it, and shows it again", async () => {
        const { page } = opened;
        const bluetooth = page.locator('#layers input[data-layer="bluetooth"]');
        await bluetooth.uncheck();
        await settled(page);
        assert.deepEqual(await layerRows(page), ["Wi-Fi 2/2", "Bluetooth 0/3 (off)", "Cell towers 2/2"]);
        assert.equal(await page.locator('#legend input[data-class="bluetooth"]').isChecked(), false);
        assert.equal(await page.locator("#shown-total").textContent(), "4 of 7 shown");
        // The legend's entry of its one class brings the layer back.
        await page.locator('#legend input[data-class="bluetooth"]').check();
        await settled(page);
        assert.deepEqual(await layerRows(page), ["Wi-Fi 2/2", "Bluetooth 3/3", "Cell towers 2/2"]);
        await page.locator('#layers input[data-layer="wifi"]').uncheck();
        await settled(page);
        assert.equal(await page.locator("#shown-total").textContent(), "5 of 7 shown");
        assert.ok(await page.locator('#legend input[data-class="open"]').isChecked() === false);
        await page.locator('#layers input[data-layer="wifi"]').check();
        await settled(page);
        assert.equal(await page.locator("#shown-total").textContent(), "7 of 7 shown");
    });

    test("tells a Bluetooth device's and a cell tower's own facts in their pop-ups", async () => {
        const { page } = opened;
        // Lines come in the order that the page's columns first appear; a
        // cell tower is found by its cell key as an access point by its MAC.
        assert.deepEqual(await popupOf(page, "Car Kit"), ["Car Kit", "MAC: f0:18:98:38:da:e1", "Vendor: Apple, Inc.",
            "Class: Bluetooth device", "Signal: -60 dBm", "First seen: 2024-05-01 12:00:30 local (2024-05-01 12:00:30 UTC)",
            "Altitude: 12 m", "Position: 47.621400, -122.347800"]);
        assert.deepEqual(await popupOf(page, "310410_56967"), ["AT&T", "Class: Cell tower", "Signal: -95 dBm",
            "First seen: 2024-05-01 12:00:50 local (2024-05-01 12:00:50 UTC)", "Altitude: 12 m",
            "Cell key: 310410_56967_4118917", "Network type: WCDMA", "Operator code: 310410", "ARFCN: 4435",
            "Position: 47.622000, -122.346800"]);
        // A random LE address names no maker, though its prefix is Apple's,
        // and a device without a name is called what it is.
        assert.deepEqual(await popupOf(page, "f0:18:98:05"), ["Unnamed device",
            "MAC: f0:18:98:05:e9:14 (random, so no maker)", "Class: Bluetooth device", "Signal: -85 dBm",
            "First seen: 2024-05-01 12:00:40 local (2024-05-01 12:00:40 UTC)", "Altitude: 12 m", "Manufacturer: 76",
            "Position: 47.621700, -122.347300"]);
    });
});

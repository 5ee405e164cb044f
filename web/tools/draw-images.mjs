// Draws the images that Tarnivo's map pages name, into the site folder:
//
//   map/test.png               the marker, 33 x 38, an access point sending
//                              to the east; the map point is its dot at (4, 16)
//   mapfiles/dithshadow.gif    the marker's shadow, dithered as GIF shadows are
//   map/mygooglemaplogo.png    the logo under the map: the marker and the name
//   map/class-KEY.png          the detailed outputs' markers, one per class of
//                              access point, 33 x 38 with the same map point
//
//   node draw-images.mjs OUT_DIR
//
// Shapes are described by their distance from a point, which gives smooth
// edges without any drawing library; the PNG and GIF writers are minimal.
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { deflateSync } from "node:zlib";
import { pngChunk } from "./png.mjs";

// ---- Shapes: signed distances (negative inside) ---------------------------

function circle(cx, cy, r) {
    return (x, y) => Math.hypot(x - cx, y - cy) - r;
}

// A band of the given width along a circular arc from angle `from` to `to`
// (radians, clockwise from east as the y axis points down), with round caps.
function arc(cx, cy, radius, from, to, width) {
    const ends = [from, to].map((a) => [cx + radius * Math.cos(a), cy + radius * Math.sin(a)]);
    return (x, y) => {
        const angle = Math.atan2(y - cy, x - cx);
        const along = angle >= from && angle <= to
            ? Math.abs(Math.hypot(x - cx, y - cy) - radius)
            : Math.min(...ends.map(([ex, ey]) => Math.hypot(x - ex, y - ey)));
        return along - width / 2;
    };
}

// A stroke of the given width along a polyline, with round caps and joins.
function stroke(points, width) {
    return (x, y) => {
        let nearest = Infinity;
        for (let i = 1; i < points.length; ++i) {
            const [ax, ay] = points[i - 1];
            const [bx, by] = points[i];
            const dx = bx - ax;
            const dy = by - ay;
            const t = Math.max(0, Math.min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy || 1)));
            nearest = Math.min(nearest, Math.hypot(x - ax - t * dx, y - ay - t * dy));
        }
        return nearest - width / 2;
    };
}

function union(...shapes) {
    return (x, y) => Math.min(...shapes.map((shape) => shape(x, y)));
}

function grown(shape, by) {
    return (x, y) => shape(x, y) - by;
}

function moved(shape, dx, dy, scale = 1) {
    return (x, y) => shape((x - dx) / scale, (y - dy) / scale) * scale;
}

// How much of the pixel whose centre is (x, y) the shape covers.
function coverage(shape, x, y) {
    return Math.max(0, Math.min(1, 0.5 - shape(x, y)));
}

// ---- Canvas ---------------------------------------------------------------

class Canvas {
    constructor(width, height) {
        this.width = width;
        this.height = height;
        this.rgba = new Float64Array(width * height * 4); // premultiplied
    }

    // Paints the shape in a colour [r, g, b] (0 to 255) over what is there.
    fill(shape, colour, opacity = 1) {
        for (let y = 0; y < this.height; ++y) {
            for (let x = 0; x < this.width; ++x) {
                const alpha = coverage(shape, x + 0.5, y + 0.5) * opacity;
                if (alpha === 0)
                    continue;
                const i = (y * this.width + x) * 4;
                for (let c = 0; c < 3; ++c)
                    this.rgba[i + c] = colour[c] * alpha + this.rgba[i + c] * (1 - alpha);
                this.rgba[i + 3] = alpha + this.rgba[i + 3] * (1 - alpha);
            }
        }
    }

    // Straight (not premultiplied) 8-bit RGBA.
    bytes() {
        const out = Buffer.alloc(this.width * this.height * 4);
        for (let i = 0; i < out.length; i += 4) {
            const alpha = this.rgba[i + 3];
            for (let c = 0; c < 3; ++c)
                out[i + c] = alpha > 0 ? Math.round(Math.min(255, this.rgba[i + c] / alpha)) : 0;
            out[i + 3] = Math.round(alpha * 255);
        }
        return out;
    }
}

// ---- Writers --------------------------------------------------------------

function png(canvas) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(canvas.width, 0);
    header.writeUInt32BE(canvas.height, 4);
    header.set([8, 6, 0, 0, 0], 8); // 8 bits, RGBA, deflate, no filter choice, no interlace
    const pixels = canvas.bytes();
    const rowLength = canvas.width * 4;
    const rows = Buffer.alloc((rowLength + 1) * canvas.height);
    for (let y = 0; y < canvas.height; ++y)
        pixels.copy(rows, y * (rowLength + 1) + 1, y * rowLength, (y + 1) * rowLength); // filter byte 0
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        pngChunk("IHDR", header),
        pngChunk("IDAT", deflateSync(rows, { level: 9 })),
        pngChunk("IEND", Buffer.alloc(0)),
    ]);
}

// A GIF89a of palette indices, index 0 transparent. The image data is coded
// with a clear code after every two pixels, which keeps every code 3 bits
// wide: larger than real LZW, but plain to check, and the images are small.
function gif(width, height, indices, palette) {
    const minCodeSize = 2;
    const clear = 1 << minCodeSize;
    const end = clear + 1;
    const codes = [];
    indices.forEach((index, i) => {
        if (i % 2 === 0)
            codes.push(clear);
        codes.push(index);
    });
    codes.push(end);
    const data = [];
    let bits = 0;
    let bitCount = 0;
    for (const code of codes) {
        bits |= code << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            data.push(bits & 0xff);
            bits >>= 8;
            bitCount -= 8;
        }
    }
    if (bitCount > 0)
        data.push(bits & 0xff);
    const blocks = [];
    for (let i = 0; i < data.length; i += 255)
        blocks.push(data.length - i < 255 ? data.length - i : 255, ...data.slice(i, i + 255));

    const colours = [...palette];
    while (colours.length < 4)
        colours.push([0, 0, 0]);
    const word = (n) => [n & 0xff, n >> 8];
    return Buffer.from([
        ...Buffer.from("GIF89a", "ascii"),
        ...word(width), ...word(height), 0xf1, 0, 0, // global colour table of 4 entries
        ...colours.flat(),
        0x21, 0xf9, 4, 0x01, 0, 0, 0, 0, // graphic control: index 0 is transparent
        0x2c, 0, 0, 0, 0, ...word(width), ...word(height), 0,
        minCodeSize, ...blocks, 0,
        0x3b,
    ]);
}

// ---- The drawings ---------------------------------------------------------

const kOrange = [217, 72, 15];
const kWhite = [255, 255, 255];
const kInk = [36, 59, 83];

// The access point: a dot at the map point and three waves to the east.
function markerShape() {
    const reach = (38 * Math.PI) / 180;
    return union(
        circle(4, 16, 2.9),
        arc(4, 16, 9, -reach, reach, 2.8),
        arc(4, 16, 14.5, -reach, reach, 2.8),
        arc(4, 16, 20, -reach, reach, 2.8));
}

function drawMarker(shape) {
    const canvas = new Canvas(33, 38);
    canvas.fill(grown(shape, 1.2), kWhite);
    canvas.fill(shape, kOrange);
    return canvas;
}

// The shadow falls to the lower right; every other pixel of it is dark.
function drawShadow(shape) {
    const shadow = moved(shape, 3, 2);
    const indices = [];
    for (let y = 0; y < 38; ++y) {
        for (let x = 0; x < 33; ++x)
            indices.push(coverage(shadow, x + 0.5, y + 0.5) >= 0.5 && (x + y) % 2 === 0 ? 1 : 0);
    }
    return gif(33, 38, indices, [[255, 255, 255], [0, 0, 0]]);
}

// Capital letters as strokes on a grid 4 wide and 6 high.
function ellipse(cx, cy, rx, ry) {
    return Array.from({ length: 33 }, (_, i) => {
        const a = (i / 32) * 2 * Math.PI;
        return [cx + rx * Math.cos(a), cy + ry * Math.sin(a)];
    });
}

const kLetters = {
    T: [[[0, 0], [4, 0]], [[2, 0], [2, 6]]],
    A: [[[0, 6], [2, 0], [4, 6]], [[0.7, 4], [3.3, 4]]],
    R: [[[0, 6], [0, 0], [2.8, 0], [3.7, 0.5], [4, 1.5], [3.7, 2.5], [2.8, 3], [0, 3]], [[2.2, 3], [4, 6]]],
    N: [[[0, 6], [0, 0], [4, 6], [4, 0]]],
    I: [[[2, 0], [2, 6]], [[1, 0], [3, 0]], [[1, 6], [3, 6]]],
    V: [[[0, 0], [2, 6], [4, 0]]],
    O: [ellipse(2, 3, 2, 3)],
    W: [[[0, 0], [1, 6], [2, 2], [3, 6], [4, 0]]],
    E: [[[4, 0], [0, 0], [0, 6], [4, 6]], [[0, 3], [3, 3]]],
    1: [[[0.8, 1.2], [2.2, 0], [2.2, 6]], [[0.8, 6], [3.6, 6]]],
    2: [[[0, 1.2], [1, 0], [3, 0], [4, 1.2], [4, 2.2], [0, 6], [4, 6]]],
    3: [[[0, 0], [4, 0], [1.8, 2.6], [3.2, 2.8], [4, 4], [3.4, 5.6], [2, 6], [0, 5.4]]],
};

function word(text, left, top, unit, spacing, width) {
    const strokes = [];
    [...text].forEach((letter, i) => {
        for (const line of kLetters[letter])
            strokes.push(stroke(line.map(([x, y]) => [left + (x + i * spacing) * unit, top + y * unit]), width));
    });
    return union(...strokes);
}

function drawLogo(shape) {
    const canvas = new Canvas(264, 56);
    const symbol = moved(shape, 8, 6, 1.3);
    canvas.fill(grown(symbol, 1.4), kWhite);
    canvas.fill(symbol, kOrange);
    const name = word("TARNIVO", 60, 13, 5, 5.8, 4.2);
    canvas.fill(grown(name, 1.4), kWhite);
    canvas.fill(name, kInk);
    return canvas;
}

// One per class of access point (conversion/builders/details/AccessPointClass.h): the marker
// in the class's colour; a padlock on the encrypted ones (Enhanced Open too:
// it encrypts, though anyone may join), and under the dot a mark of which
// kind of encryption, so that no two classes differ by colour alone: W for
// WEP, 1, 2 and 3 for the WPAs, E for Enterprise, O for Enhanced Open; a
// ring round the dot when the security is unknown; a second station for an
// ad-hoc cell; faint waves for a hidden network, which names nothing. The
// other layers' classes carry their own sign where the padlock goes: the
// Bluetooth rune on a Bluetooth device, a mast on a cell tower.
const kClassIcons = {
    "open": { colour: [34, 139, 34] },
    "enhanced-open": { colour: [20, 150, 120], locked: true, mark: "O" },
    "encrypted": { colour: [200, 30, 30], locked: true },
    "wep": { colour: [232, 120, 0], locked: true, mark: "W" },
    "wpa": { colour: [196, 60, 120], locked: true, mark: "1" },
    "wpa2": { colour: [160, 20, 40], locked: true, mark: "2" },
    "wpa3": { colour: [110, 40, 160], locked: true, mark: "3" },
    "enterprise": { colour: [25, 70, 160], locked: true, mark: "E" },
    "unknown": { colour: [128, 128, 128], ringed: true },
    "ad-hoc": { colour: [0, 130, 140], adHoc: true },
    "hidden": { colour: [60, 60, 80], faint: true },
    "bluetooth": { colour: [0, 110, 220], sign: "rune" },
    "cell": { colour: [120, 80, 40], sign: "mast" },
};

// A layer's sign, about 8 wide and 12 high, centred on (x, y).
const kSigns = {
    rune: (x, y) => stroke([[x - 3, y - 3], [x + 3, y + 3], [x, y + 6], [x, y - 6], [x + 3, y - 3], [x - 3, y + 3]], 1.6),
    mast: (x, y) => union(stroke([[x - 4, y + 6], [x, y - 6], [x + 4, y + 6]], 1.6),
        stroke([[x - 2, y + 1], [x + 2, y + 1]], 1.4), circle(x, y - 6, 1.6)),
};

function padlock(x, y) {
    return union(stroke([[x - 2.5, y + 2], [x + 2.5, y + 2]], 6), arc(x, y - 1.5, 3, -Math.PI, 0, 1.8),
        stroke([[x - 3, y - 1.5], [x - 3, y]], 1.8), stroke([[x + 3, y - 1.5], [x + 3, y]], 1.8));
}

function drawClassIcon({ colour, locked, adHoc, faint, mark, ringed, sign }) {
    const canvas = new Canvas(33, 38);
    const dot = circle(4, 16, 2.9);
    const reach = (38 * Math.PI) / 180;
    const waves = adHoc
        ? union(stroke([[4, 16], [22, 16]], 2.2), circle(22, 16, 4.2))
        : union(...[9, 14.5, 20].map((radius) => arc(4, 16, radius, -reach, reach, 2.8)));
    canvas.fill(grown(union(dot, waves), 1.2), kWhite, faint ? 0.6 : 1);
    canvas.fill(dot, colour);
    canvas.fill(waves, colour, faint ? 0.45 : 1);
    if (locked) {
        const lock = padlock(26, 30);
        canvas.fill(grown(lock, 1.2), kWhite);
        canvas.fill(lock, kInk);
    }
    if (sign) {
        const drawn = kSigns[sign](26, 29);
        canvas.fill(grown(drawn, 1.2), kWhite);
        canvas.fill(drawn, kInk);
    }
    if (mark) {
        const letter = word(mark, 1.5, 25, 1.4, 0, 1.5);
        canvas.fill(grown(letter, 1.2), kWhite);
        canvas.fill(letter, kInk);
    }
    if (ringed) {
        const ring = arc(4, 16, 5.6, 0, 2 * Math.PI, 1.4);
        canvas.fill(grown(ring, 1), kWhite);
        canvas.fill(ring, kInk);
    }
    return canvas;
}

function write(folder, path, bytes) {
    const file = join(folder, path);
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, bytes);
}

const folder = process.argv[2];
if (!folder) {
    console.error("usage: node draw-images.mjs OUT_DIR");
    process.exit(2);
}
const shape = markerShape();
write(folder, "map/test.png", png(drawMarker(shape)));
write(folder, "mapfiles/dithshadow.gif", drawShadow(shape));
write(folder, "map/mygooglemaplogo.png", png(drawLogo(shape)));
for (const [key, look] of Object.entries(kClassIcons))
    write(folder, `map/class-${key}.png`, png(drawClassIcon(look)));

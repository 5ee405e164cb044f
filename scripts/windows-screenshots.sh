#!/usr/bin/env bash
# Takes the pictures of the Win32 windows in docs/screenshots/windows/: the
# windows' test program draws them under Wine on a virtual display (Xvfb)
# and saves what the screen shows; they are turned into PNG files here.
# Needs the Windows build (scripts/build-windows.sh build-windows) and its
# display prefix, which `ctest --test-dir build-windows` prepares.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-windows}"
cmake --build "$build" --target win32_windows_tests -j "$(nproc)"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
# Wine hands the environment to the Windows program, and the folder by its
# drive letter: Z: is the root of the file system.
TARNIVO_SCREENSHOT_FOLDER="Z:${shots//\//\\}" tests/windows/win32/run-on-display.sh /usr/lib/wine/wine64 \
  "$PWD/$build/wine-display" "$build/tests/windows/win32/win32_windows_tests.exe" \
  --gtest_filter=Win32Windows.Screenshots
mkdir -p docs/screenshots/windows
python3 - "$shots" docs/screenshots/windows <<'PYTHON'
import os, struct, sys, zlib
source, target = sys.argv[1], sys.argv[2]
for name in sorted(os.listdir(source)):
    data = open(os.path.join(source, name), 'rb').read()
    offset, = struct.unpack_from('<I', data, 10)
    width, height = struct.unpack_from('<ii', data, 18)
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):  # BMP rows run bottom-up, in blue, green, red
        row = data[offset + y * stride: offset + y * stride + width * 3]
        rows.append(b'\0' + bytes(c for pixel in zip(row[2::3], row[1::3], row[0::3]) for c in pixel))
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
           + chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))
    path = os.path.join(target, name[:-4] + '.png')
    open(path, 'wb').write(png)
    print(path)
PYTHON

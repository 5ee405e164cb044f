/*
 * Copies the screen pixels under a window's rectangle into a 24-bit DIB section and writes them
 * out as a BMP file, then frees the GDI objects in the reverse order of their creation.
 */
#include "tests/windows/win32/Screenshot.h"

#include <cstdio>
#include <vector>

namespace tarnivo {

bool saveScreenshot(HWND window, const std::wstring& path)
{
    RECT frame {};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Each BMP row is padded to a multiple of four bytes: width 101 gives 303 bytes, rounded up to
    // 304.
    const int rowSize = (width * 3 + 3) / 4 * 4;

    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // bottom-up, as BMP files keep their rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(rowSize * height);

    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    const HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
    // Makes sure the BitBlt has finished before bits is read.
    GdiFlush();

    BITMAPFILEHEADER header {};
    header.bfType = 0x4D42; // "BM"
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = header.bfOffBits + info.bmiHeader.biSizeImage;
    bool written = false;
    if (FILE* file = _wfopen(path.c_str(), L"wb")) {
        written = std::fwrite(&header, sizeof header, 1, file) == 1 &&
            std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file) == 1 &&
            std::fwrite(bits, info.bmiHeader.biSizeImage, 1, file) == 1;
        // fclose runs even when a write failed, and a failed close also counts as not written.
        written = std::fclose(file) == 0 && written;
    }

    // The earlier bitmap is selected back so that picture is no longer selected into a DC when it
    // is deleted.
    SelectObject(memory, previous);
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return written;
}

} // namespace tarnivo

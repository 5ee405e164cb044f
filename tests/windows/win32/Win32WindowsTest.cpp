// The Win32 windows of tarnivo.exe, driven under Wine with the window
// messages a user's clicks and keys send. The opener, the program starter
// and the message boxes are fakes that record what they were asked; the
// registry is the real one, with the values write-test-registry.sh wrote
// into the test prefix.

#include "platform/Registry.h"
#include "platform/SystemInformationTool.h"
#include "platform/windows/WideText.h"
#include "tests/support/FixedUserFolders.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/RecordingProgramStarter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/windows/win32/Screenshot.h"
#include "tests/windows/win32/WindowMessages.h"
#include "windows/win32/Form1.h"
#include "windows/win32/ProgressDialog.h"
#include "windows/win32/Win32FolderSource.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace tarnivo;

namespace {

constexpr const char* kSiteBase = "https://maps.example.net/tarnivo";
// A folder whose name no one of the system's old 8-bit code pages can
// write (Latin and Greek letters), and one for the pictures, whose letters
// Wine's dialog font has.
constexpr const wchar_t* kNonAsciiFolder = L"Données Ωμέγα";
constexpr const wchar_t* kPicturedFolder = L"Données de José";
constexpr const wchar_t* kExportName = L"sydney-walk.kivel";

class Win32Windows : public testing::Test {
protected:
    void SetUp() override
    {
        m_scratch = scratchFolder();
        m_desktop = m_scratch / "Desktop";
        std::filesystem::create_directories(m_desktop);
        m_userFolders = std::make_unique<FixedUserFolders>(m_scratch.string(), m_desktop.string(), m_scratch.string());
        // A new picker starts in the program's working folder.
        SetCurrentDirectoryW(m_scratch.wstring().c_str());
        m_form1 = std::make_unique<Form1>(Scaling::ofSystem(),
            Form1::Services {kSiteBase, *m_userFolders, m_opener, m_messages, *m_registry, m_starter, m_folders});
        m_form1->window().show();
        handWaitingMessages();
    }

    void TearDown() override
    {
        m_form1.reset();
        handWaitingMessages();
        quitRequested();
    }

    // Puts the example export into a folder of that name below the scratch
    // folder, under the name given.
    void placeExport(const wchar_t* folderName = kNonAsciiFolder, const wchar_t* fileName = kExportName)
    {
        const std::filesystem::path folder = m_scratch / folderName;
        CreateDirectoryW(folder.wstring().c_str(), nullptr);
        ASSERT_TRUE(CopyFileW(toWide(TARNIVO_TEST_EXAMPLE).c_str(), (folder / fileName).wstring().c_str(), TRUE));
    }

    // Open, then the export in its folder: the picker, shown, with the file
    // selected.
    Form2& pickExport(const wchar_t* folderName = kNonAsciiFolder)
    {
        chooseMenuItem(m_form1->window(), Form1::kOpenItem);
        Form2& picker = *m_form1->picker();
        const std::optional<std::size_t> folder = rowNamed(picker.Dir1(), folderName);
        EXPECT_TRUE(folder.has_value());
        if (folder)
            doubleClickRow(picker.Dir1(), *folder);
        if (picker.File1().rowCount() > 0)
            selectRow(picker.File1(), 0);
        return picker;
    }

    std::filesystem::path m_scratch;
    std::filesystem::path m_desktop;
    std::unique_ptr<FixedUserFolders> m_userFolders;
    RecordingOpener m_opener;
    RecordingMessageBoxes m_messages;
    RecordingProgramStarter m_starter;
    std::unique_ptr<Registry> m_registry = systemRegistry();
    Win32FolderSource m_folders;
    std::unique_ptr<Form1> m_form1;
};

TEST_F(Win32Windows, ConvertsAnExportPickedInAFolderOfAnyScriptAndSavesTheMap)
{
    placeExport();
    EXPECT_FALSE(m_form1->Command1().isEnabled());

    chooseMenuItem(m_form1->window(), Form1::kOpenItem);
    ASSERT_NE(m_form1->picker(), nullptr);
    Form2& picker = *m_form1->picker();
    EXPECT_TRUE(m_form1->window().isMinimised());
    EXPECT_TRUE(picker.window().isVisible());
    EXPECT_EQ(picker.Dir1().rowText(*picker.Dir1().selectedRow()), m_scratch.filename().wstring());

    const std::optional<std::size_t> folder = rowNamed(picker.Dir1(), kNonAsciiFolder);
    ASSERT_TRUE(folder.has_value());
    doubleClickRow(picker.Dir1(), *folder);
    ASSERT_EQ(picker.File1().rowCount(), 1u);
    EXPECT_EQ(picker.File1().rowText(0), kExportName);
    EXPECT_EQ(picker.Text1().text(), L"");

    selectRow(picker.File1(), 0);
    EXPECT_EQ(picker.Text1().text(), kExportName);
    click(picker.Command1());

    // The example has one row without a fix.
    EXPECT_EQ(m_messages.shown,
        (std::vector<std::string> {kConversionNotice,
            "sydney-walk.kivel: 1 line skipped\n17: no GPS fix: latitude and longitude are both zero"}));
    EXPECT_FALSE(picker.window().isVisible());
    EXPECT_FALSE(m_form1->window().isMinimised());
    EXPECT_TRUE(m_form1->Command1().isEnabled());

    click(m_form1->Command1());
    const std::filesystem::path map = m_desktop / "map.html";
    ASSERT_TRUE(std::filesystem::exists(map));
    EXPECT_NE(readTestFile(map.string()).find(kSiteBase), std::string::npos);
    ASSERT_EQ(m_opener.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(m_opener.opened[0]), map);
}

// Presses the progress dialog's Cancel once it shows: a timer of the
// thread, which the dialog's own message loop serves.
void CALLBACK cancelConversion(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND dialog = FindWindowW(L"TarnivoWindow", ProgressDialog::kCaption);
    const HWND cancel = dialog ? FindWindowExW(dialog, nullptr, L"Button", L"Cancel") : nullptr;
    if (!cancel)
        return;
    KillTimer(nullptr, timer);
    PostMessageW(cancel, BM_CLICK, 0, 0);
}

TEST_F(Win32Windows, CancelInTheProgressDialogGivesTheConversionUp)
{
    // An export long enough to be converting still when Cancel is pressed.
    const std::string record = "S 33.8683410\tE 151.2090861\t( TelstraA1B2C3 )\tBSS\t( 00:30:bb:1d:6d:13 )\r\n";
    std::string text;
    for (int line = 0; line < 400000; ++line)
        text += record;
    writeTestFile((m_scratch / "long.kivel").string(), text);

    chooseMenuItem(m_form1->window(), Form1::kOpenItem);
    Form2& picker = *m_form1->picker();
    selectRow(picker.File1(), *rowNamed(picker.File1(), L"long.kivel"));
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, cancelConversion);
    click(picker.Command1());
    KillTimer(nullptr, timer);

    // Given up: no message after the notice, and nothing changes.
    EXPECT_EQ(m_messages.shown, std::vector<std::string> {kConversionNotice});
    EXPECT_TRUE(picker.window().isVisible());
    EXPECT_TRUE(picker.window().isEnabled());
    EXPECT_TRUE(m_form1->window().isMinimised());
    EXPECT_FALSE(m_form1->Command1().isEnabled());
    EXPECT_EQ(FindWindowW(L"TarnivoWindow", ProgressDialog::kCaption), nullptr);
}

// The picker lists and opens files whose names no 8-bit code page holds.
TEST_F(Win32Windows, OpensFilesNamedInAnyScript)
{
    for (const wchar_t* name : {L"Caf\u00e9.kivel", L"\u6771\u4eac \U0001F4E1.kivel"}) {
        SCOPED_TRACE(fromWide(name));
        placeExport(L"names", name);
        Form2& picker = pickExport(L"names");
        const std::optional<std::size_t> row = rowNamed(picker.File1(), name);
        ASSERT_TRUE(row.has_value());
        selectRow(picker.File1(), *row);
        m_messages.shown.clear();
        click(picker.Command1());
        ASSERT_EQ(m_messages.shown.size(), 2u);
        EXPECT_EQ(m_messages.shown[1].rfind(fromWide(name) + ": 1 line skipped", 0), 0u) << m_messages.shown[1];
        EXPECT_TRUE(m_form1->Command1().isEnabled());
    }
}

// Enter on the highlighted folder opens it, as a double-click does: the
// keyboard's way out of the working folder.
TEST_F(Win32Windows, EnterOpensTheHighlightedFolder)
{
    placeExport();
    chooseMenuItem(m_form1->window(), Form1::kOpenItem);
    Form2& picker = *m_form1->picker();
    const std::optional<std::size_t> folder = rowNamed(picker.Dir1(), kNonAsciiFolder);
    ASSERT_TRUE(folder.has_value());
    SendMessageW(picker.Dir1().handle(), LB_SETCURSEL, *folder, 0);
    pressKey(picker.Dir1(), VK_RETURN);
    ASSERT_EQ(picker.File1().rowCount(), 1u);
    EXPECT_EQ(picker.File1().rowText(0), kExportName);
}

// A save of a large map takes seconds off the window's thread: the window
// repaints meanwhile, and what the save threw reaches the window's thread.
TEST_F(Win32Windows, WindowRepaintsWhileBusy)
{
    const HWND instructions = m_form1->Text3().handle();
    bool paintedWhileBusy = false;
    m_form1->runBusy([&] {
        InvalidateRect(instructions, nullptr, TRUE);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!paintedWhileBusy && std::chrono::steady_clock::now() < deadline) {
            paintedWhileBusy = !GetUpdateRect(instructions, nullptr, FALSE);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    EXPECT_TRUE(paintedWhileBusy);
    EXPECT_THROW(m_form1->runBusy([] { throw std::runtime_error("disk gone"); }), std::runtime_error);
}

// Screen readers name a control without a caption after the text just
// before it in the window's order, as long as that text is shown.
TEST_F(Win32Windows, ControlsWithoutCaptionsAreNamedForScreenReaders)
{
    chooseMenuItem(m_form1->window(), Form1::kOpenItem);
    Form2& picker = *m_form1->picker();
    const std::pair<const Wnd*, const char*> named[] = {{&m_form1->Text3(), kInstructionsName},
        {&picker.Drive1(), kDriveListName}, {&picker.Dir1(), kFolderListName}, {&picker.File1(), kFileListName},
        {&picker.Text1(), kNameBoxName}};
    for (const auto& [control, name] : named) {
        SCOPED_TRACE(name);
        const HWND label = GetWindow(control->handle(), GW_HWNDPREV);
        ASSERT_NE(label, nullptr);
        wchar_t className[16] {};
        GetClassNameW(label, className, 16);
        EXPECT_STREQ(className, L"Static");
        wchar_t text[32] {};
        GetWindowTextW(label, text, 32);
        EXPECT_EQ(std::wstring(text), toWide(name));
        EXPECT_TRUE(IsWindowVisible(label));
    }
}

// tarnivo.exe FILE: the log is converted once the window is up, behind the
// main window's own progress dialog, and the map command saves it.
TEST_F(Win32Windows, LogGivenAtStartEnablesBothCommands)
{
    placeExport();
    m_form1->behaviour().openFile(fromWide((m_scratch / kNonAsciiFolder / kExportName).wstring()));
    EXPECT_EQ(m_messages.shown.front(), kConversionNotice);
    EXPECT_EQ(m_form1->picker(), nullptr);
    EXPECT_TRUE(m_form1->Command1().isEnabled());
    EXPECT_TRUE(m_form1->Command2().isEnabled());
    click(m_form1->Command1());
    EXPECT_TRUE(std::filesystem::exists(m_desktop / "map.html"));
}

// A log dropped from Explorer: the shell hands the window its name in a
// drop handle, which the window lets go.
TEST_F(Win32Windows, DroppedLogIsOpened)
{
    placeExport(L"\u6771\u4eac");
    const std::wstring path = (m_scratch / L"\u6771\u4eac" / kExportName).wstring();
    const std::size_t bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    const HGLOBAL drop = GlobalAlloc(GHND, bytes);
    auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    std::copy(path.begin(), path.end(), reinterpret_cast<wchar_t*>(files + 1));
    GlobalUnlock(drop);

    SendMessageW(m_form1->window().handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    EXPECT_EQ(m_messages.shown.front(), kConversionNotice);
    EXPECT_TRUE(m_form1->Command1().isEnabled());
}

TEST_F(Win32Windows, OpenWithoutASelectedFileKeepsThePickerAndTheCommands)
{
    chooseMenuItem(m_form1->window(), Form1::kOpenItem);
    Form2& picker = *m_form1->picker();
    click(picker.Command1());

    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[1], kFileOpenErrorMessage);
    EXPECT_TRUE(picker.window().isVisible());
    EXPECT_TRUE(m_form1->window().isMinimised());
    EXPECT_FALSE(m_form1->Command1().isEnabled());
}

TEST_F(Win32Windows, CancelRestoresTheMainWindowAndThePickerComesBackAsItWas)
{
    placeExport();
    pickExport();
    Form2& picker = *m_form1->picker();
    // Escape is not Cancel in the picker.
    pressKey(picker.Command1(), VK_ESCAPE);
    EXPECT_TRUE(picker.window().isVisible());

    click(picker.Command2());
    EXPECT_FALSE(picker.window().isVisible());
    EXPECT_FALSE(m_form1->window().isMinimised());

    chooseMenuItem(m_form1->window(), Form1::kOpenItem);
    EXPECT_EQ(m_form1->picker(), &picker);
    EXPECT_TRUE(picker.window().isVisible());
    EXPECT_EQ(picker.File1().selectedRow(), std::optional<std::size_t>(0));
    EXPECT_EQ(picker.Text1().text(), kExportName);
}

TEST_F(Win32Windows, ClosingThePickerUnloadsItAndTheNextOpenStartsAfresh)
{
    placeExport();
    pickExport();
    SendMessageW(m_form1->picker()->window().handle(), WM_CLOSE, 0, 0);
    handWaitingMessages();
    EXPECT_EQ(m_form1->picker(), nullptr);
    EXPECT_TRUE(m_form1->window().isMinimised());

    chooseMenuItem(m_form1->window(), Form1::kOpenItem);
    ASSERT_NE(m_form1->picker(), nullptr);
    EXPECT_EQ(m_form1->picker()->Text1().text(), L"");
    EXPECT_FALSE(m_form1->picker()->File1().selectedRow().has_value());
}

TEST_F(Win32Windows, SystemInfoStartsTheToolTheRegistryNames)
{
    chooseMenuItem(m_form1->window(), Form1::kAboutItem);
    ASSERT_NE(m_form1->aboutBox(), nullptr);
    form3& box = *m_form1->aboutBox();
    EXPECT_TRUE(box.window().isVisible());
    EXPECT_FALSE(m_form1->window().isMinimised());
    EXPECT_EQ(box.title().text(), L"Tarnivo");
    EXPECT_EQ(box.lblVersion().text(), L"Version 1.0.12");

    click(box.cmdSysInfo());
    // write-test-registry.sh names Wine's system folder, which holds an MSINFO32.EXE.
    EXPECT_EQ(m_starter.started, std::vector<std::string> {std::string("C:\\windows\\system32") + kSysInfoProgramName});
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(m_form1->aboutBox(), &box);
}

TEST_F(Win32Windows, AboutBoxKeysPressDonateOnEscapeAndTheFocusedButtonOnEnter)
{
    chooseMenuItem(m_form1->window(), Form1::kAboutItem);
    form3& box = *m_form1->aboutBox();
    EXPECT_TRUE(box.cmdOK().hasFocus());

    // Kept on purpose: Donate is the box's cancel button.
    pressKey(box.cmdOK(), VK_ESCAPE);
    EXPECT_EQ(m_opener.opened, std::vector<std::string> {std::string(kSiteBase) + "/donate.html"});
    ASSERT_EQ(m_form1->aboutBox(), &box);

    // Alt+S presses System Info.
    SetFocus(box.cmdOK().handle());
    PostMessageW(box.cmdOK().handle(), WM_SYSCHAR, 's', 1 << 29);
    handWaitingMessages();
    EXPECT_EQ(m_starter.started.size(), 1u);

    pressKey(box.cmdOK(), VK_RETURN);
    EXPECT_EQ(m_form1->aboutBox(), nullptr);
    EXPECT_EQ(m_opener.opened.size(), 1u);
}

TEST_F(Win32Windows, ChoosingAboutAgainShowsTheSameBoxAndAfterOkAFreshOne)
{
    chooseMenuItem(m_form1->window(), Form1::kAboutItem);
    form3* first = m_form1->aboutBox();
    chooseMenuItem(m_form1->window(), Form1::kAboutItem);
    EXPECT_EQ(m_form1->aboutBox(), first);

    click(first->cmdOK());
    EXPECT_EQ(m_form1->aboutBox(), nullptr);
    chooseMenuItem(m_form1->window(), Form1::kAboutItem);
    ASSERT_NE(m_form1->aboutBox(), nullptr);
    EXPECT_TRUE(m_form1->aboutBox()->window().isVisible());
}

TEST_F(Win32Windows, ClosingTheMainWindowUnloadsTheOthersAndEndsTheProgram)
{
    chooseMenuItem(m_form1->window(), Form1::kOpenItem);
    chooseMenuItem(m_form1->window(), Form1::kAboutItem);
    SendMessageW(m_form1->window().handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(m_form1->picker(), nullptr);
    EXPECT_EQ(m_form1->aboutBox(), nullptr);
    EXPECT_TRUE(quitRequested());
}

// Pictures of the three windows for the documentation, taken only when
// TARNIVO_SCREENSHOT_FOLDER names a folder (scripts/windows-screenshots.sh).
TEST_F(Win32Windows, Screenshots)
{
    const char* folder = std::getenv("TARNIVO_SCREENSHOT_FOLDER");
    if (!folder)
        GTEST_SKIP() << "TARNIVO_SCREENSHOT_FOLDER is not set";
    const auto take = [folder](const TopWindow& window, const wchar_t* name) {
        RedrawWindow(window.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        handWaitingMessages();
        // The display draws what Wine sent it a moment later.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        handWaitingMessages();
        EXPECT_TRUE(saveScreenshot(window.handle(), (std::filesystem::path(folder) / name).wstring()));
    };
    placeExport(kPicturedFolder);
    take(m_form1->window(), L"main-window.bmp");

    Form2& picker = pickExport(kPicturedFolder);
    take(picker.window(), L"file-picker.bmp");
    click(picker.Command2());

    chooseMenuItem(m_form1->window(), Form1::kAboutItem);
    take(m_form1->aboutBox()->window(), L"about-box.bmp");
}

} // namespace

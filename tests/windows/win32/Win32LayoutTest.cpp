// The places, sizes and tab order of the Win32 windows' controls, at the
// screen density of 96 dots per inch they are given in and at 150 %.

#include "tests/support/FixedUserFolders.h"
#include "tests/support/InMemoryRegistry.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/RecordingProgramStarter.h"
#include "tests/windows/win32/WindowMessages.h"
#include "windows/win32/Form1.h"
#include "windows/win32/Win32FolderSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace tarnivo;

namespace {

// The three windows, each shown, made at one screen density.
class ShownWindows {
public:
    // m_form1 is declared last, so every service it takes by reference is built before it. The
    // constructor chooses Open and About, so the picker and the about box exist for form2() and
    // aboutBox().
    explicit ShownWindows(int dotsPerInch)
        : m_folders("", "", "")
        , m_form1(Scaling(dotsPerInch),
              Form1::Services {
                  "https://maps.example.net", m_folders, m_opener, m_messages, m_registry, m_starter, m_folderSource})
    {
        m_form1.window().show();
        chooseMenuItem(m_form1.window(), Form1::kOpenItem);
        chooseMenuItem(m_form1.window(), Form1::kAboutItem);
        // Open minimised the main window; its client area shows when restored.
        m_form1.restore();
        handWaitingMessages();
    }

    ~ShownWindows() { quitRequested(); }

    Form1& form1() { return m_form1; }
    // These dereference without a check and are valid only because the constructor chose Open and
    // About.
    Form2& form2() { return *m_form1.picker(); }
    form3& aboutBox() { return *m_form1.aboutBox(); }

private:
    FixedUserFolders m_folders;
    RecordingOpener m_opener;
    RecordingMessageBoxes m_messages;
    InMemoryRegistry m_registry;
    RecordingProgramStarter m_starter;
    Win32FolderSource m_folderSource;
    Form1 m_form1;
};

// name labels failures through SCOPED_TRACE. control fetches the control from a built
// ShownWindows, because the table exists before any window does. at96 is the control's placement
// at 96 dots per inch.
struct ControlPlace {
    const char* name;
    std::function<const Wnd&(ShownWindows&)> control;
    Placement at96;
};

// One entry per control with a fixed place; each is scaled with Scaling::rect before comparing, so
// the same table serves both densities.
const ControlPlace kControlPlaces[] = {
    {"Form1Text3", [](ShownWindows& w) -> const Wnd& { return w.form1().Text3(); }, {8, 0, 305, 193}},
    {"Form1Command1", [](ShownWindows& w) -> const Wnd& { return w.form1().Command1(); }, {8, 200, 305, 33}},
    {"Form1Command2", [](ShownWindows& w) -> const Wnd& { return w.form1().Command2(); }, {8, 232, 305, 33}},
    {"Form2Dir1", [](ShownWindows& w) -> const Wnd& { return w.form2().Dir1(); }, {8, 32, 217, 276}},
    {"Form2Text1", [](ShownWindows& w) -> const Wnd& { return w.form2().Text1(); }, {232, 8, 249, 19}},
    {"Form2File1", [](ShownWindows& w) -> const Wnd& { return w.form2().File1(); }, {232, 32, 249, 249}},
    {"Form2Command1", [](ShownWindows& w) -> const Wnd& { return w.form2().Command1(); }, {312, 288, 81, 25}},
    {"Form2Command2", [](ShownWindows& w) -> const Wnd& { return w.form2().Command2(); }, {400, 288, 81, 25}},
    {"form3cmdOK", [](ShownWindows& w) -> const Wnd& { return w.aboutBox().cmdOK(); }, {104, 168, 84, 23}},
    {"form3cmdSysInfo", [](ShownWindows& w) -> const Wnd& { return w.aboutBox().cmdSysInfo(); }, {192, 168, 83, 23}},
    {"form3lblDescription", [](ShownWindows& w) -> const Wnd& { return w.aboutBox().lblDescription(); },
        {16, 75, 259, 78}},
    {"form3title", [](ShownWindows& w) -> const Wnd& { return w.aboutBox().title(); }, {16, 16, 259, 32}},
    {"form3lblVersion", [](ShownWindows& w) -> const Wnd& { return w.aboutBox().lblVersion(); }, {16, 56, 259, 15}},
    {"form3Command1", [](ShownWindows& w) -> const Wnd& { return w.aboutBox().Command1(); }, {8, 168, 84, 23}},
};

// The controls that take the focus with Tab, in the order they take it.
std::vector<HWND> tabOrder(const TopWindow& window)
{
    // GW_CHILD gives the first child in z-order and GW_HWNDNEXT the next one below it, which is
    // the order Tab follows among WS_TABSTOP controls. Only direct children are walked, and hidden
    // or disabled ones are kept, since only the style is checked.
    std::vector<HWND> order;
    for (HWND child = GetWindow(window.handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP)
            order.push_back(child);
    }
    return order;
}

// The parameter is the dots per inch with which both the windows and the expected Scaling are
// made.
class Win32Layout : public testing::TestWithParam<int> { };

TEST_P(Win32Layout, ControlsStandWhereTheLayoutPutsThem)
{
    ShownWindows windows(GetParam());
    const Scaling scaling(GetParam());
    // Each edge is checked on its own, so a failure shows which one moved, and SCOPED_TRACE names
    // the control.
    for (const ControlPlace& place : kControlPlaces) {
        SCOPED_TRACE(place.name);
        const RECT expected = scaling.rect(place.at96);
        const RECT actual = placeInWindow(place.control(windows));
        EXPECT_EQ(actual.left, expected.left);
        EXPECT_EQ(actual.top, expected.top);
        EXPECT_EQ(actual.right, expected.right);
        EXPECT_EQ(actual.bottom, expected.bottom);
    }
}

TEST_P(Win32Layout, ClientAreasHaveTheirSizes)
{
    ShownWindows windows(GetParam());
    const Scaling scaling(GetParam());
    const struct {
        const TopWindow& window;
        int width;
        int height;
    } areas[] = {
        {windows.form1().window(), 322, 271},
        {windows.form2().window(), 489, 320},
        {windows.aboutBox().window(), 286, 197},
    };
    for (const auto& area : areas) {
        // Only right and bottom are compared, so the client area is taken to start at 0,0, with
        // those two being its width and height.
        const RECT client = clientArea(area.window);
        EXPECT_EQ(client.right, scaling.pixels(area.width));
        EXPECT_EQ(client.bottom, scaling.pixels(area.height));
    }
}

TEST_P(Win32Layout, TabGoesThroughTheControlsInTheirOrder)
{
    ShownWindows windows(GetParam());
    Form1& form1 = windows.form1();
    Form2& form2 = windows.form2();
    form3& box = windows.aboutBox();
    // Form2 is expected to take the two buttons first, then the drive, folder and file lists, and
    // last the name box.
    EXPECT_EQ(tabOrder(form1.window()),
        (std::vector<HWND> {form1.Text3().handle(), form1.Command1().handle(), form1.Command2().handle()}));
    EXPECT_EQ(tabOrder(form2.window()),
        (std::vector<HWND> {form2.Command1().handle(), form2.Command2().handle(), form2.Drive1().handle(),
            form2.Dir1().handle(), form2.File1().handle(), form2.Text1().handle()}));
    // The labels take no focus.
    EXPECT_EQ(tabOrder(box.window()),
        (std::vector<HWND> {box.cmdOK().handle(), box.cmdSysInfo().handle(), box.Command1().handle()}));
}

// 144 is 96 × 1.5, the 150 % density. Test names become At96Dpi and At144Dpi, built from the
// parameter, because gtest names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Densities, Win32Layout, testing::Values(96, 144),
    [](const testing::TestParamInfo<int>& density) { return "At" + std::to_string(density.param) + "Dpi"; });

} // namespace

#pragma once

#include "windows/AboutBox.h"
#include "windows/win32/Button.h"
#include "windows/win32/Label.h"
#include "windows/win32/TopWindow.h"

#include <functional>

namespace tarnivo {

// The About box drawn with Win32: a thin view of AboutBox, which it holds.
// A fixed dialog on a white face, off the taskbar, owned by no window the
// user sees. Its buttons draw their faces in the box's colours; Donate is
// its default and its cancel button (AboutBox.h says why). Unloading, by OK
// or the close button, asks the window that showed it to discard it.
class form3 : public AboutBoxView {
public:
    struct Services {
        std::string siteBase;
        Opener& opener;
        MessageBoxes& messageBoxes;
        Registry& registry;
        ProgramStarter& programStarter;
    };

    form3(const Scaling& scaling, const Services& services, std::function<void()> unloaded);

    AboutBox& behaviour() { return m_behaviour; }
    TopWindow& window() { return m_window; }
    Button& cmdOK() { return m_cmdOK; }
    Button& cmdSysInfo() { return m_cmdSysInfo; }
    Button& Command1() { return m_Command1; }
    Label& title() { return m_title; }
    Label& lblVersion() { return m_lblVersion; }
    Label& lblDescription() { return m_lblDescription; }

    void showTexts(const AboutTexts& texts) override;
    void unload() override;

private:
    void paintSeparator(HDC context) const;

    TopWindow m_window;
    Button m_cmdOK;
    Button m_cmdSysInfo;
    Label m_lblDescription;
    Label m_lblDisclaimer;
    Label m_title;
    Label m_lblVersion;
    Button m_Command1;
    AboutBox m_behaviour;
    std::function<void()> m_unloaded;
};

} // namespace tarnivo

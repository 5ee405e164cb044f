/*
 * Carries out the About box's commands by handing each one to the view, the opener or the
 * system-information starter. Also builds the box's texts from the build's title, version numbers
 * and description.
 */
#include "windows/AboutBox.h"

#include "platform/Opener.h"
#include "platform/ProgramVersion.h"
#include "platform/SystemInformationTool.h"

namespace tarnivo {

// The donation page is siteBase with "/donate.html" appended, built once here.
AboutBox::AboutBox(AboutBoxView& view, const std::string& siteBase, Opener& opener, MessageBoxes& messageBoxes,
    Registry& registry, ProgramStarter& programStarter)
    : m_view(view)
    , m_donationPage(siteBase + "/donate.html")
    , m_opener(opener)
    , m_messageBoxes(messageBoxes)
    , m_registry(registry)
    , m_programStarter(programStarter)
{
}

void AboutBox::load() { m_view.showTexts(aboutTexts()); }

void AboutBox::okPressed() { m_view.unload(); }

void AboutBox::donatePressed()
{
    // Whatever the opener answers, the box stays as it is.
    m_opener.open(m_donationPage);
}

void AboutBox::systemInfoPressed() { StartSysInfo(m_registry, m_programStarter, m_messageBoxes); }

void AboutBox::cancelPressed() { donatePressed(); }

AboutTexts aboutTexts()
{
    // The three version numbers are joined with dots, so 1, 0 and 12 give "Version 1.0.12".
    return {kProgramTitle,
        "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
            std::to_string(kVersionRevision),
        kAboutDescription};
}

} // namespace tarnivo

#pragma once

#include <string>

namespace tarnivo {

class MessageBoxes;
class Opener;
class ProgramStarter;
class Registry;

// Kept on purpose: the About box's texts, its title "About MyApp" and the
// disclaimer "Warning: ..." among them, are the program's own as they have
// always read; they are not placeholders to fill in.
inline constexpr const char* kAboutBoxTitle = "About MyApp";
inline constexpr const char* kDonateCaption = "Donate";
inline constexpr const char* kOkCaption = "OK";
// The ampersand makes S the access key (Alt+S).
inline constexpr const char* kSystemInfoCaption = "&System Info...";
inline constexpr const char* kDisclaimer = "Warning: ...";
inline constexpr const char* kAboutDescription =
    "Parse 'Net Stumbler' text and output to 'Google Map API' output. Saves as a google map html file to view "
    "in Internet explorer.  This program is beggar-ware, meaning free to use, but please contribute something "
    "for my efforts if you can.";

// The texts the load step puts into the box's labels.
struct AboutTexts {
    std::string title; // "Tarnivo"
    std::string version; // "Version 1.0.12"
    std::string description;

    bool operator==(const AboutTexts& other) const
    {
        return title == other.title && version == other.version && description == other.description;
    }
};

// What the About box's toolkit must draw and do.
class AboutBoxView {
public:
    virtual ~AboutBoxView() = default;
    virtual void showTexts(const AboutTexts& texts) = 0;
    // Closes the box and discards it with its state.
    virtual void unload() = 0;
};

// The About box's behaviour: the program's title, version and description,
// and the commands Donate (opens the donation page, donate.html of the site
// at siteBase), OK (unloads the box) and System Info (starts the system
// information tool the registry names, or tells that it is unavailable).
// Donate and System Info leave the box as it is.
class AboutBox {
public:
    AboutBox(AboutBoxView& view, const std::string& siteBase, Opener& opener, MessageBoxes& messageBoxes,
        Registry& registry, ProgramStarter& programStarter);

    // The load step, once the view's controls exist: fills the labels.
    void load();

    void okPressed();
    void donatePressed();
    void systemInfoPressed();
    // Escape, or whatever the toolkit gives the box's cancel button.
    // Kept on purpose: Donate is both the default and the cancel button, the
    // roles the box's buttons have always had, so Escape presses Donate and
    // opens the donation page instead of closing the box. The title bar's
    // close button is no cancel: it unloads the box.
    void cancelPressed();

    const std::string& donationPage() const { return m_donationPage; }

private:
    AboutBoxView& m_view;
    std::string m_donationPage;
    Opener& m_opener;
    MessageBoxes& m_messageBoxes;
    Registry& m_registry;
    ProgramStarter& m_programStarter;
};

// The texts of this build: its title, its version and the description.
AboutTexts aboutTexts();

} // namespace tarnivo

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnivo {

// The site that the map page loads its script, images and donation page
// from, as the page's "@SITE@": an address without a trailing "/".
//
// A build configured with a web address (TARNIVO_SITE_BASE) uses that one.
// Otherwise the page loads from the web folder that came with the program,
// so it works on the machine that made it: the installed share/tarnivo/web,
// or <build>/web when the program runs from the build tree.
//
// The page quotes the address in attributes, script strings and style rules,
// so a site base never holds a character that could end or change any of
// them: such characters are percent-encoded.
std::string siteBase();

// Where the web folder lies relative to the program's folder.
struct WebFolderPlaces {
    std::filesystem::path installed; // e.g. ../share/tarnivo/web beside bin
    std::filesystem::path buildTree; // e.g. ../web beside app
    std::filesystem::path installedAbsolute; // when the program's folder is unknown
};

// The places of this build.
const WebFolderPlaces& webFolderPlaces();

// The web folder for a program in programFolder: the first of the installed
// and the build-tree folder that holds google.js; the installed one when
// neither does.
std::filesystem::path webFolderFor(const std::filesystem::path& programFolder, const WebFolderPlaces& places);

// The file URL of an absolute path in generic form ("/usr/share/x" or
// "C:/Program Files/x"): every byte other than letters, digits, "-._~", "/"
// and ":" is percent-encoded; no trailing "/".
std::string fileUrl(std::string_view genericPath);

// A configured web address as a site base: characters that are not safe in
// the page, and a "%" that does not start an escape, percent-encoded;
// trailing "/" removed.
std::string siteAddress(std::string_view configured);

} // namespace tarnivo

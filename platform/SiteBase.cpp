/*
 * Builds the map page's site base by one of two routes. A configured address goes through
 * siteAddress, which escapes whatever is unsafe in the page. Otherwise webFolderFor picks the web
 * folder beside the program, the first of the installed and build-tree folders that holds
 * google.js, and fileUrl turns its generic path into a percent-encoded file URL. Both routes drop
 * trailing slashes, but never the root slash or the slashes after the scheme.
 */
#include "platform/SiteBase.h"

#include "platform/ProgramFolder.h"
#include "platform/SiteBaseConfig.h"

#include <system_error>

namespace tarnivo {

namespace {

bool isUnreserved(char c)
{
    // Plain ASCII comparisons, so every byte of a multi-byte UTF-8 character fails them and gets
    // escaped.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~';
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

void appendEscaped(std::string& out, char c)
{
    constexpr const char* kHex = "0123456789ABCDEF";
    // The cast keeps a byte such as 0xC3 from giving a negative shift, so it becomes "%C3".
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

// keep is the length that is never cut, so the slash or slashes that end a scheme or root stay.
std::string withoutTrailingSlashes(std::string address, std::size_t keep)
{
    while (address.size() > keep && address.back() == '/')
        address.pop_back();
    return address;
}

bool holdsGoogleJs(const std::filesystem::path& folder)
{
    std::error_code error;
    // The error_code overload makes a missing or unreadable folder give false instead of throwing.
    return std::filesystem::is_regular_file(folder / "google.js", error);
}

} // namespace

std::string fileUrl(std::string_view genericPath)
{
    // "/usr/x" gives file:///usr/x, "C:/x" file:///C:/x, "//host/share" file://host/share.
    std::string url = genericPath.substr(0, 2) == "//" ? "file:"
        : genericPath.substr(0, 1) == "/"              ? "file://"
                                                       : "file:///";
    const std::size_t pathStart = url.size();
    for (const char c : genericPath) {
        if (isUnreserved(c) || c == '/' || c == ':')
            url += c;
        else
            appendEscaped(url, c);
    }
    return withoutTrailingSlashes(url, pathStart + 1);
}

std::string siteAddress(std::string_view configured)
{
    // Unreserved characters and the delimiters that mean the same in an
    // attribute, a script string and a style rule; "&", "'", "*", "?", "#"
    // and the rest are escaped.
    constexpr std::string_view kDelimiters = "/:@!$()+,;=";
    std::string address;
    for (std::size_t i = 0; i < configured.size(); ++i) {
        const char c = configured[i];
        // An escape needs two hex digits after it, so "100%" becomes "100%25" while "a%20b" keeps
        // its "%20".
        const bool startsEscape =
            c == '%' && i + 2 < configured.size() && isHexDigit(configured[i + 1]) && isHexDigit(configured[i + 2]);
        if (isUnreserved(c) || kDelimiters.find(c) != std::string_view::npos || startsEscape)
            address += c;
        else
            appendEscaped(address, c);
    }
    const std::size_t schemeEnd = address.find("://");
    return withoutTrailingSlashes(address, schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
}

const WebFolderPlaces& webFolderPlaces()
{
    static const WebFolderPlaces places {
        kInstalledWebFolderFromProgram, kBuildWebFolderFromProgram, kInstalledWebFolder};
    return places;
}

std::filesystem::path webFolderFor(const std::filesystem::path& programFolder, const WebFolderPlaces& places)
{
    // When the program's folder is unknown, nothing is probed and the absolute installed place is
    // used.
    if (programFolder.empty())
        return places.installedAbsolute;
    // lexically_normal folds the "..", e.g. "/opt/t/bin/../share/tarnivo/web" to
    // "/opt/t/share/tarnivo/web", without touching the disk.
    const std::filesystem::path installed = (programFolder / places.installed).lexically_normal();
    if (holdsGoogleJs(installed))
        return installed;
    const std::filesystem::path buildTree = (programFolder / places.buildTree).lexically_normal();
    if (holdsGoogleJs(buildTree))
        return buildTree;
    return installed;
}

std::string siteBase()
{
    // A configured address wins outright; the disk is never looked at.
    if (!kConfiguredSiteBase.empty())
        return siteAddress(kConfiguredSiteBase);
    const std::filesystem::path folder = webFolderFor(programFolder(), webFolderPlaces());
    return fileUrl(folder.generic_u8string());
}

} // namespace tarnivo

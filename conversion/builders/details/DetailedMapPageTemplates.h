#pragma once

#include <string_view>

namespace tarnivo {

// The detailed map page's templates, CR LF after every line but the page's
// last, whose line end the file gets when it is written. "@SITE@" is the
// site's address. Between the two halves stands the page's data: the access
// points and the path as one JSON object (AccessPointTable.h).

// Everything up to the data. The page itself is only a frame: details.js,
// from the site, draws the map, the panel and the pop-ups from the data. The
// data is a data block, never run, and its text cannot end its element.
inline constexpr std::string_view kDetailedPageHead =
    "<!DOCTYPE html>\r\n"
    "<html lang=\"en\">\r\n"
    "<head>\r\n"
    "<meta charset=\"utf-8\">\r\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
    "<title>Access points</title>\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "<noscript>This map needs JavaScript.</noscript>\r\n"
    "<script type=\"application/json\" id=\"access-points\">\r\n";

// After the data: the script that shows it.
inline constexpr std::string_view kDetailedPageFoot =
    "\r\n"
    "</script>\r\n"
    "<script src=\"@SITE@/details.js\"></script>\r\n"
    "</body>\r\n"
    "</html>";

} // namespace tarnivo

#pragma once

#include <string_view>

namespace tarnivo {

// The head of the map page (gH), kept byte for byte in templates/gH.html and
// embedded at build time. "@SITE@" stands for the site the page loads from.
extern const std::string_view kPageHeadTemplate;

} // namespace tarnivo

#pragma once

#include <string>

// The address of the site that the map page loads its script and images from.
std::string siteBase();

/*
 * Gives the site base compiled in through the TARNIVO_SITE_BASE definition.
 */
#include "SiteBase.h"

std::string siteBase() { return TARNIVO_SITE_BASE; }

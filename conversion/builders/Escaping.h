#pragma once

#include <string>
#include <string_view>

namespace tarnivo {

// Values from an export are untrusted: anyone can broadcast any SSID.

// Appends UTF-8 text for a script string literal whose content the page shows
// as HTML. Markup characters become entities, so the text shows as it is;
// backslashes, controls and every non-ASCII character become \u escapes, so
// the result is ASCII and can end neither the string, the script nor the
// element. Invalid UTF-8 shows as U+FFFD.
void appendScriptHtmlText(std::string& out, std::string_view text);

// Appends UTF-8 text as XML character data, valid inside an element or an
// attribute. Characters that XML 1.0 cannot carry, and invalid UTF-8, become
// U+FFFD.
void appendXmlText(std::string& out, std::string_view text);

// Appends UTF-8 text as the content of a JSON string. Quotes, backslashes
// and controls are escaped, and so are "<", ">", "&" and the line
// separators U+2028 and U+2029, so that the string stays inert wherever the
// JSON is pasted. Invalid UTF-8 becomes U+FFFD.
void appendJsonText(std::string& out, std::string_view text);

} // namespace tarnivo

#pragma once

#include <string_view>

namespace tarnivo {

// What the first bytes of a file look like, read as UTF-8 text: enough to
// tell a reader of text that a file is not its own, and to tell the user
// what a refused file seems to be.
enum class TextShape {
    Empty,
    Xml, // its first mark is "<"
    Csv, // its first line has commas, no tab and is no "#" comment
    Binary, // more than a tenth of its first line (or first bytes) is control characters
    Text,
};

TextShape textShapeOf(std::string_view text);

// The first line of text, without its line end.
std::string_view firstLineOf(std::string_view text);

} // namespace tarnivo

// The INI file's line syntax: splitting the text into lines, trimming, classifying, and the
// text each record is written back as.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/ini_lines.h"

// Takes the line that starts at cursor (up to the next line feed, one carriage return before
// it removed) and moves cursor past it. True when it is the text's last line: there was no
// line feed, or nothing follows it.
bool NextIniLine(const char*& cursor, const char* end, std::string_view& line);

// The line without the bytes 0x00 to 0x20 at either end.
std::string_view TrimIniLine(std::string_view line);

// The kind of a trimmed line with its name and value, or 0 for a line that is dropped: a
// line that is neither blank, comment, section nor key, or a blank last line.
std::int16_t ClassifyIniLine(std::string_view trimmed, bool lastLine, std::string_view& name,
                             std::string_view& value);

// Appends the text of a line of that kind, name and value, and CR LF.
void AppendIniLineText(std::int16_t kind, std::string_view name, std::string_view value,
                       std::string& text);

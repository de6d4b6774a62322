// The INI file's line syntax: splitting, trimming, classifying and writing lines.
#include "lib/ini_line.h"

#include <cstring>

bool NextIniLine(const char*& cursor, const char* end, std::string_view& line) {
    const std::size_t left = static_cast<std::size_t>(end - cursor);
    const char* feed = static_cast<const char*>(std::memchr(cursor, '\n', left));
    const char* stop = feed ? feed : end;
    line = std::string_view(cursor, static_cast<std::size_t>(stop - cursor));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!feed || feed + 1 >= end) {
        cursor = end;
        return true;
    }
    cursor = feed + 1;
    return false;
}

namespace {
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }
}  // namespace

std::string_view TrimIniLine(std::string_view line) {
    while (!line.empty() && IsTrimmed(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsTrimmed(line.back())) line.remove_suffix(1);
    return line;
}

std::int16_t ClassifyIniLine(std::string_view trimmed, bool lastLine, std::string_view& name,
                             std::string_view& value) {
    name = {};
    value = {};
    if (trimmed.empty()) return lastLine ? 0 : ikBlank;
    if (trimmed.front() == '#' || trimmed.front() == ';') {
        name = trimmed;
        return ikComment;
    }
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
        name = trimmed.substr(1, trimmed.size() - 2);
        return ikSection;
    }
    const std::size_t equals = trimmed.find('=');
    if (equals != std::string_view::npos) {
        name = trimmed.substr(0, equals);
        value = trimmed.substr(equals + 1);
        return ikKey;
    }
    return 0;
}

void AppendIniLineText(std::int16_t kind, std::string_view name, std::string_view value,
                       std::string& text) {
    switch (kind) {
    case ikSection:
        text += '[';
        text += name;
        text += ']';
        break;
    case ikKey:
        text += name;
        text += '=';
        text += value;
        break;
    case ikComment: text += name; break;
    default: break;
    }
    text += "\r\n";
}

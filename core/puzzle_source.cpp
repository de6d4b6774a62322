// Colour names are the palette's own, lower case and without blanks.
#include "core/puzzle_source.h"

#include <algorithm>
#include <sstream>

namespace {

const char* const colourNames[16] = {"background", "blue",     "red",      "pink",     "green",    "cyan",
                                     "yellow",     "neutral",  "darkgray", "darkblue", "darkred",  "darkpink",
                                     "darkgreen",  "darkcyan", "brown",    "palegray"};

bool ColourValue(const std::string& word, std::int16_t& value) {
    for (std::int16_t v = 0; v < 16; ++v)
        if (word == colourNames[v] || word == std::to_string(v)) {
            value = v;
            return true;
        }
    return false;
}

std::string Trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

bool ParsePuzzleSource(const std::string& text, TPuzzleSource& source, std::string& error) {
    source = {};
    std::int16_t undecided = 15;
    std::int16_t empty = 0;
    std::vector<std::pair<char, std::int16_t>> inks;
    std::vector<std::string> rows;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string line = Trimmed(raw);
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(number) + ": " + what;
            return false;
        };
        if (line.empty()) continue;
        if (line[0] == ';') {
            if (!rows.empty()) return fail("header line after the picture");
            source.header.push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string keyword, first, second, extra;
        words >> keyword >> first >> second >> extra;
        std::int16_t value = 0;
        if (keyword == "undecided" || keyword == "empty") {
            if (!rows.empty() || !second.empty() || !ColourValue(first, value)) return fail("expected a colour");
            (keyword == "empty" ? empty : undecided) = value;
        } else if (keyword == "ink") {
            if (!rows.empty() || first.size() != 1 || first[0] == '.' || !extra.empty() ||
                !ColourValue(second, value))
                return fail("expected an ink character and a colour");
            for (const auto& ink : inks)
                if (ink.first == first[0]) return fail("ink drawn twice");
            inks.emplace_back(first[0], value);
        } else if (line.find_first_of(" \t") != std::string::npos) {
            return fail("unknown line");
        } else {
            if (!rows.empty() && line.size() != rows[0].size()) return fail("row of another width");
            rows.push_back(line);
        }
    }
    if (rows.empty()) {
        error = "no picture";
        return false;
    }
    if (inks.empty()) inks.emplace_back('#', 7);
    if (inks.size() > 14) {
        error = "more than 14 inks";
        return false;
    }
    source.colours = {undecided, empty};
    for (const auto& ink : inks) {
        // A colour given twice would read back as its first place in the table.
        if (std::find(source.colours.begin(), source.colours.end(), ink.second) != source.colours.end()) {
            error = "ink '" + std::string(1, ink.first) + "' has a colour already used";
            return false;
        }
        source.colours.push_back(ink.second);
    }
    source.picture.width = static_cast<std::int32_t>(rows[0].size());
    source.picture.height = static_cast<std::int32_t>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (char c : rows[r]) {
            std::uint8_t position = c == '.' ? 1 : 0;
            for (std::size_t i = 0; i < inks.size() && !position; ++i)
                if (inks[i].first == c) position = static_cast<std::uint8_t>(2 + i);
            if (!position) {
                error = "picture row " + std::to_string(r + 1) + ": '" + std::string(1, c) + "' is no ink";
                return false;
            }
            source.picture.cells.push_back(position);
        }
    return true;
}

TPuzzleLines LinesOfSource(const TPuzzleSource& source) {
    const auto allowed = static_cast<TCellMask>(((1u << source.colours.size()) - 1) & ~1u);
    return LinesOfPicture(source.picture, allowed);
}

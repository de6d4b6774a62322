// Writes 8-bit RGBA pictures as PNG files (zlib only, no image library): the icon theme's
// pictures and screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rgba: width * height * 4 bytes, top row first. False when the file cannot be written.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);

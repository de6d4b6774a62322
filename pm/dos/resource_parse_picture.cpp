// Reading BITMAP and POINTER blocks: a palette of one-character keys and rows of pixels.
#include <array>
#include <optional>
#include <string>

#include "pm/dos/resource_parser.h"

namespace pm::res {

namespace {

// Colours by key character; printable ASCII only.
using Palette = std::array<std::optional<std::uint32_t>, 128>;

// Stores the colour only after the whole line has been checked. TakeRow then looks each pixel up
// in the palette filled here.
void TakePaletteEntry(Statement& statement, Palette& palette, bool isPointer) {
    const std::string key = statement.TakeString("the palette character");
    // This test also keeps the index below within the 128 slots: a byte of 0x80 or more is either
    // negative or above 0x7E, depending on whether char is signed, and fails both ways.
    if (key.size() != 1 || key[0] < 0x20 || key[0] > 0x7E) {
        throw Fault{"a palette character must be one printable ASCII character, found " +
                    Quoted(key)};
    }
    const Token& colour = statement.TakeToken("a colour");
    // Zero means alpha 0, so the TRANSPARENT branch has nothing to assign.
    std::uint32_t argb = 0;
    if (colour.kind == TokenKind::Colour) {
        argb = colour.colour;
    } else if (colour.kind == TokenKind::Word && colour.text == "TRANSPARENT") {
        if (!isPointer) throw Fault{"TRANSPARENT is only for a POINTER"};
    } else {
        throw Fault{"expected a colour #RRGGBB or TRANSPARENT, found " + Quoted(colour.text)};
    }
    statement.ExpectEnd();
    auto& slot = palette[static_cast<unsigned char>(key[0])];
    // Tests whether the slot is filled, not its value, so a key already defined as TRANSPARENT (0)
    // still counts as taken.
    if (slot) throw Fault{"palette character " + Quoted(key) + " is defined twice"};
    slot = argb;
}

void TakeRow(Statement& statement, const Palette& palette, Bitmap& image) {
    const std::string row = statement.TakeString("the row of pixels");
    statement.ExpectEnd();
    // Pixels are added in whole rows, so equality is enough to catch one row too many. A 3 by 2
    // picture is full at 6 pixels, and a third ROW stops here.
    if (image.pixels.size() ==
        static_cast<std::size_t>(image.cx) * static_cast<std::size_t>(image.cy)) {
        throw Fault{"more than " + std::to_string(image.cy) + " rows"};
    }
    // The size is in bytes, which equals pixels because palette keys are single ASCII bytes.
    if (row.size() != static_cast<std::size_t>(image.cx)) {
        throw Fault{"row has " + std::to_string(row.size()) + " pixels, expected " +
                    std::to_string(image.cx)};
    }
    for (const char c : row) {
        const auto key = static_cast<unsigned char>(c);
        // The range test must come first: a byte of 0x80 or more would index past the end of the
        // palette.
        if (key >= palette.size() || !palette[key]) {
            throw Fault{"pixel " + Quoted(std::string(1, c)) + " is not in the palette"};
        }
        image.pixels.push_back(*palette[key]);
    }
}

}  // namespace

void Parser::ParsePicture(Statement& header, bool isPointer) {
    // Reading further statements moves line on, so the opening line is kept for the fault about a
    // missing END.
    const ULONG openedAt = line;
    const char* kind = isPointer ? "POINTER" : "BITMAP";
    // Both kinds are built inside a Pointer so that they share one path; for a BITMAP only the
    // image part is stored at the end.
    Pointer pointer;
    Bitmap& image = pointer.image;
    image.id = pointer.id = header.TakeResourceId();
    // The lower bound of 1 keeps the row count division at the end from dividing by zero, and the
    // upper bound of 1024 a side limits the reserve below to 1048576 pixels.
    image.cx = static_cast<LONG>(header.TakeNumber("a width", 1, kMaxPictureSide));
    image.cy = static_cast<LONG>(header.TakeNumber("a height", 1, kMaxPictureSide));
    if (isPointer && !header.AtEnd()) {
        header.TakeOption({"HOTSPOT"});
        // The size must be read first because it bounds the hot spot: a width of 32 allows columns
        // 0 to 31. Without HOTSPOT both values stay 0.
        pointer.hotspotColumn =
            static_cast<LONG>(header.TakeNumber("a hot spot column", 0, image.cx - 1));
        pointer.hotspotRow =
            static_cast<LONG>(header.TakeNumber("a hot spot row", 0, image.cy - 1));
    }
    header.ExpectEnd();
    // Bitmaps and pointers have separate id spaces, so BITMAP 5 and POINTER 5 can coexist.
    // Checking here reports a duplicate at the header line, and emplace would otherwise silently
    // keep the older entry.
    if (isPointer) {
        CheckNewId(set.pointers, pointer.id, kind);
    } else {
        CheckNewId(set.bitmaps, image.id, kind);
    }
    const std::string opener = std::string(kind) + " " + std::to_string(image.id);
    const std::size_t pixelCount =
        static_cast<std::size_t>(image.cx) * static_cast<std::size_t>(image.cy);
    image.pixels.reserve(pixelCount);
    Palette palette;
    for (;;) {
        Statement statement = NextInBlock(opener, openedAt);
        const std::string& keyword = statement.Keyword();
        if (keyword == "END") {
            statement.ExpectEnd();
            break;
        }
        if (keyword == "COLOUR") {
            // Each row adds at least one pixel, so a non-empty buffer means that a ROW has been
            // read.
            if (!image.pixels.empty()) throw Fault{"COLOUR must come before the first ROW"};
            TakePaletteEntry(statement, palette, isPointer);
        } else if (keyword == "ROW") {
            TakeRow(statement, palette, image);
        } else {
            ThrowMisplaced(statement, isPointer ? "in a POINTER" : "in a BITMAP");
        }
    }
    // Only too few rows can get here, since TakeRow refuses extra ones. The division is exact: 160
    // pixels at width 16 are 10 rows.
    if (image.pixels.size() != pixelCount) {
        throw Fault{opener + " has " +
                    std::to_string(image.pixels.size() / static_cast<std::size_t>(image.cx)) +
                    " rows, expected " + std::to_string(image.cy)};
    }
    if (isPointer) {
        set.pointers.emplace(pointer.id, std::move(pointer));
    } else {
        set.bitmaps.emplace(image.id, std::move(image));
    }
}

}  // namespace pm::res

// Parsed resources by module and id: strings, menus, accelerators, dialogs, bitmaps, pointers.
// Resources come from the text format of docs/resource-format.md; module 0 is the program's
// own resources, registered at static initialisation by code that gridora_add_resources
// generates, any other module is a file loaded with DosLoadModule (pm/dos/pmmodule.h).
// Style values are already resolved to numbers (names from pm/pmresconst.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pm/pmdef.h"
#include "pm/pmresconst.h"

namespace pm::res {

struct Menu;

struct MenuItem {
    std::string text;        // as written: "~" marks the mnemonic, "\t" starts the key column
    USHORT id = 0;           // separators without an id get 65535
    ULONG style = MIS_TEXT;  // MIS_*; MIS_SUBMENU exactly when submenu is set
    ULONG attribute = 0;     // MIA_*
    ULONG bitmap = 0;        // MIS_BITMAP items: the bitmap id their text "#<id>" names
    std::unique_ptr<Menu> submenu;
};

struct Menu {
    ULONG id = 0;      // resource id; a submenu carries the id of its item
    ULONG style = 0;   // MS_*
    std::string font;  // presentation font such as "9.WarpSans", empty for the default;
                       // a submenu has its parent's
    std::vector<MenuItem> items;
};

struct AccelEntry {
    USHORT fs = 0;  // AF_*: AF_CHAR with key a character code, or AF_VIRTUALKEY with a VK_*
    USHORT key = 0;
    USHORT cmd = 0;  // the command WM_COMMAND carries
};

struct AccelTable {
    ULONG id = 0;
    std::vector<AccelEntry> entries;
};

struct DialogControl {
    std::string windowClass;  // WC_* text ("#5") or a registered class name
    USHORT id = 0;            // -1 in the file gives 65535
    std::string text;
    LONG x = 0, y = 0, cx = 0, cy = 0;  // dialog units, from the dialog's lower left corner
    ULONG style = 0;                    // WS_* | class styles (SS_*, BS_*, LS_*, ...)
    std::string font;                   // presentation font, empty for the dialog's
    std::vector<std::string> items;     // initial items of a list box or spin button
    bool hasRange = false;              // spin button limits given
    LONG lower = 0, upper = 0;
};

struct DialogTemplate {
    ULONG id = 0;
    std::string title;
    LONG x = 0, y = 0, cx = 0, cy = 0;  // dialog units, from the owner's lower left corner
    ULONG style = 0;                    // WS_* | FS_*
    ULONG frameFlags = 0;               // FCF_*
    std::string font;                   // presentation font, empty for the default
    std::vector<DialogControl> controls;
};

// A picture decoded to 32-bit 0xAARRGGBB pixels, row by row with the TOP row first (as the rows
// are written in the file), cx pixels per row. Bitmaps are opaque (alpha 0xFF).
struct Bitmap {
    ULONG id = 0;
    LONG cx = 0, cy = 0;
    std::vector<std::uint32_t> pixels;

    // The pixel at column 0..cx-1 and row 0..cy-1 counted from the top.
    std::uint32_t At(LONG column, LONG rowFromTop) const {
        return pixels[static_cast<std::size_t>(rowFromTop) * static_cast<std::size_t>(cx) +
                      static_cast<std::size_t>(column)];
    }
};

// A pointer or icon: a picture whose transparent pixels have alpha 0, and the hot spot, given
// as a column from the left and a row from the top like the pixels.
struct Pointer {
    ULONG id = 0;
    Bitmap image;
    LONG hotspotColumn = 0;
    LONG hotspotRow = 0;
};

// Limits that keep hostile files small; a file beyond them is malformed.
constexpr std::size_t kMaxFileBytes = 8u << 20;
constexpr LONG kMaxPictureSide = 1024;
constexpr int kMaxMenuDepth = 8;
constexpr std::size_t kMaxEntriesPerBlock = 4096;

// The resources of one module.
class ResourceSet {
public:
    const std::string* FindString(ULONG id) const;
    const Menu* FindMenu(ULONG id) const;
    const AccelTable* FindAccelTable(ULONG id) const;
    const DialogTemplate* FindDialog(ULONG id) const;
    const Bitmap* FindBitmap(ULONG id) const;
    const Pointer* FindPointer(ULONG id) const;

    // The parser fills these; an id already present is a duplicate.
    std::map<ULONG, std::string> strings;
    std::map<ULONG, Menu> menus;
    std::map<ULONG, AccelTable> accelTables;
    std::map<ULONG, DialogTemplate> dialogs;
    std::map<ULONG, Bitmap> bitmaps;
    std::map<ULONG, Pointer> pointers;
};

struct ParseError {
    ULONG line = 0;      // 1-based line of the fault
    std::string reason;  // what is wrong, for a person: "unknown style name \"WS_VISIBEL\""

    std::string Text() const;  // "line <n>: <reason>"
};

// Parses text into set, adding to what it holds. Returns false with error filled on the first
// fault; set may then hold part of the text and should be thrown away.
bool ParseResources(std::string_view text, ResourceSet& set, ParseError& error);

// Adds the program's own resources (module 0). For the code gridora_add_resources generates,
// which runs it at static initialisation; the text was checked when it was built, and a fault
// here still stops the program at once with the reason on standard error.
void RegisterProgramResources(std::string_view text);

// The resources of a module: 0 for the program's own, else a handle from DosLoadModule.
// nullptr for an unknown module or id. Pointers stay valid until the module is freed.
const ResourceSet* FindModule(HMODULE hmod);
const std::string* FindString(HMODULE hmod, ULONG id);
const Menu* FindMenu(HMODULE hmod, ULONG id);
const AccelTable* FindAccelTable(HMODULE hmod, ULONG id);
const DialogTemplate* FindDialog(HMODULE hmod, ULONG id);
const Bitmap* FindBitmap(HMODULE hmod, ULONG id);
const Pointer* FindPointer(HMODULE hmod, ULONG id);

}  // namespace pm::res

// Lookups in one module's resources, and parsing text into them.
#include <string>

#include "pm/dos/resource_parser.h"
#include "pm/dos/resources.h"

namespace pm::res {

namespace {

// Gives a pointer to the value inside the map, which later insertions do not move. It uses find
// because the map is const and a miss must not create an entry.
template <typename Map>
const typename Map::mapped_type* FindIn(const Map& resources, ULONG id) {
    const auto it = resources.find(id);
    return it == resources.end() ? nullptr : &it->second;
}

}  // namespace

const std::string* ResourceSet::FindString(ULONG id) const { return FindIn(strings, id); }
const Menu* ResourceSet::FindMenu(ULONG id) const { return FindIn(menus, id); }
const AccelTable* ResourceSet::FindAccelTable(ULONG id) const { return FindIn(accelTables, id); }
const DialogTemplate* ResourceSet::FindDialog(ULONG id) const { return FindIn(dialogs, id); }
const Bitmap* ResourceSet::FindBitmap(ULONG id) const { return FindIn(bitmaps, id); }
const Pointer* ResourceSet::FindPointer(ULONG id) const { return FindIn(pointers, id); }

std::string ParseError::Text() const {
    return line == 0 ? reason : "line " + std::to_string(line) + ": " + reason;
}

bool ParseResources(std::string_view text, ResourceSet& set, ParseError& error) {
    // Exactly 8 MiB still passes; the shift by 20 turns the byte limit into the 8 shown in the
    // message.
    if (text.size() > kMaxFileBytes) {
        error = ParseError{0, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB"};
        return false;
    }
    // Declared outside the try block so that the handler can still ask it for the line.
    Parser parser(text, set);
    try {
        parser.Run();
    } catch (const Fault& fault) {
        // Only Fault becomes a ParseError; other exceptions, such as a failed allocation, pass
        // through to the caller.
        error = ParseError{parser.Line(), fault.reason};
        return false;
    }
    return true;
}

}  // namespace pm::res

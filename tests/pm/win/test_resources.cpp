// The program's own resources of the window core's tests (module 0).
#include "pm/dos/resources.h"

namespace {

const bool registered = [] {
    pm::res::RegisterProgramResources(R"(
STRINGTABLE
    1 "Hello, world"
    2 ""
    3 "Grüße"
END

MENU 50 STYLE MS_ACTIONBAR
    SUBMENU "~File" 100
        SUBMENU "~New" 101
            ITEM "~Puzzle" 102
            ITEM "Copy" 103
        END
        SEPARATOR
        ITEM "E~xit" 110
    END
    SUBMENU "~Colour" 210
    END
    ITEM "~Edit" 130
END

MENU 51 FONT "9.WarpSans"
END

MENU 70 STYLE MS_ACTIONBAR
    ITEM "#102" 102 STYLE MIS_BITMAP
    SEPARATOR 65535 ATTR MIA_DISABLED
    ITEM "#250" 250 STYLE MIS_BITMAP
END

ACCELTABLE 50
    KEY "n" 102 FLAGS AF_CONTROL
    KEY "1" 210 FLAGS AF_ALT
    KEY VK_F3 110
END

BITMAP 102 4 4
    COLOUR "r" #FF0000
    ROW "rrrr"
    ROW "rrrr"
    ROW "rrrr"
    ROW "rrrr"
END

BITMAP 211 4 4
    COLOUR "g" #00FF00
    ROW "gggg"
    ROW "gggg"
    ROW "gggg"
    ROW "gggg"
END

POINTER 49 2 2 HOTSPOT 1 0
    COLOUR "." TRANSPARENT
    COLOUR "w" #ffffff
    ROW ".w"
    ROW "w."
END
)");
    return true;
}();

}  // namespace

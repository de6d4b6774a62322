// What the help window of a help instance shows, for test support.
#pragma once

#include <string>

#include "pm/pmdef.h"

namespace pm::detail {

struct HelpWindowState {
    bool shown = false;
    std::string file;   // the local file shown
    std::string title;
};
HelpWindowState QueryHelpWindow(HWND hwndHelpInstance);

}  // namespace pm::detail

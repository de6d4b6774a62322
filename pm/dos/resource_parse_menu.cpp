// Reading MENU blocks: items, separators and nested submenus.
#include <cstdlib>
#include <string>

#include "pm/dos/resource_parser.h"

namespace pm::res {

namespace {

constexpr StyleSlot kMenuStyle{"menu style (MS_*)", "MS_"};
constexpr StyleSlot kItemStyle{"menu item style (MIS_*)", "MIS_"};
constexpr StyleSlot kItemAttribute{"menu item attribute (MIA_*)", "MIA_"};

void TakeItemOptions(Statement& statement, MenuItem& item) {
    while (!statement.AtEnd()) {
        if (statement.TakeOption({"STYLE", "ATTR"}) == "STYLE") {
            item.style = statement.TakeStyle(kItemStyle);
        } else {
            item.attribute = statement.TakeStyle(kItemAttribute);
        }
    }
}

// A bitmap item names its picture in its text, "#<bitmap id>", as on the platform.
void CheckBitmapText(MenuItem& item) {
    const std::string& text = item.text;
    const bool digits = text.size() >= 2 && text.size() <= 6 && text[0] == '#' &&
                        text.find_first_not_of("0123456789", 1) == std::string::npos;
    const unsigned long id = digits ? std::strtoul(text.c_str() + 1, nullptr, 10) : 0;
    if (!digits || id > 65535) {
        throw Fault{"a MIS_BITMAP item's text must be \"#<bitmap id>\", found " + Quoted(text)};
    }
    item.bitmap = static_cast<ULONG>(id);
}

}  // namespace

void Parser::ParseMenu(Statement& header) {
    const ULONG openedAt = line;
    Menu menu;
    menu.id = header.TakeResourceId();
    while (!header.AtEnd()) {
        if (header.TakeOption({"FONT", "STYLE"}) == "FONT") {
            menu.font = header.TakeString("a font such as \"9.WarpSans\"");
        } else {
            menu.style = header.TakeStyle(kMenuStyle);
        }
    }
    CheckNewId(set.menus, menu.id, "MENU");
    ParseMenuItems(menu, "MENU " + std::to_string(menu.id), openedAt, 1);
    set.menus.emplace(menu.id, std::move(menu));
}

void Parser::ParseMenuItems(Menu& menu, const std::string& opener, ULONG openedAt, int depth) {
    for (;;) {
        Statement statement = NextInBlock(opener, openedAt);
        const std::string& keyword = statement.Keyword();
        if (keyword == "END") {
            statement.ExpectEnd();
            return;
        }
        MenuItem item;
        if (keyword == "ITEM" || keyword == "SUBMENU") {
            item.text = statement.TakeString("the item text");
            item.id = statement.TakeItemId();
            TakeItemOptions(statement, item);
            if (item.style & MIS_SUBMENU) throw Fault{"use SUBMENU for an item with a submenu"};
            if (item.style & MIS_BITMAP) CheckBitmapText(item);
        } else if (keyword == "SEPARATOR") {
            item.id = statement.NextIs(TokenKind::Number) ? statement.TakeItemId() : 65535;
            TakeItemOptions(statement, item);
            item.style = (item.style & ~MIS_TEXT) | MIS_SEPARATOR;
        } else {
            ThrowMisplaced(statement, "in a MENU");
        }
        if (menu.items.size() == kMaxEntriesPerBlock) throw Fault{"too many items in " + opener};
        if (keyword == "SUBMENU") {
            if (depth == kMaxMenuDepth) {
                throw Fault{"submenus nested deeper than " + std::to_string(kMaxMenuDepth)};
            }
            item.style |= MIS_SUBMENU;
            item.submenu = std::make_unique<Menu>();
            item.submenu->id = item.id;
            item.submenu->font = menu.font;
            ParseMenuItems(*item.submenu, "SUBMENU " + Quoted(item.text), line, depth + 1);
        }
        menu.items.push_back(std::move(item));
    }
}

}  // namespace pm::res

// Reading DIALOG blocks: the template, its controls and their initial items.
#include <cstdint>
#include <string>

#include "pm/dos/resource_names.h"
#include "pm/dos/resource_parser.h"

namespace pm::res {

namespace {

constexpr StyleSlot kDialogStyle{"dialog style (WS_*, FS_*)", "WS_ FS_"};
constexpr StyleSlot kFrameFlags{"frame flag (FCF_*)", "FCF_"};
constexpr StyleSlot kControlStyle{"control style", "WS_ SS_ DT_ BS_ ES_ LS_ SPBS_ MLS_ SBS_ FS_"};

constexpr std::size_t kMaxClassName = 64;
constexpr std::int64_t kLowest = INT32_MIN;
constexpr std::int64_t kHighest = INT32_MAX;

void TakeRectangle(Statement& statement, LONG& x, LONG& y, LONG& cx, LONG& cy) {
    x = statement.TakeCoordinate("x");
    y = statement.TakeCoordinate("y");
    cx = static_cast<LONG>(statement.TakeNumber("a width", 0, 32767));
    cy = static_cast<LONG>(statement.TakeNumber("a height", 0, 32767));
}

std::string TakeWindowClass(Statement& statement) {
    const Token& token = statement.TakeToken("a window class");
    if (token.kind == TokenKind::Word) {
        const PCSZ name = LookUpClass(token.text);
        if (!name) throw Fault{"unknown window class " + Quoted(token.text)};
        return name;
    }
    if (token.kind == TokenKind::String && !token.text.empty() &&
        token.text.size() <= kMaxClassName) {
        return token.text;
    }
    throw Fault{"expected a window class (WC_* or a class name in quotes), found " +
                Quoted(token.text)};
}

bool IsClass(const DialogControl& control, PCSZ windowClass) {
    return control.windowClass == windowClass;
}

DialogControl TakeControl(Statement& statement) {
    DialogControl control;
    control.windowClass = TakeWindowClass(statement);
    control.id = statement.TakeItemId();
    control.text = statement.TakeString("the control text");
    TakeRectangle(statement, control.x, control.y, control.cx, control.cy);
    while (!statement.AtEnd()) {
        const std::string option = statement.TakeOption({"STYLE", "FONT", "RANGE"});
        if (option == "STYLE") {
            control.style = statement.TakeStyle(kControlStyle);
        } else if (option == "FONT") {
            control.font = statement.TakeString("a font such as \"9.WarpSans\"");
        } else {
            if (!IsClass(control, WC_SPINBUTTON)) throw Fault{"RANGE needs a WC_SPINBUTTON"};
            control.lower =
                static_cast<LONG>(statement.TakeNumber("a lower limit", kLowest, kHighest));
            control.upper =
                static_cast<LONG>(statement.TakeNumber("an upper limit", kLowest, kHighest));
            if (control.lower > control.upper)
                throw Fault{"RANGE's lower limit is above its upper"};
            control.hasRange = true;
        }
    }
    return control;
}

}  // namespace

void Parser::ParseDialog(Statement& header) {
    const ULONG openedAt = line;
    DialogTemplate dialog;
    dialog.id = header.TakeResourceId();
    dialog.title = header.TakeString("the dialog title");
    TakeRectangle(header, dialog.x, dialog.y, dialog.cx, dialog.cy);
    while (!header.AtEnd()) {
        const std::string option = header.TakeOption({"STYLE", "FRAME", "FONT"});
        if (option == "STYLE") {
            dialog.style = header.TakeStyle(kDialogStyle);
        } else if (option == "FRAME") {
            dialog.frameFlags = header.TakeStyle(kFrameFlags);
        } else {
            dialog.font = header.TakeString("a font such as \"9.WarpSans\"");
        }
    }
    CheckNewId(set.dialogs, dialog.id, "DIALOG");
    const std::string opener = "DIALOG " + std::to_string(dialog.id);
    for (;;) {
        Statement statement = NextInBlock(opener, openedAt);
        const std::string& keyword = statement.Keyword();
        if (keyword == "END") {
            statement.ExpectEnd();
            break;
        }
        if (keyword == "CONTROL") {
            if (dialog.controls.size() == kMaxEntriesPerBlock) {
                throw Fault{"too many controls in " + opener};
            }
            dialog.controls.push_back(TakeControl(statement));
        } else if (keyword == "ITEM") {
            std::string text = statement.TakeString("the item text");
            statement.ExpectEnd();
            if (dialog.controls.empty()) throw Fault{"ITEM must follow the CONTROL it belongs to"};
            DialogControl& control = dialog.controls.back();
            if (!IsClass(control, WC_LISTBOX) && !IsClass(control, WC_SPINBUTTON) &&
                !IsClass(control, WC_COMBOBOX)) {
                throw Fault{"ITEM needs a WC_LISTBOX, WC_SPINBUTTON or WC_COMBOBOX control"};
            }
            if (control.items.size() == kMaxEntriesPerBlock) throw Fault{"too many items"};
            control.items.push_back(std::move(text));
        } else {
            ThrowMisplaced(statement, "in a DIALOG");
        }
    }
    set.dialogs.emplace(dialog.id, std::move(dialog));
}

}  // namespace pm::res

// The main window as the file and menu commands see it: a frame with id 49, scroll bars,
// status line, the tool bar and swatches of the program's own resources, the menu bar and
// palette names of the tests' language module, and a client that carries the colour commands
// out. Puzzle files are written into a fresh directory per test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pm/gpi/pmgpi.h"
#include "pm/win/pmtest.h"
#include "pm/win/pmwin.h"
#include "shell/colour_menu.h"
#include "shell/ids.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "tests/support/language_module.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"
#include "view/cells_window.h"
#include "view/view_host.h"

// What a puzzle file holds; every cell undecided.
struct PuzzleFields {
    int gridRows = 5;
    int gridCols = 4;
    int fixedRows = 1;
    int fixedCols = 1;
    std::vector<int> colours{15, 0, 7};  // palette indices: undecided, empty, ink
    int solved = 0;
    bool grid = true;
    bool result = false;
};

inline std::string PuzzleText(const PuzzleFields& fields) {
    const int rows = fields.gridRows + fields.fixedRows;
    const int cols = fields.gridCols + fields.fixedCols;
    std::string text = "[Main]\ncwType=0\nrows=" + std::to_string(rows) + "\ncols=" + std::to_string(cols) +
                       "\nfixedRows=" + std::to_string(fields.fixedRows) + "\nfixedCols=" +
                       std::to_string(fields.fixedCols) + "\nisSolved=" + std::to_string(fields.solved) +
                       "\n[Colour]\nColours=" + std::to_string(fields.colours.size()) + "\n";
    for (std::size_t i = 0; i < fields.colours.size(); ++i)
        text += "Colour" + std::to_string(i) + "=" + std::to_string(fields.colours[i]) + "\n";
    std::string cells;
    for (int c = 0; c < cols; ++c) cells += "00000000";
    for (const char* section : {"Grid", "Result"}) {
        if (section == std::string("Grid") ? !fields.grid : !fields.result) continue;
        text += std::string("[") + section + "]\n";
        for (int r = 0; r < rows; ++r) text += "Row" + std::to_string(r) + "=" + cells + "\n";
    }
    return text;
}

class FlowsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ::hab = hab;
        hmodLang = LoadLanguageModule(FLOWS_LANGUAGE_MODULE);
        ASSERT_NE(hmodLang, 0u);
        settings = SettingsRecord{};
        current = this;
        cells = std::make_unique<TCellsWnd>();
        viewHost.hab = hab;
        viewHost.hmodLang = hmodLang;
        viewHost.settings = {&settings.fattrs,   &settings.thickLine, &settings.defAction, &settings.signSize,
                             &settings.previewX, &settings.previewY,  &settings.previewCx, &settings.previewCy,
                             &settings.cellSize, &settings.font};

        WinRegisterClass(hab, "FlowsClient", ClientProc, CS_SIZEREDRAW, 0);
        ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL | FCF_HORZSCROLL;
        hwndFrame = Keep(WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "FlowsClient", "Gridora", 0, 0,
                                            WID_MAIN_FRAME, &hwndClient));
        ASSERT_NE(hwndFrame, 0u);
        hwndStatus = WinCreateWindow(hwndFrame, WC_STATIC, "", WS_VISIBLE | SS_TEXT | DT_VCENTER, 0, 0, 0, 0,
                                     hwndFrame, HWND_TOP, WID_STATUS_LINE, nullptr, nullptr);
        hwndToolbar = WinLoadMenu(hwndFrame, 0, MENU_TOOLBAR);
        hwndMenu = WinLoadMenu(hwndFrame, hmodLang, MENU_BAR);
        ASSERT_NE(hwndMenu, 0u);
        viewHost.hwndFrame = hwndFrame;
        viewHost.hwndMenu = hwndMenu;
        WinSetWindowPos(hwndFrame, 0, 0, 0, 640, 480, SWP_SIZE | SWP_MOVE | SWP_SHOW);

        const HPS hps = WinGetPS(hwndClient);
        for (int k = 0; k < kPaletteSize; ++k) swatchBitmaps[k] = GpiLoadBitmap(hps, 0, BMP_SWATCH_FIRST + k, 0, 0);
        WinReleasePS(hps);
        colourNames = new TIvxArray<std::string>(kPaletteSize);
        for (int k = 0; k < kPaletteSize; ++k) colourNames->Append(loadText(hmodLang, IDS_COLOUR_NAME_FIRST + k));
        pmtest::Pump();
    }
    void TearDown() override {
        cells->DestroySurface();
        WindowTest::TearDown();
        for (HBITMAP& swatch : swatchBitmaps) {
            if (swatch != 0) GpiDeleteBitmap(swatch);
            swatch = 0;
        }
        delete colourNames;
        colourNames = nullptr;
        FreeLanguageModule(hmodLang);
        hmodLang = 0;
        hwndFrame = hwndClient = hwndStatus = hwndToolbar = hwndMenu = 0;
        viewHost = TViewHost();
        cells.reset();
        current = nullptr;
    }

    std::string Write(const std::string& name, const PuzzleFields& fields) const { return dir.Write(name, PuzzleText(fields)); }

    // The colour submenu's items and their texts.
    HWND ColourSubmenu() const {
        MENUITEM item{};
        WinSendMsg(hwndMenu, MM_QUERYITEM, MPFROM2SHORT(MI_COLOURS, TRUE), MPFROMP(&item));
        return item.hwndSubMenu;
    }
    std::vector<USHORT> CheckedColours() const {
        // Asked of the submenu: the menu bar's own item 210 is the one that holds it.
        const HWND submenu = ColourSubmenu();
        std::vector<USHORT> checked;
        for (USHORT id : pmtest::MenuItemIds(submenu))
            if (pmtest::MenuItemAttributes(submenu, id) & MIA_CHECKED) checked.push_back(id);
        return checked;
    }
    bool Enabled(USHORT id) const { return !(pmtest::MenuItemAttributes(hwndMenu, id) & MIA_DISABLED); }

    // The message boxes shown so far, text by text.
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const pmtest::Shown& shown : pmtest::ShownModals())
            if (shown.kind == pmtest::Modal::MessageBox) texts.push_back(shown.text);
        return texts;
    }
    static std::size_t FileDialogsShown() {
        std::size_t n = 0;
        for (const pmtest::Shown& shown : pmtest::ShownModals()) n += shown.kind == pmtest::Modal::FileDialog;
        return n;
    }

    TempDir dir;
    std::unique_ptr<TCellsWnd> cells;

private:
    static inline FlowsTest* current = nullptr;

    static MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
        TCellsWnd* view = current ? current->cells.get() : nullptr;
        if (view != nullptr) {
            switch (msg) {
                case WM_CREATE:
                    view->WindowCreated(hwnd);
                    break;
                case WM_SIZE:
                    view->SizeChanged(hwnd, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
                    break;
                case WM_PAINT:
                    view->Paint(hwnd);
                    break;
                case WM_COMMAND: {
                    const USHORT id = SHORT1FROMMP(mp1);
                    if (id >= CMD_COLOUR_FIRST && id <= CMD_COLOUR_LAST) selectColour(*view, id);
                    if (id == CMD_COLOUR_POPUP) showColourPopup(*view, hwnd);
                    return nullptr;
                }
                default:
                    break;
            }
        }
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
};

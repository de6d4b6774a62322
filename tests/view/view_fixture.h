// The view's test fixture: settings of the test's own bound to the view, errors recorded, and
// a cells window on a real frame with scroll bars whose client routes its messages as the
// program's client does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pm/gpi/pmgpitest.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"
#include "tests/view/puzzle_builder.h"
#include "view/cells_window.h"
#include "view/view_host.h"

struct TestSettings {
    FATTRS fattrs{0, 0, 0, "System VIO", 0, 0, 0, 0, 0, 0};
    std::int32_t thickLine = 0, defAction = 1, signSize = 0;
    std::int32_t previewX = 0, previewY = 0, previewCx = 200, previewCy = 200, previewCellSize = 3;
    std::string previewFont = "9.WarpSans";
};

// What the client and the error report saw.
struct ViewRecord {
    std::vector<ULONG> errors;    // language string ids
    std::vector<USHORT> commands;  // WM_COMMAND ids the client got
    int solvedNotices = 0;
    std::string status;  // the last measuring text
};

inline ViewRecord& Record() {
    static ViewRecord record;
    return record;
}

inline TCellsWnd*& ClientCells() {
    static TCellsWnd* cells = nullptr;
    return cells;
}

// The program's client, as far as the view is concerned.
inline MRESULT ViewClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    TCellsWnd* cells = ClientCells();
    switch (msg) {
    case WM_CREATE: cells->WindowCreated(hwnd); break;
    case WM_SIZE: cells->SizeChanged(hwnd, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)); break;
    case WM_PAINT: cells->Paint(hwnd); return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: return cells->ScrollMessage(hwnd, msg, mp2);
    case WM_COMMAND: {
        const USHORT id = SHORT1FROMMP(mp1);
        Record().commands.push_back(id);
        if (id >= 210 && id <= 225) cells->curColour = static_cast<std::int16_t>(id - 210);
        if (id == 121) cells->CellAction(hwnd, 0, 0, caUndo);
        if (id == 122) cells->SetCheckpoint();
        if (id >= 230 && id <= 239) cells->ReturnToCheckpoint(id);
        return 0;
    }
    case WM_PUZZLESOLVED: ++Record().solvedNotices; return 0;
    // The mouse as the program routes it: measuring with Shift alone, actions and drags,
    // then the hover outline.
    case WM_BUTTON1DOWN:
    case WM_BUTTON2DOWN: {
        const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1)), y = static_cast<SHORT>(SHORT2FROMMP(mp1));
        if (msg == WM_BUTTON1DOWN && SHORT2FROMMP(mp2) == KC_SHIFT) {
            cells->StartMeasuring(x, y);
        } else {
            cells->CellAction(hwnd, x, y, msg == WM_BUTTON1DOWN ? caPrimary : caSecondary);
            cells->dragging = 1;
        }
        break;
    }
    case WM_BUTTON1UP:
    case WM_BUTTON2UP:
        cells->dragging = 0;
        if (cells->measuring) Record().status.clear();
        cells->measuring = 0;
        break;
    case WM_MOUSEMOVE: {
        const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1)), y = static_cast<SHORT>(SHORT2FROMMP(mp1));
        TCellPos pos;
        POINTL corner;
        const TAreaKind kind = cells->HitTest(x, y, pos, corner);
        if (cells->measuring) {
            cells->MeasuringText(kind, pos, Record().status);
            break;
        }
        if (pos == cells->hoverCell) break;
        if (cells->dragging) cells->CellAction(hwnd, x, y, caPrimary);
        cells->HoverMoved(hwnd, kind, pos, corner);
        break;
    }
    default: break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class ViewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Record() = ViewRecord{};
        viewHost = TViewHost();
        viewHost.hab = hab;
        viewHost.settings = TViewSettings{&settings.fattrs,   &settings.thickLine, &settings.defAction,
                                          &settings.signSize, &settings.previewX,  &settings.previewY,
                                          &settings.previewCx, &settings.previewCy, &settings.previewCellSize,
                                          &settings.previewFont};
        viewHost.showError = [](HMODULE, ULONG id) { Record().errors.push_back(id); };
        viewHost.showErrorCode = [](HMODULE, ULONG id, ULONG) { Record().errors.push_back(id); };
        ClientCells() = &cells;
    }
    void TearDown() override {
        cells.DestroySurface();
        WindowTest::TearDown();
        ClientCells() = nullptr;
        viewHost = TViewHost();
    }

    // A frame with both scroll bars whose client is cx x cy pixels.
    void OpenWindow(LONG cx, LONG cy) {
        WinRegisterClass(hab, "ViewClient", ViewClientProc, CS_SIZEREDRAW, 0);
        ULONG flags = FCF_VERTSCROLL | FCF_HORZSCROLL;
        frame = Keep(WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "ViewClient", "View", 0, 0, 49, &client));
        ASSERT_NE(frame, 0u);
        viewHost.hwndFrame = frame;
        viewHost.hwndMenu = WinLoadMenu(frame, 0, 50);
        ResizeClient(cx, cy);
    }
    void ResizeClient(LONG cx, LONG cy) {
        LONG frameCx = cx, frameCy = cy;
        for (int attempt = 0; attempt < 3; ++attempt) {
            WinSetWindowPos(frame, HWND_TOP, 0, 0, frameCx, frameCy, SWP_SIZE | SWP_MOVE | SWP_SHOW);
            RECTL rect;
            WinQueryWindowRect(client, &rect);
            if (rect.xRight == cx && rect.yTop == cy) break;
            frameCx += cx - rect.xRight;
            frameCy += cy - rect.yTop;
        }
        pmtest::Pump();
    }
    // The calling order after a puzzle is opened; the puzzle is built already.
    void ShowPuzzle() {
        cells.editMode = 0;
        cells.puzzle->isLoaded = 1;
        cells.ComputeCellSize(client);
        ASSERT_TRUE(cells.RedrawAll(client, false));
        cells.UpdateScrollBar(client, kHorzBar, 0);
        cells.UpdateScrollBar(client, kVertBar, 0);
        cells.SetEditMode(0);
        WinInvalidateRect(client, nullptr, TRUE);
        pmtest::Pump();
    }

    // Pressing and releasing a button inside a cell.
    void Click(const TCellPos& pos, ULONG down = WM_BUTTON1DOWN, USHORT kc = KC_NONE) {
        const POINTL corner = cells.CellToWindow(pos);
        ASSERT_NE(corner.x, -1);
        pmtest::Mouse(client, down, corner.x + 2, corner.y + 2, kc);
        pmtest::Mouse(client, down == WM_BUTTON1DOWN ? WM_BUTTON1UP : WM_BUTTON2UP, corner.x + 2, corner.y + 2, kc);
        pmtest::Pump();
    }
    void Command(USHORT id) {
        WinSendMsg(frame, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
        pmtest::Pump();
    }
    // Every pixel of the client, bottom row first.
    std::vector<ULONG> Capture() const {
        RECTL rect;
        WinQueryWindowRect(client, &rect);
        std::vector<ULONG> pels;
        for (LONG y = 0; y < rect.yTop; ++y)
            for (LONG x = 0; x < rect.xRight; ++x) pels.push_back(WindowPel(x, y));
        return pels;
    }

    // Loads a private copy of a file of the test data: the loader locks what it reads against
    // other writers, and the tests run side by side.
    bool LoadData(const std::string& name) {
        const std::string copy = dataCopies.Write(name, TempDir::Read(std::string(VIEW_TEST_DATA "/") + name));
        return cells.puzzle->LoadFile(copy, lfGrid);
    }

    ULONG WindowPel(LONG x, LONG y) const { return pmtest::Pixel(client, x, y); }
    ULONG PicturePel(LONG x, LONG y) const { return pmtest::PelOfPS(cells.hpsMem, x, y); }
    static ULONG Rgb(LONG index) { return pmtest::RgbOfIndex(index); }

    TestSettings settings;
    TempDir dataCopies;
    TCellsWnd cells;
    HWND frame = 0;
    HWND client = 0;
};

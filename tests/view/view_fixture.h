// The view's test fixture: settings of the test's own bound to the view, errors recorded, and
// a cells window on a real frame with scroll bars whose client routes its messages as the
// program's client does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pm/gpi/pmgpitest.h"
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
        return 0;
    }
    case WM_PUZZLESOLVED: ++Record().solvedNotices; return 0;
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

    ULONG WindowPel(LONG x, LONG y) const { return pmtest::Pixel(client, x, y); }
    ULONG PicturePel(LONG x, LONG y) const { return pmtest::PelOfPS(cells.hpsMem, x, y); }
    static ULONG Rgb(LONG index) { return pmtest::RgbOfIndex(index); }

    TestSettings settings;
    TCellsWnd cells;
    HWND frame = 0;
    HWND client = 0;
};

// Start-up in the order the program depends on it, and the shutdown after the message loop.
#include "shell/startup.h"

#include <algorithm>

#include "core/error_report.h"
#include "pm/dos/pmdos.h"
#include "shell/client_proc.h"
#include "shell/frame_subclass.h"
#include "shell/ids.h"
#include "shell/language_module.h"
#include "shell/menu_states.h"
#include "shell/messages.h"
#include "shell/program_directory.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "view/view_host.h"

namespace {

constexpr ULONG kFrameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINBUTTON | FCF_MAXBUTTON |
                              FCF_VERTSCROLL | FCF_HORZSCROLL | FCF_TASKLIST;
static_assert(kFrameFlags == 0x8FB);
constexpr ULONG kStatusStyle = WS_VISIBLE | SS_TEXT | DT_VCENTER;
static_assert(kStatusStyle == 0x80000401);
constexpr PCSZ kClientClass = "Gridora";
constexpr PCSZ kProgramName = "Gridora";

// The signal of a start-up that fails before the window system is up: no box can be shown yet.
void beep() { DosBeep(100, 10); }

HMQ hmq = 0;
HPOINTER hptrIcon = 0;
HACCEL haccelMain = 0;

// What the grid view reads and calls, pointed at the program's own.
void BindView() {
    viewHost.hab = hab;
    viewHost.hmodLang = hmodLang;
    viewHost.hwndPreview = &hwndPreview;
    viewHost.settings = TViewSettings{&settings.fattrs,   &settings.thickLine, &settings.defAction,
                                      &settings.signSize, &settings.previewX,  &settings.previewY,
                                      &settings.previewCx, &settings.previewCy, &settings.cellSize,
                                      &settings.font};
    viewHost.showError = showError;
    viewHost.showErrorCode = showErrorCode;
    SetErrorReporter(reportErrorInBox);
}

// Undoes steps 5, 3 and 2 for a start-up that cannot go on.
int GiveUp() {
    releaseLanguage();
    WinDestroyMsgQueue(hmq);
    hmq = 0;
    WinTerminate(hab);
    return 1;
}

void CreateStatusLine() {
    hwndStatus = WinCreateWindow(hwndFrame, WC_STATIC, "", kStatusStyle, 0, 0, 0, 0, hwndFrame, HWND_TOP,
                                 WID_STATUS_LINE, nullptr, nullptr);
    if (!hwndStatus) {
        showErrorCode(hmodLang, IDS_NO_STATUS_LINE, WinGetLastError(hab));
        return;
    }
    LONG background = SYSCLR_DIALOGBACKGROUND;
    WinSetPresParam(hwndStatus, PP_BACKGROUNDCOLORINDEX, sizeof background, &background);
}

void LoadMenus() {
    hwndToolbar = WinLoadMenu(hwndFrame, 0, MENU_TOOLBAR);
    if (!hwndToolbar) showErrorCode(hmodLang, IDS_NO_TOOLBAR, WinGetLastError(hab));
    hwndMenu = WinLoadMenu(hwndFrame, hmodLang, MENU_BAR);
    if (!hwndMenu) showErrorCode(hmodLang, IDS_NO_MENU, WinGetLastError(hab));
    viewHost.hwndMenu = hwndMenu;
    haccelMain = WinLoadAccelTable(hab, hmodLang, ACCEL_MAIN);
    WinSetAccelTable(hab, haccelMain, hwndFrame);
}

// A name that does not load keeps its palette place as "#k", so every colour stays nameable.
void LoadColourNames() {
    colourNames = new TIvxArray<std::string>(kPaletteSize);
    int loaded = 0;
    for (int k = 0; k < kPaletteSize; ++k) {
        char name[512];
        if (WinLoadString(hab, hmodLang, IDS_COLOUR_NAME_FIRST + k, sizeof name, name) > 0) {
            colourNames->Append(name);
            ++loaded;
        } else {
            colourNames->Append("#" + std::to_string(k));
        }
    }
    if (loaded != kPaletteSize) showError(hmodLang, IDS_NO_COLOUR_NAMES);
}

void StartHelp() {
    if (settings.disableHelp) return;  // item 301 is already disabled with the start states
    std::string library = gv.languageDir + settings.language + ".html";
    HELPINIT init{};
    init.cb = sizeof init;  // the platform's 44 bytes hold 32-bit pointers
    init.phtHelpTable = HELPTABLE_RESOURCE(HELP_TABLE);
    init.hmodHelpTableModule = 0;
    init.pszHelpWindowTitle = const_cast<PSZ>(kProgramName);
    init.pszHelpLibraryName = library.data();
    hwndHelp = WinCreateHelpInstance(hab, &init);
    if (!hwndHelp) showError(hmodLang, IDS_NO_HELP);
    if (!WinAssociateHelpInstance(hwndHelp, hwndFrame)) showError(hmodLang, IDS_NO_HELP_ASSOCIATION);
}

}  // namespace

int startUp(const std::string& programPath) {
    gv.debugInfo = 0;
    settleProgramPlaces(programPath);

    hab = WinInitialize(0);
    if (!hab) {
        beep();
        return 1;
    }
    hmq = WinCreateMsgQueue(hab, 0);
    if (!hmq) {
        beep();
        WinTerminate(hab);
        return 1;
    }

    loadSettings();

    const APIRET rc = loadLanguageModule(gv.languageDir, settings.language, hmodLang);
    if (rc != NO_ERROR) {
        showErrorCode(0, IDS_NO_LANGUAGE, rc);
        return GiveUp();
    }
    BindView();

    if (!WinRegisterClass(hab, kClientClass, clientWindowProc, CS_SIZEREDRAW, 0)) {
        showErrorCode(hmodLang, IDS_NO_CLASS, WinGetLastError(hab));
        return GiveUp();
    }

    ULONG flags = kFrameFlags;
    hwndFrame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, kClientClass, kProgramName, 0, 0,
                                   WID_MAIN_FRAME, &hwndClient);
    if (!hwndFrame) {
        showErrorCode(hmodLang, IDS_NO_FRAME, WinGetLastError(hab));
        return GiveUp();
    }
    viewHost.hwndFrame = hwndFrame;

    CreateStatusLine();

    oldFrameProc = WinSubclassWindow(hwndFrame, frameSubclassProc);
    WinSetWindowPtr(hwndFrame, QWL_USER, reinterpret_cast<PVOID>(oldFrameProc));

    hptrIcon = WinLoadPointer(HWND_DESKTOP, 0, ICON_PROGRAM);
    if (hptrIcon) {
        WinSendMsg(hwndFrame, WM_SETICON, MPFROMLONG(hptrIcon), MPVOID);
        WinInvalidateRect(hwndFrame, nullptr, TRUE);
    }

    LoadMenus();
    setStartMenuStates(hwndMenu, settings.disableHelp != 0);
    LoadColourNames();
    StartHelp();

    // Positions and sizes travel in 16-bit message parameters; a settings file may hold more.
    const auto fit = [](LONG value) { return std::clamp<LONG>(value, -32767, 32767); };
    WinSetWindowPos(hwndFrame, 0, fit(settings.x), fit(settings.y), fit(settings.cx), fit(settings.cy),
                    SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
    return 0;
}

void releaseLanguage() {
    if (hmodLang) freeLanguageModule(hmodLang);
    hmodLang = 0;
    viewHost.hmodLang = 0;
    delete colourNames;
    colourNames = nullptr;
    for (HBITMAP& swatch : swatchBitmaps) {
        if (swatch) GpiDeleteBitmap(swatch);
        swatch = 0;
    }
}

void shutDown() {
    releaseLanguage();
    if (hwndHelp) WinDestroyHelpInstance(hwndHelp);
    hwndHelp = 0;
    WinDestroyWindow(hwndFrame);
    hwndFrame = hwndClient = hwndStatus = hwndToolbar = hwndMenu = 0;
    viewHost.hwndFrame = viewHost.hwndMenu = 0;
    // Neither goes with the frame.
    if (haccelMain) WinDestroyAccelTable(haccelMain);
    haccelMain = 0;
    if (hptrIcon) WinDestroyPointer(hptrIcon);
    hptrIcon = 0;
    WinDestroyMsgQueue(hmq);
    hmq = 0;
    WinTerminate(hab);
}

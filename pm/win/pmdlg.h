// Dialogs from templates and their controls (push button, static text and group box, entry
// field, spin button, list box), message boxes, the alarm and the help instance.
// Modal calls consult the modal script in test mode (pm/win/pmtest.h) and never block there.
#pragma once

#include "pm/win/pmwin.h"

// ---------------------------------------------------------------------------------------------
// Dialogs. A dialog is a frame window (FCF_* of its template, title bar and border going to the
// desktop's decoration) whose controls are its children, placed from the template in dialog
// units: x and cx in quarters of the dialog font's average character width, y and cy in eighths
// of its height, from the dialog's lower left corner; the dialog itself is placed from its
// owner's lower left corner. The default dialog font is "9.WarpSans". A dialog window's
// QWL_USER word is free for its procedure.

// Builds dialog idDlg of module hmod (0: the program's own resources) as a hidden child of
// hwndParent (HWND_DESKTOP for a top-level one) owned by hwndOwner, with pfnDlgProc as its
// procedure (null: WinDefDlgProc), then sends WM_INITDLG (mp1 the first control that takes the
// focus, mp2 pCreateParams). The dialog is shown when its template says WS_VISIBLE, or by
// WinProcessDlg. 0 when the template is missing (last error PMERR_RESOURCE_NOT_FOUND) or a
// control cannot be made.
HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams);
// Shows the dialog and runs it modally on the queue (input to every other window blocked
// meanwhile) until WinDismissDlg; answers the result given there. The dialog stays (hidden)
// until WinDestroyWindow. A WM_QUIT ends it with DID_CANCEL and stays in the queue. DID_ERROR
// for a window that is not a dialog. In test mode the modal script answers: a callback gets the
// dialog; a result the dialog did not give itself is pressed as WM_COMMAND (result,
// CMDSRC_PUSHBUTTON), and a dialog still open after that is a failure (DID_CANCEL).
ULONG WinProcessDlg(HWND hwndDlg);
// WinLoadDlg, WinProcessDlg, WinDestroyWindow; DID_ERROR when the dialog cannot be loaded.
ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams);
// Hides the dialog and ends WinProcessDlg with usResult.
BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult);
// The default dialog behaviour: WM_COMMAND dismisses with its command id (a push button's id:
// DID_OK, DID_CANCEL or any other); WM_CLOSE sends WM_COMMAND DID_CANCEL; in WM_CHAR, Enter
// presses the default button (BS_DEFAULT) and Esc sends WM_COMMAND DID_CANCEL. WM_INITDLG
// answers FALSE (the focus goes where mp1 says). Everything else is the frame's.
MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2);

MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText);
// Copies at most cchBufferMax - 1 characters and a terminator; answers the length copied.
ULONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG cchBufferMax, PSZ pchBuffer);

// ---------------------------------------------------------------------------------------------
// Controls. Each tells its owner (the dialog) about user actions with WM_CONTROL
// (MPFROM2SHORT(id, notification), the control's window) or, for push buttons, WM_COMMAND
// (MPFROM2SHORT(id, 0), MPFROM2SHORT(CMDSRC_PUSHBUTTON, from pointer)).

// Push buttons (WC_BUTTON, every style a push button; BS_DEFAULT marks the one Enter presses).
// A click posts WM_COMMAND to the owner, or WM_HELP for BS_HELP.
constexpr ULONG BM_CLICK = 0x0120;  // presses the button: its WM_COMMAND is sent at once

// Static text and group boxes (WC_STATIC with SS_TEXT, SS_GROUPBOX) show their window text.

// Entry fields (WC_ENTRYFIELD): the text is the window text; EN_CHANGE after every change.
constexpr ULONG EM_QUERYCHANGED = 0x0140;  // answers whether it changed since the last query
constexpr ULONG EM_QUERYSEL = 0x0141;      // answers (first, last + 1)
constexpr ULONG EM_SETSEL = 0x0142;        // mp1 (first, last + 1)
constexpr ULONG EM_SETTEXTLIMIT = 0x0143;  // mp1 the longest text in characters (default 32)
constexpr ULONG EM_QUERYREADONLY = 0x014A;
constexpr ULONG EM_SETREADONLY = 0x014B;   // mp1 read-only; answers the previous state
constexpr USHORT EN_CHANGE = 0x0004;

// Spin buttons (WC_SPINBUTTON): a number between limits (default 0 .. 2147483647), or over an
// array of texts (SPBM_SETARRAY, the template's items). The field's text is the window text and
// may be anything until SPBM_QUERYVALUE checks it. SPBN_CHANGE after every change of the value.
constexpr ULONG SPBM_OVERRIDESETLIMITS = 0x0200;  // like SPBM_SETLIMITS
constexpr ULONG SPBM_QUERYLIMITS = 0x0201;        // mp1 LONG* upper, mp2 LONG* lower
constexpr ULONG SPBM_SETTEXTLIMIT = 0x0202;
constexpr ULONG SPBM_SPINUP = 0x0203;             // mp1 steps
constexpr ULONG SPBM_SPINDOWN = 0x0204;           // mp1 steps
// mp1 LONG* (numeric, buffer size 0) or PSZ (text) receiving the value, mp2 (buffer size,
// SPBQ_*). Answers TRUE when the text in the field is a valid value; with SPBQ_UPDATEIFVALID a
// valid text becomes the current value, with SPBQ_ALWAYSUPDATE an invalid one is replaced by
// the current value. An invalid text gives the current value.
constexpr ULONG SPBM_QUERYVALUE = 0x0205;
constexpr ULONG SPBM_SETARRAY = 0x0206;           // mp1 PCSZ*, mp2 count; value index 0
constexpr ULONG SPBM_SETLIMITS = 0x0207;          // mp1 upper, mp2 lower
constexpr ULONG SPBM_SETCURRENTVALUE = 0x0208;    // mp1 value (or index); FALSE outside the limits
constexpr USHORT SPBQ_UPDATEIFVALID = 0;
constexpr USHORT SPBQ_ALWAYSUPDATE = 1;
constexpr USHORT SPBQ_DONOTUPDATE = 3;
constexpr USHORT SPBN_CHANGE = 0x020D;

// List boxes (WC_LISTBOX, LS_MULTIPLESEL for multiple selection). Indexes are 16-bit; at most
// 32767 items.
constexpr ULONG LM_QUERYITEMCOUNT = 0x0160;
// mp1 index or LIT_END / LIT_SORTASCENDING / LIT_SORTDESCENDING, mp2 text; answers the index.
constexpr ULONG LM_INSERTITEM = 0x0161;
constexpr ULONG LM_DELETEITEM = 0x0163;        // mp1 index; answers the items left
constexpr ULONG LM_SELECTITEM = 0x0164;        // mp1 index (LIT_NONE and FALSE: deselect all), mp2 select
// mp1 LIT_FIRST, or the index after which to look; answers the next selected index or
// LIT_NONE. Single selection answers the selected item whatever mp1.
constexpr ULONG LM_QUERYSELECTION = 0x0165;
constexpr ULONG LM_SETITEMTEXT = 0x0166;       // mp1 index, mp2 text
constexpr ULONG LM_QUERYITEMTEXTLENGTH = 0x0167;
// mp1 (index, buffer size), mp2 buffer; copies at most size - 1 characters and a terminator
// and answers the length copied (0 and "" for a bad index).
constexpr ULONG LM_QUERYITEMTEXT = 0x0168;
constexpr ULONG LM_DELETEALL = 0x016E;

constexpr SHORT LIT_MEMERROR = -2;
constexpr SHORT LIT_ERROR = -3;
constexpr SHORT LIT_END = -1;
constexpr SHORT LIT_SORTASCENDING = -2;
constexpr SHORT LIT_SORTDESCENDING = -3;
constexpr SHORT LIT_FIRST = -1;
constexpr SHORT LIT_NONE = -1;

// The selection changed, by the user or by LM_SELECTITEM (inserting and deleting tell nothing).
constexpr USHORT LN_SELECT = 1;

// ---------------------------------------------------------------------------------------------
// Message boxes and the alarm.

constexpr ULONG MB_OK = 0x0000;
constexpr ULONG MB_OKCANCEL = 0x0001;
constexpr ULONG MB_RETRYCANCEL = 0x0002;
constexpr ULONG MB_ABORTRETRYIGNORE = 0x0003;
constexpr ULONG MB_YESNO = 0x0004;
constexpr ULONG MB_YESNOCANCEL = 0x0005;
constexpr ULONG MB_CANCEL = 0x0006;
constexpr ULONG MB_ENTER = 0x0007;
constexpr ULONG MB_ENTERCANCEL = 0x0008;
constexpr ULONG MB_NOICON = 0x0000;
constexpr ULONG MB_ICONQUESTION = 0x0010;
constexpr ULONG MB_ICONEXCLAMATION = 0x0020;
constexpr ULONG MB_ICONASTERISK = 0x0030;
constexpr ULONG MB_ICONHAND = 0x0040;
constexpr ULONG MB_QUERY = MB_ICONQUESTION;
constexpr ULONG MB_WARNING = MB_ICONEXCLAMATION;
constexpr ULONG MB_INFORMATION = MB_ICONASTERISK;
constexpr ULONG MB_CRITICAL = MB_ICONHAND;
constexpr ULONG MB_ERROR = MB_CRITICAL;
constexpr ULONG MB_DEFBUTTON1 = 0x0000;
constexpr ULONG MB_DEFBUTTON2 = 0x0100;
constexpr ULONG MB_DEFBUTTON3 = 0x0200;
constexpr ULONG MB_APPLMODAL = 0x0000;
constexpr ULONG MB_SYSTEMMODAL = 0x1000;
constexpr ULONG MB_HELP = 0x2000;
constexpr ULONG MB_MOVEABLE = 0x4000;
static_assert((MB_OK | MB_ERROR | MB_MOVEABLE) == 0x4040);
static_assert((MB_YESNO | MB_QUERY | MB_MOVEABLE) == 0x4014);

constexpr ULONG MBID_OK = 1;
constexpr ULONG MBID_CANCEL = 2;
constexpr ULONG MBID_ABORT = 3;
constexpr ULONG MBID_RETRY = 4;
constexpr ULONG MBID_IGNORE = 5;
constexpr ULONG MBID_YES = 6;
constexpr ULONG MBID_NO = 7;
constexpr ULONG MBID_HELP = 8;
constexpr ULONG MBID_ENTER = 9;
constexpr ULONG MBID_ERROR = 0xFFFF;

// Shows a modal message box with the buttons and icon of flStyle and answers the button pressed.
// pszCaption null: "Error". The text is shown as it is (no markup). Closing the box answers
// its cancel id (MBID_CANCEL, or MBID_NO, or MBID_OK for a box with OK alone). In test mode the
// script answers, and an answer that is none of the box's buttons is a failure; without an
// answer the failure is reported and the box answers its cancel id at once. MBID_ERROR for a
// button style the platform does not have. MB_HELP adds nothing.
ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                    ULONG flStyle);

constexpr ULONG WA_WARNING = 0;
constexpr ULONG WA_NOTE = 1;
constexpr ULONG WA_ERROR = 2;
// Sounds the alarm: the desktop's beep.
BOOL WinAlarm(HWND hwndDesktop, ULONG rgfType);

// ---------------------------------------------------------------------------------------------
// Help. A help instance is a window whose library is an HTML file; HM_HELP_CONTENTS shows that
// file in a help window titled pszHelpWindowTitle. The help table, tutorial, accelerators and
// action bar of HELPINIT are accepted and not used.

struct HELPTABLE;
using PHELPTABLE = HELPTABLE*;
// A help table given by resource id rather than by address: high word 0xFFFF, low word the id.
inline PHELPTABLE HELPTABLE_RESOURCE(USHORT id) {
    return reinterpret_cast<PHELPTABLE>(static_cast<std::uintptr_t>(0xFFFF0000u | id));
}

// The platform's record in its order. Fill cb with sizeof(HELPINIT): the platform's 44 bytes
// cannot hold its 64-bit pointers, and any other size is refused.
struct HELPINIT {
    ULONG cb;
    ULONG ulReturnCode;  // out: 0, or the reason creation failed (HMERR_*)
    PSZ pszTutorialName;
    PHELPTABLE phtHelpTable;
    HMODULE hmodHelpTableModule;
    HMODULE hmodAccelActionBarModule;
    ULONG idAccelTable;
    ULONG idActionBar;
    PSZ pszHelpWindowTitle;
    ULONG fShowPanelId;
    PSZ pszHelpLibraryName;  // the HTML file
};
using PHELPINIT = HELPINIT*;

constexpr ULONG HMERR_NO_FRAME_WND_IN_CHAIN = 0x00001001;
constexpr ULONG HMERR_INVALID_ASSOC_APP_WND = 0x00001002;
constexpr ULONG HMERR_INVALID_ASSOC_HELP_INST = 0x00001003;
constexpr ULONG HMERR_INVALID_DESTROY_HELP_INST = 0x00001004;
constexpr ULONG HMERR_OPEN_LIB_FILE = 0x00002003;

constexpr ULONG HM_DISMISS_WINDOW = 0x0221;
constexpr ULONG HM_HELP_CONTENTS = 0x022B;
static_assert(HM_HELP_CONTENTS == 0x22B);

// Creates a help instance when pszHelpLibraryName names a readable file; 0 otherwise, with
// ulReturnCode and the last error HMERR_OPEN_LIB_FILE (PMERR_PARAMETER_OUT_OF_RANGE for a bad
// record).
HWND WinCreateHelpInstance(HAB hab, PHELPINIT phinitHMInitStructure);
// Associates the instance with the frame hwndApp. FALSE (HMERR_INVALID_ASSOC_HELP_INST) for an
// instance that does not exist, 0 included, and (HMERR_INVALID_ASSOC_APP_WND) for a window that
// is not a frame.
BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp);
// The help instance associated with hwnd's frame or with a frame above it or owning it; 0 none.
HWND WinQueryHelpInstance(HWND hwnd);
// Destroys the instance, its help window and its associations.
BOOL WinDestroyHelpInstance(HWND hwndHelpInstance);

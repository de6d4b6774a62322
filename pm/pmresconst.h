// Style, flag, key and class constants that resource files may name, with the platform's values.
// The resource parser resolves these names at load time (pm/dos/resource_names.cpp lists them),
// so every constant added here must be added to that table too; a test checks the two agree.
#pragma once

#include "pm/pmdef.h"

// Window styles.
constexpr ULONG WS_VISIBLE = 0x80000000;
constexpr ULONG WS_DISABLED = 0x40000000;
constexpr ULONG WS_CLIPCHILDREN = 0x20000000;
constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
constexpr ULONG WS_PARENTCLIP = 0x08000000;
constexpr ULONG WS_SAVEBITS = 0x04000000;
constexpr ULONG WS_SYNCPAINT = 0x02000000;
constexpr ULONG WS_MINIMIZED = 0x01000000;
constexpr ULONG WS_MAXIMIZED = 0x00800000;
constexpr ULONG WS_ANIMATE = 0x00400000;
constexpr ULONG WS_GROUP = 0x00010000;
constexpr ULONG WS_TABSTOP = 0x00020000;
constexpr ULONG WS_MULTISELECT = 0x00040000;

// Frame styles.
constexpr ULONG FS_ICON = 0x00000001;
constexpr ULONG FS_ACCELTABLE = 0x00000002;
constexpr ULONG FS_SHELLPOSITION = 0x00000004;
constexpr ULONG FS_TASKLIST = 0x00000008;
constexpr ULONG FS_NOBYTEALIGN = 0x00000010;
constexpr ULONG FS_NOMOVEWITHOWNER = 0x00000020;
constexpr ULONG FS_SYSMODAL = 0x00000040;
constexpr ULONG FS_DLGBORDER = 0x00000080;
constexpr ULONG FS_BORDER = 0x00000100;
constexpr ULONG FS_SCREENALIGN = 0x00000200;
constexpr ULONG FS_MOUSEALIGN = 0x00000400;
constexpr ULONG FS_SIZEBORDER = 0x00000800;
constexpr ULONG FS_AUTOICON = 0x00001000;
constexpr ULONG FS_STANDARD = 0x0000000F;

// Frame creation flags.
constexpr ULONG FCF_TITLEBAR = 0x00000001;
constexpr ULONG FCF_SYSMENU = 0x00000002;
constexpr ULONG FCF_MENU = 0x00000004;
constexpr ULONG FCF_SIZEBORDER = 0x00000008;
constexpr ULONG FCF_MINBUTTON = 0x00000010;
constexpr ULONG FCF_MAXBUTTON = 0x00000020;
constexpr ULONG FCF_MINMAX = 0x00000030;
constexpr ULONG FCF_VERTSCROLL = 0x00000040;
constexpr ULONG FCF_HORZSCROLL = 0x00000080;
constexpr ULONG FCF_DLGBORDER = 0x00000100;
constexpr ULONG FCF_BORDER = 0x00000200;
constexpr ULONG FCF_SHELLPOSITION = 0x00000400;
constexpr ULONG FCF_TASKLIST = 0x00000800;
constexpr ULONG FCF_NOBYTEALIGN = 0x00001000;
constexpr ULONG FCF_NOMOVEWITHOWNER = 0x00002000;
constexpr ULONG FCF_ICON = 0x00004000;
constexpr ULONG FCF_ACCELTABLE = 0x00008000;
constexpr ULONG FCF_SYSMODAL = 0x00010000;
constexpr ULONG FCF_SCREENALIGN = 0x00020000;
constexpr ULONG FCF_MOUSEALIGN = 0x00040000;
constexpr ULONG FCF_HIDEBUTTON = 0x01000000;
constexpr ULONG FCF_HIDEMAX = 0x01000020;
constexpr ULONG FCF_CLOSEBUTTON = 0x04000000;
constexpr ULONG FCF_AUTOICON = 0x40000000;
constexpr ULONG FCF_STANDARD = 0x0000CC3F;

// Menu item styles.
constexpr ULONG MIS_TEXT = 0x0001;
constexpr ULONG MIS_BITMAP = 0x0002;
constexpr ULONG MIS_SEPARATOR = 0x0004;
constexpr ULONG MIS_OWNERDRAW = 0x0008;
constexpr ULONG MIS_SUBMENU = 0x0010;
constexpr ULONG MIS_MULTMENU = 0x0020;
constexpr ULONG MIS_SYSCOMMAND = 0x0040;
constexpr ULONG MIS_HELP = 0x0080;
constexpr ULONG MIS_STATIC = 0x0100;
constexpr ULONG MIS_BUTTONSEPARATOR = 0x0200;
constexpr ULONG MIS_BREAK = 0x0400;
constexpr ULONG MIS_BREAKSEPARATOR = 0x0800;
constexpr ULONG MIS_GROUP = 0x1000;
constexpr ULONG MIS_SINGLE = 0x2000;

// Menu item attributes.
constexpr ULONG MIA_NODISMISS = 0x0020;
constexpr ULONG MIA_FRAMED = 0x1000;
constexpr ULONG MIA_CHECKED = 0x2000;
constexpr ULONG MIA_DISABLED = 0x4000;
constexpr ULONG MIA_HILITED = 0x8000;

// Menu styles.
constexpr ULONG MS_ACTIONBAR = 0x00000001;
constexpr ULONG MS_TITLEBUTTON = 0x00000002;
constexpr ULONG MS_VERTICALFLIP = 0x00000004;
constexpr ULONG MS_CONDITIONALCASCADE = 0x00000040;

// Button styles.
constexpr ULONG BS_PUSHBUTTON = 0x0000;
constexpr ULONG BS_CHECKBOX = 0x0001;
constexpr ULONG BS_AUTOCHECKBOX = 0x0002;
constexpr ULONG BS_RADIOBUTTON = 0x0003;
constexpr ULONG BS_AUTORADIOBUTTON = 0x0004;
constexpr ULONG BS_3STATE = 0x0005;
constexpr ULONG BS_AUTO3STATE = 0x0006;
constexpr ULONG BS_USERBUTTON = 0x0007;
constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
constexpr ULONG BS_TEXT = 0x0010;
constexpr ULONG BS_MINIICON = 0x0020;
constexpr ULONG BS_BITMAP = 0x0040;
constexpr ULONG BS_ICON = 0x0080;
constexpr ULONG BS_HELP = 0x0100;
constexpr ULONG BS_SYSCOMMAND = 0x0200;
constexpr ULONG BS_DEFAULT = 0x0400;
constexpr ULONG BS_NOPOINTERFOCUS = 0x0800;
constexpr ULONG BS_NOBORDER = 0x1000;
constexpr ULONG BS_NOCURSORSELECT = 0x2000;
constexpr ULONG BS_AUTOSIZE = 0x4000;

// Static control styles.
constexpr ULONG SS_TEXT = 0x0001;
constexpr ULONG SS_GROUPBOX = 0x0002;
constexpr ULONG SS_ICON = 0x0003;
constexpr ULONG SS_BITMAP = 0x0004;
constexpr ULONG SS_FGNDRECT = 0x0005;
constexpr ULONG SS_HALFTONERECT = 0x0006;
constexpr ULONG SS_BKGNDRECT = 0x0007;
constexpr ULONG SS_FGNDFRAME = 0x0008;
constexpr ULONG SS_HALFTONEFRAME = 0x0009;
constexpr ULONG SS_BKGNDFRAME = 0x000A;
constexpr ULONG SS_SYSICON = 0x000B;
constexpr ULONG SS_AUTOSIZE = 0x0040;

// Text drawing flags, also the alignment styles of static text.
constexpr ULONG DT_LEFT = 0x0000;
constexpr ULONG DT_QUERYEXTENT = 0x0002;
constexpr ULONG DT_UNDERSCORE = 0x0010;
constexpr ULONG DT_STRIKEOUT = 0x0020;
constexpr ULONG DT_TEXTATTRS = 0x0040;
constexpr ULONG DT_EXTERNALLEADING = 0x0080;
constexpr ULONG DT_CENTER = 0x0100;
constexpr ULONG DT_RIGHT = 0x0200;
constexpr ULONG DT_TOP = 0x0000;
constexpr ULONG DT_VCENTER = 0x0400;
constexpr ULONG DT_BOTTOM = 0x0800;
constexpr ULONG DT_HALFTONE = 0x1000;
constexpr ULONG DT_MNEMONIC = 0x2000;
constexpr ULONG DT_WORDBREAK = 0x4000;
constexpr ULONG DT_ERASERECT = 0x8000;

// Entry field styles.
constexpr ULONG ES_LEFT = 0x0000;
constexpr ULONG ES_CENTER = 0x0001;
constexpr ULONG ES_RIGHT = 0x0002;
constexpr ULONG ES_AUTOSCROLL = 0x0004;
constexpr ULONG ES_MARGIN = 0x0008;
constexpr ULONG ES_AUTOTAB = 0x0010;
constexpr ULONG ES_READONLY = 0x0020;
constexpr ULONG ES_COMMAND = 0x0040;
constexpr ULONG ES_UNREADABLE = 0x0080;
constexpr ULONG ES_AUTOSIZE = 0x0200;
constexpr ULONG ES_ANY = 0x0000;
constexpr ULONG ES_SBCS = 0x1000;
constexpr ULONG ES_DBCS = 0x2000;
constexpr ULONG ES_MIXED = 0x3000;

// List box styles.
constexpr ULONG LS_MULTIPLESEL = 0x0001;
constexpr ULONG LS_OWNERDRAW = 0x0002;
constexpr ULONG LS_NOADJUSTPOS = 0x0004;
constexpr ULONG LS_HORZSCROLL = 0x0008;
constexpr ULONG LS_EXTENDEDSEL = 0x0010;

// Spin button styles.
constexpr ULONG SPBS_ALLCHARACTERS = 0x0000;
constexpr ULONG SPBS_NUMERICONLY = 0x0001;
constexpr ULONG SPBS_READONLY = 0x0002;
constexpr ULONG SPBS_JUSTDEFAULT = 0x0000;
constexpr ULONG SPBS_JUSTRIGHT = 0x0004;
constexpr ULONG SPBS_JUSTLEFT = 0x0008;
constexpr ULONG SPBS_JUSTCENTER = 0x000C;
constexpr ULONG SPBS_SERVANT = 0x0000;
constexpr ULONG SPBS_MASTER = 0x0010;
constexpr ULONG SPBS_NOBORDER = 0x0020;
constexpr ULONG SPBS_PADWITHZEROS = 0x0080;
constexpr ULONG SPBS_FASTSPIN = 0x0100;

// Multi-line entry field styles.
constexpr ULONG MLS_WORDWRAP = 0x0001;
constexpr ULONG MLS_BORDER = 0x0002;
constexpr ULONG MLS_VSCROLL = 0x0004;
constexpr ULONG MLS_HSCROLL = 0x0008;
constexpr ULONG MLS_READONLY = 0x0010;
constexpr ULONG MLS_IGNORETAB = 0x0020;
constexpr ULONG MLS_DISABLEUNDO = 0x0040;

// Scroll bar styles.
constexpr ULONG SBS_HORZ = 0x0000;
constexpr ULONG SBS_VERT = 0x0001;
constexpr ULONG SBS_THUMBSIZE = 0x0002;
constexpr ULONG SBS_AUTOTRACK = 0x0004;
constexpr ULONG SBS_AUTOSIZE = 0x2000;

// Accelerator flags.
constexpr ULONG AF_CHAR = 0x0001;
constexpr ULONG AF_VIRTUALKEY = 0x0002;
constexpr ULONG AF_SCANCODE = 0x0004;
constexpr ULONG AF_SHIFT = 0x0008;
constexpr ULONG AF_CONTROL = 0x0010;
constexpr ULONG AF_ALT = 0x0020;
constexpr ULONG AF_LONEKEY = 0x0040;
constexpr ULONG AF_SYSCOMMAND = 0x0100;
constexpr ULONG AF_HELP = 0x0200;

// Virtual keys.
constexpr ULONG VK_BUTTON1 = 0x01;
constexpr ULONG VK_BUTTON2 = 0x02;
constexpr ULONG VK_BUTTON3 = 0x03;
constexpr ULONG VK_BREAK = 0x04;
constexpr ULONG VK_BACKSPACE = 0x05;
constexpr ULONG VK_TAB = 0x06;
constexpr ULONG VK_BACKTAB = 0x07;
constexpr ULONG VK_NEWLINE = 0x08;
constexpr ULONG VK_SHIFT = 0x09;
constexpr ULONG VK_CTRL = 0x0A;
constexpr ULONG VK_ALT = 0x0B;
constexpr ULONG VK_ALTGRAF = 0x0C;
constexpr ULONG VK_PAUSE = 0x0D;
constexpr ULONG VK_CAPSLOCK = 0x0E;
constexpr ULONG VK_ESC = 0x0F;
constexpr ULONG VK_SPACE = 0x10;
constexpr ULONG VK_PAGEUP = 0x11;
constexpr ULONG VK_PAGEDOWN = 0x12;
constexpr ULONG VK_END = 0x13;
constexpr ULONG VK_HOME = 0x14;
constexpr ULONG VK_LEFT = 0x15;
constexpr ULONG VK_UP = 0x16;
constexpr ULONG VK_RIGHT = 0x17;
constexpr ULONG VK_DOWN = 0x18;
constexpr ULONG VK_PRINTSCRN = 0x19;
constexpr ULONG VK_INSERT = 0x1A;
constexpr ULONG VK_DELETE = 0x1B;
constexpr ULONG VK_SCRLLOCK = 0x1C;
constexpr ULONG VK_NUMLOCK = 0x1D;
constexpr ULONG VK_ENTER = 0x1E;
constexpr ULONG VK_SYSRQ = 0x1F;
constexpr ULONG VK_F1 = 0x20;
constexpr ULONG VK_F2 = 0x21;
constexpr ULONG VK_F3 = 0x22;
constexpr ULONG VK_F4 = 0x23;
constexpr ULONG VK_F5 = 0x24;
constexpr ULONG VK_F6 = 0x25;
constexpr ULONG VK_F7 = 0x26;
constexpr ULONG VK_F8 = 0x27;
constexpr ULONG VK_F9 = 0x28;
constexpr ULONG VK_F10 = 0x29;
constexpr ULONG VK_F11 = 0x2A;
constexpr ULONG VK_F12 = 0x2B;

// Window classes of the platform's controls, named as the platform names them ("#<number>").
// Compare class names by their text (std::strcmp), never by pointer.
constexpr PCSZ WC_FRAME = "#1";
constexpr PCSZ WC_COMBOBOX = "#2";
constexpr PCSZ WC_BUTTON = "#3";
constexpr PCSZ WC_MENU = "#4";
constexpr PCSZ WC_STATIC = "#5";
constexpr PCSZ WC_ENTRYFIELD = "#6";
constexpr PCSZ WC_LISTBOX = "#7";
constexpr PCSZ WC_SCROLLBAR = "#8";
constexpr PCSZ WC_TITLEBAR = "#9";
constexpr PCSZ WC_MLE = "#10";
constexpr PCSZ WC_SPINBUTTON = "#32";

// Dialog result and control ids.
constexpr ULONG DID_OK = 1;
constexpr ULONG DID_CANCEL = 2;
constexpr ULONG DID_ERROR = 0xFFFF;

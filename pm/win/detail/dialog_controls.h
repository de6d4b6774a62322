// The dialog controls' shared helpers: their class registration, owner notices and text copies.
#pragma once

#include <QString>
#include <string>

#include "pm/win/detail/window.h"

namespace pm::detail {

// Registers WC_BUTTON, WC_ENTRYFIELD, WC_SPINBUTTON and WC_LISTBOX once; every call that
// creates dialog controls runs it first.
void EnsureDialogControls();

void RegisterButtonClass();
void RegisterEntryFieldClass();
void RegisterSpinButtonClass();
void RegisterListBoxClass();

// Sends WM_CONTROL (id, code) with the control's handle to its owner.
void NotifyOwner(HWND hwndControl, USHORT code);

// Copies text into buffer as the platform's queries do: at most cchMax - 1 bytes (never ending
// inside a character) and a terminator. Answers the bytes copied; 0 when there is no room.
ULONG CopyCut(const std::string& text, LONG cchMax, PSZ buffer);

// A control text with the platform's mnemonic marker "~" as the toolkit writes it ("&").
QString MnemonicText(const std::string& text);

// Follows PP_FONTNAMESIZE on the control's widget (the dialog's font when it is not set).
void ShowPresParamFont(Window& window);

// The widget of a control of the given toolkit type, or null.
template <typename T>
T* ControlWidget(HWND hwnd) {
    const Window* window = FindWindow(hwnd);
    return window != nullptr ? dynamic_cast<T*>(window->widget.data()) : nullptr;
}

}  // namespace pm::detail

// The file dialog on the toolkit's own (non-native) file dialog, inside a dialog frame whose
// procedure is the caller's hook: the file list DID_FILES_LB, LN_SELECT, FDM_VALIDATE.
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <cstring>
#include <map>

#include "pm/gpi/detail/application.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/lasting.h"
#include "pm/win/detail/dialog.h"
#include "pm/win/detail/dialog_controls.h"
#include "pm/win/detail/filedlg.h"
#include "pm/win/detail/stddlg_frame.h"
#include "pm/win/pmdlg.h"
#include "pm/win/pmstddlg.h"

namespace pm::detail {
namespace {

// Room above the buttons for what a hook adds (a line of text 25 pixels high, 5 above OK).
constexpr LONG kHookRoom = 40;
constexpr int kMaxListedFiles = 32767;

// The toolkit dialog's own ways of accepting (double click, Enter) and cancelling (Esc) become
// the dialog's commands, so the hook sees them as the platform's buttons.
class EmbeddedFileDialog : public QFileDialog {
public:
    HWND hwndDlg = 0;

    void accept() override {
        PressDialogButton(hwndDlg, DID_OK);
    }
    void reject() override {
        PressDialogButton(hwndDlg, DID_CANCEL);
    }
};

struct FileDialogState {
    PFILEDLG record = nullptr;
    QPointer<EmbeddedFileDialog> dialog;
    HWND hwndFiles = 0;
    QString directory;  // shown, with a trailing "/"
    QString mask;       // "*.gdr", or empty for every file
};

std::map<HWND, FileDialogState>& states() {
    static Lasting<std::map<HWND, FileDialogState>> instance;
    return *instance;
}

FileDialogState* StateOf(HWND hwndDlg) {
    auto found = states().find(hwndDlg);
    return found != states().end() && FindWindow(hwndDlg) != nullptr && found->second.dialog ? &found->second
                                                                                              : nullptr;
}

// The initial text splits into a directory and a name or mask; "\" counts as a separator too.
struct StartPoint {
    QString directory, name, mask;
};

StartPoint Split(const char* fullFile) {
    const QString text = ToQString(std::string(fullFile, strnlen(fullFile, CCHMAXFULLFILE)));
    const int cut = std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    StartPoint start;
    start.directory = cut >= 0 ? text.left(cut + 1) : QString();
    const QString last = text.mid(cut + 1);
    (last.contains(QLatin1Char('*')) || last.contains(QLatin1Char('?')) ? start.mask : start.name) = last;
    if (start.directory.isEmpty() || !QFileInfo(start.directory).isDir()) start.directory = QDir::currentPath();
    return start;
}

void SetFullFile(PFILEDLG record, const std::string& text) { CopyCut(text, CCHMAXFULLFILE, record->szFullFile); }

// The file list holds the files of the directory shown that match the mask, by name.
void ShowDirectory(HWND hwndDlg, const QString& path) {
    FileDialogState* state = StateOf(hwndDlg);
    if (state == nullptr) return;
    state->directory = QDir(path).absolutePath();
    if (!state->directory.endsWith(QLatin1Char('/'))) state->directory += QLatin1Char('/');
    SetFullFile(state->record, FromQString(state->directory));
    WinSendMsg(state->hwndFiles, LM_DELETEALL, nullptr, nullptr);
    const QStringList masks = state->mask.isEmpty() ? QStringList() : QStringList(state->mask);
    const QStringList files = QDir(path).entryList(masks, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (int i = 0; i < std::min<int>(files.size(), kMaxListedFiles); ++i) {
        const std::string name = FromQString(files[i]);
        WinSendMsg(state->hwndFiles, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(const_cast<char*>(name.c_str())));
    }
}

// A file of the directory shown becomes the list's selection; anything else clears it.
void SelectInList(HWND hwndDlg, const QString& name) {
    FileDialogState* state = StateOf(hwndDlg);
    auto* list = state ? ControlWidget<QListWidget>(state->hwndFiles) : nullptr;
    if (list == nullptr) return;
    const QList<QListWidgetItem*> found = name.isEmpty() ? QList<QListWidgetItem*>() : list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        WinSendMsg(state->hwndFiles, LM_SELECTITEM, MPFROMSHORT(LIT_NONE), MPFROMLONG(FALSE));
    else
        WinSendMsg(state->hwndFiles, LM_SELECTITEM, MPFROMSHORT(list->row(found.front())), MPFROMLONG(TRUE));
}

void CurrentChanged(HWND hwndDlg, const QString& path) {
    const FileDialogState* state = StateOf(hwndDlg);
    if (state == nullptr) return;
    const QFileInfo info(path);
    const bool inDirectory = info.isFile() && QDir(info.absolutePath()) == QDir(state->directory);
    SelectInList(hwndDlg, inDirectory ? info.fileName() : QString());
}

// OK: a directory is entered; a file name goes to the hook's FDM_VALIDATE and, when the hook
// takes it, ends the dialog. A name the record cannot hold, or (open) a file that does not
// exist, keeps the dialog open with an alarm.
void TryAccept(HWND hwndDlg) {
    FileDialogState* state = StateOf(hwndDlg);
    if (state == nullptr) return;
    const QStringList chosen = state->dialog->selectedFiles();
    if (chosen.isEmpty()) return;
    const QFileInfo info(chosen.front());
    if (info.isDir()) {
        state->dialog->setDirectory(info.absoluteFilePath());
        ShowDirectory(hwndDlg, info.absoluteFilePath());
        return;
    }
    std::string name = FromQString(info.absoluteFilePath());
    const bool open = state->dialog->acceptMode() == QFileDialog::AcceptOpen;
    if (name.size() >= CCHMAXFULLFILE || (open && !info.isFile())) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    if (!LONGFROMMR(WinSendMsg(hwndDlg, FDM_VALIDATE, MPFROMP(name.data()), MPFROM2SHORT(DID_FILENAME_ED, 0))))
        return;
    if ((state = StateOf(hwndDlg)) == nullptr) return;
    SetFullFile(state->record, name);
    state->record->lReturn = DID_OK;
    WinDismissDlg(hwndDlg, DID_OK);
}

EmbeddedFileDialog* MakeToolkitDialog(const StartPoint& start, bool open) {
    auto* dialog = new EmbeddedFileDialog();
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks its own question
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setDirectory(start.directory);
    if (!start.mask.isEmpty()) dialog->setNameFilter(start.mask);
    if (!start.name.isEmpty()) dialog->selectFile(start.name);
    // The frame has the platform's buttons.
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) buttons->hide();
    return dialog;
}

HWND Fail(PFILEDLG pfild, ERRORID error) {
    if (pfild != nullptr) pfild->lSRC = FDS_ERR_INVALID_PARAMETER;
    SetLastError(error);
    return 0;
}

}  // namespace

bool SelectFileInDialog(HWND hwndDlg, const std::string& fileName) {
    FileDialogState* state = StateOf(hwndDlg);
    if (state == nullptr) return false;
    state->dialog->selectFile(ToQString(fileName));
    SelectInList(hwndDlg, ToQString(fileName));
    return true;
}

bool TypeFileName(HWND hwndDlg, const std::string& text) {
    FileDialogState* state = StateOf(hwndDlg);
    if (state == nullptr) return false;
    state->dialog->selectFile(ToQString(text));
    return true;
}

bool PressFileDialogOk(HWND hwndDlg) {
    if (StateOf(hwndDlg) == nullptr) return false;
    PressDialogButton(hwndDlg, DID_OK);
    const DialogRecord* dialog = FindDialog(hwndDlg);
    return dialog != nullptr && dialog->dismissed && dialog->result == DID_OK;
}

}  // namespace pm::detail

using namespace pm::detail;

HWND WinFileDlg(HWND hwndParent, HWND hwndOwner, PFILEDLG pfild) {
    if (pfild == nullptr || pfild->cbSize != sizeof(FILEDLG)) return Fail(pfild, PMERR_PARAMETER_OUT_OF_RANGE);
    const bool save = (pfild->fl & FDS_SAVEAS_DIALOG) != 0;
    if (save && (pfild->fl & FDS_OPEN_DIALOG)) return Fail(pfild, PMERR_INVALID_FLAG);
    EnsureApplication();
    const StartPoint start = Split(pfild->szFullFile);
    const std::string original(pfild->szFullFile, strnlen(pfild->szFullFile, CCHMAXFULLFILE));
    EmbeddedFileDialog* toolkit = MakeToolkitDialog(start, !save);

    std::vector<StdDialogButton> buttons{{DID_OK, pfild->pszOKButton ? pfild->pszOKButton : "OK", BS_DEFAULT},
                                         {DID_CANCEL, "Cancel", 0}};
    if ((pfild->fl & FDS_HELPBUTTON) && WinQueryHelpInstance(hwndOwner) != 0)
        buttons.push_back({DID_HELP_PB, "Help", BS_HELP});
    const char* title = pfild->pszTitle ? pfild->pszTitle : save ? "Save As" : "Open";
    const HWND hwndDlg = CreateStdDialog(hwndParent, hwndOwner, title, toolkit, buttons,
                                         pfild->pfnDlgProc ? kHookRoom : 0, (pfild->fl & FDS_CENTER) != 0, pfild->x,
                                         pfild->y);
    if (hwndDlg == 0) return Fail(pfild, WinGetLastError(0));
    toolkit->hwndDlg = hwndDlg;
    std::erase_if(states(), [](const auto& entry) { return FindWindow(entry.first) == nullptr; });
    FileDialogState& state = states()[hwndDlg];
    state.record = pfild;
    state.dialog = toolkit;
    state.mask = start.mask;
    state.hwndFiles = WinCreateWindow(hwndDlg, WC_LISTBOX, "", 0, 0, 0, 0, 0, hwndDlg, HWND_BOTTOM, DID_FILES_LB,
                                      nullptr, nullptr);
    WinSetWindowPtr(hwndDlg, QWL_USER, pfild);
    ShowDirectory(hwndDlg, start.directory);
    QObject::connect(toolkit, &QFileDialog::currentChanged, toolkit,
                     [hwndDlg](const QString& path) { CurrentChanged(hwndDlg, path); });
    QObject::connect(toolkit, &QFileDialog::directoryEntered, toolkit,
                     [hwndDlg](const QString& path) { ShowDirectory(hwndDlg, path); });

    pfild->lReturn = 0;
    MakeDialog(hwndDlg, pfild->pfnDlgProc ? pfild->pfnDlgProc : WinDefFileDlgProc);
    WinSendMsg(hwndDlg, WM_INITDLG, MPFROMHWND(0), MPFROMP(pfild));
    const pmtest::Shown shown{pmtest::Modal::FileDialog, "", title, pfild->fl, 0};
    const ULONG result = RunDialog(hwndDlg, shown, [hwndDlg](ULONG command) {
        PressDialogButton(hwndDlg, command);
    });
    if (result != DID_OK || pfild->lReturn != DID_OK) {
        pfild->lReturn = DID_CANCEL;
        SetFullFile(pfild, original);
    }
    pfild->lSRC = FDS_SUCCESSFUL;
    states().erase(hwndDlg);
    WinDestroyWindow(hwndDlg);
    return hwndDlg;
}

MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == DID_OK && StateOf(hwnd) != nullptr) {
                TryAccept(hwnd);
                return nullptr;
            }
            break;
        case WM_HELP:
            if (const HWND help = WinQueryHelpInstance(WinQueryWindow(hwnd, QW_OWNER)))
                WinSendMsg(help, HM_HELP_CONTENTS, nullptr, nullptr);
            return nullptr;
        case FDM_VALIDATE:
            return MRFROMLONG(TRUE);
        case WM_SIZE: {
            MRESULT result = WinDefDlgProc(hwnd, msg, mp1, mp2);
            LayoutStdDialog(hwnd);
            return result;
        }
        default:
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

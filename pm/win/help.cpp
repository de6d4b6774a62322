// Help instances: an HTML help file shown in a help window, associated with frames.
#include <QFileInfo>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <map>

#include "pm/gpi/detail/application.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/lasting.h"
#include "pm/win/detail/help.h"
#include "pm/win/detail/window.h"
#include "pm/win/pmdlg.h"

namespace pm::detail {
namespace {

constexpr const char* kHelpInstanceClass = "#HelpInstance";

struct HelpState : WindowState {
    QString library;
    QString title;
    QPointer<QTextBrowser> browser;
    ~HelpState() override {
        if (browser) browser->deleteLater();
    }
};

// Frames and the help instance each is associated with.
std::map<HWND, HWND>& associations() {
    static Lasting<std::map<HWND, HWND>> instance;
    return *instance;
}

HelpState* StateOf(HWND hwndHelp) {
    const Window* window = FindWindow(hwndHelp);
    return window != nullptr && window->cls->name == kHelpInstanceClass ? window->State<HelpState>() : nullptr;
}

void ShowContents(HelpState& help) {
    if (!help.browser) {
        help.browser = new QTextBrowser();
        help.browser->setAttribute(Qt::WA_QuitOnClose, false);
        help.browser->setWindowTitle(help.title);
        help.browser->resize(640, 480);
    }
    help.browser->setSource(QUrl::fromLocalFile(help.library));
    help.browser->show();
    help.browser->raise();
    help.browser->activateWindow();
}

MRESULT HelpInstanceProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    HelpState* help = StateOf(hwnd);
    if (help == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case HM_HELP_CONTENTS:
            ShowContents(*help);
            return nullptr;
        case HM_DISMISS_WINDOW:
            if (help->browser) help->browser->hide();
            return nullptr;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

void EnsureHelpClass() {
    static const bool registered = [] {
        WindowClass cls;
        cls.name = kHelpInstanceClass;
        cls.proc = HelpInstanceProc;
        cls.createWidget = [](Window&, QWidget*) -> QWidget* { return nullptr; };
        cls.makeState = [] { return std::make_unique<HelpState>(); };
        RegisterLayerClass(std::move(cls));
        return true;
    }();
    (void)registered;
}

ULONG FailCreation(PHELPINIT init, ULONG code) {
    if (init != nullptr) init->ulReturnCode = code;
    SetLastError(code);
    return 0;
}

}  // namespace

HelpWindowState QueryHelpWindow(HWND hwndHelpInstance) {
    const HelpState* help = StateOf(hwndHelpInstance);
    if (help == nullptr || !help->browser || !help->browser->isVisible()) return {};
    return {true, FromQString(help->browser->source().toLocalFile()), FromQString(help->browser->windowTitle())};
}

}  // namespace pm::detail

using namespace pm::detail;

HWND WinCreateHelpInstance(HAB, PHELPINIT phinitHMInitStructure) {
    PHELPINIT init = phinitHMInitStructure;
    if (init == nullptr || init->cb != sizeof(HELPINIT)) return FailCreation(init, PMERR_PARAMETER_OUT_OF_RANGE);
    const QString library = init->pszHelpLibraryName ? ToQString(init->pszHelpLibraryName) : QString();
    QFile file(library);
    if (library.isEmpty() || !QFileInfo(library).isFile() || !file.open(QIODevice::ReadOnly))
        return FailCreation(init, HMERR_OPEN_LIB_FILE);
    EnsureApplication();
    EnsureHelpClass();
    const HWND hwnd = WinCreateWindow(HWND_OBJECT, kHelpInstanceClass, "", 0, 0, 0, 0, 0, 0, HWND_TOP, 0,
                                      nullptr, nullptr);
    HelpState* help = StateOf(hwnd);
    if (help == nullptr) return FailCreation(init, HMERR_OPEN_LIB_FILE);
    help->library = QFileInfo(library).absoluteFilePath();
    help->title = ToQString(init->pszHelpWindowTitle ? init->pszHelpWindowTitle : "");
    init->ulReturnCode = 0;
    return hwnd;
}

BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp) {
    if (StateOf(hwndHelpInstance) == nullptr) {
        SetLastError(HMERR_INVALID_ASSOC_HELP_INST);
        return FALSE;
    }
    const Window* app = FindWindow(hwndApp);
    if (app == nullptr || app->cls->name != WC_FRAME) {
        SetLastError(HMERR_INVALID_ASSOC_APP_WND);
        return FALSE;
    }
    associations()[hwndApp] = hwndHelpInstance;
    return TRUE;
}

HWND WinQueryHelpInstance(HWND hwnd) {
    // Up through the parents, and from a top-level window on through its owner.
    for (int depth = 0; depth < 64 && hwnd != 0 && hwnd != HWND_DESKTOP && hwnd != HWND_OBJECT; ++depth) {
        const Window* window = FindWindow(hwnd);
        if (window == nullptr) return 0;
        auto found = associations().find(hwnd);
        if (found != associations().end() && StateOf(found->second) != nullptr) return found->second;
        hwnd = window->parent != HWND_DESKTOP && window->parent != HWND_OBJECT ? window->parent : window->owner;
    }
    return 0;
}

BOOL WinDestroyHelpInstance(HWND hwndHelpInstance) {
    if (StateOf(hwndHelpInstance) == nullptr) {
        SetLastError(HMERR_INVALID_DESTROY_HELP_INST);
        return FALSE;
    }
    std::erase_if(associations(), [hwndHelpInstance](const auto& entry) { return entry.second == hwndHelpInstance; });
    return WinDestroyWindow(hwndHelpInstance);
}

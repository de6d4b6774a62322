// List boxes (WC_LISTBOX): items by 16-bit index, single or multiple selection (LS_MULTIPLESEL),
// LN_SELECT to the owner whenever the selection changes.
#include <QListWidget>
#include <QSignalBlocker>

#include "pm/win/detail/dialog_controls.h"
#include "pm/win/pmdlg.h"

namespace pm::detail {
namespace {

constexpr int kMaxItems = 32767;

QWidget* CreateListBox(Window& window, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode((window.style & LS_EXTENDEDSEL)   ? QAbstractItemView::ExtendedSelection
                           : (window.style & LS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                             : QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    if ((window.style & LS_HORZSCROLL) == 0) list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const HWND hwnd = window.hwnd;
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [hwnd] { NotifyOwner(hwnd, LN_SELECT); });
    return list;
}

bool Multiple(const QListWidget& list) { return list.selectionMode() != QAbstractItemView::SingleSelection; }

// Where LM_INSERTITEM puts a text: an index, the end, or its place in sorted order.
int InsertionRow(const QListWidget& list, SHORT at, const QString& text) {
    const int count = list.count();
    if (at == LIT_END) return count;
    if (at == LIT_SORTASCENDING || at == LIT_SORTDESCENDING) {
        const int sign = at == LIT_SORTASCENDING ? 1 : -1;
        int row = 0;
        while (row < count && sign * QString::compare(list.item(row)->text(), text, Qt::CaseInsensitive) <= 0) ++row;
        return row;
    }
    return at >= 0 && at <= count ? at : -1;
}

MRESULT Select(QListWidget& list, SHORT row, bool select) {
    if (row == LIT_NONE && !select) {
        list.clearSelection();
        return MRFROMLONG(TRUE);
    }
    if (row < 0 || row >= list.count()) return MRFROMLONG(FALSE);
    const auto how = !select ? QItemSelectionModel::Deselect
                     : Multiple(list) ? QItemSelectionModel::Select
                                      : QItemSelectionModel::ClearAndSelect;
    list.setCurrentRow(row, how);
    return MRFROMLONG(TRUE);
}

// The first selected row after `after` (LIT_FIRST: from the top); single selection answers its
// one selected row whatever `after` is.
SHORT NextSelected(const QListWidget& list, SHORT after) {
    const int from = Multiple(list) && after != LIT_FIRST ? after + 1 : 0;
    for (int row = std::max(from, 0); row < list.count(); ++row)
        if (list.item(row)->isSelected()) return static_cast<SHORT>(row);
    return LIT_NONE;
}

MRESULT ListBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto* list = ControlWidget<QListWidget>(hwnd);
    if (list == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    const auto row = static_cast<SHORT>(SHORT1FROMMP(mp1));
    QListWidgetItem* item = row >= 0 ? list->item(row) : nullptr;
    switch (msg) {
        case LM_QUERYITEMCOUNT:
            return MRFROMSHORT(list->count());
        case LM_INSERTITEM: {
            if (list->count() >= kMaxItems) return MRFROMSHORT(LIT_MEMERROR);
            const QString text = ToQString(mp2 ? static_cast<PCSZ>(mp2) : "");
            const int at = InsertionRow(*list, row, text);
            if (at < 0) return MRFROMSHORT(LIT_ERROR);
            const QSignalBlocker quiet(list);
            list->insertItem(at, text);
            return MRFROMSHORT(at);
        }
        case LM_DELETEITEM: {
            if (item == nullptr) return MRFROMSHORT(LIT_ERROR);
            const QSignalBlocker quiet(list);
            delete list->takeItem(row);
            return MRFROMSHORT(list->count());
        }
        case LM_DELETEALL: {
            const QSignalBlocker quiet(list);
            list->clear();
            return MRFROMLONG(TRUE);
        }
        case LM_SELECTITEM:
            return Select(*list, row, mp2 != nullptr);
        case LM_QUERYSELECTION:
            return MRFROMSHORT(NextSelected(*list, row));
        case LM_SETITEMTEXT:
            if (item == nullptr) return MRFROMLONG(FALSE);
            item->setText(ToQString(mp2 ? static_cast<PCSZ>(mp2) : ""));
            return MRFROMLONG(TRUE);
        case LM_QUERYITEMTEXTLENGTH:
            return item ? MRFROMSHORT(FromQString(item->text()).size()) : MRFROMSHORT(LIT_ERROR);
        case LM_QUERYITEMTEXT: {
            const std::string text = item ? FromQString(item->text()) : std::string();
            return MRFROMSHORT(CopyCut(text, SHORT2FROMMP(mp1), static_cast<PSZ>(mp2)));
        }
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

void RegisterListBoxClass() {
    WindowClass cls;
    cls.name = WC_LISTBOX;
    cls.proc = ListBoxProc;
    cls.createWidget = CreateListBox;
    cls.presParamChanged = ShowPresParamFont;
    RegisterLayerClass(std::move(cls));
}

}  // namespace pm::detail

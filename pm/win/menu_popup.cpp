// Menus shown as toolkit popups (pull-downs of a menu bar and WinPopupMenu), conditional
// cascades with their default item, and the scripted answer of a popup in test mode.
#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>

#include "pm/gpi/detail/bitmap.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/win/detail/dialog_controls.h"
#include "pm/win/detail/menu.h"
#include "pm/win/detail/modal_script.h"

namespace pm::detail {
namespace {

constexpr const char* kItemId = "pmItemId";
constexpr const char* kItemStyle = "pmItemStyle";
constexpr const char* kCascadeDefault = "pmCascadeDefault";

// A click on a conditional cascade item itself chooses the submenu's default item.
class PopupMenu : public QMenu {
public:
    PopupMenu(HWND owner, QWidget* parent) : QMenu(parent), owner_(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QAction* action = actionAt(event->position().toPoint());
        if (action != nullptr && action->isEnabled() && action->property(kCascadeDefault).isValid()) {
            MenuItemData chosen;
            chosen.id = static_cast<USHORT>(action->property(kCascadeDefault).toUInt());
            PostMenuCommand(owner_, chosen);
            for (QWidget* at = this; at != nullptr; at = at->parentWidget()) {
                if (auto* menu = qobject_cast<QMenu*>(at)) menu->hide();
            }
            return;
        }
        QMenu::mouseReleaseEvent(event);
    }

private:
    HWND owner_;
};

void Fill(QMenu& menu, HWND hwndMenu, HWND hwndOwner) {
    const MenuState* state = MenuOf(hwndMenu);
    const Window* window = FindWindow(hwndMenu);
    if (state == nullptr || window == nullptr) return;
    menu.setFont(PresParamFont(*window, QApplication::font()));
    for (const MenuItemData& item : state->items) {
        if (item.style & MIS_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (item.submenu != 0) {
            auto* submenu = new PopupMenu(hwndOwner, &menu);
            Fill(*submenu, item.submenu, hwndOwner);
            action = menu.addMenu(submenu);
            action->setText(MnemonicText(item.text));
            const Window* sub = FindWindow(item.submenu);
            const MenuState* subState = MenuOf(item.submenu);
            if (sub && subState && (sub->style & MS_CONDITIONALCASCADE) && subState->defaultId != MIT_NONE)
                action->setProperty(kCascadeDefault, static_cast<uint>(static_cast<USHORT>(subState->defaultId)));
        } else {
            action = menu.addAction(MnemonicText(item.text));
            action->setProperty(kItemId, static_cast<uint>(item.id));
            action->setProperty(kItemStyle, static_cast<uint>(item.style));
            if (item.style & MIS_BITMAP) {
                if (const QImage* image = BitmapImage(static_cast<HBITMAP>(item.handle)))
                    action->setIcon(QIcon(QPixmap::fromImage(*image)));
            }
        }
        action->setEnabled(!(item.attribute & MIA_DISABLED) && !(item.style & MIS_STATIC));
        if (item.attribute & MIA_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (state->defaultId != MIT_NONE && item.id == static_cast<USHORT>(state->defaultId))
            menu.setDefaultAction(action);
    }
}

// The item texts of a popup for the record of what was shown, one per line.
std::string ItemTexts(HWND hwndMenu) {
    std::string texts;
    if (const MenuState* state = MenuOf(hwndMenu)) {
        for (const MenuItemData& item : state->items) {
            if (!texts.empty()) texts += '\n';
            texts += item.text;
        }
    }
    return texts;
}

}  // namespace

QMenu* BuildPopup(HWND hwndMenu, HWND hwndOwner, QWidget* parent) {
    auto* menu = new PopupMenu(hwndOwner, parent);
    Fill(*menu, hwndMenu, hwndOwner);
    QObject::connect(menu, &QMenu::triggered, [hwndOwner](QAction* action) {
        const QVariant id = action->property(kItemId);
        if (!id.isValid()) return;
        MenuItemData chosen;
        chosen.id = static_cast<USHORT>(id.toUInt());
        chosen.style = static_cast<USHORT>(action->property(kItemStyle).toUInt());
        PostMenuCommand(hwndOwner, chosen);
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    return menu;
}

}  // namespace pm::detail

using namespace pm::detail;

BOOL WinPopupMenu(HWND hwndParent, HWND hwndOwner, HWND hwndMenu, LONG x, LONG y, LONG idItem, ULONG fs) {
    Window* parent = ValidWindow(hwndParent);
    if (parent == nullptr || ValidWindow(hwndOwner) == nullptr || MenuOf(hwndMenu) == nullptr) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    FindWindow(hwndMenu)->owner = hwndOwner;
    if (pmtest::TestMode()) {
        const pmtest::Shown shown{pmtest::Modal::PopupMenu, ItemTexts(hwndMenu), "", fs, static_cast<ULONG>(idItem)};
        ULONG chosen = 0;
        if (!TakeModalAnswer(shown, hwndMenu, chosen) || chosen == 0) return TRUE;
        const ItemRef ref = FindMenuItem(hwndMenu, static_cast<USHORT>(chosen), true);
        if (ref.item == nullptr || (ref.item->attribute & MIA_DISABLED) || ref.item->submenu != 0) {
            ReportTestFailure("the popup menu has no item " + std::to_string(chosen) + " to choose");
            return TRUE;
        }
        PostMenuCommand(hwndOwner, *ref.item);
        return TRUE;
    }
    POINTL point{x, y};
    WinMapWindowPoints(hwndParent, HWND_DESKTOP, &point, 1);
    QMenu* menu = BuildPopup(hwndMenu, hwndOwner, nullptr);
    menu->popup(QPoint(point.x, ScreenHeight() - 1 - point.y));
    return TRUE;
}

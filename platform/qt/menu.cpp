#include "platform/ui/menu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include "platform/qt/window.h"

namespace platform {

struct Menu::Entry {
  Entry(Menu& menu, QWidget& parent, TextView caption)
      : action(new QAction(toQt(caption), &parent)) {
    parent.addAction(action);
    QObject::connect(action, &QAction::triggered, &lifetime, [&menu] { clicked(menu); });
  }

  static void clicked(Menu& menu) { menu.form_.peer().raise(menu.onClick); }

  void opened(Menu& menu, QMenuBar& bar) {
    // Moving along the bar closes one menu, then opens the next: the first hears of it first.
    QCoreApplication::sendPostedEvents(&bar, QEvent::MetaCall);
    chosen = false;
    clicked(menu);
  }

  // Qt closes a menu before it triggers the entry chosen in it, so whether there was one is known
  // only after that.
  void closed(Menu& menu, QMenuBar& bar) {
    QMetaObject::invokeMethod(
        &bar,
        [this, &menu, alive = QPointer(&lifetime)] {
          if (alive && !chosen) menu.form_.peer().raise(menu.onDismiss);
        },
        Qt::QueuedConnection);
  }

  QMenu& dropDown(Menu& menu) {
    if (!action->menu()) {
      QMenuBar& bar = peerOf<FormPeer>(menu.form_).menuBar();
      action->setMenu(new QMenu(&bar));
      action->menu()->setFont(bar.font());
      QMenu* const entries = action->menu();
      QObject::connect(entries, &QMenu::aboutToShow, &lifetime,
                       [this, &menu, &bar] { opened(menu, bar); });
      QObject::connect(entries, &QMenu::aboutToHide, &lifetime,
                       [this, &menu, &bar] { closed(menu, bar); });
      // Also for the entries of a menu within this one.
      QObject::connect(entries, &QMenu::triggered, &lifetime, [this] { chosen = true; });
    }
    return *action->menu();
  }

  /// Belongs to the form's widgets, which outlive this.
  QAction* action;
  /// Whether one of the entries was chosen since the menu last opened.
  bool chosen = false;
  QObject lifetime;
};

Menu::Menu(Form& form, TextView caption)
    : form_(form),
      entry_(std::make_unique<Entry>(*this, peerOf<FormPeer>(form).menuBar(), caption)) {
  form.peer().refresh();
}

Menu::Menu(Menu& parent, TextView caption)
    : form_(parent.form_),
      entry_(std::make_unique<Entry>(*this, parent.entry_->dropDown(parent), caption)) {}

Menu::~Menu() {
  entry_->action->setVisible(false);
}

void Menu::setEnabled(bool enabled) {
  entry_->action->setEnabled(enabled);
}

void Menu::moveToEnd() {
  peerOf<FormPeer>(form_).menuBar().addAction(entry_->action);
}

}  // namespace platform

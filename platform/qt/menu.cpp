#include "platform/ui/menu.h"

#include <QMenu>

#include "platform/qt/window.h"

namespace platform {

struct Menu::Entry {
  Entry(Menu& menu, QWidget& parent, TextView caption)
      : action(new QAction(toQt(caption), &parent)) {
    parent.addAction(action);
    QObject::connect(action, &QAction::triggered, &lifetime, [&menu] { clicked(menu); });
  }

  static void clicked(Menu& menu) { menu.form_.peer().raise(menu.onClick); }

  QMenu& dropDown(Menu& menu) {
    if (!action->menu()) {
      QMenuBar& bar = peerOf<FormPeer>(menu.form_).menuBar();
      action->setMenu(new QMenu(&bar));
      action->menu()->setFont(bar.font());
      QObject::connect(action->menu(), &QMenu::aboutToShow, &lifetime, [&menu] { clicked(menu); });
    }
    return *action->menu();
  }

  /// Belongs to the form's widgets, which outlive this.
  QAction* action;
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

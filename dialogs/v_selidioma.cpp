#include "dialogs/v_selidioma.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "documents/rotulos.h"

TV_selidioma::TV_selidioma(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("ORVA - Language"));
  setFixedSize(202, 180);
  setModal(true);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(1, 1, 199, 150);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(20, 154, 75, 23);
  Button2 = new QPushButton(rotulo_control(rotulo_cancelar, "Cancel"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(107, 154, 75, 23);
  // Enter is handled by keyPressEvent, not by a default button.
  Button1->setAutoDefault(false);
  Button2->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &TV_selidioma::Button1Click);
  connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
  Button1->setFocus();
}

bool TV_selidioma::fila_elegida() const {
  const QListWidgetItem* fila = ListBox1->currentItem();
  return fila && fila->isSelected();
}

void TV_selidioma::Button1Click() {
  if (fila_elegida()) done(1);
}

void TV_selidioma::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      done(2);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (fila_elegida()) done(1);
      return;
    default:
      QDialog::keyPressEvent(e);
  }
}

void TV_selidioma::closeEvent(QCloseEvent* e) { e->ignore(); }

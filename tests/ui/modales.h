// Answers the modal windows a test runs into: a timer watches for the next
// modal window and hands it to the test's answer, recording what it said.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "reinicio_qt.h"

// A modal window of type D opened from inside a test's own script (a
// dialog the script's window opens, say): answered by a timer of its own,
// since the one that runs the script is busy running it.
template <class D> void luego(std::function<void(D&)> respuesta) {
  auto* t = new QTimer(del_caso());
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, respuesta] {
    if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
      t->stop();
      t->deleteLater();
      respuesta(*d);
    }
  });
  t->start();
}

struct respuestas_modales {
  // Texts of the message boxes closed so far (Windows-1252).
  std::vector<std::string> mensajes;
  std::vector<QMessageBox::Icon> iconos;
  std::vector<std::string> titulos;  // window captions (UTF-8)
  // Buttons for the next message boxes, in order; then `boton`.
  std::vector<QMessageBox::StandardButton> siguientes;
  // Called for a modal window that is not a message box.
  std::function<void(QWidget*)> otra;
  // The button pressed in message boxes.
  QMessageBox::StandardButton boton = QMessageBox::Ok;

  respuestas_modales() {
    temporizador_ = std::make_unique<QTimer>();
    temporizador_->setInterval(10);
    QObject::connect(temporizador_.get(), &QTimer::timeout, [this] { mira(); });
    temporizador_->start();
  }

 private:
  void mira() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w->property("respondido").toBool()) return;
    w->setProperty("respondido", true);
    if (auto* caja = qobject_cast<QMessageBox*>(w)) {
      mensajes.push_back(plataforma::de_qstring(caja->text()));
      iconos.push_back(caja->icon());
      titulos.push_back(caja->windowTitle().toStdString());
      QMessageBox::StandardButton pulsar = boton;
      if (!siguientes.empty()) {
        pulsar = siguientes.front();
        siguientes.erase(siguientes.begin());
      }
      QAbstractButton* b = caja->button(pulsar);
      if (b) b->click();
      else caja->done(pulsar);
      return;
    }
    if (otra) {
      otra(w);
    }
  }
  std::unique_ptr<QTimer> temporizador_;
};

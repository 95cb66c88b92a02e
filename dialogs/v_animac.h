// The animation bar: the current document's animation entries in a list,
// with play, reverse, speed, remove and pause-all, and the pacer that runs
// the ticks. The bar is made at start-up and lives until exit.
#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <cstdint>

#include "kernel/documento.h"

// The pace of the animation: a tick about every 30 ms, the period counted
// from the start of a tick, so that a tick slower than that is followed by
// the next one at once. Each tick has to run on the main thread, which owns
// every element and window, so the pacer is a timer of that thread: between
// ticks it sleeps in the event loop, and a suspended pacer costs nothing.
// Made suspended. Resume also wakes a pacer that is not suspended but waits
// idle because the current document has nothing to play.
class ThreadAnim : public QObject {
  Q_OBJECT

 public:
  static constexpr int periodo_ms = 30;
  static constexpr int espera_inactiva_ms = 1000;

  explicit ThreadAnim(QObject* owner);

  bool Suspended() const { return suspendido_; }
  void Suspend();
  void Resume();

 private:
  // One turn of the pacer: runs the tick, then waits for the next.
  void Execute();
  void programa();

  QTimer* reloj_ = nullptr;
  QElapsedTimer desde_;
  qint64 inicio_ultimo_ = -periodo_ms;  // start of the last tick, ms since creation
  bool suspendido_ = true;
};

// The tick as the pacer hands it over: paso_animacion, while the main window
// is there to show it.
void paso_sincronizado();

// The arrows of the speed field: a position 0..100 that each click moves by
// one, then reports.
class flechas_velocidad : public QWidget {
  Q_OBJECT

 public:
  explicit flechas_velocidad(QWidget* parent);

  int Position() const { return posicion_; }
  void setPosition(int p);

  QToolButton* arriba = nullptr;
  QToolButton* abajo = nullptr;

 signals:
  void Click();

 private:
  void mueve(int paso);
  int posicion_ = 0;
};

class TV_animac : public QWidget {
  Q_OBJECT

 public:
  explicit TV_animac(QWidget* owner);
  ~TV_animac() override;

  QComboBox* CB = nullptr;
  QToolButton* B_play = nullptr;
  QToolButton* B_sentido = nullptr;
  QSlider* TB = nullptr;
  QToolButton* B_pausa = nullptr;
  QToolButton* B_stop = nullptr;
  QPushButton* B_cancel = nullptr;
  QFrame* Bevel1 = nullptr;
  QLineEdit* Ed_vel = nullptr;
  flechas_velocidad* UpDown_vel = nullptr;

  int32_t pausado = 0;
  // The element whose row is selected when the list is refilled; compared,
  // never followed (it may be gone).
  elem* elemento_elegido = nullptr;
  ThreadAnim* hilo_animacion = nullptr;

  void FormShow();
  void FormHide();
  void FormClose();
  void B_cancelClick();
  void CBChange();
  void B_playClick();
  void B_sentidoMouseDown();
  void B_stopClick();
  void B_pausaClick();
  void TBChange();
  void UpDown_velClick();
  void Ed_velChange();

  // The entry of the selected row in the current document's list, or null
  // when no row is selected or the row no longer has an entry (the rows go
  // stale when Undo swaps the list or another document becomes current).
  animacion* entrada_elegida() const;
  // The track bar's position set from the code: no change handler runs.
  void pon_posicion(int v);

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Keys seen by the bar before its controls; true when the key was used.
  bool FormKeyPress(int tecla);
  // The speed field's typed characters; true when the character is dropped.
  bool Ed_velKeyPress(const QString& texto);
  void vigila_teclas(QWidget* w);

  bool saliendo_ = false;
};

// Refills the bar's list from the current document and selects the row of
// elemento_elegido (else the first); resumes the pacer when there is a row
// and the bar is not paused.
void llena_animaciones();
// Shows the selected row's entry in the play button and the speed controls.
void muestra_animacion();

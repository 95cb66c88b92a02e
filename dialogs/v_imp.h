// The print dialog: the whole plane in a 340 x 340 preview with the printer
// page as a rectangle on it. The user sets the plane size and the scale
// (millimetres of paper per plane unit), drags the page over the part of the
// plane to print, chooses the printer and the number of copies, and prints
// one page per copy with the document's own drawing routines. Whatever the
// way out, the document's view, the plane size and the scale are put back.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <memory>

#include "platform/mapa_bits.h"
#include "platform/ui/flechas.h"

class QPrinter;
struct Documento_orva;

// The program's printer: the current printer and its settings for the whole
// session, as the printer set-up leaves them. It starts as the system's
// default queue, or the PDF file printer when the system has none.
QPrinter& impresora();
// 1 when there is a printer to print on: the one chosen, or when it has
// gone, the system's default queue or the PDF file printer. 0 only when not
// even a PDF file can be printed.
int hay_impresora();
// The program's printer as a fresh start with the system's queues of now
// has it (the tests' reset).
void reinicia_impresora();
// The printer set-up over `dueno`: printer, paper and orientation. True
// when the user accepted.
bool prepara_impresora(QWidget* dueno);
// When set (by tests), the printer set-up dialog is not shown: the hook gets
// the printer and says whether the user accepted.
extern std::function<bool(QPrinter&)> respuesta_preparar_impresora;

// The page in plane units at a scale in millimetres per unit, from the
// printable area of the printer in millimetres.
void tamano_pagina(const QPrinter& p, double escala, int& ancho, int& alto);

class TV_imp : public QDialog {
  Q_OBJECT

 public:
  explicit TV_imp(QWidget* owner);
  ~TV_imp() override;

  QFrame* Bevel1;
  QPushButton* bot_print;
  QPushButton* bot_opc;
  QPushButton* bot_cancel;
  QLineEdit* Ed_ncop;
  plataforma::TUpDown* UD_ncop;
  QLabel* Lab_ncop;
  QSlider* TrackBar2;
  QLabel* Label2;
  QFrame* Bevel3;
  QSlider* TrackBar1;
  QLabel* Label1;
  QFrame* Bevel2;

  // Millimetres of paper per plane unit.
  double escala_impresion = 0.25;
  // The page in plane units.
  int ancho_pagina = 0;
  int alto_pagina = 0;
  // The page rectangle's top-left corner in preview pixels.
  int rect_vista[2] = {0, 0};

  void FormShow();
  void FormPaint();
  void TrackBar1Change();
  void TrackBar2Change();
  void bot_opcClick();
  void bot_printClick();
  void FormMouseDown(Qt::MouseButton b, int X, int Y);
  void FormMouseMove(int X, int Y);
  void FormMouseUp();
  void FormClose();
  void dibuja_vista_previa();

  // The rendered plane and the preview (plane + page rectangle).
  plataforma::TBitmap bitmap_plano;
  plataforma::TBitmap bitmap_previa;

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // What the dialog changes in the document and the main window, put back
  // on every way out (the destructor too).
  struct vista_guardada {
    Documento_orva* doc = nullptr;
    double ventana[4] = {0, 0, 0, 0};
    double ppu = 1.0;
    double tam_plano = 0;
    double esquina[2] = {0, 0};
    bool activa = false;
    void guarda(Documento_orva* d);
    void restaura();
    ~vista_guardada() { restaura(); }
  };
  vista_guardada guardada_;
  int arrastrando_rect_ = 0;
  int rect_inicio_[2] = {0, 0};
  int raton_inicio_[2] = {0, 0};

  void plano_entero();
  void renderiza_plano();
  void acota_rectangulo();
  bool dentro_rectangulo(int x, int y) const;
};

extern TV_imp* V_imp;

// The pan window: the whole plane reduced into a 340 x 340 preview with a
// rectangle for the part the main window shows. Dragging the rectangle moves
// the main view live; the track bar changes the plane's size. OK keeps the
// changes, Cancel and Esc put everything back.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QSlider>

#include "kernel/documento.h"
#include "platform/mapa_bits.h"

class TMuePan : public QDialog {
  Q_OBJECT

 public:
  explicit TMuePan(QWidget* owner = nullptr);
  ~TMuePan() override;

  QFrame* Bevel1;
  QFrame* Panel1;
  QPushButton* BotOK;
  QPushButton* BotCancel;
  QSlider* TrackBar1;

  static constexpr int lado = 340;

  plataforma::TBitmap vista_previa;    // the reduced plane with the view rectangle
  plataforma::TBitmap plano_reducido;  // the whole plane at the reduced scale
  int rect_vista[2] = {0, 0};          // preview left, top of the view rectangle
  int rect_inicio[2] = {0, 0};
  int raton_inicio[2] = {0, 0};
  int arrastrando_rect = 0;
  int aceptado = 0;
  int movido = 0;
  int tam_cambiado = 0;
  double vista_guardada[4] = {0, 0, 0, 0};
  double esquina_vista[2] = {0, 0};  // main view's top-left corner, world units
  double ppu_guardado = 1.0;
  double tam_plano_guardado = 0.0;

  void FormCreate();
  void FormShow();
  void dibuja_vista_reducida();
  void TrackBar1Change();
  void FormMouseDown(Qt::MouseButton Button, int X, int Y);
  void FormMouseMove(int X, int Y);
  void FormMouseUp();
  void BotOKClick();
  void BotCancelClick();
  void FormClose();

  // The preview scale, 340 / tam_plano.
  double escala() const;
  // The smallest plane size the track bar gives.
  static double base_plano();

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // The document the dialog opened on; its view is put back only while it
  // is still the current one.
  Documento_orva* doc_ = nullptr;
  bool abierto_ = false;
  bool cerrado_ = false;
  void pon_rect_dentro(int ancho, int alto);
  void dibuja_plano_reducido(int recalcula);
  void dibuja_vista_principal();
  void esquina_de_rect(double& x, double& y);
};

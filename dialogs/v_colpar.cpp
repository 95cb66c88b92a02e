/*
 * Draws colour samples into three bitmaps, shows them in labels and turns the user's choice into
 * one scheme number. The constructor builds the controls and sizes the bitmaps; showing the dialog
 * paints them, and a scroll bar move selects the third option and paints again. The choice is read
 * from the buttons only on OK, so until then esquema keeps its earlier value.
 */
#include "dialogs/v_colpar.h"

#include <QPixmap>

#include "documents/rotulos.h"
#include "kernel/color_parametro.h"
#include "kernel/estado.h"
#include "kernel/mensajes.h"
#include "platform/cp1252.h"
#include "platform/lienzo.h"

namespace {

QLabel* barra(QWidget* padre, const char* nombre, int x, int y) {
  auto* l = new QLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  // The bevel around the bar: two pixels of frame on each side.
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setLineWidth(2);
  // 158 by 22 in all, which leaves exactly 154 by 18 inside the frame for the sample.
  l->setGeometry(x, y, TVcolpar::ancho_barra + 4, TVcolpar::alto_barra + 4);
  return l;
}

QLabel* rotulo(QWidget* padre, const char* nombre, const char* texto, int x, int y) {
  auto* l = new QLabel(QString::fromLatin1(texto), padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->move(x, y);
  return l;
}

}  // namespace

TVcolpar::TVcolpar(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  const TForm1_datos& d = *datos_form1;
  setObjectName(QStringLiteral("Vcolpar"));
  setWindowTitle(plataforma::a_qstring(d.mensaje(msj_color_parametrico)));
  setFixedSize(234, 213);
  setModal(true);
  GroupBox1 = new QGroupBox(plataforma::a_qstring(d.mensaje(msj_color_forma)), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 218, 164);
  RB1 = new QRadioButton(GroupBox1);
  RB1->setObjectName(QStringLiteral("RB1"));
  RB1->setGeometry(8, 22, 20, 20);
  // The three buttons share GroupBox1 as parent, so Qt clears the others when one is checked.
  RB1->setChecked(true);
  Image1 = barra(GroupBox1, "Image1", 30, 20);
  Label0 = rotulo(GroupBox1, "Label0", "0.0", 30, 44);
  Label1 = rotulo(GroupBox1, "Label1", "1.0", 170, 44);
  RB2 = new QRadioButton(GroupBox1);
  RB2->setObjectName(QStringLiteral("RB2"));
  RB2->setGeometry(8, 66, 20, 20);
  Image2 = barra(GroupBox1, "Image2", 30, 64);
  Label02 = rotulo(GroupBox1, "Label02", "0.0", 30, 88);
  Label12 = rotulo(GroupBox1, "Label12", "1.0", 170, 88);
  RB3 = new QRadioButton(GroupBox1);
  RB3->setObjectName(QStringLiteral("RB3"));
  RB3->setGeometry(8, 112, 20, 20);
  Image3 = barra(GroupBox1, "Image3", 30, 110);
  SB1 = new QScrollBar(Qt::Horizontal, GroupBox1);
  SB1->setObjectName(QStringLiteral("SB1"));
  SB1->setGeometry(30, 136, ancho_barra + 4, 16);
  {
    // Setting the range and the start from here is not a user's move.
    const QSignalBlocker sin_avisos(SB1);
    SB1->setRange(3, 100);
    SB1->setValue(3);
  }
  Bok = new QPushButton(QStringLiteral("OK"), this);
  Bok->setObjectName(QStringLiteral("Bok"));
  Bok->setGeometry(36, 178, 75, 25);
  Bok->setDefault(true);
  Bcancel = new QPushButton(rotulo_control(rotulo_cancelar, "Cancel"), this);
  Bcancel->setObjectName(QStringLiteral("Bcancel"));
  Bcancel->setGeometry(123, 178, 75, 25);
  for (auto& b : barras) b.SetSize(ancho_barra, alto_barra);
  connect(SB1, &QScrollBar::valueChanged, this, [this] { SB1Change(); });
  connect(Bok, &QPushButton::clicked, this, [this] { BokClick(); });
  connect(Bcancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TVcolpar::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormPaint();
}

void TVcolpar::FormPaint() {
  // The scroll bar's value is itself the scheme number; starting at 3, it cannot collide with the
  // fixed schemes 1 and 2.
  const int esquemas[3] = {1, 2, SB1->value()};
  QLabel* imagenes[3] = {Image1, Image2, Image3};
  for (int i = 0; i < 3; ++i) {
    plataforma::TCanvas* c = barras[i].Canvas();
    c->Pen.Width = 3;
    c->Pen.Style = plataforma::estilo_pluma::solida;
    // Strokes three pixels wide and three apart leave no gaps. The cast avoids an integer division
    // that would give 0 at every stroke: x = 75 must give 75 / 154, about 0.487.
    for (int x = 0; x <= ancho_barra; x += 3) {
      c->Pen.Color = escala_color(esquemas[i], static_cast<double>(x) / ancho_barra);
      c->MoveTo(x, 0);
      c->LineTo(x, alto_barra);
    }
    // The label keeps a pixmap of its own, so each repaint has to hand over the new picture.
    imagenes[i]->setPixmap(QPixmap::fromImage(barras[i].imagen()));
  }
}

void TVcolpar::SB1Change() {
  if (!RB3->isChecked()) RB3->setChecked(true);
  FormPaint();
}

void TVcolpar::BokClick() {
  // With RB3 checked and the scroll bar at 40 this gives 40; with RB2 it gives 2 wherever the bar
  // stands.
  esquema = RB1->isChecked() ? 1 : RB2->isChecked() ? 2 : SB1->value();
  done(1);
}

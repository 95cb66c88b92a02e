/*
 * Shows a list of four option fonts with a live sample, and opens a font dialog for the chosen
 * one. Every read and write goes through fuente_fila, which gives a reference to the font inside
 * datos_form1, so a choice changes the option at once. The constructor takes copies into
 * fuentes_guardadas before it connects any handler; CancelarClick writes them back, while
 * AceptarClick just closes. A click on the sample and Enter in the list both lead to elige_fuente.
 */
#include "dialogs/op_fon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "documents/rotulos.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/mensajes.h"
#include "kernel/modos.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/ui/fila_elegida.h"
#include "platform/ui/nombres.h"

TOp_fon* Op_fon = nullptr;

namespace {
constexpr int tam_max_fuente = 72;
}  // namespace

// Reports the press itself, not the release, after QLabel has had the event.
void muestra_fuente::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  emit pulsada();
}

// Returns the option itself, not a copy: assigning to the result changes datos_form1. Any row
// other than 0, 1 or 2 gives the text font.
plataforma::TFont& TOp_fon::fuente_fila(int fila) {
  TForm1_datos* f = datos_form1;
  switch (fila) {
    case 0: return f->fuente_mensajes;
    case 1: return f->fuente_nombres;
    case 2: return f->fuente_numeros;
    default: return f->fuente_texto;
  }
}

TOp_fon::TOp_fon(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Op_fon"));
  setModal(true);
  const TForm1_datos* f = datos_form1;
  setWindowTitle(plataforma::a_qstring(f->mensaje(msj_tipos_de_letra)));

  ListBox1 = new QListWidget(this);
  ListBox1->setFixedWidth(160);
  GroupBox1 = new QGroupBox(plataforma::a_qstring(f->mensaje(msj_vista_previa)), this);
  Bevel1 = new QFrame(GroupBox1);
  Bevel1->setFrameShape(QFrame::Panel);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setToolTip(plataforma::a_qstring(f->mensaje(msj_clic_para_cambiar)));
  Label1 = new muestra_fuente(Bevel1);
  Label1->setFixedSize(151, 95);
  Label1->setAlignment(Qt::AlignCenter);
  // Without this the label would not paint its Window colour, and the document's background set
  // further down would not show.
  Label1->setAutoFillBackground(true);
  Label1->setCursor(Qt::PointingHandCursor);
  auto* en_bisel = new QVBoxLayout(Bevel1);
  en_bisel->setContentsMargins(2, 2, 2, 2);
  en_bisel->addWidget(Label1);
  auto* en_grupo = new QVBoxLayout(GroupBox1);
  en_grupo->addWidget(Bevel1);

  Aceptar = new QPushButton(rotulo_control(rotulo_aceptar, "Aceptar"), this);
  Cancelar = new QPushButton(rotulo_control(rotulo_cancelar, "Cancelar"), this);
  Aceptar->setAutoDefault(false);
  Cancelar->setAutoDefault(false);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(ListBox1);
  arriba->addWidget(GroupBox1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(Aceptar);
  botones->addWidget(Cancelar);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba);
  todo->addLayout(botones);

  FontDialog1 = new plataforma::TFontDialog(this);
  FontDialog1->MaxFontSize = tam_max_fuente;
  setObjectName(QStringLiteral("Op_fon"));
  ORVA_NOMBRA(ListBox1, GroupBox1, Bevel1, Label1, Aceptar, Cancelar, FontDialog1);

  QPalette p = Label1->palette();
  p.setColor(QPalette::Window, plataforma::a_qcolor(doc_actual ? doc_actual->color_fondo : 0));
  Label1->setPalette(p);
  // The order of these four items must match the cases of fuente_fila, which knows a font by its
  // row number alone.
  ListBox1->addItem(plataforma::a_qstring(f->mensaje(msj_mensajes_cursor)));
  ListBox1->addItem(plataforma::a_qstring(f->mensaje(msj_nombres)));
  ListBox1->addItem(plataforma::a_qstring(f->mensaje(msj_numeros)));
  ListBox1->addItem(plataforma::a_qstring(f->textos_modo[modo_texto]));

  // The row handler isn't connected yet, so the first sample has to be drawn by hand.
  ListBox1->setCurrentRow(0);
  muestra_muestra_fuente();

  for (int i = 0; i < num_fuentes; ++i) fuentes_guardadas[i] = fuente_fila(i);
  ListBox1->setFocus();
  // The list has the focus and gets the keys first; the filter sees Enter before it does.
  ListBox1->installEventFilter(this);

  // The sample follows the row however the row changes (click or arrows).
  plataforma::al_elegir_fila(ListBox1, this, [this] { muestra_muestra_fuente(); });
  connect(Label1, &muestra_fuente::pulsada, this, &TOp_fon::elige_fuente);
  connect(Aceptar, &QPushButton::clicked, this, &TOp_fon::AceptarClick);
  connect(Cancelar, &QPushButton::clicked, this, &TOp_fon::CancelarClick);
}

void TOp_fon::muestra_muestra_fuente() {
  const int fila = plataforma::fila_elegida(ListBox1);
  if (fila < 0) return;
  const plataforma::TFont& fuente = fuente_fila(fila);
  Label1->setFont(plataforma::a_qfont(fuente));
  // Starts from the label's current palette so that the background colour set in the constructor
  // is kept.
  QPalette p = Label1->palette();
  p.setColor(QPalette::WindowText, plataforma::a_qcolor(fuente.Color));
  Label1->setPalette(p);
  Label1->setText(QStringLiteral(" AaBb123"));
}

void TOp_fon::elige_fuente() {
  const int fila = plataforma::fila_elegida(ListBox1);
  if (fila < 0) return;
  // Loaded before each run, so the dialog opens on the row's present font and not on the one
  // chosen last.
  FontDialog1->Font = fuente_fila(fila);
  FontDialog1->Execute();
  // A cancelled dialog hands back the font it was given.
  fuente_fila(fila) = FontDialog1->Font;
  muestra_muestra_fuente();
}

void TOp_fon::AceptarClick() { done(1); }

// All four fonts go back, whichever were changed, before the dialog ends.
void TOp_fon::CancelarClick() {
  for (int i = 0; i < num_fuentes; ++i) fuente_fila(i) = fuentes_guardadas[i];
  done(2);
}

// QDialog's own answer to Esc is reject, which would close the window without putting the fonts
// back.
void TOp_fon::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    CancelarClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool TOp_fon::eventFilter(QObject* o, QEvent* e) {
  if (o == ListBox1 && e->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    // Key_Enter is the one on the number pad. Returning true ends the event here, so neither the
    // list nor the dialog acts on it as well.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      elige_fuente();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

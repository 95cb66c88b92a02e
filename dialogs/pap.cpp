/*
 * Replays a construction by moving one pointer, paso_actual, between paso_inicial and paso_final.
 * A move from a button, the track bar or a timer tick picks the new step and ends in muestra_paso,
 * which draws the figure up to it and brings the buttons, label and title into line. FormShow has
 * to run first, because it sets the step bounds, the bar's range and the interval the handlers
 * rely on. AceptarClick may cut the document's list after the current step, and done brings the
 * whole drawing back through FormClose.
 */
#include "dialogs/pap.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <cstring>

#include "control/construccion.h"
#include "control/controlador.h"
#include "dialogs/avisos.h"
#include "documents/deshacer.h"
#include "documents/rotulos.h"
#include "drawing/redibujo.h"
#include "drawing/redibujo_movimiento.h"
#include "drawing/textos_formulas.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/mensajes.h"
#include "kernel/validacion.h"
#include "mainwindow/vista_form1.h"
#include "platform/cp1252.h"

int num_pasos = 0;
elem* paso_inicial = nullptr;
elem* paso_final = nullptr;
elem* paso_actual = nullptr;
TPaP* PaP = nullptr;

namespace {

// Reads at most n characters, so a slot filled to its end without a terminating zero is still read
// within bounds.
std::string ranura(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

QPushButton* boton_paso(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono, int x) {
  auto* b = new QPushButton(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setIcon(padre->style()->standardIcon(icono));
  b->setGeometry(x, 6, 40, 26);
  // Buttons in a QDialog are auto-default unless told otherwise; with it off on every button here,
  // Enter triggers none of them by default.
  b->setAutoDefault(false);
  b->setEnabled(false);
  return b;
}

}  // namespace

// The result is in milliseconds: row 4 gives 500, row 10 gives 1000 * 10 - 8000 = 2000 and row 13
// gives 5000. Row 14 falls through to 10000, as does any row out of range, such as the -1 of an
// empty selection.
int intervalo_fila(int r) {
  if (r >= 0 && r <= 9) return 100 * (r + 1);
  if (r >= 10 && r <= 13) return 1000 * r - 8000;
  return 10000;
}

void dibuja_paso(elem* paso, int en_movimiento) {
  if (!paso || !bitmap_dibujo) return;
  // Sets animacion_en_curso for this drawing and restores it on either return. The OR keeps a
  // movement already under way marked as such when en_movimiento is 0.
  struct movimiento {
    int antes = animacion_en_curso;
    explicit movimiento(int m) { animacion_en_curso = antes || m; }
    ~movimiento() { animacion_en_curso = antes; }
  } guarda(en_movimiento);
  plataforma::TCanvas* l = bitmap_dibujo->Canvas();
  // The whole figure covers whatever the step alone would have drawn: the
  // last step is drawn once, not twice.
  if (paso == paso_final && paso != paso_inicial) {
    recalcula_y_dibuja(l, nullptr, 0);
    return;
  }
  // The bound is the first element left out, so paso itself is drawn.
  recalcula_y_dibuja(l, paso->sig, 0);
  dibuja_etiquetas(l, paso->sig);
}

// The type is checked first because it indexes the name table; a null or invalid element gives an
// empty string. A function is described by its prefix even if it has a label, and a label takes
// precedence over a text's first line.
std::string descripcion_paso(const elem* e) {
  if (!e || !tipo_valido(e->tipo)) return {};
  const std::string largo = ranura(datos_form1->descripciones_tipo[e->tipo], tam_texto_corto);
  if (e->tipo == k_representacion_funcion) return largo + " " + prefijo_funcion(e->padre1);
  if (const nombre* n = etiqueta_de(e)) return largo + " " + limpia_nombre(n->texto_nombre);
  if (e->tipo == k_texto && e->registro == reg_texto) {
    const texto* t = como<texto>(e);
    const std::string primera = t->lineas.empty() ? std::string() : t->lineas.front();
    return std::string(recorta_blancos(largo)) + ": " + primera;
  }
  return largo + " ";
}

TPaP::TPaP(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("PaP"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(520, 76);
  setModal(true);

  B_Primero = boton_paso(this, "B_Primero", QStyle::SP_MediaSkipBackward, 6);
  B_Unoatras = boton_paso(this, "B_Unoatras", QStyle::SP_MediaSeekBackward, 48);
  B_Unoadel = boton_paso(this, "B_Unoadel", QStyle::SP_MediaSeekForward, 90);
  B_Ultimo = boton_paso(this, "B_Ultimo", QStyle::SP_MediaSkipForward, 132);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(176, 9, 339, 20);
  QFont negrita = Label1->font();
  negrita.setBold(true);
  Label1->setFont(negrita);
  Label1->setAutoFillBackground(true);
  QPalette p = Label1->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(p);

  TB = new QSlider(Qt::Horizontal, this);
  TB->setObjectName(QStringLiteral("TB"));
  TB->setGeometry(6, 40, 200, 30);
  TB->setTickPosition(QSlider::TicksBelow);
  TB->setTickInterval(1);
  // A click in the bar's groove moves by one step, not by Qt's default page of ten.
  TB->setPageStep(1);

  B_anima = new QPushButton(this);
  B_anima->setObjectName(QStringLiteral("B_anima"));
  B_anima->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  B_anima->setCheckable(true);
  B_anima->setAutoDefault(false);
  B_anima->setGeometry(212, 42, 40, 26);

  CB_vanim = new QComboBox(this);
  CB_vanim->setObjectName(QStringLiteral("CB_vanim"));
  CB_vanim->setGeometry(258, 42, 80, 26);
  for (const char* t : {"0.1 s.", "0.2 s.", "0.3 s.", "0.4 s.", "0.5 s.", "0.6 s.", "0.7 s.", "0.8 s.", "0.9 s.",
                        "1.0 s.", "2.0 s.", "3.0 s.", "4.0 s.", "5.0 s.", "10 s."})
    CB_vanim->addItem(QString::fromLatin1(t));

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));

  Aceptar = new QPushButton(QStringLiteral("OK"), this);
  Aceptar->setObjectName(QStringLiteral("Aceptar"));
  Aceptar->setGeometry(350, 42, 80, 26);
  Aceptar->setAutoDefault(false);
  Cancelar = new QPushButton(rotulo_control(rotulo_cancelar, "Cancelar"), this);
  Cancelar->setObjectName(QStringLiteral("Cancelar"));
  Cancelar->setGeometry(434, 42, 80, 26);
  Cancelar->setAutoDefault(false);

  connect(B_Primero, &QPushButton::clicked, this, [this] { B_PrimeroClick(); });
  connect(B_Unoatras, &QPushButton::clicked, this, [this] { B_UnoatrasClick(); });
  connect(B_Unoadel, &QPushButton::clicked, this, [this] { B_UnoadelClick(); });
  connect(B_Ultimo, &QPushButton::clicked, this, [this] { B_UltimoClick(); });
  // Only the user's moves change the step; the code sets the position
  // with the signals blocked.
  connect(TB, &QSlider::valueChanged, this, [this] { TBChange(); });
  // A drag of the track bar draws its steps with the quick strokes; the
  // step it ends on is drawn in full.
  connect(TB, &QSlider::sliderReleased, this, [this] { muestra_paso(); });
  connect(B_anima, &QPushButton::clicked, this, [this] { B_animaClick(); });
  connect(CB_vanim, &QComboBox::activated, this, [this] { CB_vanimChange(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(Aceptar, &QPushButton::clicked, this, [this] { AceptarClick(); });
  connect(Cancelar, &QPushButton::clicked, this, [this] { reject(); });
}

// Without the blocker, valueChanged would run TBChange, which looks the step up again and draws it
// a second time.
void TPaP::pon_tb(int posicion) {
  const QSignalBlocker bloqueo(TB);
  TB->setValue(posicion);
}

// Spontaneous show events come from the window system, for instance when a window is restored;
// they must not send the replay back to its starting step.
void TPaP::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TPaP::FormShow() {
  cerrado_ = false;
  for (QPushButton* b : {Aceptar, B_Primero, B_Unoatras, B_Unoadel, B_Ultimo}) b->installEventFilter(this);
  num_pasos = numero_de_pasos();
  {
    const QSignalBlocker bloqueo(TB);
    TB->setMinimum(1);
    // Kept at 1 or more so that the range stays valid when the document has no steps.
    TB->setMaximum(num_pasos > 1 ? num_pasos : 1);
    TB->setValue(1);
  }
  Timer1->stop();
  {
    const QSignalBlocker bloqueo(CB_vanim);
    CB_vanim->setCurrentIndex(4);
  }
  // Called by hand because setting the index in code does not emit activated. It also moves the
  // focus to OK, so the final choice of focus has to come later.
  CB_vanimChange();
  paso_final = paso_anterior(nullptr);
  paso_inicial = primer_paso(doc_actual ? doc_actual->primero() : nullptr);
  if (datos_form1->pap_desde_primero) {
    paso_actual = paso_inicial;
  } else {
    paso_actual = paso_final;
    pon_tb(num_pasos);
  }
  muestra_paso();
  // Comes after muestra_paso, since a disabled button cannot take the focus. With a single step
  // all four arrows are disabled and Cancelar gets it; otherwise it goes to the arrow that leads
  // away from the opening step.
  if (paso_inicial == paso_final) Cancelar->setFocus();
  else if (datos_form1->pap_desde_primero) B_Unoadel->setFocus();
  else B_Unoatras->setFocus();
}

void TPaP::muestra_paso() {
  // The replay holds element pointers only while it is open and modal, but
  // a step that is no longer in the document is never drawn or described.
  if (!paso_actual || !en_documento_actual(paso_actual)) return;
  dibuja_paso(paso_actual, Timer1->isActive() || TB->isSliderDown());
  repinta();
  // The list holds the current step alone, closed by a null entry, and is filled before parpadea
  // is called.
  lista_excluidos[0] = paso_actual;
  lista_excluidos[1] = nullptr;
  construccion::parpadea();
  Label1->setText(plataforma::a_qstring(descripcion_paso(paso_actual)));
  B_Primero->setEnabled(paso_actual != paso_inicial);
  B_Unoatras->setEnabled(paso_actual != paso_inicial);
  B_Ultimo->setEnabled(paso_actual != paso_final);
  B_Unoadel->setEnabled(paso_actual != paso_final);
  // With a single step both comparisons hold, and the title for the first one wins.
  if (paso_actual == paso_inicial) {
    setWindowTitle(QStringLiteral("  ") + plataforma::a_qstring(datos_form1->mensaje(msj_primer_elemento)));
  } else if (paso_actual == paso_final) {
    // The drawing of the last step (dibuja_paso) showed what stands after
    // the last counting step too.
    setWindowTitle(QStringLiteral("  ") + plataforma::a_qstring(datos_form1->mensaje(msj_ultimo_elemento)));
  } else {
    setWindowTitle(QStringLiteral(" "));
  }
}

void TPaP::B_PrimeroClick() {
  if (paso_actual == paso_inicial) return;
  paso_actual = paso_inicial;
  pon_tb(1);
  muestra_paso();
}

void TPaP::B_UnoatrasClick() {
  if (paso_actual == paso_inicial) return;
  paso_actual = paso_anterior(paso_actual);
  pon_tb(TB->value() - 1);
  muestra_paso();
}

// Also run by each timer tick. At the last step it returns without stopping the timer, so moving
// back while it runs lets the replay go on. Membership in the document is checked before sig is
// read.
void TPaP::B_UnoadelClick() {
  if (!paso_inicial || paso_actual == paso_final || !paso_actual || !en_documento_actual(paso_actual)) return;
  // Starts at the next list element but stops only at one that counts as a step, so the bar moves
  // by one even when several elements are passed over.
  paso_actual = primer_paso(paso_actual->sig);
  pon_tb(TB->value() + 1);
  muestra_paso();
}

void TPaP::B_UltimoClick() {
  if (paso_actual == paso_final) return;
  paso_actual = paso_final;
  pon_tb(num_pasos);
  muestra_paso();
}

void TPaP::TBChange() {
  paso_actual = paso_n(TB->value());
  muestra_paso();
}

void TPaP::B_animaClick() {
  // The button has already toggled when clicked arrives, so checked means start. The first advance
  // comes one full interval later.
  if (B_anima->isChecked()) {
    Timer1->start();
    return;
  }
  Timer1->stop();
  // The replay stops on a step drawn with the quick strokes: draw it in full.
  muestra_paso();
}

void TPaP::CB_vanimChange() {
  Aceptar->setFocus();
  Timer1->setInterval(intervalo_fila(CB_vanim->currentIndex()));
}

void TPaP::Timer1Timer() { B_UnoadelClick(); }

void TPaP::AceptarClick() {
  // Stopped before the question, because the message box runs its own event loop and a tick there
  // would move paso_actual.
  Timer1->stop();
  if (paso_actual != paso_final && paso_actual && en_documento_actual(paso_actual)) {
    const auto r = aviso_orva(ventana_principal(), datos_form1->mensaje(msj_mantener_paso), QMessageBox::Question,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (r == QMessageBox::Yes) {
      // The undo state has to be saved before the first element is removed.
      guarda_deshacer();
      doc_actual->modificado = 1;
      // In list order, whatever the kind or visibility: labels and hidden
      // elements made later go too.
      while (elem* s = paso_actual->sig) {
        elimina_elemento(s);
        if (paso_actual->sig == s) break;  // not removed: never loop on it
      }
      doc_actual->ultimo() = paso_actual;
      paso_actual->sig = nullptr;
    }
  }
  accept();
}

void TPaP::AceptarKeyPress(char& Key) {
  if (Key == 27) close();
}

bool TPaP::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape) {
      char c = 27;
      AceptarKeyPress(c);
      // Consumes the key, so QDialog does not handle the same Esc again.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void TPaP::done(int r) {
  FormClose();
  QDialog::done(r);
}

// Runs once per showing: cerrado_ blocks a second pass until FormShow clears it.
void TPaP::FormClose() {
  if (cerrado_) return;
  cerrado_ = true;
  Timer1->stop();
  if (ventana_principal()) control().reinicia_construccion(true);
  recalcula_dibuja_y_repinta(0);
}

/*
 * Edits a parameter of the figure in place and keeps a copy of its value and range from the moment
 * of opening. Typed text reaches the parameter through aplica_param, on OK, on Enter or when the
 * track bar is entered; track bar moves write the value directly. The copy serves to undo
 * everything on Esc, to recover from invalid text at the track bar, and to decide at closing
 * whether the document changed. The element is looked up again through editado() at each use, and
 * nothing is written when that gives null.
 */
#include "dialogs/v_ed_param.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <cmath>
#include <string>

#include "dialogs/v_calc.h"
#include "dialogs/avisos.h"
#include "kernel/mensajes.h"
#include "kernel/numeros.h"
#include "drawing/redibujo.h"
#include "drawing/textos_formulas.h"
#include "kernel/listas.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/evaluacion.h"
#include "mainwindow/vista_form1.h"
#include "platform/cp1252.h"

namespace {

QLineEdit* campo(QWidget* padre, const char* nombre, const QColor& color, int x) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(QString::fromLatin1(nombre));
  QFont f = e->font();
  f.setBold(true);
  e->setFont(f);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, Qt::black);
  p.setColor(QPalette::Text, color);
  e->setPalette(p);
  e->setGeometry(x, 2, 70, 22);
  return e;
}

std::string dos_decimales(double v) { return texto_fijo(v, 2); }

}  // namespace

TV_ed_param::TV_ed_param(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("V_ed_param"));
  setModal(true);
  setFixedSize(644, 26);
  Ed_p = campo(this, "Ed_p", Qt::white, 2);
  TB = new QSlider(Qt::Horizontal, this);
  TB->setObjectName(QStringLiteral("TB"));
  TB->setRange(0, pasos);
  TB->setTickPosition(QSlider::NoTicks);
  TB->setFocusPolicy(Qt::StrongFocus);
  TB->setGeometry(74, 2, 390, 22);
  Ed_a = campo(this, "Ed_a", Qt::cyan, 466);
  Ed_b = campo(this, "Ed_b", Qt::cyan, 538);
  Bot_ok = new QPushButton(QStringLiteral("OK"), this);
  Bot_ok->setObjectName(QStringLiteral("Bot_ok"));
  Bot_ok->setAutoDefault(false);
  Bot_ok->setGeometry(610, 2, 32, 22);

  // textChanged also fires when the code calls setText, so these flags rise then too; textEdited,
  // used for tecleado_, reports the user's typing alone.
  connect(Ed_p, &QLineEdit::textChanged, this, [this] { cambiado_p = 1; });
  connect(Ed_a, &QLineEdit::textChanged, this, [this] { cambiado_a = 1; });
  connect(Ed_b, &QLineEdit::textChanged, this, [this] { cambiado_b = 1; });
  for (QLineEdit* e : {Ed_p, Ed_a, Ed_b}) connect(e, &QLineEdit::textEdited, this, [this] { tecleado_ = true; });
  // Positions set by the code go in with the signals blocked, so only the
  // user's moves reach the handler.
  connect(TB, &QSlider::valueChanged, this, &TV_ed_param::TBChange);
  // The track bar takes the typed fields as it is entered, before it moves.
  // The wheel moves it without giving it the focus: a user's move that
  // comes while typed fields wait takes them first, as entering would have.
  // (The action comes before the new position.)
  connect(TB, &QSlider::actionTriggered, this, [this] {
    if (tecleado_) TBEnter();
  });
  connect(Bot_ok, &QPushButton::clicked, this, &TV_ed_param::Bot_okClick);
  for (QWidget* w : {static_cast<QWidget*>(Ed_p), static_cast<QWidget*>(Ed_a), static_cast<QWidget*>(Ed_b),
                     static_cast<QWidget*>(TB), static_cast<QWidget*>(Bot_ok)})
    w->installEventFilter(this);
}

TV_ed_param::~TV_ed_param() { ventanas.barra_parametro_abierta = 0; }

int TV_ed_param::posicion_de(double x, double a, double b) {
  // Written as a negation so that a NaN also gives -1; so does any x when a > b.
  if (!(a <= x && x <= b)) return -1;
  // An empty range would divide by zero below.
  if (b == a) return 0;
  // For x = 0 in [-1, 3] this is 1 / 4 * 1000 = 250. The fraction is dropped, so a position does
  // not always lead back to the exact value.
  return static_cast<int>(std::trunc((x - a) / (b - a) * pasos));
}

double TV_ed_param::valor_de(int posicion, double a, double b) { return a + (b - a) * posicion / pasos; }

parametro* TV_ed_param::editado() const {
  // The kind is checked before the cast, and the element must still belong to the current
  // document.
  if (!parametro_editado || parametro_editado->registro != reg_parametro || !en_documento_actual(parametro_editado))
    return nullptr;
  return como<parametro>(parametro_editado);
}

void TV_ed_param::redibuja() {
  recalcula_dibuja_y_repinta(0);
}

void TV_ed_param::muestra_valores() {
  const parametro* p = editado();
  if (!p) return;
  Ed_p->setText(plataforma::a_qstring(dos_decimales(p->x)));
  Ed_a->setText(plataforma::a_qstring(dos_decimales(p->minimo)));
  Ed_b->setText(plataforma::a_qstring(dos_decimales(p->maximo)));
}

void TV_ed_param::pon_barra() {
  const parametro* p = editado();
  if (!p) return;
  const int pos = posicion_de(p->x, p->minimo, p->maximo);
  if (pos < 0) return;
  // Without the block, TBChange would overwrite the value with the one of the truncated position:
  // 1/3 in [0, 1] sits at 333 and would become 0.333.
  const QSignalBlocker bloqueo(TB);
  TB->setValue(pos);
}

void TV_ed_param::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, as after minimising; running FormShow then
  // would replace the saved values with edited ones.
  if (!e->spontaneous()) FormShow();
}

void TV_ed_param::FormShow() {
  ventanas.barra_parametro_abierta = 1;
  coloca_barra_inferior(this);
  std::string titulo = datos_form1->mensaje(msj_modificar_parametro);
  parametro* p = editado();
  if (p && p->etiqueta && p->etiqueta->registro == reg_nombre)
    titulo += " " + limpia_nombre(como<nombre>(p->etiqueta)->texto_nombre);
  setWindowTitle(plataforma::a_qstring(titulo));
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();
  Bot_ok->setFocus();
  if (!p) return;
  // Must be taken before any edit, since Esc, TBEnter and FormClose all rely on it.
  valor_guardado = p->x;
  a_guardado = p->minimo;
  b_guardado = p->maximo;
  muestra_valores();
  pon_barra();
  // Filling the fields has just raised the flags. Left up, they would make OK store the
  // two-decimal text, turning an untouched 0.12345 into 0.12.
  cambiado_p = cambiado_a = cambiado_b = 0;
}

void TV_ed_param::TBChange() {
  parametro* p = editado();
  if (!p) return;
  cambiado_p = cambiado_a = cambiado_b = 0;
  // Uses the range stored in the parameter, not the text of the fields: position 500 in [2, 6]
  // gives 4.
  p->x = valor_de(TB->value(), p->minimo, p->maximo);
  Ed_p->setText(plataforma::a_qstring(dos_decimales(p->x)));
  redibuja();
}

void TV_ed_param::TBEnter() {
  tecleado_ = false;
  if (aplica_param(false)) return;
  parametro* p = editado();
  if (!p) return;
  // aplica_param may have stored some fields before it met the invalid one, so all three go back
  // to their values at opening, and the texts with them.
  p->x = valor_guardado;
  p->minimo = a_guardado;
  p->maximo = b_guardado;
  muestra_valores();
}

int TV_ed_param::aplica_param(bool con_mensajes) {
  parametro* p = editado();
  if (!p) return 0;
  struct campo_valor {
    int32_t bandera;
    QLineEdit* ed;
    double* destino;
  };
  const campo_valor campos[3] = {{cambiado_p, Ed_p, &p->x}, {cambiado_a, Ed_a, &p->minimo},
                                 {cambiado_b, Ed_b, &p->maximo}};
  // Goes in the order value, minimum, maximum and stops at the first invalid text; fields before
  // it are already stored. Unchanged fields are skipped and so keep their full precision.
  for (const campo_valor& c : campos) {
    if (!c.bandera) continue;
    std::string t = plataforma::de_qstring(c.ed->text());
    double v = 0.0;
    if (!evalua_constante(t, v)) {
      if (con_mensajes) {
        aviso_orva(this, datos_form1->mensaje(msj_datos_no_validos), QMessageBox::Warning);
        c.ed->setFocus();
      }
      return 0;
    }
    *c.destino = v;
  }
  // Not done for TBEnter: during a track bar action, setting the position here would discard the
  // user's move.
  if (con_mensajes) pon_barra();
  return 1;
}

void TV_ed_param::Bot_okClick() {
  if (!aplica_param(true)) return;
  redibuja();
  close();
}

void TV_ed_param::FormKeyPress(int tecla) {
  if (tecla == 27) {
    if (parametro* p = editado()) {
      // Restored before the redraw, so the figure returns to its first state. This also undoes
      // values applied earlier with Enter, which leaves the saved copy alone.
      p->x = valor_guardado;
      p->minimo = a_guardado;
      p->maximo = b_guardado;
    }
    redibuja();
    close();
  } else if (tecla == 13) {
    if (aplica_param(true)) redibuja();
  }
}

void TV_ed_param::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape: FormKeyPress(27); return;
    case Qt::Key_Return: case Qt::Key_Enter: FormKeyPress(13); return;
    default: QDialog::keyPressEvent(e);
  }
}

// Keys are seen by the bar before its controls; the track bar's focus
// applies the typed fields first.
bool TV_ed_param::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Escape) {
      FormKeyPress(27);
      // Consuming the key stops QDialog from handling it a second time.
      return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      FormKeyPress(13);
      return true;
    }
  } else if (e->type() == QEvent::FocusIn && o == TB) {
    TBEnter();
  }
  return QDialog::eventFilter(o, e);
}

void TV_ed_param::FormClose() {
  ventanas.barra_parametro_abierta = 0;
  const parametro* p = editado();
  // After Esc the values are exact copies of the saved ones, so the document is not marked.
  if (p && doc_actual && (p->x != valor_guardado || p->minimo != a_guardado || p->maximo != b_guardado))
    doc_actual->modificado = 1;
}

void TV_ed_param::done(int r) {
  // OK, Esc and the close box all end here through close(). The flag makes the closing work run
  // once and is not lowered again, so another opening needs a new object.
  if (!cerrado_) {
    cerrado_ = true;
    FormClose();
  }
  QDialog::done(r);
}

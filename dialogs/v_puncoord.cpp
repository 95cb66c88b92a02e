/*
 * Turns two typed expressions into a point of the current document. The event filter on the
 * controls sends Enter to B_repClick and Escape to reject; B_repClick checks the input, converts
 * polar values, then moves the edited point or creates a new one, redraws and empties the fields
 * for the next pair. Between presses the dialog keeps the axes, the point still to be moved and
 * the count of accepted presses, which decides when the undo state is saved.
 */
#include "dialogs/v_puncoord.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialogs/avisos.h"
#include "documents/deshacer.h"
#include "kernel/mensajes.h"
#include "kernel/numeros.h"
#include "drawing/redibujo.h"
#include "kernel/constantes.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/evaluacion.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "mainwindow/vista_form1.h"
#include "platform/cp1252.h"

TV_puncoord* V_puncoord = nullptr;

namespace {

// Copies a fixed-size text slot up to its first zero byte, or all n bytes when it has none, so a
// completely full slot is not read past its end.
std::string ranura(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

}  // namespace

TV_puncoord::TV_puncoord(QWidget* owner, elem* punto) : QDialog(owner), punto_editado(punto) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setObjectName(QStringLiteral("V_puncoord"));
  setFixedSize(321, 68);
  setModal(true);

  const auto etiqueta = [this](const char* nombre, const QString& t, int x) {
    auto* l = new QLabel(t, this);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(x, 8, 14, 22);
    return l;
  };
  const auto campo = [this](const char* nombre, int x) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setGeometry(x, 6, 100, 26);
    QFont f = e->font();
    f.setPixelSize(19);
    e->setFont(f);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    e->setPalette(p);
    return e;
  };
  Lab_pizq = etiqueta("Lab_pizq", QStringLiteral("("), 6);
  Ed_cx = campo("Ed_cx", 18);
  Lab_coma = etiqueta("Lab_coma", QStringLiteral(","), 121);
  Ed_cy = campo("Ed_cy", 132);
  Lab_pder = etiqueta("Lab_pder", QStringLiteral(")"), 235);
  Lab_gr = new QLabel(QStringLiteral("\u00B0 )"), this);
  Lab_gr->setObjectName(QStringLiteral("Lab_gr"));
  Lab_gr->setGeometry(235, 8, 24, 22);
  // Lab_gr lies over Lab_pder at the same left edge; its filled background hides the plain bracket
  // beneath when it is shown.
  Lab_gr->setAutoFillBackground(true);
  Lab_gr->hide();

  B_ok = new QPushButton(QStringLiteral("OK"), this);
  B_ok->setObjectName(QStringLiteral("B_ok"));
  B_ok->setGeometry(262, 6, 54, 26);
  B_rep = new QPushButton(this);
  B_rep->setObjectName(QStringLiteral("B_rep"));
  B_rep->setGeometry(6, 38, 100, 26);
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::StyledPanel);
  Bevel1->setGeometry(112, 36, 204, 30);
  RB_rec = new QRadioButton(Bevel1);
  RB_rec->setObjectName(QStringLiteral("RB_rec"));
  RB_rec->setGeometry(4, 4, 98, 22);
  RB_pol = new QRadioButton(Bevel1);
  RB_pol->setObjectName(QStringLiteral("RB_pol"));
  RB_pol->setGeometry(104, 4, 98, 22);
  // Enter is handled by eventFilter; a default button would compete with it.
  for (QPushButton* b : {B_ok, B_rep}) b->setAutoDefault(false);

  if (datos_form1) {
    setWindowTitle(plataforma::a_qstring(ranura(datos_form1->textos_modo[modo_representar_puntos], tam_texto_corto)));
    B_rep->setText(plataforma::a_qstring(ranura(datos_form1->nombres_clase[clase_punto], tam_texto_corto)));
    RB_rec->setText(plataforma::a_qstring(ranura(datos_form1->mensaje(msj_rectangulares), tam_mensaje)));
    RB_pol->setText(plataforma::a_qstring(ranura(datos_form1->mensaje(msj_polares), tam_mensaje)));
  }
  // This comes after the captions are set, because the widths are measured from them.
  ajusta_rotulos();
  RB_rec->setChecked(true);
  if (punto_editado) {
    Ed_cx->setText(plataforma::a_qstring(texto_fijo(punto_editado->x2, 4)));
    Ed_cy->setText(plataforma::a_qstring(texto_fijo(punto_editado->y2, 4)));
  }
  // New points go on the axes of the point being edited, else on the axes
  // the tool was given (none when its button opened the dialog directly).
  ejes_ = punto_editado ? punto_editado->padre1 : elem_nuevo ? elem_nuevo->padre1 : nullptr;

  // B_ok only closes: coordinates still in the fields are not used, and points already made stay.
  connect(B_ok, &QPushButton::clicked, this, &TV_puncoord::reject);
  connect(B_rep, &QPushButton::clicked, this, &TV_puncoord::B_repClick);
  // Keys go to the control with the focus, so each of them needs the filter. Enter therefore makes
  // a point even when B_ok has the focus.
  for (QWidget* w : {static_cast<QWidget*>(Ed_cx), static_cast<QWidget*>(Ed_cy), static_cast<QWidget*>(B_ok),
                     static_cast<QWidget*>(B_rep), static_cast<QWidget*>(RB_rec), static_cast<QWidget*>(RB_pol)})
    w->installEventFilter(this);
  Ed_cx->setFocus();
}

void TV_puncoord::ajusta_rotulos() {
  // The bottom row grows to hold its captions in the window's font (the
  // language files may make them longer than the layout's), and the window
  // with it.
  const auto ancho = [](QWidget* w, int minimo) { return std::max(minimo, w->sizeHint().width()); };
  B_rep->setGeometry(6, 38, ancho(B_rep, 100), 26);
  RB_rec->setGeometry(4, 4, ancho(RB_rec, 98), 22);
  // Each control is placed from the one before it, so the order matters. QRect::right() is x +
  // width - 1: with RB_rec at 4 and 98 wide it gives 101, and RB_pol starts at 104.
  RB_pol->setGeometry(RB_rec->geometry().right() + 3, 4, ancho(RB_pol, 98), 22);
  Bevel1->setGeometry(B_rep->geometry().right() + 7, 36, RB_pol->geometry().right() + 5, 30);
  // With all minimum widths, Bevel1 starts at 112 and is 206 wide, its right edge is 317, and the
  // window becomes 323 wide.
  setFixedSize(std::max(321, Bevel1->geometry().right() + 6), 68);
}

bool TV_puncoord::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    if (o == RB_pol) RB_polEnter();
    else if (o == RB_rec) RB_recEnter();
  } else if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Escape) {
      reject();
      // Returning true stops the key here, so neither the control nor QDialog handles it a second
      // time.
      return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      B_repClick();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void TV_puncoord::reject() { done(2); }

void TV_puncoord::RB_polEnter() { Lab_gr->show(); Lab_gr->raise(); }
void TV_puncoord::RB_recEnter() { Lab_gr->hide(); }

void TV_puncoord::B_repClick() {
  std::string tx = plataforma::de_qstring(Ed_cx->text());
  std::string ty = plataforma::de_qstring(Ed_cy->text());
  double u = 0.0, v = 0.0;
  // Both values are checked before anything changes: a bad entry leaves the document, the undo
  // state and the typed texts as they were.
  if (!evalua_constante(tx, u) || !evalua_constante(ty, v)) {
    aviso_orva(this, datos_form1 ? ranura(datos_form1->mensaje(msj_datos_no_validos), tam_mensaje) : std::string(), QMessageBox::Warning);
    Ed_cx->setFocus();
    return;
  }
  if (!doc_actual) return;
  // The undo state is saved once, at the first accepted press and before the change it must take
  // back. Later presses add to the same step; saving at each one would split them.
  if (++puntos_hechos == 1) guarda_deshacer();
  if (RB_pol->isChecked()) {
    const double a = v / grados_por_radian;
    // The radius is copied first because u is overwritten before v is computed. For r = 10 and 30
    // degrees, u becomes about 8.66 and v becomes 5.
    const double r = u;
    u = r * std::cos(a);
    v = r * std::sin(a);
  }
  // The point may have left the document since the dialog opened; the press then makes a new point
  // instead of writing to the old one.
  if (punto_editado && !en_documento_actual(punto_editado)) punto_editado = nullptr;
  if (punto_editado) {
    punto_editado->x2 = u;
    punto_editado->y2 = v;
    // Forgetting the point here makes the next press create one rather than move this one again.
    punto_editado = nullptr;
    // Moving a point is a change to the document like making one.
    doc_actual->modificado = 1;
  } else {
    if (!en_documento_actual(ejes_)) ejes_ = nullptr;
    // The axes found or made are kept in ejes_, so later points share them. If it is still null
    // afterwards, no point is made.
    if (!ejes_) busca_o_crea_ejes(ejes_, 1);
    if (ejes_) {
      elem t;
      t.tipo = k_punto_representado;
      t.padre1 = ejes_;
      t.x2 = u;
      t.y2 = v;
      t.subtipo = -1;
      t.estilo = -1;
      crea_elemento(&t);
    }
  }
  recalcula_dibuja_y_repinta(0);
  Ed_cx->clear();
  Ed_cy->clear();
  Ed_cx->setFocus();
}

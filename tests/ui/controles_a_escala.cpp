// Every control of every secondary window within reach at the display scales
// a desktop offers: each window as a user opens it and in each state that
// shows or hides some of its controls (the element editor on one element of
// every kind, each row of the appearance options, each tab of a window with
// tabs, the calculator for a calculation and for a function, the point by
// coordinates in both systems). Many of these controls share a place and
// only the one the state asks for may show there. Each scale runs the case
// below in a process of its own.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <set>
#include <string>
#include <vector>

#include "a_escala.h"
#include "cada_ventana.h"
#include "dialogs/edit_elem.h"
#include "dialogs/op_aspecto.h"
#include "dialogs/v_puncoord.h"
#include "documento_prueba.h"
#include "platform/ui/flechas.h"

namespace {

// What a user points at: buttons, fields, lists, sliders, tab bars. Qt's own
// pieces inside them are theirs; labels and frames are not worked.
bool es_control(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w) ||
         qobject_cast<const plataforma::TUpDown*>(w) ||
         (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

void controles_vistos(QWidget* w, std::vector<QWidget*>& v) {
  for (QObject* o : w->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (!c || c->isWindow() || !c->isVisible()) continue;
    if (es_control(c)) v.push_back(c);
    else controles_vistos(c, v);
  }
}

void mira_controles(QWidget* ventana, const std::string& estado) {
  std::vector<QWidget*> v;
  controles_vistos(ventana, v);
  for (QWidget* c : v)
    EXPECT_TRUE(al_alcance(ventana, c)) << estado << ": " << c->objectName().toStdString() << " ("
                                        << c->metaObject()->className() << ")";
}

// The window as it opened, then in each state a user can put it in that
// shows other controls.
void mira_estados(QWidget* w, const std::string& nombre) {
  mira_controles(w, nombre);
  for (QTabWidget* t : w->findChildren<QTabWidget*>()) {
    if (!t->isVisible()) continue;
    for (int i = 0; i < t->count(); ++i) {
      usuario::clic(t->tabBar(), t->tabBar()->tabRect(i).center());
      mira_controles(w, nombre + ", tab " + std::to_string(i));
    }
  }
  if (auto* a = qobject_cast<TOp_aspecto*>(w)) {
    a->ComboBox1->setFocus();
    QTest::keyClick(a->ComboBox1, Qt::Key_Home);
    for (int i = 0; i < a->ComboBox1->count(); ++i) {
      if (i > 0) QTest::keyClick(a->ComboBox1, Qt::Key_Down);
      EXPECT_EQ(a->ComboBox1->currentIndex(), i);
      mira_controles(w, nombre + ", row " + std::to_string(i));
    }
  }
  if (auto* p = qobject_cast<TV_puncoord*>(w)) {
    usuario::clic(p->RB_pol, p->RB_pol->rect().center());
    mira_controles(w, nombre + ", polar");
    usuario::clic(p->RB_rec, p->RB_rec->rect().center());
    mira_controles(w, nombre + ", rectangular");
  }
}

}  // namespace

// Run only by the case below, in a process with the scale and the screen set.
TEST(ControlesEnEstaPantalla, DISABLED_CadaControlAlAlcance) {
  const double escala = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), std::lround(ancho_fisico / escala))
      << "the screen and scale of the environment";
  construccion_prueba v;
  const std::set<std::string> vistas = abre_cada_ventana(v, [&](QWidget* w) {
    if (w != v.f.get()) mira_estados(w, w->metaObject()->className());
  });
  EXPECT_EQ(vistas, todas_las_ventanas);

  // The calculator of the function tool shows the function's own buttons.
  ASSERT_TRUE(usuario::elige_item(v.f.get(), v.f->M_N_funcion));
  ASSERT_TRUE(v.f->V_calc && v.f->V_calc->isVisible());
  mira_estados(v.f->V_calc, "TV_calc, function");
  usuario::clic(v.boton("Sel"), v.boton("Sel")->rect().center());

  // The element editor on one element of every kind a list holds, opened as
  // the user opens it: a right click of the move tool.
  usuario::tecla(v.f.get(), Qt::Key_N, Qt::ControlModifier);
  llena_documento_completo();
  pon_ventana(doc_actual, 0);
  recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  std::set<int> tipos, editados;
  elem* editado = nullptr;
  respuestas_modales r;
  r.otra = [&](QWidget* w) {
    std::string nombre = w->metaObject()->className();
    if (qobject_cast<TEdit_elem*>(w)) {
      editados.insert(editado->tipo);
      nombre += " on kind " + std::to_string(editado->tipo);
    }
    mira_estados(w, nombre);
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  };
  v.herramienta(modo_mover);
  for (elem* e : v.lista()) {
    editado = e;
    if (e->tipo != k_texto) tipos.insert(e->tipo);
    elem_bajo_cursor[0] = e;
    elem_bajo_cursor[1] = nullptr;
    num_bajo_cursor = 1;
    hay_bajo_cursor = 1;
    varios_bajo_cursor = 0;
    QTest::mouseClick(v.f->cliente, Qt::RightButton, Qt::NoModifier, v.pixel({300, -250}));
  }
  EXPECT_EQ(editados, tipos) << "the editor opened on every element but the text";
  EXPECT_GT(tipos.size(), 60u);
}

class ControlesAEscala : public ::testing::TestWithParam<double> {};

TEST_P(ControlesAEscala, CadaControlAlAlcance) {
  corre_a_escala(GetParam(), "ControlesEnEstaPantalla.DISABLED_CadaControlAlAlcance");
}

INSTANTIATE_TEST_SUITE_P(Escalas, ControlesAEscala, ::testing::Values(1.0, 1.5, 2.0), nombre_escala);

// The calculator window and the calculator tools, driven as a user does:
// tool buttons, typing, the window's buttons, clicks on the figure, the press
// on the result and the drag into the drawing, the double click that reopens
// a calculation.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <string>

#include "construccion_prueba.h"
#include "dialogs/v_calc.h"
#include "drawing/deteccion.h"
#include "eventos_usuario.h"
#include "kernel/listas.h"
#include "modales.h"

namespace {

struct calculadora : construccion_prueba {
  respuestas_modales modales;
  TV_calc* c = f->V_calc;

  void teclea(const std::string& t) { QTest::keyClicks(c->Ed_expr, QString::fromLatin1(t.c_str())); }
  void enter() { QTest::keyClick(c->Ed_expr, Qt::Key_Return); }
  std::string expr() const { return c->expresion(); }
  std::string res() const { return c->resultado(); }
  // A click on the middle of a number's or a function's text, through the
  // hit test.
  void clic_texto(elem* e) {
    punto a, b;
    if (clase_de(e) == clase_funcion) rect_funcion(e, a, b);
    else rect_numero(e, a, b);
    clic((a.x + b.x) / 2, (a.y + b.y) / 2);
  }
  elem* parametro_en(double v, double x, double y) {
    valor_resultado = v;
    elem* p = crea(k_parametro);
    p->x2 = x;
    p->y2 = y;
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    return p;
  }
  // The press on the result field and a drag on to world point (x, y).
  elem* coloca(double x, double y) {
    const size_t antes = cuantos();
    QTest::mousePress(c->Ed_result, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    if (cuantos() == antes) return nullptr;
    elem* e = elem_bajo_cursor[0];
    QTest::mouseMove(f->cliente, pixel({x, y}));
    QTest::mouseRelease(f->cliente, Qt::LeftButton, Qt::NoModifier, pixel({x, y}));
    return e;
  }
  std::string mensaje(int n) const { return f->mensaje(n); }
};

TEST(Calculadora, ExpresionesTecleadasDanSuResultadoOSuMensaje) {
  struct caso {
    const char* tecleado;
    const char* resultado;  // shown in the result field
    int mensaje;            // 0: no box
  } casos[] = {
      {"2^3^2", "64.0000", 0},
      {"   1 + 2  ", "3.0000", 0},
      {"sqr(2)", "1.4142", 0},
      {"1/0", "no existente", 0},  // a calculation without value can still be placed
      {"a+1", "", 1018},           // no variable picked
      {"sin(", "", 1018},
      {"f1(2)", "", 1018},  // no function picked
      {"x+1", "", 1018},    // the variable of a function form
      {"", "", 0},
  };
  calculadora v;
  v.f->CalcularClick(nullptr);
  ASSERT_TRUE(v.c->isVisible());
  for (const caso& k : casos) {
    SCOPED_TRACE(k.tecleado);
    v.c->B_CClick();
    v.modales.mensajes.clear();
    v.teclea(k.tecleado);
    v.enter();
    EXPECT_EQ(v.res(), k.resultado);
    if (k.mensaje) {
      ASSERT_EQ(v.modales.mensajes.size(), 1u);
      EXPECT_EQ(v.modales.mensajes[0], v.mensaje(k.mensaje));
      EXPECT_EQ(v.modales.iconos[0], QMessageBox::Warning);
      EXPECT_EQ(resultado_listo, 0);
      // The expression stays for the user to mend.
      EXPECT_EQ(v.c->focusWidget(), v.c->Ed_expr);
      EXPECT_FALSE(v.expr().empty());
    } else {
      EXPECT_TRUE(v.modales.mensajes.empty());
      EXPECT_EQ(resultado_listo, *k.resultado ? 1 : 0);
    }
  }
  // Trimmed: the blanks at the ends go, those inside stay.
  v.c->B_CClick();
  v.teclea("  1 + 2  ");
  v.enter();
  EXPECT_EQ(v.expr(), "1 + 2");
}

TEST(Calculadora, LosLimitesDeLongitudTecleadosEInsertados) {
  calculadora v;
  v.f->CalcularClick(nullptr);
  // Typing stops at 100 characters.
  v.teclea(std::string(105, '1'));
  EXPECT_EQ(v.expr().size(), 100u);
  // 100 characters without blanks: the kernel refuses them.
  v.enter();
  ASSERT_EQ(v.modales.mensajes.size(), 1u);
  EXPECT_EQ(v.modales.mensajes[0], v.mensaje(1018));
  // A button puts in more than typing may: 101 characters, its own message.
  v.c->Ed_expr->setCursorPosition(100);
  v.c->B_mas->click();
  EXPECT_EQ(v.expr().size(), 101u);
  v.enter();
  ASSERT_EQ(v.modales.mensajes.size(), 2u);
  EXPECT_EQ(v.modales.mensajes[1], v.mensaje(1017));
  // Inserted text is never cut, however long it grows.
  for (int i = 0; i < 60; ++i) v.c->B_sqr->click();
  EXPECT_EQ(v.expr().size(), 101u + 60 * 5);
  v.enter();
  EXPECT_EQ(v.modales.mensajes.back(), v.mensaje(1017));
  // Just under the limit with blanks: trimmed to 99, and valid.
  v.c->B_CClick();
  v.teclea(" " + std::string(97, '1') + "+2");
  v.enter();
  EXPECT_EQ(resultado_listo, 1);
}

TEST(Calculadora, LosBotonesInsertanEnElCursor) {
  calculadora v;
  v.f->CalcularClick(nullptr);
  v.teclea("2*");
  v.c->B_sqr->click();
  EXPECT_EQ(v.expr(), "2*sqr()");
  EXPECT_EQ(v.c->Ed_expr->cursorPosition(), 6);
  v.c->B_CClick();
  v.teclea("2*x");
  v.c->Ed_expr->setCursorPosition(2);
  v.c->B_sqr->click();
  EXPECT_EQ(v.expr(), "2*sqr(x");
  EXPECT_EQ(v.c->Ed_expr->cursorPosition(), 6);
  // "arc" serves one trigonometric button, then releases.
  v.c->B_CClick();
  v.c->B_arc->click();
  v.c->B_sen->click();
  EXPECT_EQ(v.expr(), "asin()");
  EXPECT_FALSE(v.c->B_arc->isChecked());
  v.c->Ed_expr->setCursorPosition(static_cast<int>(v.expr().size()));
  v.c->B_sen->click();
  EXPECT_EQ(v.expr(), "asin()sin()");
  v.c->B_CClick();
  for (QPushButton* b : {v.c->B_pi, v.c->B_div, v.c->B_p_izq, v.c->B_mas, v.c->B_p_der, v.c->B_pot}) b->click();
  // The opening parenthesis brought its closing one; the caret stayed inside.
  EXPECT_EQ(v.expr(), "pi/(+)^)");
}

TEST(Calculadora, LasElecciones) {
  calculadora v;
  elem* p[23];
  for (int i = 0; i < 23; ++i) p[i] = v.parametro_en(i, -400 + (i % 6) * 130, 250 - (i / 6) * 60);
  v.f->CalcularClick(nullptr);
  v.clic_texto(p[0]);
  v.clic_texto(p[0]);
  v.clic_texto(p[1]);
  EXPECT_EQ(v.expr(), "aab");
  EXPECT_EQ(long_lista(lista_param_calc), 2);
  for (int i = 2; i < 23; ++i) v.clic_texto(p[i]);
  // The seventeenth letter is q, the eighteenth s; a 23rd variable is ignored.
  EXPECT_EQ(v.expr(), "aabcdefghijklmnopqstuvz");
  EXPECT_EQ(long_lista(lista_param_calc), 22);
  EXPECT_EQ(lista_param_calc[22], nullptr);
  EXPECT_EQ(comprueba_poseedores(), "");
}

TEST(Calculadora, UnaVariableConValorYSinEl) {
  calculadora v;
  elem* a = v.parametro_en(2.5, -300, 200);
  v.f->CalcularClick(nullptr);
  v.teclea("a+1");
  v.enter();
  EXPECT_EQ(v.modales.mensajes.back(), v.mensaje(1018));
  v.c->B_CClick();
  v.clic_texto(a);
  v.teclea("+1");
  v.enter();
  EXPECT_EQ(v.res(), "3.5000");
  // The variable without a value: a calculation still places, a parameter
  // does not.
  a->subtipo = sin_valor;
  v.enter();
  EXPECT_EQ(v.res(), v.mensaje(1092));
  EXPECT_EQ(resultado_listo, 1);
  v.f->B_N_parametroClick(nullptr);
  v.clic_texto(a);
  v.teclea("+1");
  const size_t antes = v.cuantos();
  v.enter();
  EXPECT_EQ(v.modales.mensajes.back(), v.mensaje(1018));
  EXPECT_EQ(resultado_listo, 0);
  EXPECT_EQ(v.coloca(100, 100), nullptr);
  EXPECT_EQ(v.cuantos(), antes);
}

TEST(Calculadora, UnCalculoColocadoSigueALaMedidaQueLee) {
  calculadora v;
  elem* A = v.punto_libre(-200, -200);
  elem* B = v.punto_libre(-80, -200);
  elem* d = v.crea(k_distancia_puntos, A, B);
  d->x2 = -300;
  d->y2 = 200;
  recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  v.f->CalcularClick(nullptr);
  v.clic_texto(d);
  v.teclea("*2");
  v.enter();
  elem* c = v.coloca(150, 100);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->tipo, k_calculo);
  EXPECT_EQ(como<funcion>(c)->referencias[0], d);
  // Placed and dragged: the drag ends with the release and the drawing
  // area lets the mouse go.
  EXPECT_EQ(v.f->modo, modo_mover);
  EXPECT_FALSE(v.c->isVisible());
  EXPECT_EQ(arrastrando, 0);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_NEAR(c->y2, 100, 30);
  EXPECT_NEAR(c->x, 2 * d->x, 1e-9);
  B->x = 40;
  recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  EXPECT_NEAR(c->x, 2 * d->x, 1e-9);
  EXPECT_EQ(comprueba_lista(doc_actual->primero(), doc_actual->ultimo()), "");
}

TEST(Calculadora, UnParametroColocadoTomaSuIntervalo) {
  struct caso {
    const char* expr;
    double valor, a, b;
  } casos[] = {{"3.5", 3.5, -6, 13}, {"-3.5", -3.5, -13, 6}, {"0", 0, -10, 10}};
  for (const caso& k : casos) {
    SCOPED_TRACE(k.expr);
    calculadora v;
    v.f->B_N_parametroClick(nullptr);
    v.teclea(k.expr);
    v.enter();
    elem* e = v.coloca(0, 0);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->tipo, k_parametro);
    EXPECT_DOUBLE_EQ(e->x, k.valor);
    EXPECT_DOUBLE_EQ(como<parametro>(e)->minimo, k.a);
    EXPECT_DOUBLE_EQ(como<parametro>(e)->maximo, k.b);
  }
}

TEST(Calculadora, LasFormasDeFuncion) {
  calculadora v;
  v.f->B_N_funcionClick(nullptr);
  EXPECT_TRUE(v.c->B_vi->isVisible());
  EXPECT_EQ(v.c->B_tipfun->text(), QStringLiteral("y=f(x)"));
  v.c->B_vi->click();
  EXPECT_EQ(v.expr(), "x");
  // x=f(y): the expression and the picks cleared, the variable is y.
  v.c->items_tipo_funcion[1]->trigger();
  EXPECT_EQ(v.expr(), "");
  EXPECT_EQ(v.c->B_tipfun->text(), QStringLiteral("x=f(y)"));
  v.c->B_vi->click();
  v.teclea("*2");
  v.enter();
  EXPECT_EQ(v.res(), "f(y)=y*2");
  v.c->B_CClick();
  v.teclea("x*2");
  v.enter();
  EXPECT_EQ(v.modales.mensajes.back(), v.mensaje(1018));
  // The separator chooses nothing, neither clicked in the open menu nor by
  // its index: the form chosen before it and the expression typed stay.
  v.c->items_tipo_funcion[3]->trigger();
  ASSERT_EQ(tipo_funcion, 3);
  v.teclea("2*");
  QTest::mouseClick(v.c->B_tipfun, Qt::LeftButton);
  QMenu* menu = v.c->menu_tipo_funcion;
  ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
  QAction* separador = v.c->items_tipo_funcion[2];
  ASSERT_TRUE(separador->isSeparator());
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(separador).center());
  menu->hide();
  v.c->elige_tipo_funcion(2);
  EXPECT_EQ(tipo_funcion, 3);
  EXPECT_EQ(v.c->B_tipfun->text(), QStringLiteral("r=f(w)"));
  EXPECT_EQ(v.c->B_vi->text(), QStringLiteral("w"));
  EXPECT_EQ(v.expr(), "2*");
  // The items after it give the last two forms.
  v.c->items_tipo_funcion[4]->trigger();
  EXPECT_EQ(tipo_funcion, 4);
  EXPECT_EQ(v.c->B_tipfun->text(), QStringLiteral("w=f(r)"));
  v.c->items_tipo_funcion[1]->trigger();
  ASSERT_EQ(tipo_funcion, 2);

  v.c->B_CClick();
  v.c->B_vi->click();
  v.teclea("^2");
  v.enter();
  elem* g = v.coloca(0, 50);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->tipo, k_funcion);
  EXPECT_EQ(g->subtipo, 2);
  ASSERT_NE(g->etiqueta, nullptr);
  EXPECT_EQ(g->etiqueta->padre1, g);
  EXPECT_EQ(como<nombre>(g->etiqueta)->texto_nombre.substr(0, 5), "f(y)=");

  // The first function picked is called f1, with its parenthesis.
  v.f->CalcularClick(nullptr);
  punto a, b;
  rect_funcion(g, a, b);
  v.clic((a.x + b.x) / 2, (a.y + b.y) / 2);
  EXPECT_EQ(v.expr(), "f1()");
  EXPECT_EQ(v.c->Ed_expr->cursorPosition(), 3);
  EXPECT_EQ(lista_func_calc[0], g);
}

TEST(Calculadora, ReeditarConservaDependientesReferenciasYRotulo) {
  calculadora v;
  elem* p = v.parametro_en(2, -300, 200);
  v.f->CalcularClick(nullptr);
  v.clic_texto(p);
  v.teclea("+1");
  v.enter();
  elem* C = v.coloca(-300, 100);
  ASSERT_NE(C, nullptr);
  // A label on the calculation and a second calculation that reads it.
  elem* rot = v.crea(k_nombre, C);
  ASSERT_EQ(C->etiqueta, rot);
  C->color = 0x123456;
  C->decimales = 5;
  v.f->CalcularClick(nullptr);
  v.clic_texto(C);
  v.teclea("*2");
  v.enter();
  elem* D = v.coloca(-300, 0);
  ASSERT_NE(D, nullptr);
  EXPECT_DOUBLE_EQ(D->x, 6);

  // The double click on the first calculation reopens it.
  control().cambia_modo(modo_mover);
  punto a, b;
  rect_numero(C, a, b);
  v.apunta({(a.x + b.x) / 2, (a.y + b.y) / 2});
  usuario::doble_clic(v.f->cliente, v.pixel({(a.x + b.x) / 2, (a.y + b.y) / 2}));
  ASSERT_TRUE(v.c->isVisible());
  EXPECT_EQ(elemento_editado, C);
  EXPECT_EQ(v.expr(), "a+1");
  EXPECT_EQ(lista_param_calc[0], p);
  // Its dependant cannot become one of its variables.
  v.clic_texto(D);
  EXPECT_EQ(v.expr(), "a+1");
  EXPECT_EQ(long_lista(lista_param_calc), 1);

  v.c->Ed_expr->selectAll();
  v.teclea("a+5");
  v.enter();
  elem* N = elemento_editado;
  ASSERT_NE(N, C);
  const auto l = v.lista();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], p);
  EXPECT_EQ(l[1], N);
  EXPECT_TRUE((l[2] == rot && l[3] == D) || (l[2] == D && l[3] == rot));
  EXPECT_EQ(como<funcion>(D)->referencias[0], N);
  EXPECT_EQ(rot->padre1, N);
  EXPECT_EQ(N->etiqueta, rot);
  EXPECT_EQ(N->color, 0x123456);
  EXPECT_EQ(N->decimales, 5);
  EXPECT_DOUBLE_EQ(N->x, 7);
  EXPECT_DOUBLE_EQ(D->x, 14);
  EXPECT_EQ(comprueba_lista(doc_actual->primero(), doc_actual->ultimo()), "");
  // Another Enter replaces the new one the same way.
  v.enter();
  EXPECT_NE(elemento_editado, N);
  EXPECT_EQ(v.lista().size(), 4u);
  EXPECT_EQ(como<funcion>(D)->referencias[0], elemento_editado);
  EXPECT_EQ(comprueba_lista(doc_actual->primero(), doc_actual->ultimo()), "");
}

TEST(Calculadora, MientrasEstaActivaSuprYCtrlZEditanLaExpresion) {
  calculadora v;
  v.f->CalcularClick(nullptr);
  v.c->activateWindow();
  // A tool window counts as active while its owner is: wait for the keyboard.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == v.c; }));
  EXPECT_TRUE(v.f->M_ElimSel->shortcut().isEmpty());
  EXPECT_TRUE(v.f->M_undo->shortcut().isEmpty());
  v.f->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == v.f.get(); }));
  EXPECT_EQ(v.f->M_ElimSel->shortcut(), QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(v.f->M_undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Esc closes the calculator and chooses the move tool.
  v.f->CalcularClick(nullptr);
  QTest::keyClick(v.c->Ed_expr, Qt::Key_Escape);
  EXPECT_FALSE(v.c->isVisible());
  EXPECT_EQ(v.f->modo, modo_mover);
}

// 22 variables, 28 functions and 50 literal numbers need one cell more than
// the calculator holds: the expression is refused in both value tools, and
// nothing can be placed. One literal fewer fits.
TEST(Calculadora, MasCeldasDeLasQueCabenSeRechazan) {
  calculadora v;
  std::vector<elem*> funciones;
  v.f->B_N_funcionClick(nullptr);
  for (int i = 0; i < 28; ++i) {
    v.c->B_CClick();
    v.c->B_vi->click();
    v.enter();
    elem* g = v.coloca(-420 + (i % 4) * 220, 20 - (i / 4) * 45);
    ASSERT_NE(g, nullptr) << i;
    funciones.push_back(g);
    v.f->B_N_funcionClick(nullptr);
  }
  std::vector<elem*> numeros;
  for (int i = 0; i < 22; ++i) numeros.push_back(v.parametro_en(i, -400 + (i % 6) * 130, 250 - (i / 6) * 50));
  std::string cincuenta = "1", cuarenta_y_nueve = "1";
  for (int i = 1; i < 50; ++i) cincuenta += "+1";
  for (int i = 1; i < 49; ++i) cuarenta_y_nueve += "+1";
  for (bool parametro : {false, true}) {
    SCOPED_TRACE(parametro ? "parameter" : "calculation");
    if (parametro) v.f->B_N_parametroClick(nullptr);
    else v.f->CalcularClick(nullptr);
    for (elem* g : funciones) v.clic_texto(g);
    for (elem* n : numeros) v.clic_texto(n);
    ASSERT_EQ(long_lista(lista_func_calc), 28);
    ASSERT_EQ(long_lista(lista_param_calc), 22);
    v.c->Ed_expr->selectAll();
    v.teclea(cincuenta);
    const size_t mensajes = v.modales.mensajes.size(), antes = v.cuantos();
    v.enter();
    ASSERT_EQ(v.modales.mensajes.size(), mensajes + 1);
    EXPECT_EQ(v.modales.mensajes.back(), v.mensaje(1018));
    EXPECT_EQ(v.res(), "");
    EXPECT_EQ(resultado_listo, 0);
    EXPECT_EQ(v.coloca(100, 100), nullptr);
    EXPECT_EQ(v.cuantos(), antes);
    v.c->Ed_expr->selectAll();
    v.teclea(cuarenta_y_nueve);
    v.enter();
    EXPECT_EQ(v.modales.mensajes.size(), mensajes + 1);
    EXPECT_EQ(v.res(), "49.0000");
  }
}

// Minimising and restoring is the window system's hide and show: the
// calculator goes on replacing the element it reopened.
TEST(Calculadora, ReeditarSigueTrasOcultarlaElSistema) {
  calculadora v;
  elem* p = v.parametro_en(2, -300, 200);
  v.f->CalcularClick(nullptr);
  v.clic_texto(p);
  v.teclea("+1");
  v.enter();
  elem* C = v.coloca(-300, 100);
  ASSERT_NE(C, nullptr);
  control().cambia_modo(modo_mover);
  punto a, b;
  rect_numero(C, a, b);
  v.apunta({(a.x + b.x) / 2, (a.y + b.y) / 2});
  usuario::doble_clic(v.f->cliente, v.pixel({(a.x + b.x) / 2, (a.y + b.y) / 2}));
  ASSERT_TRUE(v.c->isVisible());
  ASSERT_EQ(elemento_editado, C);
  v.c->setWindowState(Qt::WindowMinimized);
  v.c->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(ventanas.calculadora_visible, 1);
  v.c->Ed_expr->selectAll();
  v.teclea("a*10");
  v.enter();
  const auto l = v.lista();
  ASSERT_EQ(l.size(), 2u) << "the calculation is replaced, not joined by another";
  EXPECT_EQ(l[0], p);
  EXPECT_NE(l[1], C);
  EXPECT_EQ(elemento_editado, l[1]);
  EXPECT_DOUBLE_EQ(l[1]->x, 20);
}

// An undo puts the chosen variable's element away with its list; the
// calculator keeps it, checking it before each use, and the second undo
// brings it back.
TEST(Calculadora, UnaVariableElegidaAntesDeDeshacer) {
  calculadora v;
  elem* a = v.parametro_en(2.5, -300, 200);
  v.herramienta(modo_punto);
  v.clic(100, 100);
  v.f->CalcularClick(nullptr);
  v.clic_texto(a);
  ASSERT_EQ(lista_param_calc[0], a);
  v.f->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == v.f.get(); }));
  usuario::tecla(v.f.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(en_documento_actual(a)) << "the undo put the element away";
  EXPECT_EQ(comprueba_poseedores(), "");
  usuario::tecla(v.f.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(en_documento_actual(a)) << "the second undo brought it back";
  EXPECT_EQ(comprueba_poseedores(), "");
}

}  // namespace

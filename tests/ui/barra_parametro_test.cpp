// The parameter bar, opened by a double click on a parameter with the move
// tool and driven while it is shown modally.
#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <functional>

#include "construccion_prueba.h"
#include "dialogs/v_ed_param.h"
#include "drawing/deteccion.h"
#include "eventos_usuario.h"
#include "kernel/numeros.h"
#include "modales.h"

namespace {

struct barra_parametro : construccion_prueba {
  respuestas_modales modales;
  elem* P = nullptr;
  parametro* p() const { return como<parametro>(P); }

  barra_parametro(double x, double a, double b) {
    valor_resultado = x;
    P = crea(k_parametro);
    p()->minimo = a;
    p()->maximo = b;
    P->x2 = -200;
    P->y2 = 200;
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    doc_actual->modificado = 0;
  }
  // Double-clicks the parameter and runs `accion` on the bar while it is
  // shown; the action must close it.
  void abre(const std::function<void(TV_ed_param&)>& accion) {
    modales.otra = [accion](QWidget* w) {
      auto* b = qobject_cast<TV_ed_param*>(w);
      if (!b) return;
      accion(*b);
      // A failed expectation must not leave the test waiting on the bar.
      if (b->isVisible()) b->close();
    };
    herramienta(modo_mover);
    punto a, b;
    rect_numero(P, a, b);
    const punto m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    apunta(m);
    usuario::doble_clic(f->cliente, pixel(m));
  }
  static void mueve(TV_ed_param& b, int pos) { b.TB->setValue(pos); }  // the user's move
  static void teclea(QLineEdit* e, const char* t) {
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(t));
  }
  static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
};

TEST(BarraParametro, LaBarraRecorreElIntervaloYRedondeaComoMuestra) {
  struct caso {
    double x, a, b;
    int abre_en;  // position when shown
    int mueve_a;
    double valor_movido;
    const char* mostrado;
    double tras_ok;
  } casos[] = {
      {2, 0, 10, 200, 333, 3.33, "3.33", 3.33},
      // The shown text did not change: the exact value stays.
      {0, 0, 1, 0, 1, 0.001, "0.00", 0.001},
      // The shown text changed: OK reads it back.
      {0.001, 0, 1, 1, 6, 0.006, "0.01", 0.01},
      // Ends reversed: the bar is not positioned, and sweeps downwards.
      {3, 5, 1, 0, 1000, 1, "1.00", 1},
      {7, 7, 7, 0, 500, 7, "7.00", 7},
  };
  barra_parametro v(0, 0, 0);
  for (const caso& k : casos) {
    SCOPED_TRACE(k.mueve_a);
    v.P->x = k.x;
    v.p()->minimo = k.a;
    v.p()->maximo = k.b;
    int abierta = -1;
    double movido = 0;
    std::string mostrado;
    v.abre([&](TV_ed_param& b) {
      abierta = b.TB->value();
      EXPECT_EQ(plataforma::de_qstring(b.Ed_a->text()), texto_fijo(k.a, 2));
      barra_parametro::mueve(b, k.mueve_a);
      movido = v.p()->x;
      mostrado = plataforma::de_qstring(b.Ed_p->text());
      b.Bot_ok->click();
    });
    EXPECT_EQ(abierta, k.abre_en);
    EXPECT_DOUBLE_EQ(movido, k.valor_movido);
    EXPECT_EQ(mostrado, k.mostrado);
    EXPECT_DOUBLE_EQ(v.p()->x, k.tras_ok);
    EXPECT_EQ(v.f->modo, modo_mover);
  }
}

TEST(BarraParametro, EscDevuelveLoQueHabiaYLaCruzConservaLoHecho) {
  {
    barra_parametro v(2, 0, 10);
    v.abre([](TV_ed_param& b) {
      barra_parametro::mueve(b, 700);
      barra_parametro::mueve(b, 900);
      barra_parametro::teclea(b.Ed_a, "-5");
      barra_parametro::enter(b.Ed_a);
      QTest::keyClick(b.Ed_p, Qt::Key_Escape);
    });
    EXPECT_DOUBLE_EQ(v.P->x, 2);
    EXPECT_DOUBLE_EQ(v.p()->minimo, 0);
    EXPECT_EQ(doc_actual->modificado, 0);
    EXPECT_EQ(ventanas.barra_parametro_abierta, 0);
  }
  {
    // Opening sets the bar from the value without moving the value to it.
    barra_parametro v(3.337, 0, 10);
    int pos = -1;
    v.abre([&](TV_ed_param& b) {
      pos = b.TB->value();
      b.close();
    });
    EXPECT_EQ(pos, 333);
    EXPECT_DOUBLE_EQ(v.P->x, 3.337);
    EXPECT_EQ(doc_actual->modificado, 0);
  }
  {
    barra_parametro v(2, 0, 10);
    v.abre([](TV_ed_param& b) {
      barra_parametro::mueve(b, 700);
      b.close();
    });
    EXPECT_DOUBLE_EQ(v.P->x, 7);
    EXPECT_EQ(doc_actual->modificado, 1);
  }
}

TEST(BarraParametro, LosCamposSonExpresiones) {
  barra_parametro v(2, 0, 10);
  bool abierta_tras_enter = false;
  std::vector<std::string> mensajes;
  v.abre([&](TV_ed_param& b) {
    // The bar's own boxes come while the outer answer is still running.
    respuestas_modales internas;
    barra_parametro::teclea(b.Ed_b, "2*pi");
    barra_parametro::enter(b.Ed_b);
    abierta_tras_enter = b.isVisible();
    EXPECT_EQ(b.Ed_b->text(), QStringLiteral("2*pi"));
    // The value changed too; then an invalid first end: the value is
    // stored, the bar stays open with that field focused.
    barra_parametro::teclea(b.Ed_p, "3");
    barra_parametro::teclea(b.Ed_a, "a");
    b.Bot_ok->click();
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(b.focusWidget(), b.Ed_a);
    EXPECT_DOUBLE_EQ(v.P->x, 3);
    mensajes = internas.mensajes;
    b.close();
  });
  EXPECT_TRUE(abierta_tras_enter);
  EXPECT_DOUBLE_EQ(v.p()->maximo, 6.283185307179586);
  EXPECT_DOUBLE_EQ(v.p()->minimo, 0);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0], v.f->mensaje(1091));
}

TEST(BarraParametro, UnCampoInvalidoAlPasarALaBarraDevuelveLoGuardado) {
  barra_parametro v(2, 0, 10);
  std::vector<std::string> mensajes;
  v.abre([&](TV_ed_param& b) {
    respuestas_modales internas;
    barra_parametro::teclea(b.Ed_p, "4");
    barra_parametro::enter(b.Ed_p);
    barra_parametro::teclea(b.Ed_a, "(");
    // The focus moves only inside the window that holds the keyboard.
    b.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &b; }));
    b.TB->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b.TB->hasFocus());
    EXPECT_DOUBLE_EQ(v.P->x, 2);
    EXPECT_EQ(b.Ed_a->text(), QStringLiteral("0.00"));
    EXPECT_EQ(b.Ed_p->text(), QStringLiteral("2.00"));
    mensajes = internas.mensajes;
    b.close();
  });
  EXPECT_TRUE(mensajes.empty());
}

// A first end typed and not yet taken (no Enter), then the track bar moved
// by each way the user moves it: the wheel over it (which does not give it
// the focus), keys once the focus came to it, a drag of its handle, a click
// on its groove. The typed end is taken first and the value follows the bar
// over the new range; OK keeps the end. A bad end is taken back silently,
// as when the bar is entered: the values the bar found come back.
TEST(BarraParametro, CadaMovimientoDeLaBarraTomaAntesLoTecleado) {
  enum class movimiento { rueda, teclas, arrastre, clic_en_la_guia };
  const struct {
    const char* nombre;
    movimiento m;
  } movimientos[] = {{"wheel", movimiento::rueda},
                     {"keys", movimiento::teclas},
                     {"drag", movimiento::arrastre},
                     {"click on the groove", movimiento::clic_en_la_guia}};
  const struct {
    const char* tecleado;
    double extremo;  // the first end after the move, and after OK
  } tecleos[] = {{"-5", -5}, {"(", 0}};
  for (const auto& m : movimientos) {
    for (const auto& t : tecleos) {
      SCOPED_TRACE(std::string(m.nombre) + ", typed " + t.tecleado);
      barra_parametro v(2, 0, 10);
      std::vector<std::string> mensajes;
      int posicion = -1;
      double tras_mover = 0, valor_tras_mover = 0;
      QString mostrado;
      v.abre([&](TV_ed_param& b) {
        respuestas_modales internas;
        b.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &b; }));
        usuario::clic(b.Ed_a, b.Ed_a->rect().center());
        ASSERT_TRUE(b.Ed_a->hasFocus());
        b.Ed_a->selectAll();
        for (const char* c = t.tecleado; *c; ++c)
          usuario::escribe(&b, *c == '-' ? Qt::Key_Minus : *c == '(' ? Qt::Key_ParenLeft : static_cast<Qt::Key>(*c),
                           QString(QLatin1Char(*c)));
        ASSERT_EQ(b.Ed_a->text(), QString::fromLatin1(t.tecleado));
        ASSERT_EQ(v.p()->minimo, 0) << "not taken yet";
        const int antes = b.TB->value();
        QStyleOptionSlider o;
        o.initFrom(b.TB);
        o.orientation = Qt::Horizontal;
        o.minimum = b.TB->minimum();
        o.maximum = b.TB->maximum();
        o.sliderPosition = o.sliderValue = b.TB->value();
        const QRect asa = b.TB->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, b.TB);
        switch (m.m) {
          case movimiento::rueda:
            usuario::rueda(b.TB, b.TB->rect().center(), 1);
            EXPECT_TRUE(b.Ed_a->hasFocus()) << "the wheel leaves the focus where it was";
            break;
          case movimiento::teclas:
            usuario::tecla(&b, Qt::Key_Backtab);
            ASSERT_TRUE(b.TB->hasFocus());
            usuario::tecla(&b, Qt::Key_Right);
            break;
          case movimiento::arrastre:
            usuario::pulsa(b.TB, asa.center());
            usuario::mueve(b.TB, asa.center() + QPoint(60, 0));
            usuario::suelta(b.TB, asa.center() + QPoint(60, 0));
            break;
          case movimiento::clic_en_la_guia:
            usuario::clic(b.TB, QPoint(b.TB->width() - 10, b.TB->height() / 2));
            break;
        }
        posicion = b.TB->value();
        EXPECT_NE(posicion, antes) << "the bar moved";
        tras_mover = v.p()->minimo;
        valor_tras_mover = v.P->x;
        mostrado = b.Ed_a->text();
        usuario::clic(b.Bot_ok, b.Bot_ok->rect().center());
        mensajes = internas.mensajes;
      });
      EXPECT_TRUE(mensajes.empty());
      EXPECT_EQ(tras_mover, t.extremo);
      EXPECT_DOUBLE_EQ(valor_tras_mover, TV_ed_param::valor_de(posicion, t.extremo, 10));
      if (t.extremo == 0) {
        EXPECT_EQ(mostrado, QStringLiteral("0.00")) << "the end the bar found, shown again";
      }
      EXPECT_EQ(v.p()->minimo, t.extremo) << "after OK";
      EXPECT_EQ(v.p()->maximo, 10);
      // OK reads back the value as the moved bar showed it.
      EXPECT_NEAR(v.P->x, valor_tras_mover, 0.0051);
    }
  }
}

}  // namespace

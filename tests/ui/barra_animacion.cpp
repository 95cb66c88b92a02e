// The animation bar on the real main window: the animation and trace tools'
// clicks, the pace of the ticks while the bar plays, pause, the tool change
// that hides it, its speed controls, stale rows, and quitting while it plays.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "construccion_prueba.h"
#include "dialogs/v_animac.h"
#include "documents/deshacer.h"
#include "eventos_usuario.h"
#include "kernel/listas.h"
#include "modales.h"

namespace {

// Each tick moves a new entry (speed 15, backward) 2.25 world units: on a
// segment 1000 long that is 0.00225 of its length.
constexpr double paso_tick = 2.25 / 1000;

struct barra_prueba : construccion_prueba {
  elem* P = nullptr;  // half-way along a horizontal segment 1000 long
  barra_prueba() {
    elem* s = crea(k_segmento, punto_libre(-500, 0), punto_libre(500, 0));
    P = crea(k_punto_en_elemento, s);
    P->y2 = 0.5;
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  }
  TV_animac* barra() const { return f->V_animac; }
  void herramienta_animacion() { boton("B_anim")->click(); }
  // Runs the event loop for about ms milliseconds; the time it really ran.
  static double espera(int ms) {
    QEventLoop bucle;
    QElapsedTimer t;
    t.start();
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
    return static_cast<double>(t.elapsed());
  }
  int ticks_desde(double antes) const { return static_cast<int>(std::lround((antes - P->y2) / paso_tick)); }
};

TEST(BarraAnimacion, LaHerramientaAnadeYQuitaEntradasYLaBarraLasLista) {
  barra_prueba v;
  elem* libre = v.punto_libre(200, 200);
  v.herramienta_animacion();
  ASSERT_TRUE(v.barra()->isVisible());
  EXPECT_EQ(v.barra()->CB->count(), 0);
  v.clic(200, 200);  // a free point has no value of its own to run
  EXPECT_EQ(busca_animacion(libre, doc_actual->animaciones), -1);

  doc_actual->modificado = 0;
  v.clic(0, 0);
  ASSERT_EQ(cuenta_animaciones(doc_actual->animaciones), 1);
  const animacion& a = doc_actual->animaciones[0];
  EXPECT_EQ(a.elemento, v.P);
  EXPECT_EQ(a.en_marcha, 1);
  EXPECT_EQ(a.sentido, 1);
  EXPECT_EQ(a.velocidad, 15);
  EXPECT_EQ(doc_actual->modificado, 1);
  ASSERT_EQ(v.barra()->CB->count(), 1);
  EXPECT_EQ(v.barra()->CB->currentIndex(), 0);
  EXPECT_TRUE(v.barra()->CB->itemText(0).startsWith(plataforma::a_qstring(v.f->nombres_tipo[k_punto_en_elemento])));
  EXPECT_TRUE(v.barra()->B_play->isChecked());
  EXPECT_EQ(v.barra()->TB->value(), 15);
  EXPECT_EQ(v.barra()->Ed_vel->text(), QStringLiteral("15"));

  v.clic(0, 0);  // a second click removes it
  EXPECT_EQ(cuenta_animaciones(doc_actual->animaciones), 0);
  EXPECT_EQ(v.barra()->CB->count(), 0);
  EXPECT_FALSE(v.barra()->B_play->isChecked());
}

TEST(BarraAnimacion, CienEntradasYCienTrazasComoMucho) {
  barra_prueba v;
  std::vector<elem*> puntos;
  elem* s = v.ultimo()->padre1;
  for (int i = 0; i < 101; ++i) {
    elem* p = v.crea(k_punto_en_elemento, s);
    p->y2 = i / 101.0;
    puntos.push_back(p);
  }
  v.herramienta_animacion();
  for (elem* p : puntos) v.clic_sobre(p);
  EXPECT_EQ(cuenta_animaciones(doc_actual->animaciones), max_animaciones);
  EXPECT_EQ(busca_animacion(puntos.back(), doc_actual->animaciones), -1);
  EXPECT_EQ(v.barra()->CB->count(), max_animaciones);
  // The 101st click still makes it the element of the selected row, but it
  // has no row.
  EXPECT_EQ(v.barra()->elemento_elegido, puntos.back());
  EXPECT_EQ(v.barra()->CB->currentIndex(), 0);

  v.boton("B_traza")->click();
  EXPECT_FALSE(v.barra()->isVisible());
  for (elem* p : puntos) v.clic_sobre(p);
  EXPECT_EQ(long_lista(doc_actual->lista_trazas), max_trazas);
  EXPECT_EQ(busca_en_lista(puntos.back(), doc_actual->lista_trazas), -1);
}

TEST(BarraAnimacion, LaHerramientaDeTrazaConmutaYLoTrazadoParpadea) {
  barra_prueba v;
  v.boton("B_traza")->click();
  doc_actual->modificado = 0;
  v.clic(0, 0);
  ASSERT_EQ(doc_actual->lista_trazas[0], v.P);
  EXPECT_EQ(doc_actual->lista_trazas[1], nullptr);
  EXPECT_EQ(lista_excluidos[0], v.P);
  EXPECT_TRUE(v.f->temporizador_parpadeo->isActive());
  EXPECT_EQ(doc_actual->modificado, 1);
  // The traced point is still offered under the cursor: a second click on it
  // turns its trace off, and nothing is left to blink.
  v.clic(0, 0);
  EXPECT_EQ(doc_actual->lista_trazas[0], nullptr);
  EXPECT_EQ(lista_excluidos[0], nullptr);
  EXPECT_FALSE(v.f->temporizador_parpadeo->isActive());
}

TEST(BarraAnimacion, JugandoDaUnos33TicksPorSegundoYNingunoEnPausa) {
  barra_prueba v;
  v.herramienta_animacion();
  v.clic(0, 0);
  double antes = v.P->y2;
  const double ms = barra_prueba::espera(1000);
  const int ticks = v.ticks_desde(antes);
  // One at once, then one every 30 ms at most; a loaded machine may run
  // fewer, but not far fewer.
  EXPECT_LE(ticks, static_cast<int>(ms / ThreadAnim::periodo_ms) + 1);
  EXPECT_GE(ticks, static_cast<int>(ms / ThreadAnim::periodo_ms / 2));
  EXPECT_NEAR(std::fabs(antes - v.P->y2) / paso_tick, ticks, 1e-6);  // whole ticks only

  v.barra()->B_pausa->click();
  EXPECT_EQ(v.barra()->pausado, 1);
  antes = v.P->y2;
  barra_prueba::espera(200);
  EXPECT_EQ(v.P->y2, antes);
  EXPECT_TRUE(v.barra()->isVisible());

  v.barra()->B_pausa->click();
  EXPECT_EQ(v.barra()->pausado, 0);
  barra_prueba::espera(200);
  EXPECT_GT(v.ticks_desde(antes), 0);
}

TEST(BarraAnimacion, OtraHerramientaOcultaLaBarraYParaLosTicks) {
  barra_prueba v;
  v.herramienta_animacion();
  v.clic(0, 0);
  barra_prueba::espera(100);
  v.boton("Sel")->click();
  EXPECT_FALSE(v.barra()->isVisible());
  EXPECT_EQ(ventanas.animacion_visible, 0);
  const double antes = v.P->y2;
  barra_prueba::espera(200);
  EXPECT_EQ(v.P->y2, antes);

  // Chosen again, the tool shows the bar and the entry goes on moving.
  v.herramienta_animacion();
  EXPECT_TRUE(v.barra()->isVisible());
  EXPECT_EQ(v.barra()->CB->count(), 1);
  barra_prueba::espera(200);
  EXPECT_GT(v.ticks_desde(antes), 0);

  // The bar's own OK button is a tool change too.
  v.barra()->B_cancel->click();
  EXPECT_FALSE(v.barra()->isVisible());
  EXPECT_EQ(v.f->modo, modo_mover);
}

TEST(BarraAnimacion, SinEntradasLosTicksNoHacenNadaNiMarcanElDocumento) {
  barra_prueba v;
  v.herramienta_animacion();
  doc_actual->modificado = 0;
  // Released, the pause resumes the ticks even with nothing to play.
  v.barra()->B_pausa->click();
  v.barra()->B_pausa->click();
  EXPECT_FALSE(v.barra()->hilo_animacion->Suspended());
  barra_prueba::espera(100);
  EXPECT_EQ(doc_actual->modificado, 0);
}

TEST(BarraAnimacion, DeshacerDevuelveLasPosicionesDeCuandoSeMostroLaBarra) {
  barra_prueba v;
  v.herramienta_animacion();
  v.clic(0, 0);
  barra_prueba::espera(150);
  ASSERT_LT(v.P->y2, 0.5);
  v.f->M_undoClick(nullptr);
  EXPECT_FALSE(v.barra()->isVisible());
  // The undo exchanged the lists: the point is a copy at its former place.
  elem* p = nullptr;
  for (elem* e : v.lista())
    if (e->tipo == k_punto_en_elemento) p = e;
  ASSERT_NE(p, nullptr);
  EXPECT_DOUBLE_EQ(p->y2, 0.5);
  EXPECT_EQ(cuenta_animaciones(doc_actual->animaciones), 0);
}

TEST(BarraAnimacion, LaVelocidadSeEscribeConLimitesYSeMueveConLasFlechas) {
  barra_prueba v;
  v.herramienta_animacion();
  v.clic(0, 0);
  v.barra()->B_pausa->click();
  TV_animac* b = v.barra();
  const animacion& a = doc_actual->animaciones[0];
  QLineEdit* ed = b->Ed_vel;
  ed->setCursorPosition(2);
  QTest::keyClick(ed, Qt::Key_Backspace);
  EXPECT_EQ(a.velocidad, 1);
  QTest::keyClick(ed, Qt::Key_Backspace);
  EXPECT_EQ(a.velocidad, 1);  // an empty field changes nothing
  QTest::keyClicks(ed, QStringLiteral("250"));
  EXPECT_EQ(a.velocidad, 100);
  EXPECT_EQ(ed->text(), QStringLiteral("100"));
  EXPECT_EQ(b->TB->value(), 100);
  QTest::keyClicks(ed, QStringLiteral("x7"));  // a letter is refused, a fourth digit too
  EXPECT_EQ(ed->text(), QStringLiteral("100"));

  b->UpDown_vel->abajo->click();
  EXPECT_EQ(a.velocidad, 99);
  EXPECT_EQ(ed->text(), QStringLiteral("99"));
  EXPECT_EQ(b->TB->value(), 99);

  QTest::keyClick(b->TB, Qt::Key_Home);
  EXPECT_EQ(a.velocidad, 0);
  EXPECT_EQ(ed->text(), QStringLiteral("0"));

  // Reverse and hold act on the selected entry.
  QTest::mousePress(b->B_sentido, Qt::RightButton);
  QTest::mouseRelease(b->B_sentido, Qt::RightButton);
  EXPECT_EQ(a.sentido, 0);
  // A double click is two presses, the second one delivered as the double
  // click itself: two reversals, back where it was.
  usuario::doble_clic(b->B_sentido, b->B_sentido->rect().center());
  EXPECT_EQ(a.sentido, 0);
  QTest::mouseClick(b->B_sentido, Qt::LeftButton);
  EXPECT_EQ(a.sentido, 1);
  QTest::mousePress(b->B_sentido, Qt::LeftButton);
  QTest::mouseRelease(b->B_sentido, Qt::LeftButton);
  EXPECT_EQ(a.sentido, 0);
  b->B_play->click();
  EXPECT_EQ(a.en_marcha, 0);
  b->B_stop->click();
  EXPECT_EQ(cuenta_animaciones(doc_actual->animaciones), 0);
  EXPECT_EQ(b->CB->count(), 0);
}

TEST(BarraAnimacion, LasFilasQueUnDeshacerDejoSinEntradaNoTocanNada) {
  barra_prueba v;
  elem* Q = v.crea(k_punto_en_elemento, v.P->padre1);
  Q->y2 = 0.9;
  v.herramienta_animacion();  // the snapshot holds no entries
  v.clic(0, 0);
  v.clic_sobre(Q);
  v.barra()->B_pausa->click();
  ASSERT_EQ(v.barra()->CB->currentIndex(), 1);
  deshaz();
  ASSERT_EQ(cuenta_animaciones(doc_actual->animaciones), 0);
  TV_animac* b = v.barra();
  ASSERT_EQ(b->CB->count(), 2);  // rows of entries that are gone
  QTest::keyClick(b->TB, Qt::Key_End);
  b->B_play->click();
  QTest::mouseClick(b->B_sentido, Qt::LeftButton);
  b->B_stop->click();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const animacion& a = doc_actual->animaciones[i];
    EXPECT_EQ(a.elemento, nullptr);
    EXPECT_EQ(a.en_marcha, 0);
    EXPECT_EQ(a.sentido, 0);
    EXPECT_EQ(a.velocidad, 0);
  }
}

TEST(BarraAnimacion, SalirMientrasJuegaTerminaLimpio) {
  barra_prueba v;
  v.herramienta_animacion();
  v.clic(0, 0);
  barra_prueba::espera(100);
  respuestas_modales r;
  r.boton = QMessageBox::No;  // do not save the animated document
  EXPECT_TRUE(v.f->close());
  EXPECT_EQ(r.mensajes.size(), 1u);
  EXPECT_EQ(v.f->V_animac, nullptr);
  // Nothing is left to tick into what was freed.
  barra_prueba::espera(100);
  v.f.reset();
}

}  // namespace

// The frame of the mouse-down: free points made by clicks, one undo
// snapshot per construction, the candidate menu, the pan in the middle of a
// construction, the double click of the polygon tool, the limit of the pick
// list.
#include <gtest/gtest.h>

#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>

#include "construccion_prueba.h"
#include "documents/deshacer.h"
#include "control/construccion.h"
#include "eventos_usuario.h"

namespace {

// An unfinished construction and a finished one are told apart by shared state: the count in
// patron_actual[0] goes from 2 to 1 with the first pick and is back at 2 once the segment exists.
TEST(Construccion, UnSegmentoDeDosClicsEnElVacioYUnDeshacer) {
  construccion_prueba v;
  v.herramienta(modo_segmento);
  v.clic(-100, 20);
  ASSERT_EQ(v.cuantos(), 1u);
  EXPECT_EQ(v.lista()[0]->tipo, k_punto_libre);
  // One of the two picks is done, so one is still wanted; a click in the void counts as a pick
  // just as a click on an existing point does.
  EXPECT_EQ(patron_actual[0], 1);
  v.clic(80, -40);
  const auto l = v.lista();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[2]->tipo, k_segmento);
  EXPECT_EQ(l[2]->padre1, l[0]);
  EXPECT_EQ(l[2]->padre2, l[1]);
  EXPECT_DOUBLE_EQ(l[0]->x, -100);
  EXPECT_DOUBLE_EQ(l[0]->y, 20);
  EXPECT_DOUBLE_EQ(l[1]->x, 80);
  EXPECT_DOUBLE_EQ(l[1]->y, -40);
  // The tool stays, ready for the next segment.
  EXPECT_EQ(v.f->modo, modo_segmento);
  EXPECT_EQ(patron_actual[0], 2);
  EXPECT_EQ(copia_paso_tomada, 0);
  // One undo has to take away both points and the segment. A snapshot for each click would leave
  // the first point behind here.
  deshaz();
  EXPECT_EQ(v.cuantos(), 0u);
}

TEST(Construccion, UnPuntoExistenteYUnClicEnElVacioTomanUnaSolaCopia) {
  construccion_prueba v;
  elem* A = v.punto_libre(-50, 50);
  v.herramienta(modo_segmento);
  v.clic(-50, 50);
  // The click lands on A and picks it, so no second point appears; nothing has changed in the
  // document yet and no snapshot is taken.
  EXPECT_EQ(v.cuantos(), 1u);
  EXPECT_EQ(copia_paso_tomada, 0);
  v.clic(60, 10);
  ASSERT_EQ(v.cuantos(), 3u);
  EXPECT_EQ(v.ultimo()->padre1, A);
  // The snapshot dates from the second click, when the document held just the first point; the
  // undo therefore removes the new point and the segment together.
  deshaz();
  const auto l = v.lista();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->tipo, k_punto_libre);
}

TEST(Construccion, CambiarDeHerramientaBorraLosPuntosDeLaConstruccionSinTerminar) {
  construccion_prueba v;
  v.herramienta(modo_segmento);
  v.clic(10, 10);
  ASSERT_EQ(v.cuantos(), 1u);
  // The point at (10, 10) exists only as a pick of the unfinished segment, so leaving the tool
  // takes it out of the document.
  v.herramienta(modo_recta);
  EXPECT_EQ(v.cuantos(), 0u);
}

TEST(Construccion, UnPaneoConElBotonDerechoConservaLasElecciones) {
  construccion_prueba v;
  v.herramienta(modo_segmento);
  v.clic(-120, 0);
  elem* A = v.lista()[0];
  v.apunta({100, 100});
  QTest::mousePress(v.f->cliente, Qt::RightButton, Qt::NoModifier, v.pixel({100, 100}));
  EXPECT_EQ(desplazando_vista, 1);
  EXPECT_EQ(v.f->cursor_en_uso, 3);
  // The pan starts from the view's present corner, recorded at the press before any movement.
  EXPECT_EQ(doc_actual->esquina_arrastre[0], doc_actual->ventana[0]);
  EXPECT_EQ(doc_actual->esquina_arrastre[1], doc_actual->ventana[1]);
  // What the mouse-up of the pan does.
  QTest::mouseRelease(v.f->cliente, Qt::RightButton, Qt::NoModifier, v.pixel({100, 100}));
  v.f->cliente->releaseMouse();
  desplazando_vista = 0;
  // The pan leaves the construction as it was: A is still the first pick and one more is wanted,
  // so the next click finishes the segment from A.
  EXPECT_EQ(lista_excluidos[0], A);
  EXPECT_EQ(patron_actual[0], 1);
  EXPECT_EQ(v.cuantos(), 1u);
  v.clic(120, 0);
  ASSERT_EQ(v.cuantos(), 3u);
  EXPECT_EQ(v.ultimo()->tipo, k_segmento);
  EXPECT_EQ(v.ultimo()->padre1, A);
}

TEST(Construccion, UnClicDerechoSobreUnElementoFueraDeMoverNoHaceNada) {
  construccion_prueba v;
  v.punto_libre(0, 0);
  v.herramienta(modo_segmento);
  v.clic(0, 0, Qt::RightButton);
  EXPECT_EQ(desplazando_vista, 0);
  EXPECT_EQ(v.cuantos(), 1u);
  // Still two picks wanted: the right click neither chose the point under it nor started a pan.
  EXPECT_EQ(patron_actual[0], 2);
}

// 45 segments through the origin, whose end points lie far from it.
void segmentos_por_el_origen(construccion_prueba& v, int n) {
  for (int i = 0; i < n; ++i) {
    // The angles cover half a turn, 4 degrees apart for n = 45, so no two segments lie on the same
    // line. Each q is the exact opposite of its p, even after rounding: i = 0 gives (200, 0) and
    // (-200, 0), and the segment passes through the origin.
    const double a = i * 3.14159 / n;
    elem* p = v.punto_libre(std::round(200 * std::cos(a)), std::round(200 * std::sin(a)));
    elem* q = v.punto_libre(-std::round(200 * std::cos(a)), -std::round(200 * std::sin(a)));
    v.crea(k_segmento, p, q);
  }
}

TEST(Construccion, CuarentaYCincoCandidatosDanTresColumnasDe20_20Y5) {
  construccion_prueba v;
  segmentos_por_el_origen(v, 45);
  v.herramienta(modo_mover);
  v.clic(0, 0);
  QMenu* m = v.f->menu_candidatos_popup;
  ASSERT_TRUE(m);
  ASSERT_TRUE(m->isVisible());
  // While the menu is open nothing has been chosen, so the element under the cursor stays empty.
  EXPECT_EQ(varios_bajo_cursor, 0);
  EXPECT_EQ(hay_bajo_cursor, 0);
  EXPECT_EQ(elem_bajo_cursor[0], nullptr);
  std::map<int, QToolButton*> items;
  // Each button's action carries its index in candidatos_menu; keying by it makes the checks
  // independent of the order in which findChildren returns the buttons.
  for (QToolButton* b : m->findChildren<QToolButton*>()) items[b->defaultAction()->data().toInt()] = b;
  ASSERT_EQ(items.size(), 45u);
  std::map<int, int> por_columna;
  // Buttons with the same x in the menu's coordinates form a column. The map sorts by x, so the
  // counts come out from left to right.
  for (auto& [i, b] : items) por_columna[b->mapTo(m, QPoint(0, 0)).x()]++;
  ASSERT_EQ(por_columna.size(), 3u);
  std::vector<int> cuentas;
  for (auto& c : por_columna) cuentas.push_back(c.second);
  EXPECT_EQ(cuentas, (std::vector<int>{20, 20, 5}));
  // In the order of the candidates, down each column.
  for (int i = 0; i < 45; ++i) {
    EXPECT_EQ(v.f->candidatos_menu[i]->tipo, k_segmento);
    // Item 21 must stand below item 20 in the same column; item 20 opens a column and must stand
    // to the right of item 0.
    if (i % 20) {
      EXPECT_EQ(items[i]->x(), items[i - 1]->x());
      EXPECT_GT(items[i]->y(), items[i - 1]->y());
    } else if (i) {
      EXPECT_GT(items[i]->x(), items[i - 20]->x());
    }
  }
  // The move tool: the choice flips the element's selection.
  elem* s = v.f->candidatos_menu[7];
  items[7]->click();
  EXPECT_FALSE(m->isVisible());
  EXPECT_EQ(s->seleccionado, 1);
  EXPECT_EQ(elem_bajo_cursor[0], s);
  EXPECT_EQ(arrastrando, 0);
}

TEST(Construccion, ElegirUnCandidatoEnUnaHerramientaEsUnClicSobreEl) {
  construccion_prueba v;
  elem* A = v.punto_libre(30, 30);
  // A and B coincide, so a click there cannot decide between them and the menu has to ask.
  elem* B = v.punto_libre(30, 30);
  elem* C = v.punto_libre(-90, 0);
  v.herramienta(modo_segmento);
  v.clic(30, 30);
  QMenu* m = v.f->menu_candidatos_popup;
  ASSERT_TRUE(m && m->isVisible());
  QToolButton* segundo = nullptr;
  for (QToolButton* b : m->findChildren<QToolButton*>())
    if (v.f->candidatos_menu[b->defaultAction()->data().toInt()] == B) segundo = b;
  ASSERT_TRUE(segundo);
  segundo->click();
  // Choosing from the menu picks the existing B and makes no new point at the click.
  EXPECT_EQ(v.cuantos(), 3u);
  EXPECT_EQ(lista_excluidos[0], B);
  v.clic(-90, 0);
  ASSERT_EQ(v.cuantos(), 4u);
  EXPECT_EQ(v.ultimo()->padre1, B);
  EXPECT_EQ(v.ultimo()->padre2, C);
  (void)A;
}

TEST(Construccion, ElDobleClicCierraElPoligonoYVuelveAMover) {
  construccion_prueba v;
  v.herramienta(modo_poligono);
  v.clic(0, 0);
  v.clic(100, 0);
  // The first click of the pair adds the third vertex; Qt sends the double
  // click in place of the second press.
  v.apunta({100, 100});
  usuario::doble_clic(v.f->cliente, v.pixel({100, 100}));
  const auto l = v.lista();
  // Three vertices and the polygon: the double click itself adds no fourth point.
  ASSERT_EQ(l.size(), 4u);
  poligono* p = como<poligono>(l[3]);
  ASSERT_EQ(p->tipo, k_poligono);
  EXPECT_EQ(p->n_lados, 3);
  EXPECT_EQ(v.f->modo, modo_mover);
  // The press after the double click starts no rubber band.
  EXPECT_EQ(v.f->rectangulo_activo, 0);
  EXPECT_EQ(tras_doble_clic, 0);
}

TEST(Construccion, ElPoligonoSeCierraEnSuPrimerVertice) {
  construccion_prueba v;
  v.herramienta(modo_poligono);
  v.clic(0, 0);
  v.clic(100, 0);
  v.clic(0, 0);  // too few vertices: nothing
  EXPECT_EQ(v.cuantos(), 2u);
  // The refused click is not recorded as a pick either, so the construction goes on with its two
  // vertices.
  EXPECT_EQ(num_elegidos, 2);
  v.clic(100, 100);
  v.clic(0, 0);
  const auto l = v.lista();
  ASSERT_EQ(l.size(), 4u);
  ASSERT_EQ(l[3]->tipo, k_poligono);
  EXPECT_EQ(como<poligono>(l[3])->n_lados, 3);
  EXPECT_EQ(l[3]->padre1, nullptr);
  // Closing on the first vertex keeps the polygon tool, whereas the double click goes back to the
  // move tool.
  EXPECT_EQ(v.f->modo, modo_poligono);
}

TEST(Construccion, LaListaDeEleccionesNoPasaDeSuCapacidad) {
  construccion_prueba v;
  v.herramienta(modo_poligono);
  elem e;
  num_elegidos = 0;
  lista_excluidos[0] = nullptr;
  int anotados = 0;
  // The sum counts the accepted picks: the last five calls must add 0. The same element is noted
  // every time, so repeats are not what stops it.
  for (int i = 0; i < cap_excluidos + 5; ++i) anotados += construccion::anota(&e);
  EXPECT_EQ(anotados, cap_excluidos);
  EXPECT_EQ(num_elegidos, cap_excluidos);
  // The entry after the last pick stays null even when the list is full, so the array needs room
  // for cap_excluidos + 1 pointers.
  EXPECT_EQ(lista_excluidos[cap_excluidos], nullptr);
  v.herramienta(modo_mover);
}

TEST(Construccion, UnPoligonoNoTomaMasVerticesDeLosQueCabenEnSuLista) {
  construccion_prueba v;
  v.herramienta(modo_poligono);
  // The clicks zigzag, (-300, 0), (-295, 40), (-290, 0), which keeps neighbours on the same row 10
  // apart so that each click can make a point of its own.
  for (int i = 0; i < cap_lista + 3; ++i) v.clic(-300 + 5 * i, (i % 2) * 40.0);
  EXPECT_EQ(num_elegidos, cap_lista);
  // A full list must still let the polygon be closed on its first vertex.
  v.clic(-300, 0);
  ASSERT_EQ(v.ultimo()->tipo, k_poligono);
  EXPECT_EQ(como<poligono>(v.ultimo())->n_lados, cap_lista);
}

}  // namespace

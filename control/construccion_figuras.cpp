// The cases of the geometric tools: points, lines, rays, segments, vectors,
// circles, arcs, angles, midpoints and bisectors, conics, polygons, regular
// and star polygons, parallels and perpendiculars, intersections and loci.
#include <QCursor>
#include <QGuiApplication>

#include "documents/deshacer.h"
#include "drawing/dibujo_previos.h"
#include "drawing/redibujo.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/lugar_geometrico.h"
#include "kernel/posiciones.h"
#include "kernel/derivadas.h"
#include "kernel/recalculo.h"
#include "control/construccion.h"
#include "control/controlador.h"
#include "control/herramientas.h"

using namespace construccion;

namespace {

bool es_de_clase(const elem* e, std::initializer_list<int> clases) {
  const int c = clase_de(e);
  for (int k : clases)
    if (c == k) return true;
  return false;
}

}  // namespace

void pasos::clic_punto(const contexto_clic& c) {
  elem* E = c.E;
  guarda_deshacer();
  elem* T = c.plantilla;
  if (E && E->tipo == k_interseccion) {
    crea_punto_de_cruce(E);
  } else if (E) {
    crea_punto_sobre_objeto(E, nullptr, 1, c.W);
    return;
  } else {
    T->tipo = k_punto_libre;
    T->x = c.W.x;
    T->y = c.W.y;
    crea_elemento(T);
  }
  recalcula_y_repinta(1);
}

void pasos::clic_dos_puntos(const contexto_clic& c) {
  elem* E = c.E;
  elem* T = c.plantilla;
  // The kind from two points, and the kind from one point when the second
  // click falls on empty space (-1: a free point is made there instead).
  const plantilla_modo& d = tabla_herramientas[c.modo].plantilla;
  if (c.patron[0] == 2) {
    elem* P = punto_clic(E, c.X, c.Y, 1);
    if (!P) return;
    c.patron[0] = 1;
    T->tipo = static_cast<tipo_elemento>(d.tipo);
    T->padre1 = P;
    c.elegidos[0] = P;
    c.elegidos[1] = nullptr;
    if (d.parpadea) parpadea();
    return;
  }
  if (E && clase_de(E) == clase_punto) {
    T->padre2 = E;
  } else if (d.tipo_un_punto < 0) {
    T->padre2 = c.control.crea_punto_clic(E, c.X, c.Y, d.redibuja_segundo ? 1 : 0);
  } else {
    T->tipo = static_cast<tipo_elemento>(d.tipo_un_punto);
    punto A;
    primer_punto(T->padre1, A);
    T->x = A.x;
    T->y = A.y;
    T->x2 = c.W.x;
    T->y2 = c.W.y;
    if (E) {
      T->tipo = static_cast<tipo_elemento>(d.tipo);
      T->padre2 = c.control.crea_punto_clic(E, c.X, c.Y, 0);
    }
  }
  c.control.fin_paso();
}

void pasos::clic_tres_puntos(const contexto_clic& c) {
  elem* E = c.E;
  elem* T = c.plantilla;
  const int n = c.num_elegidos;
  const int m = c.modo;
  const bool marca_brazos = m == modo_arco || m == modo_angulo;
  const int redibuja = marca_brazos ? (n < 2 ? 1 : 0) : 1;
  elem* P = punto_clic(E, c.X, c.Y, redibuja);
  if (!P) return;
  // The circle by radius and centre takes its picks in reverse: the two
  // points of the radius first, the centre last.
  elem** padres[3] = {&T->padre1, &T->padre2, &T->padre3};
  *padres[m == modo_circunferencia_radio ? 2 - n : n] = P;
  if (!anota(P)) return;
  parpadea();
  if (marca_brazos && c.num_elegidos == 2) sin_parpadeo();
  if (c.num_elegidos == 3) {
    if (!marca_brazos) {
      sin_parpadeo();
      c.elegidos[0] = nullptr;
    }
    T->tipo = m == modo_arco ? k_arco_3_puntos
              : m == modo_angulo ? k_angulo
              : m == modo_bisectriz ? k_bisectriz
                                    : k_circunferencia_radio_centro;
    c.control.fin_paso();
  }
}

void pasos::clic_conica(const contexto_clic& c) {
  elem* E = c.E;
  elem* P = punto_clic(E, c.X, c.Y, 1);
  if (!P || !anota(P)) return;
  parpadea();
  if (c.num_elegidos == 5) {
    c.plantilla->tipo = k_conica_5_puntos;
    eleccion_de_excluidos(5);
    c.control.fin_paso();
    lista_eleccion[0] = nullptr;
  }
}

void pasos::clic_poligono(const contexto_clic& c) {
  elem* E = c.E;
  const int n = c.num_elegidos;
  // The vertices must fit the parent list the factory reads; beyond that a
  // click can only close the polygon.
  if (n >= cap_lista && !(E && E == c.elegidos[0])) return;
  elem* P = punto_clic(E, c.X, c.Y, n <= 1 ? 1 : 0);
  if (!P) return;
  if (n > 2 && P == c.elegidos[0]) {
    sin_parpadeo();
    c.plantilla->tipo = k_poligono;
    eleccion_de_excluidos(n);
    c.control.fin_paso();
    lista_eleccion[0] = nullptr;
  } else if (P != c.elegidos[0]) {
    anota(P);
    parpadea();
  }
}

void pasos::clic_poligono_regular(const contexto_clic& c) {
  elem* E = c.E;
  elem* T = c.plantilla;
  const int n = c.num_elegidos;
  if (n < 2) {
    elem* P = punto_clic(E, c.X, c.Y, 1);
    if (!P) return;
    if (n == 0) {
      T->padre1 = P;
      // No number of sides is chosen until the mouse moves past the vertex.
      T->subtipo = -1;
    } else {
      T->padre2 = P;
    }
    anota(P);
    parpadea();
    if (c.num_elegidos < 2) return;
    sin_parpadeo();
    for (auto& w : c.patron) w = 0;
    filtro_de_patron();
    punto A, B;
    primer_punto(T->padre1, A);
    primer_punto(T->padre2, B);
    if (bitmap_dibujo) {
      plataforma::TCanvas* lienzo = bitmap_dibujo->Canvas();
      dibuja_todo(lienzo, nullptr);
      const int32_t color = datos_form1->color_nuevos ? datos_form1->color_actual : datos_form1->color_clase[clase_poligono];
      dibuja_poligono_regular_previo(lienzo, 30, 1, A, B, color, 1);
    }
    varios_bajo_cursor = 0;
    c.control.refresca_bajo_cursor();
    repinta();
    return;
  }
  // A third click before the mouse has chosen the polygon has nothing to
  // build: it is ignored, and the chooser stays.
  if (T->subtipo < 3) return;
  ++c.num_elegidos;
  if (copia_paso_tomada == 0) guarda_deshacer();
  crea_poligono_regular(T);
}

void pasos::clic_paralela(const contexto_clic& c) {
  elem* E = c.E;
  elem* T = c.plantilla;
  const int n = c.num_elegidos;
  const bool es_punto = E && clase_de(E) == clase_punto;
  if (c.patron[0] == 1 &&
      ((!E || (!es_punto && !es_lineal(E))) || (n == 1 && !es_punto))) {
    E = c.control.crea_punto_clic(E, c.X, c.Y, 1);
    elem_bajo_cursor[0] = E;
    elem_bajo_cursor[1] = nullptr;
    hay_bajo_cursor = 1;
  }
  if (!E) return;
  // After the point only a line-like element completes the construction; a
  // grid still offered by the pattern is refused.
  if (clase_de(E) == clase_punto) {
    T->padre2 = E;
    pon_palabras({clase_punto, clase_circunferencia, clase_arco, clase_lugar_geometrico, clase_conica}, 0);
  } else if (es_lineal(E)) {
    T->padre1 = E;
  } else {
    return;
  }
  ++c.num_elegidos;
  if (c.num_elegidos == 1) {
    c.elegidos[0] = E;
    c.elegidos[1] = nullptr;
    filtro_de_patron();
    parpadea();
  } else {
    T->tipo = c.modo == modo_recta_paralela ? k_recta_paralela : k_recta_perpendicular;
    c.control.fin_paso();
  }
}

void pasos::clic_interseccion(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  if (c.num_elegidos == 0) {
    T->padre1 = E;
    c.elegidos[0] = E;
    c.elegidos[1] = nullptr;
    c.num_elegidos = 1;
    parpadea();
    return;
  }
  guarda_deshacer();
  T->padre2 = E;
  T->tipo = k_punto_interseccion;
  elem* a = T->padre1;
  elem* b = T->padre2;
  if (es_de_clase(a, {clase_lugar_geometrico}) || es_de_clase(b, {clase_lugar_geometrico})) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    crea_intersecciones(T);
    QGuiApplication::restoreOverrideCursor();
    c.control.prepara_paso();
    return;
  }
  const bool curva_a = es_de_clase(a, {clase_conica, clase_circunferencia, clase_arco});
  const bool curva_b = es_de_clase(b, {clase_conica, clase_circunferencia, clase_arco});
  // Each further solution takes back the parents of the point just made,
  // which the factory has put into the order of the crossing's case.
  auto siguiente = [T, &c](int solucion) {
    elem* ultimo = c.doc->lista_elementos.ultimo;
    T->padre1 = ultimo ? ultimo->padre1 : nullptr;
    T->padre2 = ultimo ? ultimo->padre2 : nullptr;
    T->subtipo = solucion;
  };
  if ((es_de_clase(a, {clase_conica}) && curva_b) || (es_de_clase(b, {clase_conica}) && curva_a)) {
    T->subtipo = 0;
    crea_elemento(T);
    for (int s = 1; s <= 3; ++s) {
      siguiente(s);
      c.control.fin_paso();
    }
    return;
  }
  if (curva_a || curva_b) {
    punto q1, q2;
    const int k = puntos_comunes(a, b, q1, q2);
    if (k == 0) {
      T->subtipo = 0;
      crea_elemento(T);
      siguiente(1);
      c.control.fin_paso();
    } else if (k == 1) {
      T->subtipo = 0;
      c.control.fin_paso();
    } else {
      c.control.prepara_paso();
    }
    return;
  }
  T->subtipo = 0;
  c.control.fin_paso();
}

void pasos::clic_lugar(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  (c.num_elegidos == 0 ? T->padre1 : T->padre2) = E;
  anota(E);
  parpadea();
  if (c.num_elegidos == 1) {
    pon_palabras({clase_recta, clase_semirecta, clase_segmento, clase_vector, clase_poligono,
                  clase_circunferencia, clase_arco, clase_conica, clase_lugar_geometrico},
                 0);
    return;
  }
  T->tipo = k_lugar_geometrico;
  if (lugar_valido(T)) c.control.fin_paso();
  else c.control.prepara_paso();
}

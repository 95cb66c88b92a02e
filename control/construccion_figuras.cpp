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

using namespace construccion;

namespace {

void punto_libre_o_sobre(elem* E, punto W) {
  guarda_deshacer();
  elem* T = elem_nuevo;
  if (E && E->tipo == k_interseccion) {
    E->tipo = k_punto_interseccion;
    crea_elemento(E);
  } else if (E) {
    crea_punto_sobre_objeto(E, nullptr, 1, W);
    return;
  } else {
    T->tipo = k_punto_libre;
    T->x = W.x;
    T->y = W.y;
    crea_elemento(T);
  }
  recalcula_y_repinta(1);
}

void caso_dos_puntos(elem* E, int X, int Y, punto W) {
  elem* T = elem_nuevo;
  // The kind from two points, and the kind from one point when the second
  // click falls on empty space (-1: a free point is made there instead).
  const plantilla_modo& d = tabla_herramientas[datos_form1->modo].plantilla;
  if (patron_actual[0] == 2) {
    elem* P = punto_clic(E, X, Y, 1);
    if (!P) return;
    patron_actual[0] = 1;
    T->tipo = static_cast<tipo_elemento>(d.tipo);
    T->padre1 = P;
    lista_excluidos[0] = P;
    lista_excluidos[1] = nullptr;
    if (d.parpadea) parpadea();
    return;
  }
  if (E && clase_de(E) == clase_punto) {
    T->padre2 = E;
  } else if (d.tipo_un_punto < 0) {
    T->padre2 = control().crea_punto_clic(E, X, Y, d.redibuja_segundo ? 1 : 0);
  } else {
    T->tipo = static_cast<tipo_elemento>(d.tipo_un_punto);
    punto A;
    primer_punto(T->padre1, A);
    T->x = A.x;
    T->y = A.y;
    T->x2 = W.x;
    T->y2 = W.y;
    if (E) {
      T->tipo = static_cast<tipo_elemento>(d.tipo);
      T->padre2 = control().crea_punto_clic(E, X, Y, 0);
    }
  }
  control().fin_paso();
}

void caso_tres_puntos(elem* E, int X, int Y) {
  elem* T = elem_nuevo;
  const int n = num_elegidos;
  const int m = datos_form1->modo;
  const bool marca_brazos = m == modo_arco || m == modo_angulo;
  const int redibuja = marca_brazos ? (n < 2 ? 1 : 0) : 1;
  elem* P = punto_clic(E, X, Y, redibuja);
  if (!P) return;
  // The circle by radius and centre takes its picks in reverse: the two
  // points of the radius first, the centre last.
  elem** padres[3] = {&T->padre1, &T->padre2, &T->padre3};
  *padres[m == modo_circunferencia_radio ? 2 - n : n] = P;
  if (!anota(P)) return;
  parpadea();
  if (marca_brazos && num_elegidos == 2) sin_parpadeo();
  if (num_elegidos == 3) {
    if (!marca_brazos) {
      sin_parpadeo();
      lista_excluidos[0] = nullptr;
    }
    T->tipo = m == modo_arco ? k_arco_3_puntos
              : m == modo_angulo ? k_angulo
              : m == modo_bisectriz ? k_bisectriz
                                    : k_circunferencia_radio_centro;
    control().fin_paso();
  }
}

void caso_conica(elem* E, int X, int Y) {
  elem* P = punto_clic(E, X, Y, 1);
  if (!P || !anota(P)) return;
  parpadea();
  if (num_elegidos == 5) {
    elem_nuevo->tipo = k_conica_5_puntos;
    eleccion_de_excluidos(5);
    control().fin_paso();
    lista_eleccion[0] = nullptr;
  }
}

void caso_poligono(elem* E, int X, int Y) {
  const int n = num_elegidos;
  // The vertices must fit the parent list the factory reads; beyond that a
  // click can only close the polygon.
  if (n >= cap_lista && !(E && E == lista_excluidos[0])) return;
  elem* P = punto_clic(E, X, Y, n <= 1 ? 1 : 0);
  if (!P) return;
  if (n > 2 && P == lista_excluidos[0]) {
    sin_parpadeo();
    elem_nuevo->tipo = k_poligono;
    eleccion_de_excluidos(n);
    control().fin_paso();
    lista_eleccion[0] = nullptr;
  } else if (P != lista_excluidos[0]) {
    anota(P);
    parpadea();
  }
}

void caso_poligono_regular(elem* E, int X, int Y) {
  elem* T = elem_nuevo;
  const int n = num_elegidos;
  if (n < 2) {
    elem* P = punto_clic(E, X, Y, 1);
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
    if (num_elegidos < 2) return;
    sin_parpadeo();
    for (auto& w : patron_actual) w = 0;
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
    control().refresca_bajo_cursor();
    repinta();
    return;
  }
  // A third click before the mouse has chosen the polygon has nothing to
  // build: it is ignored, and the chooser stays.
  if (T->subtipo < 3) return;
  ++num_elegidos;
  if (copia_paso_tomada == 0) guarda_deshacer();
  crea_poligono_regular(T);
}

void caso_paralela(elem* E, int X, int Y) {
  elem* T = elem_nuevo;
  const int n = num_elegidos;
  const bool es_punto = E && clase_de(E) == clase_punto;
  if (patron_actual[0] == 1 &&
      ((!E || (!es_punto && !es_lineal(E))) || (n == 1 && !es_punto))) {
    E = control().crea_punto_clic(E, X, Y, 1);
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
  ++num_elegidos;
  if (num_elegidos == 1) {
    lista_excluidos[0] = E;
    lista_excluidos[1] = nullptr;
    filtro_de_patron();
    parpadea();
  } else {
    T->tipo = datos_form1->modo == modo_recta_paralela ? k_recta_paralela : k_recta_perpendicular;
    control().fin_paso();
  }
}

bool es_de_clase(const elem* e, std::initializer_list<int> clases) {
  const int c = clase_de(e);
  for (int k : clases)
    if (c == k) return true;
  return false;
}

void caso_interseccion(elem* E) {
  if (!E) return;
  elem* T = elem_nuevo;
  if (num_elegidos == 0) {
    T->padre1 = E;
    lista_excluidos[0] = E;
    lista_excluidos[1] = nullptr;
    num_elegidos = 1;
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
    control().prepara_paso();
    return;
  }
  const bool curva_a = es_de_clase(a, {clase_conica, clase_circunferencia, clase_arco});
  const bool curva_b = es_de_clase(b, {clase_conica, clase_circunferencia, clase_arco});
  // Each further solution takes back the parents of the point just made,
  // which the factory has put into the order of the crossing's case.
  auto siguiente = [T](int solucion) {
    elem* ultimo = doc_actual->lista_elementos.ultimo;
    T->padre1 = ultimo ? ultimo->padre1 : nullptr;
    T->padre2 = ultimo ? ultimo->padre2 : nullptr;
    T->subtipo = solucion;
  };
  if ((es_de_clase(a, {clase_conica}) && curva_b) || (es_de_clase(b, {clase_conica}) && curva_a)) {
    T->subtipo = 0;
    crea_elemento(T);
    for (int s = 1; s <= 3; ++s) {
      siguiente(s);
      control().fin_paso();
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
      control().fin_paso();
    } else if (k == 1) {
      T->subtipo = 0;
      control().fin_paso();
    } else {
      control().prepara_paso();
    }
    return;
  }
  T->subtipo = 0;
  control().fin_paso();
}

void caso_lugar(elem* E) {
  if (!E) return;
  elem* T = elem_nuevo;
  (num_elegidos == 0 ? T->padre1 : T->padre2) = E;
  anota(E);
  parpadea();
  if (num_elegidos == 1) {
    pon_palabras({clase_recta, clase_semirecta, clase_segmento, clase_vector, clase_poligono,
                  clase_circunferencia, clase_arco, clase_conica, clase_lugar_geometrico},
                 0);
    return;
  }
  T->tipo = k_lugar_geometrico;
  if (lugar_valido(T)) control().fin_paso();
  else control().prepara_paso();
}

}  // namespace

void controlador::casos_construccion(int X, int Y, punto W) {
  elem* E = bajo_cursor();
  switch (datos_form1->modo) {
    case modo_punto:
      punto_libre_o_sobre(E, W);
      break;
    case modo_recta: case modo_semirecta: case modo_circunferencia: case modo_segmento: case modo_vector:
    case modo_punto_medio: case modo_mediatriz:
      caso_dos_puntos(E, X, Y, W);
      break;
    case modo_arco: case modo_angulo: case modo_bisectriz: case modo_circunferencia_radio:
      caso_tres_puntos(E, X, Y);
      break;
    case modo_conica:
      caso_conica(E, X, Y);
      break;
    case modo_poligono:
      caso_poligono(E, X, Y);
      break;
    case modo_poligono_regular:
      caso_poligono_regular(E, X, Y);
      break;
    case modo_recta_paralela: case modo_recta_perpendicular:
      caso_paralela(E, X, Y);
      break;
    case modo_interseccion:
      caso_interseccion(E);
      break;
    case modo_lugar_geometrico:
      caso_lugar(E);
      break;
    case modo_mover: case modo_ocultar_ver: case modo_editar: case modo_eliminar:  // move and attribute tools
    case modo_tipo_letra: case modo_color: case modo_color_relleno: case modo_punto_normal: case modo_punto_cruz:
    case modo_punto_grande: case modo_punto_grande2: case modo_linea_normal: case modo_linea_punteada:
    case modo_linea_punto_raya: case modo_linea_gruesa: case modo_marca_angulo_1: case modo_marca_angulo_2:
    case modo_marca_angulo_3:
    case modo_simetria_central: case modo_simetria_axial: case modo_traslacion:  // transformations and measures
    case modo_giro: case modo_homotecia: case modo_inversion: case modo_comp_paralelismo:
    case modo_comp_perpendicularidad: case modo_comp_pertenencia: case modo_comp_equidistancia:
    case modo_comp_alineacion: case modo_punto_desplazado: case modo_punto_coordenadas: case modo_representar_puntos:
    case modo_longitud_distancia: case modo_mide_angulo: case modo_area: case modo_pendiente: case modo_proporcion:
    case modo_ejes: case modo_ecuacion_coordenadas: case modo_cuadricula: case modo_representar_funcion:
    case modo_tabla:
    case modo_calcular: case modo_parametro: case modo_funcion: case modo_redefinir_punto:  // object tools
    case modo_traza: case modo_animacion: case modo_zoom: case modo_macro_aplicar: case modo_macro_iniciales:
    case modo_macro_finales: case modo_texto: case modo_boton_ocultar_ver: case modo_boton_movimiento:
    case modo_bitmap: case modo_color_parametrico: case modo_relleno_parametrico:
      break;
  }
}

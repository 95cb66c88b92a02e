// The click machine of the drawing area: the fixed frame every mouse-down
// goes through, the point a click designates, the end of a construction and
// the start of the next one, the double click. The tools' own cases are in
// construccion_figuras.cpp, construccion_medidas.cpp and the object tools.
#include "mainwindow/construccion.h"

#include <cstring>

#include "dialogs/v_calc.h"
#include "documents/deshacer.h"
#include "drawing/filtros.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/mensajes.h"
#include "kernel/patrones.h"
#include "kernel/derivadas.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "mainwindow/vista_form1.h"

namespace construccion {

// The flag decides, not the list: slot 0 is read only while hay_bajo_cursor is set, so a leftover
// pointer there is not taken for a hit.
elem* bajo_cursor() { return hay_bajo_cursor ? elem_bajo_cursor[0] : nullptr; }

// Returns 1 when the pick was recorded and 0 when it was refused. With two picks held, e goes to
// slot 2, the null end to slot 3 and the count becomes 3. The last allowed pick puts its null at
// index cap_excluidos, so the list needs one slot more than that.
int anota(elem* e) {
  // The capacity of the pick list is a hard limit: a pick beyond it is not
  // recorded, whatever the tool.
  if (num_elegidos < 0 || num_elegidos >= cap_excluidos) return 0;
  lista_excluidos[num_elegidos] = e;
  lista_excluidos[num_elegidos + 1] = nullptr;
  ++num_elegidos;
  return 1;
}

void parpadea(TForm1& f) {
  if (f.temporizador_parpadeo) f.temporizador_parpadeo->start();
}

void sin_parpadeo(TForm1& f) {
  if (f.temporizador_parpadeo) f.temporizador_parpadeo->stop();
}

// A change to patron_actual reaches the filter only through such a call, so it comes after the
// pattern is edited.
void filtro_de_patron() { pon_filtro(filtro_actual, patron_actual); }

// Classes not listed keep their word, numbers outside the pattern are skipped, and the filter is
// rebuilt once after the loop.
void pon_palabras(std::initializer_list<int> clases, uint16_t v) {
  for (int c : clases)
    if (c >= 0 && c < num_clases) patron_actual[c] = v;
  filtro_de_patron();
}

// The whole pattern is zeroed first; pon_palabras then sets the listed classes to 1 and renews the
// filter.
void solo_clases(std::initializer_list<int> clases) {
  for (auto& w : patron_actual) w = 0;
  pon_palabras(clases, 1);
}

// An existing point is returned untouched. Otherwise the new point replaces the curve as the one
// entry under the cursor, so code that reads the list later in the same click finds the point.
elem* punto_clic(TForm1& f, elem* E, int X, int Y, int redibuja) {
  if (E && clase_de(E) == clase_punto) return E;
  elem* P = f.crea_punto_clic(E, X, Y, redibuja);
  elem_bajo_cursor[0] = P;
  elem_bajo_cursor[1] = nullptr;
  return P;
}

// Copies the first n picks and closes the list with a null. A count out of range leaves
// lista_eleccion as it was and returns false, so callers test the result before building the
// element.
bool eleccion_de_excluidos(int n) {
  if (n < 0 || n > cap_lista) return false;
  for (int i = 0; i < n; ++i) lista_eleccion[i] = lista_excluidos[i];
  lista_eleccion[n] = nullptr;
  return true;
}

bool es_lineal(const elem* e) {
  const int c = clase_de(e);
  return c == clase_recta || c == clase_semirecta || c == clase_segmento || c == clase_vector;
}

}  // namespace construccion

using namespace construccion;

// The tests run in a fixed order: pan, candidate menu, editor, selection rectangle, button or
// drag, and last the tool's own case. Panning and the menu end the click; an edit lets it go on.
void TForm1::FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
  // From client to drawing coordinates. elige_candidato adds the origin back before replaying a
  // click: with an origin of 40, a stored 100 is sent as 140 and becomes 100 again here.
  X -= origen_x();
  Y -= origen_y();
  if (num_documento == -1 || !doc_actual) return;
  raton_abajo[0] = X;
  raton_abajo[1] = Y;
  const bool izquierdo = Button == Qt::LeftButton;
  if (modo == modo_mover && cursor_en_uso == cursor_arrcon) pon_cursor(cursor_selec);

  // A right press on empty space pans the view in every tool; a construction
  // in progress keeps its picks.
  if (Button == Qt::RightButton && !hay_bajo_cursor && !varios_bajo_cursor) {
    pon_cursor(cursor_arr);
    desplazando_vista = 1;
    origen_desplazamiento[0] = X;
    origen_desplazamiento[1] = Y;
    // The view corner is stored with the press point, so both ends of the pan refer to the same
    // moment.
    doc_actual->esquina_arrastre[0] = doc_actual->ventana[0];
    doc_actual->esquina_arrastre[1] = doc_actual->ventana[1];
    // With the mouse grabbed, moves and the release still reach this widget when the pointer
    // crosses a bar or leaves the window.
    if (cliente) cliente->grabMouse();
    return;
  }
  // The choice made in the menu comes back through this method with varios_bajo_cursor at 0, so
  // the menu does not open a second time.
  if (varios_bajo_cursor && (modo == modo_mover || izquierdo)) {
    menu_candidatos(X, Y);
    return;
  }
  if (hay_bajo_cursor && ((modo == modo_mover && Button == Qt::RightButton) || (modo == modo_editar && izquierdo))) {
    guarda_deshacer();
    elem* editado = elem_bajo_cursor[0];
    edita_elemento();
    // An editor may delete the element: the click goes on with nothing under
    // the cursor rather than with a freed element.
    bool sigue = false;
    // Only the address of editado is compared; its contents are not read, since the editor may
    // have freed it.
    for (elem* e = doc_actual ? doc_actual->lista_elementos.primero : nullptr; e && !sigue; e = e->sig)
      sigue = e == editado;
    if (!sigue) {
      hay_bajo_cursor = 0;
      varios_bajo_cursor = 0;
      elem_bajo_cursor[0] = nullptr;
      num_bajo_cursor = 0;
    }
  }
  // The rectangle starts with both corners on the press: at world (2, 3) it holds 2, 3, 2, 3. The
  // press that follows a double click starts none.
  if (!tras_doble_clic && modo == modo_mover && izquierdo && !hay_bajo_cursor && !varios_bajo_cursor) {
    const punto W = a_mundo(X, Y);
    rectangulo_valido = 0;
    rectangulo_activo = 1;
    rectangulo_sel[0] = rectangulo_sel[2] = W.x;
    rectangulo_sel[1] = rectangulo_sel[3] = W.y;
    borra_marcas();
    // Shift keeps the present selection and records it in marca; without Shift the selection is
    // cleared.
    if (Shift & Qt::ShiftModifier) {
      for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig)
        if (e->seleccionado) e->marca = 1;
    } else {
      selecciona_todo(0);
    }
  }
  tras_doble_clic = 0;
  if (modo == modo_mover && izquierdo && hay_bajo_cursor) {
    elem* E = elem_bajo_cursor[0];
    if (clase_de(E) == clase_boton && E->subtipo != 0) {
      // A button pressed again while it still shows pressed does nothing.
      if (!temporizador_boton->isActive()) {
        // The snapshot comes before subtipo2 flips. A button at 0 goes to 1 and accion_boton
        // receives that new value; the next press brings it back to 0.
        guarda_deshacer();
        doc_actual->modificado = 1;
        E->subtipo2 = E->subtipo2 == 0 ? 1 : 0;
        accion_boton(E, E->subtipo2);
        recalcula_dibuja_y_repinta(1);
      }
    } else {
      temporizador_arrastre->start();
      empieza_arrastre();
    }
  }
  if (!izquierdo || modo == modo_mover || varios_bajo_cursor) return;
  // The two parametric modes are left out because they gather picks over several clicks, as
  // paso1colorpar begins to do.
  if (modo >= modo_ocultar_ver && modo != modo_color_parametrico && modo != modo_relleno_parametrico &&
      hay_bajo_cursor)
    cambia_atributo();

  const punto W = a_mundo(X, Y);
  // The mode is checked against the table's size before it is used as an index; one out of range
  // only refreshes the message.
  switch (modo >= 0 && modo < num_modos ? tabla_herramientas[modo].grupo : clic_ninguno) {
    case clic_construccion:
      casos_construccion(X, Y, W);
      break;
    case clic_medidas:
      casos_medidas(X, Y, W);
      break;
    case clic_objetos:
      casos_objetos(X, Y, W);
      break;
    case clic_ninguno:
      break;
  }
  mensaje_modo();
}

// Empty space gives a free point, an intersection candidate becomes an intersection point, and
// another element gets a point placed on it. With redibuja at 0 the caller must see to the
// repaint, as fin_paso does through prepara_paso.
elem* TForm1::crea_punto_clic(elem* e, int X, int Y, int redibuja) {
  // One snapshot for the whole construction, taken before its first point.
  if (copia_paso_tomada == 0) {
    guarda_deshacer();
    copia_paso_tomada = 1;
  }
  const punto W = a_mundo(X, Y);
  elem* P = nullptr;
  if (!e) {
    elem t;
    t.tipo = k_punto_libre;
    t.x = W.x;
    t.y = W.y;
    P = crea_elemento(&t);
  } else if (e->tipo == k_interseccion) {
    // The candidate keeps its two curves and its solution.
    e->tipo = k_punto_interseccion;
    P = crea_elemento(e);
  } else {
    P = crea_punto_sobre_objeto(e, nullptr, 0, W);
  }
  if (redibuja) {
    elem_senalado = nullptr;
    recalcula_dibuja_y_repinta(0);
  }
  return P;
}

// elem_nuevo and its lists must be filled before the call. If crea_punto_clic already took the
// snapshot none is taken here, so one undo removes the figure together with its points.
elem* TForm1::fin_paso() {
  if (modo != modo_interseccion && !copia_paso_tomada) guarda_deshacer();
  elem* E = crea_elemento(elem_nuevo);
  prepara_paso();
  return E;
}

// Returns the tool to its first pick. modo must be a valid index of patron_modo, and clearing
// copia_paso_tomada lets the next construction take its own snapshot.
void TForm1::prepara_paso() {
  copia_filtro(patron_actual, patron_modo[modo]);
  pon_filtro(filtro_actual, patron_actual);
  sin_parpadeo(*this);
  lista_excluidos[0] = nullptr;
  num_elegidos = 0;
  copia_paso_tomada = 0;
  recalcula_dibuja_y_repinta(0);
}

// The element to colour becomes pick 0, so there must be one under the cursor; the filter then
// admits only numbers and coordinates for the next pick.
void TForm1::paso1colorpar() {
  guarda_deshacer();
  lista_excluidos[0] = elem_bajo_cursor[0];
  lista_excluidos[1] = nullptr;
  parpadea(*this);
  solo_clases({clase_numero, clase_coordenadas});
  num_elegidos = 1;
}

void TForm1::FormDblClick() {
  // Set before the early returns, because the second press of the pair arrives right after this
  // call and reads it.
  tras_doble_clic = 1;
  selecciona_todo(0);
  if (!doc_actual) return;
  // Three picks are the least that close a polygon; with two the double click leaves the
  // construction as it is.
  if (modo == modo_poligono && num_elegidos > 2) {
    sin_parpadeo(*this);
    elem_nuevo->tipo = k_poligono;
    if (eleccion_de_excluidos(num_elegidos)) {
      fin_paso();
      lista_eleccion[0] = nullptr;
    }
    cambia_modo(modo_mover, Sel);
    return;
  }
  if (modo != modo_mover || !hay_bajo_cursor) return;
  elem* E = elem_bajo_cursor[0];
  switch (E->tipo) {
    case k_calculo:
    case k_funcion:
      if (E->tipo == k_calculo) cambia_modo(modo_calcular, B_N_calcular);
      else cambia_modo(modo_funcion, B_N_funcion);
      // Set after the mode change and before the calculator shows, so the window opens with the
      // element to re-edit already known.
      elemento_editado = E;
      if (V_calc) V_calc->show();
      break;
    case k_parametro:
      pon_estado(mensaje(msj_modificar_parametro), 0);
      abre_barra_parametro(E);
      cambia_modo(modo_mover, Sel);
      break;
    case k_punto_representado:
      abre_puncoord(E);
      break;
    case k_punto_libre: case k_punto_en_elemento: case k_punto_interseccion: case k_punto_simetria_central:  // points
    case k_punto_medio: case k_punto_simetria_axial: case k_punto_traslacion: case k_punto_giro:
    case k_punto_homotetico: case k_punto_inverso: case k_punto_desplazado: case k_punto_con_coordenadas:
    case k_vertice_poligono_regular: case k_punto_en_cuadricula:
    case k_recta_por_punto: case k_recta_por_2_puntos: case k_recta_paralela: case k_recta_perpendicular:  // lines
    case k_bisectriz: case k_mediatriz: case k_eje_x: case k_eje_y:
    case k_semirecta_por_punto: case k_semirecta_por_2_puntos:  // rays
    case k_segmento: case k_lado_poligono:  // segments
    case k_poligono:  // polygons
    case k_circunferencia_centro: case k_circunferencia_centro_punto: case k_circunferencia_radio_centro:  // circles
    case k_arco_3_puntos:  // arcs
    case k_angulo:  // angles
    case k_lugar_geometrico: case k_representacion_funcion:  // loci
    case k_texto:  // texts
    case k_nombre:  // names
    case k_distancia_puntos: case k_distancia_punto_recta: case k_longitud_segmento:  // numbers
    case k_longitud_circunferencia: case k_longitud_arco: case k_perimetro_poligono: case k_area_circunferencia:
    case k_area_poligono: case k_valor_angulo: case k_coordenada_x: case k_coordenada_y: case k_pendiente:
    case k_proporcion:
    case k_ejes_coordenadas:  // axes
    case k_tabla:  // tables
    case k_ecuacion_recta: case k_ecuacion_circunferencia: case k_ecuacion_conica:  // equations
    case k_coordenadas_punto:  // coordinates
    case k_comprobador_paralelismo: case k_comprobador_perpendicularidad:  // properties
    case k_comprobador_pertenencia: case k_comprobador_equidistancia: case k_comprobador_alineacion:
    case k_conica_5_puntos:  // conics
    case k_interseccion:  // intersections
    case k_cuadricula:  // grids
    case k_boton_ocultar_ver: case k_boton_movimiento:  // buttons
    case k_bitmap:  // pictures
    case k_vector:  // vectors
      break;
  }
}

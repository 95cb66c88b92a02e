// The cases of the tools that build images under a transformation, property
// checks, displaced points, measures, axes, grids, coordinates, equations,
// function graphs on axes, and tables.
#include "documents/deshacer.h"
#include "drawing/redibujo.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/posiciones.h"
#include "kernel/primitivas.h"
#include "kernel/derivadas.h"
#include "control/construccion.h"
#include "control/controlador.h"
#include "control/herramientas.h"

using namespace construccion;

namespace {

// Linear search of e's class in the list. A null e goes straight to clase_de, so the click methods
// here test E before they call it.
bool de_clase(const elem* e, std::initializer_list<int> clases) {
  const int c = clase_de(e);
  for (int k : clases)
    if (c == k) return true;
  return false;
}

// Null counts as not a point, so callers may pass an empty pick without testing it first.
bool es_punto(const elem* e) { return e && clase_de(e) == clase_punto; }

}  // namespace

namespace {

// Records E as the next parent of the template (padre1, padre2, padre3 in
// pick order) and in the pick list.
void padre_siguiente(const contexto_clic& c, elem* E) {
  elem* T = c.plantilla;
  elem** padres[3] = {&T->padre1, &T->padre2, &T->padre3};
  // The slot is picked from the count as it stands before anota raises it: with one pick already
  // taken, E goes to padre2. A count outside 0 to 2 writes no parent, which keeps the index inside
  // the three-entry array.
  if (c.num_elegidos >= 0 && c.num_elegidos < 3) *padres[c.num_elegidos] = E;
  anota(E);
}

}  // namespace

// --- transformations -----------------------------------------------------------

void pasos::clic_transformacion(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  const modo_herramienta m = c.modo;
  const int n = c.num_elegidos;
  // The image point's kind, and the classes its second pick may have.
  const plantilla_modo& p = tabla_herramientas[m].plantilla;
  // The kind of image comes from the tool table, so one set of steps serves every transformation;
  // the branches below differ only in which parents they need.
  const int codigo = p.tipo;
  // The undo snapshot is taken at completion, just before the image is made. Picks that are
  // dropped halfway take none here.
  auto completa = [&] {
    guarda_deshacer();
    crea_imagen_elemento(T, codigo);
  };
  if (n == 0) {
    T->padre1 = E;
    c.elegidos[0] = E;
    c.elegidos[1] = nullptr;
    c.num_elegidos = 1;
    parpadea();
    // From here on only the classes that the tool's table entry names for its second pick can be
    // chosen.
    solo_clases_de(p.segunda);
    return;
  }
  if (n == 1) {
    // A vector stands for its two end points: with object O and a vector from A to B, the parents
    // become O, A and B, the same as picking O, A and B one by one. The image therefore hangs on
    // the points and not on the vector, and two clicks are enough.
    if (m == modo_traslacion && clase_de(E) == clase_vector) {
      T->padre2 = E->padre1;
      T->padre3 = E->padre2;
      completa();
      return;
    }
    // This has to come before the point test below, which would turn the axis away.
    if (m == modo_simetria_axial) {
      T->padre2 = E;
      completa();
      return;
    }
    // The tools that are left take a point here: the centre, or the start point of a translation.
    if (!es_punto(E)) return;
    T->padre2 = E;
    if (m == modo_simetria_central) {
      completa();
      return;
    }
    anota(E);
    // A rotation or homothety now needs a value, so the filter switches to numbers and
    // coordinates. A translation keeps its second-pick filter, since its third pick is another
    // point.
    if (m == modo_giro || m == modo_homotecia) solo_clases({clase_numero, clase_coordenadas});
    return;
  }
  // The third pick: the end point of a translation (a vector picked here is
  // refused), the angle of a rotation, the ratio of a homothety.
  if (m == modo_traslacion && !es_punto(E)) return;
  if ((m == modo_giro || m == modo_homotecia) && !de_clase(E, {clase_numero, clase_coordenadas})) return;
  T->padre3 = E;
  // This pick does not go through anota, so the count is raised by hand.
  ++c.num_elegidos;
  completa();
}

void pasos::clic_inversion(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  // The circle and the point may come in either order; each goes to its own parent slot. The
  // pattern entry doubles as a record of what is still missing: once a circle is taken its entry
  // is 0, so a second circle falls through to the last branch and is ignored without being
  // counted.
  if (clase_de(E) == clase_circunferencia && c.patron[clase_circunferencia]) {
    T->padre1 = E;
    c.patron[clase_circunferencia] = 0;
  } else if (es_punto(E) && c.patron[0]) {
    T->padre2 = E;
    c.patron[0] = 0;
  } else {
    return;
  }
  ++c.num_elegidos;
  if (c.num_elegidos == 1) {
    c.elegidos[0] = E;
    c.elegidos[1] = nullptr;
    // The pattern entry just cleared takes effect here, leaving the other kind of element as the
    // one to pick.
    filtro_de_patron();
    parpadea();
    return;
  }
  T->tipo = k_punto_inverso;
  c.control.fin_paso();
}

// --- checks ----------------------------------------------------------------------

namespace {

// A finished check or proportion hangs at the cursor in the move tool until
// the button is released. Its box follows from the first move: the delay
// that tells a click from a drag is for a press on an element already
// there, and this press has made the box under the cursor to be dragged.
void cuelga_del_cursor(const contexto_clic& c, int tipo) {
  elem* T = c.plantilla;
  T->x2 = c.W.x;
  T->y2 = c.W.y;
  T->tipo = static_cast<tipo_elemento>(tipo);
  // The new element must be in elem_bajo_cursor before the drag starts, because the drag moves
  // what lies under the cursor. The tool changes first, so that the drag runs in the move tool.
  elem* E = c.control.fin_paso();
  elem_bajo_cursor[0] = E;
  c.control.cambia_modo(modo_mover);
  c.control.empieza_arrastre();
}

}  // namespace

void pasos::clic_comprobacion_rectas(const contexto_clic& c) {
  elem* E = c.E;
  if (!E || !es_lineal(E)) return;
  // The count is read before padre_siguiente raises it, so 0 means that this click gave the first
  // of the two lines.
  const int n = c.num_elegidos;
  padre_siguiente(c, E);
  if (n == 0) {
    parpadea();
    return;
  }
  cuelga_del_cursor(c, c.modo == modo_comp_paralelismo ? k_comprobador_paralelismo : k_comprobador_perpendicularidad);
}

void pasos::clic_comprobacion_pertenencia(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  if (c.num_elegidos == 0) {
    if (!es_punto(E)) return;
    padre_siguiente(c, E);
    parpadea();
    // The point is settled, so points leave the filter and the objects it may lie on enter it.
    c.patron[0] = 0;
    pon_palabras({clase_recta, clase_ejes, clase_semirecta, clase_segmento, clase_vector, clase_poligono,
                  clase_circunferencia, clase_conica, clase_arco},
                 1);
    return;
  }
  // A second point is refused here whatever the filter offers, and the first pick stays.
  if (es_punto(E)) return;
  padre_siguiente(c, E);
  sin_parpadeo();
  cuelga_del_cursor(c, k_comprobador_pertenencia);
}

// Equidistance and alignment: three points.
void pasos::clic_comprobacion_tres_puntos(const contexto_clic& c) {
  elem* E = c.E;
  if (!E || !es_punto(E)) return;
  padre_siguiente(c, E);
  parpadea();
  // padre_siguiente has already counted this click, so the third point passes this test with all
  // three parents filled.
  if (c.num_elegidos < 3) return;
  sin_parpadeo();
  cuelga_del_cursor(c, c.modo == modo_comp_equidistancia ? k_comprobador_equidistancia : k_comprobador_alineacion);
}

// --- the displaced point -------------------------------------------------------

void pasos::clic_desplazado(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  padre_siguiente(c, E);
  parpadea();
  if (c.num_elegidos == 1) {
    // The second pick gives the direction or path of the displacement.
    pon_palabras({clase_vector, clase_recta, clase_semirecta, clase_ejes, clase_circunferencia}, 1);
    return;
  }
  if (c.num_elegidos == 2) {
    // The third pick is the amount, so everything geometric is closed and only numbers and
    // coordinates are open.
    pon_palabras({clase_vector, clase_recta, clase_semirecta, clase_ejes, clase_circunferencia, clase_punto}, 0);
    pon_palabras({clase_numero, clase_coordenadas}, 1);
    return;
  }
  T->tipo = k_punto_desplazado;
  elem* P = T->padre1;
  elem* D = T->padre2;
  // The pair of point and direction is judged only now, at the third click. A vector suits any
  // point; a line or ray needs the point as its first parent; a circle needs a direct relation
  // with the point. Any other class leaves this false and the tool starts again with nothing made.
  bool valido = false;
  switch (clase_de(D)) {
    case clase_circunferencia: valido = relacion_directa(P, D) != 0; break;
    case clase_vector: valido = true; break;
    case clase_recta: case clase_semirecta: valido = es_primer_padre(P, D) != 0; break;
    case clase_punto: case clase_segmento: case clase_poligono: case clase_arco: case clase_angulo:
    case clase_lugar_geometrico: case clase_texto: case clase_nombre: case clase_numero: case clase_funcion:
    case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_conica: case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
      break;
  }
  if (valido) c.control.fin_paso();
  else c.control.prepara_paso();
}

// --- measures --------------------------------------------------------------------

namespace {

// Last step of every measure. The caller must have set the kind, the parents and y beforehand;
// this adds the click's world point and leaves the new measure as the element under the cursor.
elem* completa_medida(const contexto_clic& c) {
  c.plantilla->x2 = c.W.x;
  c.plantilla->y2 = c.W.y;
  elem* E = c.control.fin_paso();
  elem_bajo_cursor[0] = E;
  return E;
}

}  // namespace

void pasos::clic_longitud(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  // The parameter functions take this as an argument; its value is not read afterwards.
  double d = 0.0;
  if (c.num_elegidos == 0) {
    // A segment, vector, arc, circle or polygon has a length of its own and is finished in this
    // click. A point only begins a distance and waits for a second pick.
    switch (clase_de(E)) {
      case clase_punto:
        padre_siguiente(c, E);
        parpadea();
        pon_palabras({clase_recta, clase_ejes}, 1);
        // With a point chosen, objects measured on their own are closed, so the second click can
        // only mean a distance.
        pon_palabras({clase_segmento, clase_vector, clase_circunferencia, clase_arco, clase_poligono}, 0);
        return;
      case clase_segmento: case clase_vector:
        T->tipo = k_longitud_segmento;
        // For a measure of a single object, y keeps the parameter of the clicked place along it.
        T->y = parametro_en_segmento(E, d, c.W);
        break;
      case clase_arco:
        T->tipo = k_longitud_arco;
        T->y = parametro_en_arco(E, d, c.W);
        break;
      case clase_circunferencia:
        T->tipo = k_longitud_circunferencia;
        T->y = parametro_en_circunferencia(E, d, c.W);
        break;
      case clase_poligono:
        T->tipo = k_perimetro_poligono;
        T->y = parametro_en_poligono(E, d, c.W);
        break;
      case clase_recta: case clase_semirecta: case clase_angulo: case clase_lugar_geometrico:
      case clase_texto: case clase_nombre: case clase_numero: case clase_funcion: case clase_ejes:
      case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad: case clase_conica:
      case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
        return;
    }
    T->padre1 = E;
    completa_medida(c);
    return;
  }
  // The second pick decides the kind: another point gives a distance between points, a line or
  // axes the distance from point to line.
  if (es_punto(E)) T->tipo = k_distancia_puntos;
  else if (de_clase(E, {clase_recta, clase_ejes})) T->tipo = k_distancia_punto_recta;
  else return;
  T->padre2 = E;
  // A distance has no single object to take a parameter from, so y is fixed at 0.5 wherever the
  // click falls.
  T->y = 0.5;
  completa_medida(c);
}

// One click finishes an area. y holds the click's parameter along the polygon's outline or the
// circle, and other classes are ignored.
void pasos::clic_area(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  double d = 0.0;
  if (clase_de(E) == clase_poligono) {
    T->tipo = k_area_poligono;
    T->y = parametro_en_poligono(E, d, c.W);
  } else if (clase_de(E) == clase_circunferencia) {
    T->tipo = k_area_circunferencia;
    T->y = parametro_en_circunferencia(E, d, c.W);
  } else {
    return;
  }
  T->padre1 = E;
  completa_medida(c);
}

// One click finishes a slope. Each class needs its own parameter function, except that vectors
// share the one for segments.
void pasos::clic_pendiente(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  double d = 0.0;
  switch (clase_de(E)) {
    case clase_recta: T->y = parametro_en_recta(E, d, c.W); break;
    case clase_semirecta: T->y = parametro_en_semirrecta(E, d, c.W); break;
    case clase_segmento: case clase_vector: T->y = parametro_en_segmento(E, d, c.W); break;
    case clase_punto: case clase_poligono: case clase_circunferencia: case clase_arco: case clase_angulo:
    case clase_lugar_geometrico: case clase_texto: case clase_nombre: case clase_numero: case clase_funcion:
    case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_conica: case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
      return;
  }
  T->tipo = k_pendiente;
  T->padre1 = E;
  completa_medida(c);
}

void pasos::clic_angulo(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  T->tipo = k_valor_angulo;
  // An existing angle mark gives its three points at once, so the value depends on those points
  // and not on the mark. This applies only before a point has been picked.
  if (c.num_elegidos == 0 && E->tipo == k_angulo) {
    T->padre1 = E->padre1;
    T->padre2 = E->padre2;
    T->padre3 = E->padre3;
    // An undefined y2 in the mark is carried over to y of the measure.
    if (E->y2 == valor_indefinido) T->y = valor_indefinido;
    completa_medida(c);
    return;
  }
  if (!es_punto(E)) return;
  // After the first point the remaining picks must be points too, so angle marks are closed.
  if (c.num_elegidos == 0) pon_palabras({clase_angulo}, 0);
  padre_siguiente(c, E);
  parpadea();
  if (c.num_elegidos == 3) completa_medida(c);
}

void pasos::clic_proporcion(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  const bool punto_e = es_punto(E);
  if (c.num_elegidos == 0) {
    // Whatever an earlier dropped construction left in the template goes.
    T->padre1 = T->padre2 = T->padre3 = nullptr;
    // The first pick fixes the form of the proportion: two line-like elements, or three points.
    // The filter drops the other form.
    if (punto_e) pon_palabras({clase_segmento, clase_vector}, 0);
    else if (es_lineal(E)) pon_palabras({clase_punto}, 0);
    else return;
  } else if (punto_e != es_punto(c.elegidos[0])) {
    return;
  }
  if (!punto_e) {
    padre_siguiente(c, E);
    if (c.num_elegidos == 1) {
      parpadea();
      return;
    }
    cuelga_del_cursor(c, k_proporcion);
    return;
  }
  padre_siguiente(c, E);
  if (c.num_elegidos < 3) {
    parpadea();
    return;
  }
  punto A, B, C;
  primer_punto(T->padre1, A);
  primer_punto(T->padre2, B);
  primer_punto(T->padre3, C);
  // Three points make a proportion only when they lie on one line, checked on their present
  // positions. Otherwise the picks are dropped and the tool starts again.
  if (puntos_alineados(A, B, C)) cuelga_del_cursor(c, k_proporcion);
  else c.control.prepara_paso();
}

// --- axes, coordinates and tables ------------------------------------------------

void pasos::clic_punto_coordenadas(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  // The first two picks are the coordinate values, the third the axes; a click of the wrong class
  // changes nothing.
  if (c.num_elegidos < 2 ? !de_clase(E, {clase_numero, clase_coordenadas}) : clase_de(E) != clase_ejes) return;
  // The snapshot is taken at the first pick, ahead of any axes created below, and completa takes
  // none of its own.
  if (c.num_elegidos == 0) guarda_deshacer();
  padre_siguiente(c, E);
  parpadea();
  auto completa = [&] {
    T->tipo = k_punto_con_coordenadas;
    crea_elemento(T);
    c.control.prepara_paso();
  };
  if (c.num_elegidos == 2) {
    pon_palabras({clase_numero, clase_coordenadas}, 0);
    pon_palabras({clase_ejes}, 1);
    // A result of 1 finishes the point on the second click. With any other result the tool waits
    // for a third click on the axes to use.
    if (busca_o_crea_ejes(T->padre3, 1) == 1) completa();
  } else if (c.num_elegidos == 3) {
    completa();
  }
}

void pasos::clic_ecuacion(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  auto completa = [&] {
    T->x2 = c.W.x;
    T->y2 = c.W.y;
    elem* N = c.control.fin_paso();
    elem_bajo_cursor[0] = N;
  };
  if (c.num_elegidos == 0) {
    // The switch below has no case for sin_clase, so without this test the kind would stay -1 and
    // reach the template.
    if (clase_de(E) == sin_clase) return;
    int tipo = -1;
    switch (clase_de(E)) {
      case clase_punto: tipo = k_coordenadas_punto; break;
      case clase_recta: tipo = k_ecuacion_recta; break;
      case clase_circunferencia: tipo = k_ecuacion_circunferencia; break;
      case clase_conica: tipo = k_ecuacion_conica; break;
      case clase_semirecta: case clase_segmento: case clase_poligono: case clase_arco: case clase_angulo:
      case clase_lugar_geometrico: case clase_texto: case clase_nombre: case clase_numero:
      case clase_funcion: case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas:
      case clase_propiedad: case clase_interseccion: case clase_cuadricula: case clase_boton:
      case clase_bitmap: case clase_vector: return;
    }
    guarda_deshacer();
    T->padre1 = E;
    // x and y keep the place of the first click, while completa stores that of the finishing click
    // in x2 and y2. Picking a line at (2, 3) and then axes at (5, 1) gives x, y = 2, 3 and x2, y2
    // = 5, 1; when one click is enough, both pairs are equal.
    T->x = c.W.x;
    T->y = c.W.y;
    T->tipo = static_cast<tipo_elemento>(tipo);
    anota(E);
    parpadea();
    pon_palabras({clase_ejes}, 1);
    pon_palabras({clase_punto, clase_circunferencia, clase_recta, clase_conica}, 0);
    // When the axes are settled at once the equation is finished in this same click; otherwise the
    // next click must fall on axes.
    if (busca_o_crea_ejes(T->padre2, 1) == 1) completa();
    return;
  }
  if (clase_de(E) != clase_ejes) return;
  T->padre2 = E;
  completa();
}

void pasos::clic_representar_funcion(const contexto_clic& c) {
  elem* E = c.E;
  if (!E) return;
  elem* T = c.plantilla;
  auto completa = [&] {
    crea_elemento(T);
    c.control.prepara_paso();
  };
  if (c.num_elegidos == 0) {
    if (clase_de(E) != clase_funcion) return;
    // Taken before the search for axes, which may create some, so undoing goes back to before both
    // the axes and the graph.
    guarda_deshacer();
    T->padre1 = E;
    T->tipo = k_representacion_funcion;
    anota(E);
    parpadea();
    pon_palabras({clase_ejes}, 1);
    pon_palabras({clase_funcion}, 0);
    if (busca_o_crea_ejes(T->padre2, 1) == 1) completa();
    return;
  }
  if (clase_de(E) != clase_ejes) return;
  T->padre2 = E;
  completa();
}

void pasos::clic_tabla(const contexto_clic& c) {
  elem* E = c.E;
  elem* T = c.plantilla;
  const int n = c.num_elegidos;
  // A click on an existing table adds a row to it, but only while no columns are being picked for
  // a new one.
  if (E && E->tipo == k_tabla) {
    if (n != 0) return;
    tabla* t = como<tabla>(E);
    // A row is added only while there is room for it and tabla_cambia reports a change.
    if (t->n_filas < filas_tabla && tabla_cambia(t)) {
      guarda_deshacer();
      c.doc->modificado = 1;
      // The row is written at index n_filas before the count grows: a table with 3 rows gets its
      // new one at index 3 and then counts 4.
      tabla_anota_fila(t, t->n_filas);
      ++t->n_filas;
      if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
      repinta();
    }
    return;
  }
  if (E) {
    if (!de_clase(E, {clase_numero, clase_coordenadas})) return;
    // A table has at most as many columns as the factory's parent list holds.
    if (n >= cap_lista) return;
    if (n == 0) pon_palabras({clase_tabla}, 0);
    anota(E);
    parpadea();
    return;
  }
  // A click on empty space closes the column list and places the table there; with no columns
  // picked there is nothing to place.
  if (n == 0) return;
  sin_parpadeo();
  T->x2 = c.W.x;
  T->y2 = c.W.y;
  T->tipo = k_tabla;
  if (eleccion_de_excluidos(n)) {
    c.control.fin_paso();
    // The list ends at its first null, so this empties it and the next construction does not
    // inherit these columns.
    lista_eleccion[0] = nullptr;
  }
}

void pasos::clic_ejes(const contexto_clic& c) {
  // The origin may be an existing point or one made by this click. No redraw is asked for here, as
  // finishing the axes follows at once.
  elem* P = punto_clic(c.E, c.X, c.Y, 0);
  if (!P) return;
  c.plantilla->padre1 = P;
  c.plantilla->tipo = k_ejes_coordenadas;
  c.control.fin_paso();
}

void pasos::clic_cuadricula(const contexto_clic& c) {
  if (!c.E || clase_de(c.E) != clase_ejes) return;
  c.plantilla->padre1 = c.E;
  c.plantilla->tipo = k_cuadricula;
  c.control.fin_paso();
}

void pasos::clic_representar_puntos(const contexto_clic& c) {
  if (!c.E || clase_de(c.E) != clase_ejes) return;
  c.plantilla->padre1 = c.E;
  repinta();
  // Nothing is built here: the axes wait in the template while the dialog, opened with null, asks
  // for a new point. The test is needed because calling an empty std::function throws.
  if (c.control.ventana.abre_puncoord) c.control.ventana.abre_puncoord(nullptr);
}

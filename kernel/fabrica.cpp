/*
 * Turns a filled template element into a finished member of the current document. Creation picks
 * the record that fits the type, appends it to the document list, copies coordinates and parents,
 * applies the form's defaults, then lets a per-type step override them and fill in what the type
 * adds. Array sizes come from the pick list and the calculator's lists and code, and the per-type
 * step reads those globals again to fill the arrays, so they must not change during a creation.
 * The template is cleared at the end, ready for the next construction.
 */
#include "kernel/fabrica.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/expresiones.h"
#include "kernel/fuentes.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/mensajes.h"
#include "kernel/posiciones.h"
#include "kernel/primitivas.h"
#include "kernel/grafica.h"
#include "kernel/recalculo.h"
#include "kernel/unidades.h"
#include "platform/colores.h"

namespace {

TForm1_datos& f1() { return *datos_form1; }
int32_t color_numeros() { return f1().fuente_numeros.Color; }

// Length of the calculator's postfix code with its terminating 0, never
// past the end of the code array.
int long_codigo_calc() {
  // The terminator counts towards the length: the codes -1, -2, 43, 0 stop n at 3 and give 4.
  int n = 0;
  while (n < cap_codigo && codigo_postfijo[n] != 0) ++n;
  return n + 1;
}

// The record the kind needs, with the arrays sized from the tool's picks or
// the calculator.
elem* reserva(const elem* t) {
  // The type indexes the table directly, so it has to be valid already; crea_elemento checks it
  // before calling.
  switch (tabla_tipos[t->tipo].registro) {
    case reg_elem: return nuevo_elem();
    case reg_poligono: return nuevo_poligono(long_lista(lista_eleccion));
    case reg_curva: return nuevo_curva(0);  // sized by the set-up
    case reg_funcion: {
      // The cells are sized in the set-up, once the constants are counted.
      const int nrefs = long_lista(lista_param_calc) + long_lista(lista_func_calc);
      // prepara_funcion copies the code without resizing its array, so the length passed here must
      // equal the one it works out again from the same calculator code.
      return nuevo_funcion(nrefs, 0, long_codigo_calc());
    }
    case reg_tabla: return nuevo_tabla(long_lista(lista_eleccion));
    case reg_ejes: return nuevo_ejes();
    case reg_coordenadas: return nuevo_coordenadas();
    case reg_ecuacion: return nuevo_ecuacion();
    case reg_texto: return nuevo_texto(0, 0);
    case reg_nombre: return nuevo_nombre();
    case reg_comprop: return nuevo_comprop();
    case reg_conica: return nuevo_conica();
    case reg_parametro: return nuevo_parametro();
    case reg_boton: return nuevo_boton(long_lista(lista_eleccion));
    case reg_imagen: return nuevo_imagen();
  }
  return nuevo_elem();
}

void anade_al_final(elem* e) {
  lista_elem& l = doc_actual->lista_elementos;
  // The element becomes the tail, so its link is cleared first. An empty list needs both ends set;
  // otherwise only the old tail and the end pointer change.
  e->sig = nullptr;
  if (!l.primero) {
    l.primero = l.ultimo = e;
  } else {
    l.ultimo->sig = e;
    l.ultimo = e;
  }
}

// A plain sub-element of an axes or coordinates element.
void inicia_sub(elem* s, elem* dueno, tipo_elemento tipo) {
  // Colour, style and first parent are copied from the owner once, so the owner must have its
  // final values before this runs. The second parent is the link back to the owner.
  s->tipo = tipo;
  s->color = dueno->color;
  s->estilo = dueno->estilo;
  s->visible = 1;
  s->padre1 = dueno->padre1;
  s->padre2 = dueno;
  s->padre3 = nullptr;
  s->etiqueta = nullptr;
  s->colorpar = nullptr;
}

void prepara_poligono(poligono* p) {
  const int n = long_lista(lista_eleccion);
  // The side array was sized from this same pick list when the record was reserved, so there is
  // one slot for each pick.
  p->n_lados = n;
  for (int i = 0; i < n; ++i) {
    elem& l = p->lados[static_cast<size_t>(i)];
    l.tipo = k_lado_poligono;
    l.padre1 = lista_eleccion[i];
    // The modulo closes the outline: with three picks the sides join 0-1, 1-2 and 2-0.
    l.padre2 = lista_eleccion[(i + 1) % n];
    l.padre3 = p;
    l.color = p->color;
    l.estilo = p->estilo;
    l.etiqueta = nullptr;
    l.colorpar = nullptr;
  }
}

void prepara_lugar(curva* c) {
  const int32_t clase_trazado = clase_de(c->padre1);
  int n;
  // The number of samples depends on what is traced: 30 for a locus or a conic, 50 for other
  // objects that are not points, and the user-independent name puntos_lugar_nuevo supplies it for
  // a point.
  if (clase_trazado == clase_lugar_geometrico || clase_trazado == clase_conica) n = 30;
  else if (clase_trazado != clase_punto) n = 50;
  else n = puntos_lugar_nuevo;
  c->dimensiona(n);
  c->n_muestras = c->n_calculadas = n;
  // A point traced from a grid point takes the colour and style of points, replacing the locus
  // defaults that crea_elemento has just set.
  if (c->padre2 && c->padre2->tipo == k_punto_en_cuadricula && clase_trazado == clase_punto) {
    c->color = f1().color_clase[clase_punto];
    c->estilo = f1().estilo_clase[clase_punto];
  }
}

void prepara_funcion(funcion* f) {
  f->color = color_numeros();
  f->n_variables = long_lista(lista_param_calc);
  f->n_referencias = f->n_variables + long_lista(lista_func_calc);
  f->expresion = texto_ed_expr;
  f->long_codigo = long_codigo_calc();
  // The length includes the terminating 0, so the stored code is ended in the same way as the
  // calculator's.
  std::copy_n(codigo_postfijo, f->long_codigo, f->codigo.begin());
  // The compiler's text helpers work in place on a C string; the stored
  // expression keeps the text as typed.
  std::vector<char> txt(texto_ed_expr.begin(), texto_ed_expr.end());
  txt.push_back('\0');
  quita_espacios(txt.data());
  a_mayusculas(txt.data());
  // A text that does not split gives -1, which is raised to 0 so that the cell count below still
  // covers the result and the references.
  const int constantes = std::max(0, cuenta_constantes(txt.data()));
  // One cell for the result, one per reference and one per literal. With two variables, one
  // function and two literals that makes 6 cells: 0 is the result, 1 to 3 the references, 4 and 5
  // the literals.
  f->n_celdas = constantes + f->n_referencias + 1;
  f->celdas.assign(static_cast<size_t>(f->n_celdas), 0.0);
  // The literals end exactly at the last cell because they were counted in this same prepared
  // text; counting and filling must go on using identical text.
  llena_constantes(txt.data(), f->n_referencias, f->celdas.data());
  size_t k = 0;
  // Variables go before functions because operand codes are cell indexes and the cells follow that
  // order. Swapping the loops would make the stored code read the wrong elements.
  for (int i = 0; i < f->n_variables; ++i) f->referencias[k++] = lista_param_calc[i];
  for (int i = 0; lista_func_calc[i] && k < f->referencias.size(); ++i) f->referencias[k++] = lista_func_calc[i];
  f->subtipo = tipo_funcion;
}

void prepara_boton(boton* b) {
  b->rotulo = f1().mensaje(b->tipo == k_boton_ocultar_ver ? msj_boton_ocultar_ver : msj_boton_mover);
  b->color = 0;
  // For a button this field holds a colour, not a line style.
  b->estilo = plataforma::rgb(192, 192, 192);
  b->subtipo2 = 1;
  b->n_elementos = long_lista(lista_eleccion);
  for (int i = 0; i < b->n_elementos; ++i) {
    elem* x = lista_eleccion[i];
    b->elementos[static_cast<size_t>(i)] = x;
    // Records which elements were already hidden when the button was made; an empty pick counts as
    // not hidden.
    b->ocultos[static_cast<size_t>(i)] = (x && x->visible == 0) ? 1 : 0;
  }
  // Runs after the loop because the action receives only the button, which by now holds its
  // elements and their hidden flags.
  if (b->tipo == k_boton_ocultar_ver) accion_boton(b, 1);
}

void prepara_tabla(tabla* t) {
  t->color = color_numeros();
  t->subtipo = sin_valor;
  t->n_columnas = long_lista(lista_eleccion);
  t->n_filas = 1;
  for (int i = 0; i < t->n_columnas; ++i) t->columnas[static_cast<size_t>(i)] = lista_eleccion[i];
  // The first row is noted at creation, once the columns are in place, since the call gets nothing
  // but the table and the row number.
  tabla_anota_fila(t, 0);
}

// Whether a new label starts shown: not for objects that carry their own
// text or would clutter the drawing with a name.
int etiqueta_visible(const elem* p) {
  // These types are tested before the class, because the switch below would answer 1 for classes
  // such as axes and grids.
  if (p->tipo == k_representacion_funcion || p->tipo == k_ejes_coordenadas || p->tipo == k_cuadricula) return 0;
  // A locus label starts shown only when the locus traces a point and is not driven by a grid
  // point.
  if (p->tipo == k_lugar_geometrico &&
      (clase_de(p->padre1) != clase_punto || (p->padre2 && p->padre2->tipo == k_punto_en_cuadricula)))
    return 0;
  switch (clase_de(p)) {
    case clase_numero: case clase_funcion: case clase_tabla: case clase_coordenadas: case clase_boton:
    case clase_bitmap:
      return 0;
    case clase_punto: case clase_recta: case clase_semirecta: case clase_segmento: case clase_poligono:
    case clase_circunferencia: case clase_arco: case clase_angulo: case clase_lugar_geometrico:
    case clase_texto: case clase_nombre: case clase_ejes: case clase_ecuacion: case clase_propiedad:
    case clase_conica: case clase_interseccion: case clase_cuadricula: case clase_vector:
      return 1;
  }
  return 1;
}

void prepara_nombre(nombre* n) {
  elem* p = n->padre1;
  n->color = f1().fuente_nombres.Color;
  // A name without an owner is shown and needs no placement.
  if (!p) {
    n->subtipo = 1;
    return;
  }
  n->subtipo = etiqueta_visible(p);
  // The link runs both ways: the name has its owner as parent, and the owner points to its label.
  p->etiqueta = n;
  // The place of the mouse press, in world coordinates, decides where along the object the label
  // sits. That position is kept in y2, while dx and dy hold an offset.
  const punto m = a_mundo(raton_abajo[0], raton_abajo[1]);
  double dist = 0.0;
  n->dx = n->dy = 0.0;
  n->y2 = 0.0;
  switch (clase_de(p)) {
    case clase_punto: case clase_angulo:
      n->dx = n->dy = 4.0;
      break;
    case clase_segmento: case clase_vector: case clase_arco:
      // Halfway along the object, wherever the press was.
      n->y2 = 0.5;
      break;
    case clase_poligono:
      n->y2 = parametro_en_poligono(p, dist, m);
      break;
    case clase_conica:
      n->y2 = parametro_en_conica(p, dist, m);
      break;
    case clase_lugar_geometrico:
      // A label that starts hidden keeps position 0 and skips the search along the locus.
      if (n->subtipo == 1) n->y2 = parametro_en_lugar(p, dist, m);
      break;
    case clase_recta: case clase_semirecta:
      n->y2 = abscisa(punto{p->x2, p->y2}, punto{p->x, p->y}, m);
      break;
    case clase_circunferencia: {
      double a = 0.0;
      // The angle is measured against a point one unit to the right of (x, y). If it cannot be
      // formed, y2 keeps the 0 set above.
      if (angulo_orientado(m, punto{p->x, p->y}, punto{p->x + 1.0, p->y}, a)) n->y2 = a;
      break;
    }
    case clase_texto: case clase_nombre: case clase_numero: case clase_funcion: case clase_ejes:
    case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
      break;  // texts, numbers, tables...: no placement along an object
  }
}

void prepara_ecuacion(ecuacion* q) {
  double dist = 0.0;
  // Uses the coordinates copied from the template, so it must run after that copy. The distance
  // each search also returns is not used.
  const punto clic{q->x, q->y};
  if (!q->padre1) return;
  switch (q->tipo) {
    case k_ecuacion_recta: q->posicion = parametro_en_recta(q->padre1, dist, clic); break;
    case k_ecuacion_circunferencia: q->posicion = parametro_en_circunferencia(q->padre1, dist, clic); break;
    case k_ecuacion_conica: q->posicion = parametro_en_conica(q->padre1, dist, clic); break;
    default:
      break;
  }
}

// Runs after the common defaults, so whatever a case assigns here wins, and a case that assigns
// nothing keeps them.
void prepara_por_tipo(elem* e) {
  switch (e->tipo) {
    case k_punto_interseccion:
      // In other modes the subtype copied from the template stands.
      if (f1().modo == modo_interseccion) {
        e->subtipo = tipo_interseccion(e, e->subtipo);
        e->subtipo3 = 0;
      }
      break;
    case k_poligono:
      prepara_poligono(como<poligono>(e));
      break;
    case k_conica_5_puntos: {
      conica* q = como<conica>(e);
      q->color = f1().color_clase[clase_circunferencia];
      q->estilo = f1().estilo_clase[clase_circunferencia];
      // Stops at five points or at the null that ends the pick list, whichever comes first.
      for (int i = 0; i < 5 && lista_eleccion[i]; ++i) q->puntos5[i] = lista_eleccion[i];
      break;
    }
    case k_angulo:
      // An angle keeps its mark proportion in y, replacing the coordinate copied from the
      // template.
      e->y = f1().proporcion_marca_angulo;
      break;
    case k_lugar_geometrico:
      prepara_lugar(como<curva>(e));
      break;
    case k_representacion_funcion: {
      curva* g = como<curva>(e);
      rango_visible(g);
      g->dimensiona(250);
      g->n_muestras = 250;
      break;
    }
    case k_ejes_coordenadas: {
      ejes* a = como<ejes>(e);
      a->unidad_x = a->unidad_y = 40.0;
      // The axes inherit the owner's colour and style, which crea_elemento has already set.
      inicia_sub(a->eje_x, a, k_eje_x);
      inicia_sub(a->eje_y, a, k_eje_y);
      break;
    }
    case k_cuadricula:
      e->color = plataforma::rgb(0, 128, 192);
      e->estilo = 1;
      break;
    case k_comprobador_paralelismo: case k_comprobador_perpendicularidad: case k_comprobador_pertenencia:
    case k_comprobador_equidistancia: case k_comprobador_alineacion:
      inicia_comprobador(como<comprop>(e));
      break;
    case k_coordenadas_punto: {
      coordenadas* c = como<coordenadas>(e);
      c->color = color_numeros();
      c->subtipo = (doc_actual->sistema_coord == 1) ? sin_valor : con_valor;
      c->subtipo2 = 100;
      c->x = 5.0;
      c->y = 7.0 * pi * 0.25;
      // The owner's colour is set above before this loop because inicia_sub copies it into both
      // coordinates. Their own subtype starts with a value even when the owner's does not.
      for (elem* s : {c->coord_x, c->coord_y}) {
        inicia_sub(s, c, s == c->coord_x ? k_coordenada_x : k_coordenada_y);
        s->subtipo = con_valor;
        s->subtipo3 = 0;
      }
      break;
    }
    case k_distancia_puntos: case k_distancia_punto_recta: case k_longitud_segmento:
    case k_longitud_circunferencia: case k_longitud_arco: case k_perimetro_poligono:
    case k_area_circunferencia: case k_area_poligono: case k_valor_angulo: case k_pendiente:
      e->color = color_numeros();
      e->subtipo = con_valor;
      e->subtipo2 = 100;
      break;
    case k_ecuacion_recta: case k_ecuacion_circunferencia: case k_ecuacion_conica:
      e->color = color_numeros();
      e->subtipo = con_valor;
      e->subtipo2 = 100;
      prepara_ecuacion(como<ecuacion>(e));
      break;
    case k_proporcion:
      e->color = color_numeros();
      e->subtipo = con_valor;
      e->subtipo2 = -100;
      break;
    case k_calculo: case k_funcion:
      prepara_funcion(como<funcion>(e));
      break;
    case k_boton_ocultar_ver: case k_boton_movimiento:
      prepara_boton(como<boton>(e));
      break;
    case k_bitmap: {
      imagen* i = como<imagen>(e);
      i->bitmap->Assign(bitmap_imagen);
      i->color = f1().color_clase[clase_punto];
      i->estilo = -1;
      // The subtype tells an image attached to a parent from one that has none.
      i->subtipo = i->padre1 ? 1 : 0;
      break;
    }
    case k_parametro: {
      parametro* p = como<parametro>(e);
      p->color = color_numeros();
      p->x = valor_resultado;
      // Truncation goes towards zero, so a value of 3.7 gives the range -6 to 13. Each limit moves
      // by less than one unit, which keeps the starting value inside.
      p->minimo = std::trunc(p->x - 10.0);
      p->maximo = std::trunc(p->x + 10.0);
      p->subtipo = con_valor;
      break;
    }
    case k_tabla:
      prepara_tabla(como<tabla>(e));
      break;
    case k_texto:
      // The record already owns an empty base font; the text window fills
      // the lines, their count and the runs.
      lee_texto_ventana(e);
      break;
    case k_nombre:
      prepara_nombre(como<nombre>(e));
      break;
    // These types need nothing beyond the common set-up.
    case k_punto_libre: case k_punto_en_elemento: case k_punto_simetria_central: case k_punto_medio:
    case k_recta_por_punto: case k_recta_por_2_puntos: case k_semirecta_por_punto:
    case k_semirecta_por_2_puntos: case k_recta_paralela: case k_recta_perpendicular: case k_bisectriz:
    case k_mediatriz: case k_segmento: case k_lado_poligono: case k_circunferencia_centro:
    case k_circunferencia_centro_punto: case k_circunferencia_radio_centro: case k_arco_3_puntos:
    case k_punto_simetria_axial: case k_punto_traslacion: case k_punto_giro: case k_punto_homotetico:
    case k_punto_inverso: case k_punto_desplazado: case k_eje_x: case k_eje_y: case k_coordenada_x:
    case k_coordenada_y: case k_punto_con_coordenadas: case k_interseccion: case k_vertice_poligono_regular:
    case k_punto_representado: case k_punto_en_cuadricula: case k_vector:
      break;
  }
}

}  // namespace

void inicia_comprobador(comprop* c) {
  c->color = color_numeros();
  // Relies on the five checker types having consecutive codes. Each has a pair of texts, so k = 2
  // takes slots 33 and 34; a type outside the range gets the colour but no texts.
  const int k = c->tipo - k_comprobador_paralelismo;
  if (k < 0 || k > 4) return;
  // The length is bounded because a text that fills its slot may have no terminator.
  const auto ranura = [](const char* r) { return std::string(r, strnlen(r, tam_texto_corto)); };
  c->texto_si = ranura(f1().nombres_clase[29 + 2 * k]);
  c->texto_no = ranura(f1().nombres_clase[30 + 2 * k]);
}

elem* crea_elemento(elem* t) {
  // On failure nothing has been touched: neither the document nor the template changes.
  if (!t || !doc_actual || !tipo_valido(t->tipo)) return nullptr;
  doc_actual->modificado = 1;
  elem* e = reserva(t);
  // From here on the document list holds the element, although its fields are filled in only
  // below.
  anade_al_final(e);

  e->tipo = t->tipo;
  e->x = t->x;
  e->y = t->y;
  e->x2 = t->x2;
  e->y2 = t->y2;
  e->padre1 = t->padre1;
  e->padre2 = t->padre2;
  e->padre3 = t->padre3;
  e->subtipo = t->subtipo;
  // The second subtype is carried over only for intersection points of subtype 42; otherwise it
  // starts at 0, and the per-type step may replace it.
  e->subtipo2 = (t->tipo == k_punto_interseccion && t->subtipo == 42) ? t->subtipo2 : 0;

  const int32_t clase = clase_de_tipo(e->tipo);
  e->definido = 1;
  e->marca = 0;
  e->seleccionado = 0;
  e->visible = 1;
  e->colorpar = nullptr;
  e->modo_colorpar = 0;
  e->etiqueta = nullptr;
  e->color = f1().color_nuevos ? f1().color_actual : f1().color_clase[clase];
  e->estilo = es_objeto(e) ? -1 : f1().estilo_clase[clase];
  if (tiene_texto(e)) {
    // Each element with text gets its own font object, loaded from the form's font for names or
    // for numbers.
    e->fuente = new tFont;
    lee_tFont(*e->fuente, e->tipo == k_nombre ? f1().fuente_nombres : f1().fuente_numeros);
  }
  e->decimales = f1().num_decimales;

  prepara_por_tipo(e);
  // Comes after the per-type step, because the measure is passed whole and a calculation has its
  // references and code only by then.
  if (clase == clase_numero) e->subtipo3 = dimension_medida(e);

  // Keeps the next construction from inheriting these parents and coordinates. A caller that still
  // needs them must save them before the call.
  t->padre1 = t->padre2 = t->padre3 = nullptr;
  t->x = t->y = t->x2 = t->y2 = 0.0;
  t->estilo = -1;
  t->subtipo = -1;
  return e;
}

elem* crea_punto_de_cruce(const elem* cruce) {
  if (!cruce) return nullptr;
  // Works on a local copy because crea_elemento clears its template; the crossing passed in stays
  // unchanged.
  elem t;
  copia_campos(cruce, &t);
  t.tipo = k_punto_interseccion;
  t.padre1 = cruce->padre1;
  t.padre2 = cruce->padre2;
  t.padre3 = cruce->padre3;
  return crea_elemento(&t);
}

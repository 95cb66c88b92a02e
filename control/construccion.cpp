// The click machine of the drawing area: the fixed frame every press goes
// through, the point a click designates, the end of a construction and the
// start of the next one, the double click and the change of tool. What each
// tool does at a click is its row's step (control/herramientas.h).
#include "control/construccion.h"

#include <cstring>

#include "control/controlador.h"
#include "control/herramientas.h"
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

namespace construccion {

elem* bajo_cursor() { return clic.elemento(); }

int anota(elem* e) {
  // The capacity of the pick list is a hard limit: a pick beyond it is not
  // recorded, whatever the tool.
  if (num_elegidos < 0 || num_elegidos >= cap_excluidos) return 0;
  lista_excluidos[num_elegidos] = e;
  lista_excluidos[num_elegidos + 1] = nullptr;
  ++num_elegidos;
  return 1;
}

void parpadea() {
  if (control().ventana.parpadeo) control().ventana.parpadeo(true);
}

void sin_parpadeo() {
  if (control().ventana.parpadeo) control().ventana.parpadeo(false);
}

void recalcula_y_repinta(int refresca) {
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  if (refresca) control().refresca_bajo_cursor();
  repinta();
}

void filtro_de_patron() { pon_filtro(filtro_actual, patron_actual); }

void pon_palabras(std::initializer_list<int> clases, uint16_t v) {
  for (int c : clases)
    if (c >= 0 && c < num_clases) patron_actual[c] = v;
  filtro_de_patron();
}

void solo_clases(std::initializer_list<int> clases) {
  for (auto& w : patron_actual) w = 0;
  pon_palabras(clases, 1);
}

void solo_clases_de(uint32_t clases) {
  for (auto& w : patron_actual) w = 0;
  for (int c = 0; c < num_clases; ++c)
    if (clases & (1u << c)) patron_actual[c] = 1;
  filtro_de_patron();
}

elem* punto_clic(elem* E, int X, int Y, int redibuja) {
  if (E && clase_de(E) == clase_punto) return E;
  elem* P = control().crea_punto_clic(E, X, Y, redibuja);
  elem_bajo_cursor[0] = P;
  elem_bajo_cursor[1] = nullptr;
  clic.pon(P);
  return P;
}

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

namespace {

int elementos_actuales() {
  int n = 0;
  for (elem* e = doc_actual ? doc_actual->lista_elementos.primero : nullptr; e; e = e->sig) ++n;
  return n;
}

}  // namespace

controlador& control() {
  static controlador c;
  return c;
}

void reinicia_control() {
  control().ventana = ganchos_controlador{};
  pulsando_mas_menos = 0;
  pulsando_flechas = 0;
}

respuesta_clic controlador::pulsa_en(punto W, Qt::MouseButton boton, Qt::KeyboardModifiers teclas) {
  const punto_pantalla p = a_pantalla(W);
  return pulsa(boton, teclas, p.x, p.y);
}

respuesta_clic controlador::pulsa(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
  respuesta_clic r;
  if (num_documento == -1 || !doc_actual) return r;
  const int antes = elementos_actuales();
  pulsa_sin_cuenta(r, Button, Shift, X, Y);
  r.elementos_nuevos = elementos_actuales() - antes;
  return r;
}

void controlador::pulsa_sin_cuenta(respuesta_clic& r, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                                   int Y) {
  TForm1_datos& d = *datos_form1;
  const modo_herramienta& modo = d.modo;
  raton_abajo[0] = X;
  raton_abajo[1] = Y;
  // What this press acts on is what the hover holds now; the windows and
  // redraws of its steps rewrite the hover, not this.
  clic.toma();
  const bool izquierdo = Button == Qt::LeftButton;
  if (modo == modo_mover && cursor_actual() == cursor_arrcon) pon_cursor(cursor_selec);

  // A right press on empty space pans the view in every tool; a construction
  // in progress keeps its picks.
  if (Button == Qt::RightButton && !clic.uno && !clic.varios) {
    pon_cursor(cursor_arr);
    desplazando_vista = 1;
    origen_desplazamiento[0] = X;
    origen_desplazamiento[1] = Y;
    doc_actual->esquina_arrastre[0] = doc_actual->ventana[0];
    doc_actual->esquina_arrastre[1] = doc_actual->ventana[1];
    r.captura_raton = true;
    return;
  }
  if (clic.varios && (modo == modo_mover || izquierdo)) {
    r.menu_candidatos = true;
    return;
  }
  if (clic.uno && ((modo == modo_mover && Button == Qt::RightButton) || (modo == modo_editar && izquierdo))) {
    guarda_deshacer();
    if (ventana.edita_elemento) ventana.edita_elemento(clic.elemento());
    // An editor that deleted the element took it out of what the click acts
    // on: the click goes on as over an empty place, and the hover, which
    // held it too, has let go of it. Otherwise the edit tool's attribute
    // step below goes on with the element the editor was opened for,
    // wherever the pointer came to rest over the editor.
  }
  if (!tras_doble_clic && modo == modo_mover && izquierdo && !clic.uno && !clic.varios) {
    const punto W = a_mundo(X, Y);
    d.rectangulo_valido = 0;
    d.rectangulo_activo = 1;
    d.rectangulo_sel[0] = d.rectangulo_sel[2] = W.x;
    d.rectangulo_sel[1] = d.rectangulo_sel[3] = W.y;
    borra_marcas();
    if (Shift & Qt::ShiftModifier) {
      for (elem* e = doc_actual->lista_elementos.primero; e; e = e->sig)
        if (e->seleccionado) e->marca = 1;
    } else if (!(Shift & Qt::ControlModifier)) {
      // A band drawn with Ctrl only records the rectangle of the bitmap copy:
      // the selection stays as it was.
      selecciona_todo(0);
    }
  }
  tras_doble_clic = 0;
  if (modo == modo_mover && izquierdo && clic.uno) {
    elem* E = clic.elemento();
    if (clase_de(E) == clase_boton && E->subtipo != 0) {
      // A button pressed again while it still shows pressed does nothing.
      if (!(ventana.boton_pulsandose && ventana.boton_pulsandose())) {
        guarda_deshacer();
        doc_actual->modificado = 1;
        E->subtipo2 = E->subtipo2 == 0 ? 1 : 0;
        accion_boton(E, E->subtipo2);
        recalcula_y_repinta(1);
      }
    } else {
      arranca_arrastre();
    }
  }
  if (!izquierdo || modo == modo_mover || clic.varios) return;
  // The attribute tools change the element under the click first; then the
  // tool's step, each handed the click as it stands after the one before.
  const punto W = a_mundo(X, Y);
  const auto contexto = [&]() -> contexto_clic {
    return {*this, doc_actual, modo, X, Y, W, clic, clic.elemento(), elem_nuevo, lista_excluidos, num_elegidos,
            patron_actual};
  };
  if (const auto atributo = herramienta(modo).atributo; atributo && clic.uno) atributo(contexto());
  if (const auto paso = herramienta(modo).clic) paso(contexto());
  mensaje_modo();
}

elem* controlador::crea_punto_clic(elem* e, int X, int Y, int redibuja) {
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
    P = crea_punto_de_cruce(e);
  } else {
    P = crea_punto_sobre_objeto(e, nullptr, 0, W);
  }
  if (redibuja) {
    elem_senalado = nullptr;
    recalcula_y_repinta(0);
  }
  return P;
}

elem* controlador::fin_paso() {
  if (datos_form1->modo != modo_interseccion && !copia_paso_tomada) guarda_deshacer();
  elem* E = crea_elemento(elem_nuevo);
  prepara_paso();
  return E;
}

void controlador::prepara_paso() {
  copia_filtro(patron_actual, patron_modo[datos_form1->modo]);
  pon_filtro(filtro_actual, patron_actual);
  sin_parpadeo();
  lista_excluidos[0] = nullptr;
  num_elegidos = 0;
  copia_paso_tomada = 0;
  recalcula_y_repinta(0);
}

void controlador::paso1colorpar(elem* E) {
  guarda_deshacer();
  lista_excluidos[0] = E;
  lista_excluidos[1] = nullptr;
  parpadea();
  solo_clases({clase_numero, clase_coordenadas});
  num_elegidos = 1;
}

void controlador::doble_clic() {
  tras_doble_clic = 1;
  // The unselect shows at once: outside the move tool neither the press that
  // follows nor its release draws the figure again, and the macro tools'
  // picks, drawn selected, would stay lit on the view.
  bool habia_seleccion = false;
  for (elem* e = doc_actual ? doc_actual->primero() : nullptr; e && !habia_seleccion; e = e->sig) {
    habia_seleccion = e->seleccionado != 0;
    recorre_subelementos(e, [&](elem* s) { habia_seleccion |= s->seleccionado != 0; });
  }
  selecciona_todo(0);
  if (habia_seleccion && bitmap_dibujo) {
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    repinta();
  }
  if (!doc_actual) return;
  const modo_herramienta& modo = datos_form1->modo;
  if (modo == modo_poligono && num_elegidos > 2) {
    sin_parpadeo();
    elem_nuevo->tipo = k_poligono;
    if (eleccion_de_excluidos(num_elegidos)) {
      fin_paso();
      lista_eleccion[0] = nullptr;
    }
    cambia_modo(modo_mover);
    return;
  }
  // What the double click's own press took: the release between them
  // redrew the view, and the pointer may have gone nowhere since.
  elem* E = modo == modo_mover ? clic.elemento() : nullptr;
  if (!E) return;
  switch (E->tipo) {
    case k_calculo:
    case k_funcion:
      if (E->tipo == k_calculo) cambia_modo(modo_calcular);
      else cambia_modo(modo_funcion);
      elemento_editado = E;
      if (ventana.muestra_calculadora) ventana.muestra_calculadora();
      break;
    case k_parametro:
      pon_estado(datos_form1->mensaje(msj_modificar_parametro), 0);
      if (ventana.abre_barra_parametro) ventana.abre_barra_parametro(E);
      cambia_modo(modo_mover);
      break;
    case k_punto_representado:
      if (ventana.abre_puncoord) ventana.abre_puncoord(E);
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

void controlador::cambia_modo(int n, bool dibuja, conserva_cambio conserva) {
  if (!modo_valido(n)) return;
  TForm1_datos& d = *datos_form1;
  const int anterior = d.modo;
  // The hide/show button tool acts on what was selected before it.
  if (n != modo_boton_ocultar_ver && !conserva.seleccion) selecciona_todo(0);
  if (n != modo_macro_aplicar && !conserva.macro) d.macro_actual = nullptr;
  if (!conserva.color_nuevos) d.color_nuevos = (anterior == modo_color && d.color_nuevos == 0) ? 1 : 0;
  if (n != modo_macro_aplicar && n != modo_macro_iniciales && n != modo_macro_finales) {
    delete[] lista_iniciales;
    lista_iniciales = nullptr;
    delete[] lista_finales;
    lista_finales = nullptr;
  }
  d.modo = static_cast<modo_herramienta>(n);
  if (!conserva.vista) {
    if (ventana.modo_cambiado) ventana.modo_cambiado(anterior, n);
    cursor_modo();
    if (n == modo_macro_aplicar && d.macro_actual) {
      mensaje_inicial(0);
    } else if (!ventana.muestra_estado || !ventana.muestra_estado(d.textos_modo[n])) {
      pon_estado(d.textos_modo[n], 0);
    }
  }
  if (!conserva.rectangulo) {
    d.rectangulo_valido = 0;
    d.rectangulo_activo = 0;
  }
  // The trace bitmap takes a redraw's marks on top of the earlier ones, so a
  // document with traces keeps every redraw.
  const bool sin_trazas = doc_actual && !doc_actual->lista_trazas[0] && !doc_actual->hay_trazas;
  reinicia_construccion(dibuja || !sin_trazas);
}

void controlador::mensaje_inicial(int i) {
  const TForm1_datos& d = *datos_form1;
  const macro* m = d.macro_actual;
  if (!m) return;
  const int c = (i >= 0 && i < static_cast<int>(m->clases.size())) ? m->clases[i] : -1;
  const char* clase = (c >= 0 && c < 39) ? d.nombres_clase[c] : "";
  pon_estado(m->nombre_macro + " ->" + clase + "?", 0);
}

void controlador::reinicia_construccion(bool dibuja) {
  TForm1_datos& d = *datos_form1;
  // Every change of tool comes here: an unfinished construction is dropped
  // first, undone in the document where it took its snapshot, before the
  // new tool can take snapshots of its own.
  abandona_construccion();
  if (elem_nuevo) {
    elem_nuevo->padre1 = elem_nuevo->padre2 = elem_nuevo->padre3 = nullptr;
    elem_nuevo->x = elem_nuevo->y = elem_nuevo->x2 = elem_nuevo->y2 = 0.0;
    elem_nuevo->subtipo = -1;
    elem_nuevo->estilo = -1;
  }
  num_elegidos = 0;
  lista_excluidos[0] = nullptr;
  if (d.modo == modo_macro_aplicar && d.macro_actual) {
    int c = d.macro_actual->clases.empty() ? -1 : d.macro_actual->clases[0];
    filtro_categoria(c, filtro_actual);
  } else {
    std::memcpy(patron_actual, patron_modo[d.modo], sizeof patron_actual);
    pon_filtro(filtro_actual, patron_actual);
    mensaje_modo();
  }
  fase_parpadeo = 0;
  sin_parpadeo();
  hay_bajo_cursor = 0;
  varios_bajo_cursor = 0;
  if (dibuja) {
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    repinta();
  }
  desplazando_vista = 0;
  arrastrando = 0;
}

void controlador::mensaje_modo() {
  const TForm1_datos& d = *datos_form1;
  const modo_herramienta modo = d.modo;
  const paso_modo& r = tabla_herramientas[modo].paso;
  const int n = num_elegidos, p = patron_actual[0];
  int t = 0;
  switch (r.criterio) {
    case criterio_n: t = r.t[n >= 0 && n < 3 ? n : 3]; break;
    case criterio_p2: t = p == 2 ? r.t[0] : r.t[1]; break;
    case criterio_n_p0: t = n == 0 ? r.t[0] : p == 0 ? r.t[1] : r.t[2]; break;
  }
  // A point by coordinates asks for its first two values in the document's system.
  if (r.polar && t && n >= 0 && n < 2 && doc_actual && doc_actual->sistema_coord == 1) ++t;
  if (!t) return;
  const char* s = d.mensajes_paso[t - 2000];
  if (!*s) return;
  // A message stands alone; a prompt follows the mode's hint.
  if (r.aviso) pon_estado(s, 0);
  else pon_estado(std::string(d.textos_modo[modo]) + " - " + s, 0);
}

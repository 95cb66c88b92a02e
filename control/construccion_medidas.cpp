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

using namespace construccion;

namespace {

bool de_clase(const elem* e, std::initializer_list<int> clases) {
  const int c = clase_de(e);
  for (int k : clases)
    if (c == k) return true;
  return false;
}

bool es_punto(const elem* e) { return e && clase_de(e) == clase_punto; }

// Records E as the next parent of the template (padre1, padre2, padre3 in
// pick order) and in the pick list.
void padre_siguiente(elem* E) {
  elem* T = elem_nuevo;
  elem** padres[3] = {&T->padre1, &T->padre2, &T->padre3};
  if (num_elegidos >= 0 && num_elegidos < 3) *padres[num_elegidos] = E;
  anota(E);
}

// --- transformations -----------------------------------------------------------

void caso_transformacion(elem* E) {
  if (!E) return;
  elem* T = elem_nuevo;
  const modo_herramienta m = datos_form1->modo;
  const int n = num_elegidos;
  // The image point's kind, and the classes its second pick may have.
  const plantilla_modo& p = tabla_herramientas[m].plantilla;
  const int codigo = p.tipo;
  auto completa = [&] {
    guarda_deshacer();
    crea_imagen_elemento(T, codigo);
  };
  if (n == 0) {
    T->padre1 = E;
    lista_excluidos[0] = E;
    lista_excluidos[1] = nullptr;
    num_elegidos = 1;
    parpadea();
    solo_clases_de(p.segunda);
    return;
  }
  if (n == 1) {
    if (m == modo_traslacion && clase_de(E) == clase_vector) {
      T->padre2 = E->padre1;
      T->padre3 = E->padre2;
      completa();
      return;
    }
    if (m == modo_simetria_axial) {
      T->padre2 = E;
      completa();
      return;
    }
    if (!es_punto(E)) return;
    T->padre2 = E;
    if (m == modo_simetria_central) {
      completa();
      return;
    }
    anota(E);
    if (m == modo_giro || m == modo_homotecia) solo_clases({clase_numero, clase_coordenadas});
    return;
  }
  // The third pick: the end point of a translation (a vector picked here is
  // refused), the angle of a rotation, the ratio of a homothety.
  if (m == modo_traslacion && !es_punto(E)) return;
  if ((m == modo_giro || m == modo_homotecia) && !de_clase(E, {clase_numero, clase_coordenadas})) return;
  T->padre3 = E;
  ++num_elegidos;
  completa();
}

void caso_inversion(elem* E) {
  if (!E) return;
  elem* T = elem_nuevo;
  if (clase_de(E) == clase_circunferencia && patron_actual[clase_circunferencia]) {
    T->padre1 = E;
    patron_actual[clase_circunferencia] = 0;
  } else if (es_punto(E) && patron_actual[0]) {
    T->padre2 = E;
    patron_actual[0] = 0;
  } else {
    return;
  }
  ++num_elegidos;
  if (num_elegidos == 1) {
    lista_excluidos[0] = E;
    lista_excluidos[1] = nullptr;
    filtro_de_patron();
    parpadea();
    return;
  }
  T->tipo = k_punto_inverso;
  control().fin_paso();
}

// --- checks ----------------------------------------------------------------------

// A finished check or proportion hangs at the cursor in the move tool until
// the button is released. Its box follows from the first move: the delay
// that tells a click from a drag is for a press on an element already
// there, and this press has made the box under the cursor to be dragged.
void cuelga_del_cursor(punto W, int tipo) {
  elem* T = elem_nuevo;
  T->x2 = W.x;
  T->y2 = W.y;
  T->tipo = static_cast<tipo_elemento>(tipo);
  elem* E = control().fin_paso();
  elem_bajo_cursor[0] = E;
  control().cambia_modo(modo_mover);
  control().empieza_arrastre();
}

void caso_comprobacion(elem* E, punto W) {
  if (!E) return;
  const modo_herramienta m = datos_form1->modo;
  const int n = num_elegidos;
  switch (m) {
    case modo_comp_paralelismo:
    case modo_comp_perpendicularidad:
      if (!es_lineal(E)) return;
      padre_siguiente(E);
      if (n == 0) {
        parpadea();
        return;
      }
      cuelga_del_cursor(W, m == modo_comp_paralelismo ? k_comprobador_paralelismo
                                                         : k_comprobador_perpendicularidad);
      return;
    case modo_comp_pertenencia:
      if (n == 0) {
        if (!es_punto(E)) return;
        padre_siguiente(E);
        parpadea();
        patron_actual[0] = 0;
        pon_palabras({clase_recta, clase_ejes, clase_semirecta, clase_segmento, clase_vector, clase_poligono,
                      clase_circunferencia, clase_conica, clase_arco},
                     1);
        return;
      }
      if (es_punto(E)) return;
      padre_siguiente(E);
      sin_parpadeo();
      cuelga_del_cursor(W, k_comprobador_pertenencia);
      return;
    // equidistance and alignment: three points
    case modo_mover: case modo_ocultar_ver: case modo_editar: case modo_eliminar:  // move and attribute tools
    case modo_tipo_letra: case modo_color: case modo_color_relleno: case modo_punto_normal: case modo_punto_cruz:
    case modo_punto_grande: case modo_punto_grande2: case modo_linea_normal: case modo_linea_punteada:
    case modo_linea_punto_raya: case modo_linea_gruesa: case modo_marca_angulo_1: case modo_marca_angulo_2:
    case modo_marca_angulo_3:
    case modo_punto: case modo_recta: case modo_semirecta: case modo_conica:  // construction tools
    case modo_circunferencia: case modo_circunferencia_radio: case modo_recta_paralela: case modo_recta_perpendicular:
    case modo_segmento: case modo_poligono: case modo_poligono_regular: case modo_vector: case modo_arco:
    case modo_punto_medio: case modo_bisectriz: case modo_mediatriz: case modo_interseccion:
    case modo_lugar_geometrico: case modo_angulo:
    case modo_simetria_central: case modo_simetria_axial: case modo_traslacion:  // transformations and measures
    case modo_giro: case modo_homotecia: case modo_inversion: case modo_comp_equidistancia: case modo_comp_alineacion:
    case modo_punto_desplazado: case modo_punto_coordenadas: case modo_representar_puntos:
    case modo_longitud_distancia: case modo_mide_angulo: case modo_area: case modo_pendiente: case modo_proporcion:
    case modo_ejes: case modo_ecuacion_coordenadas: case modo_cuadricula: case modo_representar_funcion:
    case modo_tabla:
    case modo_calcular: case modo_parametro: case modo_funcion: case modo_redefinir_punto:  // object tools
    case modo_traza: case modo_animacion: case modo_zoom: case modo_macro_aplicar: case modo_macro_iniciales:
    case modo_macro_finales: case modo_texto: case modo_boton_ocultar_ver: case modo_boton_movimiento:
    case modo_bitmap: case modo_color_parametrico: case modo_relleno_parametrico:
      if (!es_punto(E)) return;
      padre_siguiente(E);
      parpadea();
      if (num_elegidos < 3) return;
      sin_parpadeo();
      cuelga_del_cursor(W, m == modo_comp_equidistancia ? k_comprobador_equidistancia
                                                           : k_comprobador_alineacion);
      return;
  }
}

// --- the displaced point -------------------------------------------------------

void caso_desplazado(elem* E) {
  if (!E) return;
  elem* T = elem_nuevo;
  padre_siguiente(E);
  parpadea();
  if (num_elegidos == 1) {
    pon_palabras({clase_vector, clase_recta, clase_semirecta, clase_ejes, clase_circunferencia}, 1);
    return;
  }
  if (num_elegidos == 2) {
    pon_palabras({clase_vector, clase_recta, clase_semirecta, clase_ejes, clase_circunferencia, clase_punto}, 0);
    pon_palabras({clase_numero, clase_coordenadas}, 1);
    return;
  }
  T->tipo = k_punto_desplazado;
  elem* P = T->padre1;
  elem* D = T->padre2;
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
  if (valido) control().fin_paso();
  else control().prepara_paso();
}

// --- measures --------------------------------------------------------------------

elem* completa_medida(punto W) {
  elem_nuevo->x2 = W.x;
  elem_nuevo->y2 = W.y;
  elem* E = control().fin_paso();
  elem_bajo_cursor[0] = E;
  return E;
}

void caso_longitud(elem* E, punto W) {
  if (!E) return;
  elem* T = elem_nuevo;
  double d = 0.0;
  if (num_elegidos == 0) {
    switch (clase_de(E)) {
      case clase_punto:
        padre_siguiente(E);
        parpadea();
        pon_palabras({clase_recta, clase_ejes}, 1);
        pon_palabras({clase_segmento, clase_vector, clase_circunferencia, clase_arco, clase_poligono}, 0);
        return;
      case clase_segmento: case clase_vector:
        T->tipo = k_longitud_segmento;
        T->y = parametro_en_segmento(E, d, W);
        break;
      case clase_arco:
        T->tipo = k_longitud_arco;
        T->y = parametro_en_arco(E, d, W);
        break;
      case clase_circunferencia:
        T->tipo = k_longitud_circunferencia;
        T->y = parametro_en_circunferencia(E, d, W);
        break;
      case clase_poligono:
        T->tipo = k_perimetro_poligono;
        T->y = parametro_en_poligono(E, d, W);
        break;
      case clase_recta: case clase_semirecta: case clase_angulo: case clase_lugar_geometrico:
      case clase_texto: case clase_nombre: case clase_numero: case clase_funcion: case clase_ejes:
      case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad: case clase_conica:
      case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
        return;
    }
    T->padre1 = E;
    completa_medida(W);
    return;
  }
  if (es_punto(E)) T->tipo = k_distancia_puntos;
  else if (de_clase(E, {clase_recta, clase_ejes})) T->tipo = k_distancia_punto_recta;
  else return;
  T->padre2 = E;
  T->y = 0.5;
  completa_medida(W);
}

void caso_area(elem* E, punto W) {
  if (!E) return;
  elem* T = elem_nuevo;
  double d = 0.0;
  if (clase_de(E) == clase_poligono) {
    T->tipo = k_area_poligono;
    T->y = parametro_en_poligono(E, d, W);
  } else if (clase_de(E) == clase_circunferencia) {
    T->tipo = k_area_circunferencia;
    T->y = parametro_en_circunferencia(E, d, W);
  } else {
    return;
  }
  T->padre1 = E;
  completa_medida(W);
}

void caso_pendiente(elem* E, punto W) {
  if (!E) return;
  elem* T = elem_nuevo;
  double d = 0.0;
  switch (clase_de(E)) {
    case clase_recta: T->y = parametro_en_recta(E, d, W); break;
    case clase_semirecta: T->y = parametro_en_semirrecta(E, d, W); break;
    case clase_segmento: case clase_vector: T->y = parametro_en_segmento(E, d, W); break;
    case clase_punto: case clase_poligono: case clase_circunferencia: case clase_arco: case clase_angulo:
    case clase_lugar_geometrico: case clase_texto: case clase_nombre: case clase_numero: case clase_funcion:
    case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_conica: case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap:
      return;
  }
  T->tipo = k_pendiente;
  T->padre1 = E;
  completa_medida(W);
}

void caso_angulo(elem* E, punto W) {
  if (!E) return;
  elem* T = elem_nuevo;
  T->tipo = k_valor_angulo;
  if (num_elegidos == 0 && E->tipo == k_angulo) {
    T->padre1 = E->padre1;
    T->padre2 = E->padre2;
    T->padre3 = E->padre3;
    if (E->y2 == valor_indefinido) T->y = valor_indefinido;
    completa_medida(W);
    return;
  }
  if (!es_punto(E)) return;
  if (num_elegidos == 0) pon_palabras({clase_angulo}, 0);
  padre_siguiente(E);
  parpadea();
  if (num_elegidos == 3) completa_medida(W);
}

void caso_proporcion(elem* E, punto W) {
  if (!E) return;
  elem* T = elem_nuevo;
  const bool punto_e = es_punto(E);
  if (num_elegidos == 0) {
    // Whatever an earlier dropped construction left in the template goes.
    T->padre1 = T->padre2 = T->padre3 = nullptr;
    if (punto_e) pon_palabras({clase_segmento, clase_vector}, 0);
    else if (es_lineal(E)) pon_palabras({clase_punto}, 0);
    else return;
  } else if (punto_e != es_punto(lista_excluidos[0])) {
    return;
  }
  if (!punto_e) {
    padre_siguiente(E);
    if (num_elegidos == 1) {
      parpadea();
      return;
    }
    cuelga_del_cursor(W, k_proporcion);
    return;
  }
  padre_siguiente(E);
  if (num_elegidos < 3) {
    parpadea();
    return;
  }
  punto A, B, C;
  primer_punto(T->padre1, A);
  primer_punto(T->padre2, B);
  primer_punto(T->padre3, C);
  if (puntos_alineados(A, B, C)) cuelga_del_cursor(W, k_proporcion);
  else control().prepara_paso();
}

// --- axes, coordinates and tables ------------------------------------------------

void caso_punto_coordenadas(elem* E) {
  if (!E) return;
  elem* T = elem_nuevo;
  if (num_elegidos < 2 ? !de_clase(E, {clase_numero, clase_coordenadas}) : clase_de(E) != clase_ejes) return;
  if (num_elegidos == 0) guarda_deshacer();
  padre_siguiente(E);
  parpadea();
  auto completa = [&] {
    T->tipo = k_punto_con_coordenadas;
    crea_elemento(T);
    control().prepara_paso();
  };
  if (num_elegidos == 2) {
    pon_palabras({clase_numero, clase_coordenadas}, 0);
    pon_palabras({clase_ejes}, 1);
    if (busca_o_crea_ejes(T->padre3, 1) == 1) completa();
  } else if (num_elegidos == 3) {
    completa();
  }
}

void caso_ecuacion(elem* E, punto W) {
  if (!E) return;
  elem* T = elem_nuevo;
  auto completa = [&] {
    T->x2 = W.x;
    T->y2 = W.y;
    elem* N = control().fin_paso();
    elem_bajo_cursor[0] = N;
  };
  if (num_elegidos == 0) {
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
    T->x = W.x;
    T->y = W.y;
    T->tipo = static_cast<tipo_elemento>(tipo);
    anota(E);
    parpadea();
    pon_palabras({clase_ejes}, 1);
    pon_palabras({clase_punto, clase_circunferencia, clase_recta, clase_conica}, 0);
    if (busca_o_crea_ejes(T->padre2, 1) == 1) completa();
    return;
  }
  if (clase_de(E) != clase_ejes) return;
  T->padre2 = E;
  completa();
}

void caso_representar_funcion(elem* E) {
  if (!E) return;
  elem* T = elem_nuevo;
  auto completa = [&] {
    crea_elemento(T);
    control().prepara_paso();
  };
  if (num_elegidos == 0) {
    if (clase_de(E) != clase_funcion) return;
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

void caso_tabla(elem* E, punto W) {
  elem* T = elem_nuevo;
  const int n = num_elegidos;
  if (E && E->tipo == k_tabla) {
    if (n != 0) return;
    tabla* t = como<tabla>(E);
    if (t->n_filas < filas_tabla && tabla_cambia(t)) {
      guarda_deshacer();
      doc_actual->modificado = 1;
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
  if (n == 0) return;
  sin_parpadeo();
  T->x2 = W.x;
  T->y2 = W.y;
  T->tipo = k_tabla;
  if (eleccion_de_excluidos(n)) {
    control().fin_paso();
    lista_eleccion[0] = nullptr;
  }
}

}  // namespace

void controlador::casos_medidas(int X, int Y, punto W) {
  elem* E = bajo_cursor();
  elem* T = elem_nuevo;
  switch (datos_form1->modo) {
    case modo_simetria_central: case modo_simetria_axial: case modo_traslacion: case modo_giro:
    case modo_homotecia:
      caso_transformacion(E);
      break;
    case modo_inversion:
      caso_inversion(E);
      break;
    case modo_comp_paralelismo: case modo_comp_perpendicularidad: case modo_comp_pertenencia:
    case modo_comp_equidistancia: case modo_comp_alineacion:
      caso_comprobacion(E, W);
      break;
    case modo_punto_desplazado:
      caso_desplazado(E);
      break;
    case modo_longitud_distancia:
      caso_longitud(E, W);
      break;
    case modo_mide_angulo:
      caso_angulo(E, W);
      break;
    case modo_area:
      caso_area(E, W);
      break;
    case modo_pendiente:
      caso_pendiente(E, W);
      break;
    case modo_proporcion:
      caso_proporcion(E, W);
      break;
    case modo_ejes: {
      elem* P = punto_clic(E, X, Y, 0);
      if (!P) break;
      T->padre1 = P;
      T->tipo = k_ejes_coordenadas;
      fin_paso();
      break;
    }
    case modo_cuadricula:
      if (E && clase_de(E) == clase_ejes) {
        T->padre1 = E;
        T->tipo = k_cuadricula;
        fin_paso();
      }
      break;
    case modo_representar_puntos:
      if (E && clase_de(E) == clase_ejes) {
        T->padre1 = E;
        repinta();
        if (ventana.abre_puncoord) ventana.abre_puncoord(nullptr);
      }
      break;
    case modo_punto_coordenadas:
      caso_punto_coordenadas(E);
      break;
    case modo_ecuacion_coordenadas:
      caso_ecuacion(E, W);
      break;
    case modo_representar_funcion:
      caso_representar_funcion(E);
      break;
    case modo_tabla:
      caso_tabla(E, W);
      break;
    case modo_mover: case modo_ocultar_ver: case modo_editar: case modo_eliminar:  // move and attribute tools
    case modo_tipo_letra: case modo_color: case modo_color_relleno: case modo_punto_normal: case modo_punto_cruz:
    case modo_punto_grande: case modo_punto_grande2: case modo_linea_normal: case modo_linea_punteada:
    case modo_linea_punto_raya: case modo_linea_gruesa: case modo_marca_angulo_1: case modo_marca_angulo_2:
    case modo_marca_angulo_3:
    case modo_punto: case modo_recta: case modo_semirecta: case modo_conica:  // construction tools
    case modo_circunferencia: case modo_circunferencia_radio: case modo_recta_paralela: case modo_recta_perpendicular:
    case modo_segmento: case modo_poligono: case modo_poligono_regular: case modo_vector: case modo_arco:
    case modo_punto_medio: case modo_bisectriz: case modo_mediatriz: case modo_interseccion:
    case modo_lugar_geometrico: case modo_angulo:
    case modo_calcular: case modo_parametro: case modo_funcion: case modo_redefinir_punto:  // object tools
    case modo_traza: case modo_animacion: case modo_zoom: case modo_macro_aplicar: case modo_macro_iniciales:
    case modo_macro_finales: case modo_texto: case modo_boton_ocultar_ver: case modo_boton_movimiento:
    case modo_bitmap: case modo_color_parametrico: case modo_relleno_parametrico:
      break;
  }
}

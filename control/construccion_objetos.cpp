// The object tools that need no window of their own: the redefinition of
// a point, the zoom tool's press, the hide/show and movement buttons, and
// the trace and animation tools, where a click on an element turns its
// trace, or its animation, on or off.
#include "control/construccion.h"
#include "control/controlador.h"
#include "documents/deshacer.h"
#include "drawing/filtros.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/derivadas.h"
#include "kernel/documento.h"
#include "kernel/listas.h"
#include "kernel/mensajes.h"
#include "kernel/patrones.h"

using namespace construccion;

void controlador::caso_redefinicion(int X, int Y, punto W) {
  Documento_orva* d = doc_actual;
  elem* E = bajo_cursor();
  if (num_elegidos == 0) {
    if (!E || clase_de(E) != clase_punto) return;
    guarda_deshacer();
    d->modificado = 1;
    lista_excluidos[0] = E;
    lista_excluidos[1] = nullptr;
    parpadea();
    num_elegidos = 1;
    // The target may be any object a point can lie on, or another point.
    copia_filtro(patron_actual, patron_modo[modo_punto]);
    patron_actual[clase_punto] = 1;
    filtro_de_patron();
    return;
  }
  elem* Q = lista_excluidos[0];
  if (!Q) {
    prepara_paso();
    return;
  }
  if (!E) {
    // Freed: the point jumps to the click and what depends on it follows.
    Q->padre1 = Q->padre2 = Q->padre3 = nullptr;
    Q->tipo = k_punto_libre;
    Q->x = W.x;
    Q->y = W.y;
    prepara_paso();
    return;
  }
  borra_marcas();
  marca_descendientes(Q);
  if (E->tipo == k_interseccion) {
    // A candidate on two curves of which neither depends on the point is
    // made a real intersection point first.
    if (E->padre1 && E->padre1->marca == 0 && E->padre2 && E->padre2->marca == 0) {
      E = crea_punto_clic(E, X, Y, 0);
      if (!E) return;
      E->marca = 0;
    } else {
      E->marca = 1;
    }
  }
  if (E->marca) {
    // Binding the point to something built from it would make it chase
    // itself; the point stays picked for another target.
    if (ventana.advierte) ventana.advierte(datos_form1->mensaje(msj_redefinicion_no_valida));
    return;
  }
  if (clase_de(E) != clase_punto) {
    crea_punto_sobre_objeto(E, Q, 1, W);
  } else {
    redefine_elemento(E, Q);
  }
  prepara_paso();
}

void controlador::caso_zoom() {
  if (!doc_actual) return;
  guarda_deshacer();
  doc_actual->modificado = 1;
  num_elegidos = 1;
  const punto W = a_mundo(raton_abajo[0], raton_abajo[1]);
  desp_arrastre[0] = punto_zoom[0] = W.x;
  desp_arrastre[1] = punto_zoom[1] = W.y;
}

void controlador::caso_botones(punto W) {
  Documento_orva* d = doc_actual;
  elem* E = bajo_cursor();
  if (datos_form1->modo == modo_boton_ocultar_ver) {
    if (E) {
      E->seleccionado = E->seleccionado ? 0 : 1;
    } else {
      elem** seleccion = nullptr;
      const int n = lista_seleccionados(d->lista_elementos.primero, seleccion);
      if (n > 0) {
        // The button holds at most as many elements as the pick list.
        int i = 0;
        for (; i < n && i < cap_lista; ++i) lista_eleccion[i] = seleccion[i];
        lista_eleccion[i] = nullptr;
        elem_nuevo->x2 = W.x;
        elem_nuevo->y2 = W.y;
        elem_nuevo->tipo = k_boton_ocultar_ver;
        fin_paso();
        lista_eleccion[0] = nullptr;
        selecciona_todo(0);
      }
      delete[] seleccion;
    }
  } else if (E) {
    if (clase_de(E) == clase_punto && anota(E) && num_elegidos == 1) parpadea();
  } else {
    if (comprueba_pares(lista_excluidos) && eleccion_de_excluidos(num_elegidos)) {
      elem_nuevo->x2 = W.x;
      elem_nuevo->y2 = W.y;
      elem_nuevo->tipo = k_boton_movimiento;
      fin_paso();
      lista_eleccion[0] = nullptr;
    } else {
      if (num_elegidos > 1 && ventana.advierte) ventana.advierte(datos_form1->mensaje(msj_pares_no_validos));
      prepara_paso();
    }
  }
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();
}

void controlador::caso_traza_animacion() {
  Documento_orva* d = doc_actual;
  elem* E = bajo_cursor();
  if (!d || !E) return;
  if (datos_form1->modo == modo_traza) {
    sin_parpadeo();
    d->modificado = 1;
    if (busca_en_lista(E, d->lista_trazas) < 0) anade_a_lista(E, d->lista_trazas);
    else quita_de_lista(E, d->lista_trazas);
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    repinta();
    // The traced elements blink, so that the tool shows what it traces; a
    // second click on one turns its trace off.
    int i = 0;
    for (; i < max_trazas && d->lista_trazas[i]; ++i) lista_excluidos[i] = d->lista_trazas[i];
    lista_excluidos[i] = nullptr;
    if (i > 0) parpadea();
    return;
  }
  if (tiene_parametro_libre(E) != 1) return;
  d->modificado = 1;
  if (busca_animacion(E, d->animaciones) < 0) anade_animacion(E, d->animaciones);
  else quita_animacion(E, d->animaciones);
  if (ventana.animacion_elegida) ventana.animacion_elegida(E);
  dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();
}

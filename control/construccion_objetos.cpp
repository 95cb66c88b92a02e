// The object tools' clicks: the redefinition of a point, the zoom tool's
// press, the hide/show and movement buttons, and the trace and animation
// tools, where a click on an element turns its trace, or its animation, on
// or off; the tools with a window of their own hand their click to the
// window.
#include "control/construccion.h"
#include "control/controlador.h"
#include "control/herramientas.h"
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

void pasos::clic_redefinicion(const contexto_clic& c) {
  Documento_orva* d = c.doc;
  elem* E = c.E;
  if (c.num_elegidos == 0) {
    if (!E || clase_de(E) != clase_punto) return;
    guarda_deshacer();
    d->modificado = 1;
    c.elegidos[0] = E;
    c.elegidos[1] = nullptr;
    parpadea();
    c.num_elegidos = 1;
    // The target may be any object a point can lie on, or another point.
    copia_filtro(c.patron, patron_modo[modo_punto]);
    c.patron[clase_punto] = 1;
    filtro_de_patron();
    return;
  }
  elem* Q = c.elegidos[0];
  if (!Q) {
    c.control.prepara_paso();
    return;
  }
  if (!E) {
    // Freed: the point jumps to the click and what depends on it follows.
    Q->padre1 = Q->padre2 = Q->padre3 = nullptr;
    Q->tipo = k_punto_libre;
    Q->x = c.W.x;
    Q->y = c.W.y;
    c.control.prepara_paso();
    return;
  }
  borra_marcas();
  marca_descendientes(Q);
  if (E->tipo == k_interseccion) {
    // A candidate on two curves of which neither depends on the point is
    // made a real intersection point first.
    if (E->padre1 && E->padre1->marca == 0 && E->padre2 && E->padre2->marca == 0) {
      E = c.control.crea_punto_clic(E, c.X, c.Y, 0);
      if (!E) return;
      E->marca = 0;
    } else {
      E->marca = 1;
    }
  }
  if (E->marca) {
    // Binding the point to something built from it would make it chase
    // itself; the point stays picked for another target.
    if (c.control.ventana.advierte) c.control.ventana.advierte(datos_form1->mensaje(msj_redefinicion_no_valida));
    return;
  }
  if (clase_de(E) != clase_punto) {
    crea_punto_sobre_objeto(E, Q, 1, c.W);
  } else {
    redefine_elemento(E, Q);
  }
  c.control.prepara_paso();
}

void pasos::clic_zoom(const contexto_clic& c) {
  if (!c.doc) return;
  guarda_deshacer();
  c.doc->modificado = 1;
  c.num_elegidos = 1;
  desp_arrastre[0] = punto_zoom[0] = c.W.x;
  desp_arrastre[1] = punto_zoom[1] = c.W.y;
}

namespace {

// Both button tools draw the figure again after each click, the picks and
// the button it made included.
void redibuja_botones() {
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();
}

}  // namespace

// A click on an element selects it for the button or lets it go; on empty
// space, the button over the selection is made there.
void pasos::clic_boton_ocultar_ver(const contexto_clic& c) {
  elem* E = c.E;
  if (E) {
    E->seleccionado = E->seleccionado ? 0 : 1;
  } else {
    elem** seleccion = nullptr;
    const int n = lista_seleccionados(c.doc->lista_elementos.primero, seleccion);
    if (n > 0) {
      // The button holds at most as many elements as the pick list.
      int i = 0;
      for (; i < n && i < cap_lista; ++i) lista_eleccion[i] = seleccion[i];
      lista_eleccion[i] = nullptr;
      c.plantilla->x2 = c.W.x;
      c.plantilla->y2 = c.W.y;
      c.plantilla->tipo = k_boton_ocultar_ver;
      c.control.fin_paso();
      lista_eleccion[0] = nullptr;
      selecciona_todo(0);
    }
    delete[] seleccion;
  }
  redibuja_botones();
}

// Clicks on points pick the pairs of the movement; a click on empty space
// makes the button there, when the picks pair up.
void pasos::clic_boton_movimiento(const contexto_clic& c) {
  elem* E = c.E;
  if (E) {
    if (clase_de(E) == clase_punto && anota(E) && c.num_elegidos == 1) parpadea();
  } else {
    if (comprueba_pares(c.elegidos) && eleccion_de_excluidos(c.num_elegidos)) {
      c.plantilla->x2 = c.W.x;
      c.plantilla->y2 = c.W.y;
      c.plantilla->tipo = k_boton_movimiento;
      c.control.fin_paso();
      lista_eleccion[0] = nullptr;
    } else {
      if (c.num_elegidos > 1 && c.control.ventana.advierte)
        c.control.ventana.advierte(datos_form1->mensaje(msj_pares_no_validos));
      c.control.prepara_paso();
    }
  }
  redibuja_botones();
}

void pasos::clic_traza(const contexto_clic& c) {
  Documento_orva* d = c.doc;
  elem* E = c.E;
  if (!d || !E) return;
  sin_parpadeo();
  d->modificado = 1;
  if (busca_en_lista(E, d->lista_trazas) < 0) anade_a_lista(E, d->lista_trazas);
  else quita_de_lista(E, d->lista_trazas);
  dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();
  // The traced elements blink, so that the tool shows what it traces; a
  // second click on one turns its trace off.
  int i = 0;
  for (; i < max_trazas && d->lista_trazas[i]; ++i) c.elegidos[i] = d->lista_trazas[i];
  c.elegidos[i] = nullptr;
  if (i > 0) parpadea();
}

void pasos::clic_animacion(const contexto_clic& c) {
  Documento_orva* d = c.doc;
  elem* E = c.E;
  if (!d || !E) return;
  if (tiene_parametro_libre(E) != 1) return;
  d->modificado = 1;
  if (busca_animacion(E, d->animaciones) < 0) anade_animacion(E, d->animaciones);
  else quita_animacion(E, d->animaciones);
  if (c.control.ventana.animacion_elegida) c.control.ventana.animacion_elegida(E);
  dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();
}

// --- the tools whose click the window serves ---------------------------------------

namespace {

void de_ventana(const contexto_clic& c, grupo_objeto g) {
  if (c.control.ventana.caso_objeto) c.control.ventana.caso_objeto(g, c.X, c.Y, c.W);
}

}  // namespace

void pasos::clic_calculadora(const contexto_clic& c) { de_ventana(c, grupo_objeto::calculadora); }
void pasos::clic_macro(const contexto_clic& c) { de_ventana(c, grupo_objeto::macro); }
void pasos::clic_texto(const contexto_clic& c) { de_ventana(c, grupo_objeto::texto); }
void pasos::clic_imagen(const contexto_clic& c) { de_ventana(c, grupo_objeto::imagen); }
void pasos::clic_color_parametrico(const contexto_clic& c) { de_ventana(c, grupo_objeto::color_parametrico); }

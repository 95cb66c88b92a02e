// Select all, delete, cut, copy and paste of elements. The element clipboard
// is a list of the program's own, independent of every document: a copy
// takes the selection with everything it needs to be rebuilt, the needed
// ancestors hidden, and a paste appends a fresh copy of it to whichever
// document is current.
#include <QApplication>
#include "control/controlador.h"
#include <QClipboard>
#include <algorithm>

#include "documents/deshacer.h"
#include "drawing/deteccion.h"
#include "drawing/redibujo.h"
#include "drawing/textos_formulas.h"
#include "drawing/textos_valores.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"
#include "kernel/numeros.h"
#include "kernel/pendiente.h"
#include "mainwindow/edicion.h"
#include "mainwindow/form1.h"
#include "mainwindow/vista_form1.h"
#include "platform/cp1252.h"

namespace {

constexpr char fin_linea = '\r';

size_t acota(int32_t n, size_t tam) { return n < 0 ? 0 : std::min(static_cast<size_t>(n), tam); }

void anade_tabla(std::string& s, const tabla* t) {
  const size_t columnas = std::min(acota(t->n_columnas, t->columnas.size()), t->valores.size() / filas_tabla);
  const size_t filas = acota(t->n_filas, filas_tabla);
  for (size_t r = 0; r < filas; ++r) {
    for (size_t c = 0; c < columnas; ++c) {
      const double v = t->valores[c * filas_tabla + r];
      s += v == HUGE_VAL ? std::string(" -") : texto_fijo(v, t->decimales);
      s += "  ";
    }
    s += fin_linea;
  }
}

void anade_texto_de(std::string& s, const elem* e) {
  switch (static_cast<clase_elemento>(clase_de(e))) {
    case clase_texto: {
      const texto* t = como<texto>(e);
      for (size_t i = 0, n = acota(t->subtipo, t->lineas.size()); i < n; ++i) s += t->lineas[i] + fin_linea;
      return;
    }
    case clase_nombre:
      s += como<nombre>(e)->texto_nombre + fin_linea;
      return;
    case clase_numero:
      s += texto_valor(e) + fin_linea;
      return;
    case clase_funcion:
      // A named function copies as nothing: its name is a label of its own.
      if (!etiqueta_de(e)) s += texto_expresion(e) + fin_linea;
      return;
    case clase_tabla:
      anade_tabla(s, como<tabla>(e));
      return;
    case clase_ecuacion:
      s += como<ecuacion>(e)->texto_ecuacion + fin_linea;
      return;
    case clase_coordenadas: {
      const coordenadas* c = como<coordenadas>(e);
      if (c->coord_x && c->coord_y) s += texto_valor(c->coord_x) + "  " + texto_valor(c->coord_y) + fin_linea;
      return;
    }
    case clase_propiedad: {
      const comprop* p = como<comprop>(e);
      s += (e->subtipo == 1 ? p->texto_si : p->texto_no) + fin_linea;
      return;
    }
    case clase_boton:
      s += como<boton>(e)->rotulo + fin_linea;
      return;
    case clase_punto: case clase_recta: case clase_semirecta: case clase_segmento: case clase_poligono:
    case clase_circunferencia: case clase_arco: case clase_angulo: case clase_lugar_geometrico:
    case clase_ejes: case clase_conica: case clase_interseccion: case clase_cuadricula: case clase_bitmap:
    case clase_vector:
      return;
  }
}

// An element is copied when it or one of its sub-elements carries the
// second mark: a side of a polygon cannot be copied without its polygon.
bool con_marca2(elem* e) {
  bool m = e->numero == 1;
  recorre_subelementos(e, [&m](elem* s) { m = m || s->numero == 1; });
  return m;
}

}  // namespace

std::string texto_portapapeles(const elem* lista) {
  std::string s;
  for (const elem* e = lista; e; e = e->sig)
    if (e->seleccionado && tipo_valido(e->tipo)) anade_texto_de(s, e);
  return s;
}

void copia_portapapeles(const elem* lista) {
  QApplication::clipboard()->setText(plataforma::a_qstring(texto_portapapeles(lista)));
}

void TForm1::M_selec_todoClick(QObject*) {
  control().cambia_modo(modo_mover, false);
  selecciona_todo(1);
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
}

void TForm1::M_ElimSelClick(QObject*) {
  if (!doc_actual || modo != modo_mover || arrastrando) return;
  guarda_deshacer();
  doc_actual->modificado = 1;
  elimina_seleccionados(doc_actual->primero());
  rectangulo_activo = rectangulo_valido = 0;
  control().refresca_bajo_cursor();
  recalcula_dibuja_y_repinta(0);
  verifica_listas("a deletion");
}

void TForm1::M_cortarClick(QObject*) {
  M_copiarClick(nullptr);
  M_ElimSelClick(nullptr);
}

void TForm1::M_copiarClick(QObject*) {
  Documento_orva* d = doc_actual;
  if (!d) return;
  copia_portapapeles(d->primero());
  // Freed as a plain list: the clipboard is no document, and the calculator's
  // lists, which a document's freeing empties, name none of its elements.
  libera_lista_elementos(portapapeles_elem.primero);
  portapapeles_elem.primero = portapapeles_elem.ultimo = nullptr;
  for (Documento_orva** o = documentos; *o; ++o) (*o)->num_pegados = 0;
  d->num_pegados = 1;

  borra_marcas2();
  for (elem* e = d->primero(); e; e = e->sig)
    if (e->seleccionado) {
      pon_marca2(e, 1);
      marca_ascendientes(e);
    }
  borra_marcas();
  for (elem* e = d->primero(); e; e = e->sig)
    if (con_marca2(e)) e->marca = 1;

  serializa_lista(d->primero());
  elem* primero = nullptr;
  elem* ultimo = nullptr;
  for (elem* e = d->primero(); e; e = e->sig) {
    if (!e->marca) continue;
    elem* c = nuevo_como(e);
    copia_datos(e, c);
    // What is copied only because the selection needs it comes out hidden.
    if (c->visible != 100) c->visible = (e->seleccionado && e->visible != 0) ? 1 : 0;
    c->sig = nullptr;
    if (ultimo) ultimo->sig = c;
    else primero = c;
    ultimo = c;
  }
  enlaza_copia(primero);
  portapapeles_elem.primero = primero;
  portapapeles_elem.ultimo = ultimo;
  esquina_portapapeles[0] = d->ventana[0];
  esquina_portapapeles[1] = d->ventana[1];
}

void TForm1::M_pegarClick(QObject*) {
  Documento_orva* d = doc_actual;
  if (!d || !portapapeles_elem.primero) return;
  // The paste redraws the figure; the tool change leaves its redraw to it.
  control().cambia_modo(modo_mover, false);
  guarda_deshacer();
  d->modificado = 1;
  elem* pegados = copia_lista(portapapeles_elem.primero, 0);
  if (!pegados) {
    if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    FormPaint();
    return;
  }
  if (d->ultimo()) d->ultimo()->sig = pegados;
  else d->primero() = pegados;
  d->ultimo() = ultimo_elemento(pegados);

  selecciona_todo(0);
  for (elem* e = pegados; e; e = e->sig) e->seleccionado = e->visible != 0 ? 1 : 0;

  const int n = d->num_pegados;
  d->num_pegados = n + 1;
  const punto desplazamiento{d->ventana[0] - esquina_portapapeles[0] + 20.0 * n,
                             d->ventana[1] - esquina_portapapeles[1] - 20.0 * n};
  traslada_elementos(pegados, punto{}, desplazamiento);
  recalcula_dibuja_y_repinta(0);
  verifica_listas("a paste");
}

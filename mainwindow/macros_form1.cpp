// The macro tools: applying a macro to initial elements picked in order, and
// the picks of the initial and final elements of a new macro, which the
// macro dialog takes when it opens again.
#include <QMessageBox>
#include "control/controlador.h"
#include <algorithm>

#include "dialogs/avisos.h"
#include "drawing/deteccion.h"
#include "drawing/filtros.h"
#include "drawing/redibujo.h"
#include "kernel/documento.h"
#include "kernel/listas.h"
#include "kernel/macros.h"
#include "kernel/mensajes.h"
#include "control/construccion.h"
#include "mainwindow/form1.h"
#include "mainwindow/vista_form1.h"

using namespace construccion;

namespace {

// The macro being applied is a slot of an open document still in use:
// deleting macros and closing documents happen while it is chosen.
bool macro_vigente(const macro* m) {
  if (!m) return false;
  for (int i = 0; i < max_documentos && documentos[i]; ++i)
    for (int k = 0; k < max_macros && documentos[i]->macros[k].lista; ++k)
      if (&documentos[i]->macros[k] == m) return true;
  return false;
}

}  // namespace

void TForm1::caso_macro(int X, int Y, punto) {
  Documento_orva* d = doc_actual;
  if (!d) return;
  if (modo == modo_macro_aplicar) {
    if (!macro_vigente(macro_actual)) {
      macro_actual = nullptr;
      return;
    }
    const macro* m = macro_actual;
    const int total = std::min(m->n_iniciales, static_cast<int32_t>(m->clases.size()));
    if (total <= 0) return;
    if (num_elegidos < 0 || num_elegidos >= total) num_elegidos = 0;
    const int c = m->clases[static_cast<size_t>(num_elegidos)];
    elem* E = bajo_cursor();
    if (c == clase_punto && (!E || clase_de(E) != clase_punto)) E = punto_clic(E, X, Y, 1);
    if (!E || clase_de(E) != c) return;
    lista_excluidos[num_elegidos] = E;
    lista_excluidos[num_elegidos + 1] = nullptr;
    if (num_elegidos == 0) parpadea();
    ++num_elegidos;
    if (num_elegidos == total) {
      sin_parpadeo();
      filtro_categoria(m->clases[0], filtro_actual);
      num_elegidos = 0;
      d->modificado = 1;
      if (m->version != 100) anade_puntos_definidores(lista_excluidos, cap_excluidos);
      duplica_lista(m);
      lista_excluidos[0] = nullptr;
      copia_paso_tomada = 0;
      recalcula_dibuja_y_repinta(1);
    } else {
      filtro_categoria(m->clases[static_cast<size_t>(num_elegidos)], filtro_actual);
    }
    control().mensaje_inicial(num_elegidos);
    return;
  }

  elem* E = bajo_cursor();
  if (!E) return;
  if (modo == modo_macro_finales && E->marca == 0) {
    // The hover label goes before the message, as over any refused pick.
    quita_rotulo();
    FormPaint();
    aviso_orva(this, mensaje(msj_no_elemento_final), QMessageBox::Warning);
    return;
  }
  if (busca_en_lista(E, lista_excluidos, cap_excluidos) >= 0) quita_de_lista(E, lista_excluidos, cap_excluidos);
  else anade_a_lista(E, lista_excluidos, cap_excluidos);
  num_elegidos = long_lista(lista_excluidos, cap_excluidos);
  selecciona_lista(lista_excluidos);
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
}

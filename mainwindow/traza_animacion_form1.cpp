// The trace tool and the animation tool: a click on an element turns its
// trace, or its animation, on or off.
#include "dialogs/v_animac.h"
#include "drawing/redibujo.h"
#include "kernel/documento.h"
#include "kernel/listas.h"
#include "mainwindow/construccion.h"
#include "dialogs/v_calc.h"
#include "mainwindow/form1.h"

using namespace construccion;

void TForm1::caso_traza_animacion(int, int, punto) {
  Documento_orva* d = doc_actual;
  elem* E = bajo_cursor();
  if (!d || !E) return;
  if (modo == modo_traza) {
    sin_parpadeo(*this);
    d->modificado = 1;
    if (busca_en_lista(E, d->lista_trazas) < 0) anade_a_lista(E, d->lista_trazas);
    else quita_de_lista(E, d->lista_trazas);
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    FormPaint();
    // The traced elements blink, so that the tool shows what it traces; a
    // second click on one turns its trace off.
    int i = 0;
    for (; i < max_trazas && d->lista_trazas[i]; ++i) lista_excluidos[i] = d->lista_trazas[i];
    lista_excluidos[i] = nullptr;
    if (i > 0) parpadea(*this);
    return;
  }
  if (tiene_parametro_libre(E) != 1) return;
  d->modificado = 1;
  if (busca_animacion(E, d->animaciones) < 0) anade_animacion(E, d->animaciones);
  else quita_animacion(E, d->animaciones);
  if (V_animac) V_animac->elemento_elegido = E;
  llena_animaciones();
  dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
}

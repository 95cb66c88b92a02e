// The one-level undo. The snapshot is a deep copy of the element list with
// its traced and animation lists naming the copies; undoing exchanges the
// document's state with the snapshot, so a second undo redoes.
#include "documents/deshacer.h"

#include <utility>

#include "documents/ganchos_documentos.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"

Documento_orva* doc_copia_paso = nullptr;

void guarda_deshacer() {
  Documento_orva* d = doc_actual;
  if (!d) return;
  // This snapshot replaces the one an unfinished construction took before
  // its first point: dropping that construction must no longer undo, or it
  // would undo whatever this snapshot was taken for. The construction's own
  // snapshot raises the flag again after this call.
  copia_paso_tomada = 0;
  d->hay_deshacer = 1;
  d->modificado_deshacer = d->modificado;
  if (d->lista_deshacer.primero) borra_elementos(d->lista_deshacer.primero, d->lista_deshacer.ultimo);
  d->lista_deshacer = lista_elem{};
  if (d->lista_elementos.primero) {
    d->lista_deshacer.primero = copia_lista(d->lista_elementos.primero, 1);
    d->lista_deshacer.ultimo = ultimo_elemento(d->lista_deshacer.primero);
  } else {
    d->trazas_deshacer[0] = nullptr;
    d->animaciones_deshacer[0] = animacion{};
  }
  doc_copia_paso = d;
  verifica_lista(d->lista_elementos, "the undo snapshot");
  verifica_lista(d->lista_deshacer, "the undo snapshot");
}

void deshaz_documento(Documento_orva* d) {
  if (!d || !d->hay_deshacer) return;
  std::swap(d->modificado, d->modificado_deshacer);
  std::swap(d->lista_elementos, d->lista_deshacer);
  // Whole arrays: what lies past each list's ending entry is never read.
  std::swap(d->lista_trazas, d->trazas_deshacer);
  std::swap(d->animaciones, d->animaciones_deshacer);
  // What was under the cursor belongs to the list just put away; the next
  // mouse move finds what lies there now.
  if (d == doc_actual) olvida_bajo_cursor();
  verifica_lista(d->lista_elementos, "undo");
}

void deshaz() {
  if (!doc_actual || !doc_actual->hay_deshacer) return;
  deshaz_documento(doc_actual);
  pide_redibujo_vista();
}

void abandona_construccion() {
  if (copia_paso_tomada != 1) return;
  copia_paso_tomada = 0;
  Documento_orva* d = doc_copia_paso;
  if (!d || !d->hay_deshacer) return;
  if (d == doc_actual) {
    deshaz();
  } else {
    deshaz_documento(d);
  }
}


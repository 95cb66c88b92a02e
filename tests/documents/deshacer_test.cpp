// The one-level undo on documents that hold every list kind: the snapshot,
// the exchange, and the construction's own snapshot.
#include <gtest/gtest.h>

#include <string>

#include "documento_prueba.h"
#include "documents/deshacer.h"
#include "documents/ficheros.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/recalculo.h"

namespace {

std::string bytes_de(Documento_orva* d) {
  fichero_escritura f;
  EXPECT_EQ(bytes_documento(d, f), 0);
  return f.datos;
}

// Deletes a traced element and the first animated one, so that the traced
// and animation lists change along with the element list.
void cambia_documento(Documento_orva* d) {
  ASSERT_NE(d->lista_trazas[0], nullptr);
  ASSERT_NE(d->animaciones[0].elemento, nullptr);
  elimina_con_dependientes(d->lista_trazas[0]);
  if (d->animaciones[0].elemento) elimina_con_dependientes(d->animaciones[0].elemento);
  d->modificado = 1;
}

// The test document's elements as the recompute leaves them, which is what
// every undo redraws.
void llena_y_recalcula() {
  llena_documento_completo();
  recalcula_lista(doc_actual->primero(), nullptr);
}

}  // namespace

TEST(Deshacer, DevuelveElDocumentoByteAByteYUnaSegundaVezLoRehace) {
  documento_prueba p;
  llena_y_recalcula();
  p.d->modificado = 0;
  const std::string antes = bytes_de(p.d);
  guarda_deshacer();
  cambia_documento(p.d);
  const std::string despues = bytes_de(p.d);
  ASSERT_NE(antes, despues);

  deshaz();
  EXPECT_EQ(bytes_de(p.d), antes);
  EXPECT_EQ(p.d->modificado, 0);
  deshaz();
  EXPECT_EQ(bytes_de(p.d), despues);
  EXPECT_EQ(p.d->modificado, 1);
  deshaz();
  EXPECT_EQ(bytes_de(p.d), antes);
}

TEST(Deshacer, SinInstantaneaNoCambiaNada) {
  documento_prueba p;
  llena_documento_completo();
  const std::string antes = bytes_de(p.d);
  deshaz();
  EXPECT_EQ(bytes_de(p.d), antes);
}

// A construction that took its snapshot in one document and is dropped after
// another became current undoes in its own document and leaves the current
// one alone.
TEST(Deshacer, LaConstruccionAbandonadaDeshaceEnSuPropioDocumento) {
  documento_prueba uno;
  llena_y_recalcula();
  const std::string uno_antes = bytes_de(uno.d);
  guarda_deshacer();
  copia_paso_tomada = 1;
  cambia_documento(uno.d);
  const std::string uno_despues = bytes_de(uno.d);

  Documento_orva otro;
  documentos[1] = &otro;
  doc_actual = &otro;
  llena_y_recalcula();
  const std::string otro_antes = bytes_de(&otro);

  abandona_construccion();
  EXPECT_EQ(copia_paso_tomada, 0);
  EXPECT_EQ(bytes_de(uno.d), uno_antes);
  EXPECT_EQ(bytes_de(&otro), otro_antes);
  EXPECT_NE(uno_antes, uno_despues);

  // Dropped once: a second call undoes nothing more.
  abandona_construccion();
  EXPECT_EQ(bytes_de(uno.d), uno_antes);

  libera_lista_elementos(otro.primero());
  libera_lista_elementos(otro.lista_deshacer.primero);
  libera_macros_doc(&otro);
  documentos[1] = nullptr;
  doc_actual = uno.d;
}

// The document list, opened from its menu item: browsing the rows switches
// the main window's document; OK keeps the one reached and Cancel goes back
// to the one the list opened on, unless the list closed it; closing and
// saving from the list.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <string>

#include "dialogs/v_listadoc.h"
#include "dialogs/dialogos_fichero.h"
#include "documents/documentos.h"
#include "modales.h"
#include "ventana_prueba.h"

namespace {

struct listadoc_prueba : ventana_prueba {
  respuestas_modales modales;
  std::function<void(TV_listadoc&)> guion;
  bool abierta_al_final = false;
  QStringList filas_al_abrir;
  int fila_al_abrir = -1;
  QStringList rotulos;  // the caption and the buttons' texts when it opened

  // Documents 1 to 3, the first current.
  explicit listadoc_prueba(int n = 3) {
    for (int i = 1; i < n; ++i) f->B_NuevoClick(nullptr);
    if (n > 1) f->M_doc_sigClick(nullptr);
    modales.otra = [this](QWidget* w) {
      auto* v = qobject_cast<TV_listadoc*>(w);
      if (!v) return;
      for (int i = 0; i < v->ListBox1->count(); ++i) filas_al_abrir << v->ListBox1->item(i)->text();
      fila_al_abrir = v->ListBox1->currentRow();
      rotulos = QStringList{v->windowTitle(), v->B_cerrar->text(), v->B_guardar->text(), v->B_ant->text(),
                            v->B_sig->text()};
      QTimer::singleShot(0, v, [this, v] {
        if (guion) guion(*v);
        abierta_al_final = v->isVisible();
        if (v->isVisible()) v->reject();
      });
    };
  }
  ~listadoc_prueba() { respuesta_dialogo_fichero = nullptr; }
  void abre(std::function<void(TV_listadoc&)> g) {
    guion = std::move(g);
    item("M_listadoc")->trigger();
    guion = nullptr;
  }
};

// Two steps down the list reach the third document; each way of leaving
// decides which document stays.
TEST(ListaDocumentos, RecorrerYSalir) {
  enum salida { ok, cancelar, esc };
  for (salida s : {ok, cancelar, esc}) {
    SCOPED_TRACE(static_cast<int>(s));
    listadoc_prueba p;
    Documento_orva* primero = documentos[0];
    ASSERT_EQ(doc_actual, primero);
    Documento_orva* durante = nullptr;
    p.abre([&](TV_listadoc& v) {
      QTest::keyClick(v.ListBox1, Qt::Key_Down);
      QTest::keyClick(v.ListBox1, Qt::Key_Down);
      durante = doc_actual;
      if (s == ok) v.B_ok->click();
      else if (s == cancelar) v.B_cancel->click();
      else QTest::keyClick(v.ListBox1, Qt::Key_Escape);
    });
    EXPECT_EQ(p.filas_al_abrir, (QStringList{QStringLiteral("Documento 1"), QStringLiteral("Documento 2"),
                                             QStringLiteral("Documento 3")}));
    EXPECT_EQ(p.fila_al_abrir, 0);
    EXPECT_EQ(p.rotulos, (QStringList{QStringLiteral("Lista documentos"), QStringLiteral("Cerrar"),
                                      QStringLiteral("Guardar"), QStringLiteral("Anterior"),
                                      QStringLiteral("Siguiente")}));
    EXPECT_EQ(durante, documentos[2]);
    EXPECT_FALSE(p.abierta_al_final);
    EXPECT_EQ(doc_actual, s == ok ? documentos[2] : primero);
    EXPECT_EQ(p.f->CB_doc->currentIndex(), s == ok ? 2 : 0);
  }
}

// The previous and next buttons move the main window and the row with it,
// round the ends.
TEST(ListaDocumentos, AnteriorYSiguienteLlevanLaFila) {
  listadoc_prueba p;
  std::vector<int> filas;
  std::vector<Documento_orva*> docs;
  p.abre([&](TV_listadoc& v) {
    for (QPushButton* b : {v.B_ant, v.B_ant, v.B_sig, v.B_sig}) {
      b->click();
      filas.push_back(v.ListBox1->currentRow());
      docs.push_back(doc_actual);
    }
    v.B_ok->click();
  });
  EXPECT_EQ(filas, (std::vector<int>{2, 1, 2, 0}));
  EXPECT_EQ(docs, (std::vector<Documento_orva*>{documentos[2], documentos[1], documentos[2], documentos[0]}));
}

// The list closes the document it opened on, then Cancel: there is nothing
// to go back to, and the document reached stays.
TEST(ListaDocumentos, CerrarElRecordadoYCancelar) {
  listadoc_prueba p;
  Documento_orva* recordado = doc_actual;
  Documento_orva* tras_cerrar = nullptr;
  QStringList filas;
  p.abre([&](TV_listadoc& v) {
    v.B_cerrar->click();
    tras_cerrar = doc_actual;
    for (int i = 0; i < v.ListBox1->count(); ++i) filas << v.ListBox1->item(i)->text();
    EXPECT_EQ(v.ListBox1->currentRow(), indice_documento(doc_actual));
    v.B_cancel->click();
  });
  EXPECT_TRUE(p.modales.mensajes.empty());
  EXPECT_EQ(numero_documentos(), 2);
  EXPECT_EQ(indice_documento(recordado), -1);
  EXPECT_EQ(filas, (QStringList{QStringLiteral("Documento 2"), QStringLiteral("Documento 3")}));
  EXPECT_EQ(doc_actual, tras_cerrar);
  EXPECT_EQ(doc_actual, documentos[1]);
}

// Closing a modified document asks first; Cancel keeps it and the list
// stays open.
TEST(ListaDocumentos, CerrarModificadoYCancelarLoConserva) {
  listadoc_prueba p;
  doc_actual->modificado = 1;
  Documento_orva* d = doc_actual;
  p.modales.siguientes = {QMessageBox::Cancel};
  bool abierta = false;
  p.abre([&](TV_listadoc& v) {
    v.B_cerrar->click();
    abierta = v.isVisible();
  });
  EXPECT_EQ(p.modales.mensajes.size(), 1u);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(numero_documentos(), 3);
  EXPECT_EQ(doc_actual, d);
}

TEST(ListaDocumentos, CerrarElUltimoCierraLaLista) {
  listadoc_prueba p(1);
  p.abre([&](TV_listadoc& v) { v.B_cerrar->click(); });
  EXPECT_FALSE(p.abierta_al_final);
  EXPECT_EQ(num_documento, -1);  // the placeholder state
  EXPECT_EQ(numero_documentos(), 1);
}

// Save is offered only on a modified document; after saving the rows show
// the new name and Save goes grey again.
TEST(ListaDocumentos, GuardarSoloElModificado) {
  listadoc_prueba p;
  documentos[1]->modificado = 1;
  const std::string ruta = p.carpetas.ruta("Guardado.ORV");
  respuesta_dialogo_fichero = [ruta](QFileDialog&) { return ruta; };
  bool al_abrir = true, en_modificado = false, tras_guardar = true;
  QString fila;
  p.abre([&](TV_listadoc& v) {
    al_abrir = v.B_guardar->isEnabled();
    QTest::keyClick(v.ListBox1, Qt::Key_Down);
    en_modificado = v.B_guardar->isEnabled();
    v.B_guardar->click();
    tras_guardar = v.B_guardar->isEnabled();
    fila = v.ListBox1->item(1)->text();
    EXPECT_EQ(v.ListBox1->currentRow(), 1);
    v.B_ok->click();
  });
  EXPECT_FALSE(al_abrir);
  EXPECT_TRUE(en_modificado);
  EXPECT_FALSE(tras_guardar);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(ruta)));
  EXPECT_EQ(fila, QStringLiteral("Guardado"));
  EXPECT_EQ(documentos[1]->modificado, 0);
}

}  // namespace

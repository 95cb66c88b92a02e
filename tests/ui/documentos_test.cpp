// Open documents through the main window: new, open, save, close, switch,
// the placeholder, the Documento and Macros menus, recent files and undo.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <unistd.h>

#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>

#include "destinos_especiales.h"
#include "documento_prueba.h"
#include "elementos_prueba.h"
#include "memoria_agotada.h"
#include "eventos_usuario.h"
#include "dialogs/dialogos_fichero.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "mainwindow/documentos_menus.h"
#include "mainwindow/registro.h"
#include "drawing/redibujo.h"
#include "kernel/memoria.h"
#include "modales.h"
#include "sin_privilegios.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/texto.h"
#include "ventana_prueba.h"

namespace {


QByteArray lee(const std::string& ruta) {
  QFile f(QString::fromStdString(ruta));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string cp(const char* utf8) { return plataforma::utf8_a_cp1252(utf8); }

QStringList nombres_menu(TForm1* f) {
  QStringList r;
  const QList<QAction*> a = f->M_documento->actions();
  for (int i = 8; i < a.size(); ++i) r << a[i]->property("nombre").toString();
  return r;
}

QStringList nombres_cb(TForm1* f) {
  QStringList r;
  for (int i = 0; i < f->CB_doc->count(); ++i) r << f->CB_doc->itemText(i);
  return r;
}

elem* punto_libre(double x, double y) {
  elem* e = nuevo_elem();
  e->tipo = k_punto_libre;
  e->x = x;
  e->y = y;
  e->definido = 1;
  e->visible = 1;
  Documento_orva* d = doc_actual;
  if (d->lista_elementos.ultimo) d->lista_elementos.ultimo->sig = e;
  else d->lista_elementos.primero = e;
  d->lista_elementos.ultimo = e;
  return e;
}

struct entorno_documentos : ::testing::Test {
  void TearDown() override { respuesta_dialogo_fichero = nullptr; }
};

// Answers the next file dialogs with these paths, in order ("" cancels),
// recording the filters and the proposed name each was given.
struct respuestas_fichero {
  std::vector<std::string> rutas;
  QStringList filtros;
  QStringList propuestos;
  explicit respuestas_fichero(std::vector<std::string> r) : rutas(std::move(r)) {
    respuesta_dialogo_fichero = [this](QFileDialog& d) {
      filtros = d.nameFilters();
      propuestos << d.selectedFiles().value(0);
      std::string p;
      if (!rutas.empty()) {
        p = rutas.front();
        rutas.erase(rutas.begin());
      }
      return p;
    };
  }
  ~respuestas_fichero() { respuesta_dialogo_fichero = nullptr; }
};

// Saves the current document under ruta through Save as.
void guarda_como(TForm1* f, const std::string& ruta) {
  respuestas_modales r;
  respuestas_fichero rf({ruta});
  f->GuardarComoClick(nullptr);
  EXPECT_TRUE(r.mensajes.empty());
}

}  // namespace

using Documentos = entorno_documentos;

TEST_F(Documentos, NombresDeLosNuevosYLimiteDeNoventaYNueve) {
  ventana_prueba v;
  EXPECT_EQ(nombres_menu(v.f.get()), QStringList{QStringLiteral("Documento 1")});
  EXPECT_EQ(v.f->windowTitle(), QStringLiteral("ORVA - Documento 1"));
  v.f->B_NuevoClick(nullptr);
  v.f->B_NuevoClick(nullptr);
  const QStringList tres = {QStringLiteral("Documento 1"), QStringLiteral("Documento 2"), QStringLiteral("Documento 3")};
  EXPECT_EQ(nombres_menu(v.f.get()), tres);
  EXPECT_EQ(nombres_cb(v.f.get()), tres);
  EXPECT_EQ(doc_actual, documentos[2]);
  EXPECT_EQ(v.f->CB_doc->currentIndex(), 2);
  EXPECT_TRUE(v.f->M_documento->actions()[10]->isChecked());

  while (numero_documentos() < 99) v.f->B_NuevoClick(nullptr);
  respuestas_modales r;
  v.f->B_NuevoClick(nullptr);
  ASSERT_EQ(r.mensajes, std::vector<std::string>{"Existen muchos documentos abiertos"});
  EXPECT_EQ(r.iconos[0], QMessageBox::Critical);
  EXPECT_EQ(numero_documentos(), 99);
  // The refused document still took its number.
  v.f->M_cerrardocClick(nullptr);
  v.f->B_NuevoClick(nullptr);
  EXPECT_EQ(nombres_menu(v.f.get()).last(), QStringLiteral("Documento 101"));
}

// The menu as it opens: where each item stands on screen.
struct menu_abierto {
  QMenu* m;
  explicit menu_abierto(QMenu* menu) : m(menu) {
    m->popup(QPoint(0, 0));
    (void)QTest::qWaitForWindowExposed(m);
  }
  ~menu_abierto() { m->hide(); }
  // The place of the item's button in the menu, or of the item itself.
  QPoint donde(QAction* a) const {
    for (QToolButton* b : m->findChildren<QToolButton*>())
      if (b->property("item").value<QObject*>() == a && b->isVisible()) return b->mapTo(m, QPoint(0, 0));
    return a->isVisible() ? m->actionGeometry(a).topLeft() : QPoint(-1, -1);
  }
};

TEST_F(Documentos, ColumnasDelMenuDocumento) {
  ventana_prueba v;
  QMenu* m = v.f->M_documento;
  {
    // 18 documents fit the first column: the menu is Qt's own, one column.
    while (numero_documentos() < 18) v.f->B_NuevoClick(nullptr);
    menu_abierto abierto(m);
    const QList<QAction*> a = m->actions();
    ASSERT_EQ(a.size(), 26);
    for (int k = 1; k < a.size(); ++k) EXPECT_EQ(abierto.donde(a[k]).x(), abierto.donde(a[0]).x()) << k;
  }
  while (numero_documentos() < 52) v.f->B_NuevoClick(nullptr);
  const QList<QAction*> a = m->actions();
  ASSERT_EQ(a.size(), 8 + 52);
  {
    menu_abierto abierto(m);
    // Columns of items 0-25 (the fixed items and 18 documents), 26-50, 51-59.
    auto columna = [](int k) { return k < 26 ? 0 : k < 51 ? 1 : 2; };
    std::vector<int> x(3, -1), arriba(3, -1);
    for (int k = 0; k < a.size(); ++k) {
      if (a[k]->isSeparator()) continue;
      const QPoint p = abierto.donde(a[k]);
      ASSERT_GE(p.x(), 0) << k << " is not shown";
      const int c = columna(k);
      if (x[c] < 0) {
        x[c] = p.x();
        arriba[c] = p.y();
      }
      EXPECT_EQ(p.x(), x[c]) << k;
    }
    EXPECT_LT(x[0], x[1]);
    EXPECT_LT(x[1], x[2]);
    // Each column starts at the top of the menu.
    EXPECT_EQ(arriba[1], arriba[0]);
    EXPECT_EQ(arriba[2], arriba[0]);
    // Choosing a document in the second column makes it current.
    for (QToolButton* b : m->findChildren<QToolButton*>())
      if (b->property("item").value<QObject*>() == a[30]) b->click();
  }
  EXPECT_EQ(doc_actual, documentos[30 - 8]);
  EXPECT_FALSE(m->isVisible());
  // Closed, the menu holds its items again, for their keys and the lists.
  for (QAction* x : a) EXPECT_TRUE(x->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m->actions(), a);
}

TEST_F(Documentos, SiguienteAnteriorYCombo) {
  ventana_prueba v;
  v.f->B_NuevoClick(nullptr);
  v.f->B_NuevoClick(nullptr);
  v.f->M_doc_sigClick(nullptr);
  EXPECT_EQ(doc_actual, documentos[0]);
  v.f->M_doc_antClick(nullptr);
  EXPECT_EQ(doc_actual, documentos[2]);
  emit v.f->CB_doc->activated(1);
  EXPECT_EQ(doc_actual, documentos[1]);
  EXPECT_TRUE(v.f->M_documento->actions()[9]->isChecked());
  v.f->M_documento->actions()[8]->trigger();
  EXPECT_EQ(doc_actual, documentos[0]);
  EXPECT_EQ(v.f->CB_doc->currentIndex(), 0);
}

// Ctrl+F4 on the last document: the empty window that is left shows the
// desktop's application-workspace colour, not the new documents' black.
TEST_F(Documentos, ElProvisionalTieneElColorDelEspacioDeTrabajo) {
  ventana_prueba v;
  v.f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v.f.get()));
  ASSERT_EQ(v.f->color_fondo_nuevo, plataforma::rgb(0, 0, 0));
  usuario::teclas(v.f.get(), QKeySequence(Qt::CTRL | Qt::Key_F4));
  ASSERT_EQ(num_documento, -1);
  const QRgb espacio = QGuiApplication::palette().color(QPalette::Active, QPalette::Dark).rgb();
  ASSERT_NE(espacio, qRgb(0, 0, 0));
  // Also beyond the view bitmap, which covers the screen: this window is
  // larger than the test's screen.
  const QImage vista = v.f->cliente->grab().toImage();
  for (const QPoint p : {QPoint(5, 5), vista.rect().center(), QPoint(vista.width() - 5, vista.height() - 5)})
    EXPECT_EQ(vista.pixel(p), espacio) << p.x() << "," << p.y();
}

TEST_F(Documentos, GuardarComoAbrirOtraVezYFiltros) {
  ventana_prueba v;
  punto_libre(10, 20);
  doc_actual->modificado = 1;
  const std::string ruta = v.carpetas.ruta("Mi figura.ORV");
  {
    respuestas_modales r;
    respuestas_fichero rf({ruta});
    v.f->GuardarComoClick(nullptr);
    EXPECT_EQ(rf.filtros, QStringList{QStringLiteral("ORV (*.ORV *.orv)")});
    ASSERT_EQ(rf.propuestos.size(), 1);
    EXPECT_TRUE(rf.propuestos[0].contains(QStringLiteral("/Documento 1"))) << rf.propuestos[0].toStdString();
  }
  EXPECT_EQ(doc_actual->ruta, ruta);
  EXPECT_EQ(doc_actual->modificado, 0);
  EXPECT_EQ(nombres_menu(v.f.get()), QStringList{QStringLiteral("Mi figura")});
  EXPECT_EQ(v.f->CB_doc->itemText(0), QStringLiteral("Mi figura"));
  EXPECT_EQ(v.f->windowTitle(), QStringLiteral("ORVA - Mi figura"));

  v.f->B_NuevoClick(nullptr);
  ASSERT_EQ(numero_documentos(), 2);
  // The same file by another spelling of its path is the open document.
  const std::string otra = v.carpetas.ruta("./sub/../Mi figura.ORV");
  QDir(v.carpetas.dir.path()).mkdir(QStringLiteral("sub"));
  EXPECT_EQ(abre_documento(otra), 0);
  EXPECT_EQ(numero_documentos(), 2);
  EXPECT_EQ(doc_actual, documentos[0]);
  EXPECT_EQ(ruta_reciente(0), otra);

  // Open through the dialog, offered both cases of each extension.
  v.f->M_cerrardocClick(nullptr);
  EXPECT_EQ(numero_documentos(), 1);
  {
    respuestas_modales r;
    respuestas_fichero rf({ruta});
    v.f->AbrirClick(nullptr);
    EXPECT_EQ(rf.filtros, (QStringList{QStringLiteral("ORV (*.ORV *.orv)"), QStringLiteral("MAC (*.MAC *.mac)"),
                                    QStringLiteral("*.* (*)")}));
  }
  ASSERT_EQ(numero_documentos(), 2);
  EXPECT_EQ(doc_actual->ruta, ruta);
  ASSERT_NE(doc_actual->lista_elementos.primero, nullptr);
  EXPECT_EQ(doc_actual->lista_elementos.primero->x, 10);
  EXPECT_EQ(doc_actual->hay_deshacer, 0);
}

TEST_F(Documentos, ElProvisionalTrasCerrarElUltimo) {
  ventana_prueba v;
  v.f->M_cerrardocClick(nullptr);
  EXPECT_EQ(num_documento, -1);
  ASSERT_EQ(numero_documentos(), 1);
  EXPECT_EQ(nombres_cb(v.f.get()), QStringList{QStringLiteral("Documento 1")});
  EXPECT_FALSE(v.f->Panel1->isVisible());
  EXPECT_FALSE(v.f->StatusBar1->isVisible());
  EXPECT_FALSE(v.f->M_documento->menuAction()->isVisible());
  EXPECT_FALSE(v.f->Guardar->isEnabled());
  EXPECT_TRUE(v.f->Nuevo1->isVisible());
  EXPECT_EQ(doc_actual->color_fondo, static_cast<int32_t>(0x8000000C));
  EXPECT_EQ(v.f->windowTitle(), QStringLiteral("ORVA"));

  v.f->B_NuevoClick(nullptr);
  EXPECT_EQ(num_documento, 1);
  ASSERT_EQ(numero_documentos(), 1);
  EXPECT_EQ(nombres_menu(v.f.get()), QStringList{QStringLiteral("Documento 1")});
  EXPECT_TRUE(v.f->Panel1->isVisible());
  EXPECT_TRUE(v.f->M_documento->menuAction()->isVisible());
  EXPECT_EQ(doc_actual->color_fondo, v.f->color_fondo_nuevo);
  EXPECT_EQ(v.f->windowTitle(), QStringLiteral("ORVA - Documento 1"));

  // Opening a file from the placeholder takes its place.
  const std::string ruta = v.carpetas.ruta("uno.ORV");
  guarda_como(v.f.get(), ruta);
  v.f->M_cerrardocClick(nullptr);
  ASSERT_EQ(num_documento, -1);
  EXPECT_EQ(abre_documento(ruta), 1);
  EXPECT_EQ(nombres_menu(v.f.get()), QStringList{QStringLiteral("uno")});
  EXPECT_EQ(nombres_cb(v.f.get()), QStringList{QStringLiteral("uno")});
  EXPECT_TRUE(v.f->Panel1->isVisible());
  v.f->B_NuevoClick(nullptr);
  EXPECT_EQ(nombres_menu(v.f.get()).last(), QStringLiteral("Documento 1"));
}

TEST_F(Documentos, CerrarTodoPreguntaPorCadaModificado) {
  ventana_prueba v;
  v.f->B_NuevoClick(nullptr);
  v.f->B_NuevoClick(nullptr);
  for (int i = 0; i < 3; ++i) documentos[i]->modificado = 1;
  {
    respuestas_modales r;
    r.siguientes = {QMessageBox::No, QMessageBox::Cancel};
    v.f->M_cerrartodoClick(nullptr);
    ASSERT_EQ(r.mensajes.size(), 2u);
    EXPECT_EQ(r.mensajes[0], "Guardar los cambios realizados al documento");
    EXPECT_EQ(r.titulos[0], "Cerrar - Documento 3");
    EXPECT_EQ(r.titulos[1], "Cerrar - Documento 2");
    EXPECT_EQ(r.iconos[0], QMessageBox::Warning);
  }
  EXPECT_EQ(numero_documentos(), 2);
  EXPECT_EQ(doc_actual, documentos[1]);
  EXPECT_EQ(v.f->CB_doc->currentIndex(), 1) << "the document named is the one shown";
  documentos[0]->modificado = 1;
  {
    respuestas_modales r;
    r.boton = QMessageBox::No;
    v.f->M_cerrartodoClick(nullptr);
    EXPECT_EQ(r.mensajes.size(), 2u);
  }
  EXPECT_EQ(num_documento, -1);
  EXPECT_EQ(numero_documentos(), 1);
}

// A save into a folder that cannot be written says so, keeps the old file
// byte for byte, and Yes at the close prompt then keeps the document open.
TEST_F(Documentos, GuardarEnCarpetaDeSoloLecturaFallaYNoCierra) {
  ventana_prueba v;
  QDir(v.carpetas.dir.path()).mkdir(QStringLiteral("fija"));
  const std::string ruta = v.carpetas.ruta("fija/a.ORV");
  punto_libre(1, 2);
  guarda_como(v.f.get(), ruta);
  const QByteArray antes = lee(ruta);
  ASSERT_FALSE(antes.isEmpty());
  punto_libre(3, 4);
  doc_actual->modificado = 1;
  const QString carpeta = v.carpetas.dir.path() + QStringLiteral("/fija");
  QFile::setPermissions(v.carpetas.dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                   QFileDevice::ExeOther);
  QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
  // The attempt runs with an unprivileged identity when the tests run as root.
  sin_privilegios identidad;
  ASSERT_TRUE(identidad.ok());
  {
    respuestas_modales r;
    r.siguientes = {QMessageBox::Yes};  // save the changes
    respuestas_fichero rf({""});         // then cancel the Save as offered
    v.f->M_cerrardocClick(nullptr);
    EXPECT_EQ(r.mensajes, (std::vector<std::string>{"Guardar los cambios realizados al documento",
                                                    "error de escritura"}));
  }
  identidad.devuelve();
  ASSERT_TRUE(identidad.ok());
  EXPECT_EQ(lee(ruta), antes);
  ASSERT_EQ(numero_documentos(), 1);
  EXPECT_EQ(num_documento, 1) << "the document stays open, not the placeholder";
  EXPECT_EQ(doc_actual->modificado, 1);
  EXPECT_EQ(doc_actual->ruta, ruta);
  QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Save as onto a read-only file reports the failure and leaves the file.
TEST_F(Documentos, GuardarComoNoQuitaElSoloLectura) {
  ventana_prueba v;
  const std::string ruta = v.carpetas.ruta("protegido.ORV");
  {
    QFile f(QString::fromStdString(ruta));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("contenido anterior");
  }
  QFile::setPermissions(QString::fromStdString(ruta), QFileDevice::ReadOwner | QFileDevice::ReadOther);
  punto_libre(5, 6);
  doc_actual->modificado = 1;
  // Root writes any file: the attempt runs with an unprivileged identity, in
  // a folder that identity may write.
  if (geteuid() == 0) QFile::setPermissions(v.carpetas.dir.path(), QFileDevice::Permissions(0x7777));
  sin_privilegios identidad;
  ASSERT_TRUE(identidad.ok());
  {
    respuestas_modales r;
    respuestas_fichero rf({ruta});
    v.f->GuardarComoClick(nullptr);
    ASSERT_FALSE(r.mensajes.empty());
    EXPECT_EQ(r.mensajes.back(), "error de escritura");
    EXPECT_EQ(r.iconos.back(), QMessageBox::Warning);
  }
  identidad.devuelve();
  ASSERT_TRUE(identidad.ok());
  EXPECT_EQ(lee(ruta), QByteArray("contenido anterior"));
  EXPECT_FALSE(QFileInfo(QString::fromStdString(ruta)).permissions() & QFileDevice::WriteOwner);
  EXPECT_TRUE(doc_actual->ruta.empty());
  EXPECT_EQ(doc_actual->modificado, 1);
  EXPECT_EQ(nombres_menu(v.f.get()), QStringList{QStringLiteral("Documento 1")});
}

// Save as onto what is not a regular file (a device, a FIFO, a link to
// one) says so and leaves it as it was; onto a link to a file it writes
// that file and the link stays.
TEST_F(Documentos, GuardarComoSobreLoQueNoEsUnFicheroLoRechaza) {
  ventana_prueba v;
  punto_libre(5, 6);
  doc_actual->modificado = 1;
  int n = 0;
  for (destino_especial d : destinos_especiales()) {
    SCOPED_TRACE(d.que);
    ASSERT_TRUE(haz_destino(d, v.carpetas.ruta(("especial" + std::to_string(n++) + ".ORV").c_str())));
    respuestas_modales r;
    respuestas_fichero rf({d.ruta});
    v.item("GuardarComo")->trigger();
    EXPECT_EQ(r.mensajes, std::vector<std::string>{"error de escritura"});
    EXPECT_TRUE(intacto(d));
    EXPECT_TRUE(doc_actual->ruta.empty());
    EXPECT_EQ(doc_actual->modificado, 1);
  }
  const std::string enlace = v.carpetas.ruta("enlace.ORV");
  const std::string real = haz_enlace_a_fichero(enlace, "documento anterior");
  {
    respuestas_modales r;
    respuestas_fichero rf({enlace});
    v.item("GuardarComo")->trigger();
    EXPECT_TRUE(r.mensajes.empty());
  }
  EXPECT_TRUE(sigue_enlazado(enlace, real));
  int32_t colocacion[5];
  EXPECT_EQ(tipo_fichero(real, colocacion), fichero_documento);
  EXPECT_EQ(doc_actual->ruta, enlace);
  EXPECT_EQ(doc_actual->modificado, 0);
  if (geteuid() != 0) GTEST_SKIP() << "the device cases need root";
}

// A save whose bytes find no memory says so and keeps the old file; once
// the memory is back the same save goes through.
TEST_F(Documentos, GuardarSinMemoriaParaLosBytesLoDiceYDejaElFicheroAnterior) {
  if (!hay_memoria_agotada) GTEST_SKIP() << "the sanitizers' allocator cannot be made to refuse";
  ventana_prueba v;
  elementos_prueba e;
  // Two pictures of 1024 x 1024, 3 MB each as a BMP. They go to the file
  // a row at a time: a third one 720,000 pixels wide, whose rows take 2 MB
  // each, needs a block the heap no longer has.
  bitmap_imagen.SetSize(1024, 1024);
  bitmap_imagen.imagen().fill(qRgb(200, 30, 90));
  elem* p = e.punto_libre(0, 0);
  e.crea(k_bitmap, p);
  e.crea(k_bitmap, nullptr, nullptr, nullptr, 100, 100);
  bitmap_imagen.SetSize(720000, 2);
  bitmap_imagen.imagen().fill(qRgb(20, 130, 190));
  e.crea(k_bitmap, nullptr, nullptr, nullptr, -100, 100);
  bitmap_imagen.SetSize(0, 0);
  doc_actual->modificado = 1;
  const std::string ruta = v.carpetas.ruta("figura.ORV");
  {
    QFile f(QString::fromStdString(ruta));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("documento anterior");
  }
  {
    respuestas_modales r;
    respuestas_fichero rf({ruta});
    memoria_agotada sin_memoria(2u << 20);
    v.item("GuardarComo")->trigger();
    EXPECT_GT(memoria_agotada::rechazadas(), 0u);
    EXPECT_EQ(r.mensajes, std::vector<std::string>{"error de escritura"});
  }
  EXPECT_EQ(lee(ruta), QByteArray("documento anterior"));
  EXPECT_TRUE(doc_actual->ruta.empty());
  EXPECT_EQ(doc_actual->modificado, 1);
  EXPECT_EQ(QDir(v.carpetas.dir.path()).entryList({QStringLiteral("figura*")}, QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("figura.ORV")});

  guarda_como(v.f.get(), ruta);
  EXPECT_EQ(doc_actual->ruta, ruta);
  EXPECT_GT(lee(ruta).size(), 6 << 20);
}

// A file whose header passes and whose body does not leaves nothing behind.
TEST_F(Documentos, CuerpoIlegibleNoDejaDocumentoNiReciente) {
  ventana_prueba v;
  const std::string bueno = v.carpetas.ruta("bueno.ORV");
  punto_libre(7, 8);
  guarda_como(v.f.get(), bueno);
  borra_recientes();
  QByteArray b = lee(bueno);
  b.chop(3);
  const std::string roto = v.carpetas.ruta("roto.ORV");
  {
    QFile f(QString::fromStdString(roto));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  int32_t colocacion[5];
  ASSERT_EQ(tipo_fichero(roto, colocacion), fichero_documento) << "the header alone passes";
  Documento_orva* antes = doc_actual;
  respuestas_modales r;
  EXPECT_EQ(abre_documento(roto), 0);
  EXPECT_EQ(r.mensajes, std::vector<std::string>{cp("no es un archivo válido")});
  EXPECT_EQ(numero_documentos(), 1);
  EXPECT_EQ(doc_actual, antes);
  EXPECT_EQ(nombres_cb(v.f.get()), QStringList{QStringLiteral("bueno")});
  EXPECT_TRUE(ruta_reciente(0).empty());
}

TEST_F(Documentos, RecientesAlFrentePersistenYSeBorran) {
  const auto ruta_store = [] {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORVA"), QStringLiteral("ORVA4"))
        .fileName();
  };
  carpetas_prueba carpetas;
  std::vector<std::string> rutas;
  for (const char* n : {"a.ORV", "b.ORV", "c.ORV"}) rutas.push_back(carpetas.ruta(n));
  QString fichero_store;
  {
    auto f = std::make_unique<TForm1>();
    for (const std::string& r : rutas) guarda_como(f.get(), r);
    EXPECT_EQ(ruta_reciente(0), rutas[2]);
    EXPECT_EQ(ruta_reciente(2), rutas[0]);
    EXPECT_EQ(f->recientes[0]->text().toStdString(), "&0 " + rutas[2]);
    abre_documento(rutas[0]);  // already open: moves to the front
    EXPECT_EQ(ruta_reciente(0), rutas[0]);
    EXPECT_EQ(ruta_reciente(1), rutas[2]);
    EXPECT_EQ(ruta_reciente(2), rutas[1]);
    EXPECT_TRUE(ruta_reciente(3).empty());
    EXPECT_EQ(f->M_abrir_recientes->actions().size(), 3);
    fichero_store = ruta_store();
  }  // the window closes and stores the list
  ASSERT_TRUE(fichero_store.startsWith(carpetas.dir.path()));
  {
    QSettings disco(fichero_store, QSettings::IniFormat);
    EXPECT_EQ(disco.value(QStringLiteral("Software/ORVA/ORVA4/Recent Files/File0")).toString().toStdString(), rutas[0]);
  }
  {
    auto f = std::make_unique<TForm1>();
    EXPECT_EQ(ruta_reciente(0), rutas[0]);
    EXPECT_EQ(ruta_reciente(1), rutas[2]);
    EXPECT_EQ(ruta_reciente(2), rutas[1]);
    f->M_borrar_recientesClick(nullptr);
    EXPECT_EQ(f->M_abrir_recientes->actions(), QList<QAction*>{f->titulo_recientes});
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORVA"), QStringLiteral("ORVA4"));
    EXPECT_FALSE(s.contains(QStringLiteral("Software/ORVA/ORVA4/Recent Files/File0")));
  }
  {
    auto f = std::make_unique<TForm1>();
    EXPECT_TRUE(ruta_reciente(0).empty());
  }
}

TEST_F(Documentos, DiezRecientesComoMaximo) {
  ventana_prueba v;
  for (int i = 0; i < 11; ++i) anade_reciente(v.carpetas.ruta(("f" + std::to_string(i) + ".ORV").c_str()));
  EXPECT_EQ(ruta_reciente(0), v.carpetas.ruta("f10.ORV"));
  EXPECT_EQ(ruta_reciente(9), v.carpetas.ruta("f1.ORV"));
  anade_reciente(v.carpetas.ruta("f7.ORV"));
  EXPECT_EQ(ruta_reciente(0), v.carpetas.ruta("f7.ORV"));
  EXPECT_EQ(ruta_reciente(1), v.carpetas.ruta("f10.ORV"));
  EXPECT_EQ(ruta_reciente(3), v.carpetas.ruta("f8.ORV"));
  EXPECT_EQ(ruta_reciente(4), v.carpetas.ruta("f6.ORV"));
  // A path holding '&' shows it and opens it unchanged.
  anade_reciente(v.carpetas.ruta("a&b.ORV"));
  EXPECT_EQ(v.f->recientes[0]->text().toStdString(), "&0 " + v.carpetas.ruta("a&&b.ORV"));
  EXPECT_EQ(ruta_reciente(0), v.carpetas.ruta("a&b.ORV"));
}

// Undo, Undo gives back a document that saves to the same bytes; the
// traces and animations survive "Eliminar todo" and its undo.
TEST_F(Documentos, DeshacerDosVecesDevuelveLosMismosBytes) {
  ventana_prueba v;
  llena_documento_completo();
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  ASSERT_NE(doc_actual->lista_trazas[0], nullptr);
  ASSERT_NE(doc_actual->animaciones[0].elemento, nullptr);
  const std::string antes = v.carpetas.ruta("antes.ORV");
  const std::string r1 = v.carpetas.ruta("r1.ORV"), r2 = v.carpetas.ruta("r2.ORV"), r3 = v.carpetas.ruta("r3.ORV");
  ASSERT_EQ(guarda_documento(antes), 0);
  guarda_deshacer();
  doc_actual->lista_elementos.primero->x += 50;
  doc_actual->modificado = 1;
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  ASSERT_EQ(guarda_documento(r1), 0);
  ASSERT_NE(lee(r1), lee(antes));
  v.f->M_undoClick(nullptr);
  ASSERT_EQ(guarda_documento(r2), 0);
  EXPECT_EQ(lee(r2), lee(antes));
  EXPECT_EQ(doc_actual->modificado, 0);
  v.f->M_undoClick(nullptr);
  ASSERT_EQ(guarda_documento(r3), 0);
  EXPECT_EQ(lee(r3), lee(r1));
  EXPECT_EQ(doc_actual->modificado, 1);

  const animacion a = doc_actual->animaciones[0];
  v.f->M_ElimTodoClick(nullptr);
  EXPECT_EQ(doc_actual->lista_elementos.primero, nullptr);
  EXPECT_EQ(doc_actual->lista_trazas[0], nullptr);
  v.f->M_undoClick(nullptr);
  ASSERT_EQ(guarda_documento(r2), 0);
  EXPECT_EQ(lee(r2), lee(r1));
  ASSERT_NE(doc_actual->lista_trazas[0], nullptr);
  ASSERT_NE(doc_actual->animaciones[0].elemento, nullptr);
  EXPECT_EQ(doc_actual->animaciones[0].velocidad, a.velocidad);
  EXPECT_EQ(doc_actual->animaciones[0].sentido, a.sentido);
  EXPECT_EQ(doc_actual->animaciones[0].en_marcha, a.en_marcha);
}

TEST_F(Documentos, DeshacerTrasGuardarSigueModificado) {
  ventana_prueba v;
  punto_libre(0, 0);
  const std::string ruta = v.carpetas.ruta("g.ORV");
  guarda_como(v.f.get(), ruta);
  guarda_deshacer();
  punto_libre(1, 1);
  doc_actual->modificado = 1;
  v.f->GuardarClick(nullptr);
  EXPECT_EQ(doc_actual->modificado, 0);
  v.f->M_undoClick(nullptr);
  EXPECT_EQ(doc_actual->modificado, 1) << "the document now differs from its file";
  {
    respuestas_modales r;
    r.boton = QMessageBox::Cancel;
    v.f->M_cerrardocClick(nullptr);
    EXPECT_EQ(r.mensajes.size(), 1u);
  }
  v.f->M_undoClick(nullptr);
  EXPECT_EQ(doc_actual->modificado, 0) << "back to what the file holds";
  // A change undone in a freshly saved document is not modified.
  guarda_deshacer();
  punto_libre(2, 2);
  doc_actual->modificado = 1;
  v.f->M_undoClick(nullptr);
  EXPECT_EQ(doc_actual->modificado, 0);
}

// A construction's first point took the snapshot; switching documents, or
// Undo, removes that point once, in the document where it was made.
TEST_F(Documentos, AbandonarUnaConstruccion) {
  ventana_prueba v;
  punto_libre(0, 0);
  Documento_orva* a = doc_actual;
  v.f->B_SegmentoClick(nullptr);
  guarda_deshacer();
  punto_libre(5, 5);
  copia_paso_tomada = 1;
  v.f->B_NuevoClick(nullptr);
  Documento_orva* b = doc_actual;
  ASSERT_NE(a, b);
  EXPECT_EQ(copia_paso_tomada, 0);
  EXPECT_EQ(a->lista_elementos.primero, a->lista_elementos.ultimo) << "the unfinished point went";
  EXPECT_EQ(b->lista_elementos.primero, nullptr);

  // The same after a switch to an existing document.
  activa_documento(a, 0);
  v.f->B_SegmentoClick(nullptr);
  guarda_deshacer();
  punto_libre(6, 6);
  copia_paso_tomada = 1;
  v.f->M_doc_sigClick(nullptr);
  EXPECT_EQ(doc_actual, b);
  EXPECT_EQ(a->lista_elementos.primero, a->lista_elementos.ultimo);
  EXPECT_EQ(b->lista_elementos.primero, nullptr);

  // Undo in the middle of a construction undoes once.
  activa_documento(a, 0);
  v.f->B_SegmentoClick(nullptr);
  guarda_deshacer();
  punto_libre(7, 7);
  copia_paso_tomada = 1;
  v.f->M_undoClick(nullptr);
  EXPECT_EQ(a->lista_elementos.primero, a->lista_elementos.ultimo);
  EXPECT_EQ(a->lista_elementos.primero->x, 0);
  EXPECT_EQ(v.f->modo, modo_mover);
}

TEST_F(Documentos, MenuDeMacrosDeOtroDocumento) {
  ventana_prueba v;
  for (const char* n : {"m1", "m2"}) {
    int i = 0;
    while (doc_actual->macros[i].lista) ++i;
    doc_actual->macros[i].lista = nuevo_elem();
    doc_actual->macros[i].nombre_macro = n;
  }
  Documento_orva* con_macros = doc_actual;
  v.f->B_NuevoClick(nullptr);
  menu_macros();
  const QList<QAction*> a = v.f->M_MacCon->actions();
  ASSERT_EQ(a.size(), 4);
  EXPECT_EQ(a[0], v.f->M_macros);
  EXPECT_TRUE(a[1]->isSeparator());
  EXPECT_FALSE(a[2]->isEnabled());
  ASSERT_NE(a[3]->menu(), nullptr);
  EXPECT_EQ(a[3]->text(), QStringLiteral("Documento 1"));
  const QList<QAction*> sub = a[3]->menu()->actions();
  ASSERT_EQ(sub.size(), 2);
  EXPECT_EQ(sub[0]->text(), QStringLiteral("m1"));
  EXPECT_EQ(sub[0]->data().toInt(), 0);
  EXPECT_EQ(sub[1]->data().toInt(), 1);
  EXPECT_EQ(macro_por_indice(1), &con_macros->macros[1]);
  sub[1]->trigger();
  EXPECT_EQ(v.f->macro_actual, &con_macros->macros[1]);
  EXPECT_EQ(v.f->modo, modo_macro_aplicar);
  EXPECT_EQ(doc_actual->hay_deshacer, 1);
  // Rebuilt, not appended to.
  menu_macros();
  EXPECT_EQ(v.f->M_MacCon->actions().size(), 4);
  control().cambia_modo(modo_mover);
}

// Which file dialogs move the current folder: every command that asks for a
// file, chosen through the menus and buttons as a user chooses it, its dialog
// answered with a file in another folder; then the next Open starts in the
// current folder and the exit stores it as the last one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <functional>

#include "dialogs/dialogos_fichero.h"
#include "dialogs/maccon.h"
#include "dialogs/v_imp.h"
#include "documents/ficheros.h"
#include "kernel/macros.h"
#include "menu_raton.h"
#include "ordenes_con_fichero.h"

namespace {

std::string real(const QString& carpeta) { return QFileInfo(carpeta).canonicalFilePath().toStdString(); }

struct dialogos_prueba : ordenes_con_fichero {
  std::string elegido;  // the next file dialog's answer ("" cancels)
  QString ofrecida;     // the folder the last file dialog opened in
  int dialogos = 0;
  QString inicio = carpetas.dir.path() + QStringLiteral("/inicio");
  QString otra = carpetas.dir.path() + QStringLiteral("/otra");

  dialogos_prueba() {
    QDir().mkpath(inicio);
    QDir().mkpath(otra);
    QDir::setCurrent(inicio);
    respuesta_dialogo_fichero = [this](QFileDialog& d) {
      ++dialogos;
      ofrecida = d.directory().absolutePath();
      std::string r;
      r.swap(elegido);
      return r;
    };
  }
  ~dialogos_prueba() { respuesta_dialogo_fichero = nullptr; }
  std::string en_otra(const char* nombre) const { return (otra + QLatin1Char('/') + QString::fromLatin1(nombre)).toStdString(); }
  // The macro dialog through its button, the script run inside it.
  void en_macros(std::function<void(TMacCon*)> p) {
    en_ventana = [p](QWidget* w) {
      if (auto* d = qobject_cast<TMacCon*>(w)) p(d);
    };
    pulsa(boton("B_MacCon"));
    en_ventana = nullptr;
  }
};

struct camino {
  const char* que;
  bool mueve;  // the chosen folder becomes the current one
  void (*hace)(dialogos_prueba&);
};

const camino caminos[] = {
    {"Abrir", true,
     [](dialogos_prueba& t) {
       t.punto_libre(10, 20);
       ASSERT_EQ(guarda_documento(t.en_otra("abierto.ORV")), 0);
       t.elegido = t.en_otra("abierto.ORV");
       t.menu("Abrir1");
     }},
    {"Guardar como", true,
     [](dialogos_prueba& t) {
       t.punto_libre(10, 20);
       t.elegido = t.en_otra("como.ORV");
       t.menu("GuardarComo");
       EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(t.en_otra("como.ORV"))));
     }},
    {"Guardar un documento nuevo", true,
     [](dialogos_prueba& t) {
       t.punto_libre(10, 20);
       t.elegido = t.en_otra("nuevo.ORV");
       t.menu("Guardar");
       EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(t.en_otra("nuevo.ORV"))));
     }},
    {"Exportar dibujo", false,
     [](dialogos_prueba& t) {
       t.punto_libre(10, 20);
       t.elegido = t.en_otra("dibujo.BMP");
       t.menu("M_export_dib");
       EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(t.en_otra("dibujo.BMP"))));
     }},
    {"Insertar imagen", false,
     [](dialogos_prueba& t) {
       QImage img(8, 6, QImage::Format_RGB32);
       img.fill(qRgb(30, 60, 90));
       ASSERT_TRUE(img.save(QString::fromStdString(t.en_otra("imagen.BMP")), "BMP"));
       t.elegido = t.en_otra("imagen.BMP");
       t.menu("M_inbitmap");
       usuario::clic(t.f->cliente, t.pixel({40, 40}));
       int imagenes = 0;
       for (elem* e : t.lista()) imagenes += e->tipo == k_bitmap;
       EXPECT_EQ(imagenes, 1);
     }},
    {"Imprimir a un fichero", false,
     [](dialogos_prueba& t) {
       t.punto_libre(10, 20);
       t.elegido = t.en_otra("hoja.pdf");
       t.en_ventana = [](QWidget* w) {
         if (auto* d = qobject_cast<TV_imp*>(w)) dialogos_prueba::pulsa(d->bot_print);
       };
       t.menu("Imprimir1");
       t.en_ventana = nullptr;
       EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(t.en_otra("hoja.pdf"))));
     }},
    {"Guardar una macro", false,
     [](dialogos_prueba& t) {
       // A click on a row makes it current before it is selected, which
       // leaves the buttons off: the row is chosen with the keyboard.
       t.una_macro();
       t.una_macro();
       t.elegido = t.en_otra("medio.MAC");
       t.en_macros([](TMacCon* d) {
         QListWidget* l = d->ListBox1;
         usuario::clic(l->viewport(), l->visualItemRect(l->item(0)).center());
         usuario::tecla(d, Qt::Key_Down);
         dialogos_prueba::pulsa(d->B_guarmac);
       });
       EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(t.en_otra("medio.MAC"))));
     }},
    {"Cargar una macro", false,
     [](dialogos_prueba& t) {
       t.una_macro();
       ASSERT_EQ(guarda_macro(t.en_otra("medio.MAC"), doc_actual->macros[0]), 0);
       t.elegido = t.en_otra("medio.MAC");
       const responde_menu menu("menu_carga");  // the load button's menu: its first item
       t.en_macros([](TMacCon* d) { dialogos_prueba::pulsa(d->B_carmac); });
       EXPECT_EQ(numero_de_macros(), 2);
     }},
};

TEST(CarpetaDialogos, SoloLasOrdenesDeDocumentoCambianLaCarpetaActual) {
  for (const camino& c : caminos) {
    SCOPED_TRACE(c.que);
    {
      dialogos_prueba t;
      const std::string inicio = real(t.inicio);
      const std::string otra = real(t.otra);
      c.hace(t);
      EXPECT_EQ(t.dialogos, 1);
      EXPECT_TRUE(t.modales.mensajes.empty()) << t.modales.mensajes.front();
      const std::string esperada = c.mueve ? otra : inicio;
      // The next Open starts in the current folder.
      t.menu("Abrir1");
      EXPECT_EQ(t.dialogos, 2);
      EXPECT_EQ(real(t.ofrecida), esperada);
      // The exit keeps it as the last folder.
      t.menu("Salir1");
      EXPECT_FALSE(t.f->isVisible());
      QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORVA"), QStringLiteral("ORVA4"));
      const QString guardada = s.value(QStringLiteral("Software/ORVA/ORVA4/Last Dir/Default")).toString();
      EXPECT_EQ(real(guardada), esperada);
    }
  }
}

}  // namespace

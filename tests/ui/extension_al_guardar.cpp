// Every command that saves a file puts its kind's extension on the name the
// user types in the save dialog, whatever dots the name holds: Save As, the
// drawing's export, printing to a PDF file and saving a macro. Each runs
// through the menus and buttons and the real file dialog, the name typed
// into it and Enter pressed, as a user does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QTimer>
#include <functional>

#include "dialogs/dialogos_fichero.h"
#include "dialogs/maccon.h"
#include "dialogs/v_imp.h"
#include "kernel/macros.h"
#include "mainwindow/registro.h"
#include "ordenes_con_fichero.h"

namespace {

// A character as the keyboard sends it: its key and its text.
Qt::Key tecla_de(QChar c) {
  if (c == QLatin1Char('.')) return Qt::Key_Period;
  if (c == QLatin1Char(' ')) return Qt::Key_Space;
  return static_cast<Qt::Key>(c.toUpper().unicode());
}

struct guardar_prueba : ordenes_con_fichero {
  QString tecleado;  // the name typed into the next file dialog
  int dialogos = 0;

  std::string macros_antes = dir_macros;

  explicit guardar_prueba(const QString& carpeta) {
    QDir::setCurrent(carpeta);
    dir_macros = carpeta.toStdString() + "/";
    propia = [this](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      if (!d) return false;
      ++dialogos;
      escribe_nombre(d);
      return true;
    };
  }
  ~guardar_prueba() { dir_macros = macros_antes; }

  // The proposed name replaced by the typed one, then Enter.
  void escribe_nombre(QFileDialog* d) {
    auto* campo = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(campo, nullptr);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    campo->setFocus();
    usuario::tecla(d, Qt::Key_A, Qt::ControlModifier);
    for (QChar c : tecleado) usuario::escribe(d, tecla_de(c), QString(c));
    ASSERT_EQ(campo->text(), tecleado);
    usuario::tecla(d, Qt::Key_Return);
  }
};

struct orden_guardar {
  const char* que;
  const char* extension;
  void (*hace)(guardar_prueba&);
};

const orden_guardar ordenes[] = {
    {"Guardar como", "ORV",
     [](guardar_prueba& t) {
       t.punto_libre(10, 20);
       t.menu("GuardarComo");
     }},
    {"Exportar dibujo", "BMP",
     [](guardar_prueba& t) {
       t.punto_libre(10, 20);
       t.menu("M_export_dib");
     }},
    {"Imprimir a un fichero", "pdf",
     [](guardar_prueba& t) {
       t.punto_libre(10, 20);
       t.en_ventana = [](QWidget* w) {
         if (auto* d = qobject_cast<TV_imp*>(w)) guardar_prueba::pulsa(d->bot_print);
       };
       t.menu("Imprimir1");
       t.en_ventana = nullptr;
     }},
    {"Guardar una macro", "MAC",
     [](guardar_prueba& t) {
       // A click on a row makes it current before it is selected, which
       // leaves the buttons off: the row is chosen with the keyboard.
       t.una_macro();
       t.una_macro();
       t.en_ventana = [](QWidget* w) {
         auto* d = qobject_cast<TMacCon*>(w);
         if (!d) return;
         QListWidget* l = d->ListBox1;
         usuario::clic(l->viewport(), l->visualItemRect(l->item(0)).center());
         usuario::tecla(d, Qt::Key_Down);
         guardar_prueba::pulsa(d->B_guarmac);
       };
       guardar_prueba::pulsa(t.boton("B_MacCon"));
       t.en_ventana = nullptr;
     }},
};

TEST(ExtensionAlGuardar, CadaOrdenPoneLaSuyaAlNombreTecleado) {
  for (const orden_guardar& o : ordenes) {
    const QString ext = QString::fromLatin1(o.extension);
    // The extension in the other letter case is the extension all the same.
    const QString otra_caja = ext == ext.toUpper() ? ext.toLower() : ext.toUpper();
    const struct {
      QString tecleado, escrito;
    } nombres[] = {
        {QStringLiteral("a"), QStringLiteral("a.") + ext},
        {QStringLiteral("a.b"), QStringLiteral("a.b.") + ext},
        {QStringLiteral("tema 3.2"), QStringLiteral("tema 3.2.") + ext},
        {QStringLiteral("a.") + otra_caja, QStringLiteral("a.") + otra_caja},
        {QStringLiteral(".x"), QStringLiteral(".x.") + ext},
        {QStringLiteral("figura.txt"), QStringLiteral("figura.txt.") + ext},
    };
    for (const auto& n : nombres) {
      SCOPED_TRACE(std::string(o.que) + ": " + n.tecleado.toStdString());
      QTemporaryDir carpeta;
      guardar_prueba t(carpeta.path());
      t.tecleado = n.tecleado;
      o.hace(t);
      EXPECT_EQ(t.dialogos, 1);
      EXPECT_TRUE(t.modales.mensajes.empty()) << t.modales.mensajes.front();
      const QStringList hechos = QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden);
      EXPECT_EQ(hechos, QStringList{n.escrito});
      EXPECT_GT(QFileInfo(carpeta.filePath(n.escrito)).size(), 0);
    }
  }
}

}  // namespace

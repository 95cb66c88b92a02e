// The menu items' texts and keys in the interface's language: a start in
// each language, and a switch each way, show every item as a start in the
// language now in force shows it, the keys written as Qt writes them.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QMenu>
#include <map>
#include <string>

#include "documents/idiomas.h"
#include "idioma_prueba.h"
#include "ventana_prueba.h"

namespace {

// What one item shows: its caption and the key beside it (its own
// shortcut, or the one written after a tab for the items that show a key
// another path answers).
struct item_mostrado {
  QString texto;
  QString tecla;
  bool operator==(const item_mostrado& o) const { return texto == o.texto && tecla == o.tecla; }
};

using menu_mostrado = std::map<std::string, item_mostrado>;

menu_mostrado lee_menus(const TForm1& f) {
  menu_mostrado m;
  for (const QAction* a : f.findChildren<QAction*>()) {
    // The Documento menu's rows name the open documents, not commands.
    if (a->objectName().isEmpty() || a->isSeparator() || a->objectName() == QLatin1String("item_documento")) continue;
    const QString t = a->text();
    const int tab = static_cast<int>(t.indexOf(QLatin1Char('\t')));
    item_mostrado i{tab < 0 ? t : t.left(tab), tab < 0 ? QString() : t.mid(tab + 1)};
    const QString propia = a->shortcut().toString(QKeySequence::NativeText);
    if (!propia.isEmpty()) {
      EXPECT_TRUE(i.tecla.isEmpty()) << a->objectName().toStdString() << " shows two keys";
      i.tecla = propia;
    }
    m[a->objectName().toStdString()] = i;
  }
  return m;
}

// Every key shown is written in the words of the language in force: read
// back in that language it reads the same.
void teclas_en_su_idioma(const menu_mostrado& m) {
  int con_tecla = 0;
  for (const auto& [nombre, i] : m) {
    if (i.tecla.isEmpty()) continue;
    ++con_tecla;
    const QKeySequence leida = QKeySequence::fromString(i.tecla, QKeySequence::NativeText);
    EXPECT_EQ(leida.toString(QKeySequence::NativeText).toStdString(), i.tecla.toStdString()) << nombre;
  }
  EXPECT_GT(con_tecla, 20);
}

void igual_que(const menu_mostrado& visto, const menu_mostrado& esperado) {
  ASSERT_EQ(visto.size(), esperado.size());
  for (const auto& [nombre, i] : esperado) {
    auto it = visto.find(nombre);
    ASSERT_NE(it, visto.end()) << nombre;
    EXPECT_EQ(it->second.texto.toStdString(), i.texto.toStdString()) << nombre;
    EXPECT_EQ(it->second.tecla.toStdString(), i.tecla.toStdString()) << nombre;
  }
}

const char* const espanol = "Espa\xF1ol";

}  // namespace

TEST(IdiomaMenus, CadaItemMuestraSuTextoYSuTeclaComoUnArranqueEnSuIdioma) {
  guarda_locale locale;
  // A fresh process has none of Qt's translations installed.
  carga_traducciones_qt("English", false);
  menu_mostrado al_arrancar_es, al_arrancar_en;
  {
    ventana_prueba v(espanol);
    ASSERT_EQ(v.f->idioma, espanol);
    al_arrancar_es = lee_menus(*v.f);
    SCOPED_TRACE("start in Spanish");
    teclas_en_su_idioma(al_arrancar_es);
  }
  {
    ventana_prueba v("English");
    ASSERT_EQ(v.f->idioma, "English");
    al_arrancar_en = lee_menus(*v.f);
    SCOPED_TRACE("start in English");
    teclas_en_su_idioma(al_arrancar_en);
    EXPECT_EQ(al_arrancar_en["Sel1"].tecla.toStdString(), "Esc");
    EXPECT_EQ(al_arrancar_en["M_doc_cerrar"].tecla.toStdString(), "Ctrl+F4");
  }
  // The two languages write the keys differently, so that the checks below
  // tell them apart.
  EXPECT_NE(al_arrancar_es["Nuevo1"].tecla, al_arrancar_en["Nuevo1"].tecla);
  {
    ventana_prueba v(espanol);
    cambia_idioma_raton(v, QStringLiteral("English"));
    SCOPED_TRACE("Spanish to English");
    igual_que(lee_menus(*v.f), al_arrancar_en);
    cambia_idioma_raton(v, QString::fromUtf8("Español"));
    SCOPED_TRACE("and back to Spanish");
    igual_que(lee_menus(*v.f), al_arrancar_es);
  }
  {
    ventana_prueba v("English");
    cambia_idioma_raton(v, QString::fromUtf8("Español"));
    SCOPED_TRACE("English to Spanish");
    igual_que(lee_menus(*v.f), al_arrancar_es);
  }
}

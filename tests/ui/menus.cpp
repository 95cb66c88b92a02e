// The main menu: every item in its menu and order, the shortcuts, the tags
// of the checker items, the recent-file items and the texts of the controls.
#include <gtest/gtest.h>

#include <QMenuBar>

#include "documents/textos.h"
#include "platform/cp1252.h"
#include "platform/texto.h"
#include "ventana_prueba.h"

namespace {

// One row of the expected layout: `menu` is the object name that findChild looks up, and `items`
// holds the object names of its actions from the top down. The position in the vector is the
// position checked in the menu, so an item moved in the window must move here too.
struct menu_esperado {
  const char* menu;
  std::vector<const char*> items;  // "-" a separator
};

// A submenu appears twice: as an item of its parent and as a row of its own, as M_opciones does
// under Archivo1. Each row is checked as the start of its menu, so actions after the last one
// listed are not compared.
const menu_esperado menus[] = {
    {"Archivo1", {"Nuevo1", "Abrir1", "M_abrir_recientes", "-", "Guardar", "GuardarComo", "M_export_dib", "-",
                  "M_cerrardoc", "M_cerrartodo", "-", "Imprimir1", "M_op_impresion", "-", "M_opciones", "-", "Salir1"}},
    {"M_opciones", {"M_op_Gen", "M_op_asp", "M_op_Let", "M_idioma", "-", "M_op_orig", "M_op_save", "-",
                    "M_borrar_recientes"}},
    {"Ver1", {"TodosElem1", "-", "M_PasoaPaso", "M_lista", "-", "MuePan1", "PantallaCom", "-", "M_zoom", "-", "M_anim",
              "N5", "BarradeBotones1", "BotEdit1", "BarrEst", "-", "M_modovisor"}},
    {"Edicin1", {"M_undo", "-", "M_cortar", "M_copiar", "M_pegar", "M_ElimSel", "M_selec_todo", "-", "M_copia_port",
                 "M_pegar_port", "-", "Sel1", "M_editelem", "M_elimelem", "M_vernover", "M_ElimTodo", "-",
                 "M_redefpun", "-", "M_Angulo", "M_inbitmap", "M_Texto", "M_N_tabla", "M_vernoverbot", "M_movbot",
                 "-", "M_traza", "M_traza_desactivar", "M_dibtodo"}},
    {"Construccin1", {"M_Punto", "M_Punto_Inter", "M_2_div_seg", "-", "M_Segmento", "M_Poligono", "M_Polireg",
                      "M_Recta", "M_Rayo", "M_vector", "-", "M_Recta_Para", "M_Recta_Perp", "M_2_Sectriz",
                      "M_Mediatriz", "-", "M_Conica", "M_Circunf", "M_Circ2pr", "M_arco3p", "-", "M_Lugar_G"}},
    {"Numerico1", {"M_N_longdist", "M_N_area", "M_N_angulo", "M_N_pend", "M_N_prop", "-", "M_N_ejes",
                   "M_N_cuadricula", "M_N_ecoord", "M_puncoord", "M_rep_pun", "-", "M_N_calcular", "M_N_parametro",
                   "M_N_funcion", "M_N_rep_fun"}},
    {"M_comp", {"M_punto_desp", "M_Punto_Sim", "M_simax", "M_traslacion", "M_giro", "M_homotecia", "M_inversion", "-",
                "M_comp_par", "M_comp_per", "M_comp_pert", "M_comp_3pa", "M_comp_eq"}},
    {"M_MacCon", {"M_macros"}},
    {"M_documento", {"M_doc_sig", "M_doc_ant", "-", "M_doc_cerrar", "M_doc_cerrartodo", "-", "M_listadoc", "-"}},
    {"Ayuda1", {"Contenidos_hlp", "Pagact_hlp", "M_novedades", "-", "AcercadeORVA1"}},
};

// An item's object name and the key it must show, written as QKeySequence parses it from text.
struct atajo {
  const char* item;
  const char* tecla;
};
// Ctrl+F4 stands here twice, for M_cerrardoc and M_doc_cerrar. Qt treats a shortcut shared by two
// active actions as ambiguous and triggers neither, so the table is compared with the key shown,
// which may be just text in the caption.
const atajo atajos[] = {
    {"Nuevo1", "Ctrl+N"},       {"Abrir1", "Ctrl+O"},         {"Guardar", "Ctrl+S"},
    {"M_cerrardoc", "Ctrl+F4"}, {"Imprimir1", "Ctrl+P"},      {"Salir1", "Alt+F4"},
    {"M_PasoaPaso", "F2"},      {"M_lista", "F3"},            {"MuePan1", "Shift+M"},
    {"M_anim", "Shift+A"},      {"M_undo", "Ctrl+Z"},         {"M_cortar", "Ctrl+X"},
    {"M_copiar", "Ctrl+C"},     {"M_pegar", "Ctrl+V"},        {"M_ElimSel", "Del"},
    {"M_selec_todo", "Ctrl+A"}, {"Sel1", "Esc"},              {"M_editelem", "Ctrl+E"},
    {"M_inbitmap", "Ctrl+B"},   {"M_Texto", "Ctrl+T"},        {"M_dibtodo", "Ctrl+R"},
    {"M_Lugar_G", "Ctrl+L"},    {"M_N_calcular", "Shift+Ctrl+C"}, {"M_N_parametro", "Shift+Ctrl+P"},
    {"M_N_funcion", "Shift+Ctrl+F"}, {"M_macros", "Ctrl+M"},  {"M_doc_sig", "Ctrl+Tab"},
    {"M_doc_ant", "Shift+Ctrl+Tab"}, {"M_doc_cerrar", "Ctrl+F4"}, {"M_listadoc", "F11"},
    {"Pagact_hlp", "F1"},
};

// The key a menu item shows: its own shortcut, or the one written after a
// tab in its caption for the items that show a key another path answers.
QKeySequence tecla_mostrada(const QAction* a) {
  // The action's own shortcut wins; the caption is read only when there is none.
  if (!a->shortcut().isEmpty()) return a->shortcut();
  const QString t = a->text();
  const int tab = static_cast<int>(t.indexOf(QLatin1Char('\t')));
  // With the caption "Cerrar\tCtrl+F4" the tab is at 6 and mid(7) gives "Ctrl+F4". Without a tab
  // indexOf gives -1 and the result is an empty sequence, which equals no key in the table, so a
  // lost key fails the test.
  return tab < 0 ? QKeySequence() : QKeySequence::fromString(t.mid(tab + 1), QKeySequence::NativeText);
}

}  // namespace

// The bar is compared whole, in names, order and number; the menus then go row by row through the
// table.
TEST(Menus, CadaElementoEstaEnSuMenuYEnSuOrden) {
  ventana_prueba v;
  QStringList barra;
  for (QAction* a : v.f->menuBar()->actions()) barra << a->objectName();
  EXPECT_EQ(barra, (QStringList{"Archivo1", "Ver1", "Edicin1", "Construccin1", "Numerico1", "M_comp", "M_MacCon",
                                "M_documento", "Ayuda1"}));
  for (const auto& m : menus) {
    // findChild searches the whole tree below the window, so submenus are found as well as the
    // bar's own menus.
    QMenu* menu = v.f->findChild<QMenu*>(QString::fromLatin1(m.menu));
    ASSERT_NE(menu, nullptr) << m.menu;
    QList<QAction*> acciones = menu->actions();
    // This must stop the test, since acciones[i] below would run past the end of a shorter list.
    // More actions are accepted: M_documento lists 8, and a ninth would pass unchecked.
    ASSERT_GE(acciones.size(), static_cast<qsizetype>(m.items.size())) << m.menu;
    for (size_t i = 0; i < m.items.size(); ++i) {
      QAction* a = acciones[i];
      // The std::string makes this a comparison of text; two const char* would compare addresses.
      if (std::string(m.items[i]) == "-") {
        EXPECT_TRUE(a->isSeparator()) << m.menu << " " << i;
      } else {
        EXPECT_EQ(a->objectName().toStdString(), m.items[i]) << m.menu << " " << i;
      }
    }
  }
}

TEST(Menus, AtajosEtiquetasYRecientes) {
  ventana_prueba v;
  for (const auto& a : atajos) {
    QAction* item = v.item(a.item);
    ASSERT_NE(item, nullptr) << a.item;
    EXPECT_EQ(tecla_mostrada(item), QKeySequence(QString::fromLatin1(a.tecla))) << a.item;
  }
  // The tags don't follow the menu's order: M_comp_3pa comes before M_comp_eq but has 29 against
  // 28. A missing property reads as 0 and fails.
  EXPECT_EQ(v.item("M_comp_par")->property("Tag").toInt(), 25);
  EXPECT_EQ(v.item("M_comp_per")->property("Tag").toInt(), 26);
  EXPECT_EQ(v.item("M_comp_pert")->property("Tag").toInt(), 27);
  EXPECT_EQ(v.item("M_comp_3pa")->property("Tag").toInt(), 29);
  EXPECT_EQ(v.item("M_comp_eq")->property("Tag").toInt(), 28);
  // With no recent files the disabled title stands alone; the ten items exist.
  QList<QAction*> recientes = v.f->M_abrir_recientes->actions();
  // Asserted before recientes[0] is read. The ten items checked below exist without being in the
  // menu, which holds just the title.
  ASSERT_EQ(recientes.size(), 1);
  EXPECT_EQ(recientes[0], v.f->titulo_recientes);
  EXPECT_FALSE(v.f->titulo_recientes->isEnabled());
  for (int i = 0; i < 10; ++i) EXPECT_NE(v.f->recientes[i], nullptr);
  // The captions the layout gives keep their text.
  EXPECT_EQ(v.item("M_doc_sig")->text(), QStringLiteral("&Siguiente"));
  EXPECT_EQ(v.item("M_op_impresion")->text(), QString::fromUtf8("Configurar Impresión..."));
}

// Puts known texts in the window's tables, applies them and reads them back from buttons and menu
// items. The tables and the tooltip must be set before aplica_textos runs, as the checks read what
// that call leaves.
TEST(Menus, LosTextosDeLaTablaLleganALosControles) {
  ventana_prueba v;
  plataforma::copia_a_ranura(v.f->textos_modo[modo_segmento], tam_texto_corto, "Segmento dados dos puntos");
  plataforma::copia_a_ranura(v.f->textos_modo[modo_comp_paralelismo], tam_texto_corto, "Comprobar paralelismo");
  plataforma::copia_a_ranura(v.f->mensajes[124], tam_mensaje, "Lista documentos");
  // M_PasoaPaso is expected to take its caption from this button's tooltip, so the text is set on
  // the button and looked for in the item.
  v.f->B_pasopaso->setToolTip(QStringLiteral("paso a paso"));
  ganchos.aplica_textos();
  EXPECT_EQ(v.f->B_Segmento->toolTip(), QStringLiteral("Segmento dados dos puntos"));
  EXPECT_EQ(v.item("M_Segmento")->text(), QStringLiteral("Segmento dados dos puntos"));
  // One table entry reaches two buttons, B_comp_1 and B_comp_par.
  EXPECT_EQ(v.f->B_comp_1->toolTip(), QStringLiteral("Comprobar paralelismo"));
  EXPECT_EQ(v.f->B_comp_par->toolTip(), QStringLiteral("Comprobar paralelismo"));
  // The item's caption is the message with "..." added.
  EXPECT_EQ(v.item("M_listadoc")->text(), QStringLiteral("Lista documentos..."));
  EXPECT_EQ(v.item("M_PasoaPaso")->text(), QStringLiteral("paso a paso"));
  // section keeps what comes before the first tab, so the two captions are compared without the
  // key M_doc_cerrar carries.
  EXPECT_EQ(v.item("M_doc_cerrar")->text().section(QLatin1Char('\t'), 0, 0), v.item("M_cerrardoc")->text());
  // Texts applied again keep the keys the items show.
  EXPECT_EQ(tecla_mostrada(v.item("M_doc_cerrar")), QKeySequence(Qt::CTRL | Qt::Key_F4));
  // Replacing a caption would also wipe a key written after its tab, so the keys are read again
  // after the texts are applied.
  EXPECT_EQ(tecla_mostrada(v.item("Sel1")), QKeySequence(Qt::Key_Escape));
}

TEST(Menus, LosTextosIncorporadosEstanEnSusControles) {
  ventana_prueba v;
  // GTEST_SKIP returns from the test, so with an empty table none of the checks below run.
  if (num_textos_control == 0) GTEST_SKIP() << "the built-in texts are not in place yet";
  EXPECT_EQ(v.f->B_Segmento->toolTip(), QStringLiteral("Segmento dados dos puntos"));
  // The & marks the mnemonic letter and is part of what title() and text() return, so the expected
  // text must include it.
  EXPECT_EQ(v.f->Archivo1->title(), QStringLiteral("&Archivo"));
  EXPECT_EQ(v.item("Salir1")->text(), QStringLiteral("Salir"));
  EXPECT_EQ(v.item("titulo_recientes")->text(), QStringLiteral("Archivos recientes"));
  EXPECT_EQ(v.f->B_edit_forma_linea->toolTip(), QStringLiteral("Forma"));
  EXPECT_EQ(v.item("M_doc_sig")->text(), QStringLiteral("&Siguiente"));
  EXPECT_EQ(v.item("TodosElem1")->text(), QStringLiteral("Ver lo oculto"));
  // The expected caption is read from message 1050 instead of being written here, so this checks
  // that the two agree, not what the words are.
  EXPECT_EQ(v.item("M_opciones")->text(), plataforma::a_qstring(v.f->mensaje(1050)));
}

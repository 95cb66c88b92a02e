// Copying the text table into the main window's controls: the mode texts
// into the tool buttons' hints and the menu items' captions, the control
// texts by their control names, a few messages, and the paired controls.
#include "documents/textos.h"
#include "kernel/mensajes.h"
#include "mainwindow/form1.h"
#include "platform/cp1252.h"

namespace {

// A row ties one entry of textos_modo to the object names of the controls that show it. A null
// name means the row has no such control, and aplica_textos_controles then skips that write or
// passes on a null action.
struct texto_modo {
  // Used directly as the subscript into textos_modo, with no range check, so a new row needs a
  // number that table holds.
  int modo;
  const char* boton;
  // A second button that takes the same hint; only row 25 has one.
  const char* boton2;
  const char* item;
};

// The rows are walked from first to last and looked up by nothing else, so the gap at 51 and 52
// does no harm. The names are plain strings that the compiler can't check against the window: a
// misspelt button is skipped in silence. A button's name doesn't always give its item's, as
// B_sim_ax and M_simax in row 20 show.
const texto_modo textos_de_modo[] = {
    {0, "Sel", nullptr, "Sel1"},
    {1, "B_Punto", nullptr, "M_Punto"},
    {2, "B_Recta", nullptr, "M_Recta"},
    {3, "B_Rayo", nullptr, "M_Rayo"},
    {4, "B_Conica_5p", nullptr, "M_Conica"},
    {5, "B_Circunf", nullptr, "M_Circunf"},
    {6, "B_Circ2pr", nullptr, "M_Circ2pr"},
    {7, "B_Recta_Para", nullptr, "M_Recta_Para"},
    {8, "B_Recta_Perp", nullptr, "M_Recta_Perp"},
    {9, "B_Segmento", nullptr, "M_Segmento"},
    {10, "B_Poligono", nullptr, "M_Poligono"},
    {11, "B_Polireg", nullptr, "M_Polireg"},
    {12, "B_vector", nullptr, "M_vector"},
    {13, "B_arco3p", nullptr, "M_arco3p"},
    {14, "B_2_div_seg", nullptr, "M_2_div_seg"},
    {15, "B_2_Sectriz", nullptr, "M_2_Sectriz"},
    {16, "B_Mediatriz", nullptr, "M_Mediatriz"},
    {17, "B_Punto_Inter", nullptr, "M_Punto_Inter"},
    {18, "B_Lugar_G", nullptr, "M_Lugar_G"},
    {19, "B_Punto_Sim", nullptr, "M_Punto_Sim"},
    {20, "B_sim_ax", nullptr, "M_simax"},
    {21, "B_traslac", nullptr, "M_traslacion"},
    {22, "B_giro", nullptr, "M_giro"},
    {23, "B_homotec", nullptr, "M_homotecia"},
    {24, "B_inversion", nullptr, "M_inversion"},
    {25, "B_comp_par", "B_comp_1", "M_comp_par"},
    {26, "B_comp_per", nullptr, "M_comp_per"},
    {27, "B_comp_pert", nullptr, "M_comp_pert"},
    {28, "B_comp_eq", nullptr, "M_comp_eq"},
    {29, "B_comp_3pa", nullptr, "M_comp_3pa"},
    {30, "B_punto_desp", nullptr, "M_punto_desp"},
    {31, "B_puncoord", nullptr, "M_puncoord"},
    {32, "B_rep_pun", nullptr, "M_rep_pun"},
    {33, "B_N_longdist", nullptr, "M_N_longdist"},
    {34, "B_N_angulo", nullptr, "M_N_angulo"},
    {35, "B_N_area", nullptr, "M_N_area"},
    {36, "B_N_pend", nullptr, "M_N_pend"},
    {37, "B_N_prop", nullptr, "M_N_prop"},
    {38, "B_N_ejes", nullptr, "M_N_ejes"},
    {39, "B_N_ecoord", nullptr, "M_N_ecoord"},
    {40, "B_N_cuadricula", nullptr, "M_N_cuadricula"},
    {41, "B_N_calcular", nullptr, "M_N_calcular"},
    {42, "B_N_parametro", nullptr, "M_N_parametro"},
    {43, "B_N_funcion", nullptr, "M_N_funcion"},
    {44, "B_N_rep_fun", nullptr, "M_N_rep_fun"},
    {45, "B_redefpun", nullptr, "M_redefpun"},
    {46, "B_traza", nullptr, "M_traza"},
    {47, "B_anim", nullptr, "M_anim"},
    {48, "B_zoom", nullptr, "M_zoom"},
    {49, "B_N_tabla", nullptr, "M_N_tabla"},
    {50, "B_MacCon", nullptr, nullptr},
    {53, "B_Texto", nullptr, "M_Texto"},
    {54, "B_Angulo", nullptr, "M_Angulo"},
    {55, "B_vernoverbot", nullptr, "M_vernoverbot"},
    {56, "B_movbot", nullptr, "M_movbot"},
    {57, "B_inbitmap", nullptr, "M_inbitmap"},
    {58, "B_vernover", nullptr, "M_vernover"},
    {59, "B_editelem", nullptr, "M_editelem"},
    {60, "B_elimelem", nullptr, "M_elimelem"},
};

}  // namespace

// Works in three stages whose order matters: the two tables, then single messages, then the paired
// controls, which copy what the earlier stages wrote.
void TForm1::aplica_textos_controles() {
  // The null test is needed: fromLatin1 makes a null string of a null pointer, and findChild takes
  // a null string as "any name", so it would return the first action it met.
  auto item = [this](const char* nombre) {
    return nombre ? findChild<QAction*>(QString::fromLatin1(nombre)) : nullptr;
  };
  auto boton = [this](const char* nombre) {
    // Guarded like item, since boton2 is null in nearly every row.
    return nombre ? findChild<boton_rapido*>(QString::fromLatin1(nombre)) : nullptr;
  };
  // The action goes on even when it is null, as it is for row 50.
  auto pon_caption = [&](const char* nombre, const QString& t) { pon_texto_item(item(nombre), t); };
  auto pon_hint = [&](const char* nombre, const QString& t) {
    if (boton_rapido* b = boton(nombre)) b->setToolTip(t);
  };
  // A menu text may carry its shortcut after a tab, which a hint must not show: "Copy\tCtrl+C"
  // gives "Copy". An unknown name gives an empty string, and the paired control is then given that
  // empty text.
  auto caption = [&](const char* nombre) {
    QAction* a = item(nombre);
    return a ? a->text().section(QLatin1Char('\t'), 0, 0) : QString();
  };
  auto hint = [&](const char* nombre) {
    boton_rapido* b = boton(nombre);
    return b ? b->toolTip() : QString();
  };

  // Runs before the control texts, so if both tables name one control, the text from
  // tabla_textos_control stands.
  for (const auto& m : textos_de_modo) {
    QString t = plataforma::a_qstring(textos_modo[m.modo]);
    pon_hint(m.boton, t);
    pon_hint(m.boton2, t);
    pon_caption(m.item, t);
  }
  // An entry whose number isn't in textos_controles is passed over, and its control keeps the text
  // it had.
  for (int i = 0; i < num_textos_control; ++i) {
    const texto_de_control& c = tabla_textos_control[i];
    auto it = textos_controles.find(c.numero);
    if (it == textos_controles.end()) continue;
    QString t = plataforma::a_qstring(it->second);
    // A property other than prop_caption is treated as a hint.
    if (c.propiedad == prop_caption) {
      pon_caption(c.control, t);
    } else if (c.numero == 602) {
      // Text 602 serves three buttons at once, so the control named in its table entry is not used
      // here.
      for (const char* n : {"B_edit_forma_angulo", "B_edit_forma_linea", "B_edit_forma_punto"}) pon_hint(n, t);
    } else {
      pon_hint(c.control, t);
    }
  }
  pon_hint("B_font", plataforma::a_qstring(mensaje(msj_tipo_letra)));
  pon_caption("M_dibtodo", plataforma::a_qstring(mensaje(msj_borrar_trazas)));
  pon_caption("M_traza_desactivar", plataforma::a_qstring(mensaje(msj_desactivar_trazas)));
  pon_caption("M_copia_port", plataforma::a_qstring(mensaje(msj_copiar_portapapeles)));
  pon_caption("M_pegar_port", plataforma::a_qstring(mensaje(msj_pegar_imagen)));
  pon_caption("M_borrar_recientes", plataforma::a_qstring(mensaje(msj_borrar_recientes)));
  pon_caption("M_macros", plataforma::a_qstring(mensaje(msj_menu_macros)));
  // The dots are added here, after the message's own text.
  pon_caption("M_listadoc", plataforma::a_qstring(mensaje(msj_lista_documentos)) + QStringLiteral("..."));
  pon_caption("M_opciones", plataforma::a_qstring(mensaje(msj_opciones)));

  // From here each control copies its twin's current text, so these lines must stay below the
  // loops and the messages. M_copia_port, for one, gets its caption from a message above and only
  // then passes it to B_copia_port; moved up, the button would show the previous text.
  pon_caption("MuePan1", hint("B_MuePan"));
  pon_hint("B_lista", caption("M_lista"));
  pon_hint("B_op_gen", caption("M_op_Gen"));
  pon_caption("M_PasoaPaso", hint("B_pasopaso"));
  pon_caption("PantallaCom", hint("B_pancom"));
  pon_caption("TodosElem1", hint("B_todoelem"));
  pon_hint("B_copia_port", caption("M_copia_port"));
  pon_caption("M_doc_cerrar", caption("M_cerrardoc"));
  pon_caption("M_doc_cerrartodo", caption("M_cerrartodo"));
}

// Tool modes: switching, the reset of the construction, the cursor and the
// status text of each mode, and the click handlers that choose a mode.
#include <array>
#include <cstring>
#include <string_view>

#include "dialogs/maccon.h"
#include "dialogs/v_calc.h"
#include "dialogs/v_animac.h"
#include "drawing/filtros.h"
#include "drawing/redibujo.h"
#include "documents/ajustes.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "mainwindow/registro.h"
#include "kernel/patrones.h"
#include "kernel/listas.h"
#include "mainwindow/cliente.h"
#include "mainwindow/cursores.h"
#include "control/controlador.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"
#include "platform/cp1252.h"

namespace {

// The bar buttons by objectName, as the mode table names them.
struct boton_nombrado {
  std::string_view nombre;
  boton_rapido* TForm1::*boton;
};
// The list is expanded with the button's name both as a string and as a member pointer, so the two
// cannot disagree.
constexpr boton_nombrado botones_form1[] = {
#define ORVA_BOTON(n) {#n, &TForm1::n},
    ORVA_BOTONES(ORVA_BOTON)
#undef ORVA_BOTON
};

// Looks up, while compiling, the place in botones_form1 of the button each mode names. A name that
// is not found leaves -1, which cada_modo_tiene_su_boton turns into a build error.
constexpr std::array<int, num_modos> indices_boton_modo() {
  std::array<int, num_modos> r{};
  for (int m = 0; m < num_modos; ++m) {
    r[m] = -1;
    for (int i = 0; i < static_cast<int>(std::size(botones_form1)); ++i)
      if (botones_form1[i].nombre == tabla_herramientas[m].boton) r[m] = i;
  }
  return r;
}
constexpr std::array<int, num_modos> boton_modo = indices_boton_modo();

constexpr bool cada_modo_tiene_su_boton() {
  for (int i : boton_modo)
    if (i < 0) return false;
  return true;
}
static_assert(cada_modo_tiene_su_boton(), "a tool mode names a button the main window does not have");

}  // namespace

// The static_assert rules out an index of -1, so the mode's range is all that needs testing here.
// A mode outside it gives null.
boton_rapido* TForm1::boton_de_modo(int m) {
  return modo_valido(m) ? this->*botones_form1[boton_modo[m]].boton : nullptr;
}

// The controller runs this through its modo_cambiado hook to bring bars and buttons into line with
// the tool. The calculator is hidden on every change, so a tool that wants it must show it after
// cambia_modo. anterior indexes the table untested and has to be a valid mode; n may be one
// without a button.
void TForm1::modo_cambiado(int anterior, int n) {
  if (V_calc) V_calc->hide();
  // The animation bar suspends its thread when it is hidden.
  if (n != modo_animacion && V_animac) V_animac->hide();
  // Leaving an object or edit tool brings the edit bar up: its buttons are
  // one group, in which B_vernover may come up.
  if (tabla_herramientas[anterior].barra != barra_principal) {
    B_vernover->pon_abajo(true);
    B_vernover->pon_abajo(false);
  }
  // A change that did not come from a click, such as the return to modo_mover before a dialog,
  // also has to show on the bar.
  if (boton_rapido* b = boton_de_modo(n)) b->pon_abajo(true);
  if (n == modo_mover) {
    B_visor_movsel->pon_abajo(true);
  } else if (n == modo_zoom) {
    B_visor_zoom->pon_abajo(true);
  } else if (n == modo_animacion) {
    B_visor_anima->pon_abajo(true);
  } else {
    // The viewer bar has buttons for three tools only; any other tool releases the one that is
    // down. One at most is expected to be down, so the search ends there.
    for (boton_rapido* b : {B_visor_movsel, B_visor_zoom, B_visor_anima})
      if (b->abajo()) {
        b->pon_abajo(false);
        break;
      }
  }
  // No control of the bars (such as CB_doc) keeps the keyboard.
  if (QWidget* foco = focusWidget()) foco->clearFocus();
}

// The number is kept even while there is no cliente to show the cursor on.
void TForm1::pon_cursor(int n) {
  cursor_en_uso = n;
  if (cliente) cliente->setCursor(cursor_pantalla(n));
}

// Without a document no tool can act, so the arrow is shown whatever the mode. A mode outside the
// tool table gets cursor_colfor.
void TForm1::cursor_modo() {
  if (num_documento == -1 || !doc_actual) {
    pon_cursor(cursor_flecha);
    return;
  }
  const int m = modo;
  const int c = modo_valido(m) ? tabla_herramientas[m].cursor : cursor_colfor;
  pon_cursor(c);
}

// With flag 0 the text is shown and kept in texto_estado. With any other value it is shown in
// brackets, as "[ text ]", and texto_estado still holds the last plain text. The controller's
// muestra_estado hook compares the panel with the bare text, so a bracketed one does not match it.
void TForm1::pon_estado(const std::string& texto, int flag) {
  if (flag == 0) {
    StatusBar1->pon_panel(2, plataforma::a_qstring(texto));
    texto_estado = texto;
  } else {
    StatusBar1->pon_panel(2, QStringLiteral("[ ") + plataforma::a_qstring(texto) + QStringLiteral(" ]"));
  }
}


// --- click handlers ----------------------------------------------------------

void TForm1::SelClick(QObject*) { control().cambia_modo(modo_mover); }

// Each use defines one click handler that only asks the controller for its mode; the button's
// state follows in modo_cambiado.
#define ORVA_MODO(manejador, n) \
  void TForm1::manejador(QObject*) { control().cambia_modo(n); }
ORVA_MODO(B_PuntoClick, modo_punto)
ORVA_MODO(B_Punto_InterClick, modo_interseccion)
ORVA_MODO(B_SegmentoClick, modo_segmento)
ORVA_MODO(B_PoligonoClick, modo_poligono)
ORVA_MODO(B_PoliregClick, modo_poligono_regular)
ORVA_MODO(B_RectaClick, modo_recta)
ORVA_MODO(B_Recta_ParaClick, modo_recta_paralela)
ORVA_MODO(B_Recta_PerpClick, modo_recta_perpendicular)
ORVA_MODO(B_RayoClick, modo_semirecta)
ORVA_MODO(B_vectorClick, modo_vector)
ORVA_MODO(B_Conica_5pClick, modo_conica)
ORVA_MODO(B_CircunfClick, modo_circunferencia)
ORVA_MODO(B_Circ2prClick, modo_circunferencia_radio)
ORVA_MODO(B_arco3pClick, modo_arco)
ORVA_MODO(B_2_div_segClick, modo_punto_medio)
ORVA_MODO(B_MediatrizClick, modo_mediatriz)
ORVA_MODO(B_2_SectrizClick, modo_bisectriz)
ORVA_MODO(B_Lugar_GClick, modo_lugar_geometrico)
ORVA_MODO(B_Punto_SimClick, modo_simetria_central)
ORVA_MODO(B_sim_axClick, modo_simetria_axial)
ORVA_MODO(B_traslacClick, modo_traslacion)
ORVA_MODO(B_giroClick, modo_giro)
ORVA_MODO(B_homotecClick, modo_homotecia)
ORVA_MODO(B_inversionClick, modo_inversion)
ORVA_MODO(B_puncoordClick, modo_punto_coordenadas)
ORVA_MODO(B_N_rep_funClick, modo_representar_funcion)
ORVA_MODO(B_punto_despClick, modo_punto_desplazado)
ORVA_MODO(B_N_anguloClick, modo_mide_angulo)
ORVA_MODO(B_N_areaClick, modo_area)
ORVA_MODO(B_N_longdistClick, modo_longitud_distancia)
ORVA_MODO(B_N_pendClick, modo_pendiente)
ORVA_MODO(B_N_propClick, modo_proporcion)
ORVA_MODO(B_N_ejesClick, modo_ejes)
ORVA_MODO(B_N_ecoordClick, modo_ecuacion_coordenadas)
ORVA_MODO(B_N_cuadriculaClick, modo_cuadricula)
ORVA_MODO(B_zoomClick, modo_zoom)
#undef ORVA_MODO

// The tools of the edit bar release every button of the main bar first.
void TForm1::elige_modo_desde_sel(int n) {
  // Pressing Sel raises the button of its group that was down, and raising Sel then leaves none.
  // This has to come before the tool change, which presses the new tool's own button.
  Sel->pon_abajo(true);
  Sel->pon_abajo(false);
  control().cambia_modo(n);
}

void TForm1::B_AnguloClick(QObject*) { elige_modo_desde_sel(modo_angulo); }
void TForm1::B_N_tablaClick(QObject*) { elige_modo_desde_sel(modo_tabla); }
void TForm1::B_redefpunClick(QObject*) { elige_modo_desde_sel(modo_redefinir_punto); }
void TForm1::B_TextoClick(QObject*) { elige_modo_desde_sel(modo_texto); }
void TForm1::B_vernoverbotClick(QObject*) { elige_modo_desde_sel(modo_boton_ocultar_ver); }
void TForm1::B_movbotClick(QObject*) { elige_modo_desde_sel(modo_boton_movimiento); }
void TForm1::B_inbitmapClick(QObject*) { elige_modo_desde_sel(modo_bitmap); }

// The undo copy is taken after the tool change. The document's traces are then copied to
// lista_excluidos and closed with a null: two traces give two pointers and the null. A full list
// puts that null at index max_trazas, so the array needs max_trazas + 1 places. The blink is
// started last, with the list ready.
void TForm1::B_trazaClick(QObject*) {
  elige_modo_desde_sel(modo_traza);
  guarda_deshacer();
  if (doc_actual) {
    int i = 0;
    for (; i < max_trazas && doc_actual->lista_trazas[i]; ++i) lista_excluidos[i] = doc_actual->lista_trazas[i];
    lista_excluidos[i] = nullptr;
  }
  temporizador_parpadeo->start();
}

// Choosing the tool also drops the animations whose element no longer has exactly one free
// parameter, before the bar is shown.
void TForm1::B_animClick(QObject*) {
  elige_modo_desde_sel(modo_animacion);
  if (doc_actual) {
    int i = 0;
    while (doc_actual->animaciones[i].elemento) {
      elem* e = doc_actual->animaciones[i].elemento;
      // i stays where it is after a removal: the loop counts on quita_animacion to put another
      // entry, or the empty one that ends the list, in this place.
      if (tiene_parametro_libre(e) != 1) quita_animacion(e, doc_actual->animaciones);
      else ++i;
    }
  }
  if (V_animac) V_animac->show();
}

// The calculator tools show the calculator again right after the change of tool has
// hidden it, so that it is set up afresh for the tool.
void TForm1::CalcularClick(QObject*) {
  control().cambia_modo(modo_calcular);
  if (V_calc) V_calc->show();
}
void TForm1::B_N_parametroClick(QObject*) {
  control().cambia_modo(modo_parametro);
  if (V_calc) V_calc->show();
}
void TForm1::B_N_funcionClick(QObject*) {
  control().cambia_modo(modo_funcion);
  if (V_calc) V_calc->show();
}

// A result of 2 or more from busca_o_crea_ejes starts the point tool. With less, the tool is left
// as it is and the coordinates window opens for no given element, after the pending element has
// let go of its first parent.
void TForm1::B_rep_punClick(QObject*) {
  elem* ejes = nullptr;
  if (busca_o_crea_ejes(ejes, 0) >= 2) {
    control().cambia_modo(modo_representar_puntos);
    return;
  }
  if (elem_nuevo) elem_nuevo->padre1 = nullptr;
  abre_puncoord(nullptr);
}

// Opens the macro window modally. If the initial or final objects of a macro are being picked,
// that mode is kept, so that reopening the window does not end the picking; from any other mode
// the apply tool is chosen first.
void TForm1::B_MacConClick(QObject*) {
  if (V_animac) V_animac->hide();
  if (V_calc) V_calc->hide();
  if (modo != modo_macro_iniciales && modo != modo_macro_finales) {
    control().cambia_modo(modo_macro_aplicar, true, cambio_macro);
    B_vernover->pon_abajo(true);
    B_vernover->pon_abajo(false);
  }
  // The apply text is shown even when a picking mode was kept, since it belongs to the window
  // about to open.
  pon_estado(textos_modo[modo_macro_aplicar], 0);
  B_MacCon->pon_abajo(true);
  // MacCon is set before exec and cleared after the delete, so it is non-null just while the
  // window exists.
  MacCon = new TMacCon(this);
  centra_ventana(MacCon, this);
  const int r = MacCon->exec();
  delete MacCon;
  MacCon = nullptr;
  // A pick button and applying leave their tool chosen; Cancel ends it.
  if (r == 2) control().cambia_modo(modo_mover);
}

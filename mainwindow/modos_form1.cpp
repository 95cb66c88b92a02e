// Tool modes: switching, the reset of the construction, the cursor and the
// status text of each mode, and the click handlers that choose a mode.
#include <cstring>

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

void TForm1::cambia_modo(int n, boton_rapido* boton) {
  if (n < 0 || n >= num_modos) return;
  if (n != modo_boton_ocultar_ver) selecciona_todo(0);
  if (V_calc) V_calc->hide();
  // The animation bar suspends its thread when it is hidden.
  if (n != modo_animacion && V_animac) V_animac->hide();
  if (n != modo_macro_aplicar) macro_actual = nullptr;
  color_nuevos = (modo == modo_color && color_nuevos == 0) ? 1 : 0;
  if (modo >= modo_redefinir_punto) {
    B_vernover->pon_abajo(true);
    B_vernover->pon_abajo(false);
  }
  if (n != modo_macro_aplicar && n != modo_macro_iniciales && n != modo_macro_finales) {
    delete[] lista_iniciales;
    lista_iniciales = nullptr;
    delete[] lista_finales;
    lista_finales = nullptr;
  }
  modo = static_cast<modo_herramienta>(n);
  if (boton) boton->pon_abajo(true);
  if (n == modo_mover) {
    B_visor_movsel->pon_abajo(true);
  } else if (n == modo_zoom) {
    B_visor_zoom->pon_abajo(true);
  } else if (n == modo_animacion) {
    B_visor_anima->pon_abajo(true);
  } else {
    for (boton_rapido* b : {B_visor_movsel, B_visor_zoom, B_visor_anima})
      if (b->abajo()) {
        b->pon_abajo(false);
        break;
      }
  }
  if (QWidget* foco = focusWidget()) foco->clearFocus();
  cursor_modo();
  if (n == modo_macro_aplicar && macro_actual) {
    mensaje_inicial(0);
  } else if (StatusBar1->panel(2) != plataforma::a_qstring(textos_modo[n])) {
    pon_estado(textos_modo[n], 0);
  }
  rectangulo_valido = 0;
  rectangulo_activo = 0;
  reinicia_construccion();
}

void TForm1::cambia_modo_sin_dibujo(int n, boton_rapido* boton) {
  // The trace bitmap takes a redraw's marks on top of the earlier ones, so a
  // document with traces keeps every redraw.
  modo_sin_dibujo = doc_actual && !doc_actual->lista_trazas[0] && !doc_actual->hay_trazas;
  cambia_modo(n, boton);
  modo_sin_dibujo = false;
}

void TForm1::reinicia_construccion() { control().reinicia_construccion(!modo_sin_dibujo); }

void TForm1::pon_cursor(int n) {
  cursor_en_uso = n;
  if (cliente) cliente->setCursor(cursor_pantalla(n));
}

void TForm1::cursor_modo() {
  if (num_documento == -1 || !doc_actual) {
    pon_cursor(cursor_flecha);
    return;
  }
  const int m = modo;
  const int c = m >= 0 && m < num_modos ? tabla_herramientas[m].cursor : cursor_colfor;
  pon_cursor(c);
}

void TForm1::pon_estado(const std::string& texto, int flag) {
  if (flag == 0) {
    StatusBar1->pon_panel(2, plataforma::a_qstring(texto));
    texto_estado = texto;
  } else {
    StatusBar1->pon_panel(2, QStringLiteral("[ ") + plataforma::a_qstring(texto) + QStringLiteral(" ]"));
  }
}

void TForm1::mensaje_modo() { control().mensaje_modo(); }

void TForm1::mensaje_inicial(int i) {
  if (!macro_actual) return;
  int c = (i >= 0 && i < static_cast<int>(macro_actual->clases.size())) ? macro_actual->clases[i] : -1;
  const char* clase = (c >= 0 && c < 39) ? nombres_clase[c] : "";
  pon_estado(macro_actual->nombre_macro + " ->" + clase + "?", 0);
}

// --- click handlers ----------------------------------------------------------

void TForm1::SelClick(QObject*) { cambia_modo(modo_mover, Sel); }

#define ORVA_MODO(manejador, n, boton) \
  void TForm1::manejador(QObject*) { cambia_modo(n, boton); }
ORVA_MODO(B_PuntoClick, modo_punto, B_Punto)
ORVA_MODO(B_Punto_InterClick, modo_interseccion, B_Punto_Inter)
ORVA_MODO(B_SegmentoClick, modo_segmento, B_Segmento)
ORVA_MODO(B_PoligonoClick, modo_poligono, B_Poligono)
ORVA_MODO(B_PoliregClick, modo_poligono_regular, B_Polireg)
ORVA_MODO(B_RectaClick, modo_recta, B_Recta)
ORVA_MODO(B_Recta_ParaClick, modo_recta_paralela, B_Recta_Para)
ORVA_MODO(B_Recta_PerpClick, modo_recta_perpendicular, B_Recta_Perp)
ORVA_MODO(B_RayoClick, modo_semirecta, B_Rayo)
ORVA_MODO(B_vectorClick, modo_vector, B_vector)
ORVA_MODO(B_Conica_5pClick, modo_conica, B_Conica_5p)
ORVA_MODO(B_CircunfClick, modo_circunferencia, B_Circunf)
ORVA_MODO(B_Circ2prClick, modo_circunferencia_radio, B_Circ2pr)
ORVA_MODO(B_arco3pClick, modo_arco, B_arco3p)
ORVA_MODO(B_2_div_segClick, modo_punto_medio, B_2_div_seg)
ORVA_MODO(B_MediatrizClick, modo_mediatriz, B_Mediatriz)
ORVA_MODO(B_2_SectrizClick, modo_bisectriz, B_2_Sectriz)
ORVA_MODO(B_Lugar_GClick, modo_lugar_geometrico, B_Lugar_G)
ORVA_MODO(B_Punto_SimClick, modo_simetria_central, B_Punto_Sim)
ORVA_MODO(B_sim_axClick, modo_simetria_axial, B_sim_ax)
ORVA_MODO(B_traslacClick, modo_traslacion, B_traslac)
ORVA_MODO(B_giroClick, modo_giro, B_giro)
ORVA_MODO(B_homotecClick, modo_homotecia, B_homotec)
ORVA_MODO(B_inversionClick, modo_inversion, B_inversion)
ORVA_MODO(B_puncoordClick, modo_punto_coordenadas, B_puncoord)
ORVA_MODO(B_N_rep_funClick, modo_representar_funcion, B_N_rep_fun)
ORVA_MODO(B_punto_despClick, modo_punto_desplazado, B_punto_desp)
ORVA_MODO(B_N_anguloClick, modo_mide_angulo, B_N_angulo)
ORVA_MODO(B_N_areaClick, modo_area, B_N_area)
ORVA_MODO(B_N_longdistClick, modo_longitud_distancia, B_N_longdist)
ORVA_MODO(B_N_pendClick, modo_pendiente, B_N_pend)
ORVA_MODO(B_N_propClick, modo_proporcion, B_N_prop)
ORVA_MODO(B_N_ejesClick, modo_ejes, B_N_ejes)
ORVA_MODO(B_N_ecoordClick, modo_ecuacion_coordenadas, B_N_ecoord)
ORVA_MODO(B_N_cuadriculaClick, modo_cuadricula, B_N_cuadricula)
ORVA_MODO(B_zoomClick, modo_zoom, B_zoom)
#undef ORVA_MODO

// The tools of the edit bar release every button of the main bar first.
void TForm1::elige_modo_desde_sel(int n, boton_rapido* boton) {
  Sel->pon_abajo(true);
  Sel->pon_abajo(false);
  cambia_modo(n, boton);
}

void TForm1::B_AnguloClick(QObject*) { elige_modo_desde_sel(modo_angulo, B_Angulo); }
void TForm1::B_N_tablaClick(QObject*) { elige_modo_desde_sel(modo_tabla, B_N_tabla); }
void TForm1::B_redefpunClick(QObject*) { elige_modo_desde_sel(modo_redefinir_punto, B_redefpun); }
void TForm1::B_TextoClick(QObject*) { elige_modo_desde_sel(modo_texto, B_Texto); }
void TForm1::B_vernoverbotClick(QObject*) { elige_modo_desde_sel(modo_boton_ocultar_ver, B_vernoverbot); }
void TForm1::B_movbotClick(QObject*) { elige_modo_desde_sel(modo_boton_movimiento, B_movbot); }
void TForm1::B_inbitmapClick(QObject*) { elige_modo_desde_sel(modo_bitmap, B_inbitmap); }

void TForm1::B_trazaClick(QObject*) {
  elige_modo_desde_sel(modo_traza, B_traza);
  guarda_deshacer();
  if (doc_actual) {
    int i = 0;
    for (; i < max_trazas && doc_actual->lista_trazas[i]; ++i) lista_excluidos[i] = doc_actual->lista_trazas[i];
    lista_excluidos[i] = nullptr;
  }
  temporizador_parpadeo->start();
}

void TForm1::B_animClick(QObject*) {
  elige_modo_desde_sel(modo_animacion, B_anim);
  if (doc_actual) {
    int i = 0;
    while (doc_actual->animaciones[i].elemento) {
      elem* e = doc_actual->animaciones[i].elemento;
      if (tiene_parametro_libre(e) != 1) quita_animacion(e, doc_actual->animaciones);
      else ++i;
    }
  }
  if (V_animac) V_animac->show();
}

// The calculator tools show the calculator again right after cambia_modo has
// hidden it, so that it is set up afresh for the tool.
void TForm1::CalcularClick(QObject*) {
  cambia_modo(modo_calcular, B_N_calcular);
  if (V_calc) V_calc->show();
}
void TForm1::B_N_parametroClick(QObject*) {
  cambia_modo(modo_parametro, B_N_parametro);
  if (V_calc) V_calc->show();
}
void TForm1::B_N_funcionClick(QObject*) {
  cambia_modo(modo_funcion, B_N_funcion);
  if (V_calc) V_calc->show();
}

void TForm1::B_rep_punClick(QObject*) {
  elem* ejes = nullptr;
  if (busca_o_crea_ejes(ejes, 0) >= 2) {
    cambia_modo(modo_representar_puntos, B_rep_pun);
    return;
  }
  if (elem_nuevo) elem_nuevo->padre1 = nullptr;
  abre_puncoord(nullptr);
}

void TForm1::B_MacConClick(QObject*) {
  if (V_animac) V_animac->hide();
  if (V_calc) V_calc->hide();
  if (modo != modo_macro_iniciales && modo != modo_macro_finales) {
    modo = modo_macro_aplicar;
    B_vernover->pon_abajo(true);
    B_vernover->pon_abajo(false);
    reinicia_construccion();
  }
  pon_estado(textos_modo[modo_macro_aplicar], 0);
  B_MacCon->pon_abajo(true);
  MacCon = new TMacCon(this);
  centra_ventana(MacCon, this);
  const int r = MacCon->exec();
  delete MacCon;
  MacCon = nullptr;
  // A pick button and applying leave their tool chosen; Cancel ends it.
  if (r == 2) cambia_modo(modo_mover, Sel);
}

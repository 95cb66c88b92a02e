// The edit modes: choosing one from the edit bar or the menu and applying it
// at once to the selection (each tool's own change is its row's step,
// control/atributos.cpp), and the font tool's dialog on a clicked element.
#include <memory>

#include "dialogs/v_animac.h"
#include "dialogs/v_calc.h"
#include "documents/deshacer.h"
#include "kernel/color_parametro.h"
#include "drawing/redibujo.h"
#include "kernel/documento.h"
#include "kernel/fuentes.h"
#include "kernel/listas.h"
#include "kernel/mensajes.h"
#include "kernel/patrones.h"
#include "control/controlador.h"
#include "control/herramientas.h"
#include "drawing/filtros.h"
#include "mainwindow/form1.h"
#include "mainwindow/paletas.h"
#include "mainwindow/vista_form1.h"
#include "platform/ui/dialogo_fuente.h"

int estilo_punto_actual = modo_punto_normal;
int estilo_linea_actual = modo_linea_normal;
int estilo_angulo_actual = modo_marca_angulo_1;
int comprobacion_actual = modo_comp_paralelismo;

void reinicia_paletas() {
  estilo_punto_actual = modo_punto_normal;
  estilo_linea_actual = modo_linea_normal;
  estilo_angulo_actual = modo_marca_angulo_1;
  comprobacion_actual = modo_comp_paralelismo;
  pulsando_mas_menos = 0;
  pulsando_flechas = 0;
}

void TForm1::BotEditClick(QObject* Sender) {
  // The animation bar suspends its thread when hidden.
  if (V_animac) V_animac->hide();
  if (V_calc) V_calc->hide();
  rectangulo_activo = 0;
  rectangulo_valido = 0;
  // A tool of the main bar, or an object tool, gives way to the edit bar:
  // the main bar's button comes up.
  const auto suelta_barra = [this](int anterior) {
    if (tabla_herramientas[anterior].barra != barra_edicion) {
      Sel->pon_abajo(true);
      Sel->pon_abajo(false);
    }
  };
  const bool de_color = Sender == B_color || Sender == B_color_relleno;
  int m = -1;
  boton_rapido* boton = nullptr;
  if (Sender == B_color) {
    m = modo_color;
    boton = B_color;
  } else if (Sender == B_color_relleno) {
    m = modo_color_relleno;
    boton = B_color_relleno;
  } else if (Sender == B_edit_forma_punto) {
    m = estilo_punto_actual;
    boton = B_edit_forma_punto;
  } else if (Sender == B_edit_forma_linea) {
    m = estilo_linea_actual;
    boton = B_edit_forma_linea;
  } else if (Sender == B_edit_forma_angulo) {
    m = estilo_angulo_actual;
    boton = B_edit_forma_angulo;
  } else if (Sender == B_vernover || Sender == M_vernover) {
    m = modo_ocultar_ver;
    boton = B_vernover;
  } else if (Sender == B_editelem || Sender == M_editelem) {
    m = modo_editar;
    boton = B_editelem;
  } else if (Sender == B_elimelem || Sender == M_elimelem) {
    m = modo_eliminar;
    boton = B_elimelem;
  } else if (Sender == B_font) {
    m = modo_tipo_letra;
    boton = B_font;
  }
  if ((B_colorpar->abajo() && de_color) || !modo_valido(m) || tabla_herramientas[m].barra != barra_edicion) {
    // The colour by parameter is a tool of its own, chosen as any other;
    // a control that names no edit mode only drops the construction.
    control().reinicia_construccion(true);
    delete[] lista_iniciales;
    lista_iniciales = nullptr;
    delete[] lista_finales;
    lista_finales = nullptr;
    suelta_barra(modo);
    if (B_colorpar->abajo() && de_color)
      control().cambia_modo(Sender == B_color ? modo_color_parametrico : modo_relleno_parametrico);
    return;
  }
  // The edit mode is applied to the selection below, and its cursor, status
  // text and button are this bar's own.
  const int anterior = modo;
  control().cambia_modo(m, true, cambio_barra_edicion);
  suelta_barra(anterior);
  if (de_color) color_nuevos = 0;
  boton->pon_abajo(true);
  // A palette tool tells a change of appearance once its filter is set; the
  // others show their own cursor and status text at once.
  const bool de_paleta = tabla_herramientas[m].paleta != paleta_no;
  if (!de_paleta) {
    cursor_modo();
    pon_estado(m == modo_ocultar_ver ? std::string(mensaje(msj_ocultar_ver)) : std::string(textos_modo[m]), 0);
  }
  copia_filtro(patron_actual, patron_modo[m]);
  pon_filtro(filtro_actual, patron_actual);
  if (de_paleta) {
    cursor_modo();  // "RELLENO" for the fills, "COLFOR" for the rest
    pon_estado(mensaje(msj_cambiar_apariencia), 0);
  }
  control().mensaje_modo();
  aplica_edicion_seleccion(modo);
  selecciona_todo(0);
  dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
}

void TForm1::aplica_edicion_seleccion(modo_herramienta m) {
  Documento_orva* d = doc_actual;
  if (!d) return;
  elem* primero = d->lista_elementos.primero;
  if (m == modo_tipo_letra && !hay_texto_seleccionado(primero)) return;
  elem* alguno = nullptr;
  // Editing and deleting act only on a click.
  const auto paso = herramienta(m).en_seleccion;
  if (!siguiente_seleccionado(primero, alguno) || !paso) return;
  guarda_deshacer();
  d->modificado = 1;
  std::unique_ptr<plataforma::TFontDialog> dialogo;
  bool confirmado = false;
  if (m == modo_tipo_letra) {
    dialogo = std::make_unique<plataforma::TFontDialog>(this);
    dialogo->Font.Color = d->color_fondo == 0 ? 0xFFFFFF : 0x000000;
    confirmado = dialogo->Execute();
  }
  tFont elegida;
  if (confirmado) lee_tFont(elegida, dialogo->Font);
  const contexto_edicion c{m, color_actual, confirmado ? &elegida : nullptr};
  for (elem* e = d->lista_elementos.primero; e; e = e->sig)
    if (e->seleccionado) paso(c, e);
  dialogo.reset();
  control().cambia_modo(modo_mover);
}

void TForm1::elige_fuente(elem* E) {
  plataforma::TFontDialog dialogo(this);
  texto* t = como_texto(E);
  if (t) {
    if (t->fuente_base) aplica_tFont(dialogo.Font, *t->fuente_base);
  } else if (E->fuente) {
    aplica_tFont(dialogo.Font, *E->fuente);
    if (E->tipo != k_tabla) dialogo.Font.Color = E->color;
  } else if (E->tipo != k_tabla) {
    dialogo.Font.Color = E->color;
  }
  const int32_t color_antes = E->color;
  if (!dialogo.Execute()) return;
  tFont elegida;
  lee_tFont(elegida, dialogo.Font);
  if (t) {
    if (t->fuente_base) *t->fuente_base = elegida;
    for (int i = 0; i < num_tramos(t); ++i) t->tramos[static_cast<size_t>(i)].fuente = elegida;
    t->color = elegida.color;
  } else {
    if (E->fuente) *E->fuente = elegida;
    if (E->tipo != k_tabla) E->color = elegida.color;
  }
  // A font in the background's colour would make the element vanish.
  if (doc_actual && E->color == doc_actual->color_fondo) {
    E->color = color_antes;
    if (t) {
      for (int i = 0; i < num_tramos(t); ++i) t->tramos[static_cast<size_t>(i)].fuente.color = color_antes;
    } else if (E->fuente) {
      E->fuente->color = color_antes;
    }
  }
}


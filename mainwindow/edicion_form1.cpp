// The edit modes: choosing one from the edit bar or the menu, applying it at
// once to the selection, and applying an attribute tool to a clicked element.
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

void pon_estilo(elem* e, modo_herramienta m) {
  if (e) e->estilo = tabla_herramientas[m].estilo;
}

namespace {

texto* como_texto(elem* e) { return e && e->tipo == k_texto && e->registro == reg_texto ? como<texto>(e) : nullptr; }

int num_tramos(const texto* t) {
  const int n = t->n_tramos;
  return n < 0 ? 0 : std::min(n, static_cast<int>(t->tramos.size()));
}

// The colour of a text: its base font, its runs and the element itself.
void colorea_texto(texto* t, int32_t c) {
  t->color = c;
  if (t->fuente_base) t->fuente_base->color = c;
  for (int i = 0; i < num_tramos(t); ++i) t->tramos[static_cast<size_t>(i)].fuente.color = c;
}

bool es_relleno(const elem* e) {
  const int c = clase_de(e);
  return c == clase_circunferencia || c == clase_angulo || c == clase_poligono || c == clase_texto || tiene_texto(e);
}

}  // namespace

void TForm1::BotEditClick(QObject* Sender) {
  // The animation bar suspends its thread when hidden.
  if (V_animac) V_animac->hide();
  if (V_calc) V_calc->hide();
  rectangulo_activo = 0;
  rectangulo_valido = 0;
  // A tool of the main bar gives way to the edit bar: its button comes up.
  const auto suelta_barra = [this](int anterior) {
    if (anterior < modo_ocultar_ver) {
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
  if ((B_colorpar->abajo() && de_color) || m < modo_ocultar_ver || m >= num_modos) {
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
  if (m <= modo_tipo_letra) {
    cursor_modo();
    pon_estado(m == modo_ocultar_ver ? std::string(mensaje(msj_ocultar_ver)) : std::string(textos_modo[m]), 0);
  }
  copia_filtro(patron_actual, patron_modo[m]);
  pon_filtro(filtro_actual, patron_actual);
  if (m > modo_tipo_letra) {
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
  if (!siguiente_seleccionado(primero, alguno) || m == modo_editar || m == modo_eliminar) return;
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
  for (elem* e = d->lista_elementos.primero; e; e = e->sig) {
    if (!e->seleccionado) continue;
    switch (m) {
      case modo_ocultar_ver:
        e->visible = e->visible == 0 ? 1 : 0;
        e->seleccionado = 0;
        break;
      case modo_tipo_letra:
        if (!confirmado) break;
        if (texto* t = como_texto(e)) {
          for (int i = 0; i < num_tramos(t); ++i) t->tramos[static_cast<size_t>(i)].fuente = elegida;
          if (t->fuente_base) t->color = t->fuente_base->color;
        } else if (tiene_texto(e) && e->fuente) {
          *e->fuente = elegida;
          e->color = elegida.color;
        }
        break;
      case modo_color:
        if (texto* t = como_texto(e)) colorea_texto(t, color_actual);
        else e->color = color_actual;
        e->colorpar = nullptr;
        break;
      case modo_color_relleno:
        if (es_relleno(e)) {
          cambia_color_relleno(e, color_actual, 1);
          e->colorpar = nullptr;
        }
        break;
      case modo_punto_normal: case modo_punto_cruz: case modo_punto_grande: case modo_punto_grande2:
        if (clase_de(e) == clase_punto) pon_estilo(e, m);
        break;
      case modo_linea_normal: case modo_linea_punteada: case modo_linea_punto_raya: case modo_linea_gruesa:
        if (es_curva(e)) pon_estilo(e, m);
        break;
      case modo_marca_angulo_1: case modo_marca_angulo_2: case modo_marca_angulo_3:
        if (clase_de(e) == clase_angulo) pon_estilo(e, m);
        break;
      // editing, deleting and the colour by parameter act on a click
      case modo_mover: case modo_editar: case modo_eliminar:  // move and attribute tools
      case modo_punto: case modo_recta: case modo_semirecta: case modo_conica:  // construction tools
      case modo_circunferencia: case modo_circunferencia_radio: case modo_recta_paralela:
      case modo_recta_perpendicular: case modo_segmento: case modo_poligono: case modo_poligono_regular:
      case modo_vector: case modo_arco: case modo_punto_medio: case modo_bisectriz: case modo_mediatriz:
      case modo_interseccion: case modo_lugar_geometrico: case modo_angulo:
      case modo_simetria_central: case modo_simetria_axial: case modo_traslacion:  // transformations and measures
      case modo_giro: case modo_homotecia: case modo_inversion: case modo_comp_paralelismo:
      case modo_comp_perpendicularidad: case modo_comp_pertenencia: case modo_comp_equidistancia:
      case modo_comp_alineacion: case modo_punto_desplazado: case modo_punto_coordenadas:
      case modo_representar_puntos: case modo_longitud_distancia: case modo_mide_angulo: case modo_area:
      case modo_pendiente: case modo_proporcion: case modo_ejes: case modo_ecuacion_coordenadas: case modo_cuadricula:
      case modo_representar_funcion: case modo_tabla:
      case modo_calcular: case modo_parametro: case modo_funcion: case modo_redefinir_punto:  // object tools
      case modo_traza: case modo_animacion: case modo_zoom: case modo_macro_aplicar: case modo_macro_iniciales:
      case modo_macro_finales: case modo_texto: case modo_boton_ocultar_ver: case modo_boton_movimiento:
      case modo_bitmap: case modo_color_parametrico: case modo_relleno_parametrico:
        break;
    }
  }
  dialogo.reset();
  control().cambia_modo(modo_mover);
}

void TForm1::cambia_atributo(elem* E) {
  Documento_orva* d = doc_actual;
  if (!d || !E) return;
  // The edit tool's step comes after its editor has closed. The click took
  // the snapshot before the editor opened, and one Undo gives back the
  // element as it was before the edit; a snapshot here would hold the
  // edited state and leave Undo nothing to undo. The editor marks the
  // document modified when it changed something, so a cancelled edit leaves
  // it unmodified.
  if (modo != modo_editar) {
    guarda_deshacer();
    d->modificado = 1;
  }
  switch (modo) {
    case modo_ocultar_ver:
      E->visible = E->visible == 0 ? 1 : 0;
      if (E->etiqueta && E->etiqueta->visible != E->visible) E->etiqueta->visible = E->etiqueta->visible == 0 ? 1 : 0;
      break;
    case modo_eliminar:
      elimina_con_dependientes(E);
      E = nullptr;
      hay_bajo_cursor = 0;
      varios_bajo_cursor = 0;
      break;
    case modo_tipo_letra:
      elige_fuente(E);
      break;
    case modo_color:
      if (texto* t = como_texto(E)) {
        t->color = color_actual;
        for (int i = 0; i < num_tramos(t); ++i) t->tramos[static_cast<size_t>(i)].fuente.color = color_actual;
      } else {
        E->color = color_actual;
      }
      color_nuevos = 1;
      E->colorpar = nullptr;
      break;
    case modo_color_relleno:
      cambia_color_relleno(E, color_actual, 1);
      E->colorpar = nullptr;
      break;
    case modo_punto_normal: case modo_punto_cruz: case modo_punto_grande: case modo_punto_grande2:
    case modo_linea_normal: case modo_linea_punteada: case modo_linea_punto_raya: case modo_linea_gruesa:
    case modo_marca_angulo_1: case modo_marca_angulo_2: case modo_marca_angulo_3:
      pon_estilo(E, modo);
      break;
    // editing: the mouse-down has already opened the editor
    case modo_mover: case modo_editar:  // move and attribute tools
    case modo_punto: case modo_recta: case modo_semirecta: case modo_conica:  // construction tools
    case modo_circunferencia: case modo_circunferencia_radio: case modo_recta_paralela: case modo_recta_perpendicular:
    case modo_segmento: case modo_poligono: case modo_poligono_regular: case modo_vector: case modo_arco:
    case modo_punto_medio: case modo_bisectriz: case modo_mediatriz: case modo_interseccion:
    case modo_lugar_geometrico: case modo_angulo:
    case modo_simetria_central: case modo_simetria_axial: case modo_traslacion:  // transformations and measures
    case modo_giro: case modo_homotecia: case modo_inversion: case modo_comp_paralelismo:
    case modo_comp_perpendicularidad: case modo_comp_pertenencia: case modo_comp_equidistancia:
    case modo_comp_alineacion: case modo_punto_desplazado: case modo_punto_coordenadas: case modo_representar_puntos:
    case modo_longitud_distancia: case modo_mide_angulo: case modo_area: case modo_pendiente: case modo_proporcion:
    case modo_ejes: case modo_ecuacion_coordenadas: case modo_cuadricula: case modo_representar_funcion:
    case modo_tabla:
    case modo_calcular: case modo_parametro: case modo_funcion: case modo_redefinir_punto:  // object tools
    case modo_traza: case modo_animacion: case modo_zoom: case modo_macro_aplicar: case modo_macro_iniciales:
    case modo_macro_finales: case modo_texto: case modo_boton_ocultar_ver: case modo_boton_movimiento:
    case modo_bitmap: case modo_color_parametrico: case modo_relleno_parametrico:
      break;
  }
  recalcula_dibuja_y_repinta(1);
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


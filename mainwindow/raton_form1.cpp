// The main window's mouse moves: each does one thing, a pan step, or the
// hover hit test followed by the tool's reaction (the drag, the zoom, the
// preview of the element being built).
//
// Every move is handled at once and draws nothing twice: no event loop runs
// inside a step and the repaint is a direct copy of the drawing bitmap, so
// while a step is slow Qt keeps folding the waiting moves into the latest
// one and the next step starts from where the mouse is now.
#include <QGuiApplication>

#include <cmath>

#include "drawing/deteccion.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/pendiente.h"
#include "mainwindow/arrastre.h"
#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"
#include "mainwindow/edicion.h"
#include "mainwindow/vista_form1.h"
#include "platform/cp1252.h"

namespace {

// The previewing tools.
bool tiene_previo(modo_herramienta m) {
  switch (m) {
    case modo_recta:
    case modo_semirecta:
    case modo_circunferencia:
    case modo_segmento:
    case modo_vector:
    case modo_poligono:
    case modo_poligono_regular:
    case modo_arco:
    case modo_angulo:
      return true;
    case modo_mover: case modo_ocultar_ver: case modo_editar: case modo_eliminar:  // move and attribute tools
    case modo_tipo_letra: case modo_color: case modo_color_relleno: case modo_punto_normal: case modo_punto_cruz:
    case modo_punto_grande: case modo_punto_grande2: case modo_linea_normal: case modo_linea_punteada:
    case modo_linea_punto_raya: case modo_linea_gruesa: case modo_marca_angulo_1: case modo_marca_angulo_2:
    case modo_marca_angulo_3:
    case modo_punto: case modo_conica: case modo_circunferencia_radio: case modo_recta_paralela:  // construction tools
    case modo_recta_perpendicular: case modo_punto_medio: case modo_bisectriz: case modo_mediatriz:
    case modo_interseccion: case modo_lugar_geometrico:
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
  return false;
}

}  // namespace

void TForm1::FormMouseMove(Qt::KeyboardModifiers Shift, int X, int Y) {
  raton_x = X;
  raton_y = Y;
  raton_conocido = true;
  const int x = X - origen_x(), y = Y - origen_y();
  const punto W = a_mundo(x, y);
  if (desplazando_vista) {
    paso_desplazamiento(x, y);
    return;
  }
  if (!arrastrando && !rectangulo_activo && !(Shift & Qt::ControlModifier)) {
    num_bajo_cursor = elementos_en_punto(filtro_actual, elem_bajo_cursor, W);
    if (num_bajo_cursor >= 1) FormPaint();
    else if (StatusBar1 && StatusBar1->panel(2) != plataforma::a_qstring(texto_estado)) pon_estado(texto_estado, 0);
  }
  if (modo == modo_mover) {
    // The rubber band follows the cursor while it is being dragged.
    if (rectangulo_activo) {
      rectangulo_sel[2] = W.x;
      rectangulo_sel[3] = W.y;
      dibuja_todo(lienzo_dibujo(), nullptr);
      FormPaint();
    }
    paso_arrastre_raton(Shift, W);
  } else if (modo == modo_zoom) {
    paso_zoom(W);
  } else if (tiene_previo(modo)) {
    muestra_previo(W);
  }
}

void TForm1::paso_desplazamiento(int x, int y) {
  Documento_orva* d = doc_actual;
  if (!d) return;
  d->modificado = 1;
  const double u = pixeles_por_unidad > 0.0 ? pixeles_por_unidad : 1.0;
  const double dx = std::trunc((origen_desplazamiento[0] - x) / u);
  const double dy = std::trunc((origen_desplazamiento[1] - y) / u);
  d->esquina_nueva[0] = d->esquina_arrastre[0] + dx;
  d->esquina_nueva[1] = d->esquina_arrastre[1] - dy;
  const double h = tam_plano / 2;
  double cx = d->esquina_nueva[0], cy = d->esquina_nueva[1];
  if (cx < -h) cx = -h;
  if (cx > h - frameGeometry().width() - 1.0) cx = h - frameGeometry().width() - 1.0;
  if (cy > h) cy = h;
  if (cy < height() + 8.0 - h) cy = height() + 8.0 - h;
  d->ventana[0] = cx;
  d->ventana[1] = cy;
  d->ventana[2] = cx + ancho_pantalla();
  d->ventana[3] = cy - alto_pantalla();
  pon_ventana(d, 1);
  redibuja_vista_movida();
}

void TForm1::paso_zoom(punto W) {
  if (num_elegidos != 1) return;
  double k = 1.0 + 0.003 * (W.y - punto_zoom[1]);
  // A fast drag downwards asks for a ratio of zero or less, which would
  // collapse the figure onto the click point or turn it inside out.
  if (!(k >= razon_minima_escala)) k = razon_minima_escala;
  escala_figura({desp_arrastre[0], desp_arrastre[1]}, k);
  recalcula_dibuja_y_repinta(0);
  punto_zoom[0] = W.x;
  punto_zoom[1] = W.y;
}

void TForm1::paso_arrastre_raton(Qt::KeyboardModifiers Shift, punto W) {
  if (arrastrando && !elem_bajo_cursor[0]) {
    arrastrando = 0;
    cursor_modo();
    return;
  }
  if (!arrastrando || (Shift & Qt::ShiftModifier) || (temporizador_arrastre && temporizador_arrastre->isActive()))
    return;
  if (paso_arrastre(W)) FormPaint();
}

void TForm1::empieza_arrastre() {
  prepara_arrastre(a_mundo(raton_abajo[0], raton_abajo[1]));
  pon_cursor(cursor_arrcon);
  rectangulo_valido = 0;
  rectangulo_activo = 0;
  elem_senalado = nullptr;
  arrastrando = 1;
}

void TForm1::fin_retardo_arrastre() {
  if (temporizador_arrastre) temporizador_arrastre->stop();
}

void TForm1::apaga_ver_ocultos() {
  if (!ver_ocultos) return;
  ver_ocultos = 0;
  if (B_todoelem) B_todoelem->pon_abajo(false);
  if (TodosElem1) TodosElem1->setChecked(false);
  varios_bajo_cursor = 0;
  hay_bajo_cursor = 0;
}

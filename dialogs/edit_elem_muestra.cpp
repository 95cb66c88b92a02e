// Showing the element editor: placement, what is saved for Cancel, and which
// controls the element's class and kind call for.
#include <cmath>

#include "control/construccion.h"
#include "dialogs/edit_elem.h"
#include "dialogs/edit_elem_internos.h"
#include "drawing/dibujo_circulos.h"
#include "drawing/redibujo.h"
#include "drawing/textos_formulas.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/posiciones.h"
#include "kernel/primitivas.h"
#include "mainwindow/cliente.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/ventanas.h"
#include "platform/cp1252.h"

using namespace edicion;

namespace {

bool clase_entre(int c, std::initializer_list<int> clases) {
  for (int x : clases)
    if (c == x) return true;
  return false;
}

}  // namespace

// Runs from the first showEvent. The looks are saved before the user can press anything, then the
// controls are shown or hidden by class and kind. Without an element it stops after the first
// redraw, leaving the controls as they were built.
void TEdit_elem::FormShow() {
  // Placement: above the point of the last press, centred on it.
  if (area_dibujo()) {
    const QPoint p = vista_a_pantalla(raton_abajo[0], raton_abajo[1]);
    // The window is 326 by 112, so a press at (500, 400) on the screen puts its corner at (337,
    // 278), with the lower edge 10 pixels above the point.
    move(p.x() - width() / 2, p.y() - height() - 10);
    ajusta_a_pantalla(this);
  }

  // Emptied before drawing, so that entries from an earlier calculation have no part in it.
  lista_param_calc[0] = nullptr;
  lista_func_calc[0] = nullptr;
  nombre_cambiado = 0;
  resultado = 0;
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();

  elem* e = actual();
  if (!e) return;
  const int clase = clase_de(e);
  // Starting from defaults keeps the previous element's values out of fields this one lacks, such
  // as the font or the axis units.
  copia_edicion = copia_edicion_elem{};

  if (const std::string* t = texto_nombre(e)) {
    copia_edicion.nombre = *t;
    ed_nom->setText(plataforma::a_qstring(*t));
  }
  if (elem* n = nombre_de(e)) {
    copia_edicion.visible_nombre = n->visible;
    // Down means hidden. This is set even for kinds whose button is not shown, because OK writes
    // the label's visibility from it either way.
    vernom->pon_abajo(n->visible == 0);
  }
  // Filling the field is not the user renaming the element.
  nombre_cambiado = 0;

  copia_edicion.color = e->color;
  copia_edicion.colorpar = e->colorpar;
  copia_edicion.modo_colorpar = e->modo_colorpar;
  copia_edicion.estilo = e->estilo;
  copia_edicion.visible = e->visible;
  copia_edicion.decimales = e->decimales;
  copia_edicion.subtipo = e->subtipo;
  copia_edicion.subtipo3 = e->subtipo3;
  if (e->fuente) {
    copia_edicion.fuente = *e->fuente;
    // The flag keeps FormClose from comparing against a font that was never saved.
    copia_edicion.tiene_fuente = true;
  }
  if (const double* r = campo_rango(e)) copia_edicion.rango = *r;
  verelem->pon_abajo(e->visible == 0);

  // A locus over a grid has no editable count, and further down the same test decides whether it
  // gets point styles or line styles.
  const bool de_cuadricula = e->padre2 && e->padre2->tipo == k_punto_en_cuadricula;
  if (es_lugar(e) && !de_cuadricula) {
    Ed_npLG->setText(QString::number(como<curva>(e)->n_muestras));
    Ed_npLG->show();
    ed_nom->resize(180, ed_nom->height());
  } else {
    Ed_npLG->hide();
  }

  if (const double* r = campo_rango(e)) {
    B02pi->show();
    // The name field then ends at 172, just before the button, which starts at 174.
    ed_nom->resize(168, ed_nom->height());
    B02pi->pon_abajo(*r == valor_indefinido);
  } else {
    B02pi->hide();
  }

  const TForm1_datos& d = *datos_form1;
  // tipo_valido guards the index into descripciones_tipo; an unknown kind gets an empty title.
  std::string titulo = tipo_valido(e->tipo) ? texto_de_ranura(d.descripciones_tipo[e->tipo], tam_texto_corto) : std::string();
  if (e->tipo == k_calculo || e->tipo == k_funcion) titulo += ": " + prefijo_funcion(e);
  else if (e->tipo == k_representacion_funcion) titulo += ": " + prefijo_funcion(e->padre1);
  setWindowTitle(plataforma::a_qstring(titulo));

  const bool sin_vernom =
      clase_entre(clase, {clase_numero, clase_funcion, clase_tabla, clase_ecuacion, clase_coordenadas,
                          clase_propiedad, clase_boton, clase_bitmap}) ||
      e->tipo == k_lugar_geometrico || e->tipo == k_ejes_coordenadas || e->tipo == k_nombre ||
      e->tipo == k_cuadricula || e->tipo == k_representacion_funcion;
  vernom->setVisible(!sin_vernom);

  if (clase_entre(clase, {clase_numero, clase_tabla, clase_ecuacion, clase_coordenadas})) {
    // A value outside 0 to 8 has no row in the list, so 2 is shown in its place.
    CB_ndec->setCurrentIndex(e->decimales >= 0 && e->decimales <= 8 ? e->decimales : 2);
    CB_ndec->show();
  } else {
    CB_ndec->hide();
  }
  B_f_tabla->setVisible(clase == clase_tabla);
  if (clase == clase_tabla) B_f_tabla->pon_abajo(e->subtipo == -100);
  B_tiplet->setVisible(tiene_texto(e) != 0);

  if (es_grafica(e)) {
    // The interval fields take the place of the name field. The ends live in y and x2, and are
    // saved so that OK can tell whether they changed.
    ed_nom->hide();
    Lab_vi->setText(plataforma::a_qstring("<= " + variable_funcion(e->padre1) + " <="));
    Ed_exta->setText(plataforma::a_qstring(texto_intervalo(e->y)));
    Ed_extb->setText(plataforma::a_qstring(texto_intervalo(e->x2)));
    copia_edicion.extremo_a = e->y;
    copia_edicion.extremo_b = e->x2;
    Lab_vi->show();
    Ed_exta->show();
    Ed_extb->show();
  } else {
    ed_nom->show();
    Lab_vi->hide();
    Ed_exta->hide();
    Ed_extb->hide();
  }

  Buni->setVisible(clase == clase_numero);
  Bejeuni1->setVisible(son_ejes(e));
  if (son_ejes(e)) {
    const ejes* j = como<ejes>(e);
    copia_edicion.unidad_x = j->unidad_x;
    copia_edicion.unidad_y = j->unidad_y;
    Bejeuni1->setEnabled(j->unidad_x != j->unidad_y);
  }

  // The families overlap on screen, so all are hidden before at most one is shown.
  for (boton_rapido* b : {BPunor, BPuncruz, BPungran, BPungran2, Blinor, Bligran, Bliray, Bliray2, Bang1, Bang2,
                          Bang3})
    b->hide();
  // A locus over a grid whose padre1 is a point is styled as points. This has to be tested before
  // the list below, which would give every locus the line buttons.
  const bool puntos = clase == clase_punto || clase == clase_cuadricula ||
                      (clase == clase_lugar_geometrico && clase_de(e->padre1) == clase_punto && de_cuadricula);
  if (puntos) {
    for (boton_rapido* b : {BPunor, BPuncruz, BPungran, BPungran2}) b->show();
  } else if (clase_entre(clase, {clase_recta, clase_semirecta, clase_segmento, clase_poligono,
                                 clase_circunferencia, clase_arco, clase_lugar_geometrico, clase_ejes,
                                 clase_conica, clase_vector})) {
    for (boton_rapido* b : {Blinor, Bligran, Bliray, Bliray2}) b->show();
  } else if (clase == clase_angulo) {
    for (boton_rapido* b : {Bang1, Bang2, Bang3}) b->show();
  }
  // Must come after the buttons are shown, as pulsa_estilo finds the family by which ones are
  // hidden.
  pulsa_estilo();

  if (clase_entre(clase, {clase_nombre, clase_numero, clase_funcion, clase_tabla, clase_ecuacion,
                          clase_coordenadas, clase_propiedad, clase_boton, clase_bitmap})) {
    if (clase == clase_tabla || clase == clase_ecuacion) ed_nom->hide();
    if (e->tipo == k_valor_angulo) resalta_angulo();
    if ((e->tipo == k_calculo || e->tipo == k_funcion) && e->registro == reg_funcion) {
      const funcion* f = como<funcion>(e);
      // The stored count is held to the real size of the vector, so the loop cannot read beyond
      // it.
      const int n = std::min<int>(f->n_referencias, static_cast<int>(f->referencias.size()));
      int nv = 0, nf = 0;
      for (int i = 0; i < n; ++i) {
        elem* r = f->referencias[static_cast<size_t>(i)];
        // References hold the variables first and the functions after them: with five references
        // and n_variables = 3, entries 0 to 2 go to the parameters and 3 and 4 to the functions.
        // Entries beyond a list's cap are dropped, and each list needs one more slot than its cap
        // for the closing null.
        if (i < f->n_variables) {
          if (nv < max_variables_calc) lista_param_calc[nv++] = r;
        } else if (nf < max_funciones_calc) {
          lista_func_calc[nf++] = r;
        }
      }
      lista_param_calc[nv] = nullptr;
      lista_func_calc[nf] = nullptr;
      // Drawn a second time because the first drawing was made while the lists were empty.
      if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
      repinta();
    }
    // The list ends at its first null, so an element with one parent excludes just that one.
    lista_excluidos[0] = e->padre1;
    lista_excluidos[1] = e->padre2;
    lista_excluidos[2] = e->padre3;
    lista_excluidos[3] = nullptr;
    construccion::parpadea();
  }

  if (e->tipo == k_bitmap) {
    // The position buttons matter only for a bitmap that hangs from a point; otherwise they are
    // shown but disabled.
    const bool anclada = clase_de(e->padre1) == clase_punto;
    for (boton_rapido* b : B_pBTM) {
      b->show();
      b->setEnabled(anclada);
    }
    if (anclada)
      if (boton_rapido* b = boton_de_posicion(e->subtipo)) b->pon_abajo(true);
  }

  if (!ed_nom->isHidden()) ed_nom->setFocus();

  boton_rapido* pulsado = nullptr;
  for (const boton_color& c : colores)
    if (c.color == e->color) pulsado = c.boton;
  // All are raised before the match is pressed, so a colour outside the palette leaves none down.
  for (const boton_color& c : colores) c.boton->pon_abajo(false);
  if (pulsado) pulsado->pon_abajo(true);
}

// Presses the button for the element's style within the family on show. Style numbers overlap
// between families, so the number alone is not enough: style 3 is BPungran2, Bliray or Bang3.
void TEdit_elem::pulsa_estilo() {
  elem* e = actual();
  for (boton_rapido* b : {BPunor, BPuncruz, BPungran, BPungran2, Blinor, Bligran, Bliray, Bliray2, Bang1, Bang2,
                          Bang3})
    b->pon_abajo(false);
  if (!e) return;
  // Indexed by style number, with entry 0 unused; this is not the layout order, as BPuncruz sits
  // at 4.
  boton_rapido* const puntos[5] = {nullptr, BPunor, BPungran, BPungran2, BPuncruz};
  boton_rapido* const lineas[5] = {nullptr, Blinor, Bligran, Bliray, Bliray2};
  boton_rapido* const angulos[4] = {nullptr, Bang1, Bang2, Bang3};
  boton_rapido* b = nullptr;
  // The first button stands for its family, since a family is shown or hidden together. isHidden()
  // reports the button's own state, whether or not the window is on screen yet. A style out of
  // range presses nothing.
  if (!BPunor->isHidden() && e->estilo >= 1 && e->estilo <= 4) b = puntos[e->estilo];
  else if (!Blinor->isHidden() && e->estilo >= 1 && e->estilo <= 4) b = lineas[e->estilo];
  else if (!Bang1->isHidden() && e->estilo >= 1 && e->estilo <= 3) b = angulos[e->estilo];
  if (b) b->pon_abajo(true);
}

// Draws the measured angle in the selection colour over the drawing already in the bitmap. It
// needs all three parents, with padre2 as the vertex.
void TEdit_elem::resalta_angulo() {
  elem* e = actual();
  if (!e || !e->padre1 || !e->padre2 || !e->padre3 || !bitmap_dibujo) return;
  punto A, V, B;
  primer_punto(e->padre1, A);
  primer_punto(e->padre2, V);
  primer_punto(e->padre3, B);
  // Above half a turn the arms are swapped, so that the smaller angle is drawn: 3/2 pi becomes 1/2
  // pi. With y at valor_indefinido the full range applies and the large angle stays.
  double t = 0.0;
  // The kernel measures this kind from the arm towards the third point.
  if (angulo_orientado(B, V, A, t) && t > M_PI && e->y != valor_indefinido) std::swap(A, B);
  // Half the shorter arm keeps the arc within both: arms of 80 and 50 give a radius of 25.
  const double r = std::min(std::hypot(A.x - V.x, A.y - V.y), std::hypot(B.x - V.x, B.y - V.y)) / 2.0;
  if (std::fabs(e->x) > 0.0001) {
    dibuja_angulo(bitmap_dibujo->Canvas(), datos_form1->color_seleccion, 1, -1, r, A, V, B);
    repinta();
  }
}

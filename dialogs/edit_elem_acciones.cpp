// The element editor's handlers: the live buttons, OK, Cancel, delete, and
// the close handler that every way out runs.
#include <QColorDialog>
#include <string>

#include "control/construccion.h"
#include "control/controlador.h"
#include "dialogs/edit_elem.h"
#include "dialogs/edit_elem_internos.h"
#include "drawing/redibujo.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/evaluacion.h"
#include "kernel/fabrica.h"
#include "kernel/fuentes.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "kernel/unidades.h"
#include "kernel/validacion.h"
#include "mainwindow/ventana_principal.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/ui/dialogo_fuente.h"

using namespace edicion;

namespace {

// Used for edits that FormClose cannot find by comparing the element with the saved copy, such as
// a deletion. The other live changes are left for FormClose to notice.
void marca_modificado() {
  if (doc_actual) doc_actual->modificado = 1;
}

// Empty text counts as blank too. Only spaces are skipped: a lone tab is taken as text.
bool en_blanco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string recorta(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  // Without this return substr would be given npos as its start and throw. For "  12 " a is 2, the
  // last character is at 3, and the length 3 - 2 + 1 gives "12".
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

void TEdit_elem::BotEdit(boton_rapido* Sender) {
  elem* e = actual();
  if (!e) return;
  for (const boton_color& c : colores)
    if (c.boton == Sender) {
      e->color = c.color;
      // A fixed colour replaces one taken from parameters, so the link is dropped; Cancel restores
      // it from the copy.
      e->colorpar = nullptr;
      redibuja();
      return;
    }
  if (Sender == Brgb) {
    QColorDialog d(plataforma::a_qcolor(e->color), this);
    d.setOption(QColorDialog::DontUseNativeDialog);
    // The element may go while the colour dialog runs, so it is looked up again before e is used.
    if (d.exec() == QDialog::Accepted && actual()) {
      e->color = plataforma::de_qcolor(d.currentColor());
      e->colorpar = nullptr;
      // A mixed colour belongs to no palette button. Pressing one of the group and letting it up
      // again leaves the group with none down.
      Brojo->pon_abajo(true);
      Brojo->pon_abajo(false);
    }
    redibuja();
    return;
  }
  if (Sender == Bcolorpar) {
    // The editor closes first, so that FormClose and its redraw are over before the new tool is
    // set up. e stays usable afterwards, since closing does not delete it.
    cierra(1);
    if (!ventana_form1()) return;
    pasa_a_color_parametrico();
    elem_nuevo->padre1 = e;
    // The first step blinks and excludes the edited element.
    primer_paso_color_parametrico(e);
    return;
  }
  // These numbers must agree with the constructor's table and with pulsa_estilo. They repeat
  // between families: style 2 is BPungran, Bligran or Bang2 according to the kind of element.
  const struct {
    boton_rapido* boton;
    int32_t estilo;
  } estilos[11] = {{BPunor, 1}, {BPuncruz, 4}, {BPungran, 2}, {BPungran2, 3}, {Blinor, 1}, {Bligran, 2},
                   {Bliray, 3}, {Bliray2, 4},  {Bang1, 1},    {Bang2, 2},     {Bang3, 3}};
  for (const auto& s : estilos)
    if (s.boton == Sender) e->estilo = s.estilo;
  redibuja();
}

void TEdit_elem::verelemClick() {
  if (elem* e = actual()) {
    e->visible = e->visible == 0 ? 1 : 0;
    // The button is set from the element and not left to its own toggling, so that down always
    // means hidden.
    verelem->pon_abajo(e->visible == 0);
  }
  redibuja();
}

void TEdit_elem::vernomClick() {
  if (elem* n = etiqueta_actual()) {
    n->visible = n->visible == 0 ? 1 : 0;
    vernom->pon_abajo(n->visible == 0);
  }
  redibuja();
}

void TEdit_elem::B_f_tablaClick() {
  // FormShow reads -100 back as the button being down.
  if (elem* e = actual()) e->subtipo = B_f_tabla->abajo() ? -100 : 100;
  redibuja();
}

void TEdit_elem::CB_ndecChange() {
  if (elem* e = actual()) e->decimales = CB_ndec->currentIndex();
  redibuja();
}

void TEdit_elem::B_pBTM1Click(boton_rapido* Sender) {
  elem* e = actual();
  if (e && posicion_de_boton(Sender)) e->subtipo = posicion_de_boton(Sender);
  redibuja();
}

void TEdit_elem::B02piClick() {
  // valor_indefinido is the mark for the pressed state, and FormShow tests for exactly that value.
  if (double* r = campo_rango(actual())) *r = B02pi->abajo() ? valor_indefinido : 0.0;
  redibuja();
}

void TEdit_elem::Bejeuni1Click() {
  elem* e = actual();
  if (e && son_ejes(e)) {
    ejes* j = como<ejes>(e);
    j->unidad_y = j->unidad_x;
    // Both units are equal now, so pressing again could do nothing; FormShow enables the button by
    // the same test.
    Bejeuni1->setEnabled(false);
  }
  redibuja();
}

void TEdit_elem::B_tipletClick() {
  elem* e = actual();
  if (e && e->fuente) {
    plataforma::TFontDialog d(this);
    aplica_tFont(d.Font, *e->fuente);
    // Only an accepted dialog gives a font back; the element may have gone
    // while it was open.
    if (d.Execute() && actual() && e->fuente) lee_tFont(*e->fuente, d.Font);
  }
  redibuja();
}

void TEdit_elem::BuniClick() {
  elem* e = actual();
  if (!e) return;
  if (e->tipo == k_parametro || (e->tipo == k_calculo && dimension_medida(e) == 0)) {
    // The chosen item sets the unit and redraws (elige_unidad).
    menu_unidades->popup(mapToGlobal(Buni->pos()));
    return;
  }
  // A measure with a dimension of its own has just two choices, none or that one: with dimension
  // 2, subtipo3 goes from 0 to 2 and back to 0.
  e->subtipo3 = e->subtipo3 != 0 ? 0 : dimension_medida(e);
  redibuja();
}

void TEdit_elem::elige_unidad(int indice) {
  if (elem* e = actual()) e->subtipo3 = indice;
  redibuja();
}

void TEdit_elem::ed_nomChange() { nombre_cambiado = 1; }

void TEdit_elem::BborrarClick() {
  if (elem* e = actual()) {
    // Marked here because FormClose will find no element left to compare.
    marca_modificado();
    elimina_con_dependientes(e);
  }
  elem_bajo_cursor[0] = nullptr;
  cierra(0);
}

// The name is dealt with first, since clearing it can delete the very element being edited; the
// later steps run only while e still exists. Invalid numbers are passed over without a message and
// the editor closes all the same.
void TEdit_elem::BAceptarClick() {
  elem* e = actual();
  if (!e) {
    cierra(0);
    return;
  }
  const std::string t = plataforma::de_qstring(ed_nom->text());
  // A hidden field still holds the name it was filled with.
  const bool blanco = en_blanco(t);
  switch (sitio_de(e)) {
    case sitio::propiedad:
    case sitio::boton:
      // Blank text leaves a property or a button with the text it had.
      if (!blanco) *texto_nombre(e) = t;
      break;
    case sitio::etiqueta: {
      elem* n = nombre_de(e);
      if (!blanco) {
        como<nombre>(n)->texto_nombre = t;
      } else if (n == e || !e->etiqueta) {
        // The name label itself cleared: it goes, and so does the editor.
        elimina_elemento(n);
        // e may be what was just deleted, so this branch clears the pointer under the cursor and
        // returns before the later steps can touch it.
        elem_bajo_cursor[0] = nullptr;
        marca_modificado();
        cierra(0);
        return;
      } else {
        // Clearing the name of an element that has its own label removes only the label; the
        // element stays and the remaining fields are still applied.
        elimina_elemento(n);
        marca_modificado();
      }
      break;
    }
    case sitio::ninguno:
      if (!blanco) {
        // An element without a label gets one when text was typed. The shared elem_nuevo serves as
        // the template, with e as parent.
        elem_nuevo->tipo = k_nombre;
        elem_nuevo->padre1 = e;
        elem* n = crea_elemento(elem_nuevo);
        if (n && n->registro == reg_nombre) como<nombre>(n)->texto_nombre = t;
      }
      break;
  }

  if (es_lugar(e)) {
    const std::string np = recorta(plataforma::de_qstring(Ed_npLG->text()));
    int32_t v = 0;
    // The field is hidden for a locus built over a grid, whose count must stay. Text that is not a
    // whole number leaves the count as it was.
    if (!Ed_npLG->isHidden() && es_entero(np) && lee_entero(np, v)) {
      curva* c = como<curva>(e);
      // The count is compared before and after, so the mark depends on what the curve ended up
      // with and not on what was typed.
      const int antes = c->n_muestras;
      cambia_puntos_lugar(c, v);
      if (c->n_muestras != antes) marca_modificado();
    }
  }

  if (es_grafica(e)) {
    std::string a = plataforma::de_qstring(Ed_exta->text());
    std::string b = plataforma::de_qstring(Ed_extb->text());
    double va = 0.0, vb = 0.0;
    // Both ends must evaluate and be in strict order: 5 and 2, or 3 and 3, leave the old interval
    // untouched.
    if (evalua_constante(a, va) && evalua_constante(b, vb) && va < vb) {
      e->y = va;
      e->x2 = vb;
      // FormClose does not compare the interval, so its change is marked here.
      if (va != copia_edicion.extremo_a || vb != copia_edicion.extremo_b) marca_modificado();
    }
  }

  if (clase_de(e) == clase_numero && e->subtipo3 != copia_edicion.subtipo3) actualiza_dimensiones(e->sig);
  // A hidden list was never set for this element, and its row must not overwrite decimales.
  if (!CB_ndec->isHidden()) e->decimales = CB_ndec->currentIndex();
  if (nombre_cambiado) marca_modificado();
  // The label is looked up again because the name step above may have created or removed it.
  if (elem* n = etiqueta_actual()) n->visible = vernom->abajo() ? 0 : 1;
  cierra(0);
}

// Puts the values back without redrawing, since FormClose redraws. As they then equal the saved
// copy, FormClose does not count them as edits.
void TEdit_elem::BCancelarClick() {
  if (elem* e = actual()) {
    if (std::string* t = texto_nombre(e)) *t = copia_edicion.nombre;
    if (elem* n = etiqueta_actual(); n && sitio_de(e) == sitio::etiqueta) n->visible = copia_edicion.visible_nombre;
    if (clase_de(e) == clase_numero && e->subtipo3 != copia_edicion.subtipo3) e->subtipo3 = copia_edicion.subtipo3;
    if (son_ejes(e)) {
      como<ejes>(e)->unidad_x = copia_edicion.unidad_x;
      como<ejes>(e)->unidad_y = copia_edicion.unidad_y;
    }
    e->color = copia_edicion.color;
    // The saved element may have been deleted while the editor was open; the link is then left
    // empty and not pointed at something gone.
    e->colorpar = en_documento_actual(copia_edicion.colorpar) ? copia_edicion.colorpar : nullptr;
    e->modo_colorpar = copia_edicion.modo_colorpar;
    e->estilo = copia_edicion.estilo;
    e->visible = copia_edicion.visible;
    e->decimales = copia_edicion.decimales;
    e->subtipo = copia_edicion.subtipo;
  }
  cierra(0);
}

void TEdit_elem::FormClose() {
  // Each step stands alone: whatever goes wrong in one, the blink, the
  // calculator's lists and the hover state are still put right.
  try {
    // When closing into the colour tool the blink and the excluded elements are left alone, as
    // that tool takes them over.
    if (resultado == 0) {
      construccion::sin_parpadeo();
      lista_excluidos[0] = nullptr;
    }
  } catch (...) {
  }
  try {
    // What is under the mouse may change while a nested dialog (fonts,
    // colours) runs; the element edited is the editor's own, gone only
    // when the editor deleted it.
    elem* e = actual();
    if (e) {
      const copia_edicion_elem& c = copia_edicion;
      // Values are compared, not clicks: hiding the element and showing it again ends with visible
      // equal to the copy, and does not mark the document.
      bool cambio = e->color != c.color || e->colorpar != c.colorpar || e->modo_colorpar != c.modo_colorpar ||
                    e->estilo != c.estilo || e->visible != c.visible || e->decimales != c.decimales ||
                    e->subtipo != c.subtipo || e->subtipo3 != c.subtipo3;
      if (const std::string* t = texto_nombre(e)) cambio = cambio || *t != c.nombre;
      if (elem* n = nombre_de(e)) cambio = cambio || n->visible != c.visible_nombre;
      if (const double* r = campo_rango(e)) cambio = cambio || *r != c.rango;
      if (son_ejes(e))
        cambio = cambio || como<ejes>(e)->unidad_x != c.unidad_x || como<ejes>(e)->unidad_y != c.unidad_y;
      if (e->fuente && c.tiene_fuente) cambio = cambio || !igual_tFont(*e->fuente, c.fuente);
      if (cambio) marca_modificado();
    }
  } catch (...) {
  }
  try {
    // The lists end at the first null, so clearing entry 0 empties them.
    lista_param_calc[0] = nullptr;
    lista_func_calc[0] = nullptr;
    varios_bajo_cursor = 0;
    hay_bajo_cursor = 0;
  } catch (...) {
  }
  try {
    // The redraw recomputes, which drops the hover: it is taken after it, so
    // that the click which opened the editor goes on with the element still
    // under the cursor.
    redibuja();
    control().refresca_bajo_cursor();
  } catch (...) {
  }
}

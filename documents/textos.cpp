/*
 * Fills the text table and routes each numbered text to its slot. Messages are found by arithmetic
 * on their number, the other texts through a map built from the built-in tables. Storing a text
 * changes only its own slot: the short kind names and the two padded labels are copies, so after a
 * run of pon_texto calls deriva_textos and then aplica_textos must run, in that order, for the
 * change to show.
 */
#include "documents/textos.h"

#include <cstring>

#include "documents/ganchos_documentos.h"
#include "documents/rotulos.h"
#include "documents/textos_integrados.h"
#include "platform/texto.h"

namespace {

// Where a text number lands. Built once from the built-in tables, so that the
// numbers are written down in one place only.
enum class ranura { ninguna, modo, clase, unidad, tipo, control };
struct destino {
  ranura tipo = ranura::ninguna;
  int indice = 0;
};

// Highest number the map covers; a larger one in a table is left out by pon and ignored by
// pon_texto.
constexpr int max_numero_fijo = 626;

// Built on the first call and kept from then on. A number that no table claims stays at ninguna,
// and when two tables share a number the one entered later wins.
const destino* mapa_numeros() {
  static destino mapa[max_numero_fijo + 1];
  static bool hecho = false;
  if (hecho) return mapa;
  auto pon = [](int n, ranura r, int i) {
    if (n >= 1 && n <= max_numero_fijo) mapa[n] = {r, i};
  };
  for (int m = 0; m < num_modos; ++m) pon(textos_modo_integrados[m].numero, ranura::modo, m);
  for (int c = 0; c < num_nombres_clase; ++c)
    pon(nombres_clase_integrados[c].numero, ranura::clase, c);
  pon(nombre_unidad_integrado.numero, ranura::unidad, 0);
  for (int k = 0; k < num_tipos; ++k)
    pon(tabla_tipos[k].texto_largo, ranura::tipo, k);
  // The index is 0 because control texts are kept by their number, not by position.
  for (int i = 0; i < num_textos_control; ++i)
    pon(tabla_textos_control[i].numero, ranura::control, 0);
  hecho = true;
  return mapa;
}

template <size_t N>
void copia(char (&ranura_destino)[N], const char* texto) {
  plataforma::copia_a_ranura(ranura_destino, N, texto);
}

// A null text leaves the slot as it was, which is empty after the clearing in textos_por_defecto.
void copia_integrado(char* ranura_destino, size_t capacidad, const char* utf8) {
  if (!utf8) return;
  plataforma::copia_a_ranura(ranura_destino, capacidad, plataforma::utf8_a_cp1252(utf8).c_str());
}


}  // namespace

void pon_texto(TForm1_datos* f, int32_t n, const char* texto) {
  if (!f) return;
  if (!texto) texto = "";
  // Message numbers turn straight into indices: 1150 lands in mensajes[150], 2007 in
  // mensajes_paso[7].
  if (n >= 1000 && n <= 1199) return copia(f->mensajes[n - 1000], texto);
  if (n >= 2000 && n <= 2099) return copia(f->mensajes_paso[n - 2000], texto);
  if (n < 1 || n > max_numero_fijo) return;
  const destino d = mapa_numeros()[n];
  switch (d.tipo) {
    case ranura::ninguna: return;
    case ranura::modo: return copia(f->textos_modo[d.indice], texto);
    case ranura::clase: return copia(f->nombres_clase[d.indice], texto);
    case ranura::unidad: return copia(f->nombre_unidad, texto);
    case ranura::tipo: return copia(f->descripciones_tipo[d.indice], texto);
    // Only stored here; the control itself changes when aplica_textos runs.
    case ranura::control: f->textos_controles[n] = texto; return;
  }
}

void textos_por_defecto(TForm1_datos* f) {
  if (!f) return;
  // Called once at start-up; clearing first keeps the texts that have no
  // built-in wording empty, as a fresh main window has them.
  std::memset(f->textos_modo, 0, sizeof f->textos_modo);
  std::memset(f->nombres_clase, 0, sizeof f->nombres_clase);
  std::memset(f->nombres_tipo, 0, sizeof f->nombres_tipo);
  std::memset(f->nombre_unidad, 0, sizeof f->nombre_unidad);
  std::memset(f->mensajes, 0, sizeof f->mensajes);
  std::memset(f->mensajes_paso, 0, sizeof f->mensajes_paso);
  std::memset(f->descripciones_tipo, 0, sizeof f->descripciones_tipo);
  f->textos_controles.clear();

  for (int m = 0; m < num_modos; ++m)
    copia_integrado(f->textos_modo[m], tam_texto_corto, textos_modo_integrados[m].texto);
  for (int c = 0; c < num_nombres_clase; ++c)
    copia_integrado(f->nombres_clase[c], tam_texto_corto, nombres_clase_integrados[c].texto);
  copia_integrado(f->nombre_unidad, tam_texto_corto, nombre_unidad_integrado.texto);
  for (int i = 0; i < num_mensajes_integrados; ++i)
    copia_integrado(f->mensajes[mensajes_integrados[i].numero - 1000], tam_mensaje,
                    mensajes_integrados[i].texto);
  for (int k = 0; k < num_tipos; ++k)
    copia_integrado(f->descripciones_tipo[k], tam_texto_corto, descripciones_tipo_integradas[k]);
  for (int i = 0; i < num_textos_control_integrados; ++i) {
    const texto_control_integrado& t = textos_control_integrados[i];
    // A text that belongs to the layout gets no entry, so the table holds nothing to put over the
    // control's own wording.
    if (!t.de_disposicion) f->textos_controles[t.numero] = plataforma::utf8_a_cp1252(t.texto);
  }
  // The derived names come first because aplica_textos builds the axes label from them.
  deriva_textos(f);
  aplica_textos(f);
}

void deriva_textos(TForm1_datos* f) {
  if (!f) return;
  for (int k = 0; k < num_tipos; ++k) {
    // The short kind names are class names; kind 65 takes its own long name.
    const int c = tabla_tipos[k].nombre_corto;
    // These are copies, not references: a class name changed later reaches the kinds only through
    // another call.
    copia(f->nombres_tipo[k], c < 0 ? f->descripciones_tipo[k] : f->nombres_clase[c]);
  }
}

void aplica_textos(TForm1_datos* f) {
  if (!f) return;
  const std::string ejes = std::string(" ") + f->nombres_tipo[k_ejes_coordenadas] + " ";
  // The spaces are part of the label: "unidad" becomes " unidad ".
  const std::string unidad = std::string(" ") + f->nombre_unidad + " ";
  copia(f->rotulo_ejes, ejes.c_str());
  copia(f->rotulo_unidad, unidad.c_str());
  // The one font dialog is the program's, not a window's: it follows the
  // main window's table.
  if (f == datos_form1 && ganchos_doc.rotulos_fuente) ganchos_doc.rotulos_fuente(f);
  if (ganchos.aplica_textos) ganchos.aplica_textos();
}

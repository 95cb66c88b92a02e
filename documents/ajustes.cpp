/*
 * Keeps the program's options between runs as a compact binary file. Saving gathers the live
 * settings from datos_form1, a few globals and possibly the open document into one opciones
 * record, which is then turned into bytes. Loading goes the other way: the bytes fill a record,
 * out-of-range values are replaced by defaults, and only then are the live settings changed.
 * Resetting applies the default record by the same final step. directorio_programa has to run
 * before ruta_opciones, and ruta_opciones before options are saved or loaded, because each uses
 * the path the one before it left in a global.
 */
#include "documents/ajustes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cmath>
#include <cstring>

#include "documents/bytes_le.h"
#include "documents/ganchos_documentos.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "platform/colores.h"
#include "platform/fichero_regular.h"
#include "platform/rutas.h"

// Ends in '/' once directorio_programa has run; ruta_opciones appends the file name straight to
// it.
std::string carpeta_programa;
// Empty until ruta_opciones runs; while it is empty, saving, loading and the existence test all
// return 0.
std::string fichero_opciones;
std::string texto_version;

namespace {

// The classes whose default look is saved, in file order.
constexpr int clases_guardadas[10] = {clase_punto,  clase_recta,     clase_semirecta,
                                      clase_segmento, clase_circunferencia, clase_arco,
                                      clase_poligono, clase_angulo,    clase_lugar_geometrico,
                                      clase_ejes};
// Sizes both the font array in opciones and the table in fuente_viva, and so the number of fonts
// in the file. Changing it changes the file layout.
constexpr int num_fuentes = 5;
// A settings file is a few hundred bytes; anything far larger is not ours.
constexpr qint64 max_tam_fichero = 64 * 1024;

// Every saved option, in file order. Reading fills one of these completely
// before any option changes, so a bad file leaves the options as they were.
struct opciones {
  // Not set by por_defecto, valida or aplica: a reset keeps the current language, and only a
  // loaded file replaces it.
  std::string idioma;
  int32_t ventana[5];
  int32_t fondo_nuevo, color_sel, color_ocu;
  double tam_plano;
  int32_t ver[5];  // botones, edición, estado, pantalla completa, ocultos
  plataforma::TFont fuentes[num_fuentes];  // texto, nombres, números, mensajes, lista
  int32_t fondo_lista;
  double marca;
  int32_t dist_det, dist_nom, adapta, botgran;
  // In order: unidad_long, unidad_ang, pixeles_unidad, sistema_coord.
  int32_t doc_nuevo[4];
  int32_t decimales, puntos_lugar, ocultar, pap;
  // Indexed by position in clases_guardadas, not by class number.
  int32_t colores[10], estilos[10];
};

plataforma::TFont fuente(const char* nombre, int32_t tam, int32_t color) {
  plataforma::TFont f;
  f.Name = nombre;
  f.Size = tam;
  f.Color = color;
  return f;
}

// Serves both as the full reset and as the source of single replacements in valida. Replacements
// are not checked again, so a new default must lie inside the range valida tests.
opciones por_defecto() {
  opciones o{};
  const int32_t ventana[5] = {10, 10, 440, 610, 2};
  std::memcpy(o.ventana, ventana, sizeof ventana);
  o.fondo_nuevo = 0;
  o.color_sel = 0xFFAAAA;
  o.color_ocu = 0x00BEBE;
  o.tam_plano = 3000.0;
  const int32_t ver[5] = {1, 1, 1, 0, 0};
  std::memcpy(o.ver, ver, sizeof ver);
  o.fuentes[0] = fuente("Arial", 11, 0xC0C0C0);
  o.fuentes[1] = fuente("Arial", 10, 0x00FF00);
  o.fuentes[2] = fuente("Arial", 12, 0xC0C0C0);
  o.fuentes[3] = fuente("System", 10, 0x00FFFF);
  o.fuentes[4] = fuente("Arial", 11, 0xFFFFFF);
  o.fondo_lista = 0;
  o.marca = 0.13;
  o.dist_det = 8;
  o.dist_nom = 50;
  o.adapta = 1;
  o.botgran = 0;
  const int32_t doc[4] = {1, 0, 40, 0};
  std::memcpy(o.doc_nuevo, doc, sizeof doc);
  o.decimales = 2;
  o.puntos_lugar = 80;
  o.ocultar = 1;
  o.pap = 0;
  // punto, recta, semirecta, segmento, circunferencia, arco, polígono,
  // ángulo, lugar geométrico, ejes (as recta).
  const int32_t colores[10] = {0x0000FF, 0x808080, 0x808080, 0xFF0000, 0xFF0000,
                               0x808080, 0xFF0000, 0x808080, 0xC08000, 0x808080};
  std::memcpy(o.colores, colores, sizeof colores);
  for (int32_t& e : o.estilos) e = 1;
  return o;
}

// Ties a position in opciones::fuentes to the live font, for both gathering and applying. The
// order must match the one in the file, and i must be 0 to 4, as it is not checked here.
plataforma::TFont* fuente_viva(TForm1_datos* f, int i) {
  plataforma::TFont* tabla[num_fuentes] = {&f->fuente_texto, &f->fuente_nombres,
                                           &f->fuente_numeros, &f->fuente_mensajes,
                                           &f->fuente_lista};
  return tabla[i];
}

// The font defaults turn bold and italic off and leave the rest alone.
void pon_fuente_defecto(plataforma::TFont& f, const plataforma::TFont& d) {
  f.pon_nombre(d.Name);
  f.Size = d.Size;
  f.Color = d.Color;
  f.Bold = false;
  f.Italic = false;
}

// Sets every option of the table except the language and the new-document
// words, which the caller decides.
void aplica(const opciones& o, bool con_fuentes_completas) {
  // datos_form1 must already exist; it is used without a null test here and in the functions that
  // gather, load and reset.
  TForm1_datos* f = datos_form1;
  std::memcpy(f->ventana_guardada, o.ventana, sizeof o.ventana);
  f->color_seleccion = o.color_sel;
  f->color_ocultos = o.color_ocu;
  f->tam_plano = o.tam_plano;
  pon_bordes_plano();
  f->ver_botones = o.ver[0];
  f->ver_edicion = o.ver[1];
  f->ver_estado = o.ver[2];
  f->pantalla_completa = o.ver[3];
  f->ver_ocultos = o.ver[4];
  for (int i = 0; i < num_fuentes; ++i) {
    plataforma::TFont* v = fuente_viva(f, i);
    // A file carries all four styles, so loading replaces each of them. A reset takes the other
    // branch, where a font that was underlined or struck out stays so.
    if (con_fuentes_completas) {
      v->pon_nombre(o.fuentes[i].Name);
      v->Color = o.fuentes[i].Color;
      v->Size = o.fuentes[i].Size;
      v->Bold = o.fuentes[i].Bold;
      v->Italic = o.fuentes[i].Italic;
      v->Underline = o.fuentes[i].Underline;
      v->StrikeOut = o.fuentes[i].StrikeOut;
    } else {
      pon_fuente_defecto(*v, o.fuentes[i]);
    }
  }
  f->color_fondo_lista = o.fondo_lista;
  f->proporcion_marca_angulo = o.marca;
  dist_deteccion = o.dist_det;
  dist_nombre = o.dist_nom;
  f->adapta_color_mensaje = o.adapta;
  f->botones_grandes = o.botgran;
  f->num_decimales = o.decimales;
  puntos_lugar_nuevo = o.puntos_lugar;
  f->ocultar_intermedios = o.ocultar;
  f->pap_desde_primero = o.pap;
  for (int i = 0; i < 10; ++i) {
    f->color_clase[clases_guardadas[i]] = o.colores[i];
    f->estilo_clase[clases_guardadas[i]] = o.estilos[i];
  }
  // Vectors always look like segments.
  f->color_clase[clase_vector] = f->color_clase[clase_segmento];
  f->estilo_clase[clase_vector] = f->estilo_clase[clase_segmento];
}

// --- ranges: what the option dialogs let the user set ------------------
bool en(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }
// Accepts plain 24-bit values and 0x80000000 to 0x80000018. The latter are negative as int32_t,
// hence the unsigned comparison: -1 becomes 0xFFFFFFFF and is refused, as is 0x01000000.
bool es_color(int32_t c) {
  const uint32_t u = static_cast<uint32_t>(c);
  return u <= 0x00FFFFFFu || (u >= 0x80000000u && u <= 0x80000018u);
}
bool es_bandera(int32_t v) { return v == 0 || v == 1; }
// Angles have one style fewer: 4 is accepted for a segment, but for an angle valida turns it back
// into 1.
bool estilo_valido(int clase, int32_t e) {
  return en(e, 1, clase == clase_angulo ? 3 : 4);
}

// Repairs field by field instead of refusing the file: a file with decimales 12 loads with 2 and
// keeps its other valid values. The language name is not checked here; de_bytes has already
// limited its length.
void valida(opciones& o) {
  const opciones d = por_defecto();
  auto fija = [](bool bien, auto& v, const auto& defecto) {
    if (!bien) v = defecto;
  };
  fija(en(o.ventana[0], -100000, 100000), o.ventana[0], d.ventana[0]);
  fija(en(o.ventana[1], -100000, 100000), o.ventana[1], d.ventana[1]);
  fija(en(o.ventana[2], 1, 100000), o.ventana[2], d.ventana[2]);
  fija(en(o.ventana[3], 1, 100000), o.ventana[3], d.ventana[3]);
  fija(en(o.ventana[4], 0, 2), o.ventana[4], d.ventana[4]);
  fija(es_color(o.fondo_nuevo), o.fondo_nuevo, d.fondo_nuevo);
  fija(es_color(o.color_sel), o.color_sel, d.color_sel);
  fija(es_color(o.color_ocu), o.color_ocu, d.color_ocu);
  // The general options keep the plane between 1000 and the screen width
  // plus 9001; no screen is wider than 90000 pixels.
  fija(std::isfinite(o.tam_plano) && o.tam_plano >= 1000.0 && o.tam_plano <= 100000.0,
       o.tam_plano, d.tam_plano);
  for (int i = 0; i < 5; ++i) fija(es_bandera(o.ver[i]), o.ver[i], d.ver[i]);
  for (int i = 0; i < num_fuentes; ++i) {
    fija(es_color(o.fuentes[i].Color), o.fuentes[i].Color, d.fuentes[i].Color);
    fija(en(o.fuentes[i].Size, 1, 72), o.fuentes[i].Size, d.fuentes[i].Size);
    // A stored name of length 0 is readable, so it gets this far and is replaced here.
    if (o.fuentes[i].Name.empty()) o.fuentes[i].Name = d.fuentes[i].Name;
  }
  fija(es_color(o.fondo_lista), o.fondo_lista, d.fondo_lista);
  fija(std::isfinite(o.marca) && o.marca > 0.0 && o.marca <= 1.0, o.marca, d.marca);
  fija(en(o.dist_det, 2, 20), o.dist_det, d.dist_det);
  fija(en(o.dist_nom, 20, 100), o.dist_nom, d.dist_nom);
  fija(es_bandera(o.adapta), o.adapta, d.adapta);
  fija(es_bandera(o.botgran), o.botgran, d.botgran);
  fija(en(o.doc_nuevo[0], 0, 3), o.doc_nuevo[0], d.doc_nuevo[0]);
  fija(en(o.doc_nuevo[1], 0, 2), o.doc_nuevo[1], d.doc_nuevo[1]);
  fija(en(o.doc_nuevo[2], 1, 1000), o.doc_nuevo[2], d.doc_nuevo[2]);
  fija(en(o.doc_nuevo[3], 0, 1), o.doc_nuevo[3], d.doc_nuevo[3]);
  fija(en(o.decimales, 0, 8), o.decimales, d.decimales);
  fija(en(o.puntos_lugar, 10, 10000), o.puntos_lugar, d.puntos_lugar);
  fija(es_bandera(o.ocultar), o.ocultar, d.ocultar);
  fija(es_bandera(o.pap), o.pap, d.pap);
  for (int i = 0; i < 10; ++i) {
    fija(es_color(o.colores[i]), o.colores[i], d.colores[i]);
    fija(estilo_valido(clases_guardadas[i], o.estilos[i]), o.estilos[i], d.estilos[i]);
  }
}

// --- the bytes -----------------------------------------------------------
void escribe_nombre(escritura_le& e, const std::string& s) {
  // The length goes first and no terminator follows: "Arial" takes 4 + 5 = 9 bytes.
  e.u32(static_cast<uint32_t>(s.size()));
  e.bytes(s.data(), s.size());
}

// Must write the fields in the order lee_fuente reads them. The six words after the name make 24
// bytes, so an "Arial" font takes 33.
void escribe_fuente(escritura_le& e, const plataforma::TFont& f) {
  escribe_nombre(e, f.Name);
  e.i32(f.Color);
  e.i32(f.Size);
  e.u32(f.Bold ? 1 : 0);
  e.u32(f.Italic ? 1 : 0);
  e.u32(f.Underline ? 1 : 0);
  e.u32(f.StrikeOut ? 1 : 0);
}

// n bytes as a string; empty when fewer are left (the reading then fails).
std::string lee_bytes(lectura_le& l, uint32_t n) {
  const char* p = l.bytes(n);
  return p ? std::string(p, n) : std::string();
}

plataforma::TFont lee_fuente(lectura_le& l) {
  plataforma::TFont f;
  std::string nombre = lee_bytes(l, l.u32());
  // The name is shortened only after all its stored bytes have been consumed, so the colour is
  // still read from the right place.
  if (nombre.size() > plataforma::max_nombre_fuente) nombre.resize(plataforma::max_nombre_fuente);
  f.Name = nombre;
  f.Color = l.i32();
  f.Size = l.i32();
  // A style is on only when its word is exactly 1.
  f.Bold = l.u32() == 1;
  f.Italic = l.u32() == 1;
  f.Underline = l.u32() == 1;
  f.StrikeOut = l.u32() == 1;
  return f;
}

// Builds the record to be saved. With cual 0 and a document open, the background and the four
// new-document words come from that document, so its settings become those of later new documents;
// otherwise the values already kept for new documents are saved again.
opciones recoge(int cual) {
  const TForm1_datos* f = datos_form1;
  opciones o{};
  o.idioma = f->idioma;
  // de_bytes refuses a file with a longer name, so without this cut the saved file could not be
  // loaded.
  if (o.idioma.size() > static_cast<size_t>(max_nombre_idioma)) o.idioma.resize(max_nombre_idioma);
  std::memcpy(o.ventana, f->ventana_guardada, sizeof o.ventana);
  int32_t geometria[4];
  // The hook gives only the first four words, copied only if it reports success; otherwise the
  // stored geometry stays. The fifth word always comes from ventana_guardada.
  if (ganchos_doc.geometria_ventana && ganchos_doc.geometria_ventana(geometria))
    std::memcpy(o.ventana, geometria, sizeof geometria);
  if (cual == 0 && doc_actual) {
    o.fondo_nuevo = doc_actual->color_fondo;
    o.doc_nuevo[0] = doc_actual->unidad_long;
    o.doc_nuevo[1] = doc_actual->unidad_ang;
    o.doc_nuevo[2] = doc_actual->pixeles_unidad;
    o.doc_nuevo[3] = doc_actual->sistema_coord;
  } else {
    o.fondo_nuevo = f->color_fondo_nuevo;
    std::memcpy(o.doc_nuevo, f->opciones_doc_nuevo, sizeof o.doc_nuevo);
  }
  o.color_sel = f->color_seleccion;
  o.color_ocu = f->color_ocultos;
  o.tam_plano = f->tam_plano;
  const int32_t ver[5] = {f->ver_botones, f->ver_edicion, f->ver_estado, f->pantalla_completa,
                          f->ver_ocultos};
  std::memcpy(o.ver, ver, sizeof ver);
  // fuente_viva wants a non-const pointer; the cast is used only to copy the fonts, not to change
  // them.
  for (int i = 0; i < num_fuentes; ++i)
    o.fuentes[i] = *fuente_viva(const_cast<TForm1_datos*>(f), i);
  o.fondo_lista = f->color_fondo_lista;
  o.marca = f->proporcion_marca_angulo;
  o.dist_det = dist_deteccion;
  o.dist_nom = dist_nombre;
  o.adapta = f->adapta_color_mensaje;
  o.botgran = f->botones_grandes;
  o.decimales = f->num_decimales;
  o.puntos_lugar = puntos_lugar_nuevo;
  o.ocultar = f->ocultar_intermedios;
  o.pap = f->pap_desde_primero;
  for (int i = 0; i < 10; ++i) {
    o.colores[i] = f->color_clase[clases_guardadas[i]];
    o.estilos[i] = f->estilo_clase[clases_guardadas[i]];
  }
  return o;
}

// Fields have no tags, only their position, so any change of order, type or count must be made in
// de_bytes too, with a new version_opciones. With the default fonts the result is 378 bytes plus
// the language name.
QByteArray a_bytes(const opciones& o) {
  escritura_le e;
  e.bytes("ORVA", 4);
  e.u32(version_opciones);
  escribe_nombre(e, o.idioma);
  for (int32_t v : o.ventana) e.i32(v);
  e.i32(o.fondo_nuevo);
  e.i32(o.color_sel);
  e.i32(o.color_ocu);
  e.f64(o.tam_plano);
  for (int32_t v : o.ver) e.i32(v);
  for (const plataforma::TFont& f : o.fuentes) escribe_fuente(e, f);
  e.i32(o.fondo_lista);
  e.f64(o.marca);
  e.i32(o.dist_det);
  e.i32(o.dist_nom);
  e.i32(o.adapta);
  e.i32(o.botgran);
  for (int32_t v : o.doc_nuevo) e.i32(v);
  e.i32(o.decimales);
  e.i32(o.puntos_lugar);
  e.i32(o.ocultar);
  e.i32(o.pap);
  for (int32_t v : o.colores) e.i32(v);
  for (int32_t v : o.estilos) e.i32(v);
  // QByteArray makes its own copy, needed because the writer's buffer dies on return.
  return QByteArray(e.datos.data(), static_cast<qsizetype>(e.datos.size()));
}

bool de_bytes(const QByteArray& datos, opciones& o) {
  lectura_le l(datos.constData(), static_cast<size_t>(datos.size()));
  const char* marca = l.bytes(4);
  // The version must match exactly; a file of any other version is refused, not converted.
  if (!marca || std::memcmp(marca, "ORVA", 4) != 0 || l.u32() != version_opciones) return false;
  const uint32_t largo = l.u32();
  // l.ok comes first because a length read past the end means nothing.
  if (!l.ok || largo > static_cast<uint32_t>(max_nombre_idioma)) return false;
  o.idioma = lee_bytes(l, largo);
  for (int32_t& v : o.ventana) v = l.i32();
  o.fondo_nuevo = l.i32();
  o.color_sel = l.i32();
  o.color_ocu = l.i32();
  o.tam_plano = l.f64();
  for (int32_t& v : o.ver) v = l.i32();
  for (plataforma::TFont& f : o.fuentes) f = lee_fuente(l);
  o.fondo_lista = l.i32();
  o.marca = l.f64();
  o.dist_det = l.i32();
  o.dist_nom = l.i32();
  o.adapta = l.i32();
  o.botgran = l.i32();
  for (int32_t& v : o.doc_nuevo) v = l.i32();
  o.decimales = l.i32();
  o.puntos_lugar = l.i32();
  o.ocultar = l.i32();
  o.pap = l.i32();
  for (int32_t& v : o.colores) v = l.i32();
  for (int32_t& v : o.estilos) v = l.i32();
  // The reads above are not tested one by one; a file that ends early shows up here. By then o may
  // be half filled, so the caller must drop it on false. Bytes after the last field are ignored.
  return l.ok;
}

// The trace bitmap cleared as the drawing's background clear does it.
void limpia_traza() {
  if (!doc_actual) return;
  if (bitmap_traza && !bitmap_traza->Empty()) borra_fondo(lienzo_traza());
  else doc_actual->hay_trazas = 0;
}

}  // namespace

// With cual other than 0 the document defaults go to the values for new documents; with 0 they go
// to the open document, and without one they are not applied. The remaining options are reset in
// either case.
void opciones_por_defecto(int cual) {
  TForm1_datos* f = datos_form1;
  const opciones d = por_defecto();
  if (cual != 0) {
    f->color_fondo_nuevo = d.fondo_nuevo;
    std::memcpy(f->opciones_doc_nuevo, d.doc_nuevo, sizeof d.doc_nuevo);
  } else if (doc_actual) {
    doc_actual->color_fondo = d.fondo_nuevo;
    doc_actual->unidad_long = d.doc_nuevo[0];
    doc_actual->unidad_ang = d.doc_nuevo[1];
    doc_actual->pixeles_unidad = d.doc_nuevo[2];
    doc_actual->sistema_coord = d.doc_nuevo[3];
    limpia_traza();
  }
  aplica(d, false);
  f->modo_visor = 0;
}

QByteArray bytes_opciones(int cual) { return a_bytes(recoge(cual)); }

// Returns 1 when applied, 0 with nothing changed. The order matters: parse, repair, then apply.
// Background and document words go to the values for new documents; the open document keeps its
// own.
int lee_bytes_opciones(const QByteArray& datos) {
  opciones o{};
  if (!de_bytes(datos, o)) return 0;
  valida(o);
  TForm1_datos* f = datos_form1;
  f->idioma = o.idioma;
  f->color_fondo_nuevo = o.fondo_nuevo;
  std::memcpy(f->opciones_doc_nuevo, o.doc_nuevo, sizeof o.doc_nuevo);
  aplica(o, true);
  return 1;
}

// Returns 1 on success and 0 on failure, the reverse of escribe_fichero_entero, which gives 0 when
// the write succeeded.
int guarda_opciones(int cual) {
  if (fichero_opciones.empty()) return 0;
  const QByteArray datos = bytes_opciones(cual);
  // Written as documents are, so a failed write never leaves a truncated
  // settings file behind.
  return escribe_fichero_entero(fichero_opciones, datos.constData(), static_cast<size_t>(datos.size())) == 0 ? 1 : 0;
}

int lee_opciones() {
  QFile fichero;
  if (fichero_opciones.empty() || !abre_fichero_regular(fichero, fichero_opciones)) return 0;
  if (fichero.size() > max_tam_fichero) return 0;
  // Asks for one byte over the limit, so a file that grew after the size test gives 65537 bytes
  // and is refused by the next line instead of being cut silently.
  const QByteArray datos = fichero.read(max_tam_fichero + 1);
  if (datos.size() > max_tam_fichero) return 0;
  return lee_bytes_opciones(datos);
}

// Looks only at the signature and version, so a file cut short after its first 8 bytes gives 1
// here while lee_opciones gives 0.
int existe_opciones() {
  QFile fichero;
  if (fichero_opciones.empty() || !abre_fichero_regular(fichero, fichero_opciones)) return 0;
  const QByteArray cabecera = fichero.read(8);
  // Must equal the first 8 bytes a_bytes writes. The version is low byte first, and its upper two
  // bytes are fixed at zero, so this holds only for versions below 65536. A shorter file compares
  // unequal.
  static const char esperada[8] = {'O', 'R', 'V', 'A', static_cast<char>(version_opciones & 0xFF),
                                   static_cast<char>(version_opciones >> 8), 0, 0};
  return cabecera == QByteArray(esperada, 8) ? 1 : 0;
}

// Both folders are asked of Qt, which decodes them: a folder whose name is
// not UTF-8 is turned back into its bytes, so that the settings file is
// read and written there and not beside it under another name.
void directorio_programa() {
  QString d = QCoreApplication::applicationDirPath();
  if (d.isEmpty()) d = QDir::currentPath();
  if (!d.endsWith('/')) d += '/';
  carpeta_programa = plataforma::ruta_de_qt(d);
}

// Prefers the user's data folder, creating it if needed; if Qt names none or it cannot be created,
// the file goes beside the program.
void ruta_opciones() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (!base.isEmpty()) {
    const std::string carpeta = plataforma::ruta_de_qt(base) + "/Orvasoft/ORVA 4";
    if (plataforma::crea_carpetas(carpeta)) {
      fichero_opciones = carpeta + "/orva.ini";
      return;
    }
  }
  fichero_opciones = carpeta_programa + "orva.ini";
}

// Replaces whatever the caller's string held; texto_version is not touched here.
void version_programa(std::string& salida) {
  // The release's file version is 4.0.2.0; the text shows its first three.
  salida = "4.0.2";
}

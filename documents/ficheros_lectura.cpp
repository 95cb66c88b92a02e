// The classifier and the reader of document and macro files. The reader
// builds everything aside (element lists, macros, settings, traced and
// animation numbers), checks it whole, and only then puts it into the
// document it reads into: an invalid file changes nothing.
//
// A file is read through a window of fixed size and judged field by field as
// it comes, so that what a file costs follows what it holds, not its size:
// no array is made larger than the items already read into it (a count is
// only a promise), and a file is refused at the first field that cannot
// stand. Pictures are decoded last, once everything else has passed, since
// a few bytes of one can decode to a large picture.
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "documents/ficheros.h"
#include "documents/ficheros_validacion.h"
#include "documents/limites_documento.h"
#include "kernel/macros.h"
#include "kernel/estado.h"
#include "kernel/fuentes.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"
#include "platform/mapa_bits.h"

namespace {

// Per-record bounds: each count is also held against the bytes left.
constexpr int32_t max_referencias = max_variables_calc + max_funciones_calc;
constexpr size_t bytes_fuente = 28;
// The shortest element record of any version: kind, numbers, coordinates and
// the older common block.
constexpr size_t bytes_elemento_minimo = 4 + bytes_subpunto + 5 * 4;

struct animacion_leida {
  int32_t numero, en_marcha, sentido, velocidad;
};

// A picture whose record has been read and its head judged: its size word
// and bytes, decoded into the element once the whole file has passed.
struct grafico_pendiente {
  imagen* e;
  std::string registro;
  int64_t escritos;  // what its head said it takes once written
};

// Everything a file holds, kept apart from the document until it is checked.
struct lectura {
  int32_t version = 0;
  int32_t color_fondo = 0, unidad_long = 1, unidad_ang = 0, pixeles_unidad = 1, sistema_coord = 0;
  double x_izquierda = 0.0, y_arriba = 0.0;
  std::vector<int32_t> trazas;
  std::vector<animacion_leida> animaciones;
  elem* lista = nullptr;
  std::vector<macro> macros;
  // The check of the main list; a document's list is linked and numbered by it.
  comprobador_lista comprobador;
  // What the pictures of the document read into take once written, those
  // already there and those read so far, and the pictures still to decode.
  int64_t imagenes = 0;
  std::vector<grafico_pendiente> graficos;

  explicit lectura(bool de_documento) : comprobador(!de_documento, de_documento) {}
  lectura(const lectura&) = delete;
  lectura& operator=(const lectura&) = delete;
  ~lectura() {
    libera_lista_elementos(lista);
    for (macro& m : macros) libera_lista_elementos(m.lista);
  }
};

// Elements of these kinds live inside their owners or never in a list: a
// record of one of them standing alone is not a file this program wrote.
bool tipo_de_lista(int32_t t) {
  return tipo_valido(t) && t != k_lado_poligono && t != k_eje_x && t != k_eje_y && t != k_coordenada_x &&
         t != k_coordenada_y && t != k_interseccion;
}

// Room for `mas` more of the `total` items a record declares. It grows with
// the items read, doubling, never to more than the count; a count the file
// does not go on to back costs no more than the items that came.
template <class V> void sitio_para(V& v, size_t mas, size_t total) {
  if (v.size() + mas <= v.capacity()) return;
  v.reserve(std::min(total, std::max({v.size() + mas, size_t{64}, 2 * v.capacity()})));
}

void lee_bloque_comun(fichero_lectura& f, elem* e, int32_t v) {
  campos_fichero c = f.campos(bytes_subpunto + (v >= 300 ? 10 : 5) * 4);
  lee_subpunto(c, e);
  e->definido = c.i32();
  e->visible = c.i32();
  e->subtipo = c.i32();
  e->color = c.i32();
  if (v >= 300) {
    e->num_colorpar = c.i32();
    e->modo_colorpar = c.i32();
    e->estilo = c.i32();
    e->subtipo2 = c.i32();
    e->subtipo3 = c.i32();
    e->decimales = c.i32();
  } else {
    e->estilo = c.i32();
    e->num_colorpar = -1;
    e->modo_colorpar = 0;
    e->subtipo2 = clase_de(e) == clase_numero ? sin_valor : 0;
    e->subtipo3 = 0;
    e->decimales = 2;
  }
}

// The line count is the one crea_registro kept in subtipo, and the run
// count n_tramos.
void lee_texto(fichero_lectura& f, texto* t, int32_t v) {
  const size_t n_lineas = static_cast<size_t>(t->subtipo);
  int64_t caracteres = 0;
  while (f.ok && t->lineas.size() < n_lineas) {
    sitio_para(t->lineas, 1, n_lineas);
    t->lineas.push_back(lee_cadena(f));
    caracteres += static_cast<int64_t>(t->lineas.back().size());
  }
  if (!f.ok) return;
  if (v != 100) {
    lee_tfont_fichero(f, *t->fuente_base);
  } else {
    lee_tFont(*t->fuente_base, datos_form1->fuente_texto);
  }
  if (v < 400) {
    t->tramos[0].fuente = *t->fuente_base;
    t->tramos[0].n = static_cast<int32_t>(caracteres + static_cast<int64_t>(n_lineas));
    return;
  }
  // Runs count two characters per line break; they may not claim more
  // characters than the text has.
  const size_t n_tramos = static_cast<size_t>(t->n_tramos);
  const int64_t tope = caracteres + 2 * static_cast<int64_t>(n_lineas);
  int64_t suma = 0;
  while (f.ok && t->tramos.size() < n_tramos) {
    sitio_para(t->tramos, 1, n_tramos);
    FWordTxt& r = t->tramos.emplace_back();
    lee_tfont_fichero(f, r.fuente);
    r.n = f.i32();
    suma += r.n;
    if (r.n < 0 || suma > tope) f.falla();
  }
}

// A picture record: its size word, then the BMP. Its head says, before its
// bytes are taken, whether the reader would take it and what it will take
// once written; the bytes are kept to decode when the whole file has passed.
void lee_grafico_aparte(fichero_lectura& f, imagen* g, lectura& r) {
  const uint32_t n = f.u32();
  if (!f.ok) return;
  if (!f.caben(n, 1)) {
    f.falla();
    return;
  }
  const int64_t escritos = n == 0 ? bytes_grafico(0, 0) : bytes_grafico_leido(f.mira(std::min<uint32_t>(n, 54)), n);
  r.imagenes += escritos;
  if (!f.ok || escritos < 0 || r.imagenes > limite_imagenes()) {
    f.falla();
    return;
  }
  if (n == 0) {
    f.bytes(0);
    return;
  }
  // The bytes are taken into room that grows with them: a size word the
  // file does not go on to back costs no more than the bytes that came.
  std::string registro(4, '\0');
  le::pon32(reinterpret_cast<unsigned char*>(registro.data()), n);
  const size_t total = 4 + size_t{n};
  while (f.ok && registro.size() < total) {
    const size_t antes = registro.size();
    const size_t trozo = std::min(total - antes, std::max(ventana_lectura, antes));
    registro.resize(antes + trozo);
    f.copia(registro.data() + antes, trozo, false);
  }
  if (!f.ok) return;
  f.anota('r', n);
  r.graficos.push_back(grafico_pendiente{g, std::move(registro), escritos});
}

// Allocates the record of kind t, reading the counts that size it. The
// counts are kept in the record; its arrays start empty and are filled to
// them as their items are read (lee_datos_elemento).
elem* crea_registro(fichero_lectura& f, int32_t t, int32_t v, lectura& r) {
  switch (tabla_tipos[t].registro) {
    case reg_poligono: {
      const int32_t n = f.i32();
      if (!f.ok || n < 1 || !f.caben(n, bytes_subpunto)) return nullptr;
      poligono* p = nuevo_poligono(0);
      p->n_lados = n;
      return p;
    }
    case reg_curva: {
      const int32_t n = f.i32();
      if (!f.ok || n < 5 || n > 10000) return nullptr;
      curva* c = nuevo_curva(n);
      c->n_muestras = n;
      return c;
    }
    case reg_funcion: {
      const int32_t a = f.i32(), b = f.i32(), c = f.i32();
      if (!f.ok || a < 0 || a > max_referencias || b < a + 1 || c < 1 || c > cap_codigo) return nullptr;
      if (!f.caben(int64_t{a} * 4 + int64_t{b} * 8 + int64_t{c} * 4, 1)) return nullptr;
      funcion* g = nuevo_funcion(a, 0, c);
      g->n_referencias = a;
      g->n_celdas = b;
      g->long_codigo = c;
      return g;
    }
    case reg_tabla: {
      const int32_t n = f.i32();
      if (!f.ok || !f.caben(n, 4 + 8)) return nullptr;
      tabla* g = nuevo_tabla(0);
      g->n_columnas = n;
      return g;
    }
    case reg_texto: {
      const int32_t nl = f.i32();
      const int32_t nt = v >= 400 ? f.i32() : 1;
      if (!f.ok || nt < 1 || !f.caben(nl, 4) || !f.caben(nt, bytes_fuente + 4)) return nullptr;
      texto* g = nuevo_texto(0, v >= 400 ? 0 : 1);
      g->subtipo = nl;
      g->n_tramos = nt;
      return g;
    }
    case reg_boton: {
      const int32_t n = f.i32();
      if (!f.ok || !f.caben(n, 8) || (t == k_boton_movimiento && n % 2 != 0)) return nullptr;
      boton* b = nuevo_boton(0);
      b->n_elementos = n;
      return b;
    }
    case reg_imagen: {
      imagen* g = nuevo_imagen();
      lee_grafico_aparte(f, g, r);
      return g;
    }
    case reg_elem: case reg_ejes: case reg_coordenadas: case reg_ecuacion: case reg_nombre:
    case reg_comprop: case reg_conica: case reg_parametro:
      return nuevo_de_tipo(t);
  }
  return nullptr;
}

}  // namespace

namespace {

// A side as it stands on file, kept until all of them are in.
struct lado_leido {
  int32_t numero, num_padre1, num_padre2, num_padre3;
  double x, y, x2, y2;
};

void lee_lados(fichero_lectura& f, poligono* p, const comprobador_lista* c) {
  const size_t n = static_cast<size_t>(p->n_lados);
  std::vector<lado_leido> leidos;
  while (f.ok && leidos.size() < n) {
    sitio_para(leidos, 1, n);
    campos_fichero k = f.campos(bytes_subpunto);
    lado_leido& l = leidos.emplace_back();
    l.numero = k.i32();
    l.num_padre1 = k.i32();
    l.num_padre2 = k.i32();
    l.num_padre3 = k.i32();
    l.x = k.f64();
    l.y = k.f64();
    l.x2 = k.f64();
    l.y2 = k.f64();
    if (c && f.ok && !(c->admite_vertice(l.num_padre1) && c->admite_vertice(l.num_padre2))) f.falla();
  }
  if (!f.ok) return;
  // Room for one side more than the polygon has, as its allocator gives.
  p->lados = std::vector<elem>(n + 1);
  for (size_t i = 0; i < n; ++i) {
    elem& d = p->lados[i];
    const lado_leido& l = leidos[i];
    d.numero = l.numero;
    d.num_padre1 = l.num_padre1;
    d.num_padre2 = l.num_padre2;
    d.num_padre3 = l.num_padre3;
    d.x = l.x;
    d.y = l.y;
    d.x2 = l.x2;
    d.y2 = l.y2;
  }
}

void lee_funcion(fichero_lectura& f, funcion* g, const comprobador_lista* c) {
  g->expresion = lee_cadena(f);
  for (int32_t& w : g->codigo) w = f.i32();
  for (int32_t& n : g->num_referencias) n = f.i32();
  // What the cells will hold cannot make the record wrong; its code can.
  if (c && f.ok && !c->admite_codigo(g)) f.falla();
  const size_t n = static_cast<size_t>(g->n_celdas);
  while (f.ok && g->celdas.size() < n) {
    sitio_para(g->celdas, 1, n);
    g->celdas.push_back(f.f64());
  }
}

void lee_tabla(fichero_lectura& f, tabla* t, const comprobador_lista* c) {
  t->n_filas = f.i32();
  if (t->n_filas < 1 || t->n_filas > filas_tabla || !f.caben(t->n_columnas, 4 + 8 * static_cast<size_t>(t->n_filas))) {
    f.falla();
    return;
  }
  const size_t n = static_cast<size_t>(t->n_columnas);
  while (f.ok && t->num_columnas.size() < n) {
    sitio_para(t->num_columnas, 1, n);
    sitio_para(t->valores, filas_tabla, n * filas_tabla);
    t->num_columnas.push_back(f.i32());
    if (c && f.ok && !c->admite_columna(t->num_columnas.back())) f.falla();
    const size_t k = t->valores.size();
    t->valores.resize(k + filas_tabla, 0.0);
    for (int r = 0; r < t->n_filas; ++r) t->valores[k + static_cast<size_t>(r)] = f.f64();
  }
  if (f.ok) t->columnas.assign(n, nullptr);
}

void lee_boton(fichero_lectura& f, boton* b, const comprobador_lista* c) {
  b->rotulo = lee_cadena(f);
  const size_t n = static_cast<size_t>(b->n_elementos);
  while (f.ok && b->num_elementos.size() < n) {
    sitio_para(b->num_elementos, 1, n);
    b->num_elementos.push_back(f.i32());
    if (c && f.ok && !c->admite_del_boton(b, b->num_elementos.back())) f.falla();
  }
  while (f.ok && b->ocultos.size() < n) {
    sitio_para(b->ocultos, 1, n);
    b->ocultos.push_back(f.i32());
  }
  if (f.ok) b->elementos.assign(n, nullptr);
}

}  // namespace

// The rest of a record after its counts: the kind's data, the common block,
// the font, and what older versions lack.
void lee_datos_elemento(fichero_lectura& f, elem* e, int32_t v, const comprobador_lista* c) {
  switch (e->registro) {
    case reg_elem: case reg_curva: case reg_imagen:
      break;
    case reg_poligono: lee_lados(f, como<poligono>(e), c); break;
    case reg_funcion: lee_funcion(f, como<funcion>(e), c); break;
    case reg_tabla: lee_tabla(f, como<tabla>(e), c); break;
    case reg_ejes:
      como<ejes>(e)->unidad_x = f.f64();
      como<ejes>(e)->unidad_y = f.f64();
      lee_subpunto(f, como<ejes>(e)->eje_x);
      lee_subpunto(f, como<ejes>(e)->eje_y);
      break;
    case reg_coordenadas:
      for (elem* s : {como<coordenadas>(e)->coord_x, como<coordenadas>(e)->coord_y}) {
        lee_subpunto(f, s);
        s->subtipo = con_valor;
        s->subtipo3 = 0;
      }
      break;
    case reg_ecuacion:
      if (v >= 300) como<ecuacion>(e)->posicion = f.f64();
      como<ecuacion>(e)->texto_ecuacion = lee_cadena(f);
      break;
    case reg_texto: lee_texto(f, como<texto>(e), v); break;
    case reg_nombre: {
      nombre* n = como<nombre>(e);
      n->texto_nombre = lee_cadena(f);
      n->dx = f.f64();
      n->dy = f.f64();
      n->ancla_x = f.f64();
      n->ancla_y = f.f64();
      break;
    }
    case reg_comprop:
      como<comprop>(e)->texto_si = lee_cadena(f);
      como<comprop>(e)->texto_no = lee_cadena(f);
      break;
    case reg_conica:
      for (int32_t& n : como<conica>(e)->num_puntos5) n = f.i32();
      break;
    case reg_parametro:
      como<parametro>(e)->minimo = f.f64();
      como<parametro>(e)->maximo = f.f64();
      break;
    case reg_boton: lee_boton(f, como<boton>(e), c); break;
  }
  if (!f.ok) return;
  lee_bloque_comun(f, e, v);
  // A text's line count is also its subtipo: the two words must agree, or
  // the lines would be indexed past their end.
  if (e->registro == reg_texto && e->subtipo != static_cast<int32_t>(como<texto>(e)->lineas.size())) f.falla();
  if (e->fuente) {
    if (v >= 300) {
      lee_tfont_fichero(f, *e->fuente);
    } else {
      *e->fuente = tFont{"Arial", 0xC0C0C0, 10, 0, 0, 0, 0};
    }
  }
  if (v == 100) {
    const int32_t c = clase_de(e);
    if (c == clase_circunferencia || c == clase_poligono) e->subtipo = -1;
    if (es_objeto(e)) e->estilo = -1;
    // The version-100 text took the text font option; its colour is the
    // element's own, given to the text rather than to the option.
    if (e->registro == reg_texto) {
      como<texto>(e)->fuente_base->color = e->color;
      como<texto>(e)->tramos[0].fuente.color = e->color;
    }
  }
}

namespace {

// One element record after its kind word, judged as it comes by c, the
// check of the list it joins; null when the record is invalid.
elem* lee_elemento(fichero_lectura& f, int32_t t, int32_t v, lectura& r, const comprobador_lista& c) {
#ifdef ORVA_TRAZA_LECTURA
  const size_t inicio = f.posicion() - 4;  // the kind word
#endif
  if (!tipo_de_lista(t)) return nullptr;
  elem* e = crea_registro(f, t, v, r);
  if (!e) return nullptr;
  e->padre1 = e->padre2 = e->padre3 = nullptr;
  e->colorpar = nullptr;
  e->seleccionado = 0;
  e->tipo = static_cast<tipo_elemento>(t);
  delete e->fuente;
  e->fuente = tiene_texto(e) ? new tFont : nullptr;
  if (f.ok) lee_datos_elemento(f, e, v, &c);
  if (!f.ok) {
    // A picture kept to decode goes with its record.
    if (!r.graficos.empty() && r.graficos.back().e == e) r.graficos.pop_back();
    libera_elemento(e);
    return nullptr;
  }
  switch (e->registro) {
    case reg_poligono: inicia_lados(como<poligono>(e)); break;
    case reg_ejes: inicia_ejes(como<ejes>(e)); break;
    case reg_coordenadas: inicia_coordenadas(como<coordenadas>(e)); break;
    default: break;
  }
#ifdef ORVA_TRAZA_LECTURA
  if (traza_lectura) anota_campo(static_cast<uint32_t>(inicio), static_cast<uint32_t>(f.posicion() - inicio), 'e');
#endif
  return e;
}

}  // namespace

// A macro's header; version -1 reads the version and type words first.
bool lee_macro(fichero_lectura& f, int32_t v, macro& m) {
  if (v == -1) {
    m.version = f.i32();
    f.i32();
  } else {
    m.version = v;
  }
  // No macro is made from more picks than a construction holds.
  const int32_t n = f.i32();
  if (!f.ok || n > cap_excluidos || !f.caben(n, 2)) return false;
  m.n_iniciales = n;
  m.clases.resize(static_cast<size_t>(n));
  for (uint16_t& c : m.clases) {
    c = f.u16();
    if (c >= num_clases) return false;
  }
  m.nombre_macro = lee_cadena(f);
  m.n_lineas = static_cast<int16_t>(f.u32() & 0xFFFFu);
  if (!f.ok || m.n_lineas < 0 || !f.caben(m.n_lineas, 4)) return false;
  m.lineas_macro.resize(static_cast<size_t>(m.n_lineas));
  for (std::string& l : m.lineas_macro) l = lee_cadena(f);
  return f.ok;
}

namespace {

// Reads element records to the end of the file, checking each as it comes.
// In a document each marker starts a macro that takes the records up to the
// next marker; the document read into already holds k macros.
bool lee_elementos(fichero_lectura& f, int32_t v, bool de_documento, lectura& r, int k) {
  elem** cola = &r.lista;
  comprobador_lista* c = &r.comprobador;
  // Room for a fair list at once; a longer one grows as it is read, never
  // ahead of the records actually there.
  c->reserva(std::min<size_t>(f.quedan() / bytes_elemento_minimo, 4096));
  std::optional<comprobador_lista> de_macro;
  while (!f.al_final()) {
    const uint32_t w = f.u32();
    if (!f.ok) return false;
    if (w == marca_macro) {
      if (!de_documento) return false;
      // A macro without elements would be a free slot and end the document's
      // macros there, losing (and leaking) every macro after it: it is dropped.
      if (!r.macros.empty() && !r.macros.back().lista) r.macros.pop_back();
      if (r.macros.size() >= static_cast<size_t>(max_macros)) return false;
      if (!c->termina()) return false;
      r.macros.emplace_back();
      if (!lee_macro(f, -1, r.macros.back())) return false;
      cola = &r.macros.back().lista;
      de_macro.emplace(true, false);
      c = &*de_macro;
      continue;
    }
    elem* e = lee_elemento(f, static_cast<int32_t>(w), v, r, *c);
    if (!e) return false;
    e->sig = nullptr;
    // A macro counts once it has an element (one without is dropped): from
    // then on there must be a slot for it.
    if (!r.macros.empty() && cola == &r.macros.back().lista && k + static_cast<int>(r.macros.size()) > max_macros) {
      libera_elemento(e);
      return false;
    }
    *cola = e;
    cola = &e->sig;
    if (!c->anade(e)) return false;
  }
  if (!r.macros.empty() && !r.macros.back().lista) r.macros.pop_back();
  return c->termina();
}

bool lee_ajustes(fichero_lectura& f, int32_t v, lectura& r) {
  r.color_fondo = f.i32();
  r.unidad_long = v >= 300 ? f.i32() : 1;
  r.unidad_ang = f.i32();
  r.pixeles_unidad = f.i32();
  r.sistema_coord = f.i32();
  r.x_izquierda = f.f64();
  r.y_arriba = f.f64();
  if (v == 100 || v == 200) {
    r.x_izquierda += 27.0;
    r.y_arriba -= 50.0;
  }
  if (!f.ok || r.unidad_long < 0 || r.unidad_long > 3 || r.unidad_ang < 0 || r.unidad_ang > 2 ||
      r.pixeles_unidad < 1 || r.pixeles_unidad > 1000 || r.sistema_coord < 0 || r.sistema_coord > 1 ||
      !std::isfinite(r.x_izquierda) || !std::isfinite(r.y_arriba))
    return false;
  if (v == 100) return true;
  const int32_t nt = f.i32();
  if (!f.ok || nt < 0 || nt > max_trazas || !f.caben(nt, 4)) return false;
  for (int i = 0; i < nt; ++i) r.trazas.push_back(f.i32());
  const int32_t na = f.i32();
  if (!f.ok || na < 0 || na > max_animaciones || !f.caben(na, 16)) return false;
  for (int i = 0; i < na; ++i) {
    animacion_leida a{f.i32(), f.i32(), f.i32(), f.i32()};
    // Version 200 kept speeds on a scale of 0..20.
    if (a.velocidad < 0 || a.velocidad > (v == 200 ? 20 : 100)) return false;
    if (v == 200) a.velocidad *= 5;
    r.animaciones.push_back(a);
  }
  return f.ok;
}

void tamano_pantalla(int& ancho, int& alto) {
  ancho = 1024;
  alto = 768;
  if (qGuiApp && QGuiApplication::primaryScreen()) {
    const QSize s = QGuiApplication::primaryScreen()->size();
    ancho = s.width();
    alto = s.height();
  }
}

// Puts a checked document into d, whose first k macro slots are in use.
elem* pasa_documento(Documento_orva* d, lectura& r, int k) {
  d->color_fondo = r.color_fondo;
  d->unidad_long = r.unidad_long;
  d->unidad_ang = r.unidad_ang;
  d->pixeles_unidad = r.pixeles_unidad;
  d->sistema_coord = r.sistema_coord;
  int ancho, alto;
  tamano_pantalla(ancho, alto);
  // Files are read with the main view in force, where a world unit is a pixel.
  const double pixeles_por_unidad = 1.0;
  d->ventana[0] = r.x_izquierda;
  d->ventana[1] = r.y_arriba;
  d->ventana[2] = r.x_izquierda + ancho * pixeles_por_unidad;
  d->ventana[3] = r.y_arriba - alto * pixeles_por_unidad;
  for (size_t i = 0; i < r.macros.size(); ++i) {
    d->macros[static_cast<size_t>(k) + i] = std::move(r.macros[i]);
    r.macros[i].lista = nullptr;
  }
  d->macros[static_cast<size_t>(k) + r.macros.size()].lista = nullptr;
  // The list was linked and numbered as it was read.
  elem* l = r.lista;
  r.lista = nullptr;
  lista_excluidos[0] = nullptr;
  size_t nt = 0;
  for (int32_t n : r.trazas) d->lista_trazas[nt++] = r.comprobador.numerado(n);
  d->lista_trazas[nt] = nullptr;
  size_t na = 0;
  for (const animacion_leida& a : r.animaciones)
    d->animaciones[na++] = animacion{r.comprobador.numerado(a.numero), a.en_marcha, a.sentido, a.velocidad};
  d->animaciones[na] = animacion{};
  return l;
}

}  // namespace

clase_fichero clasifica_fichero(const std::string& ruta) {
  QFile fichero;
  return clasifica_fichero(ruta, fichero);
}

clase_fichero clasifica_fichero(const std::string& ruta, QFile& fichero) {
  clase_fichero c;
  if (!abre_fichero_regular(fichero, ruta)) return c;
  const QByteArray cabeza = fichero.read(28);
  fichero_lectura f(cabeza.constData(), static_cast<size_t>(cabeza.size()));
  const int32_t v = f.i32();
  const int32_t t = f.i32();
  if (!f.ok) return c;
  if (v > version_fichero) {
    if (t == 10 || t == 1 || t == 20 || t == 2) c.tipo = fichero_mas_nuevo;
    return c;
  }
  if (t == 10 || t == 1) {
    c.tipo = fichero_documento;
  } else if (t == tipo_documento_visor) {
    int32_t colocacion[5];
    for (int32_t& x : colocacion) x = f.i32();
    if (!f.ok) return c;
    std::copy(colocacion, colocacion + 5, c.colocacion);
    c.tipo = fichero_documento_visor;
  } else if (t == 20 || t == 2) {
    c.tipo = fichero_macro;
  }
  return c;
}

int tipo_fichero(const std::string& ruta, int32_t colocacion[5]) {
  const clase_fichero c = clasifica_fichero(ruta);
  if (c.tipo == fichero_documento_visor) std::copy(c.colocacion, c.colocacion + 5, colocacion);
  return c.tipo;
}

namespace {

// The version and type words at the head of a file: the type the reader
// takes it for (tipo_documento or tipo_macro), or 0 when it cannot be read
// in mode `modo`, with the result code for that case. The viewer's
// placement after the type word is skipped by the caller.
int32_t tipo_leible(int32_t v, int32_t t, int modo, int& codigo) {
  if (t == tipo_documento_visor) t = tipo_documento;
  if (v < 301 && t == 1) t = tipo_documento;
  if (v < 301 && t == 2) t = tipo_macro;
  if (v > version_fichero && (t == tipo_documento || t == tipo_macro)) {
    codigo = fichero_mas_nuevo;
    return 0;
  }
  if (!((v <= version_fichero && t == tipo_macro) || (t == tipo_documento && modo != tipo_macro))) return 0;
  return t;
}

// Decodes the pictures kept aside, once the rest of the file has passed.
bool decodifica_graficos(lectura& r) {
#ifdef ORVA_TRAZA_LECTURA
  // Their fields were traced where they stand in the file.
  traza_campos* const traza = traza_lectura;
  traza_lectura = nullptr;
#endif
  bool ok = true;
  for (grafico_pendiente& g : r.graficos) {
    fichero_lectura f(g.registro.data(), g.registro.size());
    lee_grafico(f, *g.e->bitmap);
    std::string().swap(g.registro);
    if (!f.ok) {
      ok = false;
      break;
    }
    // The head told the picture's size; what it decoded to is what counts.
    const plataforma::TBitmap& b = *g.e->bitmap;
    r.imagenes += bytes_grafico(b.Width(), b.Height()) - g.escritos;
    if (r.imagenes > limite_imagenes()) {
      ok = false;
      break;
    }
  }
#ifdef ORVA_TRAZA_LECTURA
  traza_lectura = traza;
#endif
  return ok;
}

// Reads the file that f reads into d.
elem* lee_fichero_de(Documento_orva* d, fichero_lectura& f, int& codigo, int modo) {
  codigo = fichero_no_valido;
  if (!d) return nullptr;
  int k = 0;
  while (k < max_macros && d->macros[k].lista) ++k;
  const int32_t v = f.i32();
  const int32_t palabra_tipo = f.i32();
  if (!f.ok) return nullptr;
  if (palabra_tipo == tipo_documento_visor && !f.bytes(20)) return nullptr;
  const int32_t t = tipo_leible(v, palabra_tipo, modo, codigo);
  if (t == 0) return nullptr;
  if (t == tipo_macro && k >= max_macros) return nullptr;

  lectura r(t == tipo_documento);
  // The pictures read join those the document holds (a macro file adds to
  // the current document).
  r.imagenes = bytes_imagenes(d);
  macro cabecera;
  if (t == tipo_macro) {
    if (!lee_macro(f, v, cabecera)) return nullptr;
  } else if (!lee_ajustes(f, v, r)) {
    return nullptr;
  }
  if (!lee_elementos(f, v, t == tipo_documento, r, k) || !f.final_cierto()) return nullptr;
  if (k + static_cast<int>(r.macros.size()) > max_macros) return nullptr;
  if (!decodifica_graficos(r)) return nullptr;

  if (t == tipo_macro) {
    d->macros[k] = std::move(cabecera);
    d->macros[k].lista = nullptr;
    elem* l = r.lista;
    r.lista = nullptr;
    codigo = fichero_macro;
    return l;
  }
  codigo = fichero_documento;
  return pasa_documento(d, r, k);
}

// A file read in order, as a reading's source.
class fuente_fichero final : public fuente_bytes {
 public:
  explicit fuente_fichero(QFile& f) : f_(f) {}
  size_t lee(void* destino, size_t n) override {
    const qint64 r = f_.read(static_cast<char*>(destino), static_cast<qint64>(n));
    return r > 0 ? static_cast<size_t>(r) : 0;
  }

 private:
  QFile& f_;
};

}  // namespace

elem* lee_fichero_memoria(Documento_orva* d, const char* datos, size_t n, int& codigo, int modo) {
  fichero_lectura f(datos, n);
  return lee_fichero_de(d, f, codigo, modo);
}

elem* lee_fichero(Documento_orva* d, const std::string& ruta, int& codigo, int modo) {
  codigo = fichero_no_valido;
  QFile fichero;
  if (!abre_fichero_regular(fichero, ruta)) return nullptr;
  return lee_fichero(d, fichero, codigo, modo);
}

elem* lee_fichero(Documento_orva* d, QFile& fichero, int& codigo, int modo) {
  codigo = fichero_no_valido;
  // The head and the size decide before the body is read: a file that no
  // reading could take, or larger than any document, costs nothing.
  if (!fichero.seek(0)) return nullptr;
  const QByteArray cabeza = fichero.read(8);
  fichero_lectura f(cabeza.constData(), static_cast<size_t>(cabeza.size()));
  const int32_t v = f.i32();
  const int32_t t = f.i32();
  if (!f.ok || tipo_leible(v, t, modo, codigo) == 0) return nullptr;
  const qint64 tamano = fichero.size();
  if (tamano < 0 || tamano > limite_documento || !fichero.seek(0)) return nullptr;
  // The body is read through the window as it is judged.
  fuente_fichero fuente(fichero);
  fichero_lectura cuerpo(fuente, static_cast<uint64_t>(tamano));
  return lee_fichero_de(d, cuerpo, codigo, modo);
}

// The writers of document and macro files.
#include <QFile>
#include <algorithm>
#include <exception>

#include "documents/ficheros.h"
#include "documents/limites_documento.h"
#include "kernel/estado.h"
#include "kernel/numeracion.h"
#include "platform/escritura_bmp.h"
#include "platform/fichero_regular.h"
#include "platform/mapa_bits.h"

namespace {

size_t acota(int32_t n, size_t capacidad) {
  return n < 0 ? 0 : std::min(static_cast<size_t>(n), capacidad);
}

// The sub-element fields and ten words, one run of fixed fields.
constexpr size_t bytes_bloque_comun = bytes_subpunto + 10 * 4;

void escribe_bloque_comun(fichero_escritura& f, const elem* e) {
  campos_escritos c = f.campos(bytes_bloque_comun);
  escribe_subpunto(c, e);
  c.i32(e->definido);
  c.i32(e->visible);
  c.i32(e->subtipo);
  c.i32(e->color);
  c.i32(e->num_colorpar);
  c.i32(e->modo_colorpar);
  c.i32(e->estilo);
  c.i32(e->subtipo2);
  c.i32(e->subtipo3);
  c.i32(e->decimales);
}

void escribe_funcion(fichero_escritura& f, const funcion* g) {
  const size_t a = acota(g->n_referencias, g->num_referencias.size());
  const size_t b = acota(g->n_celdas, g->celdas.size());
  const size_t c = acota(g->long_codigo, g->codigo.size());
  f.u32(static_cast<uint32_t>(a));
  f.u32(static_cast<uint32_t>(b));
  f.u32(static_cast<uint32_t>(c));
  escribe_cadena(f, g->expresion);
  for (size_t i = 0; i < c; ++i) f.i32(g->codigo[i]);
  for (size_t i = 0; i < a; ++i) f.i32(g->num_referencias[i]);
  for (size_t i = 0; i < b; ++i) f.f64(g->celdas[i]);
}

void escribe_tabla(fichero_escritura& f, const tabla* t) {
  const size_t n = acota(t->n_columnas, std::min(t->num_columnas.size(), t->valores.size() / filas_tabla));
  const size_t m = acota(t->n_filas, filas_tabla);
  f.u32(static_cast<uint32_t>(n));
  f.u32(static_cast<uint32_t>(m));
  for (size_t c = 0; c < n; ++c) {
    f.i32(t->num_columnas[c]);
    for (size_t r = 0; r < m; ++r) f.f64(t->valores[c * filas_tabla + r]);
  }
}

void escribe_texto(fichero_escritura& f, const texto* t) {
  const size_t nl = acota(t->subtipo, t->lineas.size());
  const size_t nt = acota(t->n_tramos, t->tramos.size());
  f.u32(static_cast<uint32_t>(nl));
  f.u32(static_cast<uint32_t>(nt));
  // The runs may not claim more characters than the lines as written hold
  // (a string on file is cut at the format's limit), or the reader would
  // refuse the file: a text the editor made always fits, and is written as
  // it is.
  int64_t quedan = 0;
  for (size_t i = 0; i < nl; ++i) {
    escribe_cadena(f, t->lineas[i]);
    quedan += static_cast<int64_t>(std::min<size_t>(t->lineas[i].size(), max_cadena_fichero)) + 2;
  }
  escribe_tfont_fichero(f, t->fuente_base ? *t->fuente_base : tFont{});
  for (size_t i = 0; i < nt; ++i) {
    escribe_tfont_fichero(f, t->tramos[i].fuente);
    const int32_t n = static_cast<int32_t>(std::clamp<int64_t>(t->tramos[i].n, 0, quedan));
    f.i32(n);
    quedan -= n;
  }
}

void escribe_boton(fichero_escritura& f, const boton* b) {
  const size_t n = acota(b->n_elementos, std::min(b->num_elementos.size(), b->ocultos.size()));
  f.u32(static_cast<uint32_t>(n));
  escribe_cadena(f, b->rotulo);
  for (size_t i = 0; i < n; ++i) f.i32(b->num_elementos[i]);
  for (size_t i = 0; i < n; ++i) f.i32(b->ocultos[i]);
}

// The kind-specific data, in file order.
void escribe_datos(fichero_escritura& f, const elem* e) {
  switch (e->registro) {
    case reg_elem:
      return;
    case reg_poligono: {
      const poligono* p = como<poligono>(e);
      const size_t n = acota(p->n_lados, p->lados.size());
      f.u32(static_cast<uint32_t>(n));
      for (size_t i = 0; i < n; ++i) escribe_subpunto(f, &p->lados[i]);
      return;
    }
    case reg_curva:
      f.i32(como<curva>(e)->n_muestras);
      return;
    case reg_funcion: escribe_funcion(f, como<funcion>(e)); return;
    case reg_tabla: escribe_tabla(f, como<tabla>(e)); return;
    case reg_ejes: {
      const ejes* a = como<ejes>(e);
      f.f64(a->unidad_x);
      f.f64(a->unidad_y);
      escribe_subpunto(f, a->eje_x);
      escribe_subpunto(f, a->eje_y);
      return;
    }
    case reg_coordenadas:
      escribe_subpunto(f, como<coordenadas>(e)->coord_x);
      escribe_subpunto(f, como<coordenadas>(e)->coord_y);
      return;
    case reg_ecuacion:
      f.f64(como<ecuacion>(e)->posicion);
      escribe_cadena(f, como<ecuacion>(e)->texto_ecuacion);
      return;
    case reg_texto: escribe_texto(f, como<texto>(e)); return;
    case reg_nombre: {
      const nombre* n = como<nombre>(e);
      escribe_cadena(f, n->texto_nombre);
      f.f64(n->dx);
      f.f64(n->dy);
      f.f64(n->ancla_x);
      f.f64(n->ancla_y);
      return;
    }
    case reg_comprop:
      escribe_cadena(f, como<comprop>(e)->texto_si);
      escribe_cadena(f, como<comprop>(e)->texto_no);
      return;
    case reg_conica:
      for (int32_t n : como<conica>(e)->num_puntos5) f.i32(n);
      return;
    case reg_parametro:
      f.f64(como<parametro>(e)->minimo);
      f.f64(como<parametro>(e)->maximo);
      return;
    case reg_boton: escribe_boton(f, como<boton>(e)); return;
    case reg_imagen: escribe_grafico(f, *como<imagen>(e)->bitmap); return;
  }
}

// The bytes built, with the pictures left apart written in their places
// straight from the pictures.
int escribe_a_disco(const std::string& ruta, const fichero_escritura& f) {
  return escribe_fichero(ruta, [&f](QIODevice& d) {
    const auto escribe = [&d](const char* p, size_t n) { return d.write(p, static_cast<qint64>(n)) == static_cast<qint64>(n); };
    size_t hecho = 0;
    for (const fichero_escritura::imagen_aparte& i : f.imagenes) {
      if (!escribe(f.datos.data() + hecho, i.en - hecho) || !plataforma::escribe_bmp(i.bitmap->imagen(), escribe))
        return false;
      hecho = i.en;
    }
    return escribe(f.datos.data() + hecho, f.datos.size() - hecho);
  });
}

// Whether what has been built so far is still a file the reader takes: a
// document or macro larger than that is not written at all, and its
// building stops as soon as it is.
bool cabe_en_fichero(const fichero_escritura& f) { return f.tamano() <= limite_documento; }

}  // namespace

int escribe_elemento(fichero_escritura& f, elem* e) {
  // A kind read back selects its record; a record that is not its kind's
  // would be written in a form no reader could take.
  if (!e || !tipo_valido(e->tipo) || tabla_tipos[e->tipo].registro != e->registro) return 0;
  f.i32(e->tipo);
  escribe_datos(f, e);
  escribe_bloque_comun(f, e);
  if (tiene_texto(e)) escribe_tfont_fichero(f, e->fuente ? *e->fuente : tFont{});
  return 1;
}

int escribe_macro(fichero_escritura& f, macro& m) {
  const size_t n = acota(m.n_iniciales, m.clases.size());
  f.i32(version_fichero);
  f.i32(tipo_macro);
  f.u32(static_cast<uint32_t>(n));
  for (size_t i = 0; i < n; ++i) f.u16(m.clases[i]);
  escribe_cadena(f, m.nombre_macro);
  const size_t nl = acota(m.n_lineas, m.lineas_macro.size());
  f.u32(static_cast<uint32_t>(nl) & 0xFFFFu);
  for (size_t i = 0; i < nl; ++i) escribe_cadena(f, m.lineas_macro[i]);
  for (elem* e = m.lista; e; e = e->sig)
    if (!escribe_elemento(f, e) || !cabe_en_fichero(f)) return 1;
  return 0;
}

// The bytes of a large file can take more memory than there is. Building
// them then fails as a write does, before anything reaches the disk: the
// exception would otherwise go up to the event loop, which drops it, and the
// save would end with no file and no word said.
int guarda_macro(const std::string& ruta, macro& m) {
  fichero_escritura f;
  f.imagenes_aparte = true;
  try {
    if (escribe_macro(f, m) != 0 || !cabe_en_fichero(f)) return 1;
  } catch (const std::exception&) {
    return 1;
  }
  return escribe_a_disco(ruta, f);
}

int guarda_documento(Documento_orva* d, const std::string& ruta) {
  fichero_escritura f;
  f.imagenes_aparte = true;
  try {
    if (const int r = bytes_documento(d, f); r != 0) return r;
  } catch (const std::exception&) {
    return 1;
  }
  return escribe_a_disco(ruta, f);
}

int bytes_documento(Documento_orva* d, fichero_escritura& f) {
  if (!d) return 1;
  // Pictures beyond their share cannot make a file the reader takes; what
  // they take is known before anything is built, and is most of the file.
  const int64_t imagenes = bytes_imagenes(d);
  if (imagenes > limite_imagenes()) return documento_demasiado_grande;
  serializa_lista(d->primero());
  f.datos.clear();
  f.imagenes.clear();
  f.bytes_aparte = 0;
  f.datos.reserve(4096 + (f.imagenes_aparte ? 0 : static_cast<size_t>(imagenes)));
  f.i32(version_fichero);
  if (datos_form1->modo_visor) {
    int32_t colocacion[5] = {0, 0, 0, 0, 0};
    if (ganchos.colocacion_ventana) ganchos.colocacion_ventana(colocacion);
    f.i32(tipo_documento_visor);
    for (int32_t v : colocacion) f.i32(v);
  } else {
    f.i32(tipo_documento);
  }
  f.i32(d->color_fondo);
  f.i32(d->unidad_long);
  f.i32(d->unidad_ang);
  f.i32(d->pixeles_unidad);
  f.i32(d->sistema_coord);
  f.f64(d->ventana[0]);
  f.f64(d->ventana[1]);

  int nt = 0;
  while (nt < max_trazas && d->lista_trazas[nt]) ++nt;
  f.i32(nt);
  for (int i = 0; i < nt; ++i) f.i32(d->lista_trazas[i]->numero);
  int na = 0;
  while (na < max_animaciones && d->animaciones[na].elemento) ++na;
  f.i32(na);
  for (int i = 0; i < na; ++i) {
    const animacion& a = d->animaciones[i];
    f.i32(a.elemento->numero);
    f.i32(a.en_marcha);
    f.i32(a.sentido);
    f.i32(a.velocidad);
  }

  for (elem* e = d->primero(); e; e = e->sig) {
    if (!escribe_elemento(f, e)) return 1;
    if (!cabe_en_fichero(f)) return documento_demasiado_grande;
  }
  for (int i = 0; i < max_macros && d->macros[i].lista; ++i) {
    // A macro that cannot be written does not fail the document, but its
    // half-written record would make the whole file unreadable: drop it.
    // One that makes the file too large fails it: it would be lost unsaid.
    const size_t antes = f.datos.size();
    const size_t imagenes_antes = f.imagenes.size();
    const int64_t aparte_antes = f.bytes_aparte;
    f.u32(marca_macro);
    if (escribe_macro(f, d->macros[i]) != 0) {
      if (!cabe_en_fichero(f)) return documento_demasiado_grande;
      f.datos.resize(antes);
      f.imagenes.resize(imagenes_antes);
      f.bytes_aparte = aparte_antes;
    }
  }
  return cabe_en_fichero(f) ? 0 : documento_demasiado_grande;
}

/*
 * Creates, copies, initialises and frees elements, choosing by registro because each record kind
 * is its own struct with its own arrays. A duplicate is made in two steps whose order matters:
 * nuevo_como allocates a record with arrays sized from the source's counts, then copia_datos fills
 * what was allocated and does not enlarge the arrays. References to other elements travel as
 * numbers, so a copy has null parents until somebody relinks it. Freeing passes through
 * libera_elemento, which first has outside holders drop the pointer; the list functions at the end
 * are built on it.
 */
#include "kernel/memoria.h"

#include <algorithm>

#include "kernel/estado.h"
#include "kernel/fuentes.h"
#include "kernel/listas.h"
#include "kernel/recalculo.h"
#include "platform/mapa_bits.h"

// Each creator hands ownership to its caller, and the result is linked into no list. The counts
// some of them take size the arrays at construction.
elem* nuevo_elem() { return new elem; }
ecuacion* nuevo_ecuacion() { return new ecuacion; }
parametro* nuevo_parametro() { return new parametro; }
nombre* nuevo_nombre() { return new nombre; }
comprop* nuevo_comprop() { return new comprop; }
conica* nuevo_conica() { return new conica; }
ejes* nuevo_ejes() { return new ejes; }
coordenadas* nuevo_coordenadas() { return new coordenadas; }
poligono* nuevo_poligono(int n) { return new poligono(n); }
curva* nuevo_curva(int n) { return new curva(n); }
funcion* nuevo_funcion(int nrefs, int nceldas, int ncodigo) { return new funcion(nrefs, nceldas, ncodigo); }
boton* nuevo_boton(int n) { return new boton(n); }
imagen* nuevo_imagen() { return new imagen; }
tabla* nuevo_tabla(int n) { return new tabla(n); }
texto* nuevo_texto(int nlineas, int ntramos) { return new texto(nlineas, ntramos); }

// The record comes with empty arrays, so the caller has to size them before filling them. The type
// t only selects the record kind and is not stored in tipo here. An invalid t gives a plain elem,
// and the check must come first because t indexes tabla_tipos.
elem* nuevo_de_tipo(int32_t t) {
  if (!tipo_valido(t)) return nuevo_elem();
  switch (tabla_tipos[t].registro) {
    case reg_elem: return nuevo_elem();
    case reg_poligono: return nuevo_poligono(0);
    case reg_curva: return nuevo_curva(0);
    case reg_funcion: return nuevo_funcion(0, 0, 0);
    case reg_tabla: return nuevo_tabla(0);
    case reg_ejes: return nuevo_ejes();
    case reg_coordenadas: return nuevo_coordenadas();
    case reg_ecuacion: return nuevo_ecuacion();
    case reg_texto: return nuevo_texto(0, 0);
    case reg_nombre: return nuevo_nombre();
    case reg_comprop: return nuevo_comprop();
    case reg_conica: return nuevo_conica();
    case reg_parametro: return nuevo_parametro();
    case reg_boton: return nuevo_boton(0);
    case reg_imagen: return nuevo_imagen();
  }
  // Reached only if the table holds a value outside the enumerators above.
  return nuevo_elem();
}

// Gives an empty record of e's kind with room for e's contents; copia_datos does the copying. The
// counts are read from e, so they must be right at the time of the call.
elem* nuevo_como(const elem* e) {
  elem* r = nullptr;
  switch (e->registro) {
    case reg_elem: r = nuevo_elem(); break;
    case reg_poligono: r = nuevo_poligono(como<poligono>(e)->n_lados); break;
    case reg_curva: r = nuevo_curva(como<curva>(e)->n_muestras); break;
    case reg_funcion: {
      const funcion* f = como<funcion>(e);
      r = nuevo_funcion(f->n_referencias, f->n_celdas, f->long_codigo);
      break;
    }
    case reg_tabla: r = nuevo_tabla(como<tabla>(e)->n_columnas); break;
    case reg_ejes: r = nuevo_ejes(); break;
    case reg_coordenadas: r = nuevo_coordenadas(); break;
    case reg_ecuacion: r = nuevo_ecuacion(); break;
    // For a text, subtipo holds the number of lines, and copia_datos counts with it as well.
    case reg_texto: r = nuevo_texto(e->subtipo, como<texto>(e)->n_tramos); break;
    case reg_nombre: r = nuevo_nombre(); break;
    case reg_comprop: r = nuevo_comprop(); break;
    case reg_conica: r = nuevo_conica(); break;
    case reg_parametro: r = nuevo_parametro(); break;
    case reg_boton: r = nuevo_boton(como<boton>(e)->n_elementos); break;
    case reg_imagen: r = nuevo_imagen(); break;
  }
  // A font is allocated only when e has one, since copia_datos copies a font only if both sides
  // own one.
  r->fuente = e->fuente ? new tFont : nullptr;
  // The new record must not look bound to e's parents; the num_ fields copied later say what to
  // link.
  r->padre1 = r->padre2 = r->padre3 = nullptr;
  r->colorpar = nullptr;
  r->etiqueta = nullptr;
  r->seleccionado = 0;
  return r;
}

// Copies the fields all records share, and serves for sub-elements too. The links (sig, the
// parents, colorpar, etiqueta), marca and registro are left as the destination has them, so it can
// be called on an element already in a list.
void copia_campos(const elem* s, elem* d) {
  d->tipo = s->tipo;
  d->numero = s->numero;
  d->num_padre1 = s->num_padre1;
  d->num_padre2 = s->num_padre2;
  d->num_padre3 = s->num_padre3;
  d->num_colorpar = s->num_colorpar;
  d->modo_colorpar = s->modo_colorpar;
  d->x = s->x;
  d->y = s->y;
  d->x2 = s->x2;
  d->y2 = s->y2;
  d->definido = s->definido;
  d->visible = s->visible;
  d->subtipo = s->subtipo;
  d->subtipo2 = s->subtipo2;
  d->subtipo3 = s->subtipo3;
  d->decimales = s->decimales;
  d->color = s->color;
  d->estilo = s->estilo;
  d->seleccionado = 0;
}

namespace {

// Copies n entries of a source array into the destination's own array; the
// destination was sized from the same count, but never trust that blindly.
template <class T> void copia_n(const std::vector<T>& src, std::vector<T>& dst, int n) {
  // A negative n becomes 0 before the cast, which would otherwise turn it into a huge size. With n
  // = 5, five source entries and room for three, three are copied; with n = -1, none.
  size_t m = std::min({static_cast<size_t>(n < 0 ? 0 : n), src.size(), dst.size()});
  std::copy_n(src.begin(), m, dst.begin());
}

}  // namespace

void copia_datos(const elem* s, elem* d) {
  copia_campos(s, d);
  if (s->fuente && d->fuente) copia_tFont(*d->fuente, *s->fuente);
  // With different record kinds the casts below would be wrong, so only the shared fields and the
  // font are copied.
  if (s->registro != d->registro) return;
  switch (s->registro) {
    case reg_elem:
      break;
    case reg_poligono: {
      const poligono* ps = como<poligono>(s);
      poligono* pd = como<poligono>(d);
      // One entry of lados is held back from the count: with a size of 5, at most 4 sides are
      // kept.
      pd->n_lados = std::min<int32_t>(ps->n_lados, static_cast<int32_t>(pd->lados.size()) - 1);
      for (int i = 0; i < pd->n_lados; ++i) copia_campos(&ps->lados[static_cast<size_t>(i)], &pd->lados[static_cast<size_t>(i)]);
      break;
    }
    case reg_conica: {
      const conica* cs = como<conica>(s);
      conica* cd = como<conica>(d);
      // Only the numbers are copied; the pointers in puntos5 are left for the relinking.
      for (int i = 0; i < 5; ++i) cd->num_puntos5[i] = cs->num_puntos5[i];
      break;
    }
    case reg_curva: {
      const curva* cs = como<curva>(s);
      curva* cd = como<curva>(d);
      // Only the counts are carried over, limited to the room in d; the samples themselves are not
      // copied.
      cd->n_muestras = std::min<int32_t>(cs->n_muestras, static_cast<int32_t>(cd->muestras.size()));
      cd->n_calculadas = cd->n_muestras;
      break;
    }
    case reg_ejes: {
      const ejes* as = como<ejes>(s);
      ejes* ad = como<ejes>(d);
      ad->unidad_x = as->unidad_x;
      ad->unidad_y = as->unidad_y;
      // Each axes element keeps its own two axis records, so their fields are copied and the
      // pointers stay apart.
      copia_campos(as->eje_x, ad->eje_x);
      copia_campos(as->eje_y, ad->eje_y);
      break;
    }
    case reg_coordenadas: {
      const coordenadas* cs = como<coordenadas>(s);
      coordenadas* cd = como<coordenadas>(d);
      copia_campos(cs->coord_x, cd->coord_x);
      copia_campos(cs->coord_y, cd->coord_y);
      break;
    }
    case reg_tabla: {
      const tabla* ts = como<tabla>(s);
      tabla* td = como<tabla>(d);
      td->n_columnas = std::min<int32_t>(ts->n_columnas, static_cast<int32_t>(td->columnas.size()));
      td->n_filas = ts->n_filas;
      copia_n(ts->num_columnas, td->num_columnas, td->n_columnas);
      // The row count is limited to filas_tabla because each column occupies that many entries; a
      // larger one would run into the next column.
      int filas = std::clamp(ts->n_filas, 0, filas_tabla);
      for (int c = 0; c < td->n_columnas; ++c)
        for (int r = 0; r < filas; ++r) {
          // Values are stored column by column: column 2, row 3 stands at 2 * filas_tabla + 3.
          size_t i = static_cast<size_t>(c) * filas_tabla + static_cast<size_t>(r);
          if (i < ts->valores.size() && i < td->valores.size()) td->valores[i] = ts->valores[i];
        }
      break;
    }
    case reg_funcion: {
      const funcion* fs = como<funcion>(s);
      funcion* fd = como<funcion>(d);
      fd->expresion = fs->expresion;
      fd->n_celdas = fs->n_celdas;
      fd->n_variables = fs->n_variables;
      fd->n_referencias = fs->n_referencias;
      fd->long_codigo = fs->long_codigo;
      copia_n(fs->codigo, fd->codigo, fs->long_codigo);
      copia_n(fs->celdas, fd->celdas, fs->n_celdas);
      copia_n(fs->num_referencias, fd->num_referencias, fs->n_referencias);
      break;
    }
    case reg_boton: {
      const boton* bs = como<boton>(s);
      boton* bd = como<boton>(d);
      bd->rotulo = bs->rotulo;
      bd->n_elementos = std::min<int32_t>(bs->n_elementos, static_cast<int32_t>(bd->elementos.size()));
      copia_n(bs->num_elementos, bd->num_elementos, bd->n_elementos);
      copia_n(bs->ocultos, bd->ocultos, bd->n_elementos);
      break;
    }
    case reg_imagen:
      // The picture is assigned into d's existing bitmap object; taking the pointer would make two
      // elements share one.
      como<imagen>(d)->bitmap->Assign(*como<imagen>(s)->bitmap);
      break;
    case reg_parametro:
      como<parametro>(d)->minimo = como<parametro>(s)->minimo;
      como<parametro>(d)->maximo = como<parametro>(s)->maximo;
      break;
    case reg_ecuacion:
      como<ecuacion>(d)->posicion = como<ecuacion>(s)->posicion;
      como<ecuacion>(d)->texto_ecuacion = como<ecuacion>(s)->texto_ecuacion;
      break;
    case reg_texto: {
      const texto* ts = como<texto>(s);
      texto* td = como<texto>(d);
      td->n_tramos = std::min<int32_t>(ts->n_tramos, static_cast<int32_t>(td->tramos.size()));
      copia_tFont(*td->fuente_base, *ts->fuente_base);
      copia_n(ts->lineas, td->lineas, s->subtipo);
      for (int i = 0; i < td->n_tramos; ++i) {
        td->tramos[static_cast<size_t>(i)].n = ts->tramos[static_cast<size_t>(i)].n;
        copia_tFont(td->tramos[static_cast<size_t>(i)].fuente, ts->tramos[static_cast<size_t>(i)].fuente);
      }
      break;
    }
    case reg_nombre: {
      const nombre* ns = como<nombre>(s);
      nombre* nd = como<nombre>(d);
      nd->texto_nombre = ns->texto_nombre;
      nd->dx = ns->dx;
      nd->dy = ns->dy;
      nd->ancla_x = ns->ancla_x;
      nd->ancla_y = ns->ancla_y;
      break;
    }
    case reg_comprop:
      como<comprop>(d)->texto_si = como<comprop>(s)->texto_si;
      como<comprop>(d)->texto_no = como<comprop>(s)->texto_no;
      break;
  }
}

namespace {
// A sub-element starts with its owner's colour and style, visible, with no label and no colour
// source. The parent link to the owner is not set here.
void inicia_sub(elem* sub, const elem* dueno, tipo_elemento tipo) {
  sub->tipo = tipo;
  sub->color = dueno->color;
  sub->estilo = dueno->estilo;
  sub->visible = 1;
  sub->etiqueta = nullptr;
  sub->colorpar = nullptr;
}
}  // namespace

// Sides get the same start as other sub-elements except that visible is left alone. The size of
// lados also bounds the loop, so a count larger than the array does no harm.
void inicia_lados(poligono* p) {
  for (int i = 0; i < p->n_lados && static_cast<size_t>(i) < p->lados.size(); ++i) {
    elem& l = p->lados[static_cast<size_t>(i)];
    l.tipo = k_lado_poligono;
    l.color = p->color;
    l.estilo = p->estilo;
    l.etiqueta = nullptr;
    l.colorpar = nullptr;
  }
}

void inicia_ejes(ejes* a) {
  inicia_sub(a->eje_x, a, k_eje_x);
  inicia_sub(a->eje_y, a, k_eje_y);
}

void inicia_coordenadas(coordenadas* c) {
  inicia_sub(c->coord_x, c, k_coordenada_x);
  inicia_sub(c->coord_y, c, k_coordenada_y);
}

// A locus that traces another locus may go down to 5 samples instead of 10, since each of its
// steps can require a full sweep of the inner one.
int minimo_puntos_lugar(const curva* c) {
  return (c->padre1 && c->padre1->tipo == k_lugar_geometrico) ? 5 : 10;
}

// The request is brought into range first: 3 becomes 10 for an ordinary locus and 5 for a nested
// one, and 20000 becomes 10000. If the result equals the present count nothing is recalculated.
void cambia_puntos_lugar(curva* c, int n) {
  int v = std::min(std::max(n, minimo_puntos_lugar(c)), 10000);
  if (v == c->n_muestras) return;
  c->n_muestras = v;
  c->dimensiona(v);
  // After resizing, no sample counts as calculated until recalcula has run, so this reset must
  // precede it.
  c->n_calculadas = 0;
  recalcula(c);
}

// Accepts null. It does not take e out of its list, so the caller must read e->sig beforehand and
// repair the neighbouring links.
void libera_elemento(elem* e) {
  if (!e) return;
  // Whatever frees an element (a deletion, a list put away or replaced, a
  // document closed) comes here, so the holders of element pointers
  // outside the lists (the hover, the picks, the calculator's lists) drop
  // it here, once for every path.
  olvida_elemento(e);
  // Deletion goes through the concrete type, so that the destructor of the actual record runs.
  switch (e->registro) {
    case reg_elem: delete e; return;
    case reg_poligono: libera_poligono(como<poligono>(e)); return;
    case reg_curva: libera_lugar(como<curva>(e)); return;
    case reg_funcion: delete como<funcion>(e); return;
    case reg_tabla: libera_tabla(como<tabla>(e)); return;
    case reg_ejes: libera_ejes(como<ejes>(e)); return;
    case reg_coordenadas: libera_coordenadas(como<coordenadas>(e)); return;
    case reg_ecuacion: delete como<ecuacion>(e); return;
    case reg_texto: libera_texto(como<texto>(e)); return;
    case reg_nombre: delete como<nombre>(e); return;
    case reg_comprop: delete como<comprop>(e); return;
    case reg_conica: delete como<conica>(e); return;
    case reg_parametro: delete como<parametro>(e); return;
    case reg_boton: delete como<boton>(e); return;
    case reg_imagen: libera_bitmap(como<imagen>(e)); return;
  }
}

// Calling one of these directly skips olvida_elemento, so outside holders would keep the dead
// pointer; general code should free through libera_elemento.
void libera_poligono(poligono* p) { delete p; }
void libera_lugar(curva* c) { delete c; }
void libera_ejes(ejes* a) { delete a; }
void libera_coordenadas(coordenadas* c) { delete c; }
void libera_tabla(tabla* t) { delete t; }
void libera_texto(texto* t) { delete t; }
void libera_bitmap(imagen* i) { delete i; }

// Clears the pressed button without comparing it to this one, and does so on every path that
// destroys a boton.
boton::~boton() { boton_pulsado = nullptr; }

void libera_lista_elementos(elem* head) {
  while (head) {
    // The link has to be read before the element holding it is freed.
    elem* sig = head->sig;
    try {
      libera_elemento(head);
    } catch (...) {
      // One element that fails to free must not leave the rest of the list.
    }
    head = sig;
  }
}

// Frees the whole list and leaves both ends null, ready for new elements to be appended. Head and
// tail must belong to the same list, as only head is walked.
void borra_elementos(elem*& head, elem*& tail) {
  libera_lista_elementos(head);
  head = tail = nullptr;
  // A null first entry is enough to empty these lists; their remaining entries are not cleared.
  lista_param_calc[0] = nullptr;
  lista_func_calc[0] = nullptr;
}

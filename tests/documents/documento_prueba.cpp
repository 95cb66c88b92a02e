/*
 * Builds the document that the undo and file tests work on, and owns its lifetime. The constructor
 * of documento_prueba makes a new document current, and llena_documento_completo then fills
 * whichever document is current. Each list element passes through prepara, which stamps it with
 * values taken from a running counter and hands it to anade to be linked at the tail. Elements are
 * created after their parents, so list order is also dependency order. Colour sources, traces,
 * animations and macros are attached once the elements exist.
 */
#include "documento_prueba.h"

#include <QImage>
#include <cmath>
#include <limits>

#include "documents/ficheros.h"
#include "kernel/elementos.h"
#include "kernel/memoria.h"
#include "platform/mapa_bits.h"

// Slot 0 and doc_actual point at the same document, since the helpers below reach it only through
// doc_actual. What both held before is overwritten and not restored.
documento_prueba::documento_prueba() : d(new Documento_orva) {
  documentos[0] = d;
  documentos[1] = nullptr;
  doc_actual = d;
}

// The lists and macros are freed first because their heads live inside the document. The undo
// snapshot is a list of its own and needs its own release. A test that puts a second document in
// slot 1 must free that one itself.
documento_prueba::~documento_prueba() {
  libera_lista_elementos(d->primero());
  libera_lista_elementos(d->lista_deshacer.primero);
  libera_macros_doc(d);
  delete d;
  documentos[0] = nullptr;
  doc_actual = nullptr;
}

// The pointers still belong to the list, so the vector is good only while the elements live. A
// null head gives an empty vector.
std::vector<elem*> elementos_de(elem* head) {
  std::vector<elem*> v;
  for (; head; head = head->sig) v.push_back(head);
  return v;
}

namespace {

// Never reset, so it runs on from one document to the next in the same process. Two filled
// documents therefore hold different values, and a test must compare a document with its own
// earlier bytes.
int serie = 0;

// Appends in constant time through the tail pointer. In an empty list the element becomes both
// head and tail.
elem* anade(elem* e) {
  Documento_orva* d = doc_actual;
  e->sig = nullptr;
  if (d->ultimo()) d->ultimo()->sig = e; else d->primero() = e;
  d->ultimo() = e;
  return e;
}

// Gives a record recognisable values and, when its class shows a text, a font.
elem* prepara(elem* e, int32_t t, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr) {
  // Counted before use, so the first element gets 1: x = 1.25, y = -0.5, x2 = 1.125, y2 = 0.25.
  // The remainders below vary the small fields from one element to the next; every third element,
  // for example, is not visible.
  ++serie;
  e->tipo = static_cast<tipo_elemento>(t);
  e->padre1 = p1;
  e->padre2 = p2;
  e->padre3 = p3;
  e->x = serie * 1.25;
  e->y = -serie * 0.5;
  e->x2 = serie + 0.125;
  e->y2 = 1.0 / (serie + 3);
  e->definido = serie % 2;
  e->visible = serie % 3 == 0 ? 0 : 1;
  e->subtipo = serie % 7;
  e->subtipo2 = -serie;
  e->subtipo3 = serie % 4;
  e->decimales = serie % 6;
  e->color = 0x010203 * serie;
  e->estilo = serie % 5 - 1;
  e->modo_colorpar = serie % 3;
  if (tiene_texto(e)) e->fuente = new tFont{"Courier New", 0x00AA00 + serie, 8 + serie % 5, serie % 2, 1, 0, serie % 2};
  return anade(e);
}

// Enough for kinds that need only parents and the common fields. Kinds with arrays or parts of
// their own are built by their own nuevo_ function, filled, and then passed to prepara.
elem* nuevo(int32_t t, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr) {
  return prepara(nuevo_de_tipo(t), t, p1, p2, p3);
}

// The three sizes come from the arguments, and the counts are stored beside the arrays they
// describe. Cells get -0.25, 1.25, 2.75 and so on. It joins the list last, after the elements it
// refers to.
funcion* nueva_funcion(int32_t t, std::vector<elem*> refs, std::vector<int32_t> codigo, int celdas, const char* texto) {
  funcion* g = nuevo_funcion(static_cast<int>(refs.size()), celdas, static_cast<int>(codigo.size()));
  g->n_referencias = static_cast<int32_t>(refs.size());
  g->n_celdas = celdas;
  g->long_codigo = static_cast<int32_t>(codigo.size());
  g->codigo = codigo;
  g->referencias = refs;
  for (int i = 0; i < celdas; ++i) g->celdas[static_cast<size_t>(i)] = i * 1.5 - 0.25;
  g->expresion = texto;
  prepara(g, t);
  return g;
}

}  // namespace

void llena_documento_completo() {
  Documento_orva* d = doc_actual;
  d->color_fondo = 0x00F0E0D0;
  d->unidad_long = 2;
  d->unidad_ang = 0;
  // Must not be zero, because the reader refuses a document with zero pixels per unit.
  d->pixeles_unidad = 37;
  d->sistema_coord = 1;
  d->ventana[0] = -412.5;
  d->ventana[1] = 301.75;

  elem* a = nuevo(k_punto_libre);
  elem* b = nuevo(k_punto_libre);
  elem* c = nuevo(k_punto_libre);
  elem* p4 = nuevo(k_punto_libre);
  elem* p5 = nuevo(k_punto_libre);
  elem* seg = nuevo(k_segmento, a, b);
  elem* recta = nuevo(k_recta_por_2_puntos, a, b);
  nuevo(k_recta_por_punto, a);
  nuevo(k_semirecta_por_punto, a);
  nuevo(k_semirecta_por_2_puntos, a, b);
  nuevo(k_recta_paralela, recta, c);
  nuevo(k_recta_perpendicular, seg, c);
  nuevo(k_bisectriz, a, b, c);
  nuevo(k_mediatriz, a, b);

  // The sides are stored inside the polygon and never go through anade, so they are not list
  // elements. The modulo closes the figure: side 2 runs from c back to a.
  poligono* pol = nuevo_poligono(3);
  pol->n_lados = 3;
  elem* v[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    elem& l = pol->lados[static_cast<size_t>(i)];
    l.padre1 = v[i];
    l.padre2 = v[(i + 1) % 3];
    l.padre3 = pol;
    l.x = i + 0.75;
  }
  prepara(pol, k_poligono);
  inicia_lados(pol);

  nuevo(k_circunferencia_centro, a);
  elem* circ = nuevo(k_circunferencia_centro_punto, a, b);
  nuevo(k_circunferencia_radio_centro, a, b, c);
  elem* arco = nuevo(k_arco_3_puntos, a, b, c);
  nuevo(k_angulo, a, b, c);
  elem* en_seg = nuevo(k_punto_en_elemento, seg);
  nuevo(k_punto_interseccion, recta, circ);
  nuevo(k_punto_simetria_central, a, b);
  elem* medio = nuevo(k_punto_medio, a, en_seg);
  elem* dist = nuevo(k_distancia_puntos, a, b);
  nuevo(k_distancia_punto_recta, a, recta);
  nuevo(k_longitud_segmento, seg);
  nuevo(k_longitud_circunferencia, circ);
  nuevo(k_longitud_arco, arco);
  nuevo(k_perimetro_poligono, pol);
  nuevo(k_area_circunferencia, circ);
  nuevo(k_area_poligono, pol);
  nuevo(k_valor_angulo, a, b, c);
  nuevo(k_pendiente, recta);
  nuevo(k_proporcion, a, b, c);
  nuevo(k_punto_simetria_axial, a, recta);
  nuevo(k_punto_traslacion, a, b, c);
  nuevo(k_punto_giro, a, b, dist);
  nuevo(k_punto_homotetico, a, b, dist);
  nuevo(k_punto_inverso, circ, a);
  nuevo(k_punto_desplazado, a, recta, dist);
  nuevo(k_vector, a, b);
  nuevo(k_vertice_poligono_regular, a, b);

  parametro* par = nuevo_parametro();
  par->minimo = -3.5;
  par->maximo = 7.25;
  prepara(par, k_parametro);

  // A+B; X*A; A+F1(A): variables first, then the functions they call.
  nueva_funcion(k_calculo, {dist, par}, {-1, -2, 43, 0}, 4, "A+B");
  // The code is in postfix order, operands before their operator: 42 and 43 are the character
  // codes of * and +. The next one, A+F1(A), pushes A twice, calls F1 on the second and then adds.
  funcion* fun = nueva_funcion(k_funcion, {par}, {-1001, -1, 42, 0}, 2, "X*A");
  nueva_funcion(k_calculo, {par, fun}, {-1, -1, 1001, 43, 0}, 3, "A+F1(A)");

  tabla* t = nuevo_tabla(2);
  t->n_columnas = 2;
  t->n_filas = 3;
  t->columnas = {dist, par};
  for (int r = 0; r < 3; ++r) {
    t->valores[static_cast<size_t>(r)] = r * 2.5;
    // Values lie column by column, filas_tabla apart whatever the number of rows in use. The
    // second column holds 0, infinity and -2, so a non-finite value goes through the file too.
    t->valores[filas_tabla + static_cast<size_t>(r)] = r == 1 ? std::numeric_limits<double>::infinity() : -r;
  }
  prepara(t, k_tabla);

  ejes* ej = nuevo_ejes();
  ej->unidad_x = 41.5;
  ej->unidad_y = 39.0;
  ej->eje_x->padre1 = ej->eje_y->padre1 = a;
  ej->eje_x->padre2 = ej->eje_y->padre2 = ej;
  prepara(ej, k_ejes_coordenadas, a);
  inicia_ejes(ej);

  coordenadas* co = nuevo_coordenadas();
  co->coord_x->padre1 = co->coord_y->padre1 = b;
  co->coord_x->padre2 = co->coord_y->padre2 = co;
  prepara(co, k_coordenadas_punto, b, ej);
  inicia_coordenadas(co);
  // Set after inicia_coordenadas, so that con_valor stands whatever that call leaves there.
  co->coord_x->subtipo = co->coord_y->subtipo = con_valor;

  for (int32_t k : {k_ecuacion_recta, k_ecuacion_circunferencia}) {
    ecuacion* q = nuevo_ecuacion();
    q->posicion = 0.375;
    q->texto_ecuacion = "y = 2x + 1";
    prepara(q, k, k == k_ecuacion_recta ? recta : circ, ej);
  }

  // The five points go in puntos5, so prepara gets no parents.
  conica* cn = nuevo_conica();
  elem* cinco[5] = {a, b, c, p4, p5};
  for (int i = 0; i < 5; ++i) cn->puntos5[i] = cinco[i];
  prepara(cn, k_conica_5_puntos);
  ecuacion* qc = nuevo_ecuacion();
  // Texts are single bytes of the Windows code page, not UTF-8: B2 is the superscript two.
  qc->texto_ecuacion = "x\xB2 + y\xB2 = 1";
  prepara(qc, k_ecuacion_conica, cn, ej);

  texto* tx = nuevo_texto(3, 2);
  tx->lineas = {"Primera l\xEDnea", " ", "tercera"};
  *tx->fuente_base = tFont{"Times New Roman", 0x000080, 14, 0, 1, 0, 0};
  tx->n_tramos = 2;
  tx->tramos[0] = FWordTxt{10, tFont{"Arial", 0xFF, 12, 1, 0, 0, 0}};
  tx->tramos[1] = FWordTxt{13, tFont{"Arial", 0xFF00, 9, 0, 0, 1, 1}};
  prepara(tx, k_texto);
  // Has to follow prepara, which writes its own subtipo from the counter.
  tx->subtipo = 3;

  nombre* nm = nuevo_nombre();
  nm->texto_nombre = "A\xF1";
  nm->dx = 4.5;
  nm->dy = -6.0;
  nm->ancla_x = 10.0;
  nm->ancla_y = 20.0;
  prepara(nm, k_nombre, a);
  // The link runs both ways: the name has the point as its parent, and the point has the name as
  // its label.
  a->etiqueta = nm;

  nuevo(k_punto_con_coordenadas, dist, par, ej);
  // Relies on the checker kinds being consecutive and in this order. Those up to perpendicularity
  // take two lines, membership takes a point and a circle, and the rest take three points.
  for (int32_t k = k_comprobador_paralelismo; k <= k_comprobador_alineacion; ++k) {
    comprop* cp = nuevo_comprop();
    cp->texto_si = "s\xED";
    cp->texto_no = "no";
    if (k <= k_comprobador_perpendicularidad) prepara(cp, k, recta, seg);
    else if (k == k_comprobador_pertenencia) prepara(cp, k, a, circ);
    else prepara(cp, k, a, b, c);
  }

  nuevo(k_punto_representado, ej);
  elem* cuad = nuevo(k_cuadricula, ej);
  nuevo(k_punto_en_cuadricula, cuad);

  curva* graf = nuevo_curva(80);
  graf->n_muestras = 80;
  prepara(graf, k_representacion_funcion, fun, ej);
  curva* lugar = nuevo_curva(100);
  lugar->n_muestras = 100;
  // medio was built on en_seg, so it has a path to trace as en_seg moves along the segment.
  prepara(lugar, k_lugar_geometrico, medio, en_seg);

  boton* bo = nuevo_boton(2);
  bo->n_elementos = 2;
  bo->elementos = {seg, circ};
  bo->ocultos = {0, 1};
  bo->rotulo = "Ver";
  prepara(bo, k_boton_ocultar_ver);
  boton* bm = nuevo_boton(2);
  bm->n_elementos = 2;
  bm->elementos = {en_seg, medio};
  bm->rotulo = "Mover";
  prepara(bm, k_boton_movimiento);

  imagen* im = nuevo_imagen();
  // The size matters to the file limit tests, which look for this picture as a 102-byte BMP: a
  // 54-byte head and 3 rows of 15 bytes padded to 16.
  QImage q(5, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) q.setPixel(x, y, qRgb(40 * x, 70 * y, 200));
  im->bitmap->imagen() = q;
  prepara(im, k_bitmap, a);

  // The colour source may stand after the element it colours.
  seg->colorpar = dist;
  circ->colorpar = par;

  // The undo tests need a first trace and a first animation, and delete both. Here en_seg is both,
  // so its removal touches the two lists at once.
  d->lista_trazas[0] = en_seg;
  d->lista_trazas[1] = circ;
  d->lista_trazas[2] = nullptr;
  d->animaciones[0] = animacion{en_seg, 1, 0, 40};
  d->animaciones[1] = animacion{par, 0, 1, 15};
  d->animaciones[2] = animacion{};

  // Two macros in number form: numbers 0 and 1 name the initials.
  macro& m1 = d->macros[0];
  m1.n_iniciales = 2;
  m1.clases = {clase_punto, clase_punto};
  m1.nombre_macro = "Punto medio";
  m1.n_lineas = 2;
  m1.lineas_macro = {"Dos puntos", "y su punto medio"};
  // Macro elements skip prepara: they belong to the macro's list, not the document's, and name
  // their parents by number instead of by pointer. The midpoint is number 2 with parents 0 and 1,
  // and its name is number 3 with parent 2.
  elem* mm = nuevo_de_tipo(k_punto_medio);
  mm->tipo = k_punto_medio;
  mm->numero = 2;
  mm->num_padre1 = 0;
  mm->num_padre2 = 1;
  nombre* ml = nuevo_nombre();
  ml->tipo = k_nombre;
  ml->numero = 3;
  ml->num_padre1 = 2;
  ml->fuente = new tFont{"Arial", 0, 10, 0, 0, 0, 0};
  ml->texto_nombre = "M";
  mm->sig = ml;
  m1.lista = mm;
  macro& m2 = d->macros[1];
  m2.n_iniciales = 1;
  m2.clases = {clase_segmento};
  m2.nombre_macro = "Longitud";
  elem* ll = nuevo_de_tipo(k_longitud_segmento);
  ll->tipo = k_longitud_segmento;
  ll->numero = 3;
  ll->num_padre1 = 0;
  ll->fuente = new tFont{"Arial", 5, 11, 1, 1, 1, 1};
  m2.lista = ll;
}

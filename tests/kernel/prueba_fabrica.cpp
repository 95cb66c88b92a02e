// The element factory: defaults, per-kind set-up, the template afterwards.
#include <cmath>
#include <cstring>
#include <limits>

#include "documento_prueba.h"
#include "kernel/expresiones.h"
#include "kernel/recalculo.h"
#include "kernel/unidades.h"
#include "platform/colores.h"

namespace {

// Gives each class its own colour, and names and numbers different font colours, so that an
// element which took its defaults from the wrong place shows it. The styles run from 1 to 3 and
// repeat, which makes the colour the sharper check.
class Fabrica : public DocumentoPrueba {
 protected:
  void SetUp() override {
    DocumentoPrueba::SetUp();
    for (int c = 0; c < num_clases; ++c) {
      datos.color_clase[c] = 0x100 + c;
      datos.estilo_clase[c] = 1 + c % 3;
    }
    datos.fuente_nombres.Color = 0x111111;
    datos.fuente_numeros.Color = 0x222222;
    datos.fuente_numeros.Name = "Courier New";
    datos.num_decimales = 4;
  }
};

TEST_F(Fabrica, AnadeAlFinalConLosValoresPorOmision) {
  elem* a = punto_libre(1.5, -2.5);
  // Checked after the first element, so a single creation is enough to mark the document as
  // changed.
  EXPECT_EQ(doc.modificado, 1);
  elem* b = punto_libre(3, 4);
  elem* s = crea(k_segmento, a, b);
  EXPECT_EQ(doc.lista_elementos.primero, a);
  EXPECT_EQ(doc.lista_elementos.ultimo, s);
  EXPECT_EQ(s->sig, nullptr);
  EXPECT_EQ(a->x, 1.5);
  EXPECT_EQ(a->y, -2.5);
  EXPECT_EQ(s->padre1, a);
  EXPECT_EQ(s->padre2, b);
  EXPECT_EQ(s->color, 0x100 + clase_segmento);
  EXPECT_EQ(s->estilo, 1 + clase_segmento % 3);
  EXPECT_EQ(s->decimales, 4);
  EXPECT_EQ(s->fuente, nullptr);
  EXPECT_EQ(s->definido, 1);
  EXPECT_EQ(s->visible, 1);
  EXPECT_EQ(invariantes(), "");
}

// elem_nuevo is a shared template: its fields pass to the created element, as the subtipo of 3
// shows, and are then reset so that they cannot leak into the next one. The reset value is -1 for
// subtipo and estilo and 0 for the coordinates. The kind is kept.
TEST_F(Fabrica, LaPlantillaQuedaLimpiaPeroConservaSuTipo) {
  elem* a = punto_libre(0, 0);
  elem_nuevo->x2 = 7;
  elem_nuevo->y2 = 8;
  elem_nuevo->subtipo = 3;
  elem_nuevo->estilo = 2;
  crea(k_recta_por_punto, a);
  EXPECT_EQ(elem_nuevo->tipo, k_recta_por_punto);
  EXPECT_EQ(elem_nuevo->padre1, nullptr);
  EXPECT_EQ(elem_nuevo->x2, 0.0);
  EXPECT_EQ(elem_nuevo->y2, 0.0);
  EXPECT_EQ(elem_nuevo->subtipo, -1);
  EXPECT_EQ(elem_nuevo->estilo, -1);
  EXPECT_EQ(doc.lista_elementos.ultimo->subtipo, 3);
}

TEST_F(Fabrica, ConColorNuevoSoloLosTiposSinColorPropio) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(1, 0);
  elem* c = punto_libre(0, 1);
  elem* p4 = punto_libre(2, 2);
  elem* p5 = punto_libre(3, 1);
  elem* grid = nullptr;
  // Switched on after the free points exist, so it affects just the elements created from here on.
  datos.color_nuevos = 1;
  datos.color_actual = 0x0000FF;
  struct caso {
    const char* que;
    elem* e;
    int32_t color;
  };
  elem* s = crea(k_segmento, a, b);
  elem* ax = crea(k_ejes_coordenadas, a);
  grid = crea(k_cuadricula, ax);
  elem* gp = crea(k_punto_en_cuadricula, grid);
  // The elements are created while the table is being initialised, in row order. Of these rows
  // only the segment takes the current colour; the others keep a class colour, a font colour or a
  // fixed one.
  const caso casos[] = {
      {"segment", s, 0x0000FF},
      {"conic", crea(k_conica_5_puntos, nullptr, nullptr, nullptr, {a, b, c, p4, p5}), 0x100 + clase_circunferencia},
      {"grid locus", crea(k_lugar_geometrico, c, gp), 0x100 + clase_punto},
      {"grid", grid, plataforma::rgb(0, 128, 192)},
      {"picture", crea(k_bitmap), 0x100 + clase_punto},
      {"button", crea(k_boton_ocultar_ver, nullptr, nullptr, nullptr, {s}), 0},
      {"label", crea(k_nombre, a), 0x111111},
      {"measure", crea(k_longitud_segmento, s), 0x222222},
      {"equation", crea(k_ecuacion_recta, s), 0x222222},
      {"coordinates", crea(k_coordenadas_punto, a), 0x222222},
      {"check", crea(k_comprobador_paralelismo, s, s), 0x222222},
      {"parameter", crea(k_parametro), 0x222222},
      {"calculation", calculo({}), 0x222222},
  };
  for (const caso& k : casos) EXPECT_EQ(k.e->color, k.color) << k.que;
  EXPECT_EQ(grid->estilo, 1);
  EXPECT_EQ(invariantes(), "");
}

// Names and numbers take their fonts from different settings, told apart here by colour. An
// element without text, such as the point, has no font at all, so code that reads fuente must
// allow for null.
TEST_F(Fabrica, LosObjetosDeTextoLlevanFuenteYEstiloMenosUno) {
  elem* a = punto_libre(0, 0);
  elem* n = crea(k_nombre, a);
  elem* c = crea(k_coordenadas_punto, a);
  ASSERT_NE(n->fuente, nullptr);
  ASSERT_NE(c->fuente, nullptr);
  EXPECT_EQ(n->fuente->color, 0x111111);
  EXPECT_EQ(c->fuente->name, "Courier New");
  EXPECT_EQ(n->estilo, -1);
  EXPECT_EQ(a->fuente, nullptr);
}

TEST_F(Fabrica, UnPoligonoCierraSuUltimoLado) {
  elem* v[4] = {punto_libre(0, 0), punto_libre(4, 0), punto_libre(4, 4), punto_libre(0, 4)};
  poligono* p = como<poligono>(crea(k_poligono, nullptr, nullptr, nullptr, {v[0], v[1], v[2], v[3]}));
  ASSERT_EQ(p->n_lados, 4);
  // There is room for at least one side more than the polygon has.
  ASSERT_GE(p->lados.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    const elem& l = p->lados[static_cast<size_t>(i)];
    EXPECT_EQ(l.tipo, k_lado_poligono);
    EXPECT_EQ(l.padre1, v[i]);
    // The last side returns to the first vertex: for i = 3, (3 + 1) % 4 = 0. padre3 of each side
    // leads back to the polygon that contains it.
    EXPECT_EQ(l.padre2, v[(i + 1) % 4]);
    EXPECT_EQ(l.padre3, p);
    EXPECT_EQ(l.color, p->color);
  }
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Fabrica, UnCalculoCopiaElCodigoConSuTerminador) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(3, 4);
  elem* d = crea(k_distancia_puntos, a, b);
  elem* g = crea(k_parametro);
  // A calculation receives nothing through the arguments of crea. Its references, code, text and
  // function type are read from these globals, so they must be filled before the call.
  lista_param_calc[0] = d;
  lista_param_calc[1] = g;
  lista_param_calc[2] = nullptr;
  const int32_t codigo[] = {1001, 1002, 7, 0};
  std::memcpy(codigo_postfijo, codigo, sizeof codigo);
  texto_ed_expr = "a + 2";
  tipo_funcion = 0;
  funcion* f = como<funcion>(crea(k_calculo));
  // The length counts the closing 0: three words and the terminator make 4.
  EXPECT_EQ(f->long_codigo, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f->codigo[static_cast<size_t>(i)], codigo[i]);
  EXPECT_EQ(f->n_variables, 2);
  EXPECT_EQ(f->n_referencias, 2);
  EXPECT_EQ(f->referencias[0], d);
  EXPECT_EQ(f->referencias[1], g);
  EXPECT_EQ(f->expresion, "a + 2");
  // Cell 0 is for the result, cells 1 and 2 for the references, and cell 3 holds the literal 2 of
  // the expression.
  ASSERT_EQ(f->n_celdas, 4);  // result, two references, one literal
  EXPECT_EQ(f->celdas[3], 2.0);
  EXPECT_EQ(f->subtipo3, dimension_medida(f));
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Fabrica, UnCodigoSinTerminadorNoSeLeeMasAllaDelArreglo) {
  // With no 0 anywhere in the array, the search for the terminator has to stop by length.
  for (int32_t& w : codigo_postfijo) w = 5;
  funcion* f = como<funcion>(crea(k_calculo));
  EXPECT_EQ(f->long_codigo, cap_codigo + 1);
}

// The range reaches 10 to each side of the value and then drops the decimals. For 3.7 the ends are
// -6.3 and 13.7, which become -6 and 13; rounding down would have given -7.
TEST_F(Fabrica, ElRangoDeUnParametroSeTruncaHaciaCero) {
  struct caso {
    double valor, minimo, maximo;
  };
  for (const caso k : {caso{3.7, -6, 13}, caso{-3.7, -13, 6}, caso{0, -10, 10}}) {
    valor_resultado = k.valor;
    parametro* p = como<parametro>(crea(k_parametro));
    EXPECT_EQ(p->x, k.valor);
    EXPECT_EQ(p->minimo, k.minimo) << k.valor;
    EXPECT_EQ(p->maximo, k.maximo) << k.valor;
    EXPECT_EQ(p->subtipo, con_valor);
  }
}

// Outside the intersection tool the template's subtipo is kept as it stands. subtipo2 survives
// next to 42 but is cleared next to 7. In the tool, the 1 is replaced by what tipo_interseccion
// finds for the two parents.
TEST_F(Fabrica, LaInterseccionSoloSeReclasificaEnSuHerramienta) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(1, 0);
  elem* r = crea(k_recta_por_2_puntos, a, b);
  elem* c = crea(k_circunferencia_centro_punto, a, b);
  elem_nuevo->subtipo = 42;
  elem_nuevo->subtipo2 = 3;
  elem* p = crea(k_punto_interseccion, r, c);
  EXPECT_EQ(p->subtipo, 42);
  EXPECT_EQ(p->subtipo2, 3);
  elem_nuevo->subtipo = 7;
  elem_nuevo->subtipo2 = 3;
  p = crea(k_punto_interseccion, r, c);
  EXPECT_EQ(p->subtipo, 7);
  EXPECT_EQ(p->subtipo2, 0);

  datos.modo = modo_interseccion;
  elem_nuevo->subtipo = 1;
  // A loose element with the same parents, used to ask tipo_interseccion for the expected case
  // without hard-coding it.
  elem esperado;
  esperado.padre1 = r;
  esperado.padre2 = c;
  const int caso = tipo_interseccion(&esperado, 1);
  p = crea(k_punto_interseccion, r, c);
  EXPECT_EQ(p->subtipo, caso);
  EXPECT_EQ(p->subtipo3, 0);
}

TEST_F(Fabrica, EtiquetasVisiblesYColocadas) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(4, 0);
  elem* s = crea(k_segmento, a, b);
  elem* ax = crea(k_ejes_coordenadas, a);
  elem* m = crea(k_longitud_segmento, s);
  // A locus traced by a segment and not by a point, so its label starts hidden, unlike that of the
  // segment itself.
  elem* loc_recta = crea(k_lugar_geometrico, s, a);
  struct caso {
    const char* que;
    elem* p;
    int visible;
    double dx, y2;
  };
  const caso casos[] = {
      {"point", a, 1, 4.0, 0.0},  {"segment", s, 1, 0.0, 0.5},         {"axes", ax, 0, 0.0, 0.0},
      {"number", m, 0, 0.0, 0.0}, {"locus of a line", loc_recta, 0, 0.0, 0.0},
  };
  for (const caso& k : casos) {
    nombre* n = como<nombre>(crea(k_nombre, k.p));
    EXPECT_EQ(n->subtipo, k.visible) << k.que;
    EXPECT_EQ(n->dx, k.dx) << k.que;
    // The two offsets are equal in each row, so one column of the table serves for both.
    EXPECT_EQ(n->dy, k.dx) << k.que;
    EXPECT_EQ(n->y2, k.y2) << k.que;
    // Creation also sets the link back from the element to its label, which deletion later relies
    // on.
    EXPECT_EQ(k.p->etiqueta, n) << k.que;
  }
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Fabrica, UnBotonOcultarVerSeEjecutaUnaVezAlCrearse) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(1, 0);
  elem* c = punto_libre(2, 0);
  // One element starts hidden, so that the button has to deal with a mixed group.
  c->visible = 0;
  // The main window's action: each element takes its "hidden" entry.
  int llamadas = 0;
  // Stands in for the window: a nonzero state gives each element its stored entry and a zero state
  // gives the opposite.
  ganchos.accion_boton = [&](elem* e, int estado) {
    ++llamadas;
    boton* bt = como<boton>(e);
    for (int i = 0; i < bt->n_elementos; ++i)
      bt->elementos[static_cast<size_t>(i)]->visible =
          estado ? bt->ocultos[static_cast<size_t>(i)] : 1 - bt->ocultos[static_cast<size_t>(i)];
  };
  std::strcpy(datos.mensajes[104], "Ver/Ocultar");
  boton* bt = como<boton>(crea(k_boton_ocultar_ver, nullptr, nullptr, nullptr, {a, b, c}));
  EXPECT_EQ(llamadas, 1);
  EXPECT_EQ(bt->rotulo, "Ver/Ocultar");
  EXPECT_EQ(bt->n_elementos, 3);
  // The single run at creation reverses each element: visibilities 1, 1, 0 become 0, 0, 1.
  EXPECT_EQ(a->visible, 0);
  EXPECT_EQ(b->visible, 0);
  EXPECT_EQ(c->visible, 1);
  EXPECT_EQ(bt->subtipo2, 1);
  EXPECT_EQ(bt->estilo, plataforma::rgb(192, 192, 192));
  crea(k_boton_movimiento, nullptr, nullptr, nullptr, {a, b});
  EXPECT_EQ(llamadas, 1);  // a movement button does nothing at creation
}

TEST_F(Fabrica, SubelementosDeEjesYCoordenadas) {
  elem* o = punto_libre(0, 0);
  ejes* ax = como<ejes>(crea(k_ejes_coordenadas, o));
  EXPECT_EQ(ax->unidad_x, 40.0);
  EXPECT_EQ(ax->eje_x->tipo, k_eje_x);
  EXPECT_EQ(ax->eje_y->tipo, k_eje_y);
  // Sub-elements keep the parent of the whole object in padre1 and the object that contains them
  // in padre2. The coordinate values below follow the same rule.
  EXPECT_EQ(ax->eje_y->padre1, o);
  EXPECT_EQ(ax->eje_y->padre2, ax);
  EXPECT_EQ(ax->eje_x->color, ax->color);
  doc.sistema_coord = 1;
  coordenadas* c = como<coordenadas>(crea(k_coordenadas_punto, o));
  // The object as a whole starts without a value, while coord_x, checked below, already counts as
  // having one.
  EXPECT_EQ(c->subtipo, sin_valor);
  EXPECT_EQ(c->subtipo2, 100);
  EXPECT_EQ(c->x, 5.0);
  EXPECT_DOUBLE_EQ(c->y, 7.0 * 3.141592653589793 / 4.0);
  EXPECT_EQ(c->coord_y->tipo, k_coordenada_y);
  EXPECT_EQ(c->coord_y->padre1, o);
  EXPECT_EQ(c->coord_y->padre2, c);
  EXPECT_EQ(c->coord_x->subtipo, con_valor);
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Fabrica, LugaresYGraficasDimensionanSusMuestras) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(1, 0);
  elem* s = crea(k_segmento, a, b);
  elem* q = crea(k_punto_en_elemento, s);
  // This setting governs the locus of a point. The locus of a line keeps 50 samples, the locus of
  // a locus 30 and a function graph 250.
  puntos_lugar_nuevo = 80;
  curva* de_punto = como<curva>(crea(k_lugar_geometrico, a, q));
  curva* de_recta = como<curva>(crea(k_lugar_geometrico, s, q));
  curva* de_lugar = como<curva>(crea(k_lugar_geometrico, de_punto, q));
  curva* graf = como<curva>(crea(k_representacion_funcion));
  EXPECT_EQ(de_punto->n_muestras, 80);
  EXPECT_EQ(de_punto->n_calculadas, 80);
  EXPECT_EQ(de_recta->n_muestras, 50);
  EXPECT_EQ(de_lugar->n_muestras, 30);
  EXPECT_EQ(graf->n_muestras, 250);
  // The vector may be larger than the count but never smaller, since n_muestras is the bound used
  // for indexing it.
  for (curva* c : {de_punto, de_recta, de_lugar, graf})
    EXPECT_GE(c->muestras.size(), static_cast<size_t>(c->n_muestras));
}

// Creating a table records its first row at once. Values are stored column by column, filas_tabla
// apart, so valores[filas_tabla] is the first row of the second column. A source without a value
// is recorded as +infinity.
TEST_F(Fabrica, UnaTablaAnotaSuPrimeraFila) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(3, 4);
  elem* d = crea(k_distancia_puntos, a, b);
  elem* sin = crea(k_pendiente, crea(k_segmento, a, b));
  d->x = 5.0;
  sin->subtipo = sin_valor;
  tabla* t = como<tabla>(crea(k_tabla, nullptr, nullptr, nullptr, {d, sin}));
  EXPECT_EQ(t->n_columnas, 2);
  EXPECT_EQ(t->n_filas, 1);
  EXPECT_EQ(t->subtipo, sin_valor);
  EXPECT_EQ(t->valores[0], 5.0);
  EXPECT_EQ(t->valores[filas_tabla], std::numeric_limits<double>::infinity());
  EXPECT_EQ(tabla_cambia(t), 1);  // +infinity against a column whose x is 0
  // Once x equals the recorded infinity, both columns match the last row and no change is
  // reported. Moving the first source from 5 to 6 brings the change back.
  sin->x = std::numeric_limits<double>::infinity();
  EXPECT_EQ(tabla_cambia(t), 0);
  d->x = 6.0;
  EXPECT_EQ(tabla_cambia(t), 1);
  // Row numbers run from 0 to filas_tabla - 1. Both calls fall just outside, and writing there
  // would land in another column or before the array.
  tabla_anota_fila(t, filas_tabla);  // past the last row: refused
  tabla_anota_fila(t, -1);
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Fabrica, ComprobadoresTomanSusTextos) {
  // The membership checker copies its two answers from neighbouring entries, the affirmative one
  // first, so their order in the table matters.
  std::strcpy(datos.nombres_clase[33], "pertenece");
  std::strcpy(datos.nombres_clase[34], "no pertenece");
  elem* a = punto_libre(0, 0);
  comprop* c = como<comprop>(crea(k_comprobador_pertenencia, a, a));
  EXPECT_EQ(c->texto_si, "pertenece");
  EXPECT_EQ(c->texto_no, "no pertenece");
}

// Kinds outside the valid range, above it or negative, are refused before anything changes: the
// list stays empty and the document is not marked as modified. A null document is refused in the
// same way.
TEST_F(Fabrica, SinDocumentoOConTipoInvalidoNoCreaNada) {
  elem_nuevo->tipo = static_cast<tipo_elemento>(71);
  EXPECT_EQ(crea_elemento(elem_nuevo), nullptr);
  elem_nuevo->tipo = static_cast<tipo_elemento>(-1);
  EXPECT_EQ(crea_elemento(elem_nuevo), nullptr);
  EXPECT_EQ(longitud(), 0);
  EXPECT_EQ(doc.modificado, 0);
  doc_actual = nullptr;
  elem_nuevo->tipo = k_punto_libre;
  EXPECT_EQ(crea_elemento(elem_nuevo), nullptr);
  // doc_actual is global, so it is put back for whatever runs after this test.
  doc_actual = &doc;
}

}  // namespace

// Kinds, classes and the element predicates.
#include <gtest/gtest.h>

#include <set>

#include "kernel/documento.h"
#include "kernel/elementos.h"
#include "kernel/memoria.h"

namespace {

// The class of every kind, written out from the class list (class -> kinds)
// rather than from the kinds table, so the two descriptions check each other.
const std::vector<std::pair<int, std::vector<int>>> kinds_por_clase = {
    {0, {0, 1, 2, 3, 4, 22, 23, 24, 25, 26, 27, 49, 59, 60, 62}},
    {1, {5, 6, 9, 10, 11, 12, 40, 41}},
    {2, {7, 8}},
    {3, {13, 15}},
    {4, {14}},
    {5, {16, 17, 18}},
    {6, {19}},
    {7, {20}},
    {8, {21, 65}},
    {9, {47}},
    {10, {48}},
    {11, {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 43, 44, 56, 63, 68}},
    {12, {64}},
    {13, {39}},
    {14, {38}},
    {15, {45, 46, 58}},
    {16, {42}},
    {17, {50, 51, 52, 53, 54}},
    {18, {55}},
    {19, {57}},
    {20, {61}},
    {21, {66, 70}},
    {22, {67}},
    {23, {69}},
};

// With no kind listed twice and as many distinct kinds as num_tipos, a missing or surplus entry
// shows up in the size. The last loop checks that each row of tabla_tipos sits at the index equal
// to its own code, which direct indexing by kind relies on.
TEST(Tipos, ClaseDeCadaTipoSegunLaListaDeClases) {
  std::set<int> vistos;
  for (const auto& [clase, kinds] : kinds_por_clase)
    for (int k : kinds) {
      EXPECT_EQ(clase_de_tipo(k), clase) << "kind " << k;
      EXPECT_TRUE(vistos.insert(k).second) << "kind " << k << " listed twice";
    }
  EXPECT_EQ(vistos.size(), static_cast<size_t>(num_tipos));
  for (int k = 0; k < num_tipos; ++k) EXPECT_EQ(tabla_tipos[k].codigo, k);
}

// The class test above works with bare numbers, so this one ties names to them. If a kind were
// inserted early in the enumeration and shifted the later ones, k_poligono would no longer be 14
// and the test would fail.
TEST(Tipos, CodigosFijosQueGuardanLosFicheros) {
  EXPECT_EQ(k_punto_libre, 0);
  EXPECT_EQ(k_poligono, 14);
  EXPECT_EQ(k_lugar_geometrico, 21);
  EXPECT_EQ(k_calculo, 37);
  EXPECT_EQ(k_texto, 47);
  EXPECT_EQ(k_conica_5_puntos, 55);
  EXPECT_EQ(k_representacion_funcion, 65);
  EXPECT_EQ(k_boton_movimiento, 70);
  EXPECT_EQ(clase_vector, 23);
}

// A small document to hang elements on, freed at the end of each case.
class ConDocumento : public ::testing::Test {
 protected:
  // doc_actual is a global pointer, so the previous value is kept and restored to stop one test's
  // document from leaking into the next.
  void SetUp() override {
    anterior_ = doc_actual;
    doc_actual = &doc_;
  }
  void TearDown() override {
    // The elements go first, while doc_actual still points to doc_; only then is the earlier
    // document put back.
    borra_elementos(doc_.lista_elementos.primero, doc_.lista_elementos.ultimo);
    doc_actual = anterior_;
  }
  // Appends at the tail. The old tail must be linked to e before ultimo moves on, or the rest of
  // the chain would be lost. Only sig is set here, so e should be a fresh element that is not yet
  // in a list.
  elem* anade(elem* e) {
    if (!doc_.lista_elementos.primero) doc_.lista_elementos.primero = e;
    else doc_.lista_elementos.ultimo->sig = e;
    doc_.lista_elementos.ultimo = e;
    return e;
  }
  // Allocates a plain elem whatever the kind, which suits points. Kinds that are later read
  // through como<ejes> or como<conica> must come from con(), where nuevo_de_tipo() allocates
  // according to the kind.
  elem* punto(int32_t tipo = k_punto_libre) {
    elem* e = nuevo_elem();
    e->tipo = static_cast<tipo_elemento>(tipo);
    return anade(e);
  }
  elem* con(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr) {
    elem* e = anade(nuevo_de_tipo(tipo));
    e->tipo = static_cast<tipo_elemento>(tipo);
    e->padre1 = p1;
    e->padre2 = p2;
    e->padre3 = p3;
    return e;
  }
  Documento_orva doc_;
  Documento_orva* anterior_ = nullptr;
};

using Predicados = ConDocumento;

// The elements have no parents, so the three predicates are judged by kind alone. The comparisons
// are with exactly 1 or 0, so a predicate that returned some other non-zero value would fail. Two
// rows are easy to get wrong: k_texto is an object yet tiene_texto() gives 0 for it, and the axes
// count as a curve while their grid does not.
TEST_F(Predicados, ObjetosYTextoPorClase) {
  struct caso {
    int tipo;
    int objeto;
    int texto;
    int curva;
  };
  const caso casos[] = {
      {k_texto, 1, 0, 0},          {k_nombre, 1, 1, 0},       {k_distancia_puntos, 1, 1, 0},
      {k_funcion, 1, 1, 0},        {k_tabla, 1, 1, 0},        {k_ecuacion_recta, 1, 1, 0},
      {k_coordenadas_punto, 1, 1, 0}, {k_comprobador_alineacion, 1, 1, 0}, {k_boton_movimiento, 1, 1, 0},
      {k_bitmap, 0, 0, 0},         {k_punto_libre, 0, 0, 0},  {k_recta_por_2_puntos, 0, 0, 1},
      {k_semirecta_por_punto, 0, 0, 1}, {k_segmento, 0, 0, 1}, {k_vector, 0, 0, 1},
      {k_poligono, 0, 0, 1},       {k_circunferencia_centro, 0, 0, 1}, {k_arco_3_puntos, 0, 0, 1},
      {k_lugar_geometrico, 0, 0, 1}, {k_representacion_funcion, 0, 0, 1}, {k_ejes_coordenadas, 0, 0, 1},
      {k_conica_5_puntos, 0, 0, 1}, {k_cuadricula, 0, 0, 0},   {k_angulo, 0, 0, 0},
  };
  for (const caso& c : casos) {
    elem* e = con(c.tipo);
    EXPECT_EQ(es_objeto(e), c.objeto) << tabla_tipos[c.tipo].nombre;
    EXPECT_EQ(tiene_texto(e), c.texto) << tabla_tipos[c.tipo].nombre;
    EXPECT_EQ(es_curva(e), c.curva) << tabla_tipos[c.tipo].nombre;
  }
}

TEST_F(Predicados, ParametroLibreSoloEnLosTiposAnimables) {
  // Kind codes, taken from five different classes: 0, 1, 2, 5 and 11. Every other kind up to
  // num_tipos must answer 0, so a newly animable kind has to be added here as well.
  std::set<int> animables = {1, 5, 7, 16, 63};
  for (int k = 0; k < num_tipos; ++k) {
    elem e;
    e.tipo = static_cast<tipo_elemento>(k);
    EXPECT_EQ(tiene_parametro_libre(&e), animables.count(k) ? 1 : 0) << k;
  }
}

// a and b are free and m depends on them, so replacing a parent by m shows which parents matter.
// Segments and arcs need all their points free, whereas a line through a point, a number or an
// angle can be moved even when it hangs on m. A regular vertex is decided by its second parent:
// (m, a) is movable and (a, m) is not. A parallel line is not movable even with free parents.
TEST_F(Predicados, MovibleSegunLosPadres) {
  elem* a = punto();
  elem* b = punto();
  elem* m = con(k_punto_medio, a, b);
  struct caso {
    const char* que;
    elem* e;
    int movible;
  };
  const caso casos[] = {
      {"free point", a, 1},
      {"midpoint", m, 0},
      {"segment of free points", con(k_segmento, a, b), 1},
      {"segment with a dependent end", con(k_segmento, a, m), 0},
      {"circle centre+point free", con(k_circunferencia_centro_punto, a, b), 1},
      {"line through point", con(k_recta_por_punto, m), 1},
      {"arc of free points", con(k_arco_3_puntos, a, b, punto()), 1},
      {"arc with dependent point", con(k_arco_3_puntos, a, b, m), 0},
      {"number", con(k_distancia_puntos, a, b), 1},
      {"angle", con(k_angulo, a, b, m), 1},
      {"picture without anchor", con(k_bitmap), 1},
      {"picture on a point", con(k_bitmap, m), 1},
      {"picture on a segment", con(k_bitmap, con(k_segmento, a, m)), 0},
      {"regular vertex about free", con(k_vertice_poligono_regular, m, a), 1},
      {"regular vertex about dependent", con(k_vertice_poligono_regular, a, m), 0},
      {"axes at free origin", con(k_ejes_coordenadas, a), 1},
      {"axes at dependent origin", con(k_ejes_coordenadas, m), 0},
      {"parallel line", con(k_recta_paralela, con(k_segmento, a, b), a), 0},
  };
  for (const caso& c : casos) EXPECT_EQ(es_movible(c.e), c.movible) << c.que;

  // The same dependent origin made the axes immovable in the table above; the tick flag alone
  // reverses the answer.
  elem* ejes_tick = con(k_ejes_coordenadas, m);
  como<ejes>(ejes_tick)->marca_bajo_cursor = 1;
  EXPECT_EQ(es_movible(ejes_tick), 1) << "axes whose tick is under the cursor";
}

TEST_F(Predicados, PoligonoMovibleSoloConVerticesLibres) {
  elem* a = punto();
  elem* b = punto();
  // Not a free point, yet the polygon accepts it as a vertex: {a, b, v} is movable, while putting
  // the midpoint in its place makes the polygon fixed.
  elem* v = con(k_vertice_poligono_regular, a, b);
  elem* m = con(k_punto_medio, a, b);
  // Each vertex is stored as padre1 of the side with the same index. Kind and side count are set
  // by hand, and the sides' coordinates are left alone because no recomputation happens here.
  auto poligono_de = [&](std::vector<elem*> vs) {
    poligono* p = como<poligono>(anade(nuevo_poligono(static_cast<int>(vs.size()))));
    p->tipo = k_poligono;
    p->n_lados = static_cast<int32_t>(vs.size());
    for (size_t i = 0; i < vs.size(); ++i) p->lados[i].padre1 = vs[i];
    return p;
  };
  EXPECT_EQ(es_movible(poligono_de({a, b, v})), 1);
  EXPECT_EQ(es_movible(poligono_de({a, b, m})), 0);
}

TEST_F(Predicados, ConicaMovibleSoloConCincoPuntosLibres) {
  elem* p[5];
  for (elem*& q : p) q = punto();
  conica* c = como<conica>(con(k_conica_5_puntos));
  for (int i = 0; i < 5; ++i) c->puntos5[i] = p[i];
  EXPECT_EQ(es_movible(c), 1);
  // One dependent point out of the five is enough to fix the conic, even though its own parents
  // are free.
  c->puntos5[3] = con(k_punto_medio, p[0], p[1]);
  EXPECT_EQ(es_movible(c), 0);
}

// The image itself does not change between the first two checks; only a locus is added to the
// document. es_movible() therefore has to look beyond the element and its parents, at the loci
// that trace it.
TEST_F(Predicados, PuntoTrazadoPorUnLugar) {
  elem* a = punto();
  elem* conducido = punto(k_punto_en_elemento);
  elem* imagen = con(k_punto_simetria_central, conducido, a);
  EXPECT_EQ(es_movible(imagen), 0);
  // The first parent is the traced point and the second the point that drives it.
  con(k_lugar_geometrico, imagen, conducido);
  EXPECT_EQ(es_movible(imagen), 1) << "a point traced by a locus can be dragged";

  // The same construction with a driver on the grid: the kind of the locus's second parent
  // decides, so being traced is not enough on its own.
  elem* rejilla = punto(k_punto_en_cuadricula);
  elem* imagen2 = con(k_punto_simetria_central, rejilla, a);
  con(k_lugar_geometrico, imagen2, rejilla);
  EXPECT_EQ(es_movible(imagen2), 0) << "not when the locus is driven by a grid point";
}

}  // namespace

// Deletion: the cascade over every way one element can depend on another,
// the list's head and tail, and the holders of element pointers outside it.
#include <set>

#include "documento_prueba.h"

namespace {

// Builds one figure whose elements hang from each other in many ways, so that deleting a single
// point can be followed through the whole graph. Creation order matters: parents come before their
// dependants in the list, and D, made first, is the deliberate exception through its colour
// source.
class Eliminacion : public DocumentoPrueba {
 protected:
  // Every parent role: padre1..padre3, polygon vertex, a polygon side as a
  // parent, conic point, table column, calculation reference, button
  // element, label, locus (traced and driving), an axis as a parent, and a
  // colour source standing after the element it colours.
  elem *D, *A, *B, *C, *P4, *P5, *E, *F, *seg, *lab, *med, *calc, *pol, *en_lado, *con, *tab, *btn, *arc,
      *Q, *M, *loc, *axes, *par, *coords, *calc2, *segEF;

  void SetUp() override {
    DocumentoPrueba::SetUp();
    D = punto_libre(-5, -5);
    A = punto_libre(0, 0);
    B = punto_libre(10, 0);
    C = punto_libre(0, 10);
    P4 = punto_libre(3, 7);
    P5 = punto_libre(7, 3);
    E = punto_libre(20, 20);
    F = punto_libre(30, 20);
    seg = crea(k_segmento, A, B);
    lab = crea(k_nombre, seg);
    med = crea(k_longitud_segmento, seg);
    calc = calculo({med});
    pol = crea(k_poligono, nullptr, nullptr, nullptr, {A, B, C});
    // This parent is the side from B to C, which lives inside the polygon and not in the
    // document's list. A cascade that compared list elements alone would miss the dependency.
    en_lado = crea(k_punto_en_elemento, &como<poligono>(pol)->lados[1]);
    con = crea(k_conica_5_puntos, nullptr, nullptr, nullptr, {A, B, C, P4, P5});
    tab = crea(k_tabla, nullptr, nullptr, nullptr, {med});
    btn = crea(k_boton_ocultar_ver, nullptr, nullptr, nullptr, {seg});
    arc = crea(k_arco_3_puntos, B, C, A);
    Q = crea(k_punto_en_elemento, seg);
    M = crea(k_punto_medio, Q, C);
    loc = crea(k_lugar_geometrico, M, Q);
    axes = crea(k_ejes_coordenadas, A);
    // Hangs from the x axis, a sub-element of axes, and has no direct link to axes itself.
    par = crea(k_recta_paralela, E, como<ejes>(axes)->eje_x);
    coords = crea(k_coordenadas_punto, B);
    calc2 = calculo({como<coordenadas>(coords)->coord_x});
    segEF = crea(k_segmento, E, F);
    // Set last because calc did not exist when D was created. D thus stands at the head of the
    // list and depends on something far behind it.
    D->colorpar = calc;
  }

  // Collects what the list itself holds; polygon sides, axes and coordinate values are reached
  // through their owners and do not appear.
  std::set<elem*> elementos() const {
    std::set<elem*> r;
    for (elem* x = doc.lista_elementos.primero; x; x = x->sig) r.insert(x);
    return r;
  }
};

TEST_F(Eliminacion, LaFiguraDePruebaCumpleLosInvariantes) { EXPECT_EQ(invariantes(), ""); }

TEST_F(Eliminacion, UnPuntoSeLlevaTodoLoQueDependeDeEl) {
  elimina_con_dependientes(A);
  EXPECT_EQ(invariantes(), "");
  // Some losses are indirect. D goes because its colour comes from calc, which uses med, which
  // measures seg, which starts at A. par goes through the x axis although its point E remains. The
  // head D and the next element A both disappear, so B becomes the first.
  EXPECT_EQ(elementos(), (std::set<elem*>{B, C, P4, P5, E, F, coords, calc2, segEF}));
  EXPECT_EQ(doc.lista_elementos.primero, B);
  EXPECT_EQ(doc.lista_elementos.ultimo, segEF);
}

TEST_F(Eliminacion, LosPoseedoresSueltanLoEliminado) {
  // Fills the holders with a mix of elements that will die and elements that will survive. The
  // arrays end in a null pointer and must be closed up after a removal, with no gap left in the
  // middle.
  lista_excluidos[0] = seg;
  lista_excluidos[1] = E;
  lista_excluidos[2] = nullptr;
  lista_eleccion[0] = pol;
  lista_eleccion[1] = nullptr;
  // Pointers to sub-elements must be dropped too, since their memory goes away with the axes or
  // the polygon that owns them.
  elem_bajo_cursor[0] = como<ejes>(axes)->eje_x;
  elem_bajo_cursor[1] = &como<poligono>(pol)->lados[0];
  elem_bajo_cursor[2] = segEF;
  elem_bajo_cursor[3] = nullptr;
  num_bajo_cursor = 3;
  elem_senalado = med;
  lista_param_calc[0] = med;
  lista_param_calc[1] = como<coordenadas>(coords)->coord_x;
  lista_param_calc[2] = nullptr;
  lista_func_calc[0] = calc;
  lista_func_calc[1] = nullptr;
  boton_pulsado = como<boton>(btn);
  elem_nuevo->padre2 = Q;
  anade_a_lista(loc, doc.lista_trazas);
  anade_a_lista(segEF, doc.lista_trazas);
  anade_animacion(Q, doc.animaciones);
  anade_animacion(E, doc.animaciones);
  // Confirms that the filled holders are consistent beforehand, so a failure further down belongs
  // to the deletion.
  ASSERT_EQ(invariantes(), "");

  elimina_con_dependientes(A);

  EXPECT_EQ(invariantes(), "");
  EXPECT_EQ(lista_excluidos[0], E);
  EXPECT_EQ(lista_excluidos[1], nullptr);
  EXPECT_EQ(lista_eleccion[0], nullptr);
  // Three entries shrink to one: the axis and the polygon side vanish with their owners, and segEF
  // moves from position 2 to 0.
  EXPECT_EQ(elem_bajo_cursor[0], segEF);
  EXPECT_EQ(num_bajo_cursor, 1);
  EXPECT_EQ(elem_senalado, nullptr);
  // Survives because coords hangs from B, and moves into the place that med left.
  EXPECT_EQ(lista_param_calc[0], como<coordenadas>(coords)->coord_x);
  EXPECT_EQ(lista_func_calc[0], nullptr);
  EXPECT_EQ(boton_pulsado, nullptr);
  EXPECT_EQ(elem_nuevo->padre2, nullptr);
  EXPECT_EQ(doc.lista_trazas[0], segEF);
  EXPECT_EQ(doc.lista_trazas[1], nullptr);
  EXPECT_EQ(doc.animaciones[0].elemento, E);
  EXPECT_EQ(doc.animaciones[1].elemento, nullptr);
}

// C is a vertex of pol, so en_lado falls with the side it lies on, and M falls as the midpoint of
// Q and C. seg joins A and B, so it stays together with calc and with D, which calc colours.
TEST_F(Eliminacion, ElLadoDeUnPoligonoArrastraLoQueCuelgaDeEl) {
  elimina_con_dependientes(C);
  EXPECT_EQ(invariantes(), "");
  EXPECT_FALSE(en_lista(en_lado));
  EXPECT_FALSE(en_lista(pol));
  EXPECT_FALSE(en_lista(M));
  EXPECT_TRUE(en_lista(seg));
  EXPECT_TRUE(en_lista(calc));
  EXPECT_TRUE(en_lista(D));
}

// The cascade runs towards dependants and never up to parents: A outlives its axes and B outlives
// its coordinates.
TEST_F(Eliminacion, ElEjeComoPadreYElValorDeCoordenadasComoReferencia) {
  elimina_con_dependientes(axes);
  EXPECT_FALSE(en_lista(par));
  EXPECT_TRUE(en_lista(A));
  elimina_con_dependientes(coords);
  EXPECT_FALSE(en_lista(calc2));
  EXPECT_TRUE(en_lista(B));
  EXPECT_EQ(invariantes(), "");
}

// The starting element keeps whatever mark it had, 1 here and 0 for med in the next test. The axis
// stays unmarked even though par is reached through it.
TEST_F(Eliminacion, LaMarcaDejaIntactaLaDelPropioElemento) {
  borra_marcas();
  pon_marca(axes, 1);
  marca_descendientes(axes);
  EXPECT_EQ(axes->marca, 1);
  EXPECT_EQ(como<ejes>(axes)->eje_x->marca, 0);
  EXPECT_EQ(par->marca, 1);
  EXPECT_EQ(A->marca, 0);
  EXPECT_EQ(segEF->marca, 0);
}

TEST_F(Eliminacion, ElDependienteDeColorEnCabezaSeMarcaAlReiniciar) {
  borra_marcas();
  marca_descendientes(med);
  // A single pass from the head meets D before calc has been marked, so the search has to go back
  // to the start after finding calc.
  EXPECT_EQ(D->marca, 1);  // coloured by calc, which uses med, and stands first
  EXPECT_EQ(calc->marca, 1);
  EXPECT_EQ(tab->marca, 1);
  EXPECT_EQ(seg->marca, 0);
  EXPECT_EQ(med->marca, 0);
}

// elimina_elemento removes one element without a cascade, so dependants are deleted here before
// what they hang from. By the time seg goes, the label is the one element still referring to it;
// it stays in the list with a null parent.
TEST_F(Eliminacion, SoloElElementoDejaSuEtiquetaHuerfana) {
  elimina_elemento(btn);  // nothing else refers to the button
  elimina_elemento(tab);
  elimina_elemento(calc);
  D->colorpar = nullptr;
  elimina_elemento(med);
  elimina_elemento(loc);
  elimina_elemento(M);
  elimina_elemento(Q);
  elimina_elemento(seg);
  ASSERT_TRUE(en_lista(lab));
  EXPECT_EQ(lab->padre1, nullptr);
  EXPECT_EQ(invariantes(), "");
}

// A label and its element point at each other, so deleting the label has to clear the link on the
// other side as well.
TEST_F(Eliminacion, BorrarLaEtiquetaSueltaElEnlaceDelElemento) {
  elimina_elemento(lab);
  EXPECT_EQ(seg->etiqueta, nullptr);
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Eliminacion, LosSeleccionadosSeVanConSusDependientesEnCualquierOrden) {
  segEF->seleccionado = 1;
  E->seleccionado = 1;  // segEF depends on E and comes after it
  // Deleting E takes segEF along before the walk reaches it. A walk that had kept segEF as its
  // next stop would go on from freed memory.
  elimina_seleccionados(doc.primero());
  EXPECT_FALSE(en_lista(E));
  EXPECT_FALSE(en_lista(segEF));
  EXPECT_FALSE(en_lista(par));
  EXPECT_TRUE(en_lista(F));
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Eliminacion, UnElementoAjenoALaListaNoSeTocaNiSeLibera) {
  const int n = longitud();
  // A side is stored inside its polygon and suelto lives on the stack. Neither was allocated as a
  // list node, so freeing either one would corrupt memory.
  elimina_elemento(&como<poligono>(pol)->lados[0]);
  elem suelto;
  elimina_elemento(&suelto);
  EXPECT_EQ(longitud(), n);
  EXPECT_EQ(invariantes(), "");
}

// Removes the loci driven by Q and nothing else that uses it: M also depends on Q and has to
// remain.
TEST_F(Eliminacion, LosLugaresDeUnPuntoMotor) {
  elimina_lugares_de(Q);
  EXPECT_FALSE(en_lista(loc));
  EXPECT_TRUE(en_lista(Q));
  EXPECT_TRUE(en_lista(M));
  EXPECT_EQ(invariantes(), "");
}

class CabezaYCola : public DocumentoPrueba {};

TEST_F(CabezaYCola, ElUnicoElementoVaciaLaLista) {
  elem* a = punto_libre(1, 1);
  elimina_elemento(a);
  EXPECT_EQ(doc.lista_elementos.primero, nullptr);
  EXPECT_EQ(doc.lista_elementos.ultimo, nullptr);
}

// The list is linked forwards through sig, so removing the tail means finding the element before
// it, clearing its sig and moving ultimo back to it.
TEST_F(CabezaYCola, LaColaPasaAlAnteriorYLaCabezaAlSiguiente) {
  elem* a = punto_libre(1, 1);
  elem* b = punto_libre(2, 2);
  elem* c = punto_libre(3, 3);
  elimina_elemento(c);
  EXPECT_EQ(doc.lista_elementos.ultimo, b);
  EXPECT_EQ(b->sig, nullptr);
  EXPECT_EQ(invariantes(), "");
  elimina_elemento(a);
  EXPECT_EQ(doc.lista_elementos.primero, b);
  EXPECT_EQ(elemento_anterior(b), nullptr);
  EXPECT_EQ(invariantes(), "");
}

// The checker itself must see the faults it exists for.
TEST_F(CabezaYCola, ElComprobadorVeReferenciasHaciaDelanteYColasFalsas) {
  elem* a = punto_libre(1, 1);
  elem* b = punto_libre(2, 2);
  elem* s = crea(k_segmento, a, b);
  ASSERT_EQ(invariantes(), "");
  a->padre1 = s;  // a reference forwards
  EXPECT_NE(invariantes(), "");
  // Each fault is undone before the next is planted, so that every failed check has a single
  // cause.
  a->padre1 = nullptr;
  doc.lista_elementos.ultimo = b;
  EXPECT_NE(invariantes(), "");
  doc.lista_elementos.ultimo = s;
  // The second parent of an axis must be the axes object that contains it, so pointing it at a
  // segment has to be reported.
  como<ejes>(crea(k_ejes_coordenadas, a))->eje_y->padre2 = s;  // not its owner
  EXPECT_NE(invariantes(), "");
}

}  // namespace

// List scans, steps, axes, movement-button pairs, selection and the
// fixed-capacity arrays.
#include "documento_prueba.h"

namespace {

// Exercises the scans over the document's element list and the null-terminated arrays kept beside
// it, on a small figure that each test builds anew. Elements enter the list in creation order, so
// the order of the punto_libre and crea calls decides which step, selection or mark a scan meets
// first. Several tests then write visibility, definition or mark fields directly and ask the same
// question again.
class Listas : public DocumentoPrueba {};

TEST_F(Listas, PasosDelPasoAPaso) {
  EXPECT_EQ(paso_n(1), nullptr);
  EXPECT_EQ(numero_de_pasos(), 0);
  elem* a = punto_libre(0, 0);
  elem* oculto = punto_libre(1, 0);
  oculto->visible = 0;
  elem* interno = punto_libre(2, 0);
  // An internal element stays out of the steps even when ver_ocultos is set, unlike oculto, whose
  // visible is 0.
  interno->visible = visible_interno;
  elem* s = crea(k_segmento, a, oculto);
  crea(k_nombre, s);
  elem* indef = punto_libre(3, 0);
  indef->definido = 0;
  elem* b = punto_libre(4, 0);

  EXPECT_EQ(numero_de_pasos(), 3);  // a, s, b
  EXPECT_EQ(paso_n(1), a);
  EXPECT_EQ(paso_n(2), s);
  EXPECT_EQ(paso_n(3), b);
  // A number outside 1 to 3 falls back to the last element of the list, here b, while the empty
  // list above gives null.
  EXPECT_EQ(paso_n(4), doc.lista_elementos.ultimo);
  EXPECT_EQ(paso_n(0), doc.lista_elementos.ultimo);
  EXPECT_EQ(primer_paso(oculto), s);
  EXPECT_EQ(paso_anterior(b), s);
  EXPECT_EQ(paso_anterior(a), nullptr);

  datos.ver_ocultos = 1;
  EXPECT_EQ(numero_de_pasos(), 4);
  EXPECT_EQ(paso_n(2), oculto);
}

TEST_F(Listas, BuscaOCreaEjes) {
  elem* e = reinterpret_cast<elem*>(1);
  EXPECT_EQ(busca_o_crea_ejes(e, 0), 0);
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(longitud(), 0);

  doc.ventana[0] = -400;
  doc.ventana[1] = 300;
  doc.ventana[2] = 400;
  doc.ventana[3] = -300;
  EXPECT_EQ(busca_o_crea_ejes(e, 1), 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->tipo, k_ejes_coordenadas);
  ASSERT_NE(e->padre1, nullptr);
  EXPECT_EQ(e->padre1->tipo, k_punto_libre);
  EXPECT_EQ(e->padre1->visible, 0);
  EXPECT_EQ(longitud(), 2);
  EXPECT_EQ(invariantes(), "");

  elem* primeros = e;
  elem* otros = crea(k_ejes_coordenadas, punto_libre(5, 5));
  // The result is the number of shown axes and e takes the first of them in list order.
  EXPECT_EQ(busca_o_crea_ejes(e, 1), 2);
  EXPECT_EQ(e, primeros);
  primeros->visible = 0;
  EXPECT_EQ(busca_o_crea_ejes(e, 1), 1);
  EXPECT_EQ(e, otros);
  // Internal axes count neither as shown nor as hidden, so the search falls back to the hidden
  // primeros. The final length of 4, two origins and two axes, shows that these searches created
  // nothing.
  otros->visible = visible_interno;
  EXPECT_EQ(busca_o_crea_ejes(e, 0), 1);  // one hidden axes, none shown
  EXPECT_EQ(e, primeros);
  EXPECT_EQ(longitud(), 4);
}

// Pairs lie flat in one array, moved point then target, ended by null. A target may depend neither
// on the moved point nor on its ancestors: de_a does not descend from m, yet it is refused because
// it hangs from a.
TEST_F(Listas, ParesDeUnBotonDeMovimiento) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(4, 0);
  elem* m = crea(k_punto_medio, a, b);
  elem* libre = punto_libre(9, 9);
  elem* s = crea(k_segmento, a, b);
  elem* en_s = crea(k_punto_en_elemento, s);
  elem* tras_m = crea(k_punto_medio, m, libre);
  elem* ax = crea(k_ejes_coordenadas, libre);
  elem* grid = crea(k_cuadricula, ax);
  elem* gp = crea(k_punto_en_cuadricula, grid);
  elem* de_a = crea(k_punto_medio, a, libre);
  struct caso {
    const char* que;
    elem* p;
    elem* t;
    int bien;
  };
  // en_s may go to a although a is its ancestor through s, whereas m may not go to its parent a.
  // With no target, the first null already falls in the target's place.
  const caso casos[] = {
      {"free target", m, libre, 1},
      {"itself", m, m, 0},
      {"an ancestor", m, a, 0},
      {"a dependant", m, tras_m, 0},
      {"a dependant of an ancestor", m, de_a, 0},
      {"point on element to its segment's end", en_s, a, 1},
      {"no target", m, nullptr, 0},
      {"grid point", gp, libre, 0},
      {"not a point", s, libre, 0},
  };
  for (const caso& k : casos) {
    elem* pares[3] = {k.p, k.t, nullptr};
    EXPECT_EQ(comprueba_pares(pares), k.bien) << k.que;
  }
  elem* vacio[1] = {nullptr};
  EXPECT_EQ(comprueba_pares(vacio), 0);
  elem* dos[5] = {m, libre, en_s, b, nullptr};
  EXPECT_EQ(comprueba_pares(dos), 1);
  // One refused pair spoils the whole list: m to libre passes alone, but the second pair sends m
  // to its own parent b.
  elem* mal[5] = {m, libre, m, b, nullptr};
  EXPECT_EQ(comprueba_pares(mal), 0);
}

TEST_F(Listas, LosArreglosRechazanLoQueNoCabe) {
  elem* a = punto_libre(0, 0);
  // Repeated copies of a are accepted, so one element is enough to fill the array. The slot after
  // the last entry must remain null, because it ends the list.
  for (int i = 0; i < cap_excluidos; ++i) ASSERT_EQ(anade_a_lista(a, lista_excluidos), 1);
  EXPECT_EQ(anade_a_lista(a, lista_excluidos), 0);
  EXPECT_EQ(long_lista(lista_excluidos), cap_excluidos);
  EXPECT_EQ(lista_excluidos[cap_excluidos], nullptr);

  for (int i = 0; i < max_trazas; ++i) ASSERT_EQ(anade_a_lista(a, doc.lista_trazas), 1);
  EXPECT_EQ(anade_a_lista(a, doc.lista_trazas), 0);
  EXPECT_EQ(doc.lista_trazas[max_trazas], nullptr);

  for (int i = 0; i < max_animaciones; ++i) ASSERT_EQ(anade_animacion(a, doc.animaciones), 1);
  EXPECT_EQ(anade_animacion(a, doc.animaciones), 0);
  EXPECT_EQ(cuenta_animaciones(doc.animaciones), max_animaciones);
  EXPECT_EQ(doc.animaciones[max_animaciones].elemento, nullptr);

  // Deleting the element empties all three, however full they were.
  elimina_elemento(a);
  // Each array held only copies of a, so a removal that stopped at the first copy would leave
  // another one in slot 0.
  EXPECT_EQ(lista_excluidos[0], nullptr);
  EXPECT_EQ(doc.lista_trazas[0], nullptr);
  EXPECT_EQ(doc.animaciones[0].elemento, nullptr);
}

TEST_F(Listas, OperacionesDeArreglos) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(1, 0);
  elem* c = punto_libre(2, 0);
  elem* l[cap_lista + 1] = {};
  anade_a_lista(a, l);
  anade_a_lista(b, l);
  anade_a_lista(c, l);
  EXPECT_EQ(long_lista(l), 3);
  EXPECT_EQ(talla_lista(l), 4);
  EXPECT_EQ(busca_en_lista(c, l), 2);
  // A search for null reports absence, not index 3, where the closing null sits.
  EXPECT_EQ(busca_en_lista(nullptr, l), -1);
  quita_de_lista(b, l);
  EXPECT_EQ(l[0], a);
  EXPECT_EQ(l[1], c);
  EXPECT_EQ(l[2], nullptr);
  quita_de_lista(b, l);  // absent: nothing
  EXPECT_EQ(long_lista(l), 2);

  animacion an[max_animaciones + 1] = {};
  anade_animacion(a, an);
  anade_animacion(b, an);
  EXPECT_EQ(an[1].elemento, b);
  EXPECT_EQ(an[1].en_marcha, 1);
  EXPECT_EQ(an[1].sentido, 1);
  EXPECT_EQ(an[1].velocidad, 15);
  // A speed other than the default 15 shows that the whole record moves down to slot 0, not just
  // the element pointer.
  an[1].velocidad = 40;
  quita_animacion(a, an);
  EXPECT_EQ(an[0].elemento, b);
  EXPECT_EQ(an[0].velocidad, 40);
  EXPECT_EQ(an[1].elemento, nullptr);
  EXPECT_EQ(busca_animacion(a, an), -1);

  EXPECT_EQ(relacion_directa(crea(k_segmento, a, b), b), 1);
  EXPECT_EQ(es_primer_padre(a, doc.lista_elementos.ultimo), 1);
  EXPECT_EQ(es_primer_padre(b, doc.lista_elementos.ultimo), 0);
}

TEST_F(Listas, VariablesDeUnaFuncion) {
  elem* a = punto_libre(0, 0);
  elem* p = crea(k_parametro);
  lista_param_calc[0] = p;
  lista_param_calc[1] = nullptr;
  codigo_postfijo[0] = 0;
  elem* f = crea(k_funcion);
  lista_param_calc[0] = p;
  lista_param_calc[1] = p;
  lista_param_calc[2] = nullptr;
  lista_func_calc[0] = f;
  lista_func_calc[1] = nullptr;
  elem* g = crea(k_calculo);
  // g names p twice and also uses f, which has one variable of its own. The expected 2 is neither
  // the count of distinct parameters, 1, nor the sum with f's variable, 3.
  EXPECT_EQ(cuenta_variables(como<funcion>(g)), 2);
  EXPECT_EQ(cuenta_variables(como<funcion>(f)), 1);
  (void)a;
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Listas, SeleccionYCuentas) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(1, 0);
  elem* s = crea(k_segmento, a, b);
  elem* q = crea(k_punto_en_elemento, s);
  elem* oculta = crea(k_nombre, a);
  oculta->subtipo = 0;
  ejes* ax = como<ejes>(crea(k_ejes_coordenadas, a));
  selecciona_todo(1);
  EXPECT_EQ(ax->eje_x->seleccionado, 1);
  EXPECT_EQ(cuenta_seleccionados(doc.primero()), 5);  // the hidden label does not count
  EXPECT_EQ(hay_texto_seleccionado(doc.primero()), 1);
  elem** sel = nullptr;
  // Unlike the count, this list includes the label with subtipo 0, giving 6. The array ends in
  // null and belongs to the caller, who frees it with delete[].
  EXPECT_EQ(lista_seleccionados(doc.primero(), sel), 6);
  EXPECT_EQ(sel[6], nullptr);
  delete[] sel;

  elem* solo[] = {q, nullptr};
  selecciona_lista(solo);
  EXPECT_EQ(ax->eje_x->seleccionado, 0);
  EXPECT_EQ(cuenta_seleccionados(doc.primero()), 1);
  EXPECT_EQ(solo_puntos_en_elemento(doc.primero()), 1);
  EXPECT_EQ(hay_texto_seleccionado(doc.primero()), 0);
  elem* h = nullptr;
  EXPECT_EQ(siguiente_seleccionado(a, h), 1);
  EXPECT_EQ(h, q);
  // q comes before oculta in the list and the scan does not wrap, so h is reset to null.
  EXPECT_EQ(siguiente_seleccionado(oculta, h), 0);
  EXPECT_EQ(h, nullptr);
  selecciona_todo(0);
  // An empty selection answers 0, although no selected element breaks the condition.
  EXPECT_EQ(solo_puntos_en_elemento(doc.primero()), 0);
}

TEST_F(Listas, LugarYPuntoMotor) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(4, 0);
  elem* s = crea(k_segmento, a, b);
  elem* q = crea(k_punto_en_elemento, s);
  elem* m = crea(k_punto_medio, q, b);
  elem* l1 = crea(k_lugar_geometrico, m, q);
  elem* r = crea(k_punto_en_elemento, l1);
  elem* m2 = crea(k_punto_medio, r, a);
  elem* l2 = crea(k_lugar_geometrico, m2, r);
  EXPECT_EQ(busca_lugar(m), l1);
  EXPECT_EQ(busca_lugar(q), nullptr);
  EXPECT_EQ(punto_motor(l1), q);
  EXPECT_EQ(punto_motor(l2), q);  // through the locus r lies on
  EXPECT_EQ(es_movible(m), 1);    // a traced point is dragged along its locus
  EXPECT_EQ(invariantes(), "");
}

TEST_F(Listas, MarcasDeAscendientes) {
  elem* a = punto_libre(0, 0);
  elem* b = punto_libre(4, 0);
  elem* d = crea(k_distancia_puntos, a, b);
  elem* c = punto_libre(9, 9);
  elem* desp = crea(k_punto_desplazado, c, d);  // moved by a number
  elem* otro = punto_libre(5, 5);
  otro->colorpar = d;
  elem* s = crea(k_segmento, desp, otro);
  borra_marcas2();
  marca_ascendientes_geom(s);
  EXPECT_EQ(s->numero, 0);  // not the element itself
  EXPECT_EQ(desp->numero, 1);
  EXPECT_EQ(c->numero, 1);
  EXPECT_EQ(d->numero, 0);  // numbers are not geometric ancestors
  EXPECT_EQ(a->numero, 0);
  borra_marcas2();
  marca_ascendientes(s);
  EXPECT_EQ(d->numero, 1);
  EXPECT_EQ(a->numero, 1);
  EXPECT_EQ(b->numero, 1);
  borra_marcas2();
  marca_ascendientes(otro);  // through its colour source only
  EXPECT_EQ(a->numero, 1);
  EXPECT_EQ(c->numero, 0);
  // The ancestor walks write numero, which primer_marcado does not look at; pon_marca sets the
  // separate mark that it reads.
  EXPECT_EQ(primer_marcado(), nullptr);
  borra_marcas();
  pon_marca(b, 1);
  pon_marca(otro, 1);
  EXPECT_EQ(primer_marcado(), b);
  EXPECT_EQ(ultimo_marcado(), otro);
  EXPECT_EQ(primer_no_marcado(), a);
  EXPECT_EQ(ultimo_no_marcado(), s);
  EXPECT_EQ(siguiente_no_marcado(b), d);
}

}  // namespace

// Scripted hover scenarios: what the hit test returns under the cursor for
// each tool, and the hover label it leaves on the drawing bitmap.
#include <cmath>

#include "fixture_deteccion.h"

namespace {

class BajoCursor : public DeteccionFixture {};

TEST_F(BajoCursor, PuntoGanaAlSegmentoQuePasaPorEl) {
  elem* a = punto_libre(20, 20);
  elem* b = punto_libre(120, 20);
  elem* s = segmento(a, b);
  elem* c = punto_libre(70, 20);
  datos_.modo = modo_segmento;
  EXPECT_EQ(bajo({71, 22}), std::vector<elem*>{c});
  // Away from the point only the segment is there.
  EXPECT_EQ(bajo({95, 22}), std::vector<elem*>{s});
}

TEST_F(BajoCursor, DosRectasQueSeCortanOfrecenSoloSuInterseccion) {
  pon_ranura(datos_.nombres_tipo[k_interseccion], tam_texto_corto, "interseccion");
  elem* l1 = linea(k_recta_por_2_puntos, 0, 75, 200, 75);
  elem* l2 = linea(k_recta_por_2_puntos, 50, 0, 150, 150);
  datos_.modo = modo_segmento;
  const std::vector<elem*> r = bajo({102, 77});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->tipo, k_interseccion);
  EXPECT_NEAR(r[0]->x, 100.0, 1e-9);
  EXPECT_NEAR(r[0]->y, 75.0, 1e-9);
  EXPECT_TRUE(r[0] >= intersecciones_temp && r[0] < intersecciones_temp + 4);
  EXPECT_EQ(std::string(texto_info), " interseccion ");

  // The slope tool accepts lines only and is not the point tool: no offer.
  datos_.modo = modo_pendiente;
  int32_t solo_rectas[num_clases] = {};
  solo_rectas[clase_recta] = 1;
  EXPECT_EQ(bajo_filtro({102, 77}, solo_rectas), (std::vector<elem*>{l1, l2}));
  // Nor do the transformation tools, which want the two lines themselves.
  datos_.modo = modo_simetria_central;
  EXPECT_EQ(bajo({102, 77}).size(), 2u);
}

TEST_F(BajoCursor, RectaYCircunferenciaOfrecenElCorteMasCercano) {
  circulo(100, 75, 40);
  linea(k_recta_por_2_puntos, 0, 75, 200, 75);
  datos_.modo = modo_punto;
  const std::vector<elem*> r = bajo({58, 78});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->tipo, k_interseccion);
  EXPECT_NEAR(r[0]->x, 60.0, 1e-9);
  EXPECT_NEAR(r[0]->y, 75.0, 1e-9);
}

TEST_F(BajoCursor, EnModoMoverQuedaElUltimoPuntoMovibleOElPrimero) {
  struct caso {
    int32_t primero, segundo;
    int esperado;  // index of the point returned
  } casos[] = {
      {k_punto_medio, k_punto_libre, 1},
      {k_punto_libre, k_punto_medio, 0},
      {k_punto_libre, k_punto_libre, 1},
      {k_punto_medio, k_punto_medio, 0},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.primero << " " << c.segundo);
    elem* p[2] = {de_tipo(c.primero, 50, 50), de_tipo(c.segundo, 53, 50)};
    elem* s = linea(k_recta_por_2_puntos, 0, 50, 200, 50);
    datos_.modo = modo_mover;
    EXPECT_EQ(bajo({51, 51}), std::vector<elem*>{p[c.esperado]});
    // Other tools keep both, in list order.
    datos_.modo = modo_segmento;
    EXPECT_EQ(bajo({51, 51}), (std::vector<elem*>{p[0], p[1]}));
    (void)s;
    libera_lista_elementos(doc_->primero());
    doc_->primero() = doc_->ultimo() = nullptr;
  }
}

TEST_F(BajoCursor, LosElegidosSeQuitanSalvoElPrimerVerticeDelPoligono) {
  elem* v0 = punto_libre(20, 20);
  elem* v1 = punto_libre(100, 20);
  elem* v2 = punto_libre(100, 100);
  lista_excluidos[0] = v0;
  lista_excluidos[1] = v1;
  lista_excluidos[2] = nullptr;
  datos_.modo = modo_poligono;
  EXPECT_EQ(bajo({21, 21}), std::vector<elem*>{v0});  // closes the polygon
  EXPECT_TRUE(bajo({101, 21}).empty());
  EXPECT_EQ(bajo({101, 99}), std::vector<elem*>{v2});
  // Any other tool drops every picked element.
  datos_.modo = modo_segmento;
  EXPECT_TRUE(bajo({21, 21}).empty());
  // The trace tool may pick again what it has picked.
  datos_.modo = modo_traza;
  EXPECT_EQ(bajo({21, 21}), std::vector<elem*>{v0});
}

TEST_F(BajoCursor, LaMedidaSobreUnaCircunferenciaEsLaUnicaEnSuTexto) {
  elem* c = circulo(100, 75, 50);
  // The text's top-left corner on the circle's leftmost point.
  elem* n = numero(50, 80, 3.25);
  datos_.modo = modo_mover;
  int32_t todo[num_clases];
  todas_las_clases(todo);
  EXPECT_EQ(bajo_filtro({52, 76}, todo), std::vector<elem*>{n});
  // Elsewhere on the circle the circle is there.
  EXPECT_EQ(bajo_filtro({150, 76}, todo), std::vector<elem*>{c});
}

TEST_F(BajoCursor, TextoBajoUnaCurvaNoSale) {
  elem* l = linea(k_recta_por_2_puntos, 0, 75, 200, 75);
  texto* t = agrega(nuevo_texto(1, 0));
  t->tipo = k_texto;
  t->x = 40;
  t->y = 90;
  t->x2 = 120;
  t->y2 = 60;
  int32_t todo[num_clases];
  todas_las_clases(todo);
  EXPECT_EQ(bajo_filtro({60, 76}, todo), std::vector<elem*>{l});
  EXPECT_EQ(bajo_filtro({60, 85}, todo), std::vector<elem*>{t});
  // A text internal to a macro is never found, not even by the area walk.
  t->visible = visible_interno;
  EXPECT_TRUE(bajo_filtro({60, 85}, todo).empty());
}

TEST_F(BajoCursor, OcultosIndefinidosEInternosNoSonCandidatos) {
  elem* p = punto_libre(50, 50);
  datos_.modo = modo_segmento;
  p->visible = 0;
  EXPECT_TRUE(bajo({50, 50}).empty());
  datos_.ver_ocultos = 1;
  EXPECT_EQ(bajo({50, 50}), std::vector<elem*>{p});
  p->visible = visible_interno;
  EXPECT_TRUE(bajo({50, 50}).empty());
  p->visible = 1;
  p->definido = 0;
  EXPECT_TRUE(bajo({50, 50}).empty());
}

TEST_F(BajoCursor, LaMarcaDeLosEjesSeTocaJustoDentroYNoJustoFuera) {
  pon_ranura(datos_.nombres_tipo[k_ejes_coordenadas], tam_texto_corto, "ejes");
  pon_ranura(datos_.nombre_unidad, tam_texto_corto, "unidad");
  pon_ranura(datos_.rotulo_ejes, tam_rotulo, " ejes ");
  pon_ranura(datos_.rotulo_unidad, tam_rotulo, " unidad ");
  elem* O = punto_libre(20, 40);
  ejes* a = ejes_en(O, 40);
  elem* c = circulo(69.9, 48, 8);  // through (69.9, 40), on the x axis
  datos_.modo = modo_mover;
  int32_t todo[num_clases];
  todas_las_clases(todo);
  // 9.9 from the tick at x = 60 along the axis: the tick, preferred to the
  // circle under the cursor.
  EXPECT_EQ(bajo_filtro({69.9, 40}, todo), std::vector<elem*>{a});
  EXPECT_EQ(a->marca_bajo_cursor, 1);
  EXPECT_EQ(std::string(texto_info), " unidad ");
  // 10 from it: no tick, so the axes and the circle.
  EXPECT_EQ(bajo_filtro({70.0, 40}, todo), (std::vector<elem*>{a, c}));
  EXPECT_EQ(a->marca_bajo_cursor, 0);
  // Along the axis between ticks and on one, the label changes its text
  // but not its box.
  EXPECT_EQ(bajo_filtro({120.5, 40}, todo), std::vector<elem*>{a});
  EXPECT_EQ(std::string(texto_info), " ejes ");
  const int ancho_caja = rect_info_copia[2];
  EXPECT_EQ(bajo_filtro({100.5, 40}, todo), std::vector<elem*>{a});
  EXPECT_EQ(std::string(texto_info), " unidad ");
  EXPECT_EQ(rect_info_copia[2], ancho_caja);
  // Outside the select tool the axis is a line.
  datos_.modo = modo_recta_paralela;
  int32_t rectas[num_clases];
  filtro_categoria(clase_recta, rectas);
  EXPECT_EQ(bajo_filtro({69.9, 40}, rectas), std::vector<elem*>{a->eje_x});
}

TEST_F(BajoCursor, PoligonoDaSuLadoEnLosModosDeLados) {
  elem* v[3] = {punto_libre(20, 20), punto_libre(120, 20), punto_libre(70, 120)};
  poligono* p = agrega(nuevo_poligono(3));
  p->tipo = k_poligono;
  p->n_lados = 3;
  for (int i = 0; i < 3; ++i) {
    p->lados[static_cast<size_t>(i)].tipo = k_lado_poligono;
    p->lados[static_cast<size_t>(i)].padre1 = v[i];
    p->lados[static_cast<size_t>(i)].padre2 = v[(i + 1) % 3];
    p->lados[static_cast<size_t>(i)].padre3 = p;
  }
  int32_t todo[num_clases];
  todas_las_clases(todo);
  datos_.modo = modo_recta_paralela;
  EXPECT_EQ(bajo_filtro({70, 22}, todo), std::vector<elem*>{&p->lados[0]});
  datos_.modo = modo_color;
  EXPECT_EQ(bajo_filtro({70, 22}, todo), std::vector<elem*>{p});
  EXPECT_EQ(p->x, 0.0);
}

TEST_F(BajoCursor, CientoVeintePuntosApiladosDanLosCienPrimeros) {
  elem* primero = nullptr;
  for (int i = 0; i < 120; ++i) {
    elem* q = de_tipo(k_punto_medio, 50, 50);
    if (!primero) primero = q;
  }
  datos_.modo = modo_segmento;
  const std::vector<elem*> r = bajo({50, 50});
  ASSERT_EQ(r.size(), 100u);
  EXPECT_EQ(r[0], primero);
  datos_.modo = modo_mover;
  EXPECT_EQ(bajo({50, 50}), std::vector<elem*>{primero});
}

TEST_F(BajoCursor, ElRotuloGuardaYDevuelveLosPixelesQueCubre) {
  pon_ranura(datos_.nombres_tipo[k_punto_libre], tam_texto_corto, "Punto libre");
  pon_ranura(datos_.descripciones_tipo[k_punto_libre], tam_texto_corto, "Punto Libre");
  pon_ranura(datos_.mensajes[0], tam_mensaje, "varios");
  datos_.fuente_mensajes.Color = 0x0000FF;
  int repintados = 0;
  ganchos.repinta = [&] { ++repintados; };
  elem* p = punto_libre(60, 60);
  const QImage antes = imagen().copy();
  datos_.modo = modo_segmento;
  ASSERT_EQ(bajo({61, 61}).size(), 1u);
  EXPECT_EQ(hay_bajo_cursor, 1);
  EXPECT_EQ(varios_bajo_cursor, 0);
  EXPECT_EQ(std::string(texto_info), " Punto libre ");
  EXPECT_EQ(estados_.back(), "[ Punto Libre ]");
  EXPECT_GT(cuenta_tinta(), 0);  // the label is on the bitmap
  EXPECT_EQ(rect_info[0], 61);
  EXPECT_EQ(rect_info[1], alto - 61);

  // A second point under the cursor: the label says "varios" and the cursor
  // becomes the question mark.
  punto_libre(63, 60);
  ASSERT_EQ(bajo({61, 61}).size(), 2u);
  EXPECT_EQ(hay_bajo_cursor, 0);
  EXPECT_EQ(varios_bajo_cursor, 1);
  EXPECT_EQ(std::string(texto_info), " varios ");
  EXPECT_EQ(cursor_, cursor_interr);
  EXPECT_EQ(rect_info[1], alto - 61 + 18);  // lowered below the cursor

  // Nothing under the cursor: the covered pixels come back exactly.
  EXPECT_TRUE(bajo({150, 140}).empty());
  EXPECT_EQ(varios_bajo_cursor, 0);
  EXPECT_EQ(elem_senalado, nullptr);
  EXPECT_EQ(repintados, 1);
  EXPECT_TRUE(imagen() == antes);
  ganchos.repinta = nullptr;
  (void)p;
}

TEST_F(BajoCursor, ElRotuloNuncaDesbordaSuTexto) {
  elem* p = punto_libre(60, 60);
  nombre* n = agrega(nuevo_nombre());
  n->tipo = k_nombre;
  n->texto_nombre = std::string(300, 'A');
  p->etiqueta = n;
  pon_ranura(datos_.nombres_tipo[k_punto_libre], tam_texto_corto, std::string(79, 'P').c_str());
  datos_.modo = modo_segmento;
  ASSERT_EQ(bajo({60, 60}).size(), 1u);
  const std::string t = texto_info;
  EXPECT_EQ(t.size(), static_cast<size_t>(tam_texto_info - 1));
  EXPECT_EQ(t.substr(0, 3), " PP");
}

TEST_F(BajoCursor, CursorEnModoMoverSegunElElemento) {
  elem* libre = punto_libre(30, 30);
  elem* medio = de_tipo(k_punto_medio, 130, 30);
  datos_.modo = modo_mover;
  bajo({30, 30});
  EXPECT_EQ(cursor_, cursor_selarr);
  bajo({130, 30});
  EXPECT_EQ(cursor_, cursor_selec);
  bajo({100, 130});
  EXPECT_EQ(cursor_, cursor_selec);  // back to the tool's own cursor
  (void)libre;
  (void)medio;
}

}  // namespace

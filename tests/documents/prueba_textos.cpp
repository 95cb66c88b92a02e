// The text table: the number map, the built-in texts, the derived names and
// the hook into the main window.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "documents/textos.h"
#include "documents/textos_integrados.h"
#include "platform/texto.h"

namespace {

// The table holds Windows-1252 bytes while the literals here are UTF-8, so expected texts with
// accents must go through this before they are compared. Plain ASCII texts are the same in both
// and can be compared directly.
std::string cp(const char* utf8) { return plataforma::utf8_a_cp1252(utf8); }

// A fresh table for each test, filled with the built-in texts and owned by the caller, so the
// texts one test writes do not reach the next.
std::unique_ptr<TForm1_datos> tabla_integrada() {
  auto f = std::make_unique<TForm1_datos>();
  textos_por_defecto(f.get());
  return f;
}

// The bytes of every text slot, to see that nothing at all changed.
std::string instantanea(const TForm1_datos& f) {
  std::string s;
  // Takes whole arrays as raw bytes, so a stray write beyond a slot's terminator shows as well.
  auto anade = [&](const void* p, size_t n) { s.append(static_cast<const char*>(p), n); };
  anade(f.textos_modo, sizeof f.textos_modo);
  anade(f.nombres_clase, sizeof f.nombres_clase);
  anade(f.nombres_tipo, sizeof f.nombres_tipo);
  anade(f.nombre_unidad, sizeof f.nombre_unidad);
  anade(f.mensajes, sizeof f.mensajes);
  anade(f.mensajes_paso, sizeof f.mensajes_paso);
  anade(f.descripciones_tipo, sizeof f.descripciones_tipo);
  // The number goes in with its text, so a control entry added by mistake changes the result even
  // if its text is empty.
  for (const auto& [n, t] : f.textos_controles) s += std::to_string(n) + "=" + t + ";";
  return s;
}

}  // namespace

TEST(TablaTextos, NumerosFueraDelMapaNoCambianNada) {
  auto f = tabla_integrada();
  const std::string antes = instantanea(*f);
  // The numbers sit in the gaps and just past the ends of the ranges: 1200 follows the last
  // message, 1999 and 2100 surround the 2000 to 2099 block, and 547 to 549 lie between two runs of
  // control numbers. A range test off by one would write into a neighbouring slot or outside the
  // array.
  for (int n : {0, 10, 19, 40, 99, 181, 499, 531, 547, 548, 549, 574, 575, 597, 627, 999, 1200,
                1999, 2100, -5})
    pon_texto(f.get(), n, "XX");
  EXPECT_EQ(instantanea(*f), antes);
}

TEST(TablaTextos, CadaNumeroVaASuRanura) {
  auto f = tabla_integrada();
  struct caso {
    int numero;
    // The lambdas capture nothing, so they convert to this plain function pointer. Each returns
    // the slot where its number must land.
    const char* (*ranura)(const TForm1_datos&);
  };
  // Messages map by subtraction, 1199 to slot 199 and 2099 to slot 99, and both ends of each block
  // are tried. Class names follow no such formula: 27 goes to slot 24, 171 to 35 and 168 to 37.
  const caso casos[] = {
      {1000, [](const TForm1_datos& d) -> const char* { return d.mensajes[0]; }},
      {1199, [](const TForm1_datos& d) -> const char* { return d.mensajes[199]; }},
      {2000, [](const TForm1_datos& d) -> const char* { return d.mensajes_paso[0]; }},
      {2099, [](const TForm1_datos& d) -> const char* { return d.mensajes_paso[99]; }},
      {500, [](const TForm1_datos& d) -> const char* { return d.textos_modo[modo_mover]; }},
      {580, [](const TForm1_datos& d) -> const char* { return d.textos_modo[modo_conica]; }},
      {625, [](const TForm1_datos& d) -> const char* { return d.textos_modo[modo_boton_movimiento]; }},
      {23, [](const TForm1_datos& d) -> const char* { return d.nombres_clase[clase_ejes]; }},
      {34, [](const TForm1_datos& d) -> const char* { return d.nombres_clase[clase_funcion]; }},
      {27, [](const TForm1_datos& d) -> const char* { return d.nombres_clase[24]; }},
      {171, [](const TForm1_datos& d) -> const char* { return d.nombres_clase[35]; }},
      {168, [](const TForm1_datos& d) -> const char* { return d.nombres_clase[37]; }},
      {30, [](const TForm1_datos& d) -> const char* { return d.nombre_unidad; }},
      {117, [](const TForm1_datos& d) -> const char* { return d.descripciones_tipo[k_punto_medio]; }},
      {180, [](const TForm1_datos& d) -> const char* { return d.descripciones_tipo[k_boton_movimiento]; }},
  };
  for (const caso& c : casos) {
    pon_texto(f.get(), c.numero, "nuevo");
    EXPECT_STREQ(c.ranura(*f), "nuevo") << c.numero;
  }
}

TEST(TablaTextos, TextosDeControles) {
  auto f = tabla_integrada();
  pon_texto(f.get(), 578, "&Next");
  pon_texto(f.get(), 602, "Shape");
  EXPECT_EQ(f->textos_controles[578], "&Next");
  int con_602 = 0;
  for (int i = 0; i < num_textos_control; ++i)
    if (tabla_textos_control[i].numero == 602) {
      ++con_602;
      EXPECT_EQ(tabla_textos_control[i].propiedad, prop_hint);
    }
  EXPECT_EQ(con_602, 3);  // the three style buttons share one text
  // The control numbers are exactly these ranges.
  std::set<int> numeros;
  // The set merges repeated numbers such as 602, so what is compared is which numbers exist, not
  // how many controls use them.
  for (int i = 0; i < num_textos_control; ++i) numeros.insert(tabla_textos_control[i].numero);
  std::set<int> esperados = {604, 626};
  // Both ends are included: 539 to 546 gives eight numbers. Equality of the sets catches a number
  // too many as well as one missing.
  for (auto [a, b] : {std::pair{539, 546}, {550, 573}, {576, 579}, {599, 602}, {606, 622}})
    for (int n = a; n <= b; ++n) esperados.insert(n);
  EXPECT_EQ(numeros, esperados);
}

TEST(TablaTextos, TextoLargoSeCortaASuRanura) {
  auto f = tabla_integrada();
  const std::string largo(300, 'a');
  pon_texto(f.get(), 1001, largo.c_str());
  pon_texto(f.get(), 507, largo.c_str());
  // A text of 300 letters is cut to the slot size less one, which leaves room for the terminating
  // zero.
  EXPECT_EQ(std::strlen(f->mensajes[1]), size_t(tam_mensaje - 1));
  EXPECT_EQ(std::strlen(f->textos_modo[9]), size_t(tam_texto_corto - 1));
  // An empty text is a value like the others: it clears the slot and does not mean "keep the old
  // one".
  pon_texto(f.get(), 1001, "");
  EXPECT_STREQ(f->mensajes[1], "");
}

TEST(TablaTextos, TextosIntegrados) {
  auto f = tabla_integrada();
  EXPECT_EQ(f->mensajes[14], cp("No se encuentran ficheros de lenguaje"));
  EXPECT_EQ(f->mensajes[11], cp("¿ Guardar las opciones actuales ?"));
  // The 2000 to 2099 texts have no built-in wording and stay empty until a language file is
  // loaded.
  for (const auto& p : f->mensajes_paso) EXPECT_STREQ(p, "");
  EXPECT_STREQ(f->mensajes[104], "");  // 1104 comes only from a language file
  EXPECT_STREQ(f->textos_modo[modo_segmento], "Segmento dados dos puntos");
  EXPECT_STREQ(f->nombres_tipo[k_segmento], "segmento");
  EXPECT_STREQ(f->descripciones_tipo[k_segmento], "Segmento");
  EXPECT_EQ(f->textos_modo[modo_tipo_letra], std::string("Tipo de letra"));
  EXPECT_EQ(f->textos_modo[modo_relleno_parametrico], cp("Color de relleno paramétrico"));
  for (int m = modo_punto_normal; m < num_modos; ++m) EXPECT_STREQ(f->textos_modo[m], "") << m;
  EXPECT_STREQ(f->textos_modo[modo_color], "");
  EXPECT_STREQ(f->nombres_clase[29], "paralelos");
  EXPECT_STREQ(f->nombres_clase[30], "no paralelos");
  // Controls set by the built-in table, and those the layout keeps.
  EXPECT_EQ(f->textos_controles.at(550), "&Archivo");
  EXPECT_EQ(f->textos_controles.at(572), cp("Página actual"));
  // Absent from the map, which is not the same as present with an empty text: there is no entry at
  // all for these two numbers.
  EXPECT_EQ(f->textos_controles.count(578), 0u);
  EXPECT_EQ(f->textos_controles.count(616), 0u);
  // These types share one short name, although each has its own slot.
  for (int k : {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 56, 63, 68})
    EXPECT_EQ(f->nombres_tipo[k], cp("número")) << k;
}

TEST(TablaTextos, NombresDerivados) {
  auto f = tabla_integrada();
  // Vectors have no number of their own: their short name stays built in.
  EXPECT_STREQ(f->nombres_tipo[k_vector], "vector");
  pon_texto(f.get(), 156, "Graph of a function");
  pon_texto(f.get(), 4, "segment");
  // pon_texto alone leaves the short type names as they were. They are copies made by
  // deriva_textos, which has to run after the texts are changed or the old names stay in use.
  EXPECT_EQ(f->nombres_tipo[k_representacion_funcion], cp("Representación de función"));
  deriva_textos(f.get());
  EXPECT_STREQ(f->nombres_tipo[k_representacion_funcion], "Graph of a function");
  EXPECT_STREQ(f->nombres_tipo[k_segmento], "segment");
  EXPECT_STREQ(f->nombres_tipo[k_vector], "vector");
}

TEST(TablaTextos, AplicaReconstruyeRotulosYLlamaALaVentana) {
  auto f = tabla_integrada();
  EXPECT_STREQ(f->rotulo_ejes, " ejes ");
  EXPECT_STREQ(f->rotulo_unidad, " unidad ");
  int llamadas = 0;
  // The hook holds a reference to the local counter, so it must be removed before the test ends; a
  // later call would write to a variable that no longer exists.
  ganchos.aplica_textos = [&] { ++llamadas; };
  pon_texto(f.get(), 23, "axes");
  pon_texto(f.get(), 30, "unit");
  EXPECT_STREQ(f->rotulo_ejes, " ejes ");  // nothing until the texts are applied
  EXPECT_EQ(llamadas, 0);
  // Same order as after a change of texts: first the derived names, then aplica_textos, which
  // reports to the window once for the whole batch and not once per text.
  deriva_textos(f.get());
  aplica_textos(f.get());
  EXPECT_STREQ(f->rotulo_ejes, " axes ");
  EXPECT_STREQ(f->rotulo_unidad, " unit ");
  EXPECT_EQ(llamadas, 1);
  ganchos.aplica_textos = nullptr;
}

TEST(TablaTextos, CadaTextoIntegradoCabeEnSuRanura) {
  // Measured after conversion, because the slot holds one byte per character: "Página actual"
  // takes 14 bytes in UTF-8 but 13 in the table. A null text means there is no built-in wording
  // and counts as fitting. pon_texto cuts long texts without a word, so a built-in text that is
  // too long would otherwise go unnoticed.
  auto cabe = [](const char* t, int tam) {
    return !t || plataforma::utf8_a_cp1252(t).size() < static_cast<size_t>(tam);
  };
  for (int i = 0; i < num_mensajes_integrados; ++i)
    EXPECT_TRUE(cabe(mensajes_integrados[i].texto, tam_mensaje)) << mensajes_integrados[i].numero;
  for (const auto& t : textos_modo_integrados) EXPECT_TRUE(cabe(t.texto, tam_texto_corto));
  for (const auto& t : nombres_clase_integrados) EXPECT_TRUE(cabe(t.texto, tam_texto_corto));
  for (const char* t : descripciones_tipo_integradas) EXPECT_TRUE(cabe(t, tam_texto_corto));
}

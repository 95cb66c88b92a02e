// Colour by parameter: the scheme chooser's sample bars and answers, and the
// two tools that give an element a number as its colour source.
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "construccion_prueba.h"
#include "dialogs/v_colpar.h"
#include "modales.h"
#include "platform/colores.h"

namespace {

struct rgb3 {
  int r, g, b;
};
rgb3 pixel_de(const TVcolpar& d, int barra, int x) {
  const QRgb p = d.barras[barra].imagen().pixel(x, TVcolpar::alto_barra / 2);
  return {qRed(p), qGreen(p), qBlue(p)};
}

// The schemes worked out by hand from their definitions: hue sweep
// t * 360 * 0.84 at full saturation and value; grey from white to black; one
// hue (k - 3) / 97 * 0.84 * 360 with the saturation growing with t.
rgb3 esperado(int esquema, double t) {
  double h, s, v;
  if (esquema == 1) h = t * 360.0 * 0.84, s = 1.0, v = 1.0;
  else if (esquema == 2) h = 0.0, s = 0.0, v = 1.0 - t;
  else h = (esquema - 3) / 97.0 * 0.84 * 360.0, s = t, v = 1.0;
  const double c = v * s, hh = h / 60.0, x = c * (1.0 - std::fabs(std::fmod(hh, 2.0) - 1.0)), m = v - c;
  double r = 0, g = 0, b = 0;
  if (hh < 1) r = c, g = x;
  else if (hh < 2) r = x, g = c;
  else if (hh < 3) g = c, b = x;
  else if (hh < 4) g = x, b = c;
  else if (hh < 5) r = x, b = c;
  else r = c, b = x;
  return {static_cast<int>(std::lround((r + m) * 255)), static_cast<int>(std::lround((g + m) * 255)),
          static_cast<int>(std::lround((b + m) * 255))};
}

void compara_barra(const TVcolpar& d, int barra, int esquema) {
  for (int x = 0; x <= TVcolpar::ancho_barra - 1; x += 3) {
    SCOPED_TRACE(x);
    const rgb3 p = pixel_de(d, barra, x);
    const rgb3 e = esperado(esquema, static_cast<double>(x) / TVcolpar::ancho_barra);
    EXPECT_NEAR(p.r, e.r, 1);
    EXPECT_NEAR(p.g, e.g, 1);
    EXPECT_NEAR(p.b, e.b, 1);
  }
}

TEST(ColorParametrico, LasBarrasMuestranLosEsquemas) {
  carpetas_prueba c;
  TVcolpar d;
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  compara_barra(d, 0, 1);
  compara_barra(d, 1, 2);
  compara_barra(d, 2, 3);
  // Scheme 3 runs from white to a saturated red, scheme 100 to a saturated
  // hue of 302.4 degrees.
  const rgb3 blanco = pixel_de(d, 2, 0);
  EXPECT_EQ(blanco.r + blanco.g + blanco.b, 3 * 255);
  const rgb3 rojo = pixel_de(d, 2, 153);
  EXPECT_EQ(rojo.r, 255);
  EXPECT_LE(rojo.g, 3);
  EXPECT_LE(rojo.b, 3);
  d.SB1->setValue(100);
  EXPECT_TRUE(d.RB3->isChecked());
  compara_barra(d, 2, 100);
  const rgb3 violeta = pixel_de(d, 2, 153);
  EXPECT_EQ(violeta.r, 255);
  EXPECT_LE(violeta.g, 3);
  EXPECT_NEAR(violeta.b, 245, 3);
  d.SB1->setValue(50);
  compara_barra(d, 2, 50);
  // The first two bars do not follow the scroll bar.
  compara_barra(d, 0, 1);
  compara_barra(d, 1, 2);
}

TEST(ColorParametrico, ElEsquemaElegido) {
  struct caso {
    const char* nombre;
    std::function<void(TVcolpar&)> usuario;
    int esquema;
  };
  const caso casos[] = {
      {"sin tocar", [](TVcolpar&) {}, 1},
      {"gris", [](TVcolpar& d) { QTest::mouseClick(d.RB2, Qt::LeftButton); }, 2},
      {"barra", [](TVcolpar& d) { QTest::keyClick(d.SB1, Qt::Key_PageDown); }, 0},
      {"barra y luego el primero",
       [](TVcolpar& d) {
         d.SB1->setValue(50);
         QTest::mouseClick(d.RB1, Qt::LeftButton);
       },
       1},
  };
  carpetas_prueba c;
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    TVcolpar d;
    d.show();
    k.usuario(d);
    if (k.esquema == 0) {
      EXPECT_TRUE(d.RB3->isChecked());
    }
    QTest::mouseClick(d.Bok, Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.esquema, k.esquema == 0 ? d.SB1->value() : k.esquema);
    if (k.esquema == 0) {
      EXPECT_GT(d.SB1->value(), 3);
    }
  }
}

// The tools: the element, then the number; the chooser's answer decides.
TEST(ColorParametrico, LasHerramientasDanLaFuenteDeColor) {
  struct caso {
    int modo;
    bool aceptar;
    int esperado;  // modo_colorpar afterwards
  };
  const caso casos[] = {{modo_color_parametrico, true, 50},
                        {modo_relleno_parametrico, true, -50},
                        {modo_color_parametrico, false, 2},
                        {modo_relleno_parametrico, false, 2}};
  construccion_prueba v;
  respuestas_modales r;
  const caso* actual = nullptr;
  r.otra = [&](QWidget* w) {
    auto* d = qobject_cast<TVcolpar*>(w);
    if (!d) return;
    d->SB1->setValue(50);
    QTest::mouseClick(actual->aceptar ? d->Bok : d->Bcancel, Qt::LeftButton);
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.modo * 10 + k.aceptar);
    actual = &k;
    elem* a = v.punto_libre(-100, 0);
    elem* b = v.punto_libre(100, 0);
    elem* c = v.crea(k_circunferencia_centro_punto, a, b);
    elem* n = v.crea(k_distancia_puntos, a, b);
    elem* antes = v.crea(k_longitud_circunferencia, c);
    c->colorpar = antes;
    c->modo_colorpar = 2;
    doc_actual->modificado = 0;
    v.herramienta(k.modo);
    v.clic_sobre(c);
    EXPECT_EQ(lista_excluidos[0], c);
    EXPECT_EQ(c->colorpar, antes);
    v.clic_sobre(n);
    EXPECT_EQ(c->colorpar, k.aceptar ? n : antes);
    EXPECT_EQ(c->modo_colorpar, k.esperado);
    EXPECT_EQ(doc_actual->modificado, k.aceptar ? 1 : 0);
    // The construction starts again, in the same tool.
    EXPECT_EQ(num_elegidos, 0);
    EXPECT_EQ(v.f->modo, k.modo);
  }
}

}  // namespace

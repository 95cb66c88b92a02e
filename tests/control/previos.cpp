// The preview of every tool that shows one: with the pointer where the last
// click will be, the preview is the element that click builds, as that
// element's own drawer draws it over the same figure.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "construccion_prueba.h"
#include "documents/ajustes.h"
#include "kernel/constantes.h"

namespace {

struct herramienta_con_previo {
  modo_herramienta modo;
  std::vector<punto> elegidos;  // the picks before the last one
  std::vector<punto> punteros;  // where the pointer stands for the last one
};

// Points at these angles (degrees) round c, at distance r.
std::vector<punto> alrededor(punto c, double r, std::initializer_list<double> grados) {
  std::vector<punto> v;
  for (double g : grados) v.push_back({c.x + r * std::cos(g * pi / 180), c.y + r * std::sin(g * pi / 180)});
  return v;
}

// Pixels that differ by more than a shade of the line's own antialiasing: a
// line known by another pair of its points is rasterised with slightly other
// coverages at its edges.
int pixeles_distintos(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != QImage::Format_RGB32 || b.format() != QImage::Format_RGB32) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* fa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* fb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = fa[x], q = fb[x];
      if (p == q) continue;
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      if (d > 64) ++n;
    }
  }
  return n;
}

TEST(Previos, ElPrevioTrasElUltimoElegidoEsLoQueElClicConstruye) {
  const std::initializer_list<double> rumbos = {60, 170, 240, 340};
  const herramienta_con_previo casos[] = {
      {modo_recta, {{0, 0}}, alrededor({0, 0}, 150, rumbos)},
      {modo_semirecta, {{0, 0}}, alrededor({0, 0}, 150, rumbos)},
      {modo_circunferencia, {{0, 0}}, alrededor({0, 0}, 120, rumbos)},
      {modo_segmento, {{0, 0}}, alrededor({0, 0}, 150, rumbos)},
      {modo_vector, {{0, 0}}, alrededor({0, 0}, 150, rumbos)},
      {modo_arco, {{-120, 0}, {0, 90}}, alrededor({0, 0}, 130, {20, 60, 250, 300})},
      // The arm A, then the vertex: the pointer on either side of the arm.
      {modo_angulo, {{200, 0}, {0, 0}}, alrededor({0, 0}, 150, {60, 120, 179, 181, 240, 300})},
  };
  // Every tool that shows a preview is in the table but the two polygon
  // tools: the polygon's last click lands on its first vertex, where the
  // hover label stands over the preview, and the regular polygon's preview
  // also marks the vertices to come and its {n/k}, which the polygon itself
  // does not draw.
  for (int m = 0; m < num_modos; ++m) {
    if (tabla_herramientas[m].previo == previo_no || m == modo_poligono || m == modo_poligono_regular) continue;
    bool esta = false;
    for (const auto& c : casos) esta = esta || c.modo == m;
    EXPECT_TRUE(esta) << "tool " << m << " shows a preview the table leaves out";
  }
  for (const auto& c : casos) {
    for (size_t i = 0; i < c.punteros.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "tool " << static_cast<int>(c.modo) << ", pointer at ("
                                      << c.punteros[i].x << ", " << c.punteros[i].y << ")");
      construccion_prueba v;
      // The pointer stands on a pixel.
      const punto_pantalla q = a_pantalla(c.punteros[i]);
      const punto W = a_mundo(q.x, q.y);
      // The looks of a fresh start, so that each class shows on the background.
      opciones_por_defecto(1);
      v.herramienta(c.modo);
      for (punto p : c.elegidos) v.clic(p.x, p.y);
      const size_t antes = v.cuantos();
      v.raton = q;
      control().mueve({}, q.x, q.y);
      const QImage previo = v.dibujo.imagen().copy();

      // The figure under the preview, then the built element drawn over it.
      plataforma::TBitmap esperado;
      esperado.SetSize(v.dibujo.Width(), v.dibujo.Height());
      dibuja_todo(esperado.Canvas(), nullptr);
      EXPECT_FALSE(previo == esperado.imagen()) << "no preview drawn";
      v.clic(W.x, W.y);
      ASSERT_GT(v.cuantos(), antes);
      elem* e = v.ultimo();
      ASSERT_EQ(e->definido, 1);
      dibuja_elemento(esperado.Canvas(), e, color_dibujo(e), e->estilo);
      EXPECT_EQ(pixeles_distintos(previo, esperado.imagen()), 0) << "the preview differs from the element built";
    }
  }
}

}  // namespace

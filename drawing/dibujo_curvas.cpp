#include "drawing/dibujo_curvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/dibujo_circulos.h"
#include "drawing/dibujo_lineas.h"
#include "kernel/color_parametro.h"
#include "kernel/lugar_geometrico.h"

using plataforma::estilo_brocha;
using plataforma::TCanvas;
using plataforma::TPoint;

namespace {
// Beyond these a conic chord is a jump between branches, not a piece of curve.
constexpr double max_coordenada_conica = 7999.0;
constexpr double max_cuerda_conica = 2999.0;
constexpr double max_salto_lugar = 200.0;
constexpr double max_valor_grafica = 1e8;
constexpr int max_pixel_grafica = 9999;
constexpr int32_t pixel_roto = 99999999;

bool cuerda_dibujable(punto a, punto b) {
  return std::fabs(a.x) < max_coordenada_conica && std::fabs(a.y) < max_coordenada_conica &&
         std::fabs(b.x) < max_coordenada_conica && std::fabs(b.y) < max_coordenada_conica &&
         distancia(a, b) < max_cuerda_conica;
}

int muestras_en_uso(const curva* c, int n) {
  return std::max(0, std::min({n, static_cast<int>(c->muestras.size()), static_cast<int>(c->estados.size())}));
}

punto pos(const elem* e) { return e ? punto{e->x, e->y} : punto{}; }

// One step of a locus of curves: the traced curve as it stands, in the
// locus's colour, or in its own when it takes it from a parameter.
void dibuja_muestra(TCanvas* l, elem* t, int32_t color, int estilo) {
  if (t->colorpar && estilo != -1 && estilo != -2) {
    color_por_parametro(t);
    color = t->color;
  }
  switch (clase_de(t)) {
    case clase_lugar_geometrico:
      if (t->tipo == k_representacion_funcion) dibuja_traza(l, como<curva>(t), color, estilo);
      else dibuja_lugar(l, como<curva>(t), color, estilo);
      break;
    case clase_arco:
      dibuja_arco(l, color, estilo, pos(t->padre1), pos(t->padre2), pos(t->padre3));
      break;
    case clase_poligono:
      if (t->registro == reg_poligono) dibuja_poligono(l, como<poligono>(t), color, estilo, -1);
      break;
    case clase_conica:
      if (t->registro == reg_conica) dibuja_conica(l, como<conica>(t), color, estilo);
      break;
    case clase_punto: case clase_recta: case clase_semirecta: case clase_segmento: case clase_circunferencia:
    case clase_angulo: case clase_texto: case clase_nombre: case clase_numero: case clase_funcion:
    case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas: case clase_propiedad:
    case clase_interseccion: case clase_cuadricula: case clase_boton: case clase_bitmap: case clase_vector:
      break;
  }
}
}  // namespace

void dibuja_conica(TCanvas* l, conica* c, int32_t color, int estilo) {
  if (!l || !c) return;
  const punto* s = c->muestras_conica;
  switch (c->tipo_conica) {
    case 4:
    case 5:
      dibuja_recta(l, color, estilo, s[0], s[1]);
      dibuja_recta(l, color, estilo, s[2], s[3]);
      return;
    case 1:
    case 2:
    case 3: break;
    default: return;
  }
  punto centro;
  if (centro_circunferencia(c->coeficientes, centro)) {
    if (c->puntos5[0]) dibuja_circunferencia(l, color, estilo, centro, {c->puntos5[0]->x, c->puntos5[0]->y}, -1);
    return;
  }
  const int ultima = muestras_por_conica - 1;
  // Dotted and dash-dot chords are drawn as one chain, so that the pattern
  // runs on round the curve instead of starting again at every sample.
  const bool rayada = estilo == 3 || estilo == 4;
  bool en_cadena = false;
  auto cuerda = [&](punto a, punto b) {
    if (rayada)
      dibuja_tramo(l, color, estilo, a, b, en_cadena);
    else
      dibuja_segmento(l, color, estilo, a, b);
  };
  int i = 0;
  while (i < ultima) {
    int j = i + 1;
    while (j < ultima && distancia(s[j], s[i]) <= 1.0) ++j;
    if (cuerda_dibujable(s[i], s[j]))
      cuerda(s[i], s[j]);
    else
      en_cadena = false;
    i = j;
  }
  // A hyperbola's two branches are never joined. The closing chord runs on
  // from the last sample, the way round the curve.
  if (c->tipo_conica != 2 && cuerda_dibujable(s[0], s[ultima])) {
    if (rayada)
      cuerda(s[ultima], s[0]);
    else
      dibuja_segmento(l, color, estilo, s[0], s[ultima]);
  }
}

static void dibuja_lugar_de_punto(TCanvas* l, curva* c, int32_t color, int estilo, bool por_muestra) {
  const int n = muestras_en_uso(c, c->n_calculadas);
  l->Brush.Color = color_fondo_actual();
  l->Brush.Style = estilo_brocha::nula;
  pluma_estilo pluma(l, color, estilo);
  if (!pluma || n < 1) return;
  std::vector<TPoint> px(n);
  for (int i = 0; i < n; ++i)
    if (c->estados[i] != muestra_indefinida) {
      const punto_pantalla s = a_pantalla(c->muestras[i]);
      px[i] = {s.x, s.y};
    }
  auto definida = [&](int i) { return c->estados[i] != muestra_indefinida; };
  auto une = [&](int i, int j) {
    return definida(i) && definida(j) && distancia(c->muestras[i], c->muestras[j]) < max_salto_lugar;
  };
  if (por_muestra) {
    // Each link from where the one before ended, so that a dotted or
    // dash-dot pattern runs on along the curve through the colours.
    bool en_cadena = false;
    auto enlace = [&](int i, int j) {
      l->Pen.Color = c->estados[i];
      if (!en_cadena) l->MoveTo(px[i].x, px[i].y);
      l->LineTo(px[j].x, px[j].y);
      en_cadena = true;
    };
    for (int i = 0; i + 1 < n; ++i) {
      if (une(i, i + 1))
        enlace(i, i + 1);
      else
        en_cadena = false;
    }
    if (c->subtipo == 1 && n > 1 && une(n - 1, 0)) enlace(n - 1, 0);
    return;
  }
  // One colour: each unbroken run of links is one polyline, so that joins
  // and dash patterns run on along the curve.
  std::vector<TPoint> tramo;
  auto cierra = [&] {
    if (tramo.size() > 1) l->Polyline(tramo.data(), static_cast<int>(tramo.size()));
    tramo.clear();
  };
  for (int i = 0; i + 1 < n; ++i) {
    if (!une(i, i + 1)) {
      cierra();
      continue;
    }
    if (tramo.empty()) tramo.push_back(px[i]);
    tramo.push_back(px[i + 1]);
  }
  if (c->subtipo == 1 && n > 1 && une(n - 1, 0)) {
    if (tramo.empty()) tramo.push_back(px[n - 1]);
    tramo.push_back(px[0]);
  }
  cierra();
}

void dibuja_lugar(TCanvas* l, curva* c, int32_t color, int estilo) {
  if (!l || !c || !c->padre1) return;
  elem* trazado = c->padre1;
  const bool por_muestra = trazado->colorpar && estilo != -1 && estilo != -2;
  const int n = muestras_en_uso(c, c->n_calculadas);
  auto color_de = [&](int i) { return por_muestra ? c->estados[i] : color; };
  const int32_t clase = clase_de(trazado);
  if (clase < 0) return;
  switch (static_cast<clase_elemento>(clase)) {
    case clase_punto:
      if (c->padre2 && c->padre2->tipo == k_punto_en_cuadricula) {
        for (int i = 0; i < n; ++i) dibuja_punto(l, color_de(i), estilo, c->muestras[i]);
      } else {
        dibuja_lugar_de_punto(l, c, color, estilo, por_muestra);
      }
      return;
    case clase_segmento:
    case clase_vector:
    case clase_semirecta:
    case clase_recta:
    case clase_circunferencia: {
      const int m = std::min(n, static_cast<int>(c->muestras2.size()));
      for (int i = 0; i < m; ++i) {
        const punto a = c->muestras[i], b = c->muestras2[i];
        switch (static_cast<clase_elemento>(clase)) {
          case clase_segmento: dibuja_segmento(l, color_de(i), estilo, a, b); break;
          case clase_vector: dibuja_vector(l, color_de(i), estilo, a, b); break;
          case clase_semirecta: dibuja_semirrecta(l, color_de(i), estilo, a, b); break;
          case clase_recta: dibuja_recta(l, color_de(i), estilo, a, b); break;
          case clase_punto: case clase_poligono: case clase_circunferencia: case clase_arco:
          case clase_angulo: case clase_lugar_geometrico: case clase_texto: case clase_nombre:
          case clase_numero: case clase_funcion: case clase_ejes: case clase_tabla: case clase_ecuacion:
          case clase_coordenadas: case clase_propiedad: case clase_conica: case clase_interseccion:
          case clase_cuadricula: case clase_boton: case clase_bitmap:
            dibuja_circunferencia(l, color_de(i), estilo, a, b, -1);
            break;
        }
      }
      return;
    }
    case clase_poligono:
    case clase_arco:
    case clase_lugar_geometrico:
    case clase_conica:
      recorre_lugar_objeto(c, [&](elem* t) {
        dibuja_muestra(l, t, color, estilo);
        return false;
      });
      return;
    case clase_angulo:
    case clase_texto:
    case clase_nombre:
    case clase_numero:
    case clase_funcion:
    case clase_ejes:
    case clase_tabla:
    case clase_ecuacion:
    case clase_coordenadas:
    case clase_propiedad:
    case clase_interseccion:
    case clase_cuadricula:
    case clase_boton:
    case clase_bitmap: return;
  }
}

void dibuja_traza(TCanvas* l, curva* g, int32_t color, int estilo) {
  if (!l || !g) return;
  const int n = std::max(0, std::min(g->n_calculadas, static_cast<int>(g->muestras.size())));
  l->Brush.Color = color_fondo_actual();
  l->Brush.Style = estilo_brocha::nula;
  pluma_estilo pluma(l, color, estilo);
  if (!pluma || n < 2) return;
  std::vector<TPoint> px(n);
  for (int i = 0; i < n; ++i) {
    const punto m = g->muestras[i];
    const bool gx = !(std::fabs(m.x) <= max_valor_grafica), gy = !(std::fabs(m.y) <= max_valor_grafica);
    const punto_pantalla s = a_pantalla({gx ? 1.0 : m.x, gy ? 1.0 : m.y});
    px[i].x = gx || std::abs(s.x) > max_pixel_grafica ? pixel_roto : s.x;
    px[i].y = gy || std::abs(s.y) > max_pixel_grafica ? pixel_roto : s.y;
  }
  auto roto = [&](int i) { return px[i].x == pixel_roto || px[i].y == pixel_roto; };
  // A dotted or dash-dot graph is one chain of links from each break to the
  // next, so that its pattern runs on along the curve: the links are a few
  // pixels long, shorter than one dash, and neither a new line nor the pixel
  // at each link's end may start the pattern again.
  const bool rayada = l->Pen.Style != plataforma::estilo_pluma::solida;
  bool en_cadena = false;
  for (int i = 0; i + 1 < n; ++i) {
    if (roto(i) || roto(i + 1) || !une_muestras(g, i)) {
      en_cadena = false;
      continue;
    }
    if (!rayada) {
      l->MoveTo(px[i].x, px[i].y);
      l->LineTo(px[i + 1].x, px[i + 1].y);
      l->SetPixel(px[i + 1].x, px[i + 1].y, color);
      continue;
    }
    if (!en_cadena) l->MoveTo(px[i].x, px[i].y);
    l->LineTo(px[i + 1].x, px[i + 1].y);
    en_cadena = true;
  }
}

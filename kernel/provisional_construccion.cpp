// Minimal bodies for provisional_construccion.h: images of points only, the
// regular polygon from its vertices, no locus crossings, and new points on
// objects (a point is never redefined here).
#include "kernel/provisional_construccion.h"

#include <cmath>

#include "drawing/redibujo.h"
#include "kernel/constantes.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/posiciones.h"

// Only a point parent gives an image, built by setting k as the type of t itself; with another
// parent nothing is created, yet the step is still prepared.
void crea_imagen_elemento(elem* t, int k) {
  if (t && t->padre1 && clase_de(t->padre1) == clase_punto) {
    t->tipo = k;
    crea_elemento(t);
  }
  prepara_paso();
}

void crea_poligono_regular(elem* t) {
  if (!t) return;
  const int n = t->subtipo, m = t->tipo;
  elem* C = t->padre1;
  elem* V = t->padre2;
  // n may equal cap_lista at most, because the vertices fill entries 0 to n-1 and the closing null
  // needs entry n.
  if (n < 3 || n > cap_lista || !C || !V) {
    prepara_paso();
    return;
  }
  // The vertices reach the polygon through the global selection list, so its contents are kept
  // here and put back afterwards.
  elem* guardada[cap_lista + 1];
  for (int i = 0; i <= cap_lista; ++i) guardada[i] = lista_eleccion[i];
  lista_eleccion[0] = V;
  // For {5/2} the turn is 4*pi/5, and vertex k lies k turns from V; the angles are not reduced
  // below 2*pi.
  const double a = 2.0 * m * pi / n;
  elem v;
  for (int k = 1; k < n; ++k) {
    v.tipo = k_vertice_poligono_regular;
    v.padre1 = C;
    v.padre2 = V;
    v.y2 = k * a;
    lista_eleccion[k] = crea_elemento(&v);
  }
  lista_eleccion[n] = nullptr;
  elem p;
  p.tipo = k_poligono;
  crea_elemento(&p);
  for (int i = 0; i <= cap_lista; ++i) lista_eleccion[i] = guardada[i];
  prepara_paso();
}

int crea_intersecciones(elem*) { return 0; }

elem* crea_punto_sobre_objeto(elem* obj, elem* p, int repintar, punto M) {
  if (!obj) return p;
  if (!p) {
    elem t;
    t.padre1 = obj;
    t.x = M.x;
    t.y = M.y;
    if (clase_de(obj) == clase_cuadricula) {
      t.tipo = k_punto_en_cuadricula;
      const elem* ej = obj->padre1;
      if (ej && ej->tipo == k_ejes_coordenadas && ej->padre1) {
        const ejes* a = como<ejes>(ej);
        // Rounds to the nearest grid crossing, counted in axis units: origin 100, unit 40 and M.x
        // 190 give 2.25, stored as 2.
        t.x2 = std::round((M.x - ej->padre1->x) / a->unidad_x);
        t.y2 = std::round((M.y - ej->padre1->y) / a->unidad_y);
      }
      p = crea_elemento(&t);
    } else {
      t.tipo = k_punto_en_elemento;
      p = crea_elemento(&t);
      double d = 0.0;
      // The parameter needs the created element, so y2 is filled in after creation but before the
      // recomputation below; the distance is discarded.
      if (p) p->y2 = parametro_en_objeto(p, d, M);
    }
  }
  if (bitmap_dibujo) recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  if (repintar) repinta();
  return p;
}

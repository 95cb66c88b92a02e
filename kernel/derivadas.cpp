// Images under the transformations, regular and star polygons, and the
// intersection points of a sampled curve.
#include "kernel/derivadas.h"

#include <memory>
#include <vector>

#include "kernel/constantes.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/interseccion_muestreada.h"
#include "kernel/listas.h"

namespace {

// Clamps the stored side count to the side records that really exist, so callers can index lados
// without checking. A negative count gives 0, and a count of 7 over 5 records gives 5.
int num_lados_validos(const poligono* p) {
  const int n = p->n_lados;
  const int cap = static_cast<int>(p->lados.size());
  return n < 0 ? 0 : (n > cap ? cap : n);
}

// lista_eleccion belongs to the tool in progress: a builder that needs it for
// a polygon or a conic puts its own entries there only for the factory call.
class eleccion_temporal {
 public:
  eleccion_temporal() {
    // All cap_lista + 1 slots are copied, including the one that can hold the closing null.
    for (int i = 0; i <= cap_lista; ++i) guardada_[i] = lista_eleccion[i];
  }
  ~eleccion_temporal() {
    // Restoring in the destructor covers every exit, an exception in the factory call included.
    for (int i = 0; i <= cap_lista; ++i) lista_eleccion[i] = guardada_[i];
  }
  eleccion_temporal(const eleccion_temporal&) = delete;
  eleccion_temporal& operator=(const eleccion_temporal&) = delete;
  // Fills lista_eleccion from v (at most cap_lista entries) and a null.
  void pon(const std::vector<elem*>& v) {
    int n = 0;
    // Entries past cap_lista are dropped, so n ends at cap_lista at most and the null below still
    // fits in the array.
    for (elem* e : v)
      if (n < cap_lista) lista_eleccion[n++] = e;
    lista_eleccion[n] = nullptr;
  }

 private:
  elem* guardada_[cap_lista + 1];
};

// One factory call on the template with the given kind and parents.
elem* fabrica(elem* t, tipo_elemento tipo, elem* p1, elem* p2 = nullptr, elem* p3 = nullptr) {
  // All three parents are written on every call, so none is left over from an earlier one. Other
  // fields, such as y2 and subtipo, must be set by the caller just before.
  t->tipo = tipo;
  t->padre1 = p1;
  t->padre2 = p2;
  t->padre3 = p3;
  return crea_elemento(t);
}

// Passes null through, so it can wrap a factory result directly.
elem* oculto(elem* e) {
  if (e) e->visible = 0;
  return e;
}

// The transformation in progress: its point kind and its two data.
struct transformacion {
  elem* t;
  tipo_elemento k;
  elem* d2;
  elem* d3;

  elem* imagen(elem* x) const { return fabrica(t, k, x, d2, d3); }
  elem* imagen_oculta(elem* x) const { return oculto(imagen(x)); }
  // A hidden point on o at position y2 of o.
  elem* punto_en(elem* o, double y2) const {
    // y2 has to be in the template before the call. What it measures depends on o: for lines
    // through two points it is a ratio along them, for other lines a distance.
    t->y2 = y2;
    return oculto(fabrica(t, k_punto_en_elemento, o));
  }
};

// The image of a line or ray through its own point and a hidden point at
// position 10 on it.
void imagen_recta_general(const transformacion& tr, elem* o, tipo_elemento tipo_final) {
  // The helper point is made on the original line, not on the image, and must exist before its own
  // image b can refer to it.
  elem* q = tr.punto_en(o, 10.0);
  // These kinds are read as having their own point in padre1; the remaining kinds that arrive here
  // have it in padre2.
  const bool propio_primero = o->tipo == k_recta_por_punto || o->tipo == k_semirecta_por_punto ||
                              o->tipo == k_eje_x || o->tipo == k_eje_y;
  elem* a = tr.imagen(propio_primero ? o->padre1 : o->padre2);
  elem* b = tr.imagen_oculta(q);
  fabrica(tr.t, tipo_final, a, b);
}

void imagen_de(const transformacion& tr, elem* o) {
  // Held as a plain integer so that -1, the result for an unknown kind, can be turned away before
  // the switch, which has no case for it.
  const int32_t clase = clase_de(o);
  if (clase < 0) return;
  switch (static_cast<clase_elemento>(clase)) {
    case clase_punto:
      tr.imagen(o);
      return;
    case clase_segmento: case clase_vector: {
      // The parents are transformed rather than the coordinates, so the new element depends on the
      // image points and follows them when they change.
      elem* a = tr.imagen(o->padre1);
      elem* b = tr.imagen(o->padre2);
      fabrica(tr.t, clase == clase_vector ? k_vector : k_segmento, a, b);
      return;
    }
    case clase_arco: {
      elem* a = tr.imagen(o->padre1);
      elem* b = tr.imagen(o->padre2);
      elem* c = tr.imagen(o->padre3);
      fabrica(tr.t, k_arco_3_puntos, a, b, c);
      return;
    }
    case clase_circunferencia: {
      if (o->tipo == k_circunferencia_centro_punto) {
        elem* c = tr.imagen(o->padre1);
        // Only the centre's image stays visible; the second point merely fixes the radius.
        elem* q = tr.imagen_oculta(o->padre2);
        fabrica(tr.t, k_circunferencia_centro_punto, c, q);
        return;
      }
      // Without a usable second parent, a hidden point is placed on the circle itself, and its
      // image gives the radius of the new circle around the image of padre1.
      elem* p = tr.punto_en(o, 1.0);
      elem* c = tr.imagen(o->padre1);
      elem* q = tr.imagen_oculta(p);
      fabrica(tr.t, k_circunferencia_centro_punto, c, q);
      return;
    }
    case clase_recta: case clase_semirecta: {
      const tipo_elemento tipo_final = clase == clase_recta ? k_recta_por_2_puntos : k_semirecta_por_2_puntos;
      if (o->tipo == k_recta_por_2_puntos || o->tipo == k_semirecta_por_2_puntos) {
        elem* a = tr.imagen(o->padre1);
        elem* b = tr.imagen_oculta(o->padre2);
        fabrica(tr.t, tipo_final, a, b);
      } else if (o->tipo == k_mediatriz) {
        // A perpendicular bisector need not pass through any of its parents, so two hidden points
        // are made on it, at positions 10 and -10. Both images are hidden too, leaving the line as
        // the visible result.
        elem* p = tr.punto_en(o, 10.0);
        elem* q = tr.punto_en(o, -10.0);
        elem* a = tr.imagen_oculta(p);
        elem* b = tr.imagen_oculta(q);
        fabrica(tr.t, k_recta_por_2_puntos, a, b);
      } else {
        imagen_recta_general(tr, o, tipo_final);
      }
      return;
    }
    case clase_poligono: {
      // The cast below relies on the real record type, which registro keeps even when a
      // redefinition has changed tipo.
      if (o->registro != reg_poligono) return;
      poligono* p = como<poligono>(o);
      std::vector<elem*> vertices;
      const int n = num_lados_validos(p);
      // Each side record holds its starting vertex in padre1, so walking the sides yields the
      // vertices in drawing order.
      for (int i = 0; i < n; ++i) vertices.push_back(tr.imagen(p->lados[static_cast<size_t>(i)].padre1));
      // The selection is replaced only once the vertex images exist, and comes back when this case
      // returns. The polygon takes its vertices from lista_eleccion, hence the null parent in the
      // call.
      eleccion_temporal eleccion;
      eleccion.pon(vertices);
      fabrica(tr.t, k_poligono, nullptr);
      return;
    }
    case clase_conica: {
      if (o->registro != reg_conica) return;
      std::vector<elem*> puntos;
      // Empty slots are skipped, so the list handed to the factory has no gap that would end it
      // early.
      for (elem* q : como<conica>(o)->puntos5)
        if (q) puntos.push_back(tr.imagen(q));
      eleccion_temporal eleccion;
      eleccion.pon(puntos);
      fabrica(tr.t, k_conica_5_puntos, nullptr);
      return;
    }
    case clase_angulo: case clase_lugar_geometrico: case clase_texto: case clase_nombre: case clase_numero:
    case clase_funcion: case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas:
    case clase_propiedad: case clase_interseccion: case clase_cuadricula: case clase_boton:
    case clase_bitmap:
      return;
  }
}

}  // namespace

void crea_imagen_elemento(elem* t, int k) {
  if (t && t->padre1) {
    // The transformation data are copied out first, because the first factory call overwrites the
    // template's parents.
    const transformacion tr{t, static_cast<tipo_elemento>(k), t->padre2, t->padre3};
    imagen_de(tr, t->padre1);
  }
  // Runs even when nothing was made, so the tool gets ready for its next step in every case.
  prepara_paso();
}

void crea_poligono_regular(elem* t) {
  if (!t) return;
  // The factory clears the template after each call: read it first.
  const int n = t->subtipo;
  const int m = t->tipo;
  elem* C = t->padre1;
  elem* V = t->padre2;
  // The upper limit keeps all n vertices, V included, within lista_eleccion.
  if (n >= 3 && n <= cap_lista && C && V) {
    std::vector<elem*> vertices{V};
    // The step angle skips m places around the circle. With n = 5 and m = 2 it is 144 degrees, so
    // the vertices fall at 0, 144, 288, 72 and 216 degrees, and joining them in that order draws a
    // star.
    const double a = 2.0 * m * pi / n;
    for (int k = 1; k < n; ++k) {
      // Set again on each turn, since the preceding factory call has cleared the template.
      t->subtipo = -1;
      t->y2 = k * a;
      vertices.push_back(fabrica(t, k_vertice_poligono_regular, C, V));
    }
    eleccion_temporal eleccion;
    eleccion.pon(vertices);
    t->subtipo = -1;
    fabrica(t, k_poligono, nullptr);
  }
  prepara_paso();
}

int crea_intersecciones(elem* t) {
  if (!t || !t->padre1 || !t->padre2) return 0;
  // A locus in padre2 takes the curve's role; otherwise padre1 does. With two loci, padre2 is
  // therefore the curve and padre1 the other object.
  elem* A = clase_de(t->padre2) == clase_lugar_geometrico ? t->padre2 : t->padre1;
  elem* B = A == t->padre1 ? t->padre2 : t->padre1;
  if (A->registro != reg_curva) return 0;
  punto* bruto = nullptr;
  const int n = interseca_curva(como<curva>(A), B, bruto);
  // Takes ownership of the array at once, so it is released even if creating an element throws; a
  // null pointer is accepted as well.
  std::unique_ptr<punto[]> puntos(bruto);
  for (int i = 0; i < n; ++i) {
    // A fresh local template for each point starts from the default fields and leaves t untouched.
    elem plantilla;
    plantilla.tipo = k_punto_interseccion;
    plantilla.padre1 = A;
    plantilla.padre2 = B;
    plantilla.subtipo = 42;
    // The index, not the coordinates, tells the points apart: three crossings give elements with
    // 0, 1 and 2 on the same two parents.
    plantilla.subtipo2 = i;
    crea_elemento(&plantilla);
  }
  return n;
}

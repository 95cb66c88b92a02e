// Points made on objects at the mouse, points bound onto objects, elements
// replaced by others everywhere, and the reordering that keeps the list's
// order rule when a point gets a parent that stood after it.
#include <cmath>
#include <vector>

#include "kernel/derivadas.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/interseccion.h"
#include "kernel/listas.h"
#include "kernel/numeracion.h"
#include "kernel/pendiente.h"
#include "kernel/posiciones.h"
#include "kernel/recalculo.h"

namespace {

// Where M lies on obj: the position parameter, the side index of a polygon
// and, on a grid, the lattice position.
struct posicion_clic {
  double p = 0.0;
  int lado = 0;
  punto reja;
};

punto inicio(const elem* e) { return {e->x, e->y}; }
punto fin(const elem* e) { return {e->x2, e->y2}; }

// Lines and rays: F is where AB meets the vertical through M (the horizontal
// when AB is closer to vertical); a ratio along AB for the kinds through two
// points, a distance from A for the others, negative behind A.
double en_recta(const elem* o, punto M) {
  const punto A = inicio(o), B = fin(o);
  const segmento aux = mas_horizontal(A, B) ? segmento{M, {M.x, M.y + 1.0}} : segmento{M, {M.x + 1.0, M.y}};
  punto F;
  if (!corta_rectas(aux, {A, B}, F)) return 0.0;
  double p = distancia(A, F);
  if (o->tipo == k_recta_por_2_puntos || o->tipo == k_semirecta_por_2_puntos) p /= distancia(A, B);
  return detras_del_origen(F, A, B) ? -p : p;
}

// Polygons: the first defined side whose perpendicular foot from M lies on
// it within the pick distance.
double en_poligono(const elem* o, int& lado, punto M) {
  const poligono* pg = como<poligono>(o);
  const int n = std::min<int>(pg->n_lados, static_cast<int>(pg->lados.size()));
  const double alcance = dist_deteccion / (pixeles_por_unidad > 0.0 ? pixeles_por_unidad : 1.0);
  for (int i = 0; i < n; ++i) {
    const elem& s = pg->lados[static_cast<size_t>(i)];
    if (!s.definido) continue;
    const punto A = inicio(&s), B = fin(&s);
    segmento N;
    punto F;
    if (!perpendicular(M, {A, B}, N) || !corta_recta_segmento(N, {A, B}, F)) continue;
    if (distancia(F, M) >= alcance) continue;
    lado = i;
    return i + distancia(A, F) / distancia(A, B);
  }
  // The caller found the click on the polygon with the same distance; should
  // no side qualify after all, the nearest place keeps the point on it.
  double d = 0.0;
  const double p = parametro_en_poligono(o, d, M);
  lado = static_cast<int>(std::trunc(p));
  return p;
}

posicion_clic posicion_en(elem* obj, punto M) {
  posicion_clic r;
  double d = 0.0;
  const int32_t clase = clase_de(obj);
  if (clase < 0) return r;
  switch (static_cast<clase_elemento>(clase)) {
    case clase_cuadricula:
      ajusta_a_cuadricula(obj, r.reja, M);
      break;
    case clase_lugar_geometrico:
      r.p = parametro_en_lugar(obj, d, M);
      break;
    case clase_conica:
      r.p = parametro_en_conica(obj, d, M);
      break;
    case clase_circunferencia:
      r.p = parametro_en_circunferencia(obj, d, M);
      break;
    case clase_arco:
      r.p = parametro_en_arco(obj, d, M);
      break;
    case clase_segmento: case clase_vector:
      r.p = proyecta_en_segmento(d, inicio(obj), fin(obj), M);
      break;
    case clase_poligono:
      if (obj->registro == reg_poligono) r.p = en_poligono(obj, r.lado, M);
      break;
    case clase_recta: case clase_semirecta:
      r.p = en_recta(obj, M);
      break;
    case clase_punto: case clase_angulo: case clase_texto: case clase_nombre: case clase_numero:
    case clase_funcion: case clase_ejes: case clase_tabla: case clase_ecuacion: case clase_coordenadas:
    case clase_propiedad: case clase_interseccion: case clase_boton: case clase_bitmap:
      break;
  }
  return r;
}

elem* cabeza() { return doc_actual ? doc_actual->primero() : nullptr; }

}  // namespace

elem* crea_punto_sobre_objeto(elem* obj, elem* existente, int repintar, punto M) {
  if (!obj || !doc_actual) return existente;
  const posicion_clic pos = posicion_en(obj, M);
  const bool en_reja = clase_de(obj) == clase_cuadricula;
  const bool en_poligono = clase_de(obj) == clase_poligono;
  elem* r = existente;
  if (!existente) {
    elem plantilla;
    plantilla.tipo = en_reja ? k_punto_en_cuadricula : k_punto_en_elemento;
    plantilla.padre1 = obj;
    plantilla.x = plantilla.y = 0.0;
    if (en_reja) {
      plantilla.x2 = pos.reja.x;
      plantilla.y2 = pos.reja.y;
    } else {
      plantilla.y2 = pos.p;
    }
    plantilla.subtipo = en_poligono ? pos.lado : 0;
    r = crea_elemento(&plantilla);
  } else {
    reordena_dependientes(existente, obj);
    existente->padre1 = obj;
    existente->padre2 = existente->padre3 = nullptr;
    if (en_reja) {
      existente->tipo = k_punto_en_cuadricula;
      existente->x2 = pos.reja.x;
      existente->y2 = pos.reja.y;
    } else {
      existente->tipo = k_punto_en_elemento;
      existente->y2 = pos.p;
      if (en_poligono) existente->subtipo = pos.lado;
      // The loci driven through this point have changed: the points on
      // them start again from the beginning.
      for (elem* x = existente->sig; x; x = x->sig)
        if (x->marca == 1 && x->tipo == k_punto_en_elemento && clase_de(x->padre1) == clase_lugar_geometrico)
          x->y2 = 0.0;
    }
  }
  hay_bajo_cursor = 0;
  recalcula_lista(doc_actual->primero(), nullptr);
  dibuja_vista();
  if (repintar) repinta();
  return r;
}

void reordena_dependientes(elem* viejo, elem* nuevo) {
  if (!viejo || !nuevo || !doc_actual) return;
  borra_marcas();
  pon_marca(viejo, 1);
  marca_descendientes(viejo);
  numera(cabeza());
  if (viejo->numero >= nuevo->numero) return;

  // From viejo on, the unmarked elements keep their order and the marked ones
  // follow them in theirs; everything before viejo stays where it is.
  elem* antes = elemento_anterior(viejo);
  std::vector<elem*> quedan, pasan;
  for (elem* x = viejo; x; x = x->sig) (x->marca == 1 ? pasan : quedan).push_back(x);
  elem* ultimo = antes;
  auto enlaza = [&](elem* x) {
    if (ultimo) ultimo->sig = x; else doc_actual->primero() = x;
    ultimo = x;
  };
  for (elem* x : quedan) enlaza(x);
  for (elem* x : pasan) enlaza(x);
  ultimo->sig = nullptr;
  doc_actual->ultimo() = ultimo;
}

void redefine_elemento(elem* nuevo, elem* viejo) {
  if (!nuevo || !viejo || nuevo == viejo || !doc_actual) return;
  if (viejo->etiqueta && nuevo->etiqueta) elimina_elemento(viejo->etiqueta);
  reordena_dependientes(viejo, nuevo);
  for (elem* x = cabeza(); x; x = x->sig)
    if (x->marca == 1 && x != viejo) sustituye_referencia(x, viejo, nuevo);
  if (viejo->etiqueta && !nuevo->etiqueta) {
    nuevo->etiqueta = viejo->etiqueta;
    viejo->etiqueta = nullptr;
  }
  elimina_elemento(viejo);
  if (nuevo->etiqueta) nuevo->etiqueta->padre1 = nuevo;
}

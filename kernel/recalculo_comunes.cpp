// Points that two elements share by construction. An intersection point must
// never collapse onto such a point: when a line passes through a point of a
// circle, its intersection points with that circle sit at the other crossing.
#include "kernel/puntos_comunes.h"

#include "kernel/recalculo.h"

int esta_en(const elem* p, const elem* obj) {
  if (!p || !obj) return 0;
  return comunes::esta_en_con(p, obj, comunes::propios(obj)) ? 1 : 0;
}

int puntos_definidos_en(const elem* obj, const elem* otro, punto& q1, punto& q2) {
  if (!obj || !otro) return 0;
  return comunes::definidos_en(comunes::propios(obj), otro, comunes::propios(otro), q1, q2);
}

int puntos_comunes(const elem* a, const elem* b, punto& q1, punto& q2) {
  return comunes_por_construccion(a, b, q1, q2);
}

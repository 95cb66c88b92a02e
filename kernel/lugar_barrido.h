// What the two sweeps of a locus share: the steps of the driver's parameter,
// the recomputing walks over the list and the guard that puts the driver
// back. Only the locus files include this.
#pragma once

#include "kernel/elementos.h"

// The steps of a sweep over the object of the outermost driver: false when
// the object's class has no linear sweep (a grid, or no object at all).
bool hay_barrido(const elem* objeto);
// The driver's parameter at step i of n over the object.
double paso_barrido(const elem* objeto, int i, int n);

// Would the walks recompute this element? Not the intersection points with
// the locus itself, other loci and labels.
bool se_repasa(const elem* x, const curva* lugar);
// The stretch a walk covers ends at the locus, or at the end of the list when
// the traced element takes its colour from an element that may follow it.
elem* fin_del_repaso(const curva* lugar);

// Saves the driver's parameter (and, for a grid driver, its x2) and puts it
// back bit for bit when the sweep ends, however it ends.
struct guarda_motor {
  elem* p;
  double x2, y2;
  explicit guarda_motor(elem* motor) : p(motor), x2(motor->x2), y2(motor->y2) {}
  void pon() const {
    p->x2 = x2;
    p->y2 = y2;
  }
  ~guarda_motor() { pon(); }
  guarda_motor(const guarda_motor&) = delete;
  guarda_motor& operator=(const guarda_motor&) = delete;
};

// Counts nested sweeps: a sweep may recompute an intersection with another
// locus, which sweeps that locus in turn. Beyond the limit a sweep is refused
// and the locus keeps what it has.
struct nivel_barrido {
  static int actual;
  static constexpr int maximo = 8;
  bool ok;
  nivel_barrido() : ok(actual < maximo) { ++actual; }
  ~nivel_barrido() { --actual; }
  nivel_barrido(const nivel_barrido&) = delete;
  nivel_barrido& operator=(const nivel_barrido&) = delete;
};

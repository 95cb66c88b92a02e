// An empty document file as the program writes it: an ordinary one, or one
// saved in viewer mode with the window's five placement words (Left, Top,
// Height, Width, WindowState).
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <cstdint>
#include <string>

#include "documents/bytes_le.h"

inline void escribe_documento_vacio(const std::string& ruta, const int32_t* colocacion_visor) {
  escritura_le f;
  f.i32(400);
  f.i32(colocacion_visor ? 11 : 10);
  if (colocacion_visor)
    for (int i = 0; i < 5; ++i) f.i32(colocacion_visor[i]);
  for (int32_t v : {0, 1, 0, 40, 0}) f.i32(v);  // background, units, pixels per unit, coordinates
  f.f64(-300.0);
  f.f64(200.0);
  f.i32(0);  // traced
  f.i32(0);  // animated
  QFile q(QString::fromStdString(ruta));
  ASSERT_TRUE(q.open(QIODevice::WriteOnly));
  q.write(f.datos.data(), static_cast<qint64>(f.datos.size()));
}

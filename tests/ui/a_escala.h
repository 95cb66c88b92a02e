// Cases about what a user can reach at the display scales a desktop offers,
// on a 1280 x 1024 screen. A scale is set before the application starts, so
// each scale runs in a process of its own: this test program again, with the
// scale and the screen in its environment, running one case that the
// ordinary runs leave out (a DISABLED_ case).
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <string>

#include "proceso_aparte.h"

constexpr int ancho_fisico = 1280, alto_fisico = 1024;

// Whether the pointer can reach the control: shown, inside its window, and
// the widget the window has at its centre.
inline ::testing::AssertionResult al_alcance(QWidget* ventana, QWidget* c) {
  if (!c->isVisible()) return ::testing::AssertionFailure() << "hidden";
  const QRect r(c->mapTo(ventana, QPoint(0, 0)), c->size());
  if (!ventana->rect().contains(r))
    return ::testing::AssertionFailure() << "at " << r.x() << "," << r.y() << " " << r.width() << " x " << r.height()
                                         << " beyond the window's " << ventana->width() << " x " << ventana->height();
  QWidget* encima = ventana->childAt(r.center());
  if (encima != c && !c->isAncestorOf(encima))
    return ::testing::AssertionFailure() << "covered by "
                                         << (encima ? encima->objectName().toStdString() : std::string("nothing"));
  return ::testing::AssertionSuccess();
}

// Runs the disabled case `caso` (Suite.DISABLED_Name) in a child process at
// the display scale, and expects it to pass there.
inline void corre_a_escala(double escala, const char* caso) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("pantalla.json"));
  {
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("{\"screens\": [{\"name\": \"pantalla\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                           "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                .arg(ancho_fisico)
                .arg(alto_fisico)
                .toUtf8());
  }
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
  entorno.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(escala));
  EXPECT_TRUE(caso_aparte(QString::fromLatin1(caso), entorno));
}

// The scales of the cases, with their names.
inline std::string nombre_escala(const ::testing::TestParamInfo<double>& i) {
  return "Escala" + std::to_string(static_cast<int>(std::lround(i.param * 10)));
}

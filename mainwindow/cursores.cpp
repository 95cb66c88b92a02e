#include "mainwindow/cursores.h"

#include <QImage>
#include <QPixmap>
#include <vector>

#include "mainwindow/dibujo_vectorial.h"

namespace {

// The arrow that most cursors share, its tip at the hot spot (1, 1).
#define FLECHA "c kn w1 fb Y 1 1 1 19 5.5 15 8.5 22 11 21 8 14 14 14 "

struct cursor_vectorial {
  const char* nombre;
  int x, y;  // hot spot on the 32-unit grid
  const char* dibujo;
};

// Each cursor: the arrow (or a tool of its own) and a badge at the lower
// right that names the tool, on a 32-unit grid, outlined in white.
const cursor_vectorial cursores_programa[num_cursores] = {
    {"CON", 10, 10, "c kn w1.4 l 10 1 10 8 l 10 12 10 19 l 1 10 8 10 l 12 10 19 10 ka w1.6 l 18 26 29 19 P 18 26 P 29 19"},
    {"ARRCON", 1, 1, FLECHA "kn w1.4 l 22 16 22 28 l 16 22 28 22"},
    {"ARR", 1, 1, FLECHA},
    {"SELEC", 1, 1, FLECHA "kn w1.2 d r 17 19 12 9"},
    {"INTERR", 1, 1, FLECHA "kn t 17 30 14 ?"},
    {"COLFOR", 1, 1, FLECHA "kn w1 fr R 16 18 6 6 fv R 22 18 6 6 fa R 16 24 6 6 fy R 22 24 6 6"},
    {"VERNOVER", 1, 1, FLECHA "kn w1 fb Y 14 23 18 19 22 18.5 26 19 30 23 26 27 22 27.5 18 27 fa O 22 23 2.5"},
    {"TXT", 8, 12, "c kn w1.4 l 5 2 11 2 l 5 22 11 22 l 8 2 8 22 t 16 30 13 T"},
    {"EDIT", 2, 28, "c kn w1 fy Y 2 28 4 22 20 6 24 10 8 26 fo Y 2 28 4 22 8 26"},
    {"SELARR", 1, 1, FLECHA "kn w1.3 h 22 22 22 14 h 22 22 22 30 h 22 22 14 22 h 22 22 30 22"},
    {"ELIM", 1, 1, FLECHA "kr w2.6 l 17 17 27 27 l 27 17 17 27"},
    {"MANOI", 8, 1, "c kn w1 fb Y 6 3 8 1 10 3 10 12 12 11 14 12 16 11 18 12 20 12 22 14 22 22 18 28 10 28 4 20 "
                    "3 16 5 15 6 16 6 18"},
    {"ANIM", 1, 1, FLECHA "kn w1 fv Y 17 16 29 22.5 17 29"},
    {"ZOOM", 11, 11, "c kn w2.2 fb O 11 11 8 w4 l 17 17 27 27"},
    {"BOTON", 1, 1, FLECHA "kn w1 fG R 14 18 16 10 ka w1.2 h 17 23 27 23"},
    {"TABLA", 1, 1, FLECHA "kn w1 fb R 14 17 16 12 l 19 17 19 29 l 24 17 24 29 l 14 21 30 21 l 14 25 30 25"},
    {"BITMAP", 1, 1, FLECHA "kn w1 fb R 14 17 16 12 fv Y 15 28 20 22 24 26 26 24 29 28 fy O 25 20 1.5"},
    {"TRAZA", 1, 1, FLECHA "kr w0.8 fG O 15 28 1 O 19 25 1.3 O 23 23 1.6 P 28 22"},
    {"REDEF", 1, 1, FLECHA "ka w1.6 a 22 33 10 30 120 kn w1.2 h 22 18 22 27 P 22 18"},
    {"COMPROB", 1, 1, FLECHA "kv w2.6 y 16 22 20 27 29 15"},
    {"RELLENO", 3, 28, "c kn w1 fG Y 6 16 15 7 24 16 15 25 fr Y 24 16 27 22 25 25 23 22 ka w1 l 15 7 15 14 "
                       "kr w1.5 l 3 28 7 24"},
    {"FUENTE", 1, 1, FLECHA "kn t 15 30 15 A"},
    {"MACINI", 1, 1, FLECHA "kn w1 fc R 14 16 17 14 kn t 16 28 11 Mi"},
    {"MACFIN", 1, 1, FLECHA "kn w1 fc R 14 16 17 14 kn t 16 28 11 Mf"},
};

#undef FLECHA

// Kept for the whole process and never destroyed: cursors must not outlive
// the application object, and the table lives as long as the program.
std::vector<QCursor>& tabla() {
  static auto* t = new std::vector<QCursor>;
  return *t;
}

}  // namespace

const char* nombre_cursor(int n) { return (n >= 1 && n <= num_cursores) ? cursores_programa[n - 1].nombre : ""; }

void carga_cursores() {
  auto& t = tabla();
  if (!t.empty()) return;
  t.emplace_back(Qt::ArrowCursor);
  for (const auto& c : cursores_programa) {
    QPixmap px = dibuja_vectorial(c.dibujo, 32, 32.0);
    t.emplace_back(px, c.x, c.y);
  }
}

QCursor cursor_pantalla(int n) {
  auto& t = tabla();
  if (n < 1 || n > num_cursores || static_cast<int>(t.size()) <= n) return QCursor(Qt::ArrowCursor);
  return t[n];
}

// The drag figure weighed against another geometry program, written for
// both: a free point P and 333 groups of a free anchor A, the segment PA, its
// midpoint M and the circle of centre M through A (1,333 elements), as an
// ORVA document and as a Kig document of the same points, in the same units.
// P is drawn green in both, last in Kig, so that a screenshot finds it.
//
//   orva_figura_comparada FOLDER
//
// writes FOLDER/FIGURA.ORV, FOLDER/figura.kig and, under FOLDER/datos, a
// settings file in the interface's language, so that ORVA started with
// XDG_DATA_HOME=FOLDER/datos opens the figure without asking for one.
#include <QApplication>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/construccion_bench.h"
#include "documents/ajustes.h"
#include "documents/ficheros.h"

namespace {

constexpr int grupos = 333;
constexpr int32_t verde = 0x00FF00;
// The free point P, at the view's centre.
constexpr punto centro = {ancho_vista / 2.0, alto_vista / 2.0};

// Kig, fitted to its window and zoomed in once as the script does, shows
// the figure larger as its units grow, but much less than in proportion;
// ORVA draws a unit as a pixel. At full size ORVA's figure is 923 pixels
// wide on the 1920x1080 screen and Kig's 858; at this size both are about
// 786, so the two programs draw the same figure as large.
constexpr double tamano = 0.852;

// Anchor i, about the view's centre.
punto ancla(int i) {
  const double a = i * 2 * M_PI / grupos, r = (100 + (i % 50) * 8) * tamano;
  return {centro.x + r * std::cos(a), centro.y + r * std::sin(a)};
}

bool escribe_kig(const std::string& ruta) {
  std::ofstream f(ruta);
  int id = 0;
  std::string vista;
  auto dibujo = [&](int objeto, const char* color) {
    vista += "  <Draw width=\"-1\" point-style=\"Round\" namecalcer=\"none\" style=\"SolidLine\" shown=\"true\" color=\"";
    vista += color;
    vista += "\" object=\"" + std::to_string(objeto) + "\" />\n";
  };
  auto punto_fijo = [&](punto p) {
    char x[64], y[64];
    std::snprintf(x, sizeof x, "%.17g", p.x);
    std::snprintf(y, sizeof y, "%.17g", p.y);
    f << "  <Data type=\"double\" id=\"" << id + 1 << "\" >" << x << "</Data>\n"
      << "  <Data type=\"double\" id=\"" << id + 2 << "\" >" << y << "</Data>\n"
      << "  <Object type=\"FixedPoint\" id=\"" << id + 3 << "\" >\n"
      << "   <Parent id=\"" << id + 1 << "\" />\n   <Parent id=\"" << id + 2 << "\" />\n  </Object>\n";
    id += 3;
    return id;
  };
  auto objeto = [&](const char* etiqueta, const char* tipo, int a, int b) {
    ++id;
    f << "  <" << etiqueta << ' ' << tipo << " id=\"" << id << "\" >\n   <Parent id=\"" << a << "\" />\n";
    if (b) f << "   <Parent id=\"" << b << "\" />\n";
    f << "  </" << etiqueta << ">\n";
    return id;
  };
  f << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE KigDocument>\n"
       "<KigDocument axes=\"0\" grid=\"0\" CompatibilityVersion=\"0.7.0\" Version=\"0.9.1\" >\n"
       " <CoordinateSystem>Euclidean</CoordinateSystem>\n <Hierarchy>\n";
  const int P = punto_fijo(centro);
  for (int i = 0; i < grupos; ++i) {
    const int A = punto_fijo(ancla(i));
    dibujo(A, "#ff0000");
    const int s = objeto("Object", "type=\"SegmentAB\"", P, A);
    dibujo(s, "#0000ff");
    const int M = objeto("Property", "which=\"mid-point\"", s, 0);
    dibujo(M, "#ff0000");
    dibujo(objeto("Object", "type=\"CircleBCP\"", M, A), "#0000ff");
  }
  dibujo(P, "#00ff00");
  f << " </Hierarchy>\n <View>\n" << vista << " </View>\n</KigDocument>\n";
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string carpeta = argv[1];
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(carpeta + "/datos"));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  documento_bench d(true);
  elem* P = libre(centro.x, centro.y);
  P->color = verde;
  for (int i = 0; i < grupos; ++i) {
    const punto a = ancla(i);
    elem* A = libre(a.x, a.y);
    crea(k_segmento, P, A);
    elem* M = crea(k_punto_medio, P, A);
    crea(k_circunferencia_centro_punto, M, A);
  }
  if (guarda_documento(&d.doc, carpeta + "/FIGURA.ORV") != 0) {
    std::fprintf(stderr, "could not write %s/FIGURA.ORV\n", carpeta.c_str());
    return 1;
  }
  if (!escribe_kig(carpeta + "/figura.kig")) {
    std::fprintf(stderr, "could not write %s/figura.kig\n", carpeta.c_str());
    return 1;
  }
  datos_form1->idioma = "Espa\xF1ol";
  ruta_opciones();
  if (!guarda_opciones(1)) {
    std::fprintf(stderr, "could not write the settings file\n");
    return 1;
  }
  return 0;
}

// The pick pattern of every tool mode, row by row against the mode table as
// the main window's documentation writes it ("points; classes"), and the
// class filter each row gives.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>

#include "drawing/filtros.h"
#include "kernel/patrones.h"

namespace {

// Checks the mode patterns against a readable transcription of the mode table. Each row goes
// through lee_fila, which expands abbreviations and class names into one counter per class. The
// first test compares those counters with patron_modo, the second compares the filters pon_filtro
// makes from it, and the last overwrites one row. They share the global patron_modo, so
// inicia_patrones has to fill it before rows are compared and again after a row is changed.
struct fila_modo {
  int modo;
  const char* patron;  // "points; classes", as in the mode table
};

// Transcribed from the mode table: C, A and F are its abbreviations.
const fila_modo tabla_modos[] = {
    {0, "1; A"}, {1, "0; C"}, {2, "2; C"}, {3, "2; C"}, {4, "5; C"}, {5, "2; C"}, {6, "3; C"}, {7, "1; C"},
    {8, "1; C"}, {9, "2; C"}, {10, "1; C"}, {11, "2; C"}, {12, "2; C"}, {13, "3; C"}, {14, "2; C"},
    {15, "3; C"}, {16, "2; C"},
    {17, "0; recta x2, semirecta x2, segmento x2, polígono x2, circunferencia x2, arco x2, lugar geométrico x2, "
         "ejes, cónica x2, vector x2"},
    {18, "1; recta, semirecta, segmento, polígono, circunferencia, arco, lugar geométrico, cónica, vector"},
    {19, "1; recta, semirecta, segmento, polígono, circunferencia, arco, ejes, cónica, vector"},
    {20, "1; recta, semirecta, segmento, polígono, circunferencia, arco, ejes, cónica, vector"},
    {21, "1; recta, semirecta, segmento, polígono, circunferencia, arco, ejes, cónica, vector"},
    {22, "1; recta, semirecta, segmento, polígono, circunferencia, arco, ejes, cónica, vector"},
    {23, "1; recta, semirecta, segmento, polígono, circunferencia, arco, ejes, cónica, vector"},
    {24, "1; circunferencia"},
    {25, "0; recta, semirecta, segmento, polígono, ejes, vector"},
    {26, "0; recta, semirecta, segmento, polígono, ejes, vector"},
    {27, "1; -"}, {28, "1; -"}, {29, "1; -"}, {30, "1; -"},
    {31, "0; número, coordenadas"}, {32, "0; ejes"},
    {33, "1; segmento, polígono, circunferencia, arco, vector"},
    {34, "1; ángulo"}, {35, "0; polígono, circunferencia"},
    {36, "0; recta, semirecta, segmento, polígono, vector"},
    {37, "1; segmento, polígono, vector"}, {38, "1; C"},
    {39, "1; recta, circunferencia, cónica"}, {40, "0; ejes"},
    {41, "0; número, función, coordenadas"}, {42, "0; número, función, coordenadas"},
    {43, "0; número, función, coordenadas"}, {44, "0; función"}, {45, "1; -"},
    {46, "1; recta, semirecta, segmento, polígono, circunferencia, arco, ángulo, lugar geométrico, ejes, cónica, "
         "bitmap, vector"},
    {47, "1; recta, semirecta, circunferencia, número"}, {48, "0; -"},
    {49, "0; número, tabla, coordenadas"}, {50, "none"},
    {51, "1; recta, semirecta, segmento, circunferencia, arco, número, función, ejes, cónica, cuadrícula, vector"},
    {52, "1; recta, semirecta, segmento, polígono, circunferencia, arco, ángulo, lugar geométrico, número, función, "
         "ejes, ecuación, coordenadas, propiedad, cónica, cuadrícula, botón, bitmap, vector"},
    {53, "0; -"}, {54, "3; C"}, {55, "1; A"}, {56, "1; -"}, {57, "1; segmento, vector"},
    {58, "1; A"}, {59, "1; A"}, {60, "1; A"},
    {61, "0; texto, nombre, número, función, tabla, ecuación, coordenadas, propiedad, botón"},
    {62, "1; A without bitmap"}, {63, "0; F"}, {64, "1; A without bitmap"}, {65, "0; F"},
    {66, "1; cuadrícula"}, {67, "1; cuadrícula"}, {68, "1; cuadrícula"}, {69, "1; cuadrícula"},
    {70, "0; recta, semirecta, segmento, polígono, circunferencia, arco, lugar geométrico, ejes, cónica, vector"},
    {71, "0; recta, semirecta, segmento, polígono, circunferencia, arco, lugar geométrico, ejes, cónica, vector"},
    {72, "0; recta, semirecta, segmento, polígono, circunferencia, arco, lugar geométrico, ejes, cónica, vector"},
    {73, "0; recta, semirecta, segmento, polígono, circunferencia, arco, lugar geométrico, ejes, cónica, vector"},
    {74, "0; ángulo"}, {75, "0; ángulo"}, {76, "0; ángulo"},
};

// Keys stand for everything after the semicolon, so an abbreviation cannot be mixed with class
// names in one row; that is why "A without bitmap" has its own entry. "-" expands to no class at
// all, which leaves only the points counter.
const std::map<std::string, std::string> abreviaturas = {
    {"C", "recta, semirecta, segmento, polígono, circunferencia, arco, lugar geométrico, ejes, cónica, cuadrícula, "
          "vector"},
    {"A", "recta, semirecta, segmento, polígono, circunferencia, arco, ángulo, lugar geométrico, texto, nombre, "
          "número, función, ejes, tabla, ecuación, coordenadas, propiedad, cónica, cuadrícula, botón, bitmap, vector"},
    {"A without bitmap", "recta, semirecta, segmento, polígono, circunferencia, arco, ángulo, lugar geométrico, "
                         "texto, nombre, número, función, ejes, tabla, ecuación, coordenadas, propiedad, cónica, "
                         "cuadrícula, botón, vector"},
    {"F", "polígono, circunferencia, ángulo, texto, nombre, número, función, tabla, ecuación, coordenadas, "
          "propiedad, botón"},
    {"-", ""},
};

// The numbers are positions in the pattern and filter arrays. Names must match the table's
// spelling byte for byte, accents included. No row or abbreviation uses "intersección", so its
// counter stays 0 in every expected pattern.
const std::map<std::string, int> clases = {
    {"punto", 0}, {"recta", 1}, {"semirecta", 2}, {"segmento", 3}, {"polígono", 4}, {"circunferencia", 5},
    {"arco", 6}, {"ángulo", 7}, {"lugar geométrico", 8}, {"texto", 9}, {"nombre", 10}, {"número", 11},
    {"función", 12}, {"ejes", 13}, {"tabla", 14}, {"ecuación", 15}, {"coordenadas", 16}, {"propiedad", 17},
    {"cónica", 18}, {"intersección", 19}, {"cuadrícula", 20}, {"botón", 21}, {"bitmap", 22}, {"vector", 23},
};

// Removes spaces only, at both ends; those inside a name stay, as "lugar geométrico" needs. A
// string of spaces becomes empty.
std::string recorta(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The 24 counters a row of the mode table stands for.
std::array<uint16_t, num_clases> lee_fila(const std::string& texto) {
  std::array<uint16_t, num_clases> w{};
  // This row has no semicolon or number, so it must return before std::stoi, which would throw on
  // the word. All its counters are 0, the points too.
  if (texto == "none") return w;
  const size_t pc = texto.find(';');
  w[0] = static_cast<uint16_t>(std::stoi(texto.substr(0, pc)));
  std::string resto = recorta(texto.substr(pc + 1));
  // The text is replaced whole when it is a key; otherwise it is already a list of names and goes
  // on unchanged.
  if (auto a = abreviaturas.find(resto); a != abreviaturas.end()) resto = a->second;
  std::stringstream ss(resto);
  // An empty list gives no turn of the loop. "segmento, vector" gives "segmento" and " vector",
  // and the second needs its leading space trimmed before the lookup.
  for (std::string nombre; std::getline(ss, nombre, ',');) {
    nombre = recorta(nombre);
    uint16_t n = 1;
    // The suffix is three bytes long. Requiring more than three keeps the subtraction from
    // wrapping around and leaves a name to look up: "recta x2" becomes "recta" with a count of 2.
    if (nombre.size() > 3 && nombre.substr(nombre.size() - 3) == " x2") {
      n = 2;
      nombre.resize(nombre.size() - 3);
    }
    // An unknown name makes at() throw, so a misspelt row fails the test instead of losing a class
    // quietly. The count is assigned, not added, so a repeated name would keep its last count.
    w[static_cast<size_t>(clases.at(nombre))] = n;
  }
  return w;
}

TEST(Patrones, CadaModoTieneLaFilaDeLaTablaDeModos) {
  inicia_patrones();
  // A fatal check, so a transcription with too few or too many rows stops here, before its mode
  // numbers are used as indexes into patron_modo.
  ASSERT_EQ(std::size(tabla_modos), static_cast<size_t>(num_modos));
  for (const fila_modo& f : tabla_modos) {
    SCOPED_TRACE("mode " + std::to_string(f.modo));
    const auto esperada = lee_fila(f.patron);
    for (int c = 0; c < num_clases; ++c) EXPECT_EQ(patron_modo[f.modo][c], esperada[c]) << "class " << c;
  }
}

TEST(Patrones, ElFiltroDeCadaModoAceptaExactamenteSusClases) {
  inicia_patrones();
  for (const fila_modo& f : tabla_modos) {
    SCOPED_TRACE("mode " + std::to_string(f.modo));
    const auto esperada = lee_fila(f.patron);
    int32_t filtro[num_clases];
    pon_filtro(filtro, patron_modo[f.modo]);
    // The filter keeps only whether a class is wanted, not how many times: mode 17 counts two of
    // "recta", yet its filter entry is 1.
    for (int c = 0; c < num_clases; ++c) EXPECT_EQ(filtro[c], esperada[c] > 0 ? 1 : 0) << "class " << c;
    EXPECT_EQ(filtro[clase_interseccion], 0);
  }
}

TEST(Patrones, LaPalabraDeIntersecionesNuncaSeEscribe) {
  uint16_t todo[num_clases];
  // A nonzero value in every word makes a written intersection word show up, and 3 in the points
  // word proves that the rest was copied.
  for (uint16_t& w : todo) w = 3;
  pon_patron_modo(modo_zoom, todo);
  EXPECT_EQ(patron_modo[modo_zoom][clase_interseccion], 0);
  EXPECT_EQ(patron_modo[modo_zoom][clase_punto], 3);
  // Puts the overwritten row back, since other tests read the same table. The check after it shows
  // that filling the table again really replaces a changed row: the points word goes from 3 to 0.
  inicia_patrones();
  EXPECT_EQ(patron_modo[modo_zoom][clase_punto], 0);
}

}  // namespace

/*
 * Turns resource names such as BP12 or BP12_23 into pixmaps painted by code rather than loaded
 * from image files. glifo_recurso checks the name and takes the number and size from it;
 * crea_glifo then looks the number up in two constant tables, muestras for flat colour squares
 * painted by dibuja_muestra and glifos for text pictures handed to dibuja_vectorial. nombre_glifo
 * builds the names that glifo_recurso reads, so both must keep the same prefix and ending. Nothing
 * is cached: each successful call paints a new pixmap.
 */
#include "mainwindow/glifos.h"

#include <QColor>
#include <QPainter>

#include "mainwindow/dibujo_vectorial.h"

namespace {

// One row of the picture table. Rows are found by numero, not by position, so numbers may be
// skipped and a new row can go anywhere; if a number appeared twice, the first row would win.
struct glifo {
  int numero;
  // Differs from 20 in three rows: glyphs 23 and 25 are 10 units wide and glyph 70 is 28.
  double ancho;  // design width; the height is always 20 units
  // Points to a string literal, so it lasts as long as the program and must not be freed.
  const char* dibujo;
};

// One picture per glyph number, on a 20-unit grid: figures in blue with red
// points, tools and documents in black and soft colours.
const glifo glifos[] = {
    {1, 20, "kn fy Y 2 5 7 5 9 7 17 7 17 16 2 16 fo Y 2 16 5 10 19 10 16 16"},
    {2, 20, "ka l 3 16 17 16 l 3 16 12 4 kn w1 a 3 16 7 0 53 p 3 16"},
    {3, 20, "ka l 3 16 17 16 l 3 16 12 4 fy kn w0.8 A 3 16 8 0 53"},
    {4, 20, "ka l 3 16 17 16 l 3 16 12 4 fy kn w0.8 A 3 16 6 0 53 a 3 16 9 0 53"},
    {5, 20, "ka l 3 16 17 16 l 3 16 12 4 fy kn w0.8 A 3 16 5 0 53 a 3 16 8 0 53 a 3 16 10.5 0 53"},
    {6, 20, "kg w1 o 10 10 7.5 kn fv Y 7.5 5.5 15 10 7.5 14.5 p 17.5 10"},
    {7, 20, "ka a 10 14 8 20 140 p 17.5 11.3 p 10 6 p 2.5 11.3"},
    {8, 20, "ka fc Y 3 16 17 16 12 4 kn t 7.5 15 8 A"},
    {9, 20, "ka l 3 16 18 16 l 3 16 12 3 kr w1.2 d l 3 16 17.5 8.4 s p 3 16"},
    {10, 20, "kn fG R 4 2 12 16 fc R 5.5 3.5 9 4 fb R 5.5 9.5 2 2 R 9 9.5 2 2 R 12.5 9.5 2 2 R 5.5 13 2 2 "
             "R 9 13 2 2 fo R 12.5 13 2 2"},
    {11, 20, "kn w2.2 l 5 5 15 15 l 15 5 5 15"},
    {12, 20, "ka o 10 10 7 p 10 10 p 15 5.05"},
    {13, 20, "ka o 12 12 6 kg w1 l 2 3 9 3 p 2 3 p 9 3 p 12 12"},
    {14, 20, "kn w0.6 fr R 2 3 3.2 14 fo R 5.2 3 3.2 14 fy R 8.4 3 3.2 14 fv R 11.6 3 3.2 14 fa R 14.8 3 3.2 14 "
             "w1 l 2 18.5 18 18.5 fb O 7 18.5 1.4"},
    {15, 20, "kn w0.6 fr O 7.5 7.5 5 fv O 12.5 7.5 5 fa O 10 12.5 5"},
    {16, 20, "ka l 10 16 3 5 l 10 16 17 5 kn w1 l 5.5 11 7.5 9.8 l 12.5 9.8 14.5 11 p 10 16 p 3 5 p 17 5 kv t 13 7 8 ?"},
    {17, 20, "ka l 2 14 12 4 l 6 18 16 8 kv t 13 8 9 ?"},
    {18, 20, "ka l 2 16 16 16 l 7 16 7 3 kn w0.8 r 7 12.5 3.5 3.5 kv t 12 9 9 ?"},
    {19, 20, "ka l 2 15 16 5 kn w1 P 9 10 kv t 13 9 9 ?"},
    {20, 20, "kg d l 2 16 17 4 s p 3.25 15 p 8.25 11 p 13.25 7 kv t 13 17 9 ?"},
    {21, 20, "ka e 10 10 8 5.5 p 18 10 p 12.5 4.8 p 3.5 6.8 p 3.5 13.2 p 12.5 15.2"},
    {22, 20, "kn fG R 3 3.5 13 15 fb R 4.5 6 10 11 fo R 7 2 6 3 ka w1 l 6 15 12 8 p 6 15 p 12 8"},
    {23, 10, "kn fn Y 7.5 5 2.5 10 7.5 15"},
    {25, 10, "kn fn Y 2.5 5 7.5 10 2.5 15"},
    {27, 20, "kn t 1.5 13.5 8 (x,y) kg w1 l 2 17 18 17"},
    {28, 20, "kn w1 fy Y 3.5 16.5 5 12 14 3 17 6 8 15 fo Y 3.5 16.5 5 12 8 15 ka w1 l 4.5 18.5 15 18.5"},
    {29, 20, "kn w1.2 h 2 13 18.5 13 h 6 18 6 1.5 w1 l 10 12 10 14 l 14 12 14 14 l 5 9 7 9 l 5 5 7 5"},
    {30, 20, "ka l 3 16 16 3 kr w2.4 l 6 6 14 14 l 14 6 6 14"},
    {31, 20, "kn t 1 15 13 A ka t 11 15 9 a"},
    {33, 20, "kn w1 fa R 3 3 14 14 fb R 6 3 8 5 fG R 5.5 11 9 6"},
    {34, 20, "kg w1 d l 2 18 18 6 l 2 18 13 2 s ka Y 6 15 8 12.2 9.5 14 Y 11 11.25 15 5.5 17.75 9 p 2 18"},
    {35, 20, "kn w1 fb R 6 2 8 6 fG R 2.5 8 15 7 fb R 6 12 8 6 l 7.5 14.5 12.5 14.5 l 7.5 16.3 12.5 16.3"},
    {36, 20, "ka l 3 16 17 4 l 3 4 17 16 P 10 10"},
    {37, 20, "ka o 8 12 6 kg w1 d l 8 12 19 3.75 s p 8 12 p 11.6 9.3 q 16.4 5.7"},
    {38, 20, "kn w1 fb R 3 2 14 16 ka l 6 6 15 6 l 6 9 15 9 l 6 12 15 12 l 6 15 12 15"},
    {39, 20, "ka l 3 14 17 14 p 3 14 p 17 14 kn w1 h 10 8 3.5 8 h 10 8 16.5 8 l 3 5 3 10 l 17 5 17 10"},
    {40, 20, "ka w1 d y 2 15 5 9 9 6.5 13 9 18 5 s p 2 15 p 5 9 p 9 6.5 p 13 9 p 18 5"},
    {41, 20, "kn w1 fc R 2 2 16 16 ka t 4 15.5 12 M"},
    {42, 20, "kg w1 l 3 13 17 13 ka l 10 2 10 18 kn w1 l 6.5 12 6.5 14 l 13.5 12 13.5 14 p 3 13 p 17 13"},
    {43, 20, "kn w1.3 h 10 10 10 1.5 h 10 10 10 18.5 h 10 10 1.5 10 h 10 10 18.5 10"},
    {44, 20, "kg w0.7 l 2 5 18 5 l 2 10 18 10 l 2 15 18 15 l 5 2 5 18 l 10 2 10 18 l 15 2 15 18 p 10 10 p 15 5"},
    {45, 20, "ka t 0.5 14 10.5 f(x)"},
    {46, 20, "kn w1 fb Y 4 2 12 2 16 6 16 18 4 18 l 12 2 12 6 16 6"},
    {47, 20, "kn w1 l 3 17 18 17 l 3 17 3 2 kg d l 12 7 12 17 l 12 7 3 7 s p 12 7"},
    {48, 20, "ka l 3 16 17 16 l 3 16 12 4 kn w1 a 3 16 7 0 53 t 12.5 11 9 º"},
    {49, 20, "kg w1.4 l 3 12 17 12 kn w0.8 fr R 9 8 3 8 t 2 7 7 a"},
    {50, 20, "ka l 2 17 18 3 kn w1 l 6 13.5 12 13.5 l 12 13.5 12 8.25"},
    {51, 20, "kn w1 r 2 4 16 12 h 8 8 3.5 5.5 h 12 8 16.5 5.5 h 8 12 3.5 14.5 h 12 12 16.5 14.5"},
    {52, 20, "kg l 2 14 18 8 ka l 2 9 18 3 p 8 6.75"},
    {53, 20, "kn w1 fc Y 2 17 2 13 7 13 7 9 12 9 12 5 17 5 17 17"},
    {54, 20, "kg l 2 15 18 15 ka l 9 2 9 18 kn w0.8 r 9 12 3 3 p 9 6"},
    {55, 20, "ka Y 10 3 17 8 14 17 6 17 3 8 p 10 3 p 17 8 p 14 17 p 6 17 p 3 8"},
    {56, 20, "ka Y 10 3 16.1 6.5 16.1 13.5 10 17 3.9 13.5 3.9 6.5 kg w1 l 10 10 10 3 p 10 10"},
    {57, 20, "kg w1 d l 4 15 16 5 s ka w1 q 10 10 p 4 15 p 16 5"},
    {58, 20, "kg w1 l 2 15 18 15 P 10 9"},
    {59, 20, "kn w1 h 4 14 13.5 6.5 p 4 14 p 15 5 kv t 11 17.5 7 n"},
    {60, 20, "ka l 3 13 17 7 kn w0.8 l 6 10.5 7 12.6 l 13 7.4 14 9.5 q 3 13 q 17 7 P 10 10"},
    {61, 20, "ka l 1 17 19 3 p 6 13.1 p 14 6.9"},
    {62, 20, "ka l 4 15 19 4 p 4 15 p 11 9.87"},
    {63, 20, "ka a 10 17 10 20 140 kn w1 h 10 13 10 7.5 h 10 6 10 12 P 10 7"},
    {64, 20, "kn w1 fb R 3 3 6 6 R 3 11 6 6 kv w1.4 y 4 6 5.7 7.8 8.5 3.5 kn w1 l 11 6 17 6 l 11 14 17 14"},
    {65, 20, "kn w1 fG Y 4 9 10 3 16 9 10 15 fr Y 16 9 18 13 16.5 15 15 13 ka w1 l 10 3 10 8"},
    {66, 20, "kg w1 l 2 12 18 12 l 4 2 4 18 ka w1.4 y 2 8 4 5 6 4 8 5 10 8 12 12 14 16 16 17 18 16"},
    {67, 20, "kg w1 l 2 15 18 15 l 4 2 4 18 p 7 11 p 10 6 p 13 9 p 16 4"},
    {68, 20, "kg w1 d H 10 14 6.5 0 90 s ka q 10 14 p 16.5 14 p 10 7.5"},
    {69, 20, "ka l 4 15 16 5 p 4 15 p 16 5"},
    {70, 28, "kn w1 fb Y 10 2 10 16.5 13.2 13.4 15.6 18.4 17.6 17.4 15.3 12.4 19.5 12.4"},
    {71, 20, "kg w1 d l 10 1 10 19 s ka Y 3 5 7 15 2 13 Y 17 5 13 15 18 13"},
    {72, 20, "kn w1 fb R 2 3 16 14 fc R 2 3 16 3.5 l 8 3 8 17 l 13 3 13 17 l 2 10 18 10 l 2 13.5 18 13.5"},
    {73, 20, "kn t 4 16 16 T"},
    {74, 20, "kn w1.2 fb Y 2 10 6 6 10 5 14 6 18 10 14 14 10 15 6 14 fa O 10 10 2.8"},
    {75, 20, "ka w1 Y 2 15 6 15 4 11 Y 12 9 16 9 14 5 kn w1 h 6 13 13 7"},
    {76, 20, "kr w0.8 fG O 3 16 0.9 O 6 13 1.1 O 9 10.6 1.3 O 12.5 9 1.5 P 16 8"},
    {77, 20, "kn w1 fb R 2 4 16 12 fv Y 3 15 8 9 12 13 14 11 17 15 fy O 13.5 7.5 1.6"},
    {78, 20, "kn w1.2 fb Y 2 10 6 6 10 5 14 6 18 10 14 14 10 15 6 14 fa O 10 10 2.8 kr w1.8 l 3 17 17 3"},
    {79, 20, "kn w1 fG R 2 5 16 10 fb Y 5 10 7.5 8 10 7.6 12.5 8 15 10 12.5 12 10 12.4 7.5 12 fa O 10 10 1.6"},
    {80, 20, "kn w1.8 fc O 8 8 5.5 w3 l 12 12 17.5 17.5"},
    {89, 20, "ka w3.6 l 3 15 17 5"},
    {90, 20, "ka w1.2 l 3 15 17 5"},
    {91, 20, "ka w1.4 d l 3 15 17 5"},
    {92, 20, "ka w1.4 j l 3 15 17 5"},
    {95, 20, "kr w1.6 l 6 10 14 10 l 10 6 10 14"},
    {96, 20, "kr w1.4 fb O 10 10 4"},
    {97, 20, "kr w1 fr O 10 10 4.2"},
    {98, 20, "kr w0.6 fr R 8.5 8.5 3 3"},
    {105, 20, "ka h 4 15 16 5 p 4 15"},
    {106, 20, "ka l 4 5 16 5 l 4 15 12 15 kn w1 l 3 10 17 10 p 4 5 p 16 5 p 4 15 p 12 15"},
    {107, 20, "kn w1 fG R 2 5 16 10 ka w1.2 h 5 10 15 10 p 5 10"},
};

// The colour swatches of the colour palette, 0x00BBGGRR by glyph number.
struct muestra {
  int numero;
  // Red sits in the low byte, the reverse of the usual 0xRRGGBB: 0x0080FF is red 255, green 128,
  // blue 0, an orange.
  unsigned color;
};
// These numbers lie in gaps of glifos, and none is in both tables. crea_glifo searches this table
// first, so a number added to both would show the swatch and hide the picture.
const muestra muestras[] = {
    {81, 0x00FFFF}, {82, 0x008080}, {83, 0xC08000}, {84, 0xFF0000}, {85, 0xFFFF00}, {86, 0xFFFFFF},
    {87, 0x808080}, {88, 0xC0C0C0}, {93, 0x0080FF}, {94, 0x000000}, {99, 0x000080}, {100, 0x0000FF},
    {101, 0xFF00FF}, {102, 0x00FF00}, {103, 0x008000}, {104, 0xFF8080},
};

// Paints a black-edged square of colour c, centred in a square pixmap whose side is alto.
QPixmap dibuja_muestra(unsigned c, int alto) {
  QPixmap px(alto, alto);
  // A new QPixmap has undefined contents, so without this fill the margin round the swatch could
  // show garbage.
  px.fill(Qt::transparent);
  QPainter g(&px);
  // Integer division gives a margin of 2 pixels for both sizes, 18 and 23.
  int m = alto / 9;
  g.setPen(QColor(0, 0, 0));
  g.setBrush(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  // The one-pixel pen makes drawRect cover one pixel more than the size given, hence the - 1. At
  // height 18 the size is 18 - 4 - 1 = 13, so pixels 2 to 15 are painted and 2 stay clear on each
  // side; at 23 the size is 18, covering pixels 2 to 20.
  g.drawRect(m, m, alto - 2 * m - 1, alto - 2 * m - 1);
  return px;
}

// Only the height depends on grande; both sizes come from the same table row.
QPixmap crea_glifo(int n, bool grande) {
  int alto = grande ? alto_glifo_grande : alto_glifo_pequeno;
  for (const auto& m : muestras)
    if (m.numero == n) return dibuja_muestra(m.color, alto);
  for (const auto& g : glifos)
    if (g.numero == n) return dibuja_vectorial(g.dibujo, alto, 20.0, g.ancho);
  // Reached for 24, 26 and 32, which pass the range check in glifo_recurso but have no row in
  // either table.
  return QPixmap();
}

}  // namespace

// Does not check n: the 0 that glifo_estilo gives for an unknown style becomes BP0, which
// glifo_recurso answers with a null pixmap.
QString nombre_glifo(int n, bool grande) {
  return QStringLiteral("BP") + QString::number(n) + (grande ? QStringLiteral("_23") : QString());
}

// Needs a running QGuiApplication, as QPixmap does. BP12_23 leaves 12_23 after the prefix, the
// ending selects the large size, and 12 is the glyph number. The prefix test is case-sensitive.
QPixmap glifo_recurso(const QString& nombre) {
  if (!nombre.startsWith(QStringLiteral("BP"))) return QPixmap();
  QString resto = nombre.mid(2);
  bool grande = resto.endsWith(QStringLiteral("_23"));
  // The ending has to go before toInt, which would reject 12_23 as a whole.
  if (grande) resto.chop(3);
  bool ok = false;
  int n = resto.toInt(&ok);
  // ok is false when the rest is empty or not a number, as in BP or BP_23. The upper limit is the
  // highest number in the tables, so a glyph added above 107 needs it raised too.
  if (!ok || n < 1 || n > 107) return QPixmap();
  return crea_glifo(n, grande);
}

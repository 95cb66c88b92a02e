// Windows-1252 <-> Unicode.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/texto.h"

namespace {

using namespace plataforma;

// The size check proves one UTF-16 unit per byte, the zero byte included, so nothing is cut short
// or merged before the way back is compared.
TEST(Cp1252, IdaYVueltaDeLos256Bytes) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
  QString u = a_qstring(todos);
  ASSERT_EQ(u.size(), 256);
  EXPECT_EQ(de_qstring(u), todos);
}

TEST(Cp1252, CaracteresConocidos) {
  struct caso {
    unsigned char byte;
    char16_t unicode;
  };
  // Bytes 0x80 to 0x9F are where this code page departs from Latin-1, hence the euro sign at 0x80.
  // 0x81 has no character assigned and keeps its own number, which lets it survive the round trip.
  const caso casos[] = {{0x80, 0x20AC}, {0x8A, 0x0160}, {0x93, 0x201C}, {0x9F, 0x0178},
                        {0xB0, 0x00B0}, {0xB2, 0x00B2}, {0xB7, 0x00B7}, {0xF1, 0x00F1},
                        {0x81, 0x0081}, {0x41, 0x0041}};
  for (const caso& c : casos) {
    EXPECT_EQ(cp1252_a_unicode(c.byte), c.unicode) << int(c.byte);
    EXPECT_EQ(unicode_a_cp1252(c.unicode), c.byte) << int(c.byte);
  }
}

TEST(Cp1252, LoQueNoCabeEsUnaInterrogacion) {
  EXPECT_EQ(de_qstring(QString::fromUtf8("a\u4e2db")), "a?b");
  EXPECT_EQ(de_qstring(QString::fromUtf8("x\U0001F600y")), "x?y") << "one mark per surrogate pair";
  EXPECT_EQ(utf8_a_cp1252("ángulo"), "\xE1ngulo");
}

TEST(Cp1252, RanuraCortaYTermina) {
  // Five bytes hold four characters and the terminator, so "abcdefgh" is cut to "abcd". The null
  // source comes second, when the slot is full, to show that it empties the slot instead of
  // leaving the old text.
  char ranura[5];
  copia_a_ranura(ranura, sizeof ranura, "abcdefgh");
  EXPECT_STREQ(ranura, "abcd");
  copia_a_ranura(ranura, sizeof ranura, nullptr);
  EXPECT_STREQ(ranura, "");
}

TEST(Colores, ValoresWindowsYColoresDelSistema) {
  // Red sits in the lowest byte: 1 + 2 * 256 + 3 * 65536 is 0x030201.
  EXPECT_EQ(rgb(1, 2, 3), 0x030201);
  QColor q = a_qcolor(rgb(200, 100, 50));
  EXPECT_EQ(q.red(), 200);
  EXPECT_EQ(q.green(), 100);
  EXPECT_EQ(q.blue(), 50);
  EXPECT_EQ(de_qcolor(q), rgb(200, 100, 50));
  EXPECT_EQ(color_real(cl_window_text), rgb(0, 0, 0));
  EXPECT_EQ(color_real(cl_window), rgb(255, 255, 255));
  // The application workspace is the desktop's, as Qt's palette has it.
  EXPECT_EQ(color_real(cl_app_workspace),
            de_qcolor(QGuiApplication::palette().color(QPalette::Active, QPalette::Dark)));
  // The comparison above would also hold if both sides were black, so black is ruled out
  // separately.
  EXPECT_NE(color_real(cl_app_workspace), rgb(0, 0, 0));
}

// The strokes' opaque colour is the painter's, system codes and stray high
// bytes included.
TEST(Colores, ElColorDeLosTrazosEsElDelPintor) {
  // Plain colours, system codes and values with stray high bits go through both conversions, which
  // must agree on each; -1 has every bit set.
  const int32_t casos[] = {rgb(200, 100, 50), 0,         0xFFFFFF,          cl_highlight,
                           cl_info_bk,        cl_window, static_cast<int32_t>(0x80000099u), 0x12345678,
                           -1};
  for (const int32_t c : casos) EXPECT_EQ(a_qrgb(c), a_qcolor(c).rgb()) << std::hex << c;
}

}  // namespace

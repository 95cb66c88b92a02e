// The font dialog: what it shows for a font, what OK and Cancel give back.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/colores.h"
#include "platform/ui/dialogo_fuente.h"

namespace {

using plataforma::TFont;
using plataforma::TFontDialog;

// Runs the dialog and lets `usuario` work its controls once it is showing,
// then presses the given button.
bool ejecuta(TFontDialog& d, const std::function<void(TFontDialog&)>& usuario, bool aceptar) {
  QTimer::singleShot(0, &d, [&] {
    if (usuario) usuario(d);
    (aceptar ? d.B_aceptar : d.B_cancelar)->click();
  });
  return d.Execute();
}

TFont fuente_ejemplo() {
  TFont f;
  f.Name = "Times New Roman";
  f.Size = 14;
  f.Italic = true;
  f.Color = plataforma::rgb(0, 0, 255);
  return f;
}

TEST(DialogoFuente, MuestraLaFuenteRecibida) {
  TFontDialog d;
  d.Font = fuente_ejemplo();
  TFont vista;
  ejecuta(d, [&](TFontDialog& x) { vista = x.fuente_controles(); }, false);
  EXPECT_EQ(vista.Name, "Times New Roman");
  EXPECT_EQ(vista.Size, 14);
  EXPECT_TRUE(vista.Italic);
  EXPECT_FALSE(vista.Bold);
  EXPECT_EQ(vista.Color, plataforma::rgb(0, 0, 255));
}

TEST(DialogoFuente, AceptarDevuelveCadaCampo) {
  TFontDialog d;
  d.Font = fuente_ejemplo();
  const bool ok = ejecuta(d, [](TFontDialog& x) {
    x.CB_nombre->setEditText("Courier New");
    x.SE_tamano->setValue(20);
    x.CB_negrita->setChecked(true);
    x.CB_cursiva->setChecked(false);
    x.CB_subrayado->setChecked(true);
    x.CB_tachado->setChecked(true);
    x.pon_color(plataforma::rgb(12, 34, 56));
  }, true);
  ASSERT_TRUE(ok);
  EXPECT_EQ(d.Font.Name, "Courier New");
  EXPECT_EQ(d.Font.Size, 20);
  EXPECT_TRUE(d.Font.Bold);
  EXPECT_FALSE(d.Font.Italic);
  EXPECT_TRUE(d.Font.Underline);
  EXPECT_TRUE(d.Font.StrikeOut);
  EXPECT_EQ(d.Font.Color, plataforma::rgb(12, 34, 56));
}

TEST(DialogoFuente, CancelarNoCambiaNada) {
  TFontDialog d;
  d.Font = fuente_ejemplo();
  const bool ok = ejecuta(d, [](TFontDialog& x) {
    x.SE_tamano->setValue(30);
    x.pon_color(plataforma::rgb(255, 0, 0));
  }, false);
  EXPECT_FALSE(ok);
  EXPECT_EQ(d.Font.Size, 14);
  EXPECT_EQ(d.Font.Color, plataforma::rgb(0, 0, 255));
}

// An untouched font comes back exactly, a system colour code included; a
// size above the cap is held at the cap.
TEST(DialogoFuente, AceptarSinCambiosYTopeDeTamano) {
  TFontDialog d;
  d.Font = fuente_ejemplo();
  d.Font.Color = plataforma::cl_window_text;
  ASSERT_TRUE(ejecuta(d, nullptr, true));
  EXPECT_EQ(d.Font.Color, plataforma::cl_window_text);
  EXPECT_EQ(d.Font.Name, "Times New Roman");

  TFontDialog t;
  t.Font = fuente_ejemplo();
  t.Font.Size = 90;
  t.MaxFontSize = 72;
  ASSERT_TRUE(ejecuta(t, [](TFontDialog& x) { x.SE_tamano->setValue(100); }, true));
  EXPECT_EQ(t.Font.Size, 72);
}

}  // namespace

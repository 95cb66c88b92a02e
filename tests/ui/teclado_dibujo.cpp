// The drawing area's keyboard takes only its own keys: Esc, "+" and "-",
// the arrows and Ctrl. Every other character typed, wherever the keyboard
// is when the window gets the key (the drawing area, the document combo box
// on the tool bar, no control at all, the viewer mode), moves nothing and
// takes no undo snapshot; the arrows still move the selection one pixel a
// press.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

#include "construccion_prueba.h"
#include "eventos_usuario.h"
#include "menu_raton.h"
#include "modales.h"

namespace {

struct caracter {
  Qt::Key tecla;
  QString texto;
};

// A letter's key code is its capital's; the other characters' codes are
// their own Unicode values, as Qt gives them for every keyboard layout.
caracter de(QChar c) { return {static_cast<Qt::Key>(c.toUpper().unicode()), QString(c)}; }

// Every printable character of the English and Spanish keyboards, with the
// Spanish dead keys (a code, no text) and their spacing forms; "+" and "-"
// apart, which are keys of the drawing area.
std::vector<caracter> caracteres_impresos() {
  std::vector<caracter> v;
  for (Qt::Key k : {Qt::Key_Dead_Acute, Qt::Key_Dead_Grave, Qt::Key_Dead_Diaeresis, Qt::Key_Dead_Circumflex})
    v.push_back({k, QString()});
  for (char16_t c = 0x20; c <= 0x7E; ++c)
    if (c != u'+' && c != u'-') v.push_back(de(QChar(c)));
  for (QChar c : QStringLiteral("ñÑçÇ¡¿ºª·´¨¬€áéíóúüÁÉÍÓÚÜàèìòùâêîôû"))
    v.push_back(de(c));
  return v;
}

struct teclado_prueba : construccion_prueba {
  respuestas_modales modales;
  elem* T = nullptr;
  elem* P = nullptr;

  teclado_prueba() {
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
  }
  // A text and a free point in the current document, selected with clicks
  // in the move tool of that button (the clicks give the drawing area the
  // focus).
  void figura(boton_rapido* mover) {
    T = crea(k_texto, nullptr, nullptr, nullptr, -100, 60);
    como<texto>(T)->lineas = {"Texto"};
    como<texto>(T)->subtipo = 1;
    P = punto_libre(80, -40);
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    pulsa_boton(mover);
    usuario::clic(f->cliente, pixel({(T->x + T->x2) / 2, (T->y + T->y2) / 2}));
    usuario::clic(f->cliente, pixel({P->x, P->y}), Qt::LeftButton, Qt::ShiftModifier);
  }
  // The elements of the document's undo snapshot.
  static int en_copia() {
    int n = 0;
    for (const elem* e = doc_actual->lista_deshacer.primero; e; e = e->sig) ++n;
    return n;
  }
  void pulsa_boton(boton_rapido* b) { usuario::clic(b, b->rect().center()); }
  void escribe(const caracter& c) { usuario::escribe(f.get(), c.tecla, c.texto); }
  void tecla(Qt::Key k) { usuario::tecla(f.get(), k); }
};

// The combo box takes the focus from a click; Esc closes its list and
// leaves the focus there.
void al_combo(teclado_prueba& t) {
  QComboBox* combo = t.f->CB_doc;
  usuario::clic(combo, combo->rect().center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 1000));
  t.tecla(Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }, 1000));
  ASSERT_TRUE(combo->hasFocus());
}

struct camino {
  const char* nombre;
  // Before the figure is made: the window's state. Returns the move tool's
  // button.
  std::function<boton_rapido*(teclado_prueba&)> antes;
  // After the selection, where the keyboard goes; and before each
  // character.
  std::function<void(teclado_prueba&)> despues;
  std::function<void(teclado_prueba&)> cada_vez;
};

const std::vector<camino> caminos = {
    {"drawing area", [](teclado_prueba& t) { return t.f->Sel; },
     [](teclado_prueba& t) { ASSERT_TRUE(t.f->cliente->hasFocus()); }, nullptr},
    // The combo box's list opens only when there is something to choose.
    {"document combo box",
     [](teclado_prueba& t) {
       usuario::tecla(t.f.get(), Qt::Key_N, Qt::ControlModifier);
       EXPECT_EQ(numero_documentos(), 2);
       return t.f->Sel;
     },
     nullptr, al_combo},
    // With nothing to choose a click on the combo box leaves no control
    // with the focus: keys go to the window itself.
    {"no control (after a click on the combo box)", [](teclado_prueba& t) { return t.f->Sel; },
     [](teclado_prueba& t) {
       usuario::clic(t.f->CB_doc, t.f->CB_doc->rect().center());
       ASSERT_EQ(QApplication::focusWidget(), nullptr);
     },
     nullptr},
    {"viewer panel",
     [](teclado_prueba& t) {
       EXPECT_TRUE(elige_menu_raton(t.f.get(), "Ver1", {"M_modovisor"}));
       EXPECT_EQ(t.f->modo_visor, 1);
       EXPECT_TRUE(t.f->Panel3->isVisible());
       return t.f->B_visor_movsel;
     },
     nullptr, nullptr},
};

// The failures of the running case so far: a path that fails its set-up is
// left, and the next one is tried.
int fallos() { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

TEST(TecladoDelDibujo, SoloSusTeclasMuevenLaSeleccionVengaDeDondeVenga) {
  const std::vector<caracter> todos = caracteres_impresos();
  for (const camino& c : caminos) {
    SCOPED_TRACE(c.nombre);
    const int antes = fallos();
    teclado_prueba t;
    boton_rapido* mover = c.antes(t);
    if (fallos() != antes) continue;
    t.figura(mover);
    EXPECT_EQ(t.f->modo, modo_mover);
    EXPECT_EQ(t.T->seleccionado, 1);
    EXPECT_EQ(t.P->seleccionado, 1);
    if (c.despues) c.despues(t);
    if (fallos() != antes) continue;
    Documento_orva* d = doc_actual;
    // The clicks' undo snapshot holds the text and the point; a point made
    // now, unselected, is in none yet: a snapshot taken by a key would hold
    // it.
    t.punto_libre(-150, -150);
    ASSERT_EQ(t.en_copia(), 2);
    const int modificado = d->modificado;
    const double tx = t.T->x, ty = t.T->y, px = t.P->x, py = t.P->y;
    for (const caracter& k : todos) {
      SCOPED_TRACE(k.texto.isEmpty() ? QString::number(k.tecla, 16).toStdString() : k.texto.toStdString());
      if (c.cada_vez) c.cada_vez(t);
      if (fallos() != antes) break;
      t.escribe(k);
      ASSERT_EQ(doc_actual, d);
      const bool quieto = t.T->x == tx && t.T->y == ty && t.P->x == px && t.P->y == py;
      EXPECT_TRUE(quieto) << "text at (" << t.T->x << ", " << t.T->y << "), point at (" << t.P->x << ", "
                          << t.P->y << ")";
      EXPECT_EQ(t.en_copia(), 2) << "an undo snapshot was taken";
      EXPECT_EQ(d->modificado, modificado);
      // One character is enough to show this path's fault.
      if (!quieto || t.en_copia() != 2 || d->modificado != modificado) break;
    }
    if (fallos() != antes) continue;
    EXPECT_EQ(t.T->seleccionado, 1);
    EXPECT_EQ(t.P->seleccionado, 1);
    // The arrows themselves: one pixel a press, one snapshot a press and
    // release.
    struct flecha {
      Qt::Key k;
      double dx, dy;
    };
    double x = tx, y = ty;
    for (const flecha& f : {flecha{Qt::Key_Left, -1, 0}, flecha{Qt::Key_Up, 0, 1}, flecha{Qt::Key_Right, 1, 0},
                            flecha{Qt::Key_Down, 0, -1}, flecha{Qt::Key_Down, 0, -1}}) {
      SCOPED_TRACE(f.k);
      t.tecla(f.k);
      x += f.dx;
      y += f.dy;
      EXPECT_EQ(t.T->x, x);
      EXPECT_EQ(t.T->y, y);
      EXPECT_EQ(t.P->x, px + (x - tx));
      EXPECT_EQ(t.P->y, py + (y - ty));
      EXPECT_EQ(t.en_copia(), 3);
      EXPECT_EQ(d->modificado, 1);
    }
  }
}

}  // namespace

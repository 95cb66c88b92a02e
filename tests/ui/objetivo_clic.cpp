// What a click acts on is what lay under the cursor at the press, however
// the windows, menus and redraws of its steps rewrite the hover meanwhile;
// and the hover label never puts back pixels of a picture that a redraw has
// replaced: once the pointer leaves for an empty place, what the window
// shows is what a full redraw of the same state draws.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "construccion_prueba.h"
#include "dialogo_fichero_real.h"
#include "dialogs/edit_elem.h"
#include "dialogs/maccon.h"
#include "eventos_usuario.h"
#include "kernel/listas.h"
#include "modales.h"
#include "platform/mapa_bits.h"

namespace {

struct ventana_clic : construccion_prueba {
  respuestas_modales modales;
  ventana_clic() {
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
  }
  // The pointer goes to w the way a real one does, the window system
  // telling the widgets it enters and leaves.
  void lleva(punto w) { usuario::lleva_puntero(f->cliente, pixel(w)); }
  void clic_en(punto w, Qt::MouseButton b = Qt::LeftButton) {
    lleva(w);
    usuario::clic(f->cliente, pixel(w), b);
  }
  void pulsa(const char* nombre) {
    boton_rapido* b = boton(nombre);
    ASSERT_NE(b, nullptr) << nombre;
    usuario::clic(b, b->rect().center());
  }
  void tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) { usuario::tecla(f.get(), k, m); }
  // Ctrl held down, k typed, Ctrl let go, each a key event of its own.
  void con_control(Qt::Key k) {
    QWindow* w = usuario::donde_el_teclado(f.get());
    QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(w, k, Qt::ControlModifier);
    QTest::keyRelease(w, Qt::Key_Control, Qt::NoModifier);
  }
  std::string bmp(const char* nombre) {
    QImage img(12, 8, QImage::Format_RGB32);
    img.fill(qRgb(200, 30, 30));
    const std::string r = carpetas.ruta(nombre);
    EXPECT_TRUE(img.save(QString::fromStdString(r), "BMP"));
    return r;
  }
  // A segment running down and right, where the label stands, clicked
  // in its middle.
  void segmento_y_clic() {
    crea(k_segmento, punto_libre(-200, 40), punto_libre(0, -160));
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    f->FormPaint();
    clic_en({-100, -60});
  }
  elem* de_tipo(int tipo) const {
    for (elem* e : lista())
      if (e->tipo == tipo) return e;
    return nullptr;
  }
};

TEST(ObjetivoDelClic, LaImagenPuestaSobreUnElementoQuedaAnclada) {
  struct caso {
    const char* nombre;
    // Makes the anchor and gives the world point to click on it.
    std::function<std::pair<elem*, punto>(ventana_clic&)> ancla;
  };
  const caso casos[] = {
      {"punto", [](ventana_clic& v) { return std::pair{v.punto_libre(-120, 40), punto{-120, 40}}; }},
      {"segmento",
       [](ventana_clic& v) {
         elem* s = v.crea(k_segmento, v.punto_libre(-200, -60), v.punto_libre(0, -60));
         return std::pair{s, punto{-100, -60}};
       }},
      {"vector",
       [](ventana_clic& v) {
         elem* s = v.crea(k_vector, v.punto_libre(40, 120), v.punto_libre(240, 120));
         return std::pair{s, punto{140, 120}};
       }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana_clic v;
    auto [ancla, donde] = c.ancla(v);
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    v.f->FormPaint();
    v.pulsa("B_inbitmap");
    ASSERT_EQ(v.f->modo, modo_bitmap);
    elige_en_dialogo(v.bmp("foto.bmp"));
    v.clic_en(donde);
    elem* T = v.de_tipo(k_bitmap);
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->padre1, ancla);
  }
}

// The anchored picture goes with its point when the point is dragged.
TEST(ObjetivoDelClic, LaImagenSigueAlPuntoArrastrado) {
  ventana_clic v;
  elem* P = v.punto_libre(-120, 40);
  recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  v.f->FormPaint();
  v.pulsa("B_inbitmap");
  elige_en_dialogo(v.bmp("foto.bmp"));
  v.clic_en({-120, 40});
  elem* T = v.de_tipo(k_bitmap);
  ASSERT_NE(T, nullptr);
  ASSERT_EQ(T->padre1, P);
  const double x0 = T->x, y0 = T->y;
  v.tecla(Qt::Key_Escape);
  v.lleva({-110, 40});
  usuario::mueve(v.f->cliente, v.pixel({-120, 40}));
  ASSERT_EQ(elem_bajo_cursor[0], P);
  usuario::pulsa(v.f->cliente, v.pixel({-120, 40}));
  QTest::qWait(150);  // the drag's delay
  for (int i = 1; i <= 4; ++i) usuario::mueve(v.f->cliente, v.pixel({-120.0 + 20 * i, 40.0 - 10 * i}));
  usuario::suelta(v.f->cliente, v.pixel({-40, 0}));
  EXPECT_DOUBLE_EQ(P->x, -40);
  EXPECT_DOUBLE_EQ(P->y, 0);
  EXPECT_DOUBLE_EQ(T->x - x0, 80);
  EXPECT_DOUBLE_EQ(T->y - y0, -40);
}

// The edit tool's editor opens on what the press found, and its attribute
// step runs once the editor, a modal window over the area, has closed.
TEST(ObjetivoDelClic, ElEditorDeLaHerramientaEditarEsElDelElementoPulsado) {
  ventana_clic v;
  elem* S = v.crea(k_segmento, v.punto_libre(-200, -60), v.punto_libre(0, -60));
  recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  v.f->FormPaint();
  control().cambia_modo(modo_editar);
  luego<TEdit_elem>([](TEdit_elem& e) {
    usuario::clic(e.Bazmarino, e.Bazmarino->rect().center());
    e.BAceptar->click();
  });
  v.clic_en({-100, -60});
  EXPECT_EQ(S->color, 0xC08000);
  EXPECT_EQ(comprueba_poseedores(), "");
}

// --- the label's saved ground ---------------------------------------------------------

// What the window shows of the drawing, the pointer on an empty place,
// against a full redraw of the same state.
struct comparacion {
  bool igual = true;
  QRect distinto;
};

comparacion compara_con_redibujo(ventana_clic& v, punto vacio) {
  v.lleva(vacio);
  EXPECT_EQ(hay_bajo_cursor, 0);
  EXPECT_EQ(varios_bajo_cursor, 0);
  const QImage mostrado = bitmap_dibujo->imagen().copy();
  dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  bitmap_dibujo->Canvas()->termina();
  const QImage redibujado = bitmap_dibujo->imagen().copy();
  comparacion r;
  for (int y = 0; y < mostrado.height(); ++y)
    for (int x = 0; x < mostrado.width(); ++x)
      if (mostrado.pixel(x, y) != redibujado.pixel(x, y)) {
        r.igual = false;
        r.distinto |= QRect(x, y, 1, 1);
      }
  return r;
}

// What a case leaves on the view, in the move tool from a fresh window: the
// window's picture, the pointer on an empty place, is the full redraw's.
struct caso_vista {
  const char* nombre;
  std::function<void(ventana_clic&)> accion;
};

template <size_t n>
void comprueba_vista(const caso_vista (&casos)[n]) {
  for (const caso_vista& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana_clic v;
    control().cambia_modo(modo_mover);
    c.accion(v);
    const comparacion r = compara_con_redibujo(v, {300, -250});
    EXPECT_TRUE(r.igual) << "differs at " << r.distinto.x() << "," << r.distinto.y() << " "
                         << r.distinto.width() << "x" << r.distinto.height();
  }
}

TEST(RotuloBajoCursor, NoDejaRestosDeUnDibujoAnterior) {
  // Each case builds the figure, shows a label and changes the look under it.
  const caso_vista casos[] = {
      // The label stands below and right of the cursor, where the
      // segment goes on.
      {"clic que selecciona un segmento",
       [](ventana_clic& v) {
         v.segmento_y_clic();
       }},
      {"clic que selecciona una circunferencia",
       [](ventana_clic& v) {
         v.crea(k_circunferencia_centro_punto, v.punto_libre(0, 0), v.punto_libre(100, 0));
         recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
         v.f->FormPaint();
         v.clic_en({0, 100});
       }},
      {"seleccionar todo y soltar el arrastre sobre su punto",
       [](ventana_clic& v) {
         elem* A = v.punto_libre(-100, 0);
         elem* B = v.punto_libre(100, 0);
         elem* d = v.crea(k_distancia_puntos, A, B);
         d->x2 = -98;
         d->y2 = -14;
         recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
         v.f->FormPaint();
         v.con_control(Qt::Key_A);
         v.lleva({-100, 0});
         usuario::pulsa(v.f->cliente, v.pixel({-100, 0}));
         QTest::qWait(150);
         usuario::mueve(v.f->cliente, v.pixel({-100, 0}));
         usuario::suelta(v.f->cliente, v.pixel({-100, 0}));
       }},
      {"varios bajo el cursor y flechas",
       [](ventana_clic& v) {
         v.crea(k_segmento, v.punto_libre(-100, -100), v.punto_libre(100, 100));
         v.crea(k_segmento, v.punto_libre(-100, 100), v.punto_libre(100, -100));
         recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
         v.f->FormPaint();
         v.con_control(Qt::Key_A);
         v.lleva({30, 30});
         v.lleva({0, 0});
         EXPECT_EQ(varios_bajo_cursor, 1);
         v.tecla(Qt::Key_Right);
         v.tecla(Qt::Key_Right);
       }},
      {"deshacer con el rotulo a la vista",
       [](ventana_clic& v) {
         v.segmento_y_clic();
         v.con_control(Qt::Key_A);
         v.lleva({-100, -60});
         v.con_control(Qt::Key_Z);
       }},
      {"suelta del boton de movimiento",
       [](ventana_clic& v) {
         elem* P = v.punto_libre(0, 0);
         elem* D = v.punto_libre(100, 50);
         elem* l[] = {P, D, nullptr};
         for (int i = 0; i < 3; ++i) lista_eleccion[i] = l[i];
         elem* b = v.crea(k_boton_movimiento);
         lista_eleccion[0] = nullptr;
         como<boton>(b)->rotulo = "Mover los puntos";
         // Tall enough for the label, which stands below the hand, to
         // begin on the button.
         ASSERT_NE(b->fuente, nullptr);
         b->fuente->size = 28;
         b->x2 = -250;
         b->y2 = 200;
         recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
         v.f->FormPaint();
         punto a, c;
         rect_boton(b, a, c);
         // Its top rows, where the pressed look differs most.
         const punto arriba{(a.x + c.x) / 2, std::max(a.y, c.y) - 2};
         v.clic_en(arriba);
         EXPECT_EQ(b->subtipo2, 0);
         EXPECT_TRUE(QTest::qWaitFor([&] { return b->subtipo2 == 1; }, 2000));
         v.lleva({(a.x + c.x) / 2 + 1, std::max(a.y, c.y) - 2});
       }},
  };
  comprueba_vista(casos);
}

// The double click unselects everything, in every tool; outside the move
// tool neither the press that follows it nor that press's release draws the
// figure again, so the unselect has to show by itself. Each case leaves a
// selection to a double click, with the tools that keep one.
TEST(DobleClic, LaSeleccionQueQuitaNoQuedaEnLaVista) {
  const auto figura = [](ventana_clic& v) {
    elem* A = v.punto_libre(-100, 0);
    elem* B = v.punto_libre(100, 0);
    v.crea(k_punto_medio, A, B);
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    v.f->FormPaint();
  };
  // The macro dialog, opened with its button, left with one of its own.
  const auto en_macros = [](ventana_clic& v, QPushButton* TMacCon::*b) {
    luego<TMacCon>([b](TMacCon& d) { usuario::clic(d.*b, (d.*b)->rect().center()); });
    v.pulsa("B_MacCon");
  };
  const caso_vista casos[] = {
      {"elementos iniciales de una macro, en un sitio vacio",
       [&](ventana_clic& v) {
         figura(v);
         en_macros(v, &TMacCon::B_eini);
         ASSERT_EQ(v.f->modo, modo_macro_iniciales);
         v.clic_en({-100, 0});
         v.clic_en({100, 0});
         usuario::doble_clic(v.f->cliente, v.pixel({0, 150}));
       }},
      {"elementos finales de una macro, en un sitio vacio",
       [&](ventana_clic& v) {
         figura(v);
         en_macros(v, &TMacCon::B_eini);
         v.clic_en({-100, 0});
         v.clic_en({100, 0});
         en_macros(v, &TMacCon::B_efin);
         ASSERT_EQ(v.f->modo, modo_macro_finales);
         v.clic_en({0, 0});
         usuario::doble_clic(v.f->cliente, v.pixel({0, 150}));
       }},
      {"boton de ocultar sobre la seleccion, en otro elemento",
       [&](ventana_clic& v) {
         figura(v);
         v.clic_en({-100, 0});
         v.pulsa("B_vernoverbot");
         ASSERT_EQ(v.f->modo, modo_boton_ocultar_ver);
         usuario::doble_clic(v.f->cliente, v.pixel({100, 0}));
       }},
      {"mover, en uno de dos elementos seleccionados",
       [&](ventana_clic& v) {
         figura(v);
         v.clic_en({-100, 0});
         v.clic_en({100, 0});
         usuario::doble_clic(v.f->cliente, v.pixel({100, 0}));
       }},
  };
  comprueba_vista(casos);
}

}  // namespace

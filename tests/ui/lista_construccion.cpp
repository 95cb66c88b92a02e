// The construction list on a small figure, opened from the main window's
// menu item as the user opens it, its buttons and rows used as the user uses
// them; what it lists is read back through its own copy command.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "construccion_prueba.h"
#include "dialogs/edit_elem.h"
#include "dialogs/v_lista.h"
#include "eventos_usuario.h"
#include "modales.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/ui/dialogo_fuente.h"

namespace {

void pulsa(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Points A and B (B without a name), a segment named "s =", a hidden point
// C, a segment BC without a name, a line through A twice (undefined), a text
// of three lines; the labels themselves have no rows.
struct lista_prueba : construccion_prueba {
  respuestas_modales r;
  std::function<void(TV_lista&)> guion;

  elem* A = con_nombre(punto_libre(-100, 50), "A");
  elem* B = punto_libre(40, 20);
  elem* s = con_nombre(crea(k_segmento, A, B), " s = ");
  elem* C = oculto(con_nombre(punto_libre(80, -60), "C"));
  elem* t = crea(k_segmento, B, C);
  elem* L = crea(k_recta_por_2_puntos, A, A);
  elem* T = texto_de({"uno", "dos", "tres"});

  lista_prueba() {
    r.otra = [this](QWidget* w) {
      if (auto* v = qobject_cast<TV_lista*>(w)) {
        if (guion) guion(*v);
        if (v->isVisible()) v->reject();
        // The window lives on for the next showing, which wants its answer too.
        v->setProperty("respondido", false);
      } else if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
      }
    };
  }

  elem* con_nombre(elem* e, const char* texto) {
    elem* n = crea(k_nombre, e);
    como<nombre>(n)->texto_nombre = texto;
    return e;
  }
  elem* oculto(elem* e) {
    e->visible = 0;
    return e;
  }
  elem* texto_de(std::vector<std::string> lineas) {
    elem* e = crea(k_texto);
    texto* x = como<texto>(e);
    x->lineas = std::move(lineas);
    x->subtipo = static_cast<int32_t>(x->lineas.size());
    return e;
  }

  // The list opened by its menu item with the script run on it.
  void abre(std::function<void(TV_lista&)> g) {
    guion = std::move(g);
    f->M_lista->trigger();
    guion = nullptr;
  }

  static std::string copia(TV_lista& v) {
    v.M_copiar->trigger();
    return plataforma::de_qstring(QApplication::clipboard()->text());
  }
  std::string tipo(int k) const { return f->descripciones_tipo[k]; }
};

TEST(ListaConstruccion, NumerosSegundosTextosYCopia) {
  lista_prueba p;
  ASSERT_EQ(p.L->definido, 0);
  const std::string punto = p.tipo(k_punto_libre), seg = p.tipo(k_segmento), txt = p.tipo(k_texto);
  std::string sin_ocultos, con_ocultos;
  p.abre([&](TV_lista& v) {
    sin_ocultos = lista_prueba::copia(v);
    pulsa(v.B_vertodo);
    con_ocultos = lista_prueba::copia(v);
  });
  // Hidden C keeps its number 4; the undefined line and the labels have none.
  EXPECT_EQ(sin_ocultos, "1. " + punto + " A\r" + "2. " + punto + "\r" + "3. " + seg + " s: A,_\r" + "5. " + seg +
                             ": _,C\r" + "6. " + txt + ": uno...\r");
  EXPECT_EQ(con_ocultos, "1. " + punto + " A\r" + "2. " + punto + "\r" + "3. " + seg + " s: A,_\r" + "4. " + punto +
                             " C\r" + "5. " + seg + ": _,C\r" + "6. " + txt + ": uno...\r");
}

TEST(ListaConstruccion, SegundoTextoDeUnTextoPorSusLineas) {
  struct caso {
    std::vector<std::string> lineas;
    const char* segundo;
  };
  for (const caso& c : {caso{{"una sola"}, "una sola"}, caso{{"primera", "segunda"}, "primera..."}, caso{{}, "_"}}) {
    lista_prueba p;
    elem* x = p.texto_de(c.lineas);
    std::string segundo = "?";
    p.abre([&](TV_lista& v) {
      v.B_ultClick();
      int n;
      ASSERT_EQ(v.elemento_de_fila(v.ListBox1->currentRow(), n), x);
      segundo = v.segundos_textos.back();
    });
    EXPECT_EQ(segundo, c.segundo);
  }
}

// The highlight follows the selected row; the buttons stop at both ends;
// Esc takes the highlight away and OK leaves it.
TEST(ListaConstruccion, ResaltadoNavegacionYCierre) {
  lista_prueba p;
  p.abre([&](TV_lista& v) {
    EXPECT_EQ(v.ListBox1->currentRow(), -1);
    pulsa(v.B_pri);
    EXPECT_EQ(p.A->seleccionado, 1);
    pulsa(v.B_ant);
    EXPECT_EQ(v.ListBox1->currentRow(), 0);
    pulsa(v.B_sig);
    EXPECT_EQ(p.A->seleccionado, 0);
    EXPECT_EQ(p.B->seleccionado, 1);
    pulsa(v.B_ult);
    pulsa(v.B_sig);
    EXPECT_EQ(v.ListBox1->currentRow(), v.ListBox1->count() - 1);
    EXPECT_EQ(p.T->seleccionado, 1);
    EXPECT_EQ(p.B->seleccionado, 0);
    QTest::keyClick(&v, Qt::Key_Escape);
  });
  EXPECT_EQ(p.T->seleccionado, 0);
  EXPECT_FALSE(p.f->V_lista->isVisible());

  p.abre([&](TV_lista& v) {
    pulsa(v.B_pri);
    pulsa(v.B_sig);
    pulsa(v.B_OK);
  });
  EXPECT_EQ(p.B->seleccionado, 1);
  EXPECT_EQ(p.A->seleccionado, 0);
}

// The editor opened from a double click hides the highlighted element: the
// rows are filled again and each still shows its own element's number and
// texts, and no row is left pointing at the hidden one.
TEST(ListaConstruccion, TrasOcultarElResaltadoCadaFilaNombraSuElemento) {
  lista_prueba p;
  const std::string punto = p.tipo(k_punto_libre), seg = p.tipo(k_segmento), txt = p.tipo(k_texto);
  std::string antes, despues;
  int fila_tras = 99;
  std::vector<elem*> filas;
  p.abre([&](TV_lista& v) {
    pulsa(v.B_pri);
    pulsa(v.B_sig);
    pulsa(v.B_sig);
    ASSERT_EQ(p.s->seleccionado, 1);
    const QRect caja = v.ListBox1->visualItemRect(v.ListBox1->item(2));
    luego<TEdit_elem>([](TEdit_elem& e) {
      pulsa(e.verelem);
      pulsa(e.BAceptar);
    });
    usuario::doble_clic(v.ListBox1->viewport(), caja.center());
    despues = lista_prueba::copia(v);
    fila_tras = v.ListBox1->currentRow();
    for (int i = 0; i < v.ListBox1->count(); ++i) {
      int n;
      filas.push_back(v.elemento_de_fila(i, n));
    }
    // Moving on from nowhere highlights the first row, not a neighbour of
    // the hidden element.
    pulsa(v.B_sig);
    EXPECT_EQ(p.A->seleccionado, 1);
    EXPECT_EQ(p.s->seleccionado, 0);
    pulsa(v.B_OK);
  });
  EXPECT_EQ(p.s->visible, 0);
  EXPECT_EQ(despues, "1. " + punto + " A\r" + "2. " + punto + "\r" + "5. " + seg + ": _,C\r" + "6. " + txt +
                         ": uno...\r");
  EXPECT_EQ(fila_tras, -1);
  EXPECT_EQ(filas, (std::vector<elem*>{p.A, p.B, p.t, p.T}));
  EXPECT_EQ(p.t->seleccionado, 0);
  EXPECT_EQ(p.s->seleccionado, 0);
}

// The editor deletes the row's element and what hangs on it: the list is
// filled again with no row selected and nothing highlighted, and the next
// press of a button selects an element that exists.
TEST(ListaConstruccion, TrasBorrarDesdeElEditorNoQuedaFilaElegida) {
  lista_prueba p;
  const std::string punto = p.tipo(k_punto_libre), txt = p.tipo(k_texto);
  std::string despues;
  int fila_tras = 99;
  elem* marcado = p.A;
  p.abre([&](TV_lista& v) {
    pulsa(v.B_pri);
    pulsa(v.B_sig);
    const QRect caja = v.ListBox1->visualItemRect(v.ListBox1->item(1));
    luego<TEdit_elem>([](TEdit_elem& e) { pulsa(e.Bborrar); });
    usuario::doble_clic(v.ListBox1->viewport(), caja.center());
    despues = lista_prueba::copia(v);
    fila_tras = v.ListBox1->currentRow();
    marcado = v.elemento_marcado;
    pulsa(v.B_ult);
    EXPECT_EQ(p.T->seleccionado, 1);
  });
  EXPECT_EQ(despues, "1. " + punto + " A\r" + "3. " + txt + ": uno...\r");
  EXPECT_EQ(fila_tras, -1);
  EXPECT_EQ(marcado, nullptr);
  EXPECT_EQ(p.T->seleccionado, 0);
}

// --- how the rows are painted ---------------------------------------------------------

// The colour a stretch of a painted row shows: of its pixels, the one that
// stands farthest from the background (the core of a glyph's stroke).
QRgb tinta(const QImage& img, const QRect& r, QRgb fondo) {
  QRgb mejor = fondo;
  int lejos = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      if (!img.rect().contains(x, y)) continue;
      const QRgb c = img.pixel(x, y);
      const int d = std::abs(qRed(c) - qRed(fondo)) + std::abs(qGreen(c) - qGreen(fondo)) +
                    std::abs(qBlue(c) - qBlue(fondo));
      if (d > lejos) {
        lejos = d;
        mejor = c;
      }
    }
  return mejor;
}

// The first column, from x on, where a row's band shows something other
// than the background.
int primera_tinta(const QImage& img, int x, const QRect& R, QRgb fondo) {
  for (; x <= R.right(); ++x)
    for (int y = R.top(); y <= R.bottom(); ++y)
      if (img.pixel(x, y) != fondo) return x;
  return -1;
}

bool parecido(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 48 && std::abs(qGreen(a) - qGreen(b)) < 48 && std::abs(qBlue(a) - qBlue(b)) < 48;
}

std::string nombre_color(QRgb c) {
  char t[16];
  std::snprintf(t, sizeof t, "#%02x%02x%02x", qRed(c), qGreen(c), qBlue(c));
  return t;
}

// Each row: its number in red (green on a red background), its text in the
// list font's colour (white while it is the selected row), its second text in
// green (black on a green background, blue on a white one); a hidden
// element's row shows both texts in the colour of hidden elements.
TEST(ListaConstruccion, CadaFilaSePintaConSusColores) {
  struct caso {
    int32_t fondo;                  // TColor of the list's background
    int32_t numero, segundo;        // TColor of the number and of the second text
  };
  const caso casos[] = {
      {0x000000, 0x0000FF, 0x00FF00},
      {0x0000FF, 0x00FF00, 0x00FF00},
      {0x00FF00, 0x0000FF, 0x000000},
      {0xFFFFFF, 0x0000FF, 0xFF0000},
  };
  const int32_t letra = 0xFFFF00;  // the list font's colour: cyan
  lista_prueba p;
  const QRgb ocultos = plataforma::a_qcolor(p.f->color_ocultos).rgb();
  for (const caso& c : casos) {
    SCOPED_TRACE(nombre_color(plataforma::a_qcolor(c.fondo).rgb()));
    p.abre([&](TV_lista& v) {
      // The font's colour and the background, chosen as the user chooses them.
      luego<plataforma::TFontDialog>([&](plataforma::TFontDialog& d) {
        d.pon_color(letra);
        QTest::mouseClick(d.B_aceptar, Qt::LeftButton);
      });
      pulsa(v.B_font);
      luego<QColorDialog>([&](QColorDialog& d) {
        d.setCurrentColor(plataforma::a_qcolor(c.fondo));
        d.accept();
      });
      pulsa(v.B_colfon);
      pulsa(v.B_vertodo);  // the hidden point C gets its row
      pulsa(v.B_pri);
      pulsa(v.B_sig);
      pulsa(v.B_sig);  // the segment s is the selected row
      const QImage img = v.ListBox1->viewport()->grab().toImage();
      const QRgb fondo_lista = plataforma::a_qcolor(c.fondo).rgb();
      const QFontMetrics fm(plataforma::a_qfont(datos_form1->fuente_lista));
      for (int i = 0; i < v.ListBox1->count(); ++i) {
        int numero = 0;
        const elem* e = v.elemento_de_fila(i, numero);
        SCOPED_TRACE(numero);
        const QRect R = v.ListBox1->visualItemRect(v.ListBox1->item(i));
        const QString prefijo = QString::number(numero) + QStringLiteral(". ");
        const QString texto = v.ListBox1->item(i)->text();
        const QString segundo = plataforma::a_qstring(v.segundos_textos[static_cast<size_t>(i)]);
        const int x1 = R.left() + 1, x2 = x1 + fm.horizontalAdvance(prefijo);
        const int x3 = x2 + fm.horizontalAdvance(texto + QStringLiteral("  "));
        auto tramo = [&](int desde, const QString& t) {
          return QRect(desde, R.top(), fm.horizontalAdvance(t.trimmed()), R.height());
        };
        const bool elegida = i == v.ListBox1->currentRow();
        const bool oculto = e->visible == 0;
        // The selected row stands on the highlight colour, the others on the list's.
        const QRgb fondo = elegida ? v.ListBox1->palette().color(QPalette::Active, QPalette::Highlight).rgb()
                                   : fondo_lista;
        EXPECT_EQ(nombre_color(img.pixel(R.right() - 2, R.top() + 1)), nombre_color(fondo));
        const QRgb n = tinta(img, QRect(x1, R.top(), x2 - x1 - fm.horizontalAdvance(QStringLiteral(" ")), R.height()), fondo);
        EXPECT_TRUE(parecido(n, plataforma::a_qcolor(c.numero).rgb())) << nombre_color(n);
        const QRgb t = tinta(img, tramo(x2, texto), fondo);
        const QRgb t_esperado = oculto ? ocultos : plataforma::a_qcolor(elegida ? 0xFFFFFF : letra).rgb();
        EXPECT_TRUE(parecido(t, t_esperado)) << nombre_color(t) << " for " << nombre_color(t_esperado);
        if (!segundo.isEmpty()) {
          // Two blanks after the row text.
          const int tinta_x = primera_tinta(img, x3 - fm.horizontalAdvance(QStringLiteral("  ")), R, fondo);
          EXPECT_GE(tinta_x, x3 - 1);
          EXPECT_LE(tinta_x, x3 + 3);
          const QRgb s = tinta(img, tramo(x3, segundo), fondo);
          const QRgb s_esperado = oculto ? ocultos : plataforma::a_qcolor(c.segundo).rgb();
          EXPECT_TRUE(parecido(s, s_esperado)) << nombre_color(s) << " for " << nombre_color(s_esperado);
        }
      }
      pulsa(v.B_vertodo);
      pulsa(v.B_OK);
    });
  }
}

// The list docks against the main window's right edge each time it opens,
// until the user moves it; from then on it keeps the user's place.
TEST(ListaConstruccion, SeAcoplaAlBordeHastaQueElUsuarioLaMueve) {
  lista_prueba p;
  // A main window that fits on the screen, so that keeping the list on the
  // screen does not move it.
  p.f->move(0, 0);
  p.f->resize(ancho_pantalla() - 100, alto_pantalla() - 100);
  p.f->coloca_paneles();
  const QRect m = p.f->frameGeometry();
  const int borde = m.left() + m.width() - p.f->Panel_bv->width();
  int derecha = 0;
  p.abre([&](TV_lista& v) {
    derecha = v.frameGeometry().left() + v.frameGeometry().width();
    v.move(v.pos() - QPoint(150, 0));
  });
  EXPECT_EQ(derecha, borde);
  QPoint sitio;
  p.abre([&](TV_lista& v) { sitio = v.pos(); });
  EXPECT_EQ(sitio.x(), borde - p.f->V_lista->frameGeometry().width() - 150);
}

// The selected row stands out on the default colours and on a white list
// (whose white row text would otherwise vanish), and the list's colour
// reaches below the last row.
TEST(ListaConstruccion, LaFilaElegidaSeVeYElFondoLlegaHastaAbajo) {
  for (bool blanco : {false, true}) {
    lista_prueba p;
    if (blanco) datos_form1->color_fondo_lista = 0xFFFFFF;
    const int32_t fondo = datos_form1->color_fondo_lista;
    SCOPED_TRACE(testing::Message() << "background " << std::hex << fondo);
    const QColor lista = plataforma::a_qcolor(fondo);
    p.abre([&](TV_lista& v) {
      pulsa(v.B_pri);
      ASSERT_EQ(v.ListBox1->currentRow(), 0);
      const QImage img = v.ListBox1->viewport()->grab().toImage();
      const QRect r0 = v.ListBox1->visualItemRect(v.ListBox1->item(0));
      const QRect r1 = v.ListBox1->visualItemRect(v.ListBox1->item(1));
      const int y0 = r0.center().y(), y1 = r1.center().y();
      const QColor relleno = img.pixelColor(r0.right() - 2, y0);
      EXPECT_NE(relleno, lista) << "the selected row looks like the others";
      EXPECT_EQ(img.pixelColor(r1.right() - 2, y1), lista);
      // Its row text is drawn in white on that fill: some pixel of the row
      // is white, and the fill is not.
      EXPECT_NE(relleno, QColor(Qt::white));
      int blancos = 0;
      for (int x = r0.left(); x < r0.right(); ++x)
        for (int y = r0.top(); y <= r0.bottom(); ++y) blancos += img.pixelColor(x, y) == QColor(Qt::white);
      EXPECT_GT(blancos, 0);
      const int ultima = v.ListBox1->visualItemRect(v.ListBox1->item(v.ListBox1->count() - 1)).bottom();
      ASSERT_LT(ultima + 10, img.height());
      EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() - 3), lista) << "below the last row";
    });
  }
}

// The window system maps the list again (its owner minimised and
// restored): the rows, the selected one and the highlight stay, and Esc
// still takes the highlight away.
TEST(ListaConstruccion, VolverAMostrarlaElSistemaNoLaRellena) {
  lista_prueba p;
  int fila = -1;
  elem* marcado = nullptr;
  p.abre([&](TV_lista& v) {
    pulsa(v.B_pri);
    pulsa(v.B_sig);
    ASSERT_EQ(p.B->seleccionado, 1);
    v.setWindowState(Qt::WindowMinimized);
    v.setWindowState(Qt::WindowNoState);
    fila = v.ListBox1->currentRow();
    marcado = v.elemento_marcado;
    QTest::keyClick(&v, Qt::Key_Escape);
  });
  EXPECT_EQ(fila, 1);
  EXPECT_EQ(marcado, p.B);
  EXPECT_EQ(p.B->seleccionado, 0);
}

}  // namespace

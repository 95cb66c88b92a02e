// Point by coordinates: points typed in rectangular and polar form (with
// expressions), invalid fields, the axes found or made, the move of an
// edited point, and the one undo of everything the dialog made.
#include <gtest/gtest.h>

#include <QTimer>
#include <cmath>

#include "construccion_prueba.h"
#include "dialogs/v_puncoord.h"
#include "documents/ajustes.h"
#include "documents/deshacer.h"
#include "documents/idiomas.h"
#include "eventos_usuario.h"
#include "modales.h"

namespace {

// One step a user takes in the open dialog.
using paso = std::function<void(TV_puncoord*)>;

struct puncoord_prueba : construccion_prueba {
  respuestas_modales modales;
  std::vector<paso> pasos;
  int dialogos = 0;
  puncoord_prueba() {
    modales.otra = [this](QWidget* w) {
      auto* v = qobject_cast<TV_puncoord*>(w);
      if (!v) return;
      ++dialogos;
      EXPECT_EQ(V_puncoord, v);
      // After this answer returns, so that the message boxes the steps
      // raise are answered too; then Esc closes the dialog.
      QTimer::singleShot(0, v, [this, v] {
        for (const paso& p : pasos) p(v);
        QTest::keyClick(v->Ed_cx, Qt::Key_Escape);
      });
    };
  }
  std::vector<elem*> de_tipo(int tipo) const {
    std::vector<elem*> r;
    for (elem* e : lista())
      if (e->tipo == tipo) r.push_back(e);
    return r;
  }
};

paso teclea(const char* x, const char* y, bool polar, bool con_intro) {
  return [=](TV_puncoord* v) {
    QTest::mouseClick(polar ? v->RB_pol : v->RB_rec, Qt::LeftButton);
    v->Ed_cx->setText(QString::fromLatin1(x));
    v->Ed_cy->setText(QString::fromLatin1(y));
    if (con_intro) QTest::keyClick(v->Ed_cy, Qt::Key_Return);
    else v->B_rep->click();
  };
}

TEST(PuntoCoordenadas, PolarYRectangularesConExpresionesSobreEjesNuevos) {
  puncoord_prueba p;
  doc_actual->unidad_ang = 0;  // radians: the polar angle is in degrees all the same
  p.pasos = {teclea("2", "90", true, false), teclea("sqr(2)", "pi/2", false, true),
             [](TV_puncoord* v) {
               EXPECT_TRUE(v->Ed_cx->text().isEmpty());
               EXPECT_TRUE(v->Ed_cy->text().isEmpty());
               EXPECT_EQ(v->puntos_hechos, 2);
             }};
  ASSERT_TRUE(p.de_tipo(k_ejes_coordenadas).empty());
  p.f->B_rep_punClick(nullptr);
  EXPECT_EQ(p.dialogos, 1);
  EXPECT_TRUE(p.modales.mensajes.empty());
  EXPECT_EQ(p.f->modo, modo_mover);

  const auto ejes = p.de_tipo(k_ejes_coordenadas);
  ASSERT_EQ(ejes.size(), 1u);
  // The axes made on demand stand on a hidden origin at the view's centre.
  ASSERT_NE(ejes[0]->padre1, nullptr);
  EXPECT_EQ(ejes[0]->padre1->visible, 0);
  const auto puntos = p.de_tipo(k_punto_representado);
  ASSERT_EQ(puntos.size(), 2u);
  for (elem* q : puntos) EXPECT_EQ(q->padre1, ejes[0]);
  EXPECT_NEAR(puntos[0]->x2, 0.0, 1e-12);
  EXPECT_NEAR(puntos[0]->y2, 2.0, 1e-12);
  EXPECT_NEAR(puntos[1]->x2, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(puntos[1]->y2, std::acos(-1.0) / 2, 1e-12);
  EXPECT_EQ(puntos[0]->definido, 1);

  // One undo takes back both points and the axes made for them.
  const size_t antes = p.cuantos();
  EXPECT_GE(antes, 4u);
  p.f->M_undoClick(nullptr);
  EXPECT_TRUE(p.de_tipo(k_punto_representado).empty());
  EXPECT_TRUE(p.de_tipo(k_ejes_coordenadas).empty());
}

TEST(PuntoCoordenadas, UnCampoVacioOInvalidoAvisaYNoHaceNada) {
  const char* casos[][2] = {{"1", ""}, {"", "1"}, {"1+", "2"}, {"x", "2"}};
  puncoord_prueba p;
  for (const auto& c : casos) {
    bool foco = false;
    p.pasos = {teclea(c[0], c[1], false, false),
               [&foco](TV_puncoord* v) { foco = v->focusWidget() == v->Ed_cx; }};
    const size_t antes = p.cuantos();
    p.f->B_rep_punClick(nullptr);
    SCOPED_TRACE(std::string(c[0]) + " , " + c[1]);
    ASSERT_EQ(p.modales.mensajes.size(), 1u);
    EXPECT_EQ(p.modales.mensajes[0], "Datos de entrada no v\xE1lidos");
    EXPECT_EQ(p.modales.iconos[0], QMessageBox::Warning);
    p.modales.mensajes.clear();
    p.modales.iconos.clear();
    EXPECT_TRUE(foco);
    EXPECT_EQ(p.cuantos(), antes);
    EXPECT_EQ(doc_actual->hay_deshacer, 0);
  }
}

TEST(PuntoCoordenadas, EditarMueveElPuntoMarcaElDocumentoYLuegoHaceOtro) {
  puncoord_prueba p;
  p.pasos = {teclea("1.25", "-2", false, false)};
  p.f->B_rep_punClick(nullptr);
  ASSERT_EQ(p.de_tipo(k_punto_representado).size(), 1u);
  elem* q = p.de_tipo(k_punto_representado)[0];
  doc_actual->modificado = 0;  // as after saving

  p.pasos = {[](TV_puncoord* v) {
               EXPECT_EQ(v->Ed_cx->text(), QStringLiteral("1.2500"));
               EXPECT_EQ(v->Ed_cy->text(), QStringLiteral("-2.0000"));
             },
             teclea("3", "4", false, false),
             [q](TV_puncoord* v) {
               EXPECT_EQ(v->punto_editado, nullptr);
               EXPECT_EQ(q->x2, 3.0);
               EXPECT_EQ(q->y2, 4.0);
               EXPECT_EQ(doc_actual->modificado, 1);
             },
             teclea("5", "6", false, false)};
  p.f->abre_puncoord(q);
  EXPECT_EQ(p.dialogos, 2);
  const auto puntos = p.de_tipo(k_punto_representado);
  ASSERT_EQ(puntos.size(), 2u);
  EXPECT_EQ(puntos[1]->padre1, q->padre1);
  EXPECT_EQ(puntos[1]->x2, 5.0);
  EXPECT_EQ(puntos[1]->y2, 6.0);
  EXPECT_EQ(p.f->modo, modo_mover);
}

TEST(PuntoCoordenadas, ConVariosEjesLaHerramientaEsperaElClicEnLosEjes) {
  puncoord_prueba p;
  elem* o1 = p.punto_libre(0, 0);
  elem* o2 = p.punto_libre(50, 50);
  elem* e1 = p.crea(k_ejes_coordenadas, o1);
  p.crea(k_ejes_coordenadas, o2);
  p.f->B_rep_punClick(nullptr);
  EXPECT_EQ(p.dialogos, 0);
  EXPECT_EQ(p.f->modo, modo_representar_puntos);

  p.pasos = {teclea("1", "1", false, false)};
  p.clic_sobre(e1);
  EXPECT_EQ(p.dialogos, 1);
  const auto puntos = p.de_tipo(k_punto_representado);
  ASSERT_EQ(puntos.size(), 1u);
  EXPECT_EQ(puntos[0]->padre1, e1);
}

// Every way the dialog opens, and the axes its first and second press put
// a point on: the tool's button with no axes (hidden axes made on demand),
// with one axes, with two and a click on the second; a double click on a
// point of the first axes, of the second, and of hidden axes made on demand
// before shown axes were made. An edited point is moved by the first press;
// the second makes a new point on the edited point's axes.
TEST(PuntoCoordenadas, CadaPulsacionVaALosEjesConLosQueSeAbrio) {
  enum class apertura { boton_sin_ejes, boton_unos_ejes, boton_y_clic_en_los_segundos, doble_clic_en_los_primeros,
                        doble_clic_en_los_segundos, doble_clic_en_ejes_ocultos };
  const struct {
    const char* nombre;
    apertura a;
  } casos[] = {{"button, no axes", apertura::boton_sin_ejes},
               {"button, one axes", apertura::boton_unos_ejes},
               {"button, two axes, click on the second", apertura::boton_y_clic_en_los_segundos},
               {"double click, point of the first axes", apertura::doble_clic_en_los_primeros},
               {"double click, point of the second axes", apertura::doble_clic_en_los_segundos},
               {"double click, point of hidden axes", apertura::doble_clic_en_ejes_ocultos}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    puncoord_prueba p;
    const auto representado = [](elem* ejes, double u, double v) {
      elem t;
      t.tipo = k_punto_representado;
      t.padre1 = ejes;
      t.x2 = u;
      t.y2 = v;
      t.subtipo = -1;
      t.estilo = -1;
      elem* q = crea_elemento(&t);
      recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
      return q;
    };
    elem* esperados = nullptr;  // the axes of the new points; null: made by the dialog
    elem* editado = nullptr;
    switch (c.a) {
      case apertura::boton_sin_ejes:
        break;
      case apertura::boton_unos_ejes:
        esperados = p.crea(k_ejes_coordenadas, p.punto_libre(-40, -40));
        break;
      case apertura::boton_y_clic_en_los_segundos:
      case apertura::doble_clic_en_los_primeros:
      case apertura::doble_clic_en_los_segundos: {
        elem* e1 = p.crea(k_ejes_coordenadas, p.punto_libre(-200, -150));
        elem* e2 = p.crea(k_ejes_coordenadas, p.punto_libre(150, 100));
        esperados = c.a == apertura::doble_clic_en_los_primeros ? e1 : e2;
        if (c.a != apertura::boton_y_clic_en_los_segundos) {
          representado(e1, 2, 1);
          representado(e2, 2, 1);
          editado = p.de_tipo(k_punto_representado)[c.a == apertura::doble_clic_en_los_primeros ? 0 : 1];
        }
        break;
      }
      case apertura::doble_clic_en_ejes_ocultos: {
        p.pasos = {teclea("2", "1", false, false)};
        p.f->B_rep_punClick(nullptr);
        ASSERT_EQ(p.de_tipo(k_ejes_coordenadas).size(), 1u);
        esperados = p.de_tipo(k_ejes_coordenadas)[0];
        editado = p.de_tipo(k_punto_representado)[0];
        // Shown axes made afterwards: the ones a new point would go on
        // when it had no axes of its own.
        p.crea(k_ejes_coordenadas, p.punto_libre(150, 100));
        p.dialogos = 0;
        break;
      }
    }
    const size_t antes = p.de_tipo(k_punto_representado).size();
    p.pasos = {teclea("3", "4", false, false), teclea("-5", "6", false, true)};
    if (editado) {
      // The move tool's double click on the point, the pointer brought to
      // it first.
      p.herramienta(modo_mover);
      const QPoint q = p.pixel({editado->x, editado->y});
      usuario::lleva_puntero(p.f->cliente, q);
      ASSERT_EQ(elem_bajo_cursor[0], editado);
      usuario::doble_clic(p.f->cliente, q);
    } else {
      p.f->B_rep_punClick(nullptr);
      if (c.a == apertura::boton_y_clic_en_los_segundos) {
        ASSERT_EQ(p.dialogos, 0) << "the tool waits for the axes";
        p.clic_sobre(esperados);
      }
    }
    ASSERT_EQ(p.dialogos, 1);
    EXPECT_TRUE(p.modales.mensajes.empty());
    if (!esperados) {
      ASSERT_EQ(p.de_tipo(k_ejes_coordenadas).size(), 1u);
      esperados = p.de_tipo(k_ejes_coordenadas)[0];
    }
    const auto puntos = p.de_tipo(k_punto_representado);
    ASSERT_EQ(puntos.size(), antes + (editado ? 1 : 2));
    elem* primero = editado ? editado : puntos[antes];
    elem* segundo = puntos.back();
    EXPECT_EQ(primero->padre1, esperados);
    EXPECT_EQ(primero->x2, 3.0);
    EXPECT_EQ(primero->y2, 4.0);
    EXPECT_EQ(segundo->padre1, esperados) << "the second press on the same axes";
    EXPECT_EQ(segundo->x2, -5.0);
    EXPECT_EQ(segundo->y2, 6.0);
  }
}

// The button names the point class, and every caption fits in its control
// and its control in the window, in both shipped languages.
TEST(PuntoCoordenadas, ElBotonDicePuntoYCadaRotuloCabe) {
  for (const char* idioma : {"Espa\xF1ol", "English"}) {
    SCOPED_TRACE(idioma);
    puncoord_prueba p;
    carpeta_programa = ORVA_FUENTES "/resources/";
    ASSERT_EQ(carga_idioma(datos_form1, idioma), 1);
    QString boton;
    std::vector<std::string> cortados;
    p.pasos = {[&](TV_puncoord* v) {
      boton = v->B_rep->text();
      for (QWidget* w : v->findChildren<QWidget*>()) {
        const bool rotulo = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w);
        if (!rotulo || w->isHidden()) continue;
        const QRect en_ventana(w->mapTo(v, QPoint(0, 0)), w->size());
        // A push button's hint holds the style's least width; its caption
        // needs its own width and the frame's margins.
        auto* b = qobject_cast<QPushButton*>(w);
        const int necesita = b ? b->fontMetrics().horizontalAdvance(b->text()) + 8 : w->sizeHint().width();
        if (necesita > w->width() || !v->rect().contains(en_ventana))
          cortados.push_back(w->objectName().toStdString());
      }
    }};
    p.f->B_rep_punClick(nullptr);
    ASSERT_EQ(p.dialogos, 1);
    EXPECT_EQ(boton.toStdString(), datos_form1->nombres_clase[clase_punto]);
    EXPECT_EQ(boton, QString::fromLatin1(std::string(idioma) == "English" ? "point" : "punto"));
    EXPECT_EQ(cortados, std::vector<std::string>{});
  }
}

// Axes made on demand stand on a hidden origin at the middle of the drawing
// area, where the user sees it, whichever tool makes them; on a window
// smaller than the screen the middle of the screen-sized view lies under the
// bottom bars or off the window.
TEST(PuntoCoordenadas, LosEjesHechosAlVueloNacenEnElCentroDelAreaDeDibujo) {
  struct caso {
    const char* nombre;
    std::function<void(puncoord_prueba&)> hace;
  };
  const caso casos[] = {
      {"point by coordinates",
       [](puncoord_prueba& p) {
         p.pasos = {teclea("1", "2", false, false)};
         QTest::mouseClick(p.f->B_rep_pun, Qt::LeftButton);
         EXPECT_EQ(p.dialogos, 1);
       }},
      {"coordinates of a point",
       [](puncoord_prueba& p) {
         p.punto_libre(30, 40);
         QTest::mouseClick(p.f->B_N_ecoord, Qt::LeftButton);
         ASSERT_EQ(p.f->modo, modo_ecuacion_coordenadas);
         QTest::mouseMove(p.f->cliente, p.pixel({30, 40}));
         QTest::mouseClick(p.f->cliente, Qt::LeftButton, Qt::NoModifier, p.pixel({30, 40}));
         EXPECT_EQ(p.de_tipo(k_coordenadas_punto).size(), 1u);
       }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    puncoord_prueba p;
    p.f->resize(800, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.f->cliente->width() == 800 && p.f->ancho_cliente == 800; }));
    c.hace(p);
    const auto ejes = p.de_tipo(k_ejes_coordenadas);
    ASSERT_EQ(ejes.size(), 1u);
    const elem* o = ejes[0]->padre1;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->visible, 0);
    // The drawing area begins past the bars on the left and on top.
    const int ox = p.f->origen_x(), oy = p.f->origen_y();
    const QPoint centro(ox + (p.f->cliente->width() - ox) / 2, oy + (p.f->cliente->height() - oy) / 2);
    EXPECT_EQ(p.pixel({o->x, o->y}), centro);
    EXPECT_LT(p.pixel({o->x, o->y}).y(), p.f->Panel_bh->y());
  }
}

}  // namespace

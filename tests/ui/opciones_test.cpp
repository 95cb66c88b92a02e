// The Options menu's windows, opened from the menu as a user opens them:
// the general options and their checks, the default looks of new elements,
// the option fonts, restoring the defaults and saving the options.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialogs/op_aspecto.h"
#include "dialogs/op_fon.h"
#include "dialogs/op_general.h"
#include "dialogs/v_selidioma.h"
#include "documents/ajustes.h"
#include "mainwindow/arranque.h"
#include "menu_raton.h"
#include "modales.h"
#include "drawing/vista.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/texto.h"
#include "ventana_prueba.h"
#include "construccion_prueba.h"
#include "menus_usuario.h"
#include "eventos_usuario.h"
#include "glifos_estilo_prueba.h"

namespace {

std::string cp(const char* utf8) { return plataforma::utf8_a_cp1252(utf8); }

// Opens the menu item and, once its window of class V is up, runs `accion`
// on it from the event loop (outside the watcher's own timer, so that the
// message boxes and colour or font dialogs the action opens get answered
// too). Whatever `accion` leaves open is closed with the close box, which
// restores nothing.
template <class V>
void con_ventana(respuestas_modales& r, QAction* item, std::function<void(V*)> accion,
                 std::function<void(QWidget*)> otras = {}) {
  bool vista = false;
  r.otra = [&](QWidget* w) {
    if (auto* d = qobject_cast<V*>(w)) {
      vista = true;
      QTimer::singleShot(0, d, [d, accion] {
        accion(d);
        if (d->isVisible()) d->close();
      });
    } else if (otras) {
      otras(w);
    }
  };
  item->trigger();
  r.otra = nullptr;
  EXPECT_TRUE(vista);
}

// The colour dialog answered with one colour.
std::function<void(QWidget*)> color_elegido(int32_t c) {
  return [c](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    ASSERT_TRUE(d);
    d->setCurrentColor(plataforma::a_qcolor(c));
    d->accept();
    // The options window keeps one colour dialog for all its swatches.
    d->setProperty("respondido", false);
  };
}

// What the general options can change, as one comparable record.
struct estado_general {
  int det, nombre, puntos, decimales, ocultar, adapta, botgran, pap;
  double plano;
  int32_t pixeles, ulong, uang, sistema, fondo, modificado;
  bool operator==(const estado_general&) const = default;
};
estado_general estado() {
  const TForm1_datos* f = datos_form1;
  return {dist_deteccion, dist_nombre, puntos_lugar_nuevo, f->num_decimales, f->ocultar_intermedios,
          f->adapta_color_mensaje, f->botones_grandes, f->pap_desde_primero, f->tam_plano,
          doc_actual->pixeles_unidad, doc_actual->unidad_long, doc_actual->unidad_ang, doc_actual->sistema_coord,
          doc_actual->color_fondo, doc_actual->modificado};
}

QColor pixel_dibujo(int x, int y) { return bitmap_dibujo->imagen().pixelColor(x, y); }

}  // namespace

// One row per checked field: its first invalid value gives the field's own
// message, captioned with its label, on its tab, and the field takes the
// focus. A later field is left invalid in each row, so only the first check
// that fails may speak. Nothing else that was edited may be applied.
TEST(OpcionesGenerales, ElPrimerCampoNoValidoSeDiceYNadaSeAplica) {
  ventana_prueba v;
  const int lo = std::max(1000, ancho_pantalla() + 1), hi = lo + 9000;
  const std::string plano = "Solo valen enteros entre " + std::to_string(lo) + " y " + std::to_string(hi);
  struct caso {
    QLineEdit* TOp_general::*campo;
    std::string valor;
    std::string mensaje;
    const char* titulo;
    int pestana;
  };
  const caso casos[] = {
      {&TOp_general::Edit1, "21", "Solo valen enteros entre 2 y 20", "Distancia máxima de detección (píxels)", 0},
      {&TOp_general::Edit1, "08", "Solo valen enteros entre 2 y 20", "Distancia máxima de detección (píxels)", 0},
      {&TOp_general::Edit2, std::to_string(lo - 1), plano, "Ancho y Alto del plano (píxels)", 0},
      {&TOp_general::Edit2, std::to_string(hi + 1), plano, "Ancho y Alto del plano (píxels)", 0},
      {&TOp_general::Ed_npLG, "9", "Solo valen enteros entre 10 y 10000", "Número de puntos en un nuevo lugar geométrico", 1},
      {&TOp_general::Ed_elong_nom, "101", "Solo valen enteros entre 20 y 100", "Distancia máxima nombre-elemento (pixels)", 1},
      {&TOp_general::Ed_numdec, "9", "Solo valen enteros entre 0 y 8", "Número de decimales en pantalla", 2},
      {&TOp_general::Ed_numdec, "2.5", "Solo valen enteros entre 0 y 8", "Número de decimales en pantalla", 2},
      {&TOp_general::Ed_pixl, "0", "Solo valen enteros entre 1 y 1000", "Píxels por unidad de longitud", 2},
      {&TOp_general::Ed_pixl, "", "Solo valen enteros entre 1 y 1000", "Píxels por unidad de longitud", 2},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(std::string(c.titulo) + " = \"" + c.valor + "\"");
    const estado_general antes = estado();
    respuestas_modales r;
    con_ventana<TOp_general>(r, v.f->M_op_Gen, [&](TOp_general* d) {
      d->PageControl1->setCurrentIndex(c.pestana == 0 ? 2 : 0);
      // Every other kind of edit, so that a half-applied OK would show.
      d->Edit1->setText(QStringLiteral("12"));
      d->Ed_elong_nom->setText(QStringLiteral("70"));
      d->chk_botgran->setChecked(true);
      d->O_efin_mac->setChecked(false);
      d->unidad_angulo->setCurrentIndex(2);
      if (c.campo != &TOp_general::Ed_pixl) d->Ed_pixl->setText(QStringLiteral("abc"));
      (d->*c.campo)->setText(QString::fromStdString(c.valor));
      d->Aceptar->click();
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(d->PageControl1->currentIndex(), c.pestana);
      EXPECT_EQ(d->focusWidget(), d->*c.campo);
    });
    ASSERT_EQ(r.mensajes.size(), 1u);
    EXPECT_EQ(r.mensajes[0], cp(c.mensaje.c_str()));
    EXPECT_EQ(r.titulos[0], c.titulo);
    EXPECT_EQ(r.iconos[0], QMessageBox::Warning);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(v.f->Panel1->height(), 50) << "the tool bars were not rebuilt";
  }
}

TEST(OpcionesGenerales, AceptarAplicaCadaCampoYMarcaElDocumentoSoloPorSusAjustes) {
  ventana_prueba v;
  doc_actual->modificado = 0;
  respuestas_modales r;
  // Only the big buttons: the bars are rebuilt, the document is not touched.
  con_ventana<TOp_general>(r, v.f->M_op_Gen, [](TOp_general* d) {
    d->chk_botgran->setChecked(true);
    d->Aceptar->click();
  });
  EXPECT_EQ(v.f->botones_grandes, 1);
  EXPECT_EQ(v.f->Panel1->height(), 63);
  EXPECT_EQ(doc_actual->modificado, 0);

  const int lo = std::max(1000, ancho_pantalla() + 1);
  con_ventana<TOp_general>(r, v.f->M_op_Gen, [lo](TOp_general* d) {
    d->Edit1->setText(QStringLiteral(" 12 "));
    d->Edit2->setText(QString::number(lo + 500));
    d->Ed_npLG->setText(QStringLiteral("200"));
    d->Ed_elong_nom->setText(QStringLiteral("70"));
    d->Ed_numdec->setText(QStringLiteral("8"));
    d->Ed_pixl->setText(QStringLiteral("25"));
    d->Adap_col_det->setChecked(false);
    d->O_efin_mac->setChecked(false);
    d->chb_inipp->setChecked(true);
    d->CB_unilong->setCurrentIndex(3);
    d->unidad_angulo->setCurrentIndex(1);
    d->sistcoord->setCurrentIndex(1);
    d->Aceptar->click();
    EXPECT_FALSE(d->isVisible());
  });
  EXPECT_TRUE(r.mensajes.empty());
  EXPECT_EQ(dist_deteccion, 12);
  EXPECT_EQ(v.f->tam_plano, lo + 500);
  EXPECT_EQ(bordes_plano[borde_derecho].p1.x, (lo + 500) / 2.0);
  EXPECT_EQ(puntos_lugar_nuevo, 200);
  EXPECT_EQ(dist_nombre, 70);
  EXPECT_EQ(v.f->num_decimales, 8);
  EXPECT_EQ(v.f->adapta_color_mensaje, 0);
  EXPECT_EQ(v.f->ocultar_intermedios, 0);
  EXPECT_EQ(v.f->pap_desde_primero, 0) << "checked means: start at the last element";
  EXPECT_EQ(doc_actual->pixeles_unidad, 25);
  EXPECT_EQ(doc_actual->unidad_long, 3);
  EXPECT_EQ(doc_actual->unidad_ang, 1);
  EXPECT_EQ(doc_actual->sistema_coord, 1);
  EXPECT_EQ(doc_actual->modificado, 1);
  EXPECT_EQ(v.f->StatusBar1->panel(0), QStringLiteral("POL"));
  EXPECT_EQ(v.f->StatusBar1->panel(1), QStringLiteral("DEG"));
}

// The colours act at once and are drawn at once; Cancel (and Esc) put the
// document's settings and both colours back and draw the old background.
TEST(OpcionesGenerales, ColoresAlMomentoYCancelarLosDevuelve) {
  ventana_prueba v;
  ASSERT_EQ(doc_actual->color_fondo, 0);
  const int32_t ocultos = v.f->color_ocultos, seleccion = v.f->color_seleccion;
  doc_actual->modificado = 0;
  for (bool con_esc : {false, true}) {
    SCOPED_TRACE(con_esc ? "Esc" : "Cancelar");
    respuestas_modales r;
    int32_t siguiente = 0xFFFFFF;
    con_ventana<TOp_general>(
        r, v.f->M_op_Gen,
        [&](TOp_general* d) {
          QTest::mouseClick(d->Lab_colfon, Qt::LeftButton);
          EXPECT_EQ(doc_actual->color_fondo, 0xFFFFFF);
          EXPECT_EQ(pixel_dibujo(5, 5), QColor(Qt::white)) << "the new background is drawn at once";
          siguiente = 0x123456;
          QTest::mouseClick(d->Lab_col_oc, Qt::LeftButton);
          siguiente = 0x654321;
          QTest::mouseClick(d->Lab_col_sel, Qt::LeftButton);
          EXPECT_EQ(v.f->color_ocultos, 0x123456);
          EXPECT_EQ(v.f->color_seleccion, 0x654321);
          d->Ed_pixl->setText(QStringLiteral("300"));
          if (con_esc) QTest::keyClick(d, Qt::Key_Escape);
          else d->Cancelar->click();
          EXPECT_FALSE(d->isVisible());
        },
        [&](QWidget* w) { color_elegido(siguiente)(w); });
    EXPECT_EQ(doc_actual->color_fondo, 0);
    EXPECT_EQ(doc_actual->pixeles_unidad, 40);
    EXPECT_EQ(v.f->color_ocultos, ocultos);
    EXPECT_EQ(v.f->color_seleccion, seleccion);
    EXPECT_EQ(pixel_dibujo(5, 5), QColor(Qt::black));
    EXPECT_EQ(doc_actual->modificado, 0) << "everything was put back";
  }
  // The close box keeps the colours chosen and applies nothing typed; the
  // background it keeps is a change to the document, which closing it must
  // not lose without asking.
  respuestas_modales r;
  con_ventana<TOp_general>(
      r, v.f->M_op_Gen,
      [](TOp_general* d) {
        QTest::mouseClick(d->Lab_colfon, Qt::LeftButton);
        d->Ed_pixl->setText(QStringLiteral("300"));
      },
      color_elegido(0xFFFFFF));
  EXPECT_EQ(doc_actual->color_fondo, 0xFFFFFF);
  EXPECT_EQ(doc_actual->pixeles_unidad, 40);
  EXPECT_EQ(doc_actual->modificado, 1);
}

// The general options opened with the mouse through Archivo › Opciones;
// `accion` runs on the window once it is up, as con_ventana runs it.
void con_general_raton(construccion_prueba& v, respuestas_modales& r, std::function<void(TOp_general*)> accion,
                       std::function<void(QWidget*)> otras) {
  bool vista = false;
  r.otra = [&](QWidget* w) {
    if (auto* d = qobject_cast<TOp_general*>(w)) {
      vista = true;
      QTimer::singleShot(0, d, [d, accion] { accion(d); });
    } else if (otras) {
      otras(w);
    }
  };
  ASSERT_TRUE(usuario::elige_item(v.f.get(), v.f->M_op_Gen));
  r.otra = nullptr;
  EXPECT_TRUE(vista);
}

// A new background colour on a document with a trace, by each way out of
// the general options (and while they are open): the figure shows on the
// new background, and the trace starts again and grows on it. Laid over
// with OR or AND, a trace bitmap made for the old background would paint
// the whole drawing black or white.
TEST(OpcionesGenerales, UnFondoNuevoConTrazasDejaVerLaFigura) {
  struct caso {
    const char* nombre;
    int32_t antes, nuevo, queda;
    std::function<void(TOp_general*)> cierra;
  };
  const caso casos[] = {
      {"close box", 0, 0xFFFFFF, 0xFFFFFF, [](TOp_general* d) { d->windowHandle()->close(); }},
      {"close box, white to black", 0xFFFFFF, 0, 0,
       [](TOp_general* d) { d->windowHandle()->close(); }},
      {"OK", 0, 0xFFFFFF, 0xFFFFFF,
       [](TOp_general* d) { usuario::clic(d->Aceptar, d->Aceptar->rect().center()); }},
      {"Cancel", 0, 0xFFFFFF, 0,
       [](TOp_general* d) { usuario::clic(d->Cancelar, d->Cancelar->rect().center()); }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    construccion_prueba v;
    v.f->activateWindow();
    (void)QTest::qWaitForWindowActive(v.f.get());
    respuestas_modales r;
    if (c.antes != doc_actual->color_fondo)
      con_general_raton(
          v, r, [](TOp_general* d) {
            usuario::clic(d->Lab_colfon, d->Lab_colfon->rect().center());
            usuario::clic(d->Aceptar, d->Aceptar->rect().center());
          },
          color_elegido(c.antes));
    ASSERT_EQ(doc_actual->color_fondo, c.antes);
    elem* s = v.crea(k_segmento, v.punto_libre(-200, 120), v.punto_libre(200, 120));
    elem* P = v.punto_libre(-150, -100);
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
    v.f->FormPaint();
    // The trace: the trace tool on the point, then a drag of it.
    const auto arrastra = [&](double desde, double hasta) {
      usuario::clic(v.boton("Sel"), v.boton("Sel")->rect().center());
      usuario::mueve(v.f->cliente, v.pixel({desde, -100}));
      usuario::pulsa(v.f->cliente, v.pixel({desde, -100}));
      QTest::qWait(150);  // the drag's delay
      for (double x = desde + 10; x <= hasta; x += 10) usuario::mueve(v.f->cliente, v.pixel({x, -100}));
      usuario::suelta(v.f->cliente, v.pixel({hasta, -100}));
    };
    usuario::clic(v.boton("B_traza"), v.boton("B_traza")->rect().center());
    usuario::mueve(v.f->cliente, v.pixel({-150, -100}));
    usuario::clic(v.f->cliente, v.pixel({-150, -100}));
    ASSERT_EQ(doc_actual->lista_trazas[0], P);
    arrastra(-150, -50);
    ASSERT_NEAR(P->x, -50, 1);
    // Colours as their names, which a failure prints readably.
    const auto en = [](double x, double y) {
      const punto_pantalla q = a_pantalla({x, y});
      return bitmap_dibujo->imagen().pixelColor(q.x, q.y).name().toStdString();
    };
    const auto nombre = [](int32_t c) { return plataforma::a_qcolor(c).name().toStdString(); };
    const std::string traza = nombre(P->color);
    ASSERT_EQ(en(-100, -100), traza) << "the trace left behind";

    // The figure on the background, not hidden under the trace bitmap.
    const auto se_ve = [&](int32_t fondo) {
      EXPECT_EQ(en(0, 120), nombre(s->color)) << "the segment";
      EXPECT_EQ(en(0, 0), nombre(fondo)) << "the empty ground";
      EXPECT_EQ(en(-50, -100), nombre(P->color)) << "the point";
    };
    con_general_raton(
        v, r,
        [&](TOp_general* d) {
          usuario::clic(d->Lab_colfon, d->Lab_colfon->rect().center());
          ASSERT_EQ(doc_actual->color_fondo, c.nuevo);
          se_ve(c.nuevo);
          c.cierra(d);
          if (d->isVisible()) d->reject();
        },
        color_elegido(c.nuevo));
    ASSERT_EQ(doc_actual->color_fondo, c.queda);
    se_ve(c.queda);
    EXPECT_NE(en(-100, -100), traza) << "the trace starts again";
    // And grows again on the background it now has.
    arrastra(-50, 30);
    EXPECT_EQ(en(0, -100), traza);
    EXPECT_EQ(en(0, 120), nombre(s->color));
    EXPECT_EQ(en(0, 0), nombre(c.queda));
  }
}

TEST(OpcionesGenerales, LosLimitesDeTecleoNoCortanLoQuePoneElPrograma) {
  ventana_prueba v;
  respuestas_modales r;
  con_ventana<TOp_general>(r, v.f->M_op_Gen, [](TOp_general* d) {
    d->Edit1->clear();
    QTest::keyClicks(d->Edit1, QStringLiteral("1234"));
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("123"));
    d->Edit1->setText(QStringLiteral("12345"));
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("12345"));
    // The arrows step from the field's value and stay inside the range.
    d->Ed_npLG->setText(QStringLiteral("9995"));
    d->UD_npLG->B_arriba->click();
    EXPECT_EQ(d->Ed_npLG->text(), QStringLiteral("10000"));
    d->UpDown2->B_abajo->click();
    EXPECT_EQ(d->Edit2->text(), QStringLiteral("2900"));
  });
}

// Each style button wears the picture of the style it gives the row's class.
TEST(OpcionesAspecto, CadaBotonDeEstiloLlevaElDibujoDeSuEstilo) {
  ventana_prueba v;
  struct grupo {
    int fila;
    int clase;
    familia_prueba familia;
    std::vector<QToolButton* TOp_aspecto::*> botones;
  };
  const grupo grupos[] = {
      {0, clase_punto, familia_prueba::punto,
       {&TOp_aspecto::B_punor, &TOp_aspecto::B_pungran, &TOp_aspecto::B_pungran2, &TOp_aspecto::B_puncruz}},
      {3, clase_segmento, familia_prueba::linea,
       {&TOp_aspecto::B_linor, &TOp_aspecto::B_ligran, &TOp_aspecto::B_liray, &TOp_aspecto::B_liray2}},
      {7, clase_angulo, familia_prueba::angulo, {&TOp_aspecto::B_ang1, &TOp_aspecto::B_ang2, &TOp_aspecto::B_ang3}},
  };
  respuestas_modales r;
  int vistos = 0;
  con_ventana<TOp_aspecto>(r, v.f->M_op_asp, [&](TOp_aspecto* d) {
    for (const grupo& g : grupos) {
      d->ComboBox1->setCurrentIndex(g.fila);
      for (QToolButton* TOp_aspecto::*boton : g.botones) {
        QToolButton* b = d->*boton;
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_TRUE(b->isVisibleTo(d));
        usuario::clic(b, b->rect().center());
        const int estilo = d->estilos_edicion[g.clase];
        const QPixmap dibujo = b->icon().pixmap(glifo_recurso(nombre_glifo(glifo_esperado(g.familia, 1), false)).size());
        EXPECT_TRUE(es_el_glifo(dibujo, glifo_esperado(g.familia, estilo))) << "style " << estilo;
        ++vistos;
      }
    }
    d->Cancelar->click();
  });
  EXPECT_EQ(vistos, 11);
}

TEST(OpcionesAspecto, AceptarDaLosAspectosYLosDerivaCancelarNoCambiaNada) {
  ventana_prueba v;
  const int32_t estilo_vector = v.f->estilo_clase[clase_vector];
  int32_t colores_antes[num_clases], estilos_antes[num_clases];
  std::copy(std::begin(v.f->color_clase), std::end(v.f->color_clase), colores_antes);
  std::copy(std::begin(v.f->estilo_clase), std::end(v.f->estilo_clase), estilos_antes);
  auto cambia = [](TOp_aspecto* d) {
    EXPECT_EQ(d->ComboBox1->count(), 9);
    EXPECT_EQ(d->ComboBox1->itemText(5), QString::fromUtf8("circunferencia/cónica"));
    d->ComboBox1->setCurrentIndex(3);  // segmento
    EXPECT_TRUE(d->Panel_lineas->isVisibleTo(d));
    EXPECT_FALSE(d->Panel_puntos->isVisibleTo(d));
    d->B_verde->click();
    d->B_ligran->click();
    // The preview draws the segment (80, 80)-(130, 30) in the new look.
    EXPECT_EQ(d->Image1->pixmap().toImage().pixelColor(105, 55), QColor(0, 255, 0));
    d->ComboBox1->setCurrentIndex(1);  // recta
    d->B_rosado->click();
    d->ComboBox1->setCurrentIndex(7);  // ángulo
    EXPECT_TRUE(d->Panel_angulos->isVisibleTo(d));
    d->B_ang3->click();
    // Back on a row, its buttons show its working values.
    d->ComboBox1->setCurrentIndex(3);
    EXPECT_TRUE(d->B_verde->isChecked());
    EXPECT_TRUE(d->B_ligran->isChecked());
  };
  respuestas_modales r;
  con_ventana<TOp_aspecto>(r, v.f->M_op_asp, [&](TOp_aspecto* d) {
    cambia(d);
    d->Cancelar->click();
  });
  EXPECT_TRUE(std::equal(std::begin(colores_antes), std::end(colores_antes), v.f->color_clase));
  EXPECT_TRUE(std::equal(std::begin(estilos_antes), std::end(estilos_antes), v.f->estilo_clase));

  con_ventana<TOp_aspecto>(r, v.f->M_op_asp, [&](TOp_aspecto* d) {
    cambia(d);
    d->Aceptar->click();
  });
  EXPECT_EQ(v.f->color_clase[clase_segmento], 0x00FF00);
  EXPECT_EQ(v.f->estilo_clase[clase_segmento], 2);
  EXPECT_EQ(v.f->color_clase[clase_vector], 0x00FF00) << "vectors take the segments' colour";
  EXPECT_EQ(v.f->estilo_clase[clase_vector], estilo_vector) << "but not their style";
  EXPECT_EQ(v.f->color_clase[clase_recta], 0xFF00FF);
  EXPECT_EQ(v.f->color_clase[clase_ejes], 0xFF00FF) << "axes take the lines' colour";
  EXPECT_EQ(v.f->estilo_clase[clase_angulo], 3);
  EXPECT_EQ(v.f->color_clase[clase_punto], colores_antes[clase_punto]);
}

// The sample follows the row; the font dialog offers up to 72 points and
// carries the colour; Cancel puts all four fonts back, colour included.
TEST(OpcionesFuentes, ElegirMuestraYCancelarDevuelveLasCuatro) {
  ventana_prueba v;
  const plataforma::TFont nombres = v.f->fuente_nombres, mensajes = v.f->fuente_mensajes;
  int abiertos = 0;
  auto responde_fuente = [&](QWidget* w) {
    auto* d = qobject_cast<plataforma::TFontDialog*>(w);
    ASSERT_TRUE(d);
    ++abiertos;
    EXPECT_EQ(d->SE_tamano->maximum(), 72);
    if (abiertos == 3) {  // the third time the user cancels
      d->B_cancelar->click();
      d->setProperty("respondido", false);
      return;
    }
    d->SE_tamano->setValue(20 + abiertos);
    d->CB_negrita->setChecked(true);
    d->pon_color(0x0000FF);
    d->B_aceptar->click();
    d->setProperty("respondido", false);  // one font dialog for every row
  };
  auto elige = [&](TOp_fon* d) {
    ASSERT_EQ(d->ListBox1->count(), 4);
    EXPECT_EQ(d->ListBox1->item(3)->text(), QStringLiteral("Texto"));
    EXPECT_EQ(d->Label1->text(), QStringLiteral(" AaBb123"));
    d->ListBox1->setCurrentRow(1);
    EXPECT_EQ(d->Label1->font().pointSize(), nombres.Size);
    QTest::mouseClick(d->Label1, Qt::LeftButton);
    EXPECT_EQ(v.f->fuente_nombres.Size, 21);
    EXPECT_EQ(d->Label1->font().pointSize(), v.f->fuente_nombres.Size) << "the sample shows the new font";
    QTest::keyClick(d->ListBox1, Qt::Key_Up);
    EXPECT_EQ(d->ListBox1->currentRow(), 0);
    EXPECT_EQ(d->Label1->font().pointSize(), mensajes.Size);
    QTest::keyClick(d->ListBox1, Qt::Key_Return);  // Enter opens the dialog too
    EXPECT_EQ(v.f->fuente_mensajes.Size, 22);
    EXPECT_EQ(v.f->fuente_mensajes.Color, 0x0000FF);
    EXPECT_TRUE(v.f->fuente_mensajes.Bold);
  };
  respuestas_modales r;
  con_ventana<TOp_fon>(
      r, v.f->M_op_Let,
      [&](TOp_fon* d) {
        elige(d);
        QTest::keyClick(d->ListBox1, Qt::Key_Escape);  // Esc is Cancel
        EXPECT_FALSE(d->isVisible());
      },
      responde_fuente);
  EXPECT_EQ(v.f->fuente_nombres.Size, nombres.Size);
  EXPECT_EQ(v.f->fuente_nombres.Color, nombres.Color);
  EXPECT_FALSE(v.f->fuente_nombres.Bold);
  EXPECT_EQ(v.f->fuente_mensajes.Size, mensajes.Size);
  EXPECT_EQ(v.f->fuente_mensajes.Color, mensajes.Color);
  EXPECT_EQ(v.f->fuente_mensajes.Name, mensajes.Name);

  // A cancelled font dialog leaves its row alone; OK keeps what was chosen.
  abiertos = 1;
  con_ventana<TOp_fon>(
      r, v.f->M_op_Let,
      [&](TOp_fon* d) {
        d->ListBox1->setCurrentRow(2);
        QTest::mouseClick(d->Label1, Qt::LeftButton);  // second opening: chosen
        d->ListBox1->setCurrentRow(1);
        QTest::mouseClick(d->Label1, Qt::LeftButton);  // third: cancelled
        d->Aceptar->click();
      },
      responde_fuente);
  EXPECT_EQ(abiertos, 3);
  EXPECT_EQ(v.f->fuente_numeros.Size, 22);
  EXPECT_EQ(v.f->fuente_numeros.Color, 0x0000FF);
  EXPECT_EQ(v.f->fuente_nombres.Size, nombres.Size);
}

// "Cargar opciones originales": the defaults, the current document's five
// settings with them, a repaint; the new-document defaults and the file stay.
TEST(OpcionesOriginales, RestauraLosAjustesDelDocumentoYRepinta) {
  ventana_prueba v;
  QFile fichero(QString::fromStdString(fichero_opciones));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
  const QByteArray en_disco = fichero.readAll();
  fichero.close();

  respuestas_modales r;
  con_ventana<TOp_general>(
      r, v.f->M_op_Gen,
      [](TOp_general* d) {
        QTest::mouseClick(d->Lab_colfon, Qt::LeftButton);
        d->Edit1->setText(QStringLiteral("15"));
        d->Ed_pixl->setText(QStringLiteral("25"));
        d->unidad_angulo->setCurrentIndex(2);
        d->chk_botgran->setChecked(true);
        d->Aceptar->click();
      },
      color_elegido(0xFFFFFF));
  v.f->fuente_nombres.Size = 30;
  v.f->fuente_nombres.Bold = true;
  v.f->color_fondo_nuevo = 0x00FF00;
  v.f->M_modovisor->trigger();
  ASSERT_TRUE(v.f->Panel3->isVisible());
  v.f->B_Segmento->click();
  ASSERT_NE(v.f->modo, modo_mover);
  ASSERT_EQ(pixel_dibujo(5, 5), QColor(Qt::white));

  v.f->M_op_orig->trigger();
  EXPECT_EQ(doc_actual->color_fondo, 0);
  EXPECT_EQ(doc_actual->pixeles_unidad, 40);
  EXPECT_EQ(doc_actual->unidad_ang, 0);
  EXPECT_EQ(dist_deteccion, 8);
  EXPECT_EQ(v.f->fuente_nombres.Size, 10);
  EXPECT_FALSE(v.f->fuente_nombres.Bold);
  EXPECT_EQ(v.f->botones_grandes, 0);
  EXPECT_EQ(v.f->Panel1->height(), 50);
  EXPECT_EQ(v.f->StatusBar1->panel(1), QStringLiteral("RAD"));
  EXPECT_EQ(v.f->modo, modo_mover);
  EXPECT_TRUE(v.f->Sel->abajo());
  // The viewer mode is off again, with its bar hidden and the bars back.
  EXPECT_EQ(v.f->modo_visor, 0);
  EXPECT_FALSE(v.f->Panel3->isVisible());
  EXPECT_TRUE(v.f->Panel1->isVisible());
  EXPECT_TRUE(v.f->StatusBar1->isVisible());
  EXPECT_EQ(pixel_dibujo(5, 5), QColor(Qt::black)) << "redrawn on the default background";
  EXPECT_EQ(v.f->color_fondo_nuevo, 0x00FF00);
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
  EXPECT_EQ(fichero.readAll(), en_disco);
}

// The defaults hold a maximised window; loading them on a maximised window
// leaves it as it was, its drawing area filling it.
TEST(OpcionesOriginales, UnaVentanaMaximizadaConservaSuDisposicion) {
  ventana_prueba v;
  v.f->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.f->isMaximized() && v.f->width() != 1040; }));
  QTest::qWait(20);
  const QSize maximizada = v.f->windowHandle()->geometry().size();
  ASSERT_EQ(v.f->size(), maximizada);
  const QSize cliente = v.f->cliente->size();

  ASSERT_TRUE(elige_menu_raton(v.f.get(), "Archivo1", {"M_opciones", "M_op_orig"}));
  QTest::qWait(20);
  EXPECT_TRUE(v.f->isMaximized());
  EXPECT_EQ(v.f->size(), maximizada);
  EXPECT_EQ(v.f->windowHandle()->geometry().size(), maximizada);
  EXPECT_EQ(v.f->cliente->size(), cliente);
  EXPECT_EQ(v.f->ancho_cliente, cliente.width());
  EXPECT_EQ(v.f->StatusBar1->geometry().bottom(), cliente.height() - 1) << "the status bar at the bottom";
}

// Each options window, chosen in the menu, opens centred over the main window.
TEST(OpcionesVentanas, SeAbrenCentradasSobreLaVentanaPrincipal) {
  ventana_prueba v;
  // Small enough that each window fits on the screen once centred.
  v.f->setGeometry(60, 40, 700, 540);
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.f->width() == 700; }));
  const QPoint centro = v.f->geometry().center();
  const char* items[] = {"M_op_Gen", "M_op_asp", "M_op_Let"};
  for (const char* item : items) {
    SCOPED_TRACE(item);
    QRect abierta;
    luego<QDialog>([&](QDialog& d) {
      abierta = d.geometry();
      d.reject();
    });
    ASSERT_TRUE(elige_menu_raton(v.f.get(), "Archivo1", {"M_opciones", item}));
    ASSERT_FALSE(abierta.isNull());
    EXPECT_GT(abierta.width(), 150);
    EXPECT_LE(std::abs(abierta.center().x() - centro.x()), 2) << abierta.x() << "," << abierta.y();
    EXPECT_LE(std::abs(abierta.center().y() - centro.y()), 2) << abierta.x() << "," << abierta.y();
  }
}

// Each options window, and the language chooser, is reached by its name
// while it is open, and only then.
TEST(OpcionesVentanas, SuInstanciaLaNombraMientrasEstaAbierta) {
  ventana_prueba v;
  // The chooser opens only with language files to offer.
  const std::string carpeta = carpeta_programa;
  carpeta_programa = ORVA_FUENTES "/resources/";
  const struct {
    const char* item;
    const char* nombre;
    std::function<QDialog*()> instancia;
  } casos[] = {
      {"M_op_Gen", "Op_general", [] { return Op_general; }},
      {"M_op_asp", "Op_aspecto", [] { return Op_aspecto; }},
      {"M_op_Let", "Op_fon", [] { return Op_fon; }},
      {"M_idioma", "V_selidioma", [] { return V_selidioma; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    ASSERT_EQ(c.instancia(), nullptr);
    QDialog* abierta = nullptr;
    QDialog* nombrada = nullptr;
    QString nombre;
    luego<QDialog>([&](QDialog& d) {
      abierta = &d;
      nombrada = c.instancia();
      nombre = d.objectName();
      d.reject();
    });
    ASSERT_TRUE(elige_menu_raton(v.f.get(), "Archivo1", {"M_opciones", c.item}));
    ASSERT_NE(abierta, nullptr);
    EXPECT_EQ(nombrada, abierta);
    EXPECT_EQ(nombre.toStdString(), c.nombre);
    EXPECT_EQ(c.instancia(), nullptr);
  }
  carpeta_programa = carpeta;
}

// Options set through the windows and saved are those of the next start.
TEST(GuardarOpciones, LaSiguienteSesionLeeLasMismasOpciones) {
  carpetas_prueba carpetas;
  arranca_programa("");
  ASSERT_NE(Form1, nullptr);
  respuestas_modales r;
  con_ventana<TOp_general>(r, Form1->M_op_Gen, [](TOp_general* d) {
    d->Edit1->setText(QStringLiteral("13"));
    d->Ed_npLG->setText(QStringLiteral("250"));
    d->Ed_numdec->setText(QStringLiteral("5"));
    d->Ed_pixl->setText(QStringLiteral("30"));
    d->unidad_angulo->setCurrentIndex(1);
    d->chb_inipp->setChecked(true);
    d->Aceptar->click();
  });
  con_ventana<TOp_aspecto>(r, Form1->M_op_asp, [](TOp_aspecto* d) {
    d->B_naranja->click();  // row 0: punto
    d->B_puncruz->click();
    d->Aceptar->click();
  });
  con_ventana<TOp_fon>(
      r, Form1->M_op_Let,
      [](TOp_fon* d) {
        d->ListBox1->setCurrentRow(3);
        QTest::mouseClick(d->Label1, Qt::LeftButton);
        d->Aceptar->click();
      },
      [](QWidget* w) {
        auto* d = qobject_cast<plataforma::TFontDialog*>(w);
        ASSERT_TRUE(d);
        d->SE_tamano->setValue(17);
        d->CB_cursiva->setChecked(true);
        d->pon_color(0x00FFFF);
        d->B_aceptar->click();
      });
  r.siguientes = {QMessageBox::Yes};
  Form1->M_op_save->trigger();
  ASSERT_EQ(r.mensajes.size(), 1u);
  EXPECT_EQ(r.mensajes[0], cp("¿ Guardar las opciones actuales ?"));
  termina_programa();

  // Whatever the record holds now, the next start takes the file's options.
  arranca_programa("");
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(dist_deteccion, 13);
  EXPECT_EQ(puntos_lugar_nuevo, 250);
  EXPECT_EQ(Form1->num_decimales, 5);
  EXPECT_EQ(Form1->pap_desde_primero, 0);
  EXPECT_EQ(Form1->color_clase[clase_punto], 0x0080FF);
  EXPECT_EQ(Form1->estilo_clase[clase_punto], 4);
  EXPECT_EQ(Form1->fuente_texto.Size, 17);
  EXPECT_TRUE(Form1->fuente_texto.Italic);
  EXPECT_EQ(Form1->fuente_texto.Color, 0x00FFFF);
  // The document's settings became the new documents' defaults.
  EXPECT_EQ(doc_actual->pixeles_unidad, 30);
  EXPECT_EQ(doc_actual->unidad_ang, 1);
  termina_programa();
}

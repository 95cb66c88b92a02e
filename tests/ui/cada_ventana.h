// Every window of the program opened the way a user opens it, one after the
// other, over a small figure: the menu items with the mouse, the tools'
// clicks on the drawing area. Each window is handed to the test while it is
// up (a modal one before it is closed with Cancel or its close box), and the
// main window first of all.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <QTest>
#include <functional>
#include <set>
#include <string>

#include "construccion_prueba.h"
#include "dialogs/v_animac.h"
#include "dialogs/v_calc.h"
#include "dialogs/v_colpar.h"
#include "dialogs/v_imp.h"
#include "drawing/textos_valores.h"
#include "eventos_usuario.h"
#include "menus_usuario.h"
#include "modales.h"
#include "platform/ui/dialogo_fuente.h"
#include "platform/ui/ventana_ayuda.h"

// The class names of the windows handed over. `mira` must not close them.
inline std::set<std::string> abre_cada_ventana(construccion_prueba& v, const std::function<void(QWidget*)>& mira) {
  std::set<std::string> vistas;
  const auto da = [&](QWidget* w) {
    vistas.insert(w->metaObject()->className());
    mira(w);
  };
  v.f->activateWindow();
  (void)QTest::qWaitForWindowActive(v.f.get());
  da(v.f.get());

  // A figure of its own: on a new document when the current one has one.
  if (doc_actual && doc_actual->primero()) usuario::tecla(v.f.get(), Qt::Key_N, Qt::ControlModifier);
  QPrinter& p = impresora();
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(v.carpetas.dir.path() + QStringLiteral("/hoja.pdf"));
  elem* a = v.punto_libre(-100, 0);
  elem* b = v.punto_libre(100, 50);
  v.crea(k_segmento, a, b);
  valor_resultado = 3;
  elem* n = v.crea(k_parametro);
  como<parametro>(n)->minimo = 0;
  como<parametro>(n)->maximo = 10;
  n->x2 = 200;
  n->y2 = -150;
  recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  v.f->FormPaint();

  respuestas_modales r;
  r.otra = [&](QWidget* w) {
    da(w);
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    else w->close();
    // The construction list lives on and comes back the next time.
    w->setProperty("respondido", false);
  };
  const auto pulsa = [&](const char* boton) {
    QWidget* b = v.boton(boton);
    usuario::clic(b, b->rect().center());
  };
  for (QAction* item : {v.f->M_op_Gen, v.f->M_op_asp, v.f->M_op_Let, v.f->M_idioma, v.f->M_lista, v.f->M_listadoc,
                        v.f->Imprimir1, v.f->M_PasoaPaso, v.f->MuePan1, v.f->AcercadeORVA1, v.f->M_rep_pun})
    EXPECT_TRUE(usuario::elige_item(v.f.get(), item)) << item->objectName().toStdString();
  pulsa("B_MacCon");
  pulsa("B_Texto");
  usuario::clic(v.f->cliente, v.pixel({0, -200}));
  pulsa("Sel");
  usuario::clic(v.f->cliente, v.pixel({-100, 0}), Qt::RightButton);
  // The parameter's bar, by a double click on its value.
  punto esquina1, esquina2;
  rect_numero(n, esquina1, esquina2);
  usuario::doble_clic(v.f->cliente, v.pixel({(esquina1.x + esquina2.x) / 2, (esquina1.y + esquina2.y) / 2}));
  r.otra = nullptr;

  // The windows that live on and are shown, not run.
  EXPECT_TRUE(usuario::elige_item(v.f.get(), v.f->M_N_calcular));
  if (v.f->V_calc && v.f->V_calc->isVisible()) da(v.f->V_calc);
  pulsa("Sel");
  EXPECT_TRUE(usuario::elige_item(v.f.get(), v.f->M_anim));
  if (v.f->V_animac && v.f->V_animac->isVisible()) da(v.f->V_animac);
  pulsa("Sel");
  EXPECT_TRUE(usuario::elige_item(v.f.get(), v.f->Contenidos_hlp));
  if (auto* ayuda = plataforma::ventana_ayuda::instancia(); ayuda && ayuda->isVisible()) {
    da(ayuda);
    ayuda->hide();
  }
  // Made by their openers for one showing, with their captions set when
  // they are made.
  TVcolpar colpar(v.f.get());
  da(&colpar);
  plataforma::TFontDialog fuente(v.f.get());
  da(&fuente);
  impresora().setOutputFileName(QString());
  return vistas;
}

// The windows abre_cada_ventana hands over.
inline const std::set<std::string> todas_las_ventanas = {
    "TForm1",      "TOp_general", "TOp_aspecto", "TOp_fon",   "TV_selidioma",  "TV_lista",
    "TV_listadoc", "TV_imp",      "TPaP",        "TMuePan",   "TAcerca",       "TMacCon",
    "TVTexto",     "TEdit_elem",  "TV_puncoord", "TV_ed_param", "TV_calc",     "TV_animac",
    "plataforma::ventana_ayuda",  "TVcolpar",    "plataforma::TFontDialog"};

// The macro dialog as a user drives it: the four visits that define a macro
// with picks in the drawing between them, saving and loading a macro file,
// copying from other documents, deleting and naming, and the macro tool
// applying the result to new points.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "construccion_prueba.h"
#include "destinos_especiales.h"
#include "eventos_usuario.h"
#include "memoria_agotada.h"
#include "dialogs/dialogos_fichero.h"
#include "dialogs/maccon.h"
#include "documents/ficheros.h"
#include "mainwindow/registro.h"
#include "kernel/macros.h"
#include "kernel/numeracion.h"
#include "kernel/mensajes.h"
#include "modales.h"
#include "sin_privilegios.h"
#include "platform/cp1252.h"
#include "rutas_prueba.h"

namespace {


QByteArray lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using paso = std::function<void(TMacCon*)>;

struct macros_prueba : construccion_prueba {
  respuestas_modales modales;
  paso en_dialogo;            // what the user does in the next visit
  std::vector<std::string> nombres;  // answers of the name boxes, in order
  std::string ruta_elegida;          // the file dialogs' answer
  QString propuesto;                 // the name the last file dialog proposed
  QString carpeta_propuesta;
  std::function<QAction*(QMenu&)> elige_en_menu;
  int visitas = 0;
  int dialogos_fichero = 0;

  macros_prueba() {
    modales.otra = [this](QWidget* w) {
      if (auto* q = qobject_cast<QInputDialog*>(w)) {
        if (nombres.empty()) {
          q->reject();
          return;
        }
        q->setTextValue(plataforma::a_qstring(nombres.front()));
        nombres.erase(nombres.begin());
        q->accept();
        return;
      }
      auto* d = qobject_cast<TMacCon*>(w);
      if (!d) return;
      ++visitas;
      EXPECT_EQ(MacCon, d);
      QTimer::singleShot(0, d, [this, d] {
        if (en_dialogo) en_dialogo(d);
        if (d->isVisible()) d->B_no->click();
      });
    };
    respuesta_dialogo_fichero = [this](QFileDialog& d) {
      ++dialogos_fichero;
      propuesto = d.selectedFiles().value(0);
      carpeta_propuesta = d.directory().absolutePath();
      return ruta_elegida;
    };
    // The load menu, once it is up, is answered with the mouse on the item
    // elige_en_menu names (through its submenu), or dismissed with Esc.
    menu_vigilado.setInterval(10);
    QObject::connect(&menu_vigilado, &QTimer::timeout, [this] { mira_menu(); });
    menu_vigilado.start();
  }
  ~macros_prueba() { respuesta_dialogo_fichero = nullptr; }

  QTimer menu_vigilado;
  QAction* pendiente = nullptr;  // the item to click once its submenu is up
  int menus = 0;                 // load menus shown
  void mira_menu() {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!m) return;
    if (pendiente) {
      if (!m->actions().contains(pendiente)) return;
      QAction* a = pendiente;
      pendiente = nullptr;
      QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
      return;
    }
    if (m->objectName() != QStringLiteral("menu_carga") || m->property("respondido").toBool()) return;
    m->setProperty("respondido", true);
    ++menus;
    QAction* a = elige_en_menu ? elige_en_menu(*m) : nullptr;
    if (!a) {
      QTest::keyClick(m, Qt::Key_Escape);
      return;
    }
    QAction* arriba = a;
    for (QAction* b : m->actions())
      if (b->menu() && b->menu()->actions().contains(a)) arriba = b;
    if (arriba != a) pendiente = a;
    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(arriba).center());
  }

  // One visit of the dialog through the Macros button.
  void visita(paso p) {
    en_dialogo = std::move(p);
    QTest::mouseClick(boton("B_MacCon"), Qt::LeftButton);
    en_dialogo = nullptr;
  }
  QStringList filas(TMacCon* d) const {
    QStringList l;
    for (int i = 0; i < d->ListBox1->count(); ++i) l << d->ListBox1->item(i)->text();
    return l;
  }
  std::vector<elem*> elegidos() const {
    std::vector<elem*> v;
    for (int i = 0; lista_excluidos[i]; ++i) v.push_back(lista_excluidos[i]);
    return v;
  }
  // The first two visits and the picks between them, as a user makes them;
  // the third visit is the caller's.
  void elige_iniciales_y_finales(std::vector<punto> iniciales, std::vector<punto> finales) {
    visita([](TMacCon* d) { d->B_eini->click(); });
    for (punto p : iniciales) clic(p.x, p.y);
    visita([](TMacCon* d) { d->B_efin->click(); });
    for (punto p : finales) clic(p.x, p.y);
  }
  // A macro made from the figure with the kernel alone, in the next slot of
  // the current document.
  void macro_directa(const char* nombre, std::vector<elem*> iniciales, elem* final) {
    int n = 0;
    for (elem* e : iniciales) lista_excluidos[n++] = e;
    lista_excluidos[n] = nullptr;
    anade_puntos_definidores(lista_excluidos);
    completa_macro(lista_excluidos);
    elem* fin[2] = {final, nullptr};
    ASSERT_EQ(crea_macro(nombre, lista_excluidos, fin, n), 1);
    lista_excluidos[0] = nullptr;
  }
};

// A: the circle with centre at the midpoint of two points through the first,
// and a point that has nothing to do with them.
struct figura_circulo {
  elem *a, *b, *m, *c, *suelto;
  explicit figura_circulo(macros_prueba& t) {
    a = t.punto_libre(-60, 0);
    b = t.punto_libre(60, 0);
    m = t.crea(k_punto_medio, a, b);
    c = t.crea(k_circunferencia_centro_punto, m, a);
    suelto = t.punto_libre(0, -120);
  }
};

TEST(MacrosDialogo, DefinidaGuardadaCargadaEnOtroDocumentoYAplicadaComoElNucleo) {
  macros_prueba t;
  figura_circulo fig(t);
  const QString ruta = t.carpetas.dir.path() + QStringLiteral("/circulo medio.MAC");

  // First visit: two elements, so the initial picks can start.
  t.visita([](TMacCon* d) {
    EXPECT_TRUE(d->B_eini->isEnabled());
    EXPECT_FALSE(d->B_efin->isEnabled());
    EXPECT_FALSE(d->B_comp->isEnabled());
    EXPECT_EQ(d->ListBox1->count(), 0);
    EXPECT_FALSE(d->B_activar->isEnabled());
    d->B_eini->click();
  });
  EXPECT_EQ(t.f->modo, modo_macro_iniciales);
  t.clic(-60, 0);
  t.clic(60, 0);
  t.clic(0, -120);
  t.clic(0, -120);  // a second click takes a pick back
  EXPECT_EQ(t.elegidos(), (std::vector<elem*>{fig.a, fig.b}));
  EXPECT_TRUE(fig.a->seleccionado && fig.b->seleccionado && !fig.suelto->seleccionado);

  t.visita([](TMacCon* d) {
    EXPECT_TRUE(d->B_efin->isEnabled());
    EXPECT_FALSE(d->B_comp->isEnabled());
    d->B_efin->click();
  });
  EXPECT_EQ(t.f->modo, modo_macro_finales);
  // The loose point is not built from the initial ones: refused with 1009.
  t.clic(0, -120);
  EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"No puede ser un elemento final"});
  EXPECT_TRUE(t.elegidos().empty());
  t.clic(0, 60);  // on the circle
  EXPECT_EQ(t.elegidos(), std::vector<elem*>{fig.c});

  t.ruta_elegida = ruta.toStdString();
  t.nombres = {"circulo medio"};
  t.visita([&t](TMacCon* d) {
    ASSERT_TRUE(d->B_comp->isEnabled());
    d->B_comp->click();
    EXPECT_EQ(t.filas(d), QStringList{"circulo medio"});
    EXPECT_EQ(d->ListBox1->currentRow(), 0);
    EXPECT_TRUE(d->B_guarmac->isEnabled());
    EXPECT_FALSE(d->B_comp->isEnabled());
    d->Memo1->setFocus();
    d->Memo1->setPlainText(QStringLiteral("Circunferencia de di\u00E1metro AB\nsegunda l\u00EDnea"));
    d->B_guarmac->setFocus();  // leaving the memo keeps its lines
    d->B_guarmac->click();
  });
  EXPECT_EQ(t.f->modo, modo_mover);
  EXPECT_EQ(lista_iniciales, nullptr);
  EXPECT_EQ(lista_finales, nullptr);
  EXPECT_TRUE(t.propuesto.endsWith(QStringLiteral("/circulo medio.MAC"))) << t.propuesto.toStdString();
  ASSERT_TRUE(QFile::exists(ruta));
  EXPECT_EQ(QDir(QString::fromStdString(dir_macros)).absolutePath(), t.carpetas.dir.path());
  EXPECT_EQ(t.modales.mensajes.size(), 1u);

  // A new document: load the file, apply it to two new points.
  t.f->B_NuevoClick(nullptr);
  ASSERT_EQ(numero_de_macros(), 0);
  elem* p = t.punto_libre(-30, 20);
  elem* q = t.punto_libre(50, -10);
  t.elige_en_menu = [](QMenu& m) { return m.actions().value(0); };
  t.visita([&t, ruta](TMacCon* d) {
    t.propuesto.clear();
    const int dialogos = t.dialogos_fichero;
    QTest::mouseClick(d->B_carmac, Qt::LeftButton);
    EXPECT_EQ(t.menus, 1);
    EXPECT_EQ(t.dialogos_fichero, dialogos + 1) << "one item, one file dialog";
    EXPECT_EQ(t.carpeta_propuesta, t.carpetas.dir.path());
    EXPECT_EQ(t.filas(d), QStringList{"circulo medio"});
    EXPECT_EQ(d->Memo1->toPlainText(), QStringLiteral("Circunferencia de di\u00E1metro AB\nsegunda l\u00EDnea"));
    d->B_activar->click();
  });
  ASSERT_EQ(t.f->modo, modo_macro_aplicar);
  ASSERT_EQ(t.f->macro_actual, &doc_actual->macros[0]);
  const size_t antes = t.cuantos();
  t.clic(-30, 20);
  EXPECT_EQ(t.cuantos(), antes);
  t.clic(50, -10);
  const std::vector<elem*> todo = t.lista();
  ASSERT_EQ(todo.size(), antes + 2);
  elem* m2 = todo[antes];
  elem* c2 = todo[antes + 1];
  EXPECT_EQ(t.f->modo, modo_macro_aplicar) << "the tool waits for the next application";

  // What the kernel builds on the same points.
  elem* m_ref = t.crea(k_punto_medio, p, q);
  elem* c_ref = t.crea(k_circunferencia_centro_punto, m_ref, p);
  EXPECT_EQ(m2->tipo, m_ref->tipo);
  EXPECT_EQ(c2->tipo, c_ref->tipo);
  EXPECT_EQ(m2->padre1, p);
  EXPECT_EQ(m2->padre2, q);
  EXPECT_EQ(c2->padre1, m2);
  EXPECT_EQ(c2->padre2, p);
  ASSERT_TRUE(m2->definido && c2->definido);
  EXPECT_DOUBLE_EQ(m2->x, m_ref->x);
  EXPECT_DOUBLE_EQ(m2->y, m_ref->y);
  EXPECT_DOUBLE_EQ(c2->x, c_ref->x);
  EXPECT_DOUBLE_EQ(c2->y, c_ref->y);
  EXPECT_DOUBLE_EQ(c2->x2, c_ref->x2);
  EXPECT_EQ(m2->visible, visible_interno) << "the intermediate midpoint is hidden";
  EXPECT_EQ(c2->visible, 1);
  EXPECT_EQ(t.visitas, 4);
}

// The Macros button opens its dialog over the figure as it stood: the
// selection, the rectangle kept for the picture copy, the cursor and the
// viewer's buttons stay as they were; only the tool is the macro tool.
// The user's own way to a macro file: the macro recorded in three visits
// opened with Ctrl+M, the dialog closed, opened again, the macro's row
// clicked and Guardar macro pressed, every button with the mouse.
TEST(MacrosDialogo, ReabiertoGuardaConElRatonLaMacroGrabada) {
  macros_prueba t;
  figura_circulo fig(t);
  const auto abre = [&t](paso p) {
    t.en_dialogo = std::move(p);
    usuario::tecla(t.f.get(), Qt::Key_M, Qt::ControlModifier);
    t.en_dialogo = nullptr;
  };
  const auto pulsa = [](QAbstractButton* b) { usuario::clic(b, b->rect().center()); };
  abre([&](TMacCon* d) { pulsa(d->B_eini); });
  t.clic(-60, 0);
  t.clic(60, 0);
  abre([&](TMacCon* d) { pulsa(d->B_efin); });
  t.clic(0, 60);
  t.nombres = {"circulo"};
  abre([&](TMacCon* d) {
    pulsa(d->B_comp);
    pulsa(d->B_no);
  });
  ASSERT_EQ(t.visitas, 3);
  ASSERT_EQ(numero_de_macros(), 1);
  const QString ruta = t.carpetas.dir.path() + QStringLiteral("/circulo.MAC");
  t.ruta_elegida = ruta.toStdString();
  bool habilitado = false;
  abre([&](TMacCon* d) {
    ASSERT_EQ(d->ListBox1->count(), 1);
    usuario::clic(d->ListBox1->viewport(), d->ListBox1->visualItemRect(d->ListBox1->item(0)).center());
    habilitado = d->B_guarmac->isEnabled();
    pulsa(d->B_guarmac);
  });
  EXPECT_TRUE(habilitado);
  EXPECT_EQ(t.dialogos_fichero, 1);
  EXPECT_EQ(t.propuesto.section(QLatin1Char('/'), -1), QStringLiteral("circulo.MAC"));
  EXPECT_TRUE(QFile::exists(ruta));
}

TEST(MacrosDialogo, ElBotonAbreElDialogoSobreLaFiguraComoEstaba) {
  macros_prueba v;
  elem* P = v.punto_libre(100, 50);
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  // A rubber band round P selects it and keeps its rectangle.
  QWidget* w = v.f->cliente;
  const auto mueve = [w](QPoint p, Qt::MouseButtons botones) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  mueve(v.pixel({50, 100}), Qt::NoButton);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, v.pixel({50, 100}));
  mueve(v.pixel({150, 0}), Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, v.pixel({150, 0}));
  ASSERT_EQ(P->seleccionado, 1);
  ASSERT_EQ(v.f->rectangulo_valido, 1);
  const int cursor = v.f->cursor_en_uso;
  ASSERT_TRUE(v.f->B_visor_movsel->abajo());
  bool visto = false;
  v.visita([&](TMacCon*) {
    visto = true;
    EXPECT_EQ(v.f->modo, modo_macro_aplicar);
    EXPECT_EQ(P->seleccionado, 1);
    EXPECT_EQ(v.f->rectangulo_valido, 1);
    EXPECT_EQ(v.f->cursor_en_uso, cursor);
    EXPECT_TRUE(v.f->B_visor_movsel->abajo());
  });
  EXPECT_TRUE(visto);
}

TEST(MacrosDialogo, ElegirOtrosInicialesQuitaLosFinalesQueYaNoSeConstruyen) {
  macros_prueba t;
  figura_circulo fig(t);
  t.visita([](TMacCon* d) { d->B_eini->click(); });
  t.clic(-60, 0);
  t.clic(60, 0);
  t.visita([](TMacCon* d) { d->B_efin->click(); });
  t.clic(0, 60);
  t.visita([](TMacCon* d) {
    EXPECT_TRUE(d->B_comp->isEnabled());
    d->B_eini->click();
  });
  // The earlier picks come back picked; dropping b leaves the circle
  // unbuildable.
  EXPECT_EQ(t.elegidos(), (std::vector<elem*>{fig.a, fig.b}));
  t.clic(60, 0);
  t.visita([](TMacCon* d) {
    ASSERT_NE(lista_finales, nullptr);
    EXPECT_EQ(lista_finales[0], nullptr);
    EXPECT_FALSE(d->B_comp->isEnabled());
  });
  EXPECT_EQ(t.f->modo, modo_mover);
  EXPECT_EQ(lista_iniciales, nullptr) << "leaving the macro tools frees the picks";
}

TEST(MacrosDialogo, NombresEnBlancoSeRechazanYElBlancoInicialSeGuarda) {
  macros_prueba t;
  figura_circulo fig(t);
  t.elige_iniciales_y_finales({{-60, 0}, {60, 0}}, {{0, 0}});
  t.nombres = {"   ", " medio", "  ", "punto medio"};
  t.visita([&t](TMacCon* d) {
    d->B_comp->click();
    EXPECT_EQ(d->ListBox1->count(), 0);
    EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"Debe tener un nombre"});
    // The refused name kept the picks: the macro is made at the next try.
    ASSERT_TRUE(d->B_comp->isEnabled());
    d->B_comp->click();
    EXPECT_EQ(t.filas(d), QStringList{" medio"});
    // Renaming: a blank name changes nothing, without a message.
    d->B_nombre->click();
    EXPECT_EQ(t.filas(d), QStringList{" medio"});
    d->B_nombre->click();
    EXPECT_EQ(t.filas(d), QStringList{"punto medio"});
  });
  EXPECT_EQ(t.modales.mensajes.size(), 1u);
  ASSERT_EQ(numero_de_macros(), 1);
  EXPECT_EQ(doc_actual->macros[0].nombre_macro, "punto medio");
  EXPECT_EQ(doc_actual->macros[0].lista->tipo, k_punto_medio);
  EXPECT_EQ(doc_actual->modificado, 1);
  (void)fig;
}

TEST(MacrosDialogo, BorrarMantieneLasRanurasSeguidasYEligeLaSiguiente) {
  struct caso {
    int borrada;
    QStringList quedan;
    int elegida;
  };
  for (const caso& c : {caso{2, {"m0", "m1"}, 1}, caso{0, {"m1", "m2"}, 0}, caso{1, {"m0", "m2"}, 1}}) {
    SCOPED_TRACE(c.borrada);
    macros_prueba t;
    figura_circulo fig(t);
    for (const char* n : {"m0", "m1", "m2"}) t.macro_directa(n, {fig.a, fig.b}, fig.m);
    ASSERT_EQ(numero_de_macros(), 3);
    t.visita([&](TMacCon* d) {
      d->ListBox1->setCurrentRow(c.borrada);
      d->B_eliminar->click();
      EXPECT_EQ(t.filas(d), c.quedan);
      EXPECT_EQ(d->ListBox1->currentRow(), c.elegida);
      EXPECT_TRUE(d->B_activar->isEnabled());
    });
    EXPECT_EQ(numero_de_macros(), 2);
    EXPECT_EQ(doc_actual->macros[2].lista, nullptr);
    EXPECT_TRUE(doc_actual->macros[2].nombre_macro.empty()) << "the vacated slot is cleared";
    EXPECT_EQ(doc_actual->macros[1].nombre_macro, c.quedan[1].toStdString());
  }
  // The only macro: nothing selected afterwards.
  macros_prueba t;
  figura_circulo fig(t);
  t.macro_directa("solo", {fig.a, fig.b}, fig.m);
  t.visita([](TMacCon* d) {
    d->ListBox1->setCurrentRow(0);
    d->B_eliminar->click();
    EXPECT_EQ(d->ListBox1->count(), 0);
    EXPECT_FALSE(d->B_activar->isEnabled());
    EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
  });
  EXPECT_EQ(numero_de_macros(), 0);
}

TEST(MacrosDialogo, LasEtiquetasDelMenuRecorrenLosOtrosDocumentos) {
  macros_prueba t;
  Documento_orva* A = doc_actual;
  figura_circulo fa(t);
  t.f->B_NuevoClick(nullptr);
  Documento_orva* B = doc_actual;
  figura_circulo fb(t);
  t.macro_directa("b0", {fb.a, fb.b}, fb.m);
  t.macro_directa("b1", {fb.a, fb.b}, fb.c);
  t.f->B_NuevoClick(nullptr);
  Documento_orva* C = doc_actual;
  figura_circulo fc(t);
  t.macro_directa("c0", {fc.a, fc.b}, fc.c);
  doc_actual->macros[0].lineas_macro = {"de C"};
  doc_actual->macros[0].n_lineas = 1;
  activa_documento(A, 0);
  ASSERT_EQ(doc_actual, A);

  QStringList vistos;
  std::vector<int> etiquetas;
  t.elige_en_menu = [&](QMenu& m) -> QAction* {
    QAction* elegido = nullptr;
    for (QAction* a : m.actions()) {
      if (!a->menu()) continue;
      vistos << a->text();
      for (QAction* b : a->menu()->actions()) {
        etiquetas.push_back(b->data().toInt());
        if (b->data().toInt() == 2) elegido = b;
      }
    }
    return elegido;
  };
  t.visita([&](TMacCon* d) {
    QTest::mouseClick(d->B_carmac, Qt::LeftButton);
    EXPECT_EQ(t.menus, 1);
    EXPECT_EQ(t.filas(d), QStringList{"c0"}) << "the macro chosen is copied once";
    EXPECT_EQ(d->Memo1->toPlainText(), QStringLiteral("de C"));
  });
  EXPECT_EQ(vistos, (QStringList{QString::fromStdString(nombre_documento(B)),
                                 QString::fromStdString(nombre_documento(C))}));
  EXPECT_EQ(etiquetas, (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(numero_de_macros(), 1);
  const macro& copia = A->macros[0];
  ASSERT_NE(copia.lista, nullptr);
  EXPECT_NE(copia.lista, C->macros[0].lista) << "a copy, not the same list";
  EXPECT_EQ(longitud_lista(copia.lista), longitud_lista(C->macros[0].lista));
  EXPECT_EQ(copia.clases, C->macros[0].clases);
  EXPECT_EQ(A->modificado, 1);

  // The copy lives on once its source is gone.
  C->modificado = 0;
  activa_documento(C, 0);
  ASSERT_EQ(cierra_documento(C, 0, 1), 1);
  activa_documento(A, 0);
  elem* p = t.punto_libre(200, 100);
  t.f->macro_actual = &A->macros[0];
  control().cambia_modo(modo_macro_aplicar);
  const size_t antes = t.cuantos();
  t.clic(200, 100);
  t.clic(260, 100);  // empty space: a free point for the second initial
  ASSERT_EQ(t.cuantos(), antes + 3);
  EXPECT_EQ(t.ultimo()->tipo, k_circunferencia_centro_punto);
  EXPECT_EQ(t.ultimo()->padre2, p);
  EXPECT_DOUBLE_EQ(t.ultimo()->x, 230);
}

TEST(MacrosDialogo, CargarUnDocumentoOUnaMacroNuevaDiceNoValidoYNoAnadeNada) {
  macros_prueba t;
  figura_circulo fig(t);
  const QString doc = t.carpetas.dir.path() + QStringLiteral("/figura.ORV");
  ASSERT_EQ(guarda_documento(doc.toStdString()), 0);
  const QString nueva = t.carpetas.dir.path() + QStringLiteral("/nueva.MAC");
  t.macro_directa("m", {fig.a, fig.b}, fig.m);
  ASSERT_EQ(guarda_macro(nueva.toStdString(), doc_actual->macros[0]), 0);
  QByteArray b = lee(nueva);
  b[0] = static_cast<char>(0xF4);  // version 500
  b[1] = 0x01;
  QFile f(nueva);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(b);
  f.close();
  t.elige_en_menu = [](QMenu& m) { return m.actions().value(0); };
  for (const QString& r : {doc, nueva}) {
    t.ruta_elegida = r.toStdString();
    t.visita([](TMacCon* d) { QTest::mouseClick(d->B_carmac, Qt::LeftButton); });
  }
  EXPECT_EQ(t.menus, 2);
  EXPECT_EQ(t.dialogos_fichero, 2);
  EXPECT_EQ(numero_de_macros(), 1);
  EXPECT_EQ(t.modales.mensajes,
            (std::vector<std::string>{"no es un archivo v\xE1lido", datos_form1->mensaje(1133)}));
  EXPECT_EQ(t.modales.iconos, (std::vector<QMessageBox::Icon>{QMessageBox::Critical, QMessageBox::Critical}));
}

// With all 100 slots in use a macro file has nowhere to go: the dialog's
// Load says so before asking for a file, and a macro file opened with
// Archivo > Abrir says so too, not that the file is invalid.
TEST(MacrosDialogo, ConLasCienRanurasOcupadasCargarUnaMacroLoDice) {
  macros_prueba t;
  figura_circulo fig(t);
  t.macro_directa("m", {fig.a, fig.b}, fig.m);
  const std::string mac = t.carpetas.ruta("m.MAC");
  ASSERT_EQ(guarda_macro(mac, doc_actual->macros[0]), 0);
  for (int k = 1; k < max_macros; ++k) copia_macro(doc_actual->macros[0], doc_actual->macros[k]);
  ASSERT_EQ(numero_de_macros(), max_macros);
  const std::string llenas = datos_form1->mensaje(msj_demasiadas_macros);
  ASSERT_EQ(llenas, "El documento ya tiene 100 macros");
  t.ruta_elegida = mac;
  t.elige_en_menu = [](QMenu& m) { return m.actions().value(0); };
  t.visita([](TMacCon* d) { QTest::mouseClick(d->B_carmac, Qt::LeftButton); });
  EXPECT_EQ(t.menus, 1);
  EXPECT_EQ(t.dialogos_fichero, 0);
  t.orden("Abrir1");
  EXPECT_EQ(t.dialogos_fichero, 1);
  EXPECT_EQ(numero_de_macros(), max_macros);
  EXPECT_EQ(t.modales.mensajes, (std::vector<std::string>{llenas, llenas}));
  EXPECT_EQ(t.modales.iconos, (std::vector<QMessageBox::Icon>{QMessageBox::Critical, QMessageBox::Critical}));
}

TEST(MacrosDialogo, UnaEscrituraFallidaDejaElMacAnteriorIntactoYLoDice) {
  macros_prueba t;
  figura_circulo fig(t);
  t.macro_directa("nueva", {fig.a, fig.b}, fig.c);
  const QString carpeta = t.carpetas.dir.path() + QStringLiteral("/macros");
  const QString ruta = carpeta + QStringLiteral("/vieja.MAC");
  const QByteArray viejo("contenido anterior de la macro");
  QDir().mkpath(carpeta);
  QFile::setPermissions(carpeta, QFileDevice::Permissions(0x7777));
  auto prepara = [&] {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(viejo);
  };
  // The test folder itself must let the unprivileged identity through.
  QFile::setPermissions(t.carpetas.dir.path(), QFileDevice::Permissions(0x7755));

  struct caso {
    const char* nombre;
    std::function<void()> estropea;
    std::function<void()> arregla;
    bool sin_raiz;
    bool queda_solo_lectura;
  };
  rlimit limite{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
  auto senal = std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<caso> casos = {
      {"fichero de solo lectura",
       [&] { QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther); },
       [] {}, true, true},
      {"carpeta de solo lectura",
       [&] {
         QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
       },
       [&] { QFile::setPermissions(carpeta, QFileDevice::Permissions(0x7777)); }, true, false},
      {"disco lleno",
       [&] {
         rlimit poco = limite;
         poco.rlim_cur = 16;
         setrlimit(RLIMIT_FSIZE, &poco);
       },
       [&] { setrlimit(RLIMIT_FSIZE, &limite); }, false, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QFile::remove(ruta);
    t.modales.mensajes.clear();
    t.ruta_elegida = ruta.toStdString();
    const std::string dir_antes = dir_macros;
    prepara();
    // The old file is the user's own, so that nothing but the program itself
    // stops it from changing the file's permissions.
    if (geteuid() == 0) {
      ASSERT_EQ(chown(ruta.toLocal8Bit().constData(), 65534, 65534), 0);
    }
    c.estropea();
    {
      std::unique_ptr<sin_privilegios> yo;
      if (c.sin_raiz) yo = std::make_unique<sin_privilegios>();
      ASSERT_TRUE(!yo || yo->ok());
      t.visita([](TMacCon* d) {
        d->ListBox1->setCurrentRow(0);
        d->B_guarmac->click();
      });
    }
    c.arregla();
    EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"error de escritura"});
    EXPECT_EQ(t.modales.iconos.back(), QMessageBox::Warning);
    EXPECT_EQ(lee(ruta), viejo);
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{"vieja.MAC"});
    EXPECT_EQ(dir_macros, dir_antes);
    if (c.queda_solo_lectura) {
      EXPECT_FALSE(QFileInfo(ruta).permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteOther));
    }
  }
  std::signal(SIGXFSZ, senal);
  QFile::setPermissions(t.carpetas.dir.path(), QFileDevice::Permissions(0x7700));
}

// Saving a macro onto what is not a regular file says so and leaves it as it
// was; onto a link to a file it writes that file and the link stays.
TEST(MacrosDialogo, GuardarSobreLoQueNoEsUnFicheroLoRechaza) {
  macros_prueba t;
  figura_circulo fig(t);
  t.macro_directa("nueva", {fig.a, fig.b}, fig.c);
  const auto guarda = [&t] {
    t.visita([](TMacCon* d) {
      d->ListBox1->setCurrentRow(0);
      d->B_guarmac->click();
    });
  };
  int n = 0;
  for (destino_especial d : destinos_especiales()) {
    SCOPED_TRACE(d.que);
    ASSERT_TRUE(haz_destino(d, t.carpetas.ruta(("especial" + std::to_string(n++) + ".MAC").c_str())));
    t.modales.mensajes.clear();
    t.ruta_elegida = d.ruta;
    guarda();
    EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"error de escritura"});
    EXPECT_TRUE(intacto(d));
  }
  const std::string enlace = t.carpetas.ruta("enlace.MAC");
  const std::string real = haz_enlace_a_fichero(enlace, "macro anterior");
  t.modales.mensajes.clear();
  t.ruta_elegida = enlace;
  guarda();
  EXPECT_TRUE(t.modales.mensajes.empty());
  EXPECT_TRUE(sigue_enlazado(enlace, real));
  int32_t colocacion[5];
  EXPECT_EQ(tipo_fichero(real, colocacion), fichero_macro);
  if (geteuid() != 0) GTEST_SKIP() << "the device cases need root";
}

// A macro whose bytes find no memory is not saved, and the user is told;
// the old file stays.
TEST(MacrosDialogo, GuardarSinMemoriaParaLosBytesLoDiceYDejaElFicheroAnterior) {
  if (!hay_memoria_agotada) GTEST_SKIP() << "the sanitizers' allocator cannot be made to refuse";
  macros_prueba t;
  elem* a = t.punto_libre(-60, 0);
  // The picture goes to the file a row at a time, each of its rows 2 MB.
  bitmap_imagen.SetSize(720000, 2);
  bitmap_imagen.imagen().fill(qRgb(20, 130, 90));
  elem* im = t.crea(k_bitmap, a);
  bitmap_imagen.SetSize(0, 0);
  t.macro_directa("imagen", {a}, im);
  const std::string ruta = t.carpetas.ruta("imagen.MAC");
  {
    QFile f(QString::fromStdString(ruta));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("macro anterior");
  }
  t.ruta_elegida = ruta;
  {
    memoria_agotada sin_memoria(2u << 20);
    t.visita([](TMacCon* d) {
      d->ListBox1->setCurrentRow(0);
      d->B_guarmac->click();
    });
    EXPECT_GT(memoria_agotada::rechazadas(), 0u);
  }
  EXPECT_EQ(t.modales.mensajes, std::vector<std::string>{"error de escritura"});
  EXPECT_EQ(lee(QString::fromStdString(ruta)), QByteArray("macro anterior"));
}

TEST(MacrosDialogo, ElNombrePropuestoNoSaleDeLaCarpetaElegida) {
  struct caso {
    const char* nombre;
    const char* propuesto;
  };
  for (const caso& c : {caso{"../../etc/passwd", ".._.._etc_passwd.MAC"}, caso{"a\\b", "a_b.MAC"},
                        caso{"l\xEDnea\x01\x7F", "l\xEDnea__.MAC"}, caso{"tri\xE1ngulo", "tri\xE1ngulo.MAC"}}) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(nombre_fichero_macro(c.nombre), c.propuesto);
  }
  macros_prueba t;
  figura_circulo fig(t);
  t.macro_directa("../fuera", {fig.a, fig.b}, fig.m);
  t.ruta_elegida.clear();  // Cancel
  t.visita([](TMacCon* d) {
    d->ListBox1->setCurrentRow(0);
    d->B_guarmac->click();
  });
  EXPECT_TRUE(t.propuesto.endsWith(QStringLiteral("/.._fuera.MAC"))) << t.propuesto.toStdString();
}

// A macro saved into a folder that is not UTF-8 and loaded back from it,
// the dialogs answered with the text Qt lists; the folder comes back as the
// macros' folder in the next run, byte for byte.
TEST(MacrosDialogo, UnaCarpetaNoUtf8GuardaCargaYVuelveTrasReiniciar) {
  macros_prueba t;
  rutas_prueba::carpeta_bytes carpeta(t.carpetas.ruta("") + "m\xe1" "cros");
  // The folder as the dialog lists it, the name as the user types it.
  const std::string ruta = carpeta.en("c\xc3\xadrculo.MAC");
  t.ruta_elegida = QFile::decodeName(QByteArray::fromStdString(carpeta.ruta)).toStdString() + "/c\xc3\xadrculo.MAC";
  figura_circulo fig(t);
  t.macro_directa("circulo", {fig.a, fig.b}, fig.c);
  t.visita([](TMacCon* d) {
    d->ListBox1->setCurrentRow(0);
    d->B_guarmac->click();
  });
  EXPECT_TRUE(t.modales.mensajes.empty());
  EXPECT_EQ(rutas_prueba::entradas(carpeta.ruta), std::vector<std::string>{"c\xc3\xadrculo.MAC"});
  int32_t c[5] = {};
  EXPECT_EQ(tipo_fichero(ruta, c), fichero_macro);
  EXPECT_EQ(dir_macros, carpeta.ruta + "/");

  t.f->B_NuevoClick(nullptr);
  t.elige_en_menu = [](QMenu& m) { return m.actions().value(0); };
  t.visita([&t](TMacCon* d) {
    QTest::mouseClick(d->B_carmac, Qt::LeftButton);
    EXPECT_EQ(t.filas(d), QStringList{"circulo"});
  });
  EXPECT_TRUE(t.modales.mensajes.empty());
  EXPECT_EQ(numero_de_macros(), 1);

  t.f.reset();  // the window closes and stores the folders
  dir_macros.clear();
  auto otra = std::make_unique<TForm1>();
  EXPECT_EQ(dir_macros, carpeta.ruta + "/");
}

TEST(MacrosDialogo, NombreYDescripcionLargosCabenEnElFicheroYVuelvenEnteros) {
  // A name box and a description longer than a string on file holds: the
  // name box takes what a file keeps (999 characters), a long description
  // line goes on in the next lines, and the document gives both back whole.
  macros_prueba t;
  figura_circulo fig(t);
  t.elige_iniciales_y_finales({{-60, 0}, {60, 0}}, {{0, 0}});
  std::string linea;
  for (int i = 0; i < 2500; ++i) linea += static_cast<char>('a' + i % 26);
  t.nombres = {std::string(1000, 'm')};
  t.visita([&](TMacCon* d) {
    d->B_comp->click();
    ASSERT_EQ(d->ListBox1->count(), 1);
    // Pasted into the memo; closing the dialog keeps its lines.
    d->Memo1->insertPlainText(QStringLiteral("corta\n") + plataforma::a_qstring(linea));
  });
  ASSERT_EQ(numero_de_macros(), 1);
  const macro& m = doc_actual->macros[0];
  EXPECT_EQ(m.nombre_macro, std::string(999, 'm'));
  ASSERT_EQ(m.lineas_macro.size(), 4u);
  EXPECT_EQ(m.lineas_macro[0], "corta");
  EXPECT_EQ(m.lineas_macro[1].size(), 999u);
  EXPECT_EQ(m.lineas_macro[2].size(), 999u);
  EXPECT_EQ(m.lineas_macro[1] + m.lineas_macro[2] + m.lineas_macro[3], linea);
  const std::string nombre = m.nombre_macro;
  const std::vector<std::string> lineas = m.lineas_macro;

  const std::string ruta = t.carpetas.ruta("macro larga.orv");
  ASSERT_EQ(guarda_documento(ruta), 0);
  ASSERT_EQ(abre_documento(ruta), 1);
  ASSERT_EQ(numero_de_macros(), 1);
  EXPECT_EQ(doc_actual->macros[0].nombre_macro, nombre);
  EXPECT_EQ(doc_actual->macros[0].lineas_macro, lineas);
  (void)fig;
}

}  // namespace

// The step-by-step replay, opened from its menu item as the user does: which
// elements are steps, the buttons, the caption and the description, the
// drawing of each step, the interval list, the timer, and the cut of the
// construction at a step with its undo.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "construccion_prueba.h"
#include "dialogs/pap.h"
#include "documents/ficheros.h"
#include "kernel/listas.h"
#include "kernel/validacion.h"
#include "modales.h"
#include "platform/colores.h"

namespace {

struct pap_prueba : construccion_prueba {
  respuestas_modales modales;
  std::function<void(TPaP&)> guion;
  int ventanas_abiertas = 0;
  // What the window showed when it opened, before the script ran.
  std::string titulo_al_abrir;
  std::string foco_al_abrir;  // the name of the control with the focus
  bool abierta_al_final = false;

  pap_prueba() {
    modales.otra = [this](QWidget* w) {
      auto* v = qobject_cast<TPaP*>(w);
      if (!v) return;
      ++ventanas_abiertas;
      titulo_al_abrir = v->windowTitle().toStdString();
      foco_al_abrir = v->focusWidget() ? v->focusWidget()->objectName().toStdString() : "";
      // Later, so that the message boxes the script raises are answered by
      // the watcher, which is busy while this runs.
      QTimer::singleShot(0, v, [this, v] {
        if (guion) guion(*v);
        abierta_al_final = v->isVisible();
        if (v->isVisible()) v->reject();
      });
    };
  }
  void abre(std::function<void(TPaP&)> g) {
    guion = std::move(g);
    item("M_PasoaPaso")->trigger();
    guion = nullptr;
  }
  // Whether the drawing shows ink at the world point w.
  bool tinta(punto w) const {
    const punto_pantalla p = a_pantalla(w);
    const QRgb fondo = plataforma::a_qcolor(doc_actual->color_fondo).rgb() & 0xFFFFFF;
    return (bitmap_dibujo->imagen().pixel(p.x, p.y) & 0xFFFFFF) != fondo;
  }
  std::string bytes() const {
    fichero_escritura f;
    return bytes_documento(f) == 0 ? f.datos : std::string("fallo");
  }
  elem* nombra(elem* e, const char* t) {
    elem* n = crea(k_nombre, e);
    como<nombre>(n)->texto_nombre = t;
    return n;
  }
};

// The steps a user walks from the first with the forward button.
std::vector<elem*> recorre(TPaP& v) {
  std::vector<elem*> pasos = {paso_actual};
  while (v.B_Unoadel->isEnabled()) {
    v.B_Unoadel->click();
    pasos.push_back(paso_actual);
  }
  return pasos;
}

// Between two shown points stands one element of each sort; the replay's
// forward walk shows it only when it counts as a step.
TEST(PasoAPaso, QueElementosSonPasos) {
  struct caso {
    const char* que;
    int ver_ocultos;
    bool es_paso;
  } casos[] = {
      {"nombre", 0, false},  {"nombre", 1, false},  {"indefinido", 0, false}, {"indefinido", 1, false},
      {"interno", 0, false}, {"interno", 1, false}, {"oculto", 0, false},     {"oculto", 1, true},
      {"visible", 0, true},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(std::string(c.que) + (c.ver_ocultos ? " con ocultos" : ""));
    pap_prueba p;
    p.f->pap_desde_primero = 1;
    elem* a = p.punto_libre(-100, 0);
    elem* x = nullptr;
    const std::string q = c.que;
    if (q == "nombre") x = p.nombra(a, "A");
    else if (q == "indefinido") x = p.crea(k_recta_por_2_puntos, a, a);  // one point gives no line
    else x = p.punto_libre(0, 50);
    if (q == "interno") x->visible = visible_interno;
    if (q == "oculto") x->visible = 0;
    elem* b = p.punto_libre(100, 0);
    ASSERT_EQ(x->definido != 0, q != "indefinido");
    p.f->ver_ocultos = c.ver_ocultos;

    std::vector<elem*> vistos;
    int maximo = 0;
    p.abre([&](TPaP& v) {
      maximo = v.TB->maximum();
      vistos = recorre(v);
    });
    const std::vector<elem*> esperados = c.es_paso ? std::vector<elem*>{a, x, b} : std::vector<elem*>{a, b};
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(maximo, static_cast<int>(esperados.size()));
  }
}

TEST(PasoAPaso, SinPasosAvisaYNoAbre) {
  pap_prueba p;
  p.punto_libre(0, 0)->visible = 0;
  p.abre(nullptr);
  EXPECT_EQ(p.ventanas_abiertas, 0);
  ASSERT_EQ(p.modales.mensajes.size(), 1u);
  EXPECT_EQ(p.modales.mensajes[0], "No hay elementos visibles");
  EXPECT_EQ(p.modales.iconos[0], QMessageBox::Information);
  EXPECT_EQ(p.modales.titulos[0], "ORVA");
}

TEST(PasoAPaso, UnSoloPuntoAbreEnSuPasoConCancelarEnfocado) {
  pap_prueba p;
  elem* a = p.punto_libre(0, 0);
  bool botones = true;
  elem* mostrado = nullptr;
  p.abre([&](TPaP& v) {
    mostrado = paso_actual;
    botones = v.B_Primero->isEnabled() || v.B_Unoatras->isEnabled() || v.B_Unoadel->isEnabled() ||
              v.B_Ultimo->isEnabled();
  });
  EXPECT_EQ(p.ventanas_abiertas, 1);
  EXPECT_EQ(mostrado, a);
  EXPECT_EQ(p.titulo_al_abrir, "  primer elemento");
  EXPECT_FALSE(botones);
  EXPECT_EQ(PaP, nullptr);  // freed once closed
  EXPECT_EQ(p.foco_al_abrir, "Cancelar");
}

// By default the replay starts at the last step with the whole figure
// drawn; each step back hides what stands after it, and each step shows its
// description and caption.
TEST(PasoAPaso, DesdeElUltimoHaciaAtrasYDeVuelta) {
  pap_prueba p;
  elem* a = p.punto_libre(-100, 0);
  p.nombra(a, " A= ");
  elem* b = p.punto_libre(100, 0);
  elem* s = p.crea(k_segmento, a, b);
  elem* c = p.punto_libre(0, 100);
  ASSERT_EQ(p.f->pap_desde_primero, 0);

  struct vista {
    elem* paso;
    int tb;
    std::string titulo, descripcion;
    bool c_dibujado, b_dibujado, atras, adelante;
  };
  std::vector<vista> vistas;
  const auto anota = [&](TPaP& v) {
    vistas.push_back({paso_actual, v.TB->value(), v.windowTitle().toStdString(),
                      plataforma::de_qstring(v.Label1->text()), p.tinta({0, 100}), p.tinta({100, 0}),
                      v.B_Unoatras->isEnabled(), v.B_Unoadel->isEnabled()});
  };
  p.abre([&](TPaP& v) {
    anota(v);
    v.B_Unoatras->click();
    anota(v);
    v.B_Primero->click();
    anota(v);
    v.B_Unoadel->click();
    anota(v);
    v.B_Ultimo->click();
    anota(v);
  });
  EXPECT_EQ(p.foco_al_abrir, "B_Unoatras");
  const std::string largo_punto = std::string(p.f->descripciones_tipo[k_punto_libre]);
  const std::string largo_segmento = std::string(p.f->descripciones_tipo[k_segmento]);
  ASSERT_EQ(vistas.size(), 5u);
  const vista esperadas[] = {
      {c, 4, "  último elemento", largo_punto + " ", true, true, true, false},
      {s, 3, " ", largo_segmento + " ", false, true, true, true},
      {a, 1, "  primer elemento", largo_punto + " A", false, false, false, true},
      {b, 2, " ", largo_punto + " ", false, true, true, true},
      {c, 4, "  último elemento", largo_punto + " ", true, true, true, false},
  };
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(vistas[i].paso, esperadas[i].paso);
    EXPECT_EQ(vistas[i].tb, esperadas[i].tb);
    EXPECT_EQ(vistas[i].titulo, esperadas[i].titulo);
    EXPECT_EQ(vistas[i].descripcion, esperadas[i].descripcion);
    EXPECT_EQ(vistas[i].c_dibujado, esperadas[i].c_dibujado);
    EXPECT_EQ(vistas[i].b_dibujado, esperadas[i].b_dibujado);
    EXPECT_EQ(vistas[i].atras, esperadas[i].atras);
    EXPECT_EQ(vistas[i].adelante, esperadas[i].adelante);
  }
  // Closing draws the whole construction again and stops the blinking.
  EXPECT_TRUE(p.tinta({0, 100}));
  EXPECT_EQ(lista_excluidos[0], nullptr);
  EXPECT_FALSE(p.f->temporizador_parpadeo->isActive());
}

TEST(PasoAPaso, LaBarraDelUsuarioEligeElPaso) {
  pap_prueba p;
  p.punto_libre(-100, 0);
  elem* b = p.punto_libre(100, 0);
  p.punto_libre(0, 100);
  elem* elegido = nullptr;
  p.abre([&](TPaP& v) {
    v.TB->setFocus();
    QTest::keyClick(v.TB, Qt::Key_Left);
    elegido = paso_actual;
  });
  EXPECT_EQ(elegido, b);
}

// A text without a name is described by its first line.
TEST(PasoAPaso, UnTextoSeDescribePorSuPrimeraLinea) {
  pap_prueba p;
  elem* t = p.crea(k_texto, nullptr, nullptr, nullptr, 0, 0);
  ASSERT_EQ(t->registro, reg_texto);
  como<texto>(t)->lineas = {"Primera linea", "segunda"};
  como<texto>(t)->subtipo = 2;
  std::string descripcion;
  p.abre([&](TPaP& v) { descripcion = plataforma::de_qstring(v.Label1->text()); });
  const std::string largo = std::string(p.f->descripciones_tipo[k_texto]);
  EXPECT_EQ(descripcion, std::string(recorta_blancos(largo)) + ": Primera linea");
}

TEST(PasoAPaso, TablaDeIntervalos) {
  pap_prueba p;
  p.punto_libre(0, 0);
  p.punto_libre(10, 0);
  std::vector<int> intervalos;
  int al_abrir = 0;
  QString foco;
  p.abre([&](TPaP& v) {
    al_abrir = v.Timer1->interval();
    v.CB_vanim->setFocus();
    QTest::keyClick(v.CB_vanim, Qt::Key_Home);
    intervalos.push_back(v.Timer1->interval());
    for (int r = 1; r < v.CB_vanim->count(); ++r) {
      v.CB_vanim->setFocus();
      QTest::keyClick(v.CB_vanim, Qt::Key_Down);
      intervalos.push_back(v.Timer1->interval());
    }
    foco = v.focusWidget() ? v.focusWidget()->objectName() : QString();
  });
  EXPECT_EQ(al_abrir, 500);
  EXPECT_EQ(intervalos, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000, 3000, 4000,
                                          5000, 10000}));
  EXPECT_EQ(foco, QStringLiteral("Aceptar"));
}

TEST(PasoAPaso, ElTemporizadorAvanzaHastaElUltimo) {
  pap_prueba p;
  p.f->pap_desde_primero = 1;
  p.punto_libre(-100, 0);
  p.punto_libre(100, 0);
  elem* c = p.punto_libre(0, 100);
  bool llego = false, sigue = true, igual = false;
  p.abre([&](TPaP& v) {
    v.CB_vanim->setFocus();
    QTest::keyClick(v.CB_vanim, Qt::Key_Home);  // 0.1 s.
    v.B_anima->click();
    llego = QTest::qWaitFor([&] { return paso_actual == c; }, 3000);
    EXPECT_EQ(v.TB->value(), 3);
    v.B_anima->click();
    sigue = v.Timer1->isActive();
    // The timer's steps take the quick strokes; where it stops is drawn in
    // full, as a fresh redraw of the whole figure draws it.
    const QImage parado = bitmap_dibujo->imagen().copy();
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    igual = parado == bitmap_dibujo->imagen();
  });
  EXPECT_TRUE(llego);
  EXPECT_FALSE(sigue);
  EXPECT_TRUE(igual);
}

TEST(PasoAPaso, EscDesdeUnBotonDePasoCierra) {
  pap_prueba p;
  p.punto_libre(-100, 0);
  p.punto_libre(100, 0);
  p.abre([&](TPaP& v) {
    v.B_Primero->click();
    QTest::keyClick(v.B_Unoadel, Qt::Key_Escape);
  });
  EXPECT_FALSE(p.abierta_al_final);
  EXPECT_TRUE(p.tinta({100, 0}));
}

// The figure cut at a middle step loses every later element, labels and
// hidden ones included; one undo brings back the very same list.
TEST(PasoAPaso, CortarEnUnPasoMedioYDeshacer) {
  pap_prueba p;
  p.f->pap_desde_primero = 1;
  elem* a = p.punto_libre(-100, 0);
  elem* b = p.punto_libre(100, 0);
  p.crea(k_segmento, a, b);
  p.punto_libre(0, 50)->visible = 0;
  p.nombra(a, "A");
  p.punto_libre(0, 100);
  doc_actual->modificado = 0;
  const std::string antes = p.bytes();
  const size_t n_antes = p.cuantos();

  p.modales.siguientes = {QMessageBox::Yes};
  p.abre([&](TPaP& v) {
    v.B_Unoadel->click();
    ASSERT_EQ(paso_actual, b);
    v.Aceptar->click();
  });
  ASSERT_EQ(p.modales.mensajes.size(), 1u);
  EXPECT_EQ(p.modales.mensajes[0], "\xBF Mantener la construcci\xF3n en este paso ?");
  EXPECT_EQ(p.modales.iconos[0], QMessageBox::Question);
  EXPECT_FALSE(p.abierta_al_final);
  EXPECT_EQ(p.lista(), (std::vector<elem*>{a, b}));
  EXPECT_EQ(p.ultimo(), b);
  EXPECT_EQ(a->etiqueta, nullptr);
  EXPECT_EQ(doc_actual->modificado, 1);
  EXPECT_EQ(comprueba_lista(doc_actual->primero(), doc_actual->ultimo()), "");
  EXPECT_EQ(comprueba_poseedores(), "");
  EXPECT_FALSE(p.tinta({0, 100}));

  p.item("M_undo")->trigger();
  EXPECT_EQ(p.cuantos(), n_antes);
  EXPECT_EQ(p.bytes(), antes);
  EXPECT_EQ(doc_actual->modificado, 0);
  EXPECT_TRUE(p.tinta({0, 100}));
}

// No and Cancel to the question close the window and keep the figure; at
// the last step OK asks nothing.
TEST(PasoAPaso, NoCancelarYUltimoPasoNoCortan) {
  for (QMessageBox::StandardButton r : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::NoButton}) {
    SCOPED_TRACE(static_cast<int>(r));
    pap_prueba p;
    elem* a = p.punto_libre(-100, 0);
    p.punto_libre(100, 0);
    p.punto_libre(0, 100);
    const size_t n = p.cuantos();
    doc_actual->modificado = 0;
    if (r != QMessageBox::NoButton) p.modales.siguientes = {r};
    p.abre([&](TPaP& v) {
      if (r != QMessageBox::NoButton) v.B_Unoatras->click();
      v.Aceptar->click();
    });
    EXPECT_EQ(p.modales.mensajes.size(), r == QMessageBox::NoButton ? 0u : 1u);
    EXPECT_FALSE(p.abierta_al_final);
    EXPECT_EQ(p.cuantos(), n);
    EXPECT_EQ(p.lista().front(), a);
    EXPECT_EQ(doc_actual->modificado, 0);
  }
}

}  // namespace

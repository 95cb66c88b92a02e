// The traced and animated lists through Undo, in the real window: whatever
// they hold — an element, an axis of an axes element, a polygon's side —
// an action, its Undo and the second Undo give each list back as it stood,
// entry for entry and in its order, as a save and a reopening keep it.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "construccion_prueba.h"
#include "dialogo_fichero_real.h"
#include "documents/ficheros.h"
#include "eventos_usuario.h"
#include "kernel/listas.h"
#include "kernel/numeracion.h"
#include "modales.h"

namespace {

struct ventana_trazas : construccion_prueba {
  respuestas_modales modales;
  ventana_trazas() {
    modales.boton = QMessageBox::No;  // closing with the figure unsaved
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
  }
  void pulsa(const char* nombre) {
    boton_rapido* b = boton(nombre);
    ASSERT_NE(b, nullptr) << nombre;
    usuario::clic(b, b->rect().center());
  }
  void clic_en(punto w) { usuario::clic(f->cliente, pixel(w)); }
  void tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) { usuario::tecla(f.get(), k, m); }
  // A drag in the move tool from de to a, past the drag's delay.
  void arrastra(punto de, punto a) {
    usuario::pulsa(f->cliente, pixel(de));
    QTest::qWait(150);
    usuario::mueve(f->cliente, pixel({(de.x + a.x) / 2, (de.y + a.y) / 2}));
    usuario::mueve(f->cliente, pixel(a));
    usuario::suelta(f->cliente, pixel(a));
  }
  elem* de_tipo(int tipo) const {
    for (elem* e : lista())
      if (e->tipo == tipo) return e;
    return nullptr;
  }

  // A point made with the point tool, the axes tool on it: the axes of
  // origin A.
  void ejes_en(punto A) {
    pulsa("B_Punto");
    clic_en(A);
    pulsa("B_N_ejes");
    clic_en(A);
    tecla(Qt::Key_Escape);
    ASSERT_NE(de_tipo(k_ejes_coordenadas), nullptr);
  }
  // A triangle made with the polygon tool, closed on its first vertex.
  void triangulo() {
    pulsa("B_Poligono");
    for (punto P : {punto{-150, -150}, punto{150, -150}, punto{0, 100}, punto{-150, -150}}) clic_en(P);
    tecla(Qt::Key_Escape);
    ASSERT_NE(de_tipo(k_poligono), nullptr);
  }
  // The trace tool on each place in turn, then Esc.
  void traza(std::initializer_list<punto> donde) {
    pulsa("B_traza");
    for (punto P : donde) clic_en(P);
    tecla(Qt::Key_Escape);
  }
  // The document saved as it stands and opened again through File › Open:
  // what a file from elsewhere holds reaches the window as a user opens it.
  void guarda_y_abre() {
    const std::string ruta = carpetas.ruta("trazas.ORV");
    ASSERT_EQ(guarda_documento(ruta), 0);
    elige_en_dialogo(ruta);
    tecla(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(doc_actual->ruta, ruta);
  }
};

// What a save writes of the two lists: each entry by its number in the
// document's numbering (every sub-element right after its owner) and its
// kind, and an animation's flags and speed.
std::string listas_de(Documento_orva* d) {
  numera(d->primero());
  std::string s = "traced:";
  for (int i = 0; i < max_trazas && d->lista_trazas[i]; ++i)
    s += " " + std::to_string(d->lista_trazas[i]->numero) + "/" + std::to_string(d->lista_trazas[i]->tipo);
  s += "; animated:";
  for (int i = 0; i < max_animaciones && d->animaciones[i].elemento; ++i) {
    const animacion& a = d->animaciones[i];
    s += " " + std::to_string(a.elemento->numero) + "/" + std::to_string(a.elemento->tipo) + "(" +
         std::to_string(a.en_marcha) + "," + std::to_string(a.sentido) + "," + std::to_string(a.velocidad) + ")";
  }
  return s;
}

}  // namespace

// An action takes the snapshot; Undo gives back the state before it and
// the second Undo the state after it, the traced and animated lists with
// them. A sub-element in a list is as much an entry as an element is: the
// snapshot keeps it as it keeps the element beside it, so the axis the
// trace tool traced is still traced after Undo, and after the next
// snapshot's Undo too.
TEST(TrazasDeshacer, LosSubelementosTrazadosYAnimadosSobrevivenAlDeshacer) {
  const punto A{-100, -60};
  struct caso {
    const char* nombre;
    std::function<void(ventana_trazas&)> prepara;  // the figure and its lists, as the user makes them
    const char* esperadas;                         // the lists it leaves (kinds: 40 x axis, 41 y axis, 15 side)
    std::function<void(ventana_trazas&)> accion;   // what takes the snapshot
  };
  const auto arrastra_A = [A](ventana_trazas& v) {
    elem* P = v.de_tipo(k_punto_libre);
    ASSERT_NE(P, nullptr);
    v.arrastra(A, {A.x + 40, A.y + 30});
    EXPECT_EQ(P->x, A.x + 40) << "the drag moved the point";
  };
  const auto un_punto = [](ventana_trazas& v) {
    const size_t n = v.cuantos();
    v.pulsa("B_Punto");
    v.clic_en({200, 200});
    v.tecla(Qt::Key_Escape);
    EXPECT_EQ(v.cuantos(), n + 1);
  };
  const auto herramienta_traza = [](ventana_trazas& v) {
    v.pulsa("B_traza");
    v.tecla(Qt::Key_Escape);
  };
  const auto traza_x = [A](ventana_trazas& v) {
    v.ejes_en(A);
    v.traza({{A.x + 250, A.y}});
  };
  const caso casos[] = {
      {"the x axis traced, a drag", traza_x, "traced: 3/40; animated:", arrastra_A},
      {"the x axis traced, a new point", traza_x, "traced: 3/40; animated:", un_punto},
      {"the x axis traced, the trace tool chosen again", traza_x, "traced: 3/40; animated:", herramienta_traza},
      {"the y axis traced, a drag",
       [A](ventana_trazas& v) {
         v.ejes_en(A);
         v.traza({{A.x, A.y + 200}});
       },
       "traced: 4/41; animated:", arrastra_A},
      {"a point, the y axis and the x axis traced in that order, a drag",
       [A](ventana_trazas& v) {
         v.ejes_en(A);
         v.pulsa("B_Punto");
         v.clic_en({200, 150});
         v.tecla(Qt::Key_Escape);
         v.traza({{200, 150}, {A.x, A.y + 200}, {A.x + 250, A.y}});
       },
       "traced: 5/0 4/41 3/40; animated:", arrastra_A},
      // The trace tool traces a polygon whole; a file may name one of its
      // sides all the same, and the reading keeps it.
      {"a polygon's side traced, from a file",
       [](ventana_trazas& v) {
         v.triangulo();
         elem* p = v.de_tipo(k_poligono);
         doc_actual->lista_trazas[0] = sub_elemento(p, 1);
         doc_actual->lista_trazas[1] = nullptr;
         v.guarda_y_abre();
       },
       "traced: 6/15; animated:",
       [](ventana_trazas& v) {
         v.arrastra({150, -150}, {170, -130});
         EXPECT_EQ(v.lista()[1]->x, 170) << "the drag moved the vertex";
       }},
      // The animation tool takes only what has a free parameter, which no
      // sub-element has; a file may name any element or sub-element.
      {"an axis and a side animated, beside a point on the side, from a file",
       [A](ventana_trazas& v) {
         v.triangulo();
         v.ejes_en(A);
         elem* p = v.de_tipo(k_poligono);
         elem* e = v.de_tipo(k_ejes_coordenadas);
         elem* Q = v.crea(k_punto_en_elemento, sub_elemento(p, 0));
         Q->y2 = 0.25;
         doc_actual->animaciones[0] = animacion{sub_elemento(e, 1), 1, -1, 40};
         doc_actual->animaciones[1] = animacion{Q, 1, 1, 60};
         doc_actual->animaciones[2] = animacion{sub_elemento(p, 2), 0, 1, 15};
         doc_actual->animaciones[3] = animacion{};
         v.guarda_y_abre();
       },
       "traced:; animated: 11/41(1,-1,40) 12/1(1,1,60) 7/15(0,1,15)",
       [](ventana_trazas& v) { v.arrastra({-150, -150}, {-170, -130}); }},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ventana_trazas v;
    k.prepara(v);
    if (::testing::Test::HasFatalFailure()) return;
    Documento_orva* d = doc_actual;
    const std::string antes = listas_de(d);
    ASSERT_EQ(antes, k.esperadas);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
      SCOPED_TRACE(vuelta == 0 ? "the first action" : "the action after the second Undo");
      k.accion(v);
      const std::string despues = listas_de(d);
      v.tecla(Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(listas_de(d), antes) << "Undo";
      EXPECT_EQ(comprueba_poseedores(), "");
      v.tecla(Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(listas_de(d), despues) << "the second Undo";
      EXPECT_EQ(comprueba_poseedores(), "");
    }
  }
}

// The pointer rests on an element while a command removes or replaces it
// (or the whole list it is in): the hover forgets it there and then, so a
// press or a double click at the same spot, before any move, acts on
// nothing that is gone; the list invariants hold after each command.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QTemporaryDir>
#include <functional>

#include "construccion_prueba.h"
#include "dialogs/dialogos_fichero.h"
#include "dialogs/pap.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "eventos_usuario.h"
#include "kernel/listas.h"
#include "modales.h"

namespace {

struct ventana_hover : construccion_prueba {
  respuestas_modales modales;
  QTemporaryDir dir;
  ventana_hover() {
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
    // A press whose release went to another window leaves the window
    // system thinking the button is held: the user lets it go first.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
      if (QGuiApplication::mouseButtons() & b) QTest::mouseRelease(usuario::ventana_de(f->cliente), b, {}, QPoint(1, 1));
  }
  ~ventana_hover() { respuesta_dialogo_fichero = nullptr; }
  void pulsa(const char* nombre) {
    boton_rapido* b = boton(nombre);
    ASSERT_NE(b, nullptr) << nombre;
    usuario::clic(b, b->rect().center());
  }
  void tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) { usuario::tecla(f.get(), k, m); }
  // The pointer comes from the empty corner of the plane onto w and rests.
  void reposa_en(punto w) {
    usuario::lleva_puntero(f->cliente, pixel({-400, -250}));
    usuario::lleva_puntero(f->cliente, pixel(w));
    reposo = w;
  }
  // A press and a double click where the pointer rests, with no move first:
  // they act on the hover as the last move left it.
  void actua_sin_mover() {
    modales.otra = [](QWidget* w) {
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      else w->close();
    };
    QTest::mouseClick(usuario::ventana_de(f->cliente), Qt::LeftButton, {},
                      usuario::en_ventana(f->cliente, pixel(reposo)));
    QTest::mouseDClick(usuario::ventana_de(f->cliente), Qt::LeftButton, {},
                       usuario::en_ventana(f->cliente, pixel(reposo)));
    QApplication::processEvents();
    modales.otra = nullptr;
  }
  std::string ruta(const char* n) const { return dir.filePath(QString::fromLatin1(n)).toStdString(); }
  punto reposo;
};

// Whether the hover still holds one of the given records (compared, never read).
bool hover_tiene(const std::vector<const elem*>& idos) {
  for (int k = 0; k <= cap_lista && elem_bajo_cursor[k]; ++k)
    for (const elem* e : idos)
      if (elem_bajo_cursor[k] == e) return true;
  for (const elem* e : idos)
    if (elem_senalado == e) return true;
  return false;
}

TEST(HoverLiberado, CadaOrdenQueQuitaOSustituyeElementosLosOlvidaEnElHover) {
  struct caso {
    const char* nombre;
    // Builds on the figure, leaves the pointer resting and says which
    // records the hover holds that the command will take away.
    std::function<std::vector<const elem*>(ventana_hover&, elem* P)> prepara;
    std::function<void(ventana_hover&)> orden;
  };
  // The pointer on the point P with the select tool, P selected.
  const auto sobre_P = [](ventana_hover& v, elem* P) -> std::vector<const elem*> {
    v.pulsa("Sel");
    v.reposa_en({-150, 100});
    usuario::clic(v.f->cliente, v.pixel({-150, 100}));
    EXPECT_EQ(elem_bajo_cursor[0], P);
    return {P};
  };
  const caso casos[] = {
      {"borrar", sobre_P, [](ventana_hover& v) { v.tecla(Qt::Key_Delete); }},
      {"cortar", sobre_P, [](ventana_hover& v) { v.tecla(Qt::Key_X, Qt::ControlModifier); }},
      {"deshacer",
       [](ventana_hover& v, elem*) -> std::vector<const elem*> {
         // A point made with the point tool, where the pointer then rests
         // with the select tool.
         v.pulsa("B_Punto");
         usuario::clic(v.f->cliente, v.pixel({150, -100}));
         v.tecla(Qt::Key_Escape);
         v.reposa_en({150, -100});
         const elem* Q = doc_actual->ultimo();
         EXPECT_EQ(elem_bajo_cursor[0], Q);
         return {Q};
       },
       [](ventana_hover& v) {
         v.tecla(Qt::Key_Z, Qt::ControlModifier);
         // The next snapshot frees the list Undo put away.
         v.tecla(Qt::Key_A, Qt::ControlModifier);
         v.tecla(Qt::Key_Delete);
       }},
      {"pegar tras guardar",
       [](ventana_hover& v, elem* P) -> std::vector<const elem*> {
         v.pulsa("Sel");
         v.reposa_en({-150, 100});
         usuario::clic(v.f->cliente, v.pixel({-150, 100}));
         v.tecla(Qt::Key_C, Qt::ControlModifier);
         (void)P;
         // The point tool over the crossing of the two segments: the hover
         // holds the crossing it found, a record of its own.
         v.pulsa("B_Punto");
         v.reposa_en({0, 0});
         EXPECT_EQ(num_bajo_cursor, 1);
         bool cruce = false;
         for (elem& t : intersecciones_temp) cruce = cruce || elem_bajo_cursor[0] == &t;
         EXPECT_TRUE(cruce);
         return {};
       },
       [](ventana_hover& v) {
         const std::string r = v.ruta("guardado.ORV");
         respuesta_dialogo_fichero = [r](QFileDialog&) { return r; };
         v.tecla(Qt::Key_S, Qt::ControlModifier);
         v.tecla(Qt::Key_V, Qt::ControlModifier);
       }},
      {"nuevo", sobre_P, [](ventana_hover& v) { v.tecla(Qt::Key_N, Qt::ControlModifier); }},
      {"abrir",
       [sobre_P](ventana_hover& v, elem* P) {
         EXPECT_EQ(guarda_documento(v.ruta("otro.ORV")), 0);
         return sobre_P(v, P);
       },
       [](ventana_hover& v) {
         // Under another name: the same file would only come back to the front.
         QFile::copy(QString::fromStdString(v.ruta("otro.ORV")), QString::fromStdString(v.ruta("abierto.ORV")));
         const std::string r = v.ruta("abierto.ORV");
         respuesta_dialogo_fichero = [r](QFileDialog&) { return r; };
         v.tecla(Qt::Key_O, Qt::ControlModifier);
       }},
      {"cerrar", sobre_P,
       [](ventana_hover& v) {
         v.modales.boton = QMessageBox::No;
         v.tecla(Qt::Key_F4, Qt::ControlModifier);
       }},
      {"redefinicion",
       [](ventana_hover& v, elem* P) -> std::vector<const elem*> {
         // P is picked with the redefinition tool and put in place of A,
         // where the pointer then rests: P itself is freed.
         v.pulsa("B_redefpun");
         v.reposa_en({-150, 100});
         usuario::clic(v.f->cliente, v.pixel({-150, 100}));
         v.reposa_en({-100, -50});
         return {P};
       },
       [](ventana_hover& v) { usuario::clic(v.f->cliente, v.pixel({-100, -50})); }},
      {"paso a paso conservado", sobre_P,
       [](ventana_hover& v) {
         // Back to the step before the point, kept with Yes: what came
         // after goes.
         v.modales.boton = QMessageBox::Yes;
         luego<TPaP>([](TPaP& d) {
           QTest::mouseClick(d.B_Ultimo, Qt::LeftButton);
           QTest::mouseClick(d.B_Unoatras, Qt::LeftButton);
           QTest::mouseClick(d.Aceptar, Qt::LeftButton);
         });
         v.tecla(Qt::Key_F2);
       }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana_hover v;
    elem* A = v.punto_libre(-100, -50);
    elem* B = v.punto_libre(100, 50);
    elem* C = v.punto_libre(-100, 50);
    elem* D = v.punto_libre(100, -50);
    v.crea(k_segmento, A, B);
    v.crea(k_segmento, C, D);
    elem* P = v.punto_libre(-150, 100);
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    v.f->FormPaint();
    const std::vector<const elem*> idos = c.prepara(v, P);
    ASSERT_EQ(comprueba_poseedores(), "");
    c.orden(v);
    EXPECT_FALSE(hover_tiene(idos));
    EXPECT_EQ(comprueba_poseedores(), "");
    v.actua_sin_mover();
    EXPECT_EQ(comprueba_poseedores(), "");
  }
}

}  // namespace

// The options that more than one control shows (tool and viewer buttons,
// menu checks, the bars themselves): whatever path changes one, every
// control then shows the option's state.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <functional>
#include <string>
#include <vector>

#include "dialogo_fichero_real.h"
#include "documents/ficheros.h"
#include "eventos_usuario.h"
#include "menus_usuario.h"
#include "modales.h"
#include "ventana_prueba.h"

namespace {

// Runs a table of user paths through the main window and, after each, compares a second table of
// options with the controls that show them. An option is read through a pointer to its field in
// the form, and its controls are found by object name and read according to their sort: a button
// down, an item checked, or a bar not hidden. The expected state comes from the field as the path
// left it, so a path checks for itself that it really did its work.
enum forma_control { boton_abajo, item_marcado, a_la_vista };
struct control_opcion {
  const char* nombre;
  forma_control forma;
};
struct opcion {
  const char* nombre;
  int32_t TForm1_datos::*bandera;
  std::vector<control_opcion> controles;
};

const opcion opciones[] = {
    {"ver_ocultos",
     &TForm1_datos::ver_ocultos,
     {{"B_todoelem", boton_abajo}, {"B_visor_todoelem", boton_abajo}, {"TodosElem1", item_marcado}}},
    {"pantalla_completa", &TForm1_datos::pantalla_completa, {{"B_pancom", boton_abajo}, {"PantallaCom", item_marcado}}},
    {"ver_botones", &TForm1_datos::ver_botones, {{"BarradeBotones1", item_marcado}, {"Panel1", a_la_vista}}},
    {"ver_edicion", &TForm1_datos::ver_edicion, {{"BotEdit1", item_marcado}, {"Panel2", a_la_vista}}},
    {"ver_estado", &TForm1_datos::ver_estado, {{"BarrEst", item_marcado}, {"StatusBar1", a_la_vista}}},
    {"modo_visor", &TForm1_datos::modo_visor, {{"M_modovisor", item_marcado}, {"Panel3", a_la_vista}}},
};

// The lookup is by name and class together, so a control of another class counts as missing. A
// missing one fails here and reads as false, which would match an option that is off; the
// EXPECT_NE is what reports it then.
bool muestra(const ventana_prueba& v, const control_opcion& c) {
  const QString n = QString::fromLatin1(c.nombre);
  switch (c.forma) {
    case boton_abajo: {
      boton_rapido* b = v.f->findChild<boton_rapido*>(n);
      EXPECT_NE(b, nullptr) << c.nombre;
      return b && b->abajo();
    }
    case item_marcado: {
      QAction* a = v.f->findChild<QAction*>(n);
      EXPECT_NE(a, nullptr) << c.nombre;
      return a && a->isChecked();
    }
    case a_la_vista: {
      QWidget* w = v.f->findChild<QWidget*>(n);
      EXPECT_NE(w, nullptr) << c.nombre;
      // isHidden() tells whether the bar itself was hidden, whereas isVisible() would also be
      // false because of a hidden parent.
      return w && !w->isHidden();
    }
  }
  return false;
}

void todos_muestran_su_opcion(const ventana_prueba& v) {
  for (const opcion& o : opciones) {
    const bool puesta = (*v.f).*o.bandera != 0;
    for (const control_opcion& c : o.controles)
      EXPECT_EQ(muestra(v, c), puesta) << o.nombre << " is " << puesta << ", " << c.nombre << " shows otherwise";
  }
}

struct ventana_usuario : ventana_prueba {
  using ventana_prueba::ventana_prueba;
  respuestas_modales modales;
  // Keyboard shortcuts need the active window. The result of the wait is dropped, so a late
  // activation does not fail the test by itself.
  void activa() {
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get());
  }
  // The button must be visible, so a viewer bar button needs viewer mode first. A failed ASSERT
  // leaves this method only; the path that called it goes on.
  void pulsa(const char* nombre) {
    boton_rapido* b = boton(nombre);
    ASSERT_NE(b, nullptr) << nombre;
    ASSERT_TRUE(b->isVisible()) << nombre;
    usuario::clic(b, b->rect().center());
  }
  void elige(const char* nombre) { ASSERT_TRUE(usuario::elige_item(f.get(), item(nombre))) << nombre; }
  void teclas(QKeySequence s) { usuario::teclas(f.get(), s); }
  // Viewer mode with the hidden elements shown by the viewer bar's button.
  void visor_con_ocultos() {
    elige("M_modovisor");
    pulsa("B_visor_todoelem");
    ASSERT_EQ(f->ver_ocultos, 1);
  }
};

struct camino {
  const char* nombre;
  // May be empty: it is handed to the window's constructor and not called here.
  std::function<void(TForm1_datos&)> guardado;  // the saved options of the start
  // Called without a check, and an empty std::function throws, so a path without steps still needs
  // an empty lambda.
  std::function<void(ventana_usuario&)> recorre;
};

const camino caminos[] = {
    {"a start", {}, [](ventana_usuario&) {}},
    {"a start with the hidden elements shown and no status bar",
     [](TForm1_datos& d) {
       // With these values the three controls of ver_ocultos must read true, and BarrEst and
       // StatusBar1 false.
       d.ver_ocultos = 1;
       d.ver_estado = 0;
     },
     [](ventana_usuario&) {}},
    {"the same start, then viewer mode and back",
     [](TForm1_datos& d) { d.ver_ocultos = 1; },
     [](ventana_usuario& v) {
       v.elige("M_modovisor");
       v.pulsa("B_visor_salirvisor");
     }},
    {"View > All elements", {}, [](ventana_usuario& v) { v.elige("TodosElem1"); }},
    {"View > All elements twice", {},
     [](ventana_usuario& v) {
       v.elige("TodosElem1");
       v.elige("TodosElem1");
     }},
    {"the edit bar's button", {}, [](ventana_usuario& v) { v.pulsa("B_todoelem"); }},
    {"the viewer bar's button", {}, [](ventana_usuario& v) { v.visor_con_ocultos(); }},
    {"the viewer bar's button, then Ctrl+N", {},
     [](ventana_usuario& v) {
       v.visor_con_ocultos();
       v.teclas(QKeySequence(Qt::CTRL | Qt::Key_N));
       ASSERT_NE(documentos[1], nullptr);
     }},
    {"the viewer bar's button, then Ctrl+N and the button again", {},
     [](ventana_usuario& v) {
       v.visor_con_ocultos();
       v.teclas(QKeySequence(Qt::CTRL | Qt::Key_N));
       // If the click toggles the option, ending at 1 means that Ctrl+N had put it back to 0.
       v.pulsa("B_visor_todoelem");
       EXPECT_EQ(v.f->ver_ocultos, 1) << "the click shows the hidden elements again";
     }},
    {"the viewer bar's button, then Open", {},
     [](ventana_usuario& v) {
       const std::string ruta = v.carpetas.ruta("otro.ORV");
       ASSERT_EQ(guarda_documento(ruta), 0);
       v.visor_con_ocultos();
       // The choice is set up before the keys that open the dialog.
       elige_en_dialogo(ruta);
       v.teclas(QKeySequence(Qt::CTRL | Qt::Key_O));
       ASSERT_NE(documentos[1], nullptr);
     }},
    {"the viewer bar's button, then a switch of document", {},
     [](ventana_usuario& v) {
       // The second document comes first, so that the option changes there and the switch returns
       // to documentos[0]; from the last document, "next" wraps round.
       v.teclas(QKeySequence(Qt::CTRL | Qt::Key_N));
       v.visor_con_ocultos();
       v.elige("M_doc_sig");
       ASSERT_EQ(doc_actual, documentos[0]);
     }},
    {"the edit bar's button, then a switch of document", {},
     [](ventana_usuario& v) {
       v.teclas(QKeySequence(Qt::CTRL | Qt::Key_N));
       v.pulsa("B_todoelem");
       v.elige("M_doc_ant");
       ASSERT_EQ(doc_actual, documentos[0]);
     }},
    {"the viewer bar's button, then leaving viewer mode", {},
     [](ventana_usuario& v) {
       v.visor_con_ocultos();
       v.pulsa("B_visor_salirvisor");
     }},
    {"the full-screen button", {}, [](ventana_usuario& v) { v.pulsa("B_pancom"); }},
    {"View > Full screen", {}, [](ventana_usuario& v) { v.elige("PantallaCom"); }},
    {"the bars' items", {},
     [](ventana_usuario& v) {
       v.elige("BarradeBotones1");
       v.elige("BotEdit1");
       v.elige("BarrEst");
     }},
    {"the bars off, then viewer mode and back", {},
     [](ventana_usuario& v) {
       // Panel2 must still be hidden after viewer mode if ver_edicion stayed 0.
       v.elige("BotEdit1");
       v.elige("M_modovisor");
       v.elige("M_modovisor");
     }},
};

}  // namespace

TEST(OpcionesVariosControles, TrasCadaCaminoCadaControlMuestraSuOpcion) {
  for (const camino& c : caminos) {
    SCOPED_TRACE(c.nombre);
    // A new window for each path, so that no form state passes to the next. \xF1 is one Latin-1
    // byte, and the escape ends there because "o" is no hex digit.
    ventana_usuario v("Espa\xF1ol", c.guardado);
    v.activa();
    c.recorre(v);
    todos_muestran_su_opcion(v);
  }
}

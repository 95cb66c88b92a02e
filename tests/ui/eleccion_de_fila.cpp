// Every list and combo box whose chosen row fills or enables other controls,
// opened as a user opens it, twice, and a row chosen each time as a user
// chooses it: a click on the row, or the keyboard (Tab to the list, Home,
// Down to the row). What the window ties to the chosen row shows that row,
// whichever way it was chosen and whether the window is new or shown again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include <string>

#include "construccion_prueba.h"
#include "dialogs/maccon.h"
#include "dialogs/op_aspecto.h"
#include "dialogs/op_fon.h"
#include "dialogs/preparar_impresora.h"
#include "dialogs/v_animac.h"
#include "dialogs/v_imp.h"
#include "dialogs/v_lista.h"
#include "dialogs/v_listadoc.h"
#include "dialogs/v_selidioma.h"
#include "documents/documentos.h"
#include "eventos_usuario.h"
#include "kernel/listas.h"
#include "kernel/macros.h"
#include "macro_punto_medio.h"
#include "menus_usuario.h"
#include "modales.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/impresoras.h"
#include "platform/ui/dialogo_fuente.h"

namespace {

enum class con { raton, teclas };

struct eleccion_prueba : construccion_prueba {
  respuestas_modales modales;
  ~eleccion_prueba() {
    plataforma::colas_del_sistema = nullptr;
    plataforma::cola_por_defecto = nullptr;
  }
  void menu(QAction* a) { EXPECT_TRUE(usuario::elige_item(f.get(), a)) << a->objectName().toStdString(); }
};

// The keyboard's focus moved on with Tab until w has it.
void tabula_hasta(QWidget* w) {
  for (int i = 0; i < 80 && QApplication::focusWidget() != w; ++i) usuario::tecla(w, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w) << "Tab never reaches " << w->objectName().toStdString();
}

void elige(QWidget* control, int fila, con como) {
  if (como == con::teclas) {
    tabula_hasta(control);
    usuario::tecla(control, Qt::Key_Home);
    for (int i = 0; i < fila; ++i) usuario::tecla(control, Qt::Key_Down);
    return;
  }
  if (auto* l = qobject_cast<QListWidget*>(control)) {
    ASSERT_LT(fila, l->count());
    const QRect r = l->visualItemRect(l->item(fila));
    ASSERT_TRUE(l->viewport()->rect().contains(r.center()));
    usuario::clic(l->viewport(), r.center());
    return;
  }
  auto* c = qobject_cast<QComboBox*>(control);
  ASSERT_TRUE(c);
  usuario::clic(c, c->rect().center());
  QAbstractItemView* v = c->view();
  ASSERT_TRUE(QTest::qWaitFor([v] { return v->isVisible(); }, 2000));
  const QModelIndex i = v->model()->index(fila, c->modelColumn());
  usuario::clic(v->viewport(), v->visualRect(i).center());
  ASSERT_TRUE(QTest::qWaitFor([v] { return !v->isVisible(); }, 2000));
}

void pulsa(QAbstractButton* b) { usuario::clic(b, b->rect().center()); }

struct caso {
  const char* nombre;
  std::function<void(eleccion_prueba&)> prepara;
  std::function<void(eleccion_prueba&)> abre;  // the window opened as the user opens it
  std::function<QWidget*(QWidget*)> control;   // the list or combo of that window; null for another
  int filas[2];                                // the row chosen at the first and the second opening
  std::function<void(eleccion_prueba&, QWidget*, int)> comprueba;  // with the window still open
  std::function<void(eleccion_prueba&, QWidget*)> cierra;
  std::function<void(eleccion_prueba&, int)> despues = {};  // once it has closed
  std::function<void(QWidget*)> de_paso = {};  // what the user does in a window on the way to it
  std::function<QWidget*(eleccion_prueba&)> no_modal = {};  // a window that is shown, not run
};

template <class V, class C> std::function<QWidget*(QWidget*)> control_de(C* V::*miembro) {
  return [miembro](QWidget* w) -> QWidget* {
    auto* v = qobject_cast<V*>(w);
    return v ? v->*miembro : nullptr;
  };
}

void cancela(eleccion_prueba&, QWidget* w) { usuario::tecla(w, Qt::Key_Escape); }

void pulsa_boton(eleccion_prueba& t, const char* nombre) {
  QWidget* b = t.boton(nombre);
  usuario::clic(b, b->rect().center());
}

std::string descripcion(int k) { return "la macro " + std::to_string(k); }

// The language of the row chosen, read while the chooser is open.
QString idioma_elegido;

const caso casos[] = {
    {"macros",
     [](eleccion_prueba& t) {
       elem* a = t.punto_libre(-60, 0);
       elem* b = t.punto_libre(60, 0);
       elem* m = t.crea(k_punto_medio, a, b);
       for (const char* nombre : {"medio", "otro medio"}) graba_macro_punto_medio(a, b, m, nombre);
       for (int k = 0; k < 2; ++k) {
         doc_actual->macros[k].lineas_macro = {descripcion(k), "fin"};
         doc_actual->macros[k].n_lineas = 2;
       }
     },
     [](eleccion_prueba& t) { usuario::tecla(t.f.get(), Qt::Key_M, Qt::ControlModifier); },
     control_de(&TMacCon::ListBox1),
     {1, 0},
     [](eleccion_prueba&, QWidget* w, int fila) {
       auto* d = qobject_cast<TMacCon*>(w);
       for (QWidget* c : {static_cast<QWidget*>(d->B_activar), static_cast<QWidget*>(d->B_guarmac),
                          static_cast<QWidget*>(d->B_eliminar), static_cast<QWidget*>(d->B_nombre),
                          static_cast<QWidget*>(d->Memo1)})
         EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
       EXPECT_EQ(plataforma::de_qstring(d->Memo1->toPlainText()), descripcion(fila) + "\nfin");
     },
     [](eleccion_prueba&, QWidget* w) { pulsa(qobject_cast<TMacCon*>(w)->B_no); }},

    {"lista de construccion",
     [](eleccion_prueba& t) {
       elem* a = t.punto_libre(-100, 0);
       elem* b = t.punto_libre(100, 40);
       t.crea(k_segmento, a, b);
     },
     [](eleccion_prueba& t) { t.menu(t.f->M_lista); },
     control_de(&TV_lista::ListBox1),
     {2, 0},
     [](eleccion_prueba& t, QWidget* w, int fila) {
       auto* v = qobject_cast<TV_lista*>(w);
       int numero = 0;
       const elem* de_la_fila = v->elemento_de_fila(fila, numero);
       ASSERT_TRUE(de_la_fila);
       for (const elem* e : t.lista()) EXPECT_EQ(e->seleccionado != 0, e == de_la_fila) << numero;
     },
     cancela},

    {"lista de documentos",
     [](eleccion_prueba& t) {
       t.f->B_NuevoClick(nullptr);
       t.f->B_NuevoClick(nullptr);
       t.f->M_doc_sigClick(nullptr);
       ASSERT_EQ(doc_actual, documentos[0]);
       documentos[1]->modificado = 1;
     },
     [](eleccion_prueba& t) { t.menu(t.f->M_listadoc); },
     control_de(&TV_listadoc::ListBox1),
     {1, 2},
     [](eleccion_prueba&, QWidget* w, int fila) {
       auto* v = qobject_cast<TV_listadoc*>(w);
       EXPECT_EQ(doc_actual, documentos[fila]);
       EXPECT_EQ(v->B_guardar->isEnabled(), documentos[fila]->modificado != 0);
     },
     [](eleccion_prueba&, QWidget* w) { pulsa(qobject_cast<TV_listadoc*>(w)->B_cancel); }},

    // OK is what the chosen row enables: it closes the window with that
    // language, and the next opening offers the same rows.
    {"idioma",
     [](eleccion_prueba&) {},
     [](eleccion_prueba& t) { t.menu(t.f->M_idioma); },
     control_de(&TV_selidioma::ListBox1),
     {1, 0},
     [](eleccion_prueba&, QWidget* w, int fila) {
       idioma_elegido = qobject_cast<TV_selidioma*>(w)->ListBox1->item(fila)->text();
     },
     [](eleccion_prueba&, QWidget* w) { pulsa(qobject_cast<TV_selidioma*>(w)->Button1); },
     [](eleccion_prueba& t, int) {
       EXPECT_FALSE(idioma_elegido.isEmpty());
       EXPECT_EQ(plataforma::a_qstring(t.f->idioma), idioma_elegido);
     }},

    {"fuentes",
     [](eleccion_prueba& t) {
       int tam = 9;
       for (plataforma::TFont* f : {&t.f->fuente_mensajes, &t.f->fuente_nombres, &t.f->fuente_numeros,
                                    &t.f->fuente_texto})
         f->Size = (tam += 2);
     },
     [](eleccion_prueba& t) { t.menu(t.f->M_op_Let); },
     control_de(&TOp_fon::ListBox1),
     {2, 1},
     [](eleccion_prueba&, QWidget* w, int fila) {
       auto* d = qobject_cast<TOp_fon*>(w);
       EXPECT_EQ(d->Label1->font().pointSize(), d->fuente_fila(fila).Size);
     },
     [](eleccion_prueba&, QWidget* w) { pulsa(qobject_cast<TOp_fon*>(w)->Cancelar); }},

    {"apariencia",
     [](eleccion_prueba&) {},
     [](eleccion_prueba& t) { t.menu(t.f->M_op_asp); },
     control_de(&TOp_aspecto::ComboBox1),
     {7, 3},
     [](eleccion_prueba&, QWidget* w, int fila) {
       auto* d = qobject_cast<TOp_aspecto*>(w);
       QWidget* grupo = fila == 0 ? d->Panel_puntos : fila == 7 ? d->Panel_angulos : d->Panel_lineas;
       for (QWidget* p : {d->Panel_puntos, d->Panel_lineas, d->Panel_angulos})
         EXPECT_EQ(p->isVisible(), p == grupo) << p->objectName().toStdString();
     },
     [](eleccion_prueba&, QWidget* w) { pulsa(qobject_cast<TOp_aspecto*>(w)->Cancelar); }},

    // The font dialog, opened from the font options' sample: the colour
    // chosen colours the dialog's own sample.
    {"color de la fuente",
     [](eleccion_prueba&) {},
     [](eleccion_prueba& t) { t.menu(t.f->M_op_Let); },
     control_de(&plataforma::TFontDialog::CB_color),
     {3, 5},
     [](eleccion_prueba&, QWidget* w, int fila) {
       auto* d = qobject_cast<plataforma::TFontDialog*>(w);
       EXPECT_EQ(d->L_muestra->palette().color(QPalette::WindowText),
                 plataforma::a_qcolor(d->CB_color->itemData(fila).toInt()));
     },
     [](eleccion_prueba&, QWidget* w) { pulsa(qobject_cast<plataforma::TFontDialog*>(w)->B_cancelar); },
     {},
     [](QWidget* w) {
       auto* d = qobject_cast<TOp_fon*>(w);
       if (!d) return;
       QTimer::singleShot(0, d, [d] {
         usuario::clic(d->Label1, d->Label1->rect().center());
         pulsa(d->Cancelar);
       });
     }},

    // The animation bar, shown by its menu item and hidden by another tool:
    // the entry chosen shows its speed and whether it runs.
    {"barra de animacion",
     [](eleccion_prueba& t) {
       elem* s = t.crea(k_segmento, t.punto_libre(-500, 0), t.punto_libre(500, -200));
       for (double donde : {0.5, 0.25}) {
         elem* p = t.crea(k_punto_en_elemento, s);
         p->y2 = donde;
       }
       recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
       pulsa_boton(t, "B_anim");
       t.clic(0, -100);
       t.clic(-250, -50);
       ASSERT_EQ(cuenta_animaciones(doc_actual->animaciones), 2);
       doc_actual->animaciones[0].velocidad = 5;
       doc_actual->animaciones[1].velocidad = 30;
       doc_actual->animaciones[1].en_marcha = 0;
       pulsa_boton(t, "Sel");
     },
     [](eleccion_prueba& t) { t.menu(t.f->M_anim); },
     control_de(&TV_animac::CB),
     {1, 0},
     [](eleccion_prueba&, QWidget* w, int fila) {
       auto* v = qobject_cast<TV_animac*>(w);
       const animacion& a = doc_actual->animaciones[fila];
       EXPECT_EQ(v->TB->value(), a.velocidad);
       EXPECT_EQ(v->Ed_vel->text(), QString::number(a.velocidad));
       EXPECT_EQ(v->B_play->isChecked(), a.en_marcha != 0);
     },
     [](eleccion_prueba& t, QWidget*) { pulsa_boton(t, "Sel"); },
     {},
     {},
     [](eleccion_prueba& t) -> QWidget* { return t.f->V_animac; }},

    // A printer chosen fills the paper box with its papers, the paper chosen
    // before kept.
    {"configurar impresion",
     [](eleccion_prueba&) {
       plataforma::colas_del_sistema = [] { return QStringList{QStringLiteral("oficina"), QStringLiteral("aula")}; };
       plataforma::cola_por_defecto = [] { return QString(); };
       reinicia_impresora();
     },
     [](eleccion_prueba& t) {
       ASSERT_TRUE(usuario::abre_menu(t.f.get(), t.f->Archivo1));
       ASSERT_TRUE(usuario::elige(t.f->Archivo1, t.item("M_op_impresion")));
     },
     control_de(&TPrinterSetupDialog::CB_impresora),
     {0, 1},
     [](eleccion_prueba&, QWidget* w, int fila) {
       auto* d = qobject_cast<TPrinterSetupDialog*>(w);
       const auto papeles = plataforma::papeles_de(plataforma::impresoras_disponibles()[static_cast<size_t>(fila)]);
       ASSERT_EQ(d->CB_papel->count(), papeles.size());
       for (int i = 0; i < papeles.size(); ++i) EXPECT_EQ(d->CB_papel->itemText(i), papeles[i].name());
       EXPECT_EQ(d->CB_papel->currentText(), plataforma::papel_del_idioma().name());
     },
     [](eleccion_prueba&, QWidget* w) { pulsa(qobject_cast<TPrinterSetupDialog*>(w)->B_cancelar); }},
};

TEST(EleccionDeFila, LoQueLaFilaElegidaLlenaOHabilitaEnCadaApertura) {
  for (const caso& c : casos) {
    for (con como : {con::raton, con::teclas}) {
      SCOPED_TRACE(std::string(c.nombre) + (como == con::raton ? ", con el raton" : ", con las teclas"));
      eleccion_prueba t;
      c.prepara(t);
      for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez == 0 ? "primera apertura" : "segunda apertura");
        const int fila = c.filas[vez];
        int vistas = 0;
        const auto usa = [&](QWidget* w, QWidget* control) {
          ++vistas;
          elige(control, fila, como);
          // The row itself shows chosen: highlighted with the focus frame
          // on it, or shown in its box.
          if (auto* l = qobject_cast<QListWidget*>(control)) {
            EXPECT_EQ(l->currentRow(), fila);
            EXPECT_EQ(l->selectedItems(), QList<QListWidgetItem*>{l->item(fila)});
          } else if (auto* cb = qobject_cast<QComboBox*>(control)) {
            EXPECT_EQ(cb->currentIndex(), fila);
          }
          c.comprueba(t, w, fila);
          c.cierra(t, w);
          EXPECT_FALSE(w->isVisible()) << "the window stays open";
          if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(2);
          // The lists that live on are answered again at their next opening.
          w->setProperty("respondido", false);
        };
        t.modales.otra = [&](QWidget* w) {
          if (QWidget* control = c.control(w)) QTimer::singleShot(0, w, [&, w, control] { usa(w, control); });
          else if (c.de_paso) c.de_paso(w);
        };
        c.abre(t);
        t.modales.otra = nullptr;
        // A window that is shown, not run, is used once it is up.
        if (c.no_modal) {
          QWidget* w = c.no_modal(t);
          ASSERT_TRUE(w && w->isVisible());
          usa(w, c.control(w));
        }
        EXPECT_EQ(vistas, 1);
        if (c.despues) c.despues(t, fila);
      }
    }
  }
}

}  // namespace

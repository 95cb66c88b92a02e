// The element editor on a small figure with one element of each class it
// treats: opened as the user opens it (a right click of the move tool), its
// controls worked as the user works them, and what that leaves in the
// element, its label and the document.
#include <algorithm>

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "construccion_prueba.h"
#include "dialogs/edit_elem.h"
#include "documents/ficheros.h"
#include "control/controlador.h"
#include "drawing/deteccion.h"
#include "eventos_usuario.h"
#include "glifos_estilo_prueba.h"
#include "kernel/expresiones.h"
#include "kernel/fuentes.h"
#include "kernel/listas.h"
#include "modales.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/ui/dialogo_fuente.h"

namespace {

struct editor_prueba : construccion_prueba {
  respuestas_modales r;
  std::function<void(TEdit_elem&)> en_editor;
  // Texts of the window as it showed (what FormShow left).
  std::string titulo;

  editor_prueba() {
    r.otra = [this](QWidget* w) {
      if (auto* e = qobject_cast<TEdit_elem*>(w)) {
        titulo = e->windowTitle().toStdString();
        if (en_editor) en_editor(*e);
        // A script that forgot to close it must not leave the test waiting.
        if (e->isVisible()) e->reject();
      } else if (auto* q = qobject_cast<QDialog*>(w)) {
        q->reject();
      }
    };
  }

  // A right click of the move tool on e, the user's way into the editor.
  void edita(elem* e, std::function<void(TEdit_elem&)> guion) {
    en_editor = std::move(guion);
    herramienta(modo_mover);
    elem_bajo_cursor[0] = e;
    elem_bajo_cursor[1] = nullptr;
    num_bajo_cursor = 1;
    hay_bajo_cursor = 1;
    varios_bajo_cursor = 0;
    QTest::mouseClick(f->cliente, Qt::RightButton, Qt::NoModifier, pixel({300, -250}));
    en_editor = nullptr;
  }

  QByteArray guardado(const char* nombre) {
    const std::string ruta = carpetas.ruta(nombre);
    if (guarda_documento(ruta) != 0) return {};
    QFile q(QString::fromStdString(ruta));
    return q.open(QIODevice::ReadOnly) ? q.readAll() : QByteArray();
  }
};

// Typing into a field as the user does: everything selected, then the keys.
void teclea(QLineEdit* campo, const char* texto) {
  campo->setFocus();
  campo->selectAll();
  if (*texto) QTest::keyClicks(campo, QString::fromLatin1(texto));
  else QTest::keyClick(campo, Qt::Key_Delete);
}

void pulsa(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// One element of each class the editor treats.
struct figura : editor_prueba {
  elem* A = punto_libre(-200, -100);
  elem* B = punto_libre(-40, -120);
  elem* C = punto_libre(-120, 60);
  elem* seg = crea(k_segmento, A, B);
  elem* marca = crea(k_angulo, A, C, B);
  elem* circ = crea(k_circunferencia_centro_punto, C, punto_libre(-60, 60));
  elem* P = sobre_circunferencia();
  elem* M = crea(k_punto_medio, P, B);
  elem* lugar = crea(k_lugar_geometrico, M, P);
  elem* dist = crea(k_distancia_puntos, A, B);
  elem* angulo = crea(k_valor_angulo, A, C, B);
  elem* param = parametro(3.5);
  elem* calc = calculo_doble(param);
  elem* func = funcion_x();
  elem* graf = grafica();
  elem* ejes_ = graf->padre2;
  elem* imagen = picture(A);
  elem* suelta = picture(nullptr);

  elem* sobre_circunferencia() {
    elem* p = crea(k_punto_en_elemento, circ);
    p->y2 = 1.0;
    recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
    return p;
  }
  elem* parametro(double v) {
    valor_resultado = v;
    return crea(k_parametro);
  }
  // The calculator's state for A*2 over one variable, then the element.
  elem* calculo_doble(elem* variable) {
    int32_t infijo[cap_codigo + 1] = {};
    traduce_expresion("A*2", "A", 0, infijo, 0);
    a_postfija(infijo, codigo_postfijo);
    texto_ed_expr = "A*2";
    tipo_funcion = 0;
    lista_param_calc[0] = variable;
    lista_param_calc[1] = nullptr;
    lista_func_calc[0] = nullptr;
    elem* g = crea(k_calculo);
    lista_param_calc[0] = nullptr;
    texto_ed_expr.clear();
    return g;
  }
  elem* funcion_x() {
    int32_t infijo[cap_codigo + 1] = {};
    traduce_expresion("X", "", 0, infijo, 1);
    a_postfija(infijo, codigo_postfijo);
    texto_ed_expr = "X";
    tipo_funcion = 1;
    lista_param_calc[0] = nullptr;
    lista_func_calc[0] = nullptr;
    elem* g = crea(k_funcion);
    tipo_funcion = 0;
    texto_ed_expr.clear();
    return g;
  }
  elem* grafica() {
    herramienta(modo_representar_funcion);
    clic_sobre(func);
    herramienta(modo_mover);
    return ultimo();
  }
  elem* picture(elem* ancla) {
    bitmap_imagen.SetSize(12, 8);
    elem* e = crea(k_bitmap, ancla, nullptr, nullptr, 150, 150);
    bitmap_imagen.SetSize(0, 0);
    return e;
  }
  // The document as saved, with nothing pending.
  void limpio() { doc_actual->modificado = 0; }
};

// Each element of the figure, opened the user's way, shows the controls of
// its class: the style buttons of its row of the style table, the decimals,
// the label toggle, the count of points, the angle range, the interval of a
// graph and the window caption of its kind.
TEST(EditorElemento, LaFiguraTieneCadaClase) {
  enum estilos { puntos, lineas, marcas, ninguno };
  struct caso {
    elem* figura::*elemento;
    int clase;
    estilos botones;
    bool decimales, rotulo, muestras, rango, intervalo;
  };
  const caso casos[] = {
      {&figura::A, clase_punto, puntos, false, true, false, false, false},
      {&figura::seg, clase_segmento, lineas, false, true, false, false, false},
      {&figura::marca, clase_angulo, marcas, false, true, false, true, false},
      {&figura::circ, clase_circunferencia, lineas, false, true, false, false, false},
      {&figura::lugar, clase_lugar_geometrico, lineas, false, false, true, false, false},
      {&figura::dist, clase_numero, ninguno, true, false, false, false, false},
      {&figura::angulo, clase_numero, ninguno, true, false, false, true, false},
      {&figura::param, clase_numero, ninguno, true, false, false, false, false},
      {&figura::calc, clase_numero, ninguno, true, false, false, false, false},
      {&figura::func, clase_funcion, ninguno, false, false, false, false, false},
      {&figura::graf, clase_lugar_geometrico, lineas, false, false, true, false, true},
      {&figura::ejes_, clase_ejes, lineas, false, false, false, false, false},
      {&figura::imagen, clase_bitmap, ninguno, false, false, false, false, false},
  };
  figura v;
  for (const caso& c : casos) {
    elem* x = v.*c.elemento;
    ASSERT_NE(x, nullptr);
    SCOPED_TRACE(x->tipo);
    ASSERT_EQ(clase_de(x), c.clase);
    bool abierto = false;
    v.edita(x, [&](TEdit_elem& e) {
      abierto = true;
      EXPECT_EQ(!e.BPunor->isHidden(), c.botones == puntos);
      EXPECT_EQ(!e.BPuncruz->isHidden(), c.botones == puntos);
      EXPECT_EQ(!e.Blinor->isHidden(), c.botones == lineas);
      EXPECT_EQ(!e.Bliray2->isHidden(), c.botones == lineas);
      EXPECT_EQ(!e.Bang1->isHidden(), c.botones == marcas);
      EXPECT_EQ(!e.Bang3->isHidden(), c.botones == marcas);
      EXPECT_EQ(!e.CB_ndec->isHidden(), c.decimales);
      EXPECT_EQ(!e.vernom->isHidden(), c.rotulo);
      EXPECT_EQ(!e.Ed_npLG->isHidden(), c.muestras);
      EXPECT_EQ(!e.B02pi->isHidden(), c.rango);
      EXPECT_EQ(!e.Ed_exta->isHidden(), c.intervalo);
      EXPECT_EQ(e.ed_nom->isHidden(), c.intervalo);
      pulsa(e.BCancelar);
    });
    EXPECT_TRUE(abierto);
    const std::string largo = plataforma::a_qstring(v.f->descripciones_tipo[x->tipo]).toStdString();
    EXPECT_EQ(v.titulo.substr(0, largo.size()), largo);
  }
}

// Live changes first, then Cancel: the file the document saves is the same
// byte for byte, and the document is not marked modified.
TEST(EditorElemento, CancelarDejaElFicheroIgual) {
  figura v;
  // A label too, so that the name field and the label's visibility are in play.
  v.edita(v.seg, [](TEdit_elem& e) {
    teclea(e.ed_nom, "s");
    pulsa(e.BAceptar);
  });
  ASSERT_NE(v.seg->etiqueta, nullptr);
  const QByteArray antes = v.guardado("antes.ORV");
  ASSERT_FALSE(antes.isEmpty());
  for (elem* x : v.lista()) {
    if (x->tipo == k_texto) continue;
    SCOPED_TRACE(x->tipo);
    v.limpio();
    v.edita(x, [](TEdit_elem& e) {
      pulsa(e.Bverde);
      pulsa(e.verelem);
      if (!e.vernom->isHidden()) pulsa(e.vernom);
      for (QAbstractButton* b : {e.Bligran, e.BPuncruz, e.Bang2, e.B_f_tabla})
        if (!b->isHidden()) pulsa(b);
      if (!e.ed_nom->isHidden()) teclea(e.ed_nom, "otro");
      if (!e.CB_ndec->isHidden()) QTest::keyClick(e.CB_ndec, Qt::Key_Down);
      if (!e.B_pBTM[4]->isHidden() && e.B_pBTM[4]->isEnabled()) pulsa(e.B_pBTM[4]);
      pulsa(e.BCancelar);
    });
    EXPECT_EQ(doc_actual->modificado, 0);
    EXPECT_EQ(v.guardado("despues.ORV"), antes);
  }
}

// The looks of an element, to tell what a control changed.
struct aspecto {
  int32_t color, estilo, visible, subtipo, subtipo3, decimales, modo_colorpar;
  elem* colorpar;
  double y2;  // the range field of an angle mark
  bool operator==(const aspecto&) const = default;
};
aspecto aspecto_de(const elem* e) {
  return {e->color, e->estilo, e->visible, e->subtipo, e->subtipo3, e->decimales, e->modo_colorpar,
          e->colorpar, e->tipo == k_angulo ? e->y2 : 0.0};
}

TEST(EditorElemento, CadaControlCambiaLoSuyoYMarcaElDocumento) {
  struct caso {
    const char* nombre;
    elem* figura::*elemento;
    std::function<void(TEdit_elem&)> usuario;
    std::function<void(aspecto&)> esperado;
  };
  const caso casos[] = {
      {"color", &figura::seg, [](TEdit_elem& e) { pulsa(e.Bazmarino); }, [](aspecto& a) { a.color = 0xC08000; }},
      {"estilo de linea", &figura::seg, [](TEdit_elem& e) { pulsa(e.Bliray2); }, [](aspecto& a) { a.estilo = 4; }},
      // The point styles do not follow the order of their buttons.
      {"cruz", &figura::A, [](TEdit_elem& e) { pulsa(e.BPuncruz); }, [](aspecto& a) { a.estilo = 4; }},
      {"grande", &figura::A, [](TEdit_elem& e) { pulsa(e.BPungran); }, [](aspecto& a) { a.estilo = 2; }},
      {"grande 2", &figura::A, [](TEdit_elem& e) { pulsa(e.BPungran2); }, [](aspecto& a) { a.estilo = 3; }},
      {"marca de angulo", &figura::marca, [](TEdit_elem& e) { pulsa(e.Bang3); }, [](aspecto& a) { a.estilo = 3; }},
      {"oculto", &figura::seg, [](TEdit_elem& e) { pulsa(e.verelem); }, [](aspecto& a) { a.visible = 0; }},
      {"decimales", &figura::dist, [](TEdit_elem& e) { QTest::keyClick(e.CB_ndec, Qt::Key_Down); },
       [](aspecto& a) { a.decimales += 1; }},
      {"unidad", &figura::dist, [](TEdit_elem& e) { pulsa(e.Buni); }, [](aspecto& a) { a.subtipo3 = 0; }},
      {"ancla", &figura::imagen, [](TEdit_elem& e) { pulsa(e.B_pBTM[8]); }, [](aspecto& a) { a.subtipo = 9; }},
      {"marca orientada", &figura::marca, [](TEdit_elem& e) { pulsa(e.B02pi); },
       [](aspecto& a) { a.y2 = valor_indefinido; }},
  };
  // One figure for every case: each compares with the state it starts from.
  figura v;
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    elem* e = v.*c.elemento;
    aspecto esperado = aspecto_de(e);
    c.esperado(esperado);
    v.limpio();
    v.edita(e, [&](TEdit_elem& ed) {
      c.usuario(ed);
      pulsa(ed.BAceptar);
    });
    EXPECT_EQ(aspecto_de(e), esperado);
    EXPECT_EQ(doc_actual->modificado, 1);
  }
}

// Each style button wears the picture of the style it gives the element.
TEST(EditorElemento, CadaBotonDeEstiloLlevaElDibujoDeSuEstilo) {
  struct grupo {
    elem* figura::*elemento;
    familia_prueba familia;
    std::vector<boton_rapido* TEdit_elem::*> botones;
  };
  const grupo grupos[] = {
      {&figura::A, familia_prueba::punto,
       {&TEdit_elem::BPunor, &TEdit_elem::BPuncruz, &TEdit_elem::BPungran, &TEdit_elem::BPungran2}},
      {&figura::seg, familia_prueba::linea,
       {&TEdit_elem::Blinor, &TEdit_elem::Bligran, &TEdit_elem::Bliray, &TEdit_elem::Bliray2}},
      {&figura::marca, familia_prueba::angulo, {&TEdit_elem::Bang1, &TEdit_elem::Bang2, &TEdit_elem::Bang3}},
  };
  figura v;
  for (const grupo& g : grupos) {
    elem* e = v.*g.elemento;
    for (boton_rapido* TEdit_elem::*boton : g.botones) {
      QPixmap dibujo;
      QString nombre;
      v.edita(e, [&](TEdit_elem& ed) {
        boton_rapido* b = ed.*boton;
        nombre = b->objectName();
        ASSERT_FALSE(b->isHidden());
        dibujo = b->glifo();
        pulsa(b);
        pulsa(ed.BAceptar);
      });
      SCOPED_TRACE(nombre.toStdString());
      EXPECT_TRUE(es_el_glifo(dibujo, glifo_esperado(g.familia, e->estilo))) << "style " << e->estilo;
    }
  }
}

// Changes that Cancel does not put back are edits all the same: the close
// marks the document, so closing it asks before losing them.
TEST(EditorElemento, UnCambioQueCancelarNoDeshaceMarcaElDocumento) {
  {
    figura v;
    v.limpio();
    v.edita(v.angulo, [](TEdit_elem& e) {
      EXPECT_FALSE(e.B02pi->isHidden());
      EXPECT_FALSE(e.B02pi->abajo());
      pulsa(e.B02pi);
      pulsa(e.BCancelar);
    });
    EXPECT_EQ(v.angulo->y, valor_indefinido);
    EXPECT_EQ(doc_actual->modificado, 1);
  }
  {
    figura v;
    ejes* j = como<ejes>(v.ejes_);
    j->unidad_y = 25.0;
    v.limpio();
    v.edita(v.ejes_, [](TEdit_elem& e) {
      ASSERT_TRUE(e.Bejeuni1->isEnabled());
      pulsa(e.Bejeuni1);
      EXPECT_FALSE(e.Bejeuni1->isEnabled());
      e.close();  // the close box applies and restores nothing
    });
    EXPECT_EQ(j->unidad_y, j->unidad_x);
    EXPECT_EQ(doc_actual->modificado, 1);
    v.limpio();
    v.edita(v.ejes_, [](TEdit_elem& e) {
      EXPECT_FALSE(e.Bejeuni1->isEnabled());
      pulsa(e.BAceptar);
    });
    EXPECT_EQ(doc_actual->modificado, 0);
  }
  {
    figura v;
    const tFont antes = *v.dist->fuente;
    v.limpio();
    v.edita(v.dist, [](TEdit_elem& e) {
      ASSERT_FALSE(e.B_tiplet->isHidden());
      luego<plataforma::TFontDialog>([](plataforma::TFontDialog& d) {
        d.SE_tamano->setValue(d.SE_tamano->value() + 7);
        d.CB_negrita->setChecked(true);
        pulsa(d.B_aceptar);
      });
      pulsa(e.B_tiplet);
      pulsa(e.BCancelar);
    });
    EXPECT_EQ(v.dist->fuente->size, antes.size + 7);
    EXPECT_EQ(v.dist->fuente->bold, 1);
    EXPECT_EQ(v.dist->fuente->name, antes.name);
    EXPECT_EQ(doc_actual->modificado, 1);
    // A cancelled font dialog changes nothing.
    v.limpio();
    const tFont ahora = *v.dist->fuente;
    v.edita(v.dist, [](TEdit_elem& e) {
      luego<plataforma::TFontDialog>([](plataforma::TFontDialog& d) {
        d.SE_tamano->setValue(40);
        pulsa(d.B_cancelar);
      });
      pulsa(e.B_tiplet);
      pulsa(e.BAceptar);
    });
    EXPECT_TRUE(igual_tFont(*v.dist->fuente, ahora));
    EXPECT_EQ(doc_actual->modificado, 0);
  }
  {
    // The hover refreshes while the font dialog is open and finds nothing
    // under the mouse: the font change is still the document's.
    figura v;
    v.limpio();
    v.edita(v.dist, [](TEdit_elem& e) {
      luego<plataforma::TFontDialog>([](plataforma::TFontDialog& d) {
        control().bajo_cursor_en(punto{1e6, 1e6});
        d.CB_negrita->setChecked(!d.CB_negrita->isChecked());
        pulsa(d.B_aceptar);
      });
      pulsa(e.B_tiplet);
      pulsa(e.BCancelar);
    });
    EXPECT_EQ(doc_actual->modificado, 1);
  }
}

TEST(EditorElemento, UnCambioDeUnidadSoloMarcaElDocumento) {
  figura v;
  const int dimension = v.dist->subtipo3;
  ASSERT_NE(dimension, 0);
  v.limpio();
  v.edita(v.dist, [](TEdit_elem& e) {
    pulsa(e.Buni);
    e.close();
  });
  EXPECT_EQ(v.dist->subtipo3, 0);
  EXPECT_EQ(doc_actual->modificado, 1);
  // Cancel (here by Esc) puts the unit back, and then there is nothing to
  // save.
  v.limpio();
  v.edita(v.dist, [](TEdit_elem& e) {
    pulsa(e.Buni);
    QTest::keyClick(&e, Qt::Key_Escape);
  });
  EXPECT_EQ(v.dist->subtipo3, 0);
  EXPECT_EQ(doc_actual->modificado, 0);

  // A parameter chooses its unit from the menu.
  v.limpio();
  v.edita(v.param, [](TEdit_elem& e) {
    pulsa(e.Buni);
    ASSERT_TRUE(e.menu_unidades->isVisible());
    e.menu_unidades->actions().at(2)->trigger();
    e.menu_unidades->hide();
    pulsa(e.BAceptar);
  });
  EXPECT_EQ(v.param->subtipo3, 2);
  EXPECT_EQ(doc_actual->modificado, 1);
}

TEST(EditorElemento, ElNumeroDePuntosDeUnLugar) {
  struct caso {
    const char* texto;
    int esperado;  // -1: unchanged
  };
  const caso casos[] = {{"3", 10}, {"20000", 10000}, {"abc", -1}, {"250", 250}, {"12a", -1}, {"", -1}};
  for (const caso& c : casos) {
    SCOPED_TRACE(c.texto);
    figura v;
    curva* l = como<curva>(v.lugar);
    const int antes = l->n_muestras;
    v.limpio();
    v.edita(l, [&](TEdit_elem& e) {
      EXPECT_FALSE(e.Ed_npLG->isHidden());
      EXPECT_EQ(e.Ed_npLG->text().toInt(), antes);
      teclea(e.Ed_npLG, c.texto);
      pulsa(e.BAceptar);
    });
    const int n = c.esperado < 0 ? antes : c.esperado;
    EXPECT_EQ(l->n_muestras, n);
    EXPECT_EQ(static_cast<int>(l->muestras.size()), n);
    EXPECT_EQ(doc_actual->modificado, c.esperado < 0 || c.esperado == antes ? 0 : 1);
    EXPECT_GT(l->n_calculadas, 0);
  }
}

TEST(EditorElemento, ElCampoDePuntosNoAdmiteMasDeCincoCifrasTecleadas) {
  figura v;
  v.edita(v.lugar, [](TEdit_elem& e) {
    teclea(e.Ed_npLG, "1234567");
    EXPECT_EQ(e.Ed_npLG->text(), QStringLiteral("12345"));
    // Text put in from the code is not cut.
    e.ed_nom->setText(QString(120, QLatin1Char('n')));
    EXPECT_EQ(e.ed_nom->text().size(), 120);
    // ... and the user may still shorten it.
    e.ed_nom->setFocus();
    e.ed_nom->end(false);
    QTest::keyClick(e.ed_nom, Qt::Key_Backspace);
    EXPECT_EQ(e.ed_nom->text().size(), 119);
    QTest::keyClick(e.ed_nom, Qt::Key_A);
    EXPECT_EQ(e.ed_nom->text().size(), 119);
    pulsa(e.BCancelar);
  });
}

TEST(EditorElemento, ElNombre) {
  figura v;
  // Typing a name for an element without a label makes one.
  v.limpio();
  v.edita(v.seg, [](TEdit_elem& e) {
    EXPECT_TRUE(e.ed_nom->text().isEmpty());
    teclea(e.ed_nom, "lado");
    pulsa(e.BAceptar);
  });
  elem* n = v.seg->etiqueta;
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->tipo, k_nombre);
  EXPECT_EQ(n->padre1, v.seg);
  EXPECT_EQ(como<nombre>(n)->texto_nombre, "lado");
  EXPECT_EQ(doc_actual->modificado, 1);

  // Opened and accepted untouched: filling the field was no renaming.
  v.limpio();
  v.edita(v.seg, [](TEdit_elem& e) {
    EXPECT_EQ(e.ed_nom->text(), QStringLiteral("lado"));
    EXPECT_FALSE(e.vernom->isHidden());
    pulsa(e.BAceptar);
  });
  EXPECT_EQ(doc_actual->modificado, 0);
  EXPECT_EQ(n->visible, 1);

  // The label's visibility follows its toggle on OK.
  v.edita(v.seg, [](TEdit_elem& e) {
    pulsa(e.vernom);
    pulsa(e.BAceptar);
  });
  EXPECT_EQ(n->visible, 0);
  EXPECT_EQ(v.seg->visible, 1);

  // A blank name deletes the label.
  v.limpio();
  v.edita(v.seg, [](TEdit_elem& e) {
    teclea(e.ed_nom, "   ");
    pulsa(e.BAceptar);
  });
  EXPECT_EQ(v.seg->etiqueta, nullptr);
  for (elem* x : v.lista()) EXPECT_NE(x->tipo, k_nombre);
  EXPECT_EQ(doc_actual->modificado, 1);
}

TEST(EditorElemento, UnNombreQueElEditorNoMuestraSeConserva) {
  figura v;
  elem* n = v.crea(k_nombre, v.graf);
  como<nombre>(n)->texto_nombre = "g";
  ASSERT_EQ(v.graf->etiqueta, n);
  v.edita(v.graf, [](TEdit_elem& e) {
    EXPECT_TRUE(e.ed_nom->isHidden());
    pulsa(e.BAceptar);
  });
  EXPECT_EQ(v.graf->etiqueta, n);
  EXPECT_EQ(como<nombre>(n)->texto_nombre, "g");
}

TEST(EditorElemento, BorrarElNombreEnSuPropioEditorLoElimina) {
  figura v;
  v.edita(v.A, [](TEdit_elem& e) {
    teclea(e.ed_nom, "A");
    pulsa(e.BAceptar);
  });
  elem* n = v.A->etiqueta;
  ASSERT_NE(n, nullptr);
  v.limpio();
  bool cerrado = false;
  v.edita(n, [&](TEdit_elem& e) {
    EXPECT_EQ(e.ed_nom->text(), QStringLiteral("A"));
    EXPECT_TRUE(e.vernom->isHidden());
    teclea(e.ed_nom, "");
    pulsa(e.BAceptar);
    cerrado = !e.isVisible();
  });
  EXPECT_TRUE(cerrado);
  EXPECT_EQ(v.A->etiqueta, nullptr);
  for (elem* x : v.lista()) EXPECT_NE(x, n);
  EXPECT_EQ(doc_actual->modificado, 1);
}

TEST(EditorElemento, DecimalesFueraDeLaListaQuedanEnDos) {
  figura v;
  v.dist->decimales = 12;
  v.edita(v.dist, [](TEdit_elem& e) {
    EXPECT_EQ(e.CB_ndec->currentIndex(), 2);
    pulsa(e.BAceptar);
  });
  EXPECT_EQ(v.dist->decimales, 2);
}

// The graph's number of points stands beside its interval: a click on the
// field and what is typed there go to the samples, not to the interval.
TEST(EditorElemento, ElNumeroDePuntosDeUnaGraficaSeAlcanzaConElRaton) {
  figura v;
  curva* g = como<curva>(v.graf);
  const double a0 = g->y, b0 = g->x2;
  ASSERT_NE(g->n_muestras, 50);
  v.limpio();
  v.edita(g, [&](TEdit_elem& e) {
    ASSERT_FALSE(e.Ed_npLG->isHidden());
    usuario::clic(e.Ed_npLG, e.Ed_npLG->rect().center());
    QWidget* campo = QApplication::focusWidget();
    ASSERT_EQ(campo, e.Ed_npLG) << (campo ? campo->objectName().toStdString() : std::string("no focus"));
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(campo, QStringLiteral("50"));
    pulsa(e.BAceptar);
  });
  EXPECT_EQ(g->n_muestras, 50);
  EXPECT_EQ(g->y, a0);
  EXPECT_EQ(g->x2, b0);
}

TEST(EditorElemento, ElIntervaloDeUnaGrafica) {
  struct caso {
    const char *a, *b;
    bool aplica;
    double va, vb;
  };
  const caso casos[] = {{"5", "5", false, 0, 0}, {"x", "3", false, 0, 0}, {"4", "-1", false, 0, 0},
                        {"-2", "PI", true, -2, 3.14159265358979}, {"1/4", "2*3", true, 0.25, 6}};
  for (const caso& c : casos) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    figura v;
    const double a0 = v.graf->y, b0 = v.graf->x2;
    v.limpio();
    v.edita(v.graf, [&](TEdit_elem& e) {
      EXPECT_TRUE(e.ed_nom->isHidden());
      EXPECT_FALSE(e.Ed_exta->isHidden());
      EXPECT_EQ(e.Lab_vi->text(), QStringLiteral("<= x <="));
      teclea(e.Ed_exta, c.a);
      teclea(e.Ed_extb, c.b);
      pulsa(e.BAceptar);
    });
    EXPECT_NEAR(v.graf->y, c.aplica ? c.va : a0, 1e-12);
    EXPECT_NEAR(v.graf->x2, c.aplica ? c.vb : b0, 1e-12);
    EXPECT_EQ(doc_actual->modificado, c.aplica ? 1 : 0);
  }
}

TEST(EditorElemento, LosControlesQueMuestraCadaClase) {
  figura v;
  v.edita(v.imagen, [](TEdit_elem& e) {
    for (boton_rapido* b : e.B_pBTM) {
      EXPECT_FALSE(b->isHidden());
      EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_TRUE(e.vernom->isHidden());
    pulsa(e.BCancelar);
  });
  // Without an anchor point the anchoring buttons are there but disabled.
  v.edita(v.suelta, [](TEdit_elem& e) {
    for (boton_rapido* b : e.B_pBTM) {
      EXPECT_FALSE(b->isHidden());
      EXPECT_FALSE(b->isEnabled());
    }
    pulsa(e.BCancelar);
  });
  v.edita(v.dist, [](TEdit_elem& e) {
    EXPECT_FALSE(e.Buni->isHidden());
    EXPECT_FALSE(e.CB_ndec->isHidden());
    EXPECT_TRUE(e.Ed_npLG->isHidden());
    EXPECT_TRUE(e.B_pBTM[0]->isHidden());
    EXPECT_TRUE(e.Blinor->isHidden() && e.BPunor->isHidden() && e.Bang1->isHidden());
    pulsa(e.BCancelar);
  });
  v.edita(v.seg, [](TEdit_elem& e) {
    EXPECT_TRUE(e.Buni->isHidden());
    EXPECT_TRUE(e.CB_ndec->isHidden());
    EXPECT_FALSE(e.Blinor->isHidden());
    EXPECT_TRUE(e.BPunor->isHidden());
    pulsa(e.BCancelar);
  });
  // The button of the element's colour and of its style is pressed.
  v.seg->color = 0x008080;
  v.seg->estilo = 3;
  v.edita(v.seg, [](TEdit_elem& e) {
    EXPECT_TRUE(e.Bamar2->abajo());
    EXPECT_FALSE(e.Bamar->abajo());
    EXPECT_TRUE(e.Bliray->abajo());
    pulsa(e.BCancelar);
  });
  // A function's caption shows its formula.
  v.edita(v.func, [](TEdit_elem&) {});
  EXPECT_NE(v.titulo.find("y = "), std::string::npos);
}

TEST(EditorElemento, ElColorRgbQuitaElColorPorParametro) {
  figura v;
  v.seg->colorpar = v.param;
  v.seg->modo_colorpar = 1;
  v.edita(v.seg, [](TEdit_elem& e) {
    luego<QColorDialog>([](QColorDialog& d) {
      d.setCurrentColor(QColor(10, 20, 30));
      d.accept();
    });
    pulsa(e.Brgb);
    for (const auto& c : e.colores) EXPECT_FALSE(c.boton->abajo());
    pulsa(e.BAceptar);
  });
  EXPECT_EQ(v.seg->color, plataforma::rgb(10, 20, 30));
  EXPECT_EQ(v.seg->colorpar, nullptr);
}

TEST(EditorElemento, BorrarEliminaElElementoYSusDependientes) {
  figura v;
  // C is the circle's centre and the vertex of both angles: with it go the
  // circle, the point on it, the midpoint and the locus they make, and the
  // two angles; the rest of the figure stays, in its order.
  const std::vector<elem*> con_C = {v.C, v.marca, v.circ, v.P, v.M, v.lugar, v.angulo};
  std::vector<elem*> quedan;
  for (elem* x : v.lista())
    if (std::find(con_C.begin(), con_C.end(), x) == con_C.end()) quedan.push_back(x);
  ASSERT_GT(quedan.size(), 5u);
  v.limpio();
  v.edita(v.C, [](TEdit_elem& e) { pulsa(e.Bborrar); });
  EXPECT_EQ(v.lista(), quedan);
  EXPECT_EQ(comprueba_lista(doc_actual->lista_elementos.primero, doc_actual->lista_elementos.ultimo), "");
  EXPECT_EQ(comprueba_poseedores(), "");
  EXPECT_EQ(elem_bajo_cursor[0], nullptr);
  EXPECT_EQ(doc_actual->modificado, 1);
  EXPECT_EQ(Edit_elem, nullptr);
}

TEST(EditorElemento, ColorPorParametroPasaAlaHerramientaConElElemento) {
  figura v;
  v.edita(v.seg, [](TEdit_elem& e) { pulsa(e.Bcolorpar); });
  EXPECT_EQ(v.f->modo, modo_color_parametrico);
  EXPECT_EQ(elem_nuevo->padre1, v.seg);
  EXPECT_EQ(num_elegidos, 1);
  // The close leaves the pick and its blink alone.
  EXPECT_EQ(lista_excluidos[0], v.seg);
  EXPECT_TRUE(v.f->temporizador_parpadeo->isActive());
  EXPECT_TRUE(v.f->B_colorpar->abajo());
  // The next pick is the number, which opens the scheme chooser.
  v.r.otra = [](QWidget* w) {
    if (auto* q = qobject_cast<QDialog*>(w)) q->done(1);
  };
  v.clic_sobre(v.param);
  EXPECT_EQ(v.seg->colorpar, v.param);
  EXPECT_EQ(v.seg->modo_colorpar, 1);
}

TEST(EditorElemento, ElCierreLimpiaElEstadoDelRaton) {
  figura v;
  ASSERT_DOUBLE_EQ(v.calc->x, 7.0);
  v.edita(v.calc, [&](TEdit_elem& e) {
    EXPECT_EQ(Edit_elem, &e);
    EXPECT_EQ(ventanas.editor_abierto, 1);
    // A calculation shows its variables while it is edited.
    EXPECT_EQ(lista_param_calc[0], v.param);
    EXPECT_EQ(lista_param_calc[1], nullptr);
    EXPECT_TRUE(v.f->temporizador_parpadeo->isActive());
    pulsa(e.BAceptar);
  });
  EXPECT_EQ(Edit_elem, nullptr);
  EXPECT_EQ(ventanas.editor_abierto, 0);
  EXPECT_EQ(lista_excluidos[0], nullptr);
  EXPECT_FALSE(v.f->temporizador_parpadeo->isActive());
  EXPECT_EQ(lista_param_calc[0], nullptr);
  EXPECT_EQ(arrastrando, 0);
}

}  // namespace

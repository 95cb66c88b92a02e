// The text editor and text elements: the two position countings, the lines
// and runs read from what a user types and formats, the round trip through a
// file and a new edit, and the ends of an edit (OK, emptied, Cancel).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QMimeData>
#include <QTimer>

#include "construccion_prueba.h"
#include "dialogs/posiciones_texto.h"
#include "dialogs/v_texto.h"
#include "documents/deshacer.h"
#include "documents/ficheros.h"
#include "kernel/fuentes.h"
#include "modales.h"
#include "platform/colores.h"
#include "platform/ui/dialogo_fuente.h"

namespace {

// --- the position converter ----------------------------------------------------

struct caso_posiciones {
  std::vector<int> lineas;
  bool salto_final;
  int total_editor, total_guardado;
  std::vector<std::pair<int, int>> pares;  // (editor, stored) of the same place
};

TEST(PosicionesTexto, LasDosCuentasDeUnSaltoEnAmbosSentidos) {
  const caso_posiciones casos[] = {
      // "abc", "", "de": the empty line is one break on one side, two on the other.
      {{3, 0, 2}, false, 7, 9, {{0, 0}, {2, 2}, {3, 3}, {4, 5}, {5, 7}, {6, 8}, {7, 9}}},
      // The same text ending with a break: it counts as well.
      {{3, 0, 2}, true, 8, 11, {{4, 5}, {5, 7}, {7, 9}, {8, 11}}},
      {{0, 0}, true, 2, 4, {{0, 0}, {1, 2}, {2, 4}}},
      {{5}, false, 5, 5, {{0, 0}, {5, 5}}},
      {{}, true, 0, 0, {{0, 0}}},
  };
  for (const caso_posiciones& c : casos) {
    const posiciones_texto p(c.lineas, c.salto_final);
    SCOPED_TRACE(testing::Message() << c.lineas.size() << " lines, final break " << c.salto_final);
    EXPECT_EQ(p.total_editor(), c.total_editor);
    EXPECT_EQ(p.total_guardado(), c.total_guardado);
    for (const auto& [q, s] : c.pares) {
      EXPECT_EQ(p.a_guardada(q), s) << "editor " << q;
      EXPECT_EQ(p.a_editor(s), q) << "stored " << s;
    }
    for (int q = 0; q <= p.total_editor(); ++q) EXPECT_EQ(p.a_editor(p.a_guardada(q)), q);
  }
  // Both halves of a stored break are the editor's one break character, and
  // positions past either end stop at the end.
  const posiciones_texto p({3, 2}, false);
  EXPECT_EQ(p.a_editor(3), 3);
  EXPECT_EQ(p.a_editor(4), 3);
  EXPECT_EQ(p.a_editor(99), p.total_editor());
  EXPECT_EQ(p.a_guardada(99), p.total_guardado());
  int o = 0;
  EXPECT_EQ(p.linea_guardada(4, o), 0);
  EXPECT_EQ(o, 4);
  EXPECT_EQ(p.linea_guardada(5, o), 1);
  EXPECT_EQ(p.linea_guardada(7, o), -1);
}

// --- the editor through the tools -----------------------------------------------

struct editor_prueba : construccion_prueba {
  respuestas_modales modales;
  // What the test does in the editor once it is shown; then it presses
  // the button given back (B_OK or B_cancelar), or does nothing when null.
  std::function<QAbstractButton*(TVTexto*)> en_editor;
  std::function<void(QWidget*)> otra_ventana;  // nested windows (font, colour)
  int editores = 0;

  editor_prueba() {
    f->fuente_texto.Name = "Arial";
    f->fuente_texto.Size = 12;
    f->fuente_texto.Color = 0x000000;
    modales.otra = [this](QWidget* w) {
      if (auto* v = qobject_cast<TVTexto*>(w)) {
        ++editores;
        EXPECT_EQ(VTexto, v);
        // The steps run after this answer returns, so that the windows they
        // open are answered in turn.
        QTimer::singleShot(0, v, [this, v] {
          QAbstractButton* b = en_editor ? en_editor(v) : v->B_OK;
          if (b) b->click();
        });
      } else if (otra_ventana) {
        otra_ventana(w);
      }
    };
  }
  // A click of the text tool at (x, y), as a user makes it.
  void clic_texto(double x = 40, double y = 30) {
    herramienta(modo_texto);
    clic(x, y);
  }
  std::vector<texto*> textos() const {
    std::vector<texto*> r;
    for (elem* e : lista())
      if (e->tipo == k_texto) r.push_back(como<texto>(e));
    return r;
  }
};

void escribe(TVTexto* v, const QString& s) { QTest::keyClicks(v->Memo1, s); }
void intro(TVTexto* v) { QTest::keyClick(v->Memo1, Qt::Key_Return); }
void selecciona(TVTexto* v, int a, int b) {
  QTextCursor c = v->Memo1->textCursor();
  c.setPosition(a);
  c.setPosition(b, QTextCursor::KeepAnchor);
  v->Memo1->setTextCursor(c);
}

std::vector<int> cuentas(const texto* t) {
  std::vector<int> r;
  for (int i = 0; i < t->n_tramos; ++i) r.push_back(t->tramos[static_cast<size_t>(i)].n);
  return r;
}

TEST(EditorTexto, UnaPalabraEnNegritaDaTresTramos) {
  editor_prueba p;
  p.en_editor = [](TVTexto* v) {
    escribe(v, QStringLiteral("aa bb cc"));
    selecciona(v, 3, 5);
    v->B_bold->click();
    return v->B_OK;
  };
  p.clic_texto(40, 30);
  ASSERT_EQ(p.editores, 1);
  ASSERT_EQ(p.textos().size(), 1u);
  texto* t = p.textos()[0];
  EXPECT_EQ(t->subtipo, 1);
  EXPECT_EQ(t->lineas, std::vector<std::string>{"aa bb cc"});
  EXPECT_EQ(cuentas(t), (std::vector<int>{3, 2, 3}));
  EXPECT_EQ(t->tramos[0].fuente.bold, 0);
  EXPECT_EQ(t->tramos[1].fuente.bold, 1);
  EXPECT_EQ(t->tramos[2].fuente.bold, 0);
  EXPECT_EQ(t->tramos[0].fuente.name, "Arial");
  EXPECT_EQ(t->tramos[0].fuente.size, 12);
  EXPECT_NEAR(t->x, 40, 1);
  EXPECT_NEAR(t->y, 30, 1);
  EXPECT_EQ(p.f->modo, modo_mover);
  EXPECT_EQ(VTexto, nullptr);
  // The new text is drawn with the runs it was given, never past its lines.
  EXPECT_GT(t->x2, t->x);
}

TEST(EditorTexto, UnaLineaVaciaSeGuardaComoUnBlancoYCuentaEnElTramo) {
  editor_prueba p;
  p.en_editor = [](TVTexto* v) {
    escribe(v, QStringLiteral("uno"));
    intro(v);
    intro(v);
    escribe(v, QStringLiteral("dos"));
    return v->B_OK;
  };
  p.clic_texto();
  ASSERT_EQ(p.textos().size(), 1u);
  texto* t = p.textos()[0];
  EXPECT_EQ(t->lineas, (std::vector<std::string>{"uno", " ", "dos"}));
  EXPECT_EQ(t->subtipo, 3);
  // One font throughout: one run, each line break counted twice.
  EXPECT_EQ(cuentas(t), std::vector<int>{3 + 2 + 1 + 2 + 3});
}

TEST(EditorTexto, CancelarOSoloBlancosNoHacenNadaYLaHerramientaPasaAMover) {
  // Cancel, Esc, and OK on blank lines only.
  editor_prueba p;
  for (int caso = 0; caso < 3; ++caso) {
    p.herramienta(modo_mover);
    p.en_editor = [caso](TVTexto* v) -> QAbstractButton* {
      escribe(v, caso == 2 ? QStringLiteral("   ") : QStringLiteral("hola"));
      if (caso == 0) return v->B_cancelar;
      if (caso == 1) {
        QTest::keyClick(v->Memo1, Qt::Key_Escape);
        EXPECT_EQ(v->result(), 2);
        return nullptr;
      }
      intro(v);
      escribe(v, QStringLiteral(" "));
      return v->B_OK;
    };
    const size_t antes = p.cuantos();
    p.clic_texto();
    EXPECT_EQ(p.editores, caso + 1);
    EXPECT_EQ(p.cuantos(), antes) << caso;
    EXPECT_EQ(doc_actual->hay_deshacer, 0) << caso;
    EXPECT_EQ(p.f->modo, modo_mover) << caso;
  }
}

TEST(EditorTexto, ElCursorEnUnaPalabraRojaDaLaFuenteBaseRoja) {
  editor_prueba p;
  p.en_editor = [](TVTexto* v) {
    escribe(v, QStringLiteral("ab cd"));
    selecciona(v, 3, 5);
    v->B_color->click();  // answered red below
    QTextCursor c = v->Memo1->textCursor();
    c.setPosition(4);
    v->Memo1->setTextCursor(c);
    return v->B_OK;
  };
  p.otra_ventana = [](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->setCurrentColor(QColor(255, 0, 0));
    d->accept();
  };
  p.clic_texto();
  ASSERT_EQ(p.textos().size(), 1u);
  texto* t = p.textos()[0];
  EXPECT_EQ(cuentas(t), (std::vector<int>{3, 2}));
  EXPECT_EQ(t->tramos[0].fuente.color, 0x000000);
  EXPECT_EQ(t->tramos[1].fuente.color, plataforma::rgb(255, 0, 0));
  EXPECT_EQ(t->fuente_base->color, plataforma::rgb(255, 0, 0));
  EXPECT_EQ(t->color, plataforma::rgb(255, 0, 0));
}

TEST(EditorTexto, LaFuenteElegidaSeAplicaALaSeleccionYCancelarNoCambiaNada) {
  editor_prueba p;
  int dialogos = 0;
  p.en_editor = [](TVTexto* v) {
    escribe(v, QStringLiteral("abcd"));
    selecciona(v, 0, 2);
    v->B_font->click();  // size 20, accepted
    selecciona(v, 2, 4);
    v->B_font->click();  // cancelled
    return v->B_OK;
  };
  p.otra_ventana = [&dialogos](QWidget* w) {
    auto* d = qobject_cast<plataforma::TFontDialog*>(w);
    ASSERT_NE(d, nullptr);
    ++dialogos;
    if (dialogos == 1) {
      EXPECT_EQ(d->Font.Size, 12);  // preset from the selection
      d->SE_tamano->setValue(20);
      d->B_aceptar->click();
    } else {
      d->SE_tamano->setValue(30);
      d->B_cancelar->click();
    }
  };
  p.clic_texto();
  EXPECT_EQ(dialogos, 2);
  ASSERT_EQ(p.textos().size(), 1u);
  texto* t = p.textos()[0];
  EXPECT_EQ(cuentas(t), (std::vector<int>{2, 2}));
  EXPECT_EQ(t->tramos[0].fuente.size, 20);
  EXPECT_EQ(t->tramos[1].fuente.size, 12);
}

TEST(EditorTexto, PegarGuardaCaracteresYAtributosSinObjetos) {
  editor_prueba p;
  p.en_editor = [](TVTexto* v) {
    QApplication::clipboard()->clear();
    v->PMenu1Popup();
    EXPECT_FALSE(v->MP_cortar->isEnabled());
    EXPECT_FALSE(v->MP_copiar->isEnabled());
    EXPECT_FALSE(v->MP_delete->isEnabled());
    EXPECT_FALSE(v->MP_pegar->isEnabled());
    EXPECT_FALSE(v->MP_seltodo->isEnabled());

    auto* m = new QMimeData;
    m->setHtml(QStringLiteral("<p><b>uno</b><img src=\"x.png\" width=\"20\" height=\"20\">dos<br>tres"
                              "<a href=\"http://x\">cua</a></p><table><tr><td>cin</td></tr></table>"));
    m->setText(QStringLiteral("unodos"));
    QApplication::clipboard()->setMimeData(m);
    v->PMenu1Popup();
    EXPECT_TRUE(v->MP_pegar->isEnabled());
    v->MP_pegar->trigger();
    return v->B_OK;
  };
  p.clic_texto();
  ASSERT_EQ(p.textos().size(), 1u);
  texto* t = p.textos()[0];
  EXPECT_EQ(t->lineas, (std::vector<std::string>{"unodos", "trescua", "cin"}));
  ASSERT_GE(t->n_tramos, 2);
  EXPECT_EQ(t->tramos[0].n, 3);
  EXPECT_EQ(t->tramos[0].fuente.bold, 1);
  for (int i = 1; i < t->n_tramos; ++i) EXPECT_EQ(t->tramos[static_cast<size_t>(i)].fuente.bold, 0);
  long suma = 0;
  for (int n : cuentas(t)) suma += n;
  EXPECT_EQ(suma, 6 + 2 + 7 + 2 + 3);
  QApplication::clipboard()->clear();
}

// --- editing an existing text ------------------------------------------------

struct texto_guardado {
  std::vector<std::string> lineas;
  std::vector<int> cuentas;
  std::vector<tFont> fuentes;
  explicit texto_guardado(const texto* t) : lineas(t->lineas), cuentas(::cuentas(t)) {
    for (int i = 0; i < t->n_tramos; ++i) fuentes.push_back(t->tramos[static_cast<size_t>(i)].fuente);
  }
  void compara(const texto* t) const {
    EXPECT_EQ(t->lineas, lineas);
    EXPECT_EQ(::cuentas(t), cuentas);
    ASSERT_EQ(static_cast<size_t>(t->n_tramos), fuentes.size());
    for (size_t i = 0; i < fuentes.size(); ++i) EXPECT_EQ(igual_tFont(t->tramos[i].fuente, fuentes[i]), 1) << i;
  }
};

TEST(EditorTexto, GuardarAbrirEditarYAceptarSinCambiosDaLasMismasLineasYTramos) {
  // Two texts: one bold word inside a line, and one that ends with a line
  // break, whose runs count the final break too.
  editor_prueba p;
  int n = 0;
  p.en_editor = [&n](TVTexto* v) {
    if (n++ == 0) {
      escribe(v, QStringLiteral("aa bb"));
      intro(v);
      escribe(v, QStringLiteral("cc"));
      selecciona(v, 3, 5);
      v->B_bold->click();
    } else {
      escribe(v, QStringLiteral("uno"));
      intro(v);
      intro(v);
    }
    return v->B_OK;
  };
  p.clic_texto(-100, 50);
  p.clic_texto(100, -50);
  ASSERT_EQ(p.textos().size(), 2u);
  EXPECT_EQ(cuentas(p.textos()[0]), (std::vector<int>{3, 4, 2}));
  EXPECT_EQ(cuentas(p.textos()[1]), std::vector<int>{5 + 3});
  const texto_guardado a(p.textos()[0]), b(p.textos()[1]);

  const std::string ruta = p.carpetas.ruta("textos.orv");
  ASSERT_EQ(guarda_documento(ruta), 0);
  ASSERT_EQ(abre_documento(ruta), 1);
  ASSERT_EQ(p.textos().size(), 2u);
  a.compara(p.textos()[0]);
  b.compara(p.textos()[1]);

  p.en_editor = [](TVTexto* v) { return v->B_OK; };
  for (int i = 0; i < 2; ++i) {
    doc_actual->modificado = 0;
    texto* t = p.textos()[static_cast<size_t>(i)];
    guarda_deshacer();
    p.f->edita_texto(t);
    EXPECT_EQ(doc_actual->modificado, 1);
    ASSERT_EQ(p.textos().size(), 2u);
    EXPECT_EQ(t->visible, 1);
    (i == 0 ? a : b).compara(t);
  }
  EXPECT_EQ(p.editores, 4);
}

TEST(EditorTexto, UnTextoVaciadoSeEliminaYCancelarLoConserva) {
  editor_prueba p;
  p.en_editor = [](TVTexto* v) {
    escribe(v, QStringLiteral("hola"));
    return v->B_OK;
  };
  p.clic_texto();
  ASSERT_EQ(p.textos().size(), 1u);
  texto* t = p.textos()[0];

  // Cancel after changes: the text stays as it was, shown again.
  p.en_editor = [](TVTexto* v) {
    EXPECT_EQ(v->Memo1->toPlainText(), QStringLiteral("hola"));
    EXPECT_EQ(v->Memo1->textCursor().position(), 0);
    v->Memo1->selectAll();
    QTest::keyClick(v->Memo1, Qt::Key_Delete);
    return v->B_cancelar;
  };
  guarda_deshacer();
  p.f->edita_texto(t);
  ASSERT_EQ(p.textos().size(), 1u);
  EXPECT_EQ(t->lineas, std::vector<std::string>{"hola"});
  EXPECT_EQ(t->visible, 1);

  // Emptied and accepted: the element goes, and the undo brings it back.
  p.en_editor = [](TVTexto* v) {
    v->MP_seltodoClick();
    QTest::keyClick(v->Memo1, Qt::Key_Delete);
    escribe(v, QStringLiteral("  "));
    return v->B_OK;
  };
  guarda_deshacer();
  p.f->edita_texto(t);
  EXPECT_TRUE(p.textos().empty());
  EXPECT_EQ(doc_actual->modificado, 1);
  deshaz();
  ASSERT_EQ(p.textos().size(), 1u);
  EXPECT_EQ(p.textos()[0]->lineas, std::vector<std::string>{"hola"});
}

// The editor of a new text opens with its top left at the click, wherever
// the tool bars put the drawing area, and stays on the screen.
TEST(EditorTexto, UnTextoNuevoSeEditaDondeSeHizoClic) {
  editor_prueba p;
  p.f->move(0, 0);
  QPoint esquina, clic;
  p.en_editor = [&](TVTexto* v) {
    esquina = v->pos();
    return v->B_cancelar;
  };
  ASSERT_GT(p.f->origen_x() + p.f->origen_y(), 0) << "the tool bars must offset the drawing area";
  const punto w = a_mundo(30, 20);
  clic = p.f->cliente->mapToGlobal(p.pixel(w));
  p.clic_texto(w.x, w.y);
  ASSERT_EQ(p.editores, 1);
  EXPECT_EQ(esquina, clic);
}

// With hidden elements shown, a right click on a hidden text opens it; the
// text keeps its visibility whichever way the editor is left.
TEST(EditorTexto, UnTextoOcultoSigueOcultoTrasEditarlo) {
  editor_prueba p;
  p.en_editor = [](TVTexto* v) {
    escribe(v, QStringLiteral("oculto"));
    return v->B_OK;
  };
  p.clic_texto();
  ASSERT_EQ(p.textos().size(), 1u);
  texto* t = p.textos()[0];
  t->visible = 0;
  p.orden("TodosElem1");
  ASSERT_EQ(p.f->ver_ocultos, 1);
  p.herramienta(modo_mover);
  recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  const QPoint dentro = p.pixel({(t->x + t->x2) / 2, (t->y + t->y2) / 2});
  for (bool aceptar : {false, true}) {
    SCOPED_TRACE(aceptar ? "OK" : "Cancel");
    bool visto_oculto = false;
    p.en_editor = [&](TVTexto* v) -> QAbstractButton* {
      visto_oculto = t->visible == 0;
      return aceptar ? v->B_OK : v->B_cancelar;
    };
    QMouseEvent mueve(QEvent::MouseMove, QPointF(dentro), p.f->cliente->mapToGlobal(QPointF(dentro)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.f->cliente, &mueve);
    ASSERT_EQ(elem_bajo_cursor[0], t) << "the hover finds the hidden text";
    const int antes = p.editores;
    QTest::mouseClick(p.f->cliente, Qt::RightButton, Qt::NoModifier, dentro);
    ASSERT_EQ(p.editores, antes + 1);
    EXPECT_TRUE(visto_oculto);
    ASSERT_EQ(p.textos().size(), 1u);
    EXPECT_EQ(t->visible, 0);
  }
}

// --- lines longer than a string on file ------------------------------------------

// `n` letters, a to z over and over.
QString letras(int n) {
  QString s;
  s.reserve(n);
  for (int i = 0; i < n; ++i) s += QChar(u'a' + i % 26);
  return s;
}

TEST(EditorTexto, UnaLineaLargaSeParteEnLineasQueElFicheroGuardaYDevuelveEnteras) {
  // The longest line a file holds (999), one character more, and a pasted
  // line of 2,500 with a bold stretch across the first cut: every stored
  // line fits, together they are the text as pasted, and a save and a new
  // opening give back the same lines and runs byte for byte.
  const QString largo = letras(2500);
  editor_prueba p;
  p.en_editor = [&](TVTexto* v) {
    auto* m = new QMimeData;
    m->setHtml(QStringLiteral("<p>%1</p><p>%2</p><p>%3<b>%4</b>%5</p>")
                   .arg(letras(999), letras(1000), largo.left(990), largo.mid(990, 20), largo.mid(1010)));
    QApplication::clipboard()->setMimeData(m);
    v->MP_pegar->trigger();
    return v->B_OK;
  };
  p.clic_texto();
  ASSERT_EQ(p.textos().size(), 1u);
  const texto* t = p.textos()[0];
  std::vector<size_t> largos;
  for (const std::string& l : t->lineas) largos.push_back(l.size());
  EXPECT_EQ(largos, (std::vector<size_t>{999, 999, 1, 999, 999, 502}));
  ASSERT_EQ(t->lineas.size(), 6u);
  EXPECT_EQ(t->lineas[0], letras(999).toStdString());
  EXPECT_EQ(t->lineas[1] + t->lineas[2], letras(1000).toStdString());
  EXPECT_EQ(t->lineas[3] + t->lineas[4] + t->lineas[5], largo.toStdString());
  // Plain up to the bold stretch, which the cut after character 999 of the
  // line does not end; the break the cut made counts two characters.
  EXPECT_EQ(cuentas(t), (std::vector<int>{1001 + 1001 + 3 + 990, 9 + 2 + 11, 988 + 2 + 502}));
  const texto_guardado antes(t);

  const std::string ruta = p.carpetas.ruta("largo.orv");
  ASSERT_EQ(guarda_documento(ruta), 0);
  ASSERT_EQ(abre_documento(ruta), 1);
  ASSERT_EQ(p.textos().size(), 1u);
  antes.compara(p.textos()[0]);
  QApplication::clipboard()->clear();
}

TEST(EditorTexto, UnaLineaPegadaDeDoscientosMilCaracteresDaSusLineasYUnTramo) {
  // The size that froze the editor for a minute; its cost is measured in
  // the benchmarks, the result here.
  const QString largo = letras(204800);
  editor_prueba p;
  p.en_editor = [&](TVTexto* v) {
    QApplication::clipboard()->setText(largo);
    v->MP_pegar->trigger();
    return v->B_OK;
  };
  p.clic_texto();
  ASSERT_EQ(p.textos().size(), 1u);
  const texto* t = p.textos()[0];
  ASSERT_EQ(t->lineas.size(), 206u);  // 205 lines of 999 and one of 5
  std::string todo;
  for (const std::string& l : t->lineas) todo += l;
  EXPECT_EQ(todo, largo.toStdString());
  EXPECT_EQ(cuentas(t), std::vector<int>{204800 + 2 * 205});
  QApplication::clipboard()->clear();
}

}  // namespace

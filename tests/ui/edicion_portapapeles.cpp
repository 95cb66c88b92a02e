// The edit commands on the whole figure: the element clipboard between
// documents, the text the copy puts on the system clipboard, the picture of
// the view (clipboard and BMP export), delete, the scroll bars, the buttons
// of a figure and the status panels of the document's settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "construccion_prueba.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "drawing/textos_formulas.h"
#include "kernel/expresiones.h"
#include "drawing/vista.h"
#include "kernel/listas.h"
#include "kernel/numeros.h"
#include "modales.h"
#include "platform/cp1252.h"

namespace {

struct edicion_prueba : construccion_prueba {
  // A selection as the user makes it: a click on e in the move tool.
  void elige(double x, double y) {
    herramienta(modo_mover);
    clic(x, y);
  }
  std::string portapapeles() const { return plataforma::de_qstring(QApplication::clipboard()->text()); }
};

// --- the element clipboard -----------------------------------------------------------

TEST(Portapapeles, UnSegmentoSeCopiaConSusExtremosOcultosYCadaPegadoSeDesplaza) {
  edicion_prueba v;
  elem* A = v.punto_libre(-100, 0);
  elem* B = v.punto_libre(100, 40);
  elem* S = v.crea(k_segmento, A, B);
  v.elige(0, 20);
  ASSERT_EQ(S->seleccionado, 1);
  ASSERT_EQ(A->seleccionado, 0);
  v.orden("M_copiar");
  Documento_orva* origen = doc_actual;
  EXPECT_EQ(origen->num_pegados, 1);

  // Each paste adds the segment and its two ends; only the segment shows and
  // is selected; the n-th paste into the same view lies 20·n right and down.
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    v.orden("M_pegar");
    const std::vector<elem*> l = v.lista();
    ASSERT_EQ(l.size(), 3u * (n + 1));
    elem* a = l[l.size() - 3];
    elem* b = l[l.size() - 2];
    elem* s = l.back();
    ASSERT_EQ(s->tipo, k_segmento);
    EXPECT_EQ(s->padre1, a);
    EXPECT_EQ(s->padre2, b);
    EXPECT_EQ(a->visible, 0);
    EXPECT_EQ(b->visible, 0);
    EXPECT_EQ(s->visible, 1);
    EXPECT_EQ(s->seleccionado, 1);
    EXPECT_EQ(a->seleccionado, 0);
    EXPECT_EQ(S->seleccionado, 0);
    EXPECT_DOUBLE_EQ(a->x, -100 + 20.0 * n);
    EXPECT_DOUBLE_EQ(a->y, 0 - 20.0 * n);
    EXPECT_DOUBLE_EQ(b->x, 100 + 20.0 * n);
    EXPECT_DOUBLE_EQ(s->y2, b->y);  // recomputed from its moved ends
    EXPECT_EQ(comprueba_lista(doc_actual->primero(), doc_actual->ultimo()), "");
  }
  EXPECT_EQ(origen->modificado, 1);

  // Another document with the same view corner: the first paste keeps the
  // place, the second moves by 20.
  v.orden("Nuevo1");
  ASSERT_NE(doc_actual, origen);
  for (int n = 0; n <= 1; ++n) {
    v.orden("M_pegar");
    const std::vector<elem*> l = v.lista();
    ASSERT_EQ(l.size(), 3u * (n + 1));
    EXPECT_DOUBLE_EQ(l[l.size() - 3]->x, -100 + 20.0 * n);
    EXPECT_DOUBLE_EQ(l[l.size() - 3]->y, 0 - 20.0 * n);
  }
  // Pasting never empties the clipboard, and closing its document neither.
  {
    respuestas_modales r;
    r.boton = QMessageBox::No;  // not saved
    v.f->M_cerrartodoClick(nullptr);
  }
  EXPECT_NE(v.f->portapapeles_elem.primero, nullptr);
}

TEST(Portapapeles, ElPegadoConservaElSitioRespectoALaVistaDesplazada) {
  edicion_prueba v;
  elem* A = v.punto_libre(-100, 0);
  elem* B = v.punto_libre(100, 40);
  v.crea(k_segmento, A, B);
  v.elige(0, 20);
  v.orden("M_copiar");
  // A page to the right on the horizontal bar, as the user clicks it.
  const double antes = doc_actual->ventana[0];
  v.f->SB_h->triggerAction(QAbstractSlider::SliderPageStepAdd);
  const double dx = doc_actual->ventana[0] - antes;
  ASSERT_GT(dx, 0);
  v.orden("M_pegar");
  const std::vector<elem*> l = v.lista();
  ASSERT_EQ(l.size(), 6u);
  EXPECT_DOUBLE_EQ(l[3]->x, -100 + dx + 20);
  EXPECT_DOUBLE_EQ(l[3]->y, 0 - 20.0);
}

TEST(Portapapeles, LosAscendientesNecesariosVanOcultosYLoNoSeleccionadoNoVa) {
  edicion_prueba v;
  elem* A = v.punto_libre(-100, 0);
  elem* B = v.punto_libre(100, 0);
  elem* M = v.crea(k_punto_medio, A, B);
  elem* C = v.punto_libre(0, 200);  // not needed, not selected
  (void)C;
  v.elige(0, 0);
  ASSERT_EQ(M->seleccionado, 1);
  v.orden("M_copiar");
  std::vector<elem*> c;
  for (elem* e = v.f->portapapeles_elem.primero; e; e = e->sig) c.push_back(e);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[2]->tipo, k_punto_medio);
  EXPECT_EQ(c[2]->padre1, c[0]);
  EXPECT_EQ(c[2]->padre2, c[1]);
  EXPECT_EQ(c[0]->visible + c[1]->visible, 0);
  EXPECT_EQ(c[2]->visible, 1);
  EXPECT_EQ(v.f->portapapeles_elem.ultimo, c[2]);
}

TEST(Portapapeles, CortarBorraLaSeleccionYPegarConElPortapapelesVacioNoHaceNada) {
  edicion_prueba v;
  v.orden("M_pegar");
  EXPECT_EQ(v.cuantos(), 0u);
  EXPECT_EQ(doc_actual->modificado, 0);
  elem* A = v.punto_libre(-100, 0);
  elem* B = v.punto_libre(100, 0);
  v.crea(k_segmento, A, B);
  v.punto_libre(0, 200);
  v.elige(-100, 0);
  ASSERT_EQ(A->seleccionado, 1);
  v.orden("M_cortar");
  // The point goes with the segment that depends on it.
  ASSERT_EQ(v.cuantos(), 2u);
  EXPECT_EQ(v.lista()[0], B);
  v.orden("M_pegar");
  EXPECT_EQ(v.cuantos(), 3u);
  EXPECT_EQ(v.ultimo()->tipo, k_punto_libre);
  EXPECT_EQ(v.ultimo()->visible, 1);
  // Undo takes the paste back.
  v.f->M_undoClick(nullptr);
  EXPECT_EQ(v.cuantos(), 2u);
}

TEST(Portapapeles, BorrarSoloEnElModoMover) {
  edicion_prueba v;
  elem* A = v.punto_libre(-100, 0);
  v.orden("M_selec_todo");
  ASSERT_EQ(A->seleccionado, 1);
  EXPECT_EQ(v.f->modo, modo_mover);
  v.herramienta(modo_segmento);
  v.orden("M_ElimSel");
  EXPECT_EQ(v.cuantos(), 1u);
  v.herramienta(modo_mover);
  A->seleccionado = 1;  // the tool change unselected it
  arrastrando = 1;
  v.orden("M_ElimSel");
  arrastrando = 0;
  EXPECT_EQ(v.cuantos(), 1u);
  v.orden("M_ElimSel");
  EXPECT_EQ(v.cuantos(), 0u);
  EXPECT_EQ(doc_actual->hay_deshacer, 1);
}

// --- the text copy ---------------------------------------------------------------

struct separador_coma {
  char antes = separador_decimal();
  separador_coma() { pon_separador_decimal(','); }
  ~separador_coma() { pon_separador_decimal(antes); }
};

TEST(Portapapeles, UnaTablaSeCopiaFilaAFilaConComaYCeldasVacias) {
  separador_coma coma;
  edicion_prueba v;
  elem* A = v.punto_libre(0, 0);
  elem* B = v.punto_libre(30, 40);
  elem* d1 = v.crea(k_distancia_puntos, A, B);
  elem* d2 = v.crea(k_distancia_puntos, B, A);
  lista_eleccion[0] = d1;
  lista_eleccion[1] = d2;
  lista_eleccion[2] = nullptr;
  tabla* t = como<tabla>(v.crea(k_tabla));
  lista_eleccion[0] = nullptr;
  ASSERT_EQ(t->n_columnas, 2);
  // Three recorded rows; the second column had no value on the last one.
  const double filas[3][2] = {{1.5, -2.25}, {1234.567, 0.004}, {-0.5, HUGE_VAL}};
  t->n_filas = 3;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) t->valores[static_cast<size_t>(c) * filas_tabla + r] = filas[r][c];
  t->decimales = 2;
  t->seleccionado = 1;
  v.orden("M_copiar");
  EXPECT_EQ(v.portapapeles(), "1,50  -2,25  \r1234,57  0,00  \r-0,50   -  \r");
}

TEST(Portapapeles, TextosDePropiedadCoordenadasFuncionNumeroYBoton) {
  separador_coma coma;
  edicion_prueba v;
  elem* A = v.punto_libre(0, 0);
  elem* B = v.punto_libre(100, 0);
  // 40 pixels to the unit: C lies at (3.14, -2) of axes at A.
  elem* C = v.punto_libre(125.6, -80);
  comprop* alineados = como<comprop>(v.crea(k_comprobador_alineacion, A, B, v.punto_libre(50, 0)));
  comprop* no_alineados = como<comprop>(v.crea(k_comprobador_alineacion, A, B, C));
  ASSERT_EQ(alineados->subtipo, 1);
  ASSERT_NE(no_alineados->subtipo, 1);
  ASSERT_NE(alineados->texto_si, alineados->texto_no);
  elem* coords = v.crea(k_coordenadas_punto, C, v.crea(k_ejes_coordenadas, A));
  elem* d = v.crea(k_distancia_puntos, A, B);
  d->decimales = 3;
  elem* lejos = v.crea(k_distancia_puntos, A, v.punto_libre(1e9, 0));
  // A hide/show button over A, with a caption of the user's own.
  lista_eleccion[0] = A;
  lista_eleccion[1] = nullptr;
  elem* pulsador = v.crea(k_boton_ocultar_ver);
  lista_eleccion[0] = nullptr;
  ASSERT_EQ(clase_de(pulsador), clase_boton);
  como<boton>(pulsador)->rotulo = "Ver A";

  struct caso {
    const char* que;
    std::vector<elem*> elegidos;
    std::string texto;
  };
  const std::vector<caso> casos = {
      {"propiedad cierta", {alineados}, alineados->texto_si + "\r"},
      {"propiedad falsa", {no_alineados}, no_alineados->texto_no + "\r"},
      {"coordenadas", {coords}, "3,14  -2,00\r"},
      {"número, sus decimales", {d}, "2,500\r"},
      {"en orden de la lista", {d, coords}, "3,14  -2,00\r2,500\r"},
      {"botón, su rótulo", {pulsador}, "Ver A\r"},
      {"un punto no tiene texto", {A}, ""},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    selecciona_todo(0);
    for (elem* e : c.elegidos) e->seleccionado = 1;
    v.orden("M_copiar");
    EXPECT_EQ(v.portapapeles(), c.texto);
  }
  // Above ten million the value is written in scientific notation.
  selecciona_todo(0);
  lejos->seleccionado = 1;
  v.orden("M_copiar");
  EXPECT_NE(v.portapapeles().find('E'), std::string::npos);
  EXPECT_EQ(v.portapapeles().back(), '\r');

  // A number without value copies as text 1092.
  elem* sin = v.crea(k_distancia_puntos, A, B);
  sin->subtipo = sin_valor;
  selecciona_todo(0);
  sin->seleccionado = 1;
  v.f->M_copiarClick(nullptr);
  EXPECT_EQ(v.portapapeles(), "no existente\r");
}

TEST(Portapapeles, UnaFuncionSinRotuloCopiaSuExpresionYConRotuloNada) {
  edicion_prueba v;
  int32_t infijo[cap_codigo + 1] = {};
  ASSERT_GT(traduce_expresion("X*2", "", 0, infijo, 1), 0);
  ASSERT_GT(a_postfija(infijo, codigo_postfijo), 0);
  texto_ed_expr = "X*2";
  tipo_funcion = 1;
  lista_param_calc[0] = nullptr;
  lista_func_calc[0] = nullptr;
  elem* g = v.crea(k_funcion);
  tipo_funcion = 0;
  texto_ed_expr.clear();
  ASSERT_EQ(g->tipo, k_funcion);
  selecciona_todo(0);
  g->seleccionado = 1;
  v.orden("M_copiar");
  if (g->etiqueta) {
    EXPECT_EQ(v.portapapeles(), "");
    // Without its label the function copies as its expression.
    g->etiqueta->seleccionado = 0;
    elimina_elemento(g->etiqueta);
    ASSERT_EQ(g->etiqueta, nullptr);
    v.orden("M_copiar");
  }
  EXPECT_EQ(v.portapapeles(), texto_expresion(g) + "\r");
  EXPECT_NE(texto_expresion(g).find("2"), std::string::npos);
}

}  // namespace

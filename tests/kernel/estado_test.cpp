// The window record installed by guards, and the resets of the records.
#include <gtest/gtest.h>

#include <memory>

#include "kernel/documento.h"
#include "kernel/estado.h"

// Holds the guards by pointer so that they can end in creation order, which two locals in one
// scope never do. A guard that merely put back the record it had found would fail here: gb found
// a, so ending it last would leave datos_form1 at a instead of the default.
TEST(RegistroVentana, LosGuardasTerminanEnCualquierOrden) {
  TForm1_datos* defecto = datos_form1;
  auto a = std::make_unique<TForm1_datos>();
  auto b = std::make_unique<TForm1_datos>();
  auto ga = std::make_unique<guarda_datos_form1>(a.get());
  auto gb = std::make_unique<guarda_datos_form1>(b.get());
  EXPECT_EQ(datos_form1, b.get());
  // The first window goes first: the second stays the record.
  ga.reset();
  EXPECT_EQ(datos_form1, b.get());
  gb.reset();
  EXPECT_EQ(datos_form1, defecto);
}

// Leaves the scope by a throw, so it is stack unwinding that runs the guard's destructor and puts
// the earlier document back.
TEST(RegistroVentana, ElGuardaDelDocumentoActualVuelveAlSalir) {
  Documento_orva d;
  Documento_orva* antes = doc_actual;
  try {
    guarda_doc_actual g(&d);
    EXPECT_EQ(doc_actual, &d);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(doc_actual, antes);
}

TEST(Registros, CadaReinicioVuelveAlArranque) {
  // Nothing may point to this local element once the test returns, so the reset must clear each
  // pointer set to it below.
  elem e;
  lista_eleccion[0] = &e;
  num_elegidos = 1;
  elem_bajo_cursor[3] = &e;
  hay_bajo_cursor = 1;
  elem_senalado = &e;
  lista_param_calc[0] = &e;
  texto_ed_expr = "a+b";
  pixeles_por_unidad = 4;
  arrastrando = 1;
  linea_comandos = "x.ORV";
  elem_nuevo->padre1 = &e;
  reinicia_estado_nucleo();
  EXPECT_EQ(lista_eleccion[0], nullptr);
  EXPECT_EQ(num_elegidos, 0);
  for (elem* x : elem_bajo_cursor) EXPECT_EQ(x, nullptr);
  EXPECT_EQ(hay_bajo_cursor, 0);
  EXPECT_EQ(elem_senalado, nullptr);
  EXPECT_EQ(lista_param_calc[0], nullptr);
  EXPECT_EQ(texto_ed_expr, "");
  EXPECT_EQ(pixeles_por_unidad, 1.0);
  EXPECT_EQ(arrastrando, 0);
  EXPECT_EQ(linea_comandos, "");
  ASSERT_NE(elem_nuevo, nullptr);
  EXPECT_EQ(elem_nuevo->padre1, nullptr);
}

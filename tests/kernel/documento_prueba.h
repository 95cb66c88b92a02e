// A fresh current document for kernel tests, and a short way to build
// elements through the factory as the construction code does.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/fabrica.h"
#include "kernel/listas.h"
#include "kernel/memoria.h"
#include "fabrica_prueba.h"

class DocumentoPrueba : public ::testing::Test {
 protected:
  // The process state is reset around every case (tests/main_pruebas.cpp).
  Documento_orva doc;
  guarda_doc_actual actual{&doc};
  TForm1_datos datos;
  guarda_datos_form1 instalado{&datos};

  void TearDown() override { borra_elementos(doc.primero(), doc.ultimo()); }

  // An element of kind `tipo` through the factory, with lista_eleccion set
  // to `eleccion` as a tool does before creating a multi-parent element.
  elem* crea(int32_t tipo, elem* p1 = nullptr, elem* p2 = nullptr, elem* p3 = nullptr,
             std::initializer_list<elem*> eleccion = {}) {
    return crea_de_fabrica(tipo, p1, p2, p3, eleccion);
  }

  elem* punto_libre(double x, double y) { return libre_de_fabrica(x, y); }

  // A calculation over the given variables, as the calculator makes it.
  elem* calculo(std::initializer_list<elem*> variables, std::initializer_list<elem*> funciones = {}) {
    int i = 0;
    for (elem* v : variables) lista_param_calc[i++] = v;
    lista_param_calc[i] = nullptr;
    i = 0;
    for (elem* f : funciones) lista_func_calc[i++] = f;
    lista_func_calc[i] = nullptr;
    codigo_postfijo[0] = 1;
    codigo_postfijo[1] = 0;
    texto_ed_expr = "a";
    elem* e = crea(k_calculo);
    lista_param_calc[0] = nullptr;
    lista_func_calc[0] = nullptr;
    return e;
  }

  int longitud() const {
    int n = 0;
    for (const elem* x = doc.lista_elementos.primero; x; x = x->sig) ++n;
    return n;
  }

  bool en_lista(const elem* e) const {
    for (const elem* x = doc.lista_elementos.primero; x; x = x->sig)
      if (x == e) return true;
    return false;
  }

  std::string invariantes() const {
    std::string r = comprueba_lista(doc.lista_elementos.primero, doc.lista_elementos.ultimo);
    return r.empty() ? comprueba_poseedores() : r;
  }
};

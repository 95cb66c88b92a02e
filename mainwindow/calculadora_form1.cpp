// The clicks of the calculator tools, which feed numbers and functions of
// the figure into the calculator's expression, and the opening of the
// parameter bar on a parameter.
#include <string>

#include "dialogs/v_calc.h"
#include "dialogs/v_ed_param.h"
#include "drawing/redibujo.h"
#include "kernel/expresiones.h"
#include "kernel/listas.h"
#include "control/construccion.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"

namespace {

// Functions a click may list (the last slot of the array ends it).
constexpr int max_funciones_elegidas = 98;

// Whether E is the element the calculator re-edits or depends on it: such a
// pick would make the new element refer to one that follows it. The marks
// are set afresh, as the calculator set them when it opened on the element.
bool depende_del_editado(elem* E) {
  if (!elemento_editado || !en_documento_actual(elemento_editado)) return false;
  borra_marcas();
  elemento_editado->marca = 1;
  marca_descendientes(elemento_editado);
  if (E->marca) return true;
  // A coordinate value is marked with the coordinates it belongs to.
  return (E->tipo == k_coordenada_x || E->tipo == k_coordenada_y) && E->padre2 && E->padre2->marca;
}

}  // namespace

void TForm1::caso_calculadora(int, int, punto) {
  elem* E = construccion::bajo_cursor();
  if (!V_calc || !E || depende_del_editado(E)) return;
  std::string t;
  if (E->tipo == k_funcion) {
    int i = busca_en_lista(E, lista_func_calc);
    if (i < 0) {
      i = long_lista(lista_func_calc);
      if (i >= max_funciones_elegidas || !anade_a_lista(E, lista_func_calc)) return;
    }
    t = "f" + std::to_string(i + 1) + "(";
  } else {
    int i = busca_en_lista(E, lista_param_calc);
    if (i < 0) {
      i = long_lista(lista_param_calc);
      if (i >= max_variables_calc || !anade_a_lista(E, lista_param_calc)) return;
    }
    t = std::string(1, static_cast<char>(letras_parametro[i] - 'A' + 'a'));
  }
  V_calc->inserta_en_expresion(t);
  V_calc->activateWindow();
  V_calc->Ed_expr->setFocus();
  dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
}

void TForm1::abre_barra_parametro(elem* e) {
  if (!e || e->tipo != k_parametro || e->registro != reg_parametro) return;
  TV_ed_param barra(this);
  barra.parametro_editado = e;
  centra_ventana(&barra, this);
  barra.exec();
}

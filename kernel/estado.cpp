#include "kernel/estado.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>
#include <vector>

#include "kernel/documento.h"
#include "platform/colores.h"

TForm1_datos::TForm1_datos() {
  fuente_variables.Name = "Arial";
  fuente_variables.Size = 11;
  fuente_variables.Color = color_seleccion;
  fuente_texto.Name = "Arial";
  fuente_texto.Size = 11;
  fuente_texto.Color = 0xC0C0C0;
}

namespace {

TForm1_datos datos_por_omision;
// The installed window records, oldest first.
std::vector<TForm1_datos*> datos_instalados;

// An element record back to a fresh one, in place: the construction template
// and the intersection candidates are pointed at by address.
void reinicia_elem(elem& e) {
  e.~elem();
  ::new (static_cast<void*>(&e)) elem();
}

}  // namespace

TForm1_datos* datos_form1 = &datos_por_omision;

guarda_datos_form1::guarda_datos_form1(TForm1_datos* d) : datos_(d) {
  datos_instalados.push_back(d);
  datos_form1 = d;
}

guarda_datos_form1::~guarda_datos_form1() {
  for (auto i = datos_instalados.end(); i != datos_instalados.begin();)
    if (*--i == datos_) {
      datos_instalados.erase(i);
      break;
    }
  datos_form1 = datos_instalados.empty() ? &datos_por_omision : datos_instalados.back();
}

void reinicia_datos_form1() {
  datos_instalados.clear();
  datos_por_omision = TForm1_datos{};
  datos_form1 = &datos_por_omision;
}

estado_sesion sesion;
elem*& elem_nuevo = sesion.elem_nuevo;
estado_bajo_raton bajo_raton;
objetivo_clic clic;
estado_gesto gesto;
estado_arranque arranque;
estado_vista vista_principal;
estado_calculadora calculos;
estado_documentos documentos_abiertos;
ganchos_ventana ganchos;

void estado_sesion::reinicia() {
  std::fill(std::begin(lista_eleccion), std::end(lista_eleccion), nullptr);
  num_elegidos = 0;
  std::fill(std::begin(lista_excluidos), std::end(lista_excluidos), nullptr);
  std::fill(std::begin(patron_actual), std::end(patron_actual), uint16_t{0});
  std::fill(std::begin(filtro_actual), std::end(filtro_actual), 0);
  if (elem_nuevo) reinicia_elem(*elem_nuevo);
  boton_pulsado = nullptr;
  puntos_lugar_nuevo = 80;
  copia_paso_tomada = 0;
  delete[] lista_iniciales;
  lista_iniciales = nullptr;
  delete[] lista_finales;
  lista_finales = nullptr;
  for (elem& e : intersecciones_temp) reinicia_elem(e);
  bitmap_imagen = plataforma::TBitmap{};
}

void estado_bajo_raton::reinicia() {
  std::fill(std::begin(elem_bajo_cursor), std::end(elem_bajo_cursor), nullptr);
  num_bajo_cursor = 0;
  hay_bajo_cursor = 0;
  varios_bajo_cursor = 0;
  elem_senalado = nullptr;
}

void objetivo_clic::toma() {
  int n = 0;
  while (n < cap_lista && elem_bajo_cursor[n]) {
    elementos[n] = elem_bajo_cursor[n];
    ++n;
  }
  elementos[n] = nullptr;
  num = n;
  uno = n > 0 && hay_bajo_cursor ? 1 : 0;
  varios = n > 0 && varios_bajo_cursor ? 1 : 0;
}

void objetivo_clic::pon(elem* e) {
  elementos[0] = e;
  elementos[1] = nullptr;
  num = e ? 1 : 0;
  uno = e ? 1 : 0;
  varios = 0;
}

void objetivo_clic::reinicia() { *this = objetivo_clic{}; }

void estado_gesto::reinicia() { *this = estado_gesto{}; }

void estado_arranque::reinicia() { *this = estado_arranque{}; }

void estado_vista::reinicia() { *this = estado_vista{}; }

void estado_calculadora::reinicia() {
  std::fill(std::begin(codigo_postfijo), std::end(codigo_postfijo), 0);
  valor_resultado = 0.0;
  tipo_funcion = 0;
  std::fill(std::begin(lista_param_calc), std::end(lista_param_calc), nullptr);
  std::fill(std::begin(lista_func_calc), std::end(lista_func_calc), nullptr);
  texto_ed_expr.clear();
  elemento_editado = nullptr;
}

void estado_documentos::reinicia() { *this = estado_documentos{}; }

void reinicia_estado_nucleo() {
  reinicia_datos_form1();
  sesion.reinicia();
  bajo_raton.reinicia();
  clic.reinicia();
  gesto.reinicia();
  arranque.reinicia();
  vista_principal.reinicia();
  calculos.reinicia();
  documentos_abiertos.reinicia();
  ganchos = ganchos_ventana{};
}

void prepara_paso() {
  if (ganchos.prepara_paso) ganchos.prepara_paso();
}
void cursor_modo() {
  if (ganchos.cursor_modo) ganchos.cursor_modo();
}
void pon_estado(const std::string& texto, int flag) {
  if (ganchos.pon_estado) ganchos.pon_estado(texto, flag);
}
void accion_boton(elem* b, int estado) {
  if (ganchos.accion_boton) ganchos.accion_boton(b, estado);
}
void repinta() {
  if (ganchos.repinta) ganchos.repinta();
}
void dibuja_vista() {
  if (ganchos.dibuja_vista) ganchos.dibuja_vista();
}
void lee_texto_ventana(elem* t) {
  if (ganchos.lee_texto_ventana) ganchos.lee_texto_ventana(t);
}
void pon_cursor(int n) {
  if (ganchos.pon_cursor) ganchos.pon_cursor(n);
}
int cursor_actual() { return ganchos.cursor_actual ? ganchos.cursor_actual() : 0; }

int busca_indice(int valor, const int* array, int n) {
  if (valor == -1) return -1;
  for (int i = 0; i < n; ++i)
    if (array[i] == valor) return i;
  return -1;
}


punto a_mundo(int32_t px, int32_t py) {
  const double* v = doc_actual ? doc_actual->ventana : nullptr;
  const double xl = v ? v[0] : 0.0, yt = v ? v[1] : 0.0;
  return {px / pixeles_por_unidad + xl, (py / pixeles_por_unidad) * -1.0 + yt};
}

punto centro_area_dibujo() {
  if (!doc_actual) return punto{};
  // The drawing area starts past the bars on the left and on top; each half
  // is cut to a whole pixel, so the centre falls on one.
  const TForm1_datos* f = datos_form1;
  const double* v = doc_actual->ventana;
  return punto{v[0] + static_cast<double>((f->ancho_cliente - f->ancho_panel_izquierdo) / 2),
               v[1] - static_cast<double>((f->alto_cliente - f->alto_panel_superior) / 2)};
}

#include "kernel/estado.h"


#include "kernel/documento.h"
#include "platform/colores.h"

TForm1_datos::TForm1_datos() {
  fuente_letras_calc.Name = "Arial";
  fuente_letras_calc.Size = 11;
  fuente_letras_calc.Color = color_seleccion;
  fuente_texto.Name = "Arial";
  fuente_texto.Size = 11;
  fuente_texto.Color = 0xC0C0C0;
}

namespace {
TForm1_datos datos_por_omision;
}

TForm1_datos* datos_form1 = &datos_por_omision;

elem* lista_eleccion[cap_lista + 1];
int num_elegidos = 0;
elem* lista_excluidos[cap_excluidos + 1];
uint16_t patron_actual[num_clases];
int32_t filtro_actual[num_clases];
elem* elem_bajo_cursor[cap_lista + 1];
int num_bajo_cursor = 0;
int hay_bajo_cursor = 0;
int varios_bajo_cursor = 0;
elem* elem_senalado = nullptr;
int arrastrando = 0;
int desplazando_vista = 0;
int raton_abajo[2] = {0, 0};
plataforma::TBitmap bitmap_imagen;
boton* boton_pulsado = nullptr;
int puntos_lugar_nuevo = 80;
int copia_paso_tomada = 0;
elem** lista_iniciales = nullptr;
elem** lista_finales = nullptr;
elem intersecciones_temp[4];
int mueve_seleccion = 0;
int arrastra_ancla = 0;
double desp_arrastre[2] = {0, 0};
double punto_zoom[2] = {0, 0};
int origen_desplazamiento[2] = {0, 0};
int tras_doble_clic = 0;
int fase_parpadeo = 0;
std::string linea_comandos;
int dist_deteccion = 8;
int dist_nombre = 50;
double pixeles_por_unidad = 1.0;

plataforma::TBitmap* bitmap_dibujo = nullptr;
plataforma::TBitmap* bitmap_traza = nullptr;
plataforma::TBitmap* bitmap_info = nullptr;

int32_t codigo_postfijo[cap_codigo + 1];
double valor_resultado = 0.0;
int tipo_funcion = 0;
elem* lista_param_calc[max_variables_calc + 1];
elem* lista_func_calc[max_funciones_calc + 1];
std::string texto_ed_expr;
elem* elemento_editado = nullptr;

estado_ventanas ventanas;
ganchos_ventana ganchos;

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

Documento_orva* documentos[max_documentos + 1];
Documento_orva* doc_actual = nullptr;
int num_documento = 0;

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

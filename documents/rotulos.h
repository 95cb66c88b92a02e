// The captions of the secondary windows' controls that the language files
// carry by number. A window keeps its layout's own caption (the built-in
// text) while no language file has given one.
#pragma once

#include <QString>

// The numbers of those captions (text-table messages without a built-in
// text).
enum numero_rotulo {
  rotulo_aceptar = 1150,   // the OK button of the windows laid out with "Aceptar"
  rotulo_cancelar = 1151,  // every Cancel button
  rotulo_apagar = 1152,    // the calculator's close button
  // The font dialog's other captions, in the order of rotulo_fuente: 1153
  // to 1162, then its sixteen colour names 1163 to 1178.
  rotulo_fuente_primero = 1153,
  // The text editor's font, colour, bold, italic and underline buttons.
  rotulo_editor_texto = 1179,
  rotulo_carpeta = 1184,  // the type of a folder in the file dialogs
  // The printer set-up: its caption, the printer, paper and orientation
  // captions, the two orientations, and the name of the PDF file printer.
  rotulo_preparar_impresora = 1190,
  rotulo_impresora = 1191,
  rotulo_papel = 1192,
  rotulo_orientacion = 1193,
  rotulo_vertical = 1194,
  rotulo_horizontal = 1195,
  rotulo_impresora_pdf = 1196,
};

// Caption n of the current language, or the layout's (UTF-8) when it has none.
QString rotulo_control(int n, const char* disposicion);

// Calls from the documents into the windows: the messages and questions,
// the save dialog, the Documento menu and the combo box, the caption and
// the status panels, the recent files, the view's redraw and the tool. The
// window library sets them at start-up; each is empty until then, and the
// documents run without any window, as their own tests run them: a message
// is not shown, a question is cancelled, the save dialog is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct TForm1_datos;

// The icon of a message box.
enum class tipo_aviso { informacion, advertencia, error };
// The answer to a Yes, No or Cancel question.
enum class respuesta_pregunta { si, no, cancelar };

struct ganchos_documentos {
  // A message box captioned "ORVA" over the main window; text in Windows-1252.
  std::function<void(const std::string& texto, tipo_aviso icono)> avisa;
  // Yes, No or Cancel with the exclamation icon; texts in Windows-1252.
  std::function<respuesta_pregunta(const std::string& titulo, const std::string& texto)> pregunta;
  // The save dialog of a document: the proposed name in, the chosen path
  // (UTF-8) out; false for Cancel. The chosen folder becomes the current one.
  std::function<bool(const std::string& carpeta, std::string& nombre)> pide_ruta_documento;

  // The view must be recomputed, redrawn and painted: the current document's
  // list changed, or another document is shown. Without a window the list is
  // recomputed and drawn onto bitmap_dibujo, and nothing is painted.
  std::function<void()> redibuja_vista;
  // The drawing area paints bitmap_dibujo again.
  std::function<void()> repinta_ventana;
  // Back to the move tool (mode 0).
  std::function<void()> vuelve_a_mover;
  // The "show hidden elements" view is switched off.
  std::function<void()> apaga_ver_ocultos;
  // The drawing area of a new document's view: its width and height in
  // pixels, left as they are when the window does not say.
  std::function<void(int& ancho, int& alto)> area_dibujo;
  // The colour the drawing area paints behind the view (a TColor).
  std::function<void(int32_t color)> color_ventana;
  // The main window's Left, Top, Height and Width; false while there is none.
  std::function<bool(int32_t (&geometria)[4])> geometria_ventana;

  // The main window's caption, and status-bar panels 0 and 1 of the current
  // document.
  std::function<void()> pon_titulo;
  std::function<void()> paneles_documento;
  // Shows or hides what needs a document (0: the placeholder state).
  std::function<void(int hay_documento)> habilita_ui;
  // The document's entries in the Documento menu and the combo box, by its
  // index in documentos; names in UTF-8. A new entry is the chosen one.
  std::function<void(const std::string& nombre)> documento_anadido;
  std::function<void(int i, const std::string& nombre)> documento_renombrado;
  std::function<void(int i)> documento_quitado;
  std::function<void(int i)> documento_elegido;
  // Puts a path on top of the recent files.
  std::function<void(const std::string& ruta)> anade_reciente;
  // The font dialog takes the captions of the main window's text table.
  std::function<void(const TForm1_datos* f)> rotulos_fuente;
};
extern ganchos_documentos ganchos_doc;

// The hooks' calls as the documents make them: an empty hook does what a
// program without windows does.
void avisa_documentos(const std::string& texto, tipo_aviso icono);
void pide_redibujo_vista();
void pide_repintado();

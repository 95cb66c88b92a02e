// The text and picture tools, and the text editor opened on an existing
// text element.
#include <QFile>
#include <QImageReader>
#include "control/controlador.h"
#include <cstring>

#include "dialogs/v_texto.h"
#include "dialogs/dialogos_fichero.h"
#include "documents/ajustes.h"
#include "dialogs/avisos.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "documents/limites_documento.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/fabrica.h"
#include "kernel/fuentes.h"
#include "kernel/listas.h"
#include "kernel/mensajes.h"
#include "mainwindow/cliente.h"
#include "control/construccion.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"
#include "platform/fichero_regular.h"
#include "platform/rutas.h"

namespace {

// A picture larger than this many pixels is refused before it is read: the
// file's header alone could otherwise make us allocate gigabytes.
constexpr qint64 max_pixeles_imagen = 32LL * 1024 * 1024;

// Reads a BMP file into img; false, with img untouched, when the file is not
// a readable BMP or claims a picture too large to hold.
bool lee_bmp(const std::string& ruta, QImage& img) {
  // Opened as every outside file is, by the path's bytes: a FIFO or a
  // device is never waited on, and a name that is not UTF-8 is found.
  QFile fichero;
  if (!abre_fichero_regular(fichero, ruta)) return false;
  QImageReader r(&fichero, "bmp");
  r.setDecideFormatFromContent(false);
  r.setAllocationLimit(static_cast<int>(max_pixeles_imagen * 4 / (1024 * 1024)) + 1);
  const QSize s = r.size();
  if (!s.isValid() || s.isEmpty()) return false;
  if (static_cast<qint64>(s.width()) * s.height() > max_pixeles_imagen) return false;
  QImage leida;
  if (!r.read(&leida) || leida.isNull()) return false;
  img = leida;
  return true;
}

}  // namespace

void TForm1::caso_texto(int X, int Y, punto W) {
  elem* T = elem_nuevo;
  VTexto = new TVTexto(this);
  T->x = W.x;
  T->y = W.y;
  // X, Y are drawing-area pixels: the editor opens where the user clicked.
  VTexto->move(cliente->mapToGlobal(QPoint(X + origen_x(), Y + origen_y())));
  ajusta_a_pantalla(VTexto);
  copia_fuente_vcl(VTexto->fuente_actual, fuente_texto);
  const int r = VTexto->exec();
  T->tipo = k_texto;
  if (r == 1 && hay_texto(VTexto->lineas())) {
    guarda_deshacer();
    crea_elemento(T);
  }
  delete VTexto;
  VTexto = nullptr;
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
  control().cambia_modo(modo_mover);
}

void TForm1::edita_texto(elem* e) {
  if (!e || e->registro != reg_texto || !en_documento_actual(e)) return;
  texto* t = como<texto>(e);
  VTexto = new TVTexto(this);
  VTexto->carga_texto(t);
  const punto_pantalla p = a_pantalla({e->x, e->y});
  VTexto->move(cliente->mapToGlobal(QPoint(p.x + origen_x(), p.y + origen_y())));
  ajusta_a_pantalla(VTexto);
  // Hidden only while the editor shows it; a hidden text stays hidden.
  const auto visibilidad = e->visible;
  e->visible = 0;
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
  if (t->fuente_base) aplica_tFont(VTexto->fuente_actual, *t->fuente_base);
  VTexto->fuente_actual.Color = e->color;

  const int r = VTexto->exec();
  if (r == 1 && doc_actual && en_documento_actual(e)) {
    doc_actual->modificado = 1;
    if (hay_texto(VTexto->lineas())) {
      lee_texto_ventana(e);
    } else {
      elimina_elemento(e);
    }
  }
  delete VTexto;
  VTexto = nullptr;
  if (en_documento_actual(e)) e->visible = visibilidad;
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
}

void TForm1::caso_imagen(int, int, punto W) {
  std::string carpeta;
  directorio_actual(carpeta);
  std::string ruta;
  if (!dialogo_abrir(this, {{"BMP", "*.BMP"}, {"*.*", "*.*"}}, "BMP", carpeta, ruta)) return;
  QImage img;
  // A picture the document has no room left for is refused: the document
  // could not be saved with it.
  const int error = !lee_bmp(ruta, img)                                   ? msj_imagen_ilegible
                    : !cabe_imagen(doc_actual, img.width(), img.height()) ? msj_imagen_sin_sitio
                                                                           : 0;
  if (error) {
    aviso_orva(this, std::string(mensaje(error), strnlen(mensaje(error), tam_mensaje)), QMessageBox::Warning);
    return;
  }
  bitmap_imagen = plataforma::TBitmap(img);
  if (bitmap_imagen.Empty()) return;
  elem* T = elem_nuevo;
  if (elem* E = construccion::bajo_cursor()) {
    T->padre1 = E;
  } else {
    T->x = W.x;
    T->y = W.y;
  }
  T->tipo = k_bitmap;
  control().fin_paso();
}

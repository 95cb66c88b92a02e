// The view as a picture: copied to the system clipboard or saved as a BMP
// file, whole or the part inside the rubber band; and a picture from the
// system clipboard pasted as a picture element.
#include <QApplication>
#include "control/controlador.h"
#include <QClipboard>
#include <QFileInfo>
#include <QIODevice>
#include <cmath>
#include <cstring>
#include <exception>
#include <sys/stat.h>
#include <unistd.h>

#include "documents/ajustes.h"
#include "dialogs/avisos.h"
#include "dialogs/dialogos_fichero.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "documents/limites_documento.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/listas.h"
#include "kernel/mensajes.h"
#include "mainwindow/edicion.h"
#include "mainwindow/form1.h"
#include "platform/escritura_bmp.h"
#include "platform/rutas.h"

namespace {

// A clipboard picture beyond this many pixels is refused: another program
// may hold anything there, and each picture element keeps its own copy.
constexpr qint64 max_pixeles_pegados = 32LL * 1024 * 1024;

void avisa(int n) {
  const char* t = datos_form1->mensaje(n);
  aviso_orva(nullptr, std::string(t, strnlen(t, tam_mensaje)), QMessageBox::Warning);
}

// The part of the drawing bitmap the copy takes: inside the rubber band
// without its border, or the whole screen; clipped to the bitmap, since a
// band may reach past the window.
QRect rectangulo_fuente(const TForm1& f, const QImage& dibujo) {
  QRect r;
  if (f.rectangulo_valido) {
    const double* s = f.rectangulo_sel;
    const punto_pantalla p = a_pantalla({s[0], s[1]});
    const double ancho = std::fabs(std::trunc(s[2] - s[0])) - 1.0;
    const double alto = std::fabs(std::trunc(s[1] - s[3])) - 1.0;
    const int w = static_cast<int>(std::clamp(ancho, 0.0, 1e6));
    const int h = static_cast<int>(std::clamp(alto, 0.0, 1e6));
    r = QRect(p.x + 1, p.y + 1, w, h);
  } else {
    r = QRect(0, 0, std::max(dibujo.width() - 1, 0), std::max(dibujo.height() - 1, 0));
  }
  return r.intersected(dibujo.rect());
}

// The picture of the view, for the clipboard and the export: B, null for a
// band with nothing inside. With little memory left each step of it may fail:
// the copy comes back a null picture, or an allocation throws. None of that
// may reach the event loop, which takes no exception, nor pass for a picture.
// False: it could not be built.
bool imagen_de_la_vista(TForm1& f, QImage& B) {
  B = QImage();
  try {
    selecciona_todo(0);
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    f.FormPaint();
    const QImage& dibujo = bitmap_dibujo->imagen();
    if (dibujo.isNull()) return false;
    const QRect r = rectangulo_fuente(f, dibujo);
    if (r.isEmpty()) return true;
    B = dibujo.copy(r);
    return !B.isNull();
  } catch (const std::exception&) {
    B = QImage();
    return false;
  }
}

}  // namespace

int guarda_bmp(const QImage& b) {
  Documento_orva* d = doc_actual;
  std::string nombre;
  if (d) nombre = d->ruta.empty() ? nombre_documento(d) : nombre_fichero(d->ruta);
  std::string carpeta;
  directorio_actual(carpeta);
  if (!dialogo_guardar(Form1, {{"BMP", "*.BMP"}}, "BMP", carpeta, nombre)) return 0;
  // A read-only file stays read-only: the user said so, and the save is
  // refused rather than lifting the protection behind their back.
  struct stat destino {};
  const bool protegido = ::stat(nombre.c_str(), &destino) == 0 && ::access(nombre.c_str(), W_OK) != 0;
  // The file is written a row at a time from the picture: no second copy of
  // it is needed, which with little memory left there may not be room for.
  const auto contenido = [&b](QIODevice& d) {
    return plataforma::escribe_bmp(b, [&d](const char* p, size_t n) {
      return d.write(p, static_cast<qint64>(n)) == static_cast<qint64>(n);
    });
  };
  if (protegido || escribe_fichero(nombre, contenido) != 0) {
    avisa(msj_error_escritura);
    return 0;
  }
  return 1;
}

void TForm1::M_copia_portClick(QObject* Sender) {
  if (!bitmap_dibujo || !doc_actual) return;
  QImage B;
  if (!imagen_de_la_vista(*this, B)) {
    avisa(msj_error_escritura);
    return;
  }
  if (Sender == M_export_dib) {
    if (!B.isNull()) guarda_bmp(B);
    return;
  }
  try {
    QApplication::clipboard()->setImage(B);
  } catch (const std::exception&) {
    avisa(msj_error_escritura);
  }
}

void TForm1::M_pegar_portClick(QObject*) {
  elem* seleccionado = nullptr;
  if (doc_actual) siguiente_seleccionado(doc_actual->primero(), seleccionado);
  control().cambia_modo(modo_mover);
  if (!doc_actual) return;
  const QImage img = QApplication::clipboard()->image();
  if (img.isNull() || static_cast<qint64>(img.width()) * img.height() > max_pixeles_pegados) return;
  // The document could not be saved with a picture it has no room left for.
  if (!cabe_imagen(doc_actual, img.width(), img.height())) {
    avisa(msj_imagen_sin_sitio);
    return;
  }
  bitmap_imagen = plataforma::TBitmap(img);
  if (bitmap_imagen.Empty()) return;
  elem* T = elem_nuevo;
  const int c = clase_de(seleccionado);
  if (c == clase_punto || c == clase_segmento || c == clase_vector) {
    T->padre1 = seleccionado;
  } else {
    T->padre1 = nullptr;
    T->x = doc_actual->ventana[0];
    T->y = doc_actual->ventana[1];
  }
  T->tipo = k_bitmap;
  control().fin_paso();
}

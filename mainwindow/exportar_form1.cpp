// The view as a picture: copied to the system clipboard or saved as a BMP
// file, whole or the part inside the rubber band; and a picture from the
// system clipboard pasted as a picture element.
#include <QApplication>
#include "control/controlador.h"
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <cmath>
#include <cstring>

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

}  // namespace

int guarda_bmp(const QImage& b) {
  Documento_orva* d = doc_actual;
  std::string nombre;
  if (d) nombre = d->ruta.empty() ? nombre_documento(d) : nombre_fichero(d->ruta);
  std::string carpeta;
  directorio_actual(carpeta);
  if (!dialogo_guardar(Form1, {{"BMP", "*.BMP"}}, "BMP", carpeta, nombre, 1)) return 0;
  // A read-only file stays read-only: the user said so, and the save is
  // refused rather than lifting the protection behind their back.
  const QFileInfo destino(QString::fromStdString(nombre));
  QByteArray datos;
  QBuffer buffer(&datos);
  const bool codificado = buffer.open(QIODevice::WriteOnly) && b.save(&buffer, "BMP");
  if (!codificado || (destino.exists() && !destino.isWritable()) ||
      escribe_fichero_entero(nombre, datos.constData(), static_cast<size_t>(datos.size())) != 0) {
    avisa(msj_error_escritura);
    return 0;
  }
  return 1;
}

void TForm1::M_copia_portClick(QObject* Sender) {
  if (!bitmap_dibujo || !doc_actual) return;
  selecciona_todo(0);
  dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  FormPaint();
  const QImage& dibujo = bitmap_dibujo->imagen();
  const QRect r = rectangulo_fuente(*this, dibujo);
  const QImage B = r.isEmpty() ? QImage() : dibujo.copy(r);
  if (Sender == M_export_dib) {
    if (!B.isNull()) guarda_bmp(B);
  } else {
    QApplication::clipboard()->setImage(B);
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

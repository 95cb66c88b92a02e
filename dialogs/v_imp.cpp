#include "dialogs/v_imp.h"

#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "dialogs/avisos.h"
#include "dialogs/dialogos_fichero.h"
#include "dialogs/preparar_impresora.h"
#include "documents/ajustes.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "documents/rotulos.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/mensajes.h"
#include "mainwindow/cursores.h"
#include "platform/cp1252.h"
#include "platform/fichero_regular.h"
#include "platform/impresoras.h"
#include "platform/lienzo.h"
#include "platform/rutas.h"

TV_imp* V_imp = nullptr;
std::function<bool(QPrinter&)> respuesta_preparar_impresora;

namespace {

constexpr int lado_previa = 340;
constexpr int max_barra = 1000;
constexpr int32_t color_aguamarina = 0xFFFF00;

QString texto_msg(int n) { return plataforma::a_qstring(datos_form1->mensaje(n)); }

double tam_minimo_plano() { return std::max(1000.0, static_cast<double>(ancho_pantalla() + 1)); }

// The whole number in the copies field; anything else prints one copy.
int copias(const QString& t) {
  const std::string s = t.trimmed().toStdString();
  int n = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return 1;
  return std::clamp(n, 1, 999);
}

// Whether the PDF the printer wrote at `ruta` is whole and on the disk: the
// PDF engine reports no failed write, so a full disk shows only as a file
// that does not end with the trailer's end mark.
bool pdf_completo(const QString& ruta) {
  QFile f;
  if (!abre_fichero_regular(f, ruta) || f.size() < 16) return false;
  if (f.read(5) != QByteArrayLiteral("%PDF-")) return false;
  if (!f.seek(f.size() - 16)) return false;
  if (!f.read(16).trimmed().endsWith(QByteArrayLiteral("%%EOF"))) return false;
  return ::fsync(f.handle()) == 0;
}

// The bytes of the PDF file last chosen, and the printer's name for it: a
// name that is not UTF-8 has no QString that gives its bytes back.
std::string ruta_pdf;
QString nombre_pdf;

// The bytes of the file the printer's name means.
std::string bytes_salida(const QString& nombre) {
  return !nombre_pdf.isEmpty() && nombre == nombre_pdf ? ruta_pdf : QFile::encodeName(nombre).toStdString();
}

// The PDF file printer writes a file: which one is asked at each print, the
// last one proposed again, else the document's name in the current folder.
bool pide_fichero_pdf(QWidget* dueno, QPrinter& impr, const Documento_orva* d) {
  std::string carpeta, nombre;
  const QString anterior = impr.outputFileName();
  if (!anterior.isEmpty()) {
    const std::string ruta = bytes_salida(anterior);
    directorio_de(plataforma::ruta_absoluta(ruta), carpeta);
    nombre = plataforma::ruta_visible_utf8(ruta.substr(ruta.find_last_of('/') + 1));
  } else {
    directorio_actual(carpeta);
    nombre = d->ruta.empty() ? nombre_documento(d) : nombre_fichero(d->ruta);
  }
  if (!dialogo_guardar(dueno, {{"PDF", "*.pdf"}}, "pdf", carpeta, nombre)) return false;
  ruta_pdf = nombre;
  nombre_pdf = QFile::decodeName(QByteArray::fromStdString(nombre));
  impr.setOutputFileName(nombre_pdf);
  return plataforma::imprime_a_pdf(impr);
}

}  // namespace

QPrinter& impresora() {
  // Reachable for the whole session, as the platform's printer object is.
  static QPrinter* p = [] {
    auto* nueva = new QPrinter(QPrinter::HighResolution);
    plataforma::pon_impresora(*nueva, plataforma::impresora_por_defecto());
    return nueva;
  }();
  return *p;
}

int hay_impresora() {
  QPrinter& p = impresora();
  if (p.isValid()) return 1;
  // The queue it printed on has gone: the system's default, else the PDF file.
  return plataforma::pon_impresora(p, plataforma::impresora_por_defecto()) ? 1 : 0;
}

void reinicia_impresora() {
  QPrinter& p = impresora();
  if (plataforma::imprime_a_pdf(p)) p.setOutputFileName(QString());
  plataforma::pon_impresora(p, plataforma::impresora_por_defecto());
  p.setCopyCount(1);
}

bool prepara_impresora(QWidget* dueno) {
  QPrinter& p = impresora();
  if (respuesta_preparar_impresora) return respuesta_preparar_impresora(p);
  TPrinterSetupDialog d(p, dueno);
  return d.Execute();
}

void tamano_pagina(const QPrinter& p, double escala, int& ancho, int& alto) {
  ancho = static_cast<int>(std::trunc(p.widthMM() / escala));
  alto = static_cast<int>(std::trunc(p.heightMM() / escala));
}

void TV_imp::vista_guardada::guarda(Documento_orva* d) {
  doc = d;
  std::copy(d->ventana, d->ventana + 4, ventana);
  ppu = pixeles_por_unidad;
  tam_plano = datos_form1->tam_plano;
  esquina[0] = d->ventana[0];
  esquina[1] = d->ventana[1];
  activa = true;
}

void TV_imp::vista_guardada::restaura() {
  if (!activa) return;
  activa = false;
  desplazando_vista = 0;
  datos_form1->tam_plano = tam_plano;
  pon_bordes_plano();
  pixeles_por_unidad = ppu;
  // The document cannot close while the dialog is open, but the check costs
  // nothing and a stale pointer would write into freed memory.
  bool abierto = false;
  for (int i = 0; i < max_documentos && documentos[i]; ++i) abierto = abierto || documentos[i] == doc;
  if (!abierto) return;
  std::copy(ventana, ventana + 4, doc->ventana);
  pon_ventana(doc, 1);
  if (doc == doc_actual && bitmap_dibujo) recalcula_y_dibuja(bitmap_dibujo->Canvas(), nullptr, 0);
  repinta();
}

TV_imp::TV_imp(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("V_imp"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(504, 350);
  setModal(true);
  setMouseTracking(true);

  const auto marco = [this](const char* n, int x, int y, int w, int h) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(n));
    f->setFrameShape(QFrame::StyledPanel);
    f->setGeometry(x, y, w, h);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
  };
  const auto boton = [this](const char* n, int x, int y, int w, int h) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(n));
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    return b;
  };
  const auto barra = [this](const char* n, int y) {
    auto* s = new QSlider(Qt::Horizontal, this);
    s->setObjectName(QString::fromLatin1(n));
    s->setGeometry(356, y, 140, 26);
    s->setRange(0, max_barra);
    return s;
  };
  Bevel1 = marco("Bevel1", 3, 3, 342, 342);
  Bevel2 = marco("Bevel2", 352, 6, 148, 58);
  Bevel3 = marco("Bevel3", 352, 70, 148, 58);
  Label1 = new QLabel(QStringLiteral("Tama\u00F1o del plano :"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(358, 10, 138, 18);
  TrackBar1 = barra("TrackBar1", 32);
  Label2 = new QLabel(QStringLiteral("Ampliaci\u00F3n :"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(358, 74, 138, 18);
  TrackBar2 = barra("TrackBar2", 96);
  Lab_ncop = new QLabel(QStringLiteral("n\u00FAmero de copias"), this);
  Lab_ncop->setObjectName(QStringLiteral("Lab_ncop"));
  Lab_ncop->setGeometry(356, 140, 140, 18);
  Ed_ncop = new QLineEdit(QStringLiteral("1"), this);
  Ed_ncop->setObjectName(QStringLiteral("Ed_ncop"));
  Ed_ncop->setGeometry(356, 162, 50, 24);
  UD_ncop = new plataforma::TUpDown(Ed_ncop, this);
  UD_ncop->setObjectName(QStringLiteral("UD_ncop"));
  UD_ncop->setGeometry(406, 162, 18, 24);
  UD_ncop->Min = 1;
  UD_ncop->Max = 999;
  bot_opc = boton("bot_opc", 356, 200, 140, 30);
  bot_print = boton("bot_print", 356, 270, 140, 32);
  bot_cancel = boton("bot_cancel", 356, 310, 140, 32);
  bot_cancel->setText(rotulo_control(rotulo_cancelar, "Cancelar"));

  setWindowTitle(texto_msg(msj_imprimir));
  bot_print->setText(texto_msg(msj_imprimir));
  bot_opc->setText(texto_msg(msj_opciones_impresion));
  Lab_ncop->setText(texto_msg(msj_numero_copias));
  Label1->setText(texto_msg(msj_tamano_plano_impreso));
  Label2->setText(texto_msg(msj_ampliacion));

  setCursor(cursor_pantalla(cursor_selec));
  bitmap_plano.SetSize(lado_previa, lado_previa);
  bitmap_previa.SetSize(lado_previa, lado_previa);

  connect(TrackBar1, &QSlider::valueChanged, this, [this](int) { TrackBar1Change(); });
  connect(TrackBar2, &QSlider::valueChanged, this, [this](int) { TrackBar2Change(); });
  connect(bot_opc, &QPushButton::clicked, this, &TV_imp::bot_opcClick);
  connect(bot_print, &QPushButton::clicked, this, &TV_imp::bot_printClick);
  connect(bot_cancel, &QPushButton::clicked, this, [this] { done(2); });
  Ed_ncop->installEventFilter(this);
}

TV_imp::~TV_imp() = default;

bool TV_imp::eventFilter(QObject* o, QEvent* e) {
  // At most three characters typed; text set by the code is never cut.
  if (o == Ed_ncop && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text();
    if (!t.isEmpty() && t.at(0).isPrint() && Ed_ncop->text().size() - Ed_ncop->selectedText().size() >= 3)
      return true;
  }
  return QDialog::eventFilter(o, e);
}

void TV_imp::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous() && !guardada_.activa) FormShow();
}

void TV_imp::plano_entero() {
  const double h = datos_form1->tam_plano * 0.5;
  doc_actual->ventana[0] = -h;
  doc_actual->ventana[1] = h;
  doc_actual->ventana[2] = h;
  doc_actual->ventana[3] = -h;
  pixeles_por_unidad = lado_previa / datos_form1->tam_plano;
  pon_ventana(doc_actual, 0);
}

void TV_imp::renderiza_plano() {
  recalcula_y_dibuja(bitmap_plano.Canvas(), nullptr, 0);
  bitmap_plano.Canvas()->termina();
}

void TV_imp::FormShow() {
  if (!doc_actual) return;
  guardada_.guarda(doc_actual);
  plano_entero();
  const punto_pantalla p = a_pantalla({guardada_.esquina[0], guardada_.esquina[1]});
  rect_vista[0] = p.x;
  rect_vista[1] = p.y;
  escala_impresion = 0.25;
  tamano_pagina(impresora(), escala_impresion, ancho_pagina, alto_pagina);
  renderiza_plano();
  dibuja_vista_previa();
  const QSignalBlocker b1(TrackBar1), b2(TrackBar2);
  TrackBar1->setValue(static_cast<int>(std::trunc((datos_form1->tam_plano - tam_minimo_plano()) * max_barra / 9000.0)));
  TrackBar2->setValue(static_cast<int>(std::trunc((escala_impresion - 0.12) * 3 * max_barra)));
}

void TV_imp::dibuja_vista_previa() {
  plataforma::TCanvas* l = bitmap_previa.Canvas();
  l->Draw(0, 0, bitmap_plano);
  const int x0 = rect_vista[0], y0 = rect_vista[1];
  const double w = ancho_pagina * pixeles_por_unidad, h = alto_pagina * pixeles_por_unidad;
  l->Brush.Style = plataforma::estilo_brocha::nula;
  l->Pen = plataforma::TPen{color_aguamarina, 1, plataforma::estilo_pluma::solida, plataforma::modo_pluma::copia};
  l->Rectangle(x0, y0, static_cast<int>(std::trunc(x0 + w + 1)), static_cast<int>(std::trunc(y0 + h + 1)));
  l->Pen.Color = 0;
  l->Rectangle(x0 - 1, y0 - 1, static_cast<int>(std::trunc(x0 + w + 2)), static_cast<int>(std::trunc(y0 + h + 2)));
  l->Brush.Style = plataforma::estilo_brocha::solida;
  l->termina();
}

void TV_imp::FormPaint() { update(); }

void TV_imp::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPoint(4, 4), bitmap_previa.imagen());
}

void TV_imp::acota_rectangulo() {
  const double w = ancho_pagina * pixeles_por_unidad, h = alto_pagina * pixeles_por_unidad;
  rect_vista[0] = std::max(rect_vista[0], 0);
  rect_vista[1] = std::max(rect_vista[1], 0);
  if (rect_vista[0] + w > lado_previa) rect_vista[0] = static_cast<int>(std::trunc(lado_previa - w));
  if (rect_vista[1] + h > lado_previa) rect_vista[1] = static_cast<int>(std::trunc(lado_previa - h));
}

void TV_imp::TrackBar1Change() {
  if (!doc_actual || !guardada_.activa) return;
  datos_form1->tam_plano = tam_minimo_plano() + static_cast<double>(TrackBar1->value()) / max_barra * 9000.0;
  pon_bordes_plano();
  plano_entero();
  const punto_pantalla p = a_pantalla({guardada_.esquina[0], guardada_.esquina[1]});
  rect_vista[0] = p.x;
  rect_vista[1] = p.y;
  acota_rectangulo();
  renderiza_plano();
  dibuja_vista_previa();
  FormPaint();
}

void TV_imp::TrackBar2Change() {
  escala_impresion = static_cast<double>(TrackBar2->value()) / max_barra * (1.0 / 3.0) + 0.12;
  tamano_pagina(impresora(), escala_impresion, ancho_pagina, alto_pagina);
  dibuja_vista_previa();
  FormPaint();
}

void TV_imp::bot_opcClick() {
  prepara_impresora(this);
  tamano_pagina(impresora(), escala_impresion, ancho_pagina, alto_pagina);
  dibuja_vista_previa();
  FormPaint();
}

bool TV_imp::dentro_rectangulo(int x, int y) const {
  const double w = ancho_pagina * pixeles_por_unidad, h = alto_pagina * pixeles_por_unidad;
  return rect_vista[0] < x && x < rect_vista[0] + w && rect_vista[1] < y && y < rect_vista[1] + h;
}

void TV_imp::FormMouseDown(Qt::MouseButton b, int X, int Y) {
  if (b != Qt::LeftButton || !dentro_rectangulo(X - 4, Y - 4)) return;
  arrastrando_rect_ = 1;
  desplazando_vista = 1;
  setCursor(cursor_pantalla(cursor_arr));
  raton_inicio_[0] = X;
  raton_inicio_[1] = Y;
  rect_inicio_[0] = rect_vista[0];
  rect_inicio_[1] = rect_vista[1];
}

void TV_imp::FormMouseMove(int X, int Y) {
  if (!arrastrando_rect_) {
    setCursor(cursor_pantalla(dentro_rectangulo(X - 4, Y - 4) ? cursor_selarr : cursor_selec));
    return;
  }
  rect_vista[0] = rect_inicio_[0] + (X - raton_inicio_[0]);
  rect_vista[1] = rect_inicio_[1] + (Y - raton_inicio_[1]);
  acota_rectangulo();
  dibuja_vista_previa();
  FormPaint();
}

void TV_imp::FormMouseUp() {
  arrastrando_rect_ = 0;
  setCursor(cursor_pantalla(cursor_selec));
}

void TV_imp::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  FormMouseDown(e->button(), p.x(), p.y());
}
void TV_imp::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  FormMouseMove(p.x(), p.y());
}
void TV_imp::mouseReleaseEvent(QMouseEvent*) { FormMouseUp(); }

void TV_imp::bot_printClick() {
  Documento_orva* d = doc_actual;
  if (!d || !guardada_.activa || ancho_pagina <= 0 || alto_pagina <= 0) return;
  QPrinter& impr = impresora();
  // Cancelling the file's name goes back to the print window.
  if (plataforma::imprime_a_pdf(impr) && !pide_fichero_pdf(this, impr, d)) return;
  hide();
  desplazando_vista = 0;
  const int n = copias(Ed_ncop->text());
  const punto esquina = a_mundo(rect_vista[0], rect_vista[1]);
  d->ventana[0] = esquina.x;
  d->ventana[1] = esquina.y;
  d->ventana[2] = esquina.x + ancho_pagina;
  d->ventana[3] = esquina.y - alto_pagina;
  pon_ventana(d, 1);
  pixeles_por_unidad = static_cast<double>(impr.width()) / ancho_pagina;
  impr.setDocName(QString::fromStdString(nombre_fichero(d->ruta)));
  impr.setCopyCount(1);
  // The copies, drawn on the printer's canvas; false when the printer would
  // not start or failed.
  const auto imprime = [&] {
    plataforma::TCanvas lienzo(&impr);
    // The screen shows a plane unit a pixel: the letters and pictures,
    // sized in pixels of the screen, go at the print's dots a unit.
    lienzo.pon_escala(pixeles_por_unidad);
    if (!lienzo.empieza()) return false;
    lienzo_impresora = &lienzo;
    for (int i = 0; i < n; ++i) {
      if (i > 0) lienzo.nueva_pagina();
      dibuja_todo(&lienzo, nullptr);
    }
    lienzo_impresora = nullptr;
    lienzo.termina();
    return impr.printerState() != QPrinter::Error;
  };
  // A print to a file goes through the safe writer, as documents are saved:
  // a failed print leaves the old file as it was, and only a regular file is
  // replaced (through a symlink, the file the link names). The printer
  // writes the writer's temporary file by its descriptor's name, which Qt
  // can give whatever bytes name the file, and the file is put in place only
  // once it is a whole PDF.
  const QString a_fichero = impr.outputFormat() == QPrinter::PdfFormat ? impr.outputFileName() : QString();
  // A print the writer refused before it began is no printer's fault.
  bool impresa = true;
  fin_escritura fin = fin_escritura::escrito;
  if (a_fichero.isEmpty()) {
    impresa = imprime();
  } else {
    fin = escribe_fichero_seguro(bytes_salida(a_fichero), [&](QFile& temporal) {
      const QString nombre = QStringLiteral("/proc/self/fd/%1").arg(temporal.handle());
      impr.setOutputFileName(nombre);
      impresa = imprime();
      return impresa && pdf_completo(nombre);
    });
    impr.setOutputFileName(a_fichero);
  }
  // Each refusal in the interface's language, with its own cause: a file
  // that may not be replaced or made, then a printer that would not start.
  // A read-only PDF is one the printer cannot open.
  if (fin == fin_escritura::sin_permiso)
    aviso_orva(this, datos_form1->mensaje(msj_sin_permiso_escritura), QMessageBox::Warning);
  else if (!impresa || fin == fin_escritura::solo_lectura)
    aviso_orva(this, datos_form1->mensaje(msj_impresora_no_inicia), QMessageBox::Critical);
  else if (fin != fin_escritura::escrito)
    aviso_orva(this, datos_form1->mensaje(msj_error_escritura), QMessageBox::Warning);
  done(1);
}

void TV_imp::FormClose() {
  arrastrando_rect_ = 0;
  guardada_.restaura();
}

void TV_imp::done(int r) {
  FormClose();
  QDialog::done(r);
}

/*
 * Shows the about box, whose layout is set in pixels and whose wording follows the interface
 * language at construction. The constructor creates the labels as children of the dialog, fills in
 * all but the memory text and fits the width. Showing the box reads the memory figures and fits
 * the width again, because the new text may be longer. Clicks on the two link labels come in
 * through the dialog's event filter and end in abre_enlace, which passes the address to the hook
 * if one is set, otherwise to the desktop.
 */
#include "dialogs/acerca.h"

#include <algorithm>

#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QSysInfo>
#include <QFrame>
#include <unistd.h>

#include "documents/ajustes.h"
#include "documents/idiomas.h"
#include "mainwindow/cursores.h"
#include "mainwindow/dibujo_vectorial.h"
#include "platform/cp1252.h"

TAcerca* Acerca = nullptr;
std::function<void(const QUrl&)> respuesta_enlace;

namespace {

// The product texts, in Spanish for the Spanish interface and in English for
// any other.
struct textos_producto {
  const char* titulo;
  const char* lema;
  const char* web;
  const char* descargas;
  // The memory text: the first, the connecting and the closing part
  // (Windows-1252).
  const char* memoria[3];
};
constexpr textos_producto producto_espanol = {"Acerca de ORVA",
                                              "Geometr\u00EDa din\u00E1mica del plano",
                                              "P\u00E1gina web:",
                                              "Descargas:",
                                              {"Memoria f\xEDsica disponible: ", " KB de ", " KB"}};
constexpr textos_producto producto_ingles = {"About ORVA", "Dynamic plane geometry", "Web page:", "Downloads:",
                                             {"Available physical memory: ", " KB of ", " KB"}};

// Spanish is also the answer while datos_form1 is null. The result refers to one of the two
// constants above, never to a copy, and texto_memoria relies on that when it compares addresses.
const textos_producto& textos_del_idioma() {
  return !datos_form1 || es_espanol(datos_form1) ? producto_espanol : producto_ingles;
}

// The links are the program's own addresses, fixed when it is built: no
// file or setting can turn them into something else to open.
const char* const enlace_web = "https://www.orvasoft.com/";
const char* const enlace_descargas = "https://www.orvasoft.com/descargas/";

void abre_enlace(const char* direccion) {
  const QUrl url(QString::fromLatin1(direccion));
  if (respuesta_enlace) respuesta_enlace(url);
  else QDesktopServices::openUrl(url);
}

QImage fondo_acerca() {
  QImage img(64, 64, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 64);
  g.setColorAt(0, QColor(236, 240, 250));
  g.setColorAt(1, QColor(200, 208, 228));
  p.fillRect(img.rect(), g);
  return img;
}

}  // namespace

// With "6.1.0-18-amd64" the dots are at 1 and 3, so substr(0, 3) gives "6.1" and the build is what
// follows position 3. An empty nucleo gives the name alone.
std::string texto_version_sistema(const std::string& nombre, const std::string& nucleo) {
  if (nucleo.empty()) return nombre;
  // Major and minor: up to the second dot; what follows is the build.
  const size_t punto1 = nucleo.find('.');
  // With fewer than two dots this is npos: substr then takes the whole release, and no build is
  // added.
  const size_t punto2 = punto1 == std::string::npos ? std::string::npos : nucleo.find('.', punto1 + 1);
  std::string t = nombre + " Version " + nucleo.substr(0, punto2);
  if (punto2 != std::string::npos && punto2 + 1 < nucleo.size()) t += " (Build " + nucleo.substr(punto2 + 1) + ")";
  return t;
}

std::string texto_version_sistema() {
  return texto_version_sistema(QSysInfo::prettyProductName().toStdString(), QSysInfo::kernelVersion().toStdString());
}

// The division drops the remainder, so 1536 bytes show as 1 KB. The result is Windows-1252 and has
// to be converted before a widget shows it.
std::string texto_memoria(uint64_t disponible_bytes, uint64_t total_bytes, bool espanol) {
  const textos_producto& t = espanol ? producto_espanol : producto_ingles;
  return t.memoria[0] + std::to_string(disponible_bytes / 1024) + t.memoria[1] + std::to_string(total_bytes / 1024) +
         t.memoria[2];
}

std::string texto_memoria() {
  const long pagina = sysconf(_SC_PAGESIZE);
  const long libres = sysconf(_SC_AVPHYS_PAGES);
  const long total = sysconf(_SC_PHYS_PAGES);
  // sysconf gives -1 for a value it cannot tell, which becomes 0 here instead of a huge unsigned
  // number. Both factors are widened before the product, so it is not limited to the range of
  // long.
  const auto bytes = [pagina](long n) {
    return n > 0 && pagina > 0 ? static_cast<uint64_t>(n) * static_cast<uint64_t>(pagina) : uint64_t{0};
  };
  return texto_memoria(bytes(libres), bytes(total), &textos_del_idioma() == &producto_espanol);
}

TAcerca::TAcerca(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Acerca"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(332, 272);
  setModal(true);
  const textos_producto& t = textos_del_idioma();
  setWindowTitle(QString::fromUtf8(t.titulo));
  Image3 = fondo_acerca();

  // The dialog is the parent of each label and deletes it; the pointers kept in the members own
  // nothing.
  const auto rotulo = [this](const char* n, const QString& t, int x, int y, int w, int h) {
    auto* l = new QLabel(t, this);
    l->setObjectName(QString::fromLatin1(n));
    l->setGeometry(x, y, w, h);
    return l;
  };
  Image1 = rotulo("Image1", QString(), 8, 6, 248, 58);
  // The letters in the figures' dark blue: the background is near white.
  Image1->setPixmap(dibuja_vectorial("ka w1 t 1 13 12 ORVA kg w0.4 l 36 2 58 12 ka w0.5 o 46 7 4 p 42 7 p 50 7",
                                     58, 14.0, 62.0));
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameShape(QFrame::StyledPanel);
  bevel->setGeometry(8, 75, 315, 43);
  std::string version;
  version_programa(version);
  Label1 = rotulo("Label1", QStringLiteral("ORVA ") + QString::fromStdString(version), 16, 79, 300, 16);
  QFont f = Label1->font();
  f.setBold(true);
  Label1->setFont(f);
  Label5 = rotulo("Label5", QString::fromUtf8(t.lema), 16, 97, 300, 16);
  Label6 = rotulo("Label6", QString::fromUtf8(t.web), 174, 127, 30, 16);
  Label7 = rotulo("Label7", QStringLiteral("www.orvasoft.com"), 204, 127, 124, 16);
  Label8 = rotulo("Label8", QString::fromUtf8(t.descargas), 162, 147, 42, 16);
  Label9 = rotulo("Label9", QStringLiteral("www.orvasoft.com/descargas"), 204, 147, 124, 16);
  // These replace the rectangles given above: both captions now end at 120 + 82 = 202, two pixels
  // before the links at 204, and the right alignment keeps their text against them.
  Label6->setGeometry(120, 127, 82, 16);
  Label8->setGeometry(120, 147, 82, 16);
  Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* l : {Label7, Label9}) {
    QFont u = l->font();
    u.setUnderline(true);
    l->setFont(u);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(p);
    l->setCursor(cursor_pantalla(cursor_manoi));
    // A QLabel has no clicked signal, so the dialog watches the label's events itself.
    l->installEventFilter(this);
  }
  Image2 = rotulo("Image2", QString(), 8, 131, 137, 29);
  Image2->setPixmap(dibuja_vectorial("kn w0.6 l 2 12 30 2 ka o 14 8 5 p 2 12 p 30 2", 29, 14.0, 34.0));
  Lab_version = rotulo("Lab_version", QString::fromStdString(texto_version_sistema()), 10, 235, 316, 15);
  Lab_memoria = rotulo("Lab_memoria", QString(), 10, 250, 240, 15);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(252, 200, 72, 26);
  Button1->setDefault(true);
  // exec() therefore returns 2 for this button, neither Accepted (1) nor Rejected (0).
  connect(Button1, &QPushButton::clicked, this, [this] { done(2); });
  ajusta_a_textos();
}

void TAcerca::ajusta_a_textos() {
  // The system's font is wider than the one the layout was drawn for, and
  // the system's name has no fixed length: a text is never cut, the box
  // grows to hold it.
  int ancho = 332;
  // Label7 alone asks for 204 + 124 + 8 = 336, so the box ends up wider than the starting 332.
  // Labels only grow here, so repeated calls are harmless, and the height stays fixed.
  for (QLabel* l : {Label7, Label9, Lab_version, Lab_memoria}) {
    l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    ancho = std::max(ancho, l->x() + l->width() + 8);
  }
  setFixedSize(ancho, 272);
}

// Spontaneous events come from the window system, for instance when a minimised window is
// restored; only a show made by the program reads the memory again.
void TAcerca::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) {
    Lab_memoria->setText(plataforma::a_qstring(texto_memoria()));
    ajusta_a_textos();
  }
}

void TAcerca::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The 64 by 64 picture is stretched over the whole box; its gradient runs only downwards, so
  // widening the box does not alter it.
  p.drawImage(rect(), Image3, Image3.rect());
}

// The release is passed on to the base class even after a link has been opened, so the label still
// receives it.
bool TAcerca::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    if (o == Label7) Label7Click();
    if (o == Label9) Label9Click();
  }
  return QDialog::eventFilter(o, e);
}

void TAcerca::Label7Click() { abre_enlace(enlace_web); }
void TAcerca::Label9Click() { abre_enlace(enlace_descargas); }

/*
 * Shows the whole plane reduced to a square, with a rectangle for the part seen in the main
 * window: dragging it scrolls the main view at once, and the slider changes the size of the plane.
 * The plane is drawn into plano_reducido, and vista_previa is a copy of it with the rectangle on
 * top, so a drag does not redraw the reduced drawing. FormShow saves the view, the scale and the
 * plane size before anything changes. FormClose, run once per dialog, keeps or puts back the view
 * and the size according to aceptado, movido and tam_cambiado.
 */
#include "dialogs/mue_pan.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "documents/documentos.h"
#include "documents/rotulos.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/estado.h"
#include "kernel/mensajes.h"
#include "mainwindow/cursores.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/edicion.h"
#include "mainwindow/vista_form1.h"
#include "platform/colores.h"
#include "platform/cp1252.h"

namespace {

// While one of these lives the ordinary drawing operations draw the reduced
// plane: the view window covers the whole plane and the scale is the
// preview's. Everything else drawn while the dialog is open, the main view
// above all, needs the view's own window and scale, so both go back on every
// way out of the scope.
struct escala_plano {
  Documento_orva* d;
  double v[4] = {0, 0, 0, 0};
  double ppu;
  // A null document is allowed: then just the scale is swapped.
  escala_plano(Documento_orva* doc, double s) : d(doc), ppu(pixeles_por_unidad) {
    if (d) {
      std::memcpy(v, d->ventana, sizeof v);
      // The window's order is left, top, right, bottom, taken from the plane's border elements.
      // These must be up to date, so pon_bordes_plano has to run before a scope opens on a new
      // plane size.
      d->ventana[0] = bordes_plano[borde_izquierdo].p1.x;
      d->ventana[1] = bordes_plano[borde_superior].p1.y;
      d->ventana[2] = bordes_plano[borde_derecho].p1.x;
      d->ventana[3] = bordes_plano[borde_inferior].p1.y;
    }
    pixeles_por_unidad = s;
  }
  ~escala_plano() {
    if (d) std::memcpy(d->ventana, v, sizeof v);
    pixeles_por_unidad = ppu;
  }
  // A copy would put the saved values back a second time, at the wrong moment.
  escala_plano(const escala_plano&) = delete;
  escala_plano& operator=(const escala_plano&) = delete;
};

// Cursor numbers begin at 1, so 0 means that the name was not found.
int numero_cursor(const char* nombre) {
  for (int n = 1; n <= num_cursores; ++n)
    if (std::strcmp(nombre_cursor(n), nombre) == 0) return n;
  return 0;
}

// The drawing area's size and offset inside the main window.
void area_principal(int& W, int& H, int& ox, int& oy) {
  W = datos_form1->ancho_cliente;
  H = datos_form1->alto_cliente;
  origen_vista(ox, oy);
}

}  // namespace

TMuePan::TMuePan(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("MuePan"));
  setModal(true);
  setMouseTracking(true);
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 344, 344, 32);
  BotOK = new QPushButton(QStringLiteral("OK"), Panel1);
  BotOK->setObjectName(QStringLiteral("BotOK"));
  BotOK->setGeometry(6, 4, 64, 24);
  BotOK->setDefault(true);
  BotCancel = new QPushButton(rotulo_control(rotulo_cancelar, "Cancel"), Panel1);
  BotCancel->setObjectName(QStringLiteral("BotCancel"));
  BotCancel->setGeometry(74, 4, 64, 24);
  TrackBar1 = new QSlider(Qt::Horizontal, Panel1);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setGeometry(146, 6, 192, 20);
  TrackBar1->setTickPosition(QSlider::NoTicks);
  TrackBar1->setFocusPolicy(Qt::ClickFocus);
  if (ventana_form1()) setWindowTitle(consejo_boton("B_MuePan"));
  TrackBar1->setToolTip(plataforma::a_qstring(datos_form1->mensaje(msj_tamano_plano)));
  // Needs the bevel, the panel and the slider already created, and runs before the slider's
  // handler is connected.
  FormCreate();
  connect(BotOK, &QPushButton::clicked, this, [this] { BotOKClick(); });
  connect(BotCancel, &QPushButton::clicked, this, [this] { BotCancelClick(); });
  // Only the user's moves reach the handler: the code sets the position
  // with the signals blocked.
  connect(TrackBar1, &QSlider::valueChanged, this, [this](int) { TrackBar1Change(); });
}

TMuePan::~TMuePan() {
  // A dialog freed without being closed discards what it did.
  if (abierto_ && !cerrado_) {
    cerrado_ = true;
    aceptado = 0;
    FormClose();
  }
}

void TMuePan::FormCreate() {
  Bevel1->setEnabled(false);
  // The bevel lies over the preview; mouse events have to pass through it for the dialog to get
  // the drags.
  Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Bevel1->setGeometry(1, 1, 342, 342);
  setFixedSize(344, 376);
  setCursor(cursor_pantalla(numero_cursor("SELEC")));
  const int32_t fondo = doc_actual ? doc_actual->color_fondo : 0xFFFFFF;
  for (plataforma::TBitmap* b : {&vista_previa, &plano_reducido}) {
    b->SetSize(lado, lado);
    b->imagen().fill(plataforma::a_qcolor(fondo));
  }
  {
    const QSignalBlocker sin_avisos(TrackBar1);
    TrackBar1->setRange(0, 1000);
  }
  QPalette p = palette();
  p.setColor(QPalette::Window, plataforma::a_qcolor(fondo));
  setPalette(p);
  setAutoFillBackground(true);
  Panel1->setAutoFillBackground(true);
  // Child widgets inherit the dialog's palette, whose window colour is now the drawing's
  // background; the panel gets the application's own back.
  Panel1->setPalette(QApplication::palette());
}

// Preview pixels per world unit: a plane of 2000 units gives lado / 2000. A size of zero or less
// gives 1.0 instead of a division by zero.
double TMuePan::escala() const {
  const double t = datos_form1->tam_plano;
  return t > 0.0 ? lado / t : 1.0;
}

// The plane size at slider position 0: 1000 units, or one more than the screen width if that is
// larger, so a width of 1500 gives 1501.
double TMuePan::base_plano() {
  const double w = ancho_pantalla() + 1.0;
  return w > 1000.0 ? w : 1000.0;
}

void TMuePan::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A second showing must not run FormShow again: it would save the already changed view as the
  // one to go back to.
  if (!abierto_) FormShow();
}

void TMuePan::FormShow() {
  abierto_ = true;
  aceptado = 0;
  movido = 0;
  doc_ = doc_actual;
  ppu_guardado = pixeles_por_unidad;
  tam_plano_guardado = datos_form1->tam_plano;
  if (doc_) {
    std::memcpy(vista_guardada, doc_->ventana, sizeof vista_guardada);
    esquina_vista[0] = doc_->ventana[0];
    esquina_vista[1] = doc_->ventana[1];
  }
  {
    const escala_plano plano(doc_, escala());
    // Under the reduced scale, the conversion of the view's world corner gives the rectangle's
    // corner in preview pixels.
    const punto_pantalla r = a_pantalla({esquina_vista[0], esquina_vista[1]});
    rect_vista[0] = r.x;
    rect_vista[1] = r.y;
  }
  dibuja_plano_reducido(1);
  dibuja_vista_reducida();
  // The inverse of the formula in TrackBar1Change: with a base of 1000, a plane of 5500 gives 4500
  // * 1000 / 9000 = 500. Sizes outside the slider's range go to its nearest end.
  const double pos = std::trunc((datos_form1->tam_plano - base_plano()) * 1000.0 / 9000.0);
  // Unblocked, setting the position would run TrackBar1Change and count as a change of size by the
  // user.
  const QSignalBlocker sin_avisos(TrackBar1);
  TrackBar1->setValue(pos < 0 ? 0 : (pos > 1000 ? 1000 : static_cast<int>(pos)));
}

void TMuePan::dibuja_plano_reducido(int recalcula) {
  if (doc_ != doc_actual) return;
  const escala_plano plano(doc_, escala());
  if (recalcula) recalcula_y_dibuja(plano_reducido.Canvas(), nullptr, 0);
  else dibuja_todo(plano_reducido.Canvas(), nullptr);
}

void TMuePan::dibuja_vista_reducida() {
  plataforma::TCanvas* c = vista_previa.Canvas();
  // Starting from the plain reduced drawing wipes out the rectangle of the previous position.
  c->Draw(0, 0, plano_reducido);
  int W, H, ox, oy;
  area_principal(W, H, ox, oy);
  const double s = escala();
  const int rx = rect_vista[0], ry = rect_vista[1];
  c->Brush.Style = plataforma::estilo_brocha::nula;
  c->Pen.Style = plataforma::estilo_pluma::solida;
  c->Pen.Width = 1;
  c->Pen.Color = 0xFFFF00;  // cyan
  // The view's size in pixels is scaled to the preview: 800 pixels at a scale of 0.25 take 200, so
  // this rectangle runs from rx to rx + 201 and the black one around it from rx - 1 to rx + 202.
  c->Rectangle(rx, ry, static_cast<int>(rx + (W - ox) * s + 1), static_cast<int>(ry + (H - oy) * s + 1));
  c->Pen.Color = 0;
  c->Rectangle(rx - 1, ry - 1, static_cast<int>(rx + (W - ox) * s + 2), static_cast<int>(ry + (H - oy) * s + 2));
}

void TMuePan::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The image is drawn 2 pixels in from the corner, which is why the mouse code takes 2 off X and
  // Y before comparing with the rectangle.
  p.drawImage(2, 2, vista_previa.imagen());
}

// ancho and alto are main view pixels, scaled here: 800 at 0.25 lets the left side go no further
// than lado - 200. A correction sets movido, so that on OK FormClose stores the shifted view.
void TMuePan::pon_rect_dentro(int ancho, int alto) {
  const double s = escala();
  if (rect_vista[0] < 0) {
    rect_vista[0] = 0;
    movido = 1;
  }
  if (rect_vista[0] + ancho * s > lado) {
    rect_vista[0] = static_cast<int>(lado - ancho * s);
    movido = 1;
  }
  if (rect_vista[1] < 0) {
    rect_vista[1] = 0;
    movido = 1;
  }
  if (rect_vista[1] + alto * s > lado) {
    rect_vista[1] = static_cast<int>(lado - alto * s);
    movido = 1;
  }
}

void TMuePan::TrackBar1Change() {
  if (doc_ != doc_actual) return;
  tam_cambiado = 1;
  // Position 500 adds 4500 units to the base and 1000 adds 9000. The borders are set right after,
  // because the reduced drawing takes its window from them.
  datos_form1->tam_plano = base_plano() + TrackBar1->value() / 1000.0 * 9000.0;
  pon_bordes_plano();
  {
    const escala_plano plano(doc_, escala());
    // The scale has changed, so the rectangle is placed again from the world corner kept in
    // esquina_vista, not from its old pixels.
    const punto_pantalla r = a_pantalla({esquina_vista[0], esquina_vista[1]});
    rect_vista[0] = r.x;
    rect_vista[1] = r.y;
  }
  int W, H, ox, oy;
  area_principal(W, H, ox, oy);
  pon_rect_dentro(W, H);
  // A locus driven by a grid point samples the visible grid, so it follows
  // the view; everything else only needs drawing again.
  dibuja_plano_reducido(hay_lugar_de_cuadricula(doc_actual ? doc_actual->primero() : nullptr));
  dibuja_vista_reducida();
  repaint();
}

void TMuePan::mousePressEvent(QMouseEvent* e) {
  FormMouseDown(e->button(), e->position().toPoint().x(), e->position().toPoint().y());
}
void TMuePan::mouseMoveEvent(QMouseEvent* e) { FormMouseMove(e->position().toPoint().x(), e->position().toPoint().y()); }
void TMuePan::mouseReleaseEvent(QMouseEvent*) { FormMouseUp(); }

void TMuePan::FormMouseDown(Qt::MouseButton Button, int X, int Y) {
  int W, H, ox, oy;
  area_principal(W, H, ox, oy);
  const double s = escala();
  const int rx = rect_vista[0], ry = rect_vista[1];
  if (X - 2 > rx && X - 2 < rx + W * s && Y - 2 > ry && Y - 2 < ry + H * s && Button == Qt::LeftButton) {
    arrastrando_rect = 1;
    desplazando_vista = 1;
    setCursor(cursor_pantalla(numero_cursor("ARR")));
    // Moves are measured from this start and not from the previous move, so when the rectangle
    // stops at an edge it does not lose its place under the pointer.
    raton_inicio[0] = X;
    raton_inicio[1] = Y;
    rect_inicio[0] = rect_vista[0];
    rect_inicio[1] = rect_vista[1];
  }
}

void TMuePan::esquina_de_rect(double& x, double& y) {
  const escala_plano plano(doc_, escala());
  const punto w = a_mundo(rect_vista[0], rect_vista[1]);
  // Fractions are cut towards zero: 12.7 gives 12 and -12.7 gives -12.
  x = std::trunc(w.x);
  y = std::trunc(w.y);
}

void TMuePan::dibuja_vista_principal() {
  redibuja_vista_movida();
}

void TMuePan::FormMouseMove(int X, int Y) {
  int W, H, ox, oy;
  area_principal(W, H, ox, oy);
  const double s = escala();
  {
    const int rx = rect_vista[0], ry = rect_vista[1];
    const bool sobre = X - 2 > rx && X - 2 < rx + (W - ox) * s && Y - 2 > ry && Y - 2 < ry + (H - oy) * s;
    // During a drag the cursor set by the press stays.
    if (!arrastrando_rect) setCursor(cursor_pantalla(numero_cursor(sobre ? "SELARR" : "SELEC")));
  }
  // A drag goes on only while the document shown at opening is still the current one.
  if (!arrastrando_rect || doc_ != doc_actual || !doc_) return;
  movido = 1;
  rect_vista[0] = rect_inicio[0] + X - raton_inicio[0];
  rect_vista[1] = rect_inicio[1] + Y - raton_inicio[1];
  pon_rect_dentro(W - ox, H - oy);
  dibuja_vista_reducida();
  repaint();
  // The main view follows, snapped to whole world units.
  double x, y;
  esquina_de_rect(x, y);
  esquina_vista[0] = x;
  esquina_vista[1] = y;
  doc_->ventana[0] = x;
  doc_->ventana[1] = y;
  doc_->ventana[2] = x + ancho_pantalla();
  // World y grows upwards, so the bottom edge is the top minus the height.
  doc_->ventana[3] = y - alto_pantalla();
  pixeles_por_unidad = ppu_guardado;
  pon_ventana(doc_, 1);
  dibuja_vista_principal();
}

void TMuePan::FormMouseUp() {
  // desplazando_vista stays set after the button is released; FormClose clears it.
  arrastrando_rect = 0;
}

void TMuePan::BotOKClick() {
  // Set before accept, which goes through done to FormClose, where the flag decides what is kept.
  aceptado = 1;
  accept();
}

void TMuePan::BotCancelClick() { reject(); }

void TMuePan::done(int r) {
  if (abierto_ && !cerrado_) {
    // Marks the close as handled, so neither another call of done nor the destructor runs
    // FormClose again.
    cerrado_ = true;
    FormClose();
  }
  QDialog::done(r);
}

void TMuePan::FormClose() {
  // Without OK both changes are forgotten, so the branches below put back the saved view and the
  // saved plane size.
  if (!aceptado) {
    movido = 0;
    tam_cambiado = 0;
  }
  desplazando_vista = 0;
  arrastrando_rect = 0;
  // The document may have gone while the dialog was open: its saved view is
  // then nobody's to put back.
  Documento_orva* d = doc_ == doc_actual ? doc_ : nullptr;
  if (d && movido) {
    // The document is marked as modified here and not during the drag, so a cancelled move leaves
    // it unmarked.
    d->modificado = 1;
    double x, y;
    esquina_de_rect(x, y);
    d->ventana[0] = x;
    d->ventana[1] = y;
    d->ventana[2] = x + ancho_pantalla() * ppu_guardado;
    d->ventana[3] = y - alto_pantalla() * ppu_guardado;
  } else if (d) {
    std::memcpy(d->ventana, vista_guardada, sizeof vista_guardada);
  }
  if (!tam_cambiado) {
    datos_form1->tam_plano = tam_plano_guardado;
    // The borders depend on tam_plano and have to follow it back.
    pon_bordes_plano();
  }
  pixeles_por_unidad = ppu_guardado;
  // Comes after the scale is back to the saved value, so that the window is not set under another
  // one. The redraw that follows is done whatever the outcome.
  if (d) pon_ventana(d, 1);
  recalcula_dibuja_y_repinta(0);
}

#include "dialogs/v_animac.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <charconv>
#include <string>

#include "control/controlador.h"
#include "dialogs/animacion.h"
#include "documents/deshacer.h"
#include "drawing/redibujo.h"
#include "drawing/textos_formulas.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/validacion.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/ventanas.h"
#include "platform/cp1252.h"

// --- the pacer -----------------------------------------------------------------

ThreadAnim::ThreadAnim(QObject* owner) : QObject(owner) {
  reloj_ = new QTimer(this);
  reloj_->setSingleShot(true);
  reloj_->setTimerType(Qt::PreciseTimer);
  connect(reloj_, &QTimer::timeout, this, &ThreadAnim::Execute);
  desde_.start();
}

void ThreadAnim::Suspend() {
  suspendido_ = true;
  reloj_->stop();
}

// Also wakes a pacer that waits idle for entries to play.
void ThreadAnim::Resume() {
  suspendido_ = false;
  programa();
}

// The next tick comes one period after the start of the last one; at once
// when that moment has passed (a slow tick, or a pacer resumed after a
// while).
void ThreadAnim::programa() {
  const qint64 espera = inicio_ultimo_ + periodo_ms - desde_.elapsed();
  reloj_->start(static_cast<int>(std::clamp<qint64>(espera, 0, periodo_ms)));
}

void ThreadAnim::Execute() {
  if (suspendido_) return;
  // A tick with an empty list does nothing at all: the pacer then only looks
  // now and then (and at once when the tool adds an entry), instead of
  // waking the program thirty times a second for nothing.
  if (!doc_actual || !doc_actual->animaciones[0].elemento) {
    reloj_->start(espera_inactiva_ms);
    return;
  }
  inicio_ultimo_ = desde_.elapsed();
  paso_sincronizado();
  // The tick itself may have suspended the pacer (a window it opened hid
  // the bar).
  if (!suspendido_) programa();
}

void paso_sincronizado() {
  if (ventana_form1()) paso_animacion();
}

// --- the speed arrows -------------------------------------------------------------

flechas_velocidad::flechas_velocidad(QWidget* parent) : QWidget(parent) {
  arriba = new QToolButton(this);
  arriba->setObjectName(QStringLiteral("arriba"));
  arriba->setArrowType(Qt::UpArrow);
  arriba->setAutoRepeat(true);
  abajo = new QToolButton(this);
  abajo->setObjectName(QStringLiteral("abajo"));
  abajo->setArrowType(Qt::DownArrow);
  abajo->setAutoRepeat(true);
  for (QToolButton* b : {arriba, abajo}) b->setFocusPolicy(Qt::NoFocus);
  connect(arriba, &QToolButton::clicked, this, [this] { mueve(1); });
  connect(abajo, &QToolButton::clicked, this, [this] { mueve(-1); });
}

void flechas_velocidad::setPosition(int p) { posicion_ = std::clamp(p, 0, 100); }

void flechas_velocidad::mueve(int paso) {
  setPosition(posicion_ + paso);
  emit Click();
}

// --- the bar ----------------------------------------------------------------------

namespace {

QToolButton* boton_barra(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono, int x, bool conmuta) {
  auto* b = new QToolButton(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setIcon(padre->style()->standardIcon(icono));
  b->setGeometry(x, 3, 25, 25);
  b->setCheckable(conmuta);
  b->setAutoRaise(false);
  return b;
}

TV_animac* barra() { return barra_animacion(); }

}  // namespace

TV_animac::TV_animac(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("V_animac"));
  setFixedSize(636, 31);

  CB = new QComboBox(this);
  CB->setObjectName(QStringLiteral("CB"));
  CB->setGeometry(3, 4, 200, 23);
  QFont fuente(QStringLiteral("System"));
  fuente.setPixelSize(16);
  fuente.setBold(true);
  CB->setFont(fuente);
  CB->setStyleSheet(QStringLiteral("QComboBox, QComboBox QAbstractItemView { background: black; color: lime; }"));

  B_play = boton_barra(this, "B_play", QStyle::SP_MediaPlay, 207, true);
  B_sentido = boton_barra(this, "B_sentido", QStyle::SP_BrowserReload, 234, false);

  TB = new QSlider(Qt::Horizontal, this);
  TB->setObjectName(QStringLiteral("TB"));
  TB->setRange(0, 100);
  TB->setGeometry(263, 4, 150, 23);

  Ed_vel = new QLineEdit(this);
  Ed_vel->setObjectName(QStringLiteral("Ed_vel"));
  Ed_vel->setGeometry(417, 4, 36, 23);
  QFont negrita = Ed_vel->font();
  negrita.setBold(true);
  Ed_vel->setFont(negrita);
  Ed_vel->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: aqua; }"));
  UpDown_vel = new flechas_velocidad(this);
  UpDown_vel->setObjectName(QStringLiteral("UpDown_vel"));
  UpDown_vel->setGeometry(453, 4, 15, 23);
  UpDown_vel->arriba->setGeometry(0, 0, 15, 11);
  UpDown_vel->abajo->setGeometry(0, 12, 15, 11);

  B_pausa = boton_barra(this, "B_pausa", QStyle::SP_MediaPause, 474, true);
  B_stop = boton_barra(this, "B_stop", QStyle::SP_MediaStop, 501, false);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::VLine);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(530, 2, 4, 27);

  B_cancel = new QPushButton(QStringLiteral("OK"), this);
  B_cancel->setObjectName(QStringLiteral("B_cancel"));
  B_cancel->setGeometry(540, 4, 90, 23);
  B_cancel->setAutoDefault(false);

  // Only the user's moves of the track bar reach its handler: the code sets
  // it with the signals blocked (pon_posicion).
  connect(TB, &QSlider::valueChanged, this, &TV_animac::TBChange);
  connect(CB, qOverload<int>(&QComboBox::activated), this, &TV_animac::CBChange);
  connect(B_play, &QToolButton::clicked, this, &TV_animac::B_playClick);
  connect(B_pausa, &QToolButton::clicked, this, &TV_animac::B_pausaClick);
  connect(B_stop, &QToolButton::clicked, this, &TV_animac::B_stopClick);
  connect(B_cancel, &QPushButton::clicked, this, &TV_animac::B_cancelClick);
  connect(UpDown_vel, &flechas_velocidad::Click, this, &TV_animac::UpDown_velClick);
  connect(Ed_vel, &QLineEdit::textChanged, this, &TV_animac::Ed_velChange);

  for (QWidget* w : findChildren<QWidget*>()) vigila_teclas(w);
  B_sentido->installEventFilter(this);

  pausado = 0;
  B_pausa->setChecked(false);
  hilo_animacion = new ThreadAnim(this);
}

TV_animac::~TV_animac() {
  saliendo_ = true;
  hilo_animacion->Suspend();
  ventanas.animacion_visible = 0;
}

void TV_animac::vigila_teclas(QWidget* w) { w->installEventFilter(this); }

// Shows and hides of the window system (the main window minimised and
// restored) are not the bar's: only the program's own show takes the undo
// snapshot, and only its own hide stops the ticks.
void TV_animac::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TV_animac::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (!e->spontaneous()) FormHide();
}

void TV_animac::closeEvent(QCloseEvent* e) {
  e->accept();
  if (!saliendo_) FormClose();
}

void TV_animac::keyPressEvent(QKeyEvent* e) {
  if (!FormKeyPress(e->key())) QWidget::keyPressEvent(e);
}

bool TV_animac::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (FormKeyPress(k->key())) return true;
    if (o == Ed_vel && Ed_velKeyPress(k->text())) return true;
  } else if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) && o == B_sentido) {
    // The second press of a double click comes as a double click: it
    // reverses again, like every other press.
    B_sentidoMouseDown();
  }
  return QWidget::eventFilter(o, e);
}

void TV_animac::FormShow() {
  // One undo then puts the figure back where it stood before it ran.
  guarda_deshacer();
  ventanas.animacion_visible = 1;
  activateWindow();
  CB->setFocus();
  llena_animaciones();
  if (!ventana_form1()) return;
  setWindowTitle(consejo_boton("B_anim"));
  const QRect m = marco_ventana_principal();
  const int alto_estado = alto_barra_estado(false);
  const int top = m.y() + m.height() - frameGeometry().height() - alto_estado;
  const int left = std::max(m.x() + 8, m.x() + (m.width() - frameGeometry().width()) / 2);
  move(left, top);
  ajusta_a_pantalla(this);
}

void TV_animac::FormHide() {
  hilo_animacion->Suspend();
  ventanas.animacion_visible = 0;
}

void TV_animac::FormClose() {
  if (ventana_form1()) control().cambia_modo(modo_mover);
}

bool TV_animac::FormKeyPress(int tecla) {
  if (tecla != Qt::Key_Escape) return false;
  close();
  return true;
}

void TV_animac::B_cancelClick() { close(); }

void TV_animac::CBChange() { muestra_animacion(); }

animacion* TV_animac::entrada_elegida() const {
  const int i = CB->currentIndex();
  if (!doc_actual || i < 0 || i >= cuenta_animaciones(doc_actual->animaciones)) return nullptr;
  return &doc_actual->animaciones[i];
}

void TV_animac::pon_posicion(int v) {
  const QSignalBlocker b(TB);
  TB->setValue(v);
}

void TV_animac::B_playClick() {
  animacion* a = entrada_elegida();
  if (!a) return;
  doc_actual->modificado = 1;
  a->en_marcha = B_play->isChecked() ? 1 : 0;
}

void TV_animac::B_sentidoMouseDown() {
  animacion* a = entrada_elegida();
  if (!a) return;
  doc_actual->modificado = 1;
  a->sentido = a->sentido == 0 ? 1 : 0;
}

void TV_animac::B_stopClick() {
  animacion* a = entrada_elegida();
  if (!a) return;
  doc_actual->modificado = 1;
  quita_animacion(a->elemento, doc_actual->animaciones);
  llena_animaciones();
}

void TV_animac::B_pausaClick() {
  pausado = B_pausa->isChecked() ? 1 : 0;
  if (!pausado) {
    hilo_animacion->Resume();
    return;
  }
  hilo_animacion->Suspend();
  // The ticks drew with quick strokes; the figure at rest is drawn in full.
  if (doc_actual && doc_actual->animaciones[0].elemento && bitmap_dibujo) {
    dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
    repinta();
  }
}

void TV_animac::TBChange() {
  const int v = TB->value();
  Ed_vel->setText(QString::number(v));
  Ed_vel->setCursorPosition(static_cast<int>(Ed_vel->text().size()));
  UpDown_vel->setPosition(v);
  if (animacion* a = entrada_elegida()) {
    doc_actual->modificado = 1;
    a->velocidad = v;
  }
}

void TV_animac::UpDown_velClick() {
  pon_posicion(UpDown_vel->Position());
  TBChange();
}

bool TV_animac::Ed_velKeyPress(const QString& texto) {
  // Keys without a character (arrows, Delete, Home) pass.
  if (texto.isEmpty()) return false;
  if (texto == QStringLiteral("\b")) return false;
  if (texto.size() != 1 || !texto[0].isDigit() || texto[0].unicode() > u'9') return true;
  // Three digits at most, typed; text the code puts there is not cut.
  return Ed_vel->text().size() >= 3 && !Ed_vel->hasSelectedText();
}

void TV_animac::Ed_velChange() {
  const std::string t = plataforma::de_qstring(Ed_vel->text());
  if (!es_entero(t)) return;
  int v = 0;
  const size_t i = t.find_first_not_of(' ');
  std::from_chars(t.data() + i, t.data() + t.size(), v);
  v = std::clamp(v, 0, 100);
  pon_posicion(v);
  UpDown_vel->setPosition(v);
  TBChange();
}

// --- filling and showing the list ---------------------------------------------------

void llena_animaciones() {
  TV_animac* v = barra();
  if (!v) return;
  v->CB->clear();
  int elegida = -1;
  if (Documento_orva* d = doc_actual) {
    for (int i = 0; i < max_animaciones && d->animaciones[i].elemento; ++i) {
      const elem* e = d->animaciones[i].elemento;
      std::string fila;
      if (tipo_valido(e->tipo))
        fila = e->tipo == k_parametro ? datos_form1->descripciones_tipo[e->tipo] : datos_form1->nombres_tipo[e->tipo];
      fila += ' ';
      if (const nombre* n = e->etiqueta ? etiqueta_de(e) : nullptr) fila += limpia_nombre(n->texto_nombre);
      v->CB->addItem(plataforma::a_qstring(fila));
      if (e == v->elemento_elegido) elegida = i;
    }
  }
  if (v->CB->count() >= 1 && v->pausado == 0) v->hilo_animacion->Resume();
  if (elegida < 0 && v->CB->count() > 0) elegida = 0;
  v->CB->setCurrentIndex(elegida);
  muestra_animacion();
  if (v->isVisible()) {
    v->activateWindow();
    v->CB->setFocus();
  }
}

void muestra_animacion() {
  TV_animac* v = barra();
  if (!v) return;
  if (animacion* a = v->entrada_elegida()) {
    v->B_play->setChecked(a->en_marcha != 0);
    v->pon_posicion(a->velocidad);
  } else {
    v->B_play->setChecked(false);
    v->pon_posicion(0);
  }
  v->Ed_vel->setText(QString::number(v->TB->value()));
  v->UpDown_vel->setPosition(v->TB->value());
}

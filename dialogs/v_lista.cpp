/*
 * Lists the elements of the current document in numbered rows and highlights in the drawing the
 * one whose row is chosen. llena_lista walks the document's chain of elements and fills the
 * widget's rows together with three vectors (parents' texts, element pointers, numbers) that share
 * the row index, so the four must be rebuilt together. The delegate sends painting back to the
 * window, which reads those vectors. A change of selection reaches marca_elemento, which moves the
 * selected flag from one element to the next and redraws. A stored pointer may outlive its
 * element, so it is looked up in the current document before it is dereferenced.
 */
#include "dialogs/v_lista.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cstring>

#include "drawing/redibujo.h"
#include "drawing/textos_formulas.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/ventanas.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/fuente.h"
#include "platform/ui/dialogo_fuente.h"
#include "platform/ui/fila_elegida.h"

namespace {

// Red sits in the low byte and blue in the third, the reverse of 0xRRGGBB. ListBox1DrawItem
// compares the list's background with these values so that a text is not painted in the very
// colour it stands on.
constexpr int32_t rojo = 0x0000FF, verde = 0x00FF00, azul = 0xFF0000, blanco_fila = 0xFFFFFF, negro = 0;

// Name labels, undefined elements and the insides of macros have no row.
bool listable(const elem* e) { return e->tipo != k_nombre && e->definido == 1 && e->visible != 100; }

// Reads a fixed-size text slot: it stops at the first null, or at `tam` when the text fills the
// slot and leaves no room for one.
std::string ranura(const char* r, size_t tam) { return std::string(r, strnlen(r, tam)); }

// Unlike TV_lista::nombre_o_guion, which returns the label's text as stored, this passes it
// through limpia_nombre. Both give "_" for an element without a label.
std::string nombre_limpio(const elem* e) {
  const nombre* n = etiqueta_de(e);
  return n ? limpia_nombre(n->texto_nombre) : std::string("_");
}

// The rows are painted by the window itself: the delegate only hands it the
// painter, and asks it for the row height.
class filas_lista : public QStyledItemDelegate {
 public:
  // The window is the delegate's parent, so it owns it and outlives it; setItemDelegate takes no
  // ownership, and `v_` is only borrowed.
  explicit filas_lista(TV_lista* v) : QStyledItemDelegate(v), v_(v) {}
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    v_->ListBox1DrawItem(*p, i.row(), o.rect, (o.state & QStyle::State_Selected) != 0);
  }
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override {
    return QSize(o.rect.width(), v_->ListBox1MeasureItem());
  }

 private:
  TV_lista* v_;
};

QToolButton* boton_lista(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QToolButton(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setText(texto);
  b->setFixedSize(24, 24);
  // Clicking a button leaves the keyboard focus where it was, so the arrow keys go on moving
  // through the list.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// A menu caption without its accelerator mark and shortcut column.
QString sin_marcas(QString t) {
  // Example: "&Lista\tCtrl+L" loses everything from the tab on and then its mark, which leaves
  // "Lista".
  const int tab = t.indexOf(QLatin1Char('\t'));
  if (tab >= 0) t.truncate(tab);
  // Only an ampersand not followed by another is removed, so a doubled one, which stands for a
  // literal ampersand, comes down to one: "A&&B" gives "A&B".
  t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return t;
}

}  // namespace

TV_lista::TV_lista(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("V_lista"));
  setModal(true);
  // coloca later resizes with this same width and a height of its own, so the 270 matters beyond
  // the first show while the 300 does not.
  resize(270, 300);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setItemDelegate(new filas_lista(this));
  // Holds because the row height depends on the list's font alone, never on the row; rows of
  // differing heights would need this off.
  ListBox1->setUniformItemSizes(true);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  B_OK = new QPushButton(QStringLiteral("OK"), Panel1);
  B_OK->setObjectName(QStringLiteral("B_OK"));
  B_OK->setFixedWidth(44);
  B_pri = boton_lista(Panel1, "B_pri", QStringLiteral("|<"));
  B_ant = boton_lista(Panel1, "B_ant", QStringLiteral("<"));
  B_sig = boton_lista(Panel1, "B_sig", QStringLiteral(">"));
  B_ult = boton_lista(Panel1, "B_ult", QStringLiteral(">|"));
  B_vertodo = boton_lista(Panel1, "B_vertodo", QStringLiteral("*"));
  B_vertodo->setCheckable(true);
  B_font = boton_lista(Panel1, "B_font", QStringLiteral("A"));
  B_colfon = boton_lista(Panel1, "B_colfon", QStringLiteral("#"));
  auto* fila = new QHBoxLayout(Panel1);
  fila->setContentsMargins(2, 2, 2, 2);
  fila->setSpacing(1);
  for (QWidget* w : std::initializer_list<QWidget*>{B_OK, B_pri, B_ant, B_sig, B_ult, B_vertodo, B_font, B_colfon})
    fila->addWidget(w);
  fila->addStretch();
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  columna->addWidget(ListBox1, 1);
  columna->addWidget(Panel1);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  M_copiar = PopupMenu1->addAction(QString());
  M_copiar->setObjectName(QStringLiteral("M_copiar"));
  aplica_fuente();

  // 1 is the result FormClose looks for to leave the highlighted element selected; any other way
  // out clears it.
  connect(B_OK, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_pri, &QToolButton::clicked, this, [this] { B_priClick(); });
  connect(B_ant, &QToolButton::clicked, this, [this] { B_antClick(); });
  connect(B_sig, &QToolButton::clicked, this, [this] { B_sigClick(); });
  connect(B_ult, &QToolButton::clicked, this, [this] { B_ultClick(); });
  connect(B_vertodo, &QToolButton::clicked, this, [this] { B_vertodoClick(); });
  connect(B_font, &QToolButton::clicked, this, [this] { B_fontClick(); });
  connect(B_colfon, &QToolButton::clicked, this, [this] { B_colfonClick(); });
  connect(M_copiar, &QAction::triggered, this, [this] { M_copiarClick(); });
  // What a selected row does happens when the selection changes, never
  // while the row is painted.
  plataforma::al_elegir_fila(ListBox1, this, [this] { marca_elemento(); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { ListBox1DblClick(); });
  connect(ListBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(p)); });
}

TV_lista::~TV_lista() = default;

// Creates the window on the first call and returns that same one afterwards, so its place and
// settings last between showings. The main window is its parent and destroys it. Without a main
// window the result is null, which callers must allow for.
TV_lista* ventana_lista() {
  if (!ventana_form1()) return nullptr;
  if (!ventana_lista_guardada()) guarda_ventana_lista(new TV_lista(ventana_form1()));
  return static_cast<TV_lista*>(ventana_lista_guardada());
}

// Painting and row height take the font from datos_form1, not from the widget, so the new font
// must be stored there before this is called.
void TV_lista::aplica_fuente() {
  ListBox1->setFont(plataforma::a_qfont(datos_form1->fuente_lista));
  aplica_fondo();
}

void TV_lista::aplica_fondo() {
  // The rows paint their own background; below the last one the view shows
  // its base colour, which is the list's colour too.
  QPalette p = ListBox1->palette();
  p.setColor(QPalette::Base, plataforma::a_qcolor(datos_form1->color_fondo_lista));
  ListBox1->setPalette(p);
  ListBox1->viewport()->update();
}

void TV_lista::setVisible(bool visible) {
  // Placed before it shows: a dialog shown without a place of its own is
  // centred over its owner.
  if (visible && !isVisible() && !colocada_por_usuario) coloca();
  QDialog::setVisible(visible);
}

void TV_lista::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Only the program's own show fills the list: the window system maps it
  // again (its owner restored) with the rows and the highlight as they were.
  if (!e->spontaneous()) FormShow();
}

void TV_lista::FormShow() {
  // Once more now that the frame's size is known.
  if (!colocada_por_usuario) coloca();
  if (ventana_form1()) {
    setWindowTitle(sin_marcas(texto_item("M_lista")));
    M_copiar->setText(sin_marcas(texto_item("M_copiar")));
  }
  aplica_fuente();
  // Only the window's record is dropped. An element left selected by an earlier OK keeps its flag,
  // and the first row chosen now will not deselect it.
  elemento_marcado = nullptr;
  llena_lista();
  selecciona_fila(-1);
}

// Sets the window against the right edge of the drawing area, level with its top and as tall as
// it, but never asks for less than 300. Example: an area from 100 to 700 with its right edge at
// 1200, and a frame 280 wide that adds 30 to the height, give a client height of 570 and a left
// edge of 920.
void TV_lista::coloca() {
  if (!ventana_form1()) return;
  const bordes_vista b = bordes_zona_dibujo();
  const int arriba = b.arriba;
  int alto = b.abajo - arriba;
  if (alto < 300) alto = 300;
  const int ancho = frameGeometry().width();
  const int izquierda = b.derecha - ancho;
  // The resize and move below can call moveEvent and resizeEvent at once; without this flag they
  // would count as the user's and end the automatic placing.
  colocando_ = true;
  // resize takes the size without the frame, whereas move takes the frame's corner, so the frame's
  // share is subtracted here only.
  resize(width(), alto - (frameGeometry().height() - height()));
  move(izquierda, arriba);
  ajusta_a_pantalla(this);
  colocando_ = false;
  // Read back after ajusta_a_pantalla, which may have changed the geometry. The window system can
  // report the placing after the flag is down, and the event handlers recognise such a late report
  // by comparing with this rectangle.
  colocacion_pedida_ = QRect(pos(), size());
}

void TV_lista::moveEvent(QMoveEvent* e) {
  QDialog::moveEvent(e);
  if (!colocando_ && isVisible() && pos() != colocacion_pedida_.topLeft()) lista_movida();
}

void TV_lista::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (!colocando_ && isVisible() && size() != colocacion_pedida_.size()) lista_redimensionada();
}

// Once set, setVisible and FormShow stop calling coloca, so the window reopens where the user left
// it.
void TV_lista::lista_movida() { colocada_por_usuario = 1; }
void TV_lista::lista_redimensionada() { colocada_por_usuario = 1; }

// Rebuilds the rows from the document and leaves none chosen; callers that want a selection
// restore it themselves. Without a document the list stays empty.
void TV_lista::llena_lista() {
  // From clear until addItems the widget and the vectors are out of step, so the list's signals
  // are held back meanwhile.
  const QSignalBlocker sin_avisos(ListBox1);
  ListBox1->clear();
  segundos_textos.clear();
  elementos_filas_.clear();
  numeros_filas_.clear();
  if (!doc_actual) return;
  const bool todos = B_vertodo->isChecked();
  QStringList filas;
  int numero = 0;
  for (elem* e = doc_actual->primero(); e; e = e->sig) {
    if (!listable(e)) continue;
    // The number advances for hidden elements too, so an element has the same number whether or
    // not hidden ones are shown. With the second of three hidden, the rows read 1 and 3, and with
    // B_vertodo down 1, 2 and 3.
    ++numero;
    if (e->visible != 1 && !todos) continue;
    filas.append(plataforma::a_qstring(texto_elemento(e)));
    segundos_textos.push_back(texto_padres(e));
    elementos_filas_.push_back(e);
    numeros_filas_.push_back(numero);
  }
  ListBox1->addItems(filas);
}

// Gives null and number 0 for a negative row, a row past the end, or one whose element has left
// the document.
elem* TV_lista::elemento_de_fila(int fila, int& numero) const {
  numero = 0;
  if (fila < 0 || static_cast<size_t>(fila) >= elementos_filas_.size()) return nullptr;
  elem* e = elementos_filas_[static_cast<size_t>(fila)];
  // Undo swaps the lists and the editor deletes: a row's element is used
  // only while it is still in the document.
  if (!en_documento_actual(e)) return nullptr;
  numero = numeros_filas_[static_cast<size_t>(fila)];
  return e;
}

std::string TV_lista::nombre_o_guion(const elem* e) {
  const nombre* n = e ? etiqueta_de(e) : nullptr;
  return n ? n->texto_nombre : std::string("_");
}

std::string TV_lista::texto_elemento(const elem* e) const {
  // The type indexes a table of descriptions, so it is checked first; an invalid one gives an
  // empty description.
  std::string t = tipo_valido(e->tipo) ? ranura(datos_form1->descripciones_tipo[e->tipo], tam_texto_corto) : std::string();
  if (e->tipo == k_representacion_funcion) {
    // The representation of a function is named by its parent function, not by a label of its own.
    if (e->padre1 && e->padre1->registro == reg_funcion) t += " " + prefijo_funcion(e->padre1);
  } else if (const nombre* n = etiqueta_de(e)) {
    t += " " + limpia_nombre(n->texto_nombre);
  }
  return t;
}

// Builds the second text of a row: names joined by commas, or for a text element its first line.
// `registro` is tested before each cast because it, and not `tipo`, tells which structure the
// element really is.
std::string TV_lista::texto_padres(const elem* e) const {
  std::string r;
  auto anade = [&r](const std::string& s) {
    if (!r.empty()) r += ",";
    r += s;
  };
  switch (e->tipo) {
    case k_poligono:
      if (e->registro == reg_poligono) {
        const poligono* p = como<poligono>(e);
        // The stored count is kept within 0 and the vector's size: 5 with three sides stored gives
        // 3, and -1 gives 0, where a direct cast to size_t would give a huge number. The other
        // counts below are bounded in the same way.
        const size_t n = std::min(static_cast<size_t>(std::max(p->n_lados, 0)), p->lados.size());
        // A side without its first parent still adds "_", so the number of names matches the
        // number of sides; the other lists skip null entries.
        for (size_t i = 0; i < n; ++i) anade(nombre_o_guion(p->lados[i].padre1));
      }
      return r;
    case k_calculo:
    case k_funcion:
      if (e->registro == reg_funcion) {
        const funcion* g = como<funcion>(e);
        const size_t n = std::min(static_cast<size_t>(std::max(g->n_referencias, 0)), g->referencias.size());
        for (size_t i = 0; i < n; ++i)
          if (g->referencias[i]) anade(nombre_limpio(g->referencias[i]));
      }
      return r;
    case k_tabla:
      if (e->registro == reg_tabla) {
        const tabla* t = como<tabla>(e);
        const size_t n = std::min(static_cast<size_t>(std::max(t->n_columnas, 0)), t->columnas.size());
        for (size_t i = 0; i < n; ++i)
          if (t->columnas[i]) anade(nombre_limpio(t->columnas[i]));
      }
      return r;
    case k_conica_5_puntos:
      if (e->registro == reg_conica)
        for (const elem* p : como<conica>(e)->puntos5)
          if (p) anade(nombre_o_guion(p));
      return r;
    case k_boton_ocultar_ver:
      if (e->registro == reg_boton) {
        const boton* b = como<boton>(e);
        const size_t n = std::min(static_cast<size_t>(std::max(b->n_elementos, 0)), b->elementos.size());
        for (size_t i = 0; i < n; ++i)
          if (b->elementos[i]) anade(nombre_limpio(b->elementos[i]));
      }
      return r;
    case k_texto: {
      if (e->registro != reg_texto) return "_";
      const texto* t = como<texto>(e);
      // For a text element `subtipo` bounds the number of lines. Three lines starting with "uno"
      // give "uno...", a single one gives "uno", and none gives "_".
      const size_t n = std::min(static_cast<size_t>(std::max(t->subtipo, 0)), t->lineas.size());
      if (n == 0) return "_";
      return n > 1 ? t->lineas[0] + "..." : t->lineas[0];
    }
    default:
      break;
  }
  // The remaining types use up to three direct parents. Null ones are skipped and unlabelled ones
  // show as "_", so a parent A and one without a label give "A,_".
  for (const elem* p : {e->padre1, e->padre2, e->padre3})
    if (p) anade(nombre_o_guion(p));
  return r;
}

void TV_lista::selecciona_fila(int fila) {
  if (fila >= 0) {
    ListBox1->setCurrentRow(fila);
    return;
  }
  plataforma::sin_fila_elegida(ListBox1);
}

void TV_lista::marca_elemento() {
  int numero;
  elem* e = elemento_de_fila(plataforma::fila_elegida(ListBox1), numero);
  // With no usable row the earlier highlight stays, and choosing the highlighted element again
  // costs no redraw.
  if (!e || e == elemento_marcado) return;
  // The previous element may have been deleted or swapped out by undo, so its flag is written only
  // if the document still holds it.
  if (elemento_marcado && en_documento_actual(elemento_marcado)) elemento_marcado->seleccionado = 0;
  e->seleccionado = 1;
  elemento_marcado = e;
  dibuja_todo(lienzo_dibujo(), nullptr);
  repinta();
}

int TV_lista::ListBox1MeasureItem() const {
  return QFontMetrics(plataforma::a_qfont(datos_form1->fuente_lista)).height();
}

void TV_lista::ListBox1DrawItem(QPainter& p, int fila, const QRect& R, bool seleccionada) const {
  const int32_t fondo = datos_form1->color_fondo_lista;
  // The painter belongs to the view and serves the other rows too, so every return, the early one
  // included, must restore it.
  p.save();
  // The selected row stands on the system's highlight colour, as a list box
  // row does; its text is white there whatever the list's colours.
  p.fillRect(R, seleccionada ? ListBox1->palette().color(QPalette::Active, QPalette::Highlight)
                             : plataforma::a_qcolor(fondo));
  if (fila < 0 || static_cast<size_t>(fila) >= elementos_filas_.size()) {
    p.restore();
    return;
  }
  const QFont f = plataforma::a_qfont(datos_form1->fuente_lista);
  p.setFont(f);
  const QFontMetrics fm(f);
  const elem* e = elementos_filas_[static_cast<size_t>(fila)];
  const QString prefijo = QString::number(numeros_filas_[static_cast<size_t>(fila)]) + QStringLiteral(". ");
  const QString texto = ListBox1->item(fila) ? ListBox1->item(fila)->text() : QString();
  const QString segundo = plataforma::a_qstring(segundos_textos[static_cast<size_t>(fila)]);
  // drawText places text by its baseline, so the ascent is added to the row's top: top 40 and
  // ascent 12 give 52.
  const int base = R.top() + fm.ascent();
  int x = R.left() + 1;
  p.setPen(plataforma::a_qcolor(fondo == rojo ? verde : rojo));
  p.drawText(x, base, prefijo);
  x += fm.horizontalAdvance(prefijo);
  // The parents' text starts two spaces after this row's own text, so it does not line up in a
  // column from row to row.
  const int x2 = x + fm.horizontalAdvance(texto + QStringLiteral("  "));
  // The element is read only for its visibility, and only while it is in the
  // document (a row may outlive its element until the next filling).
  const bool oculto = en_documento_actual(e) && e->visible == 0;
  // The colour for hidden elements covers both texts and wins over the white of a selected row.
  if (oculto) {
    p.setPen(plataforma::a_qcolor(datos_form1->color_ocultos));
    p.drawText(x, base, texto);
    p.drawText(x2, base, segundo);
  } else {
    p.setPen(plataforma::a_qcolor(seleccionada ? blanco_fila : datos_form1->fuente_lista.Color));
    p.drawText(x, base, texto);
    // The parents' text is green, except black on a green background and blue on a white one. The
    // selection does not alter it.
    p.setPen(plataforma::a_qcolor(fondo == verde ? negro : (fondo == blanco_fila ? azul : verde)));
    p.drawText(x2, base, segundo);
  }
  p.restore();
}

void TV_lista::B_priClick() { selecciona_fila(ListBox1->count() > 0 ? 0 : -1); }

void TV_lista::B_antClick() {
  int i = plataforma::fila_elegida(ListBox1) - 1;
  // At the first row, or with none chosen, the result is the first row.
  if (i < 0) i = 0;
  if (ListBox1->count() > 0) selecciona_fila(i);
}

void TV_lista::B_sigClick() {
  int i = plataforma::fila_elegida(ListBox1) + 1;
  // Past the end it stays on the last row; in an empty list the limit is -1, which selecciona_fila
  // takes as no row.
  if (i > ListBox1->count() - 1) i = ListBox1->count() - 1;
  selecciona_fila(i);
}

void TV_lista::B_ultClick() { selecciona_fila(ListBox1->count() - 1); }

void TV_lista::B_vertodoClick() {
  // This pointer is only compared with the new rows' pointers, never dereferenced, so it does no
  // harm if the element is gone.
  const elem* marcado = elemento_marcado;
  llena_lista();
  // The highlighted element keeps its row selected when it still has one.
  int fila = -1;
  for (size_t i = 0; i < elementos_filas_.size(); ++i)
    if (elementos_filas_[i] == marcado) fila = static_cast<int>(i);
  {
    const QSignalBlocker sin_avisos(ListBox1);
    selecciona_fila(fila);
  }
  // Called by hand because the signals were held back. If the highlighted element kept its row, or
  // has none now, this changes nothing.
  marca_elemento();
}

void TV_lista::B_fontClick() {
  plataforma::TFontDialog d(this);
  d.Font = datos_form1->fuente_lista;
  if (!d.Execute()) return;
  datos_form1->fuente_lista = d.Font;
  aplica_fuente();
  // Taken before llena_lista clears the rows. The index still fits afterwards because a new font
  // does not alter which elements are listed or their order.
  const int fila = plataforma::fila_elegida(ListBox1);
  llena_lista();
  const QSignalBlocker sin_avisos(ListBox1);
  selecciona_fila(fila < ListBox1->count() ? fila : -1);
}

void TV_lista::B_colfonClick() {
  QColorDialog d(this);
  d.setOption(QColorDialog::DontUseNativeDialog);
  d.setCurrentColor(plataforma::a_qcolor(datos_form1->color_fondo_lista));
  if (d.exec() != QDialog::Accepted) return;
  // The background affects neither the texts nor the row height, so a repaint is enough and the
  // rows and selection stay.
  datos_form1->color_fondo_lista = plataforma::de_qcolor(d.currentColor());
  aplica_fondo();
}

void TV_lista::ListBox1DblClick() {
  if (!ventana_form1() || !doc_actual) return;
  const int fila = plataforma::fila_elegida(ListBox1);
  int numero;
  elem* e = elemento_de_fila(fila, numero);
  if (!e) return;
  // Counts the whole chain, including labels and other elements without a row, so a change that no
  // row would show is noticed too.
  auto cuenta = [] {
    int n = 0;
    for (const elem* x = doc_actual ? doc_actual->primero() : nullptr; x; x = x->sig) ++n;
    return n;
  };
  const int elementos = cuenta();
  const int pasos = numero_de_pasos();
  const QRect m = marco_ventana_principal();
  // The double click fell on this window and not on the drawing, so the recorded press is moved to
  // the middle of the main window before the editor opens: left 100 and width 800 give x = 500.
  raton_abajo[0] = m.left() + m.width() / 2;
  raton_abajo[1] = m.top() + m.height() / 2;
  orden_editar_elemento(e);
  // The editor may have deleted elements, so from here `e` is not used again and `marcado` serves
  // only for comparison.
  const elem* marcado = elemento_marcado;
  llena_lista();
  const QSignalBlocker sin_avisos(ListBox1);
  // A different number of elements or steps means that the edit altered the document, and the
  // highlight is dropped. When both are equal the selection is restored below.
  if (!doc_actual || cuenta() != elementos || numero_de_pasos() != pasos) {
    // The highlight goes with the selection: an element left selected here
    // would stay selected in the drawing whatever way the window is closed.
    if (elemento_marcado && en_documento_actual(elemento_marcado)) {
      elemento_marcado->seleccionado = 0;
      dibuja_todo(lienzo_dibujo(), nullptr);
      repinta();
    }
    elemento_marcado = nullptr;
    selecciona_fila(-1);
    return;
  }
  // The row that holds the highlighted element is selected again; when the
  // editor hid it (and hidden rows are not shown) no row is selected and the
  // element stays highlighted until the window closes.
  int otra = -1;
  for (size_t i = 0; i < elementos_filas_.size(); ++i)
    if (elementos_filas_[i] == marcado) otra = static_cast<int>(i);
  selecciona_fila(otra);
}

// Copies the rows shown, in order and with their own numbers, each ended by a carriage return. A
// row numbered 3 with text "Recta r" and parents "A,B" becomes "3. Recta r: A,B"; without parents
// the colon is left out.
void TV_lista::M_copiarClick() {
  std::string t;
  for (int i = 0; i < ListBox1->count(); ++i) {
    t += std::to_string(numeros_filas_[static_cast<size_t>(i)]) + ". " + plataforma::de_qstring(ListBox1->item(i)->text());
    const std::string& s = segundos_textos[static_cast<size_t>(i)];
    if (!s.empty()) t += ": " + s;
    t += '\r';
  }
  QApplication::clipboard()->setText(plataforma::a_qstring(t));
}

// QDialog brings OK, Escape and the close button all through here, the last two with result 0, so
// the highlight is settled in one place before the window hides.
void TV_lista::done(int r) {
  FormClose(r);
  QDialog::done(r);
}

void TV_lista::FormClose(int resultado) {
  // After OK the element stays selected in the drawing, and `elemento_marcado` keeps pointing to
  // it until FormShow resets it.
  if (resultado == 1) return;
  if (elemento_marcado && en_documento_actual(elemento_marcado)) {
    elemento_marcado->seleccionado = 0;
    dibuja_todo(lienzo_dibujo(), nullptr);
    repinta();
  }
  elemento_marcado = nullptr;
}

/*
 * Runs the calculator window: an expression typed or put together from buttons is compiled,
 * evaluated, and then either placed in the drawing as a new element or exchanged for the element
 * being re-edited. Enter leads to B_exeClick, which translates the text to infix and then postfix
 * codes and sets resultado_listo; a press on the result field then creates the element and starts
 * dragging it. The pick lists give the letters of the expression their meaning by position, so
 * their order matters. When elemento_editado is set, Enter itself replaces that element.
 */
#include "dialogs/v_calc.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cstring>
#include <vector>

#include "control/controlador.h"
#include "dialogs/avisos.h"
#include "documents/rotulos.h"
#include "kernel/estado.h"
#include "kernel/mensajes.h"
#include "kernel/numeros.h"
#include "drawing/redibujo.h"
#include "drawing/textos_formulas.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/evaluacion.h"
#include "kernel/expresiones.h"
#include "kernel/fabrica.h"
#include "kernel/fuentes.h"
#include "kernel/listas.h"
#include "kernel/numeracion.h"
#include "kernel/unidades.h"
#include "mainwindow/cliente.h"
#include "mainwindow/cursores.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/ventanas.h"
#include "mainwindow/vista_form1.h"
#include "platform/cp1252.h"

// 1 while the result field shows something that can be placed; Ed_resultMouseDown ignores the
// press otherwise. Editing or clearing the expression puts it back to 0.
int resultado_listo = 0;

namespace {

// The calculator's working arrays: what Enter compiles and evaluates.
char texto_calc[cap_codigo + 1] = {};
// Null-terminated; letter i names the pick lista_param_calc[i].
char letras_calc[max_variables_calc + 1] = {};
int32_t codigo_infijo[cap_codigo + 1] = {};
// Working cells of one evaluation: the constants and the values of the picks go in, and the result
// is read from cell 0.
double celdas_calc[cap_celdas] = {};
// The parameters come first, the functions from index n_p on, then a null; hence the size of both
// lists plus one.
elem* referencias_calc[max_variables_calc + max_funciones_calc + 1] = {};

// Checked on Enter against the trimmed text, apart from max_tecleado, which limits what can be
// typed.
constexpr int max_expresion = 100;
// Functions a pick may list: the last slot of lista_func_calc is its end.
constexpr int max_funciones_elegidas = 98;

// The function forms: menu text, the variable letter.
struct forma_funcion {
  const char* menu;
  const char* variable;
};
// The row number is the value of tipo_funcion. Row 0 is the plain calculation, which has no
// variable.
constexpr forma_funcion formas[5] = {
    {"", ""}, {"y=f(x)", "x"}, {"x=f(y)", "y"}, {"r=f(w)", "w"}, {"w=f(r)", "r"}};
// The form of each menu index (-1: the separator).
constexpr int forma_de_indice[5] = {1, 2, -1, 3, 4};

// Values outside 1..4, such as the 0 of a calculation or an odd subtipo, become form 1, so the
// result can index formas.
int forma_valida(int t) { return t >= 1 && t <= 4 ? t : 1; }

// "f(x)=": the menu text without its first two characters, then "=".
std::string prefijo_resultado(int t) { return std::string(formas[forma_valida(t)].menu + 2) + "="; }

// Cuts blanks at both ends only; a text of nothing but blanks gives an empty string.
std::string recorta(const std::string& s) {
  size_t i = 0, j = s.size();
  while (i < j && s[i] == ' ') ++i;
  while (j > i && s[j - 1] == ' ') --j;
  return s.substr(i, j - i);
}

void redibuja_sin_recalcular() {
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();
}

// Drops the entries of a null-terminated array that are not in the current
// document: after an Undo or a switch of document the picks may be stale.
void depura(elem** l, int capacidad) {
  // Compacts in place, keeping the order: a, gone, b becomes a, b, null. When all entries stay,
  // the closing null lands on index capacidad, so the array needs capacidad + 1 slots.
  int j = 0;
  for (int i = 0; i < capacidad && l[i]; ++i)
    if (en_documento_actual(l[i])) l[j++] = l[i];
  l[j] = nullptr;
}

// Moves the marked elements other than O and N, in list order, to the end
// of the list after N, their references to O turned to N.
void mueve_marcados_tras(elem* O, elem* N) {
  // Collected before anything moves: relinking during the walk would bring the moved elements
  // round again at the end of the list.
  std::vector<elem*> mover;
  for (elem* x = doc_actual->primero(); x; x = x->sig)
    if (x != O && x != N && x->marca) mover.push_back(x);
  lista_elem& l = doc_actual->lista_elementos;
  for (elem* x : mover) {
    sustituye_referencia(x, O, N);
    elem* ant = elemento_anterior(x);
    // A null predecessor means x heads the list. With O, x, y, N and both x and y marked, the list
    // ends as O, N, x, y, so the dependants follow the element they now refer to.
    if (ant) ant->sig = x->sig;
    else l.primero = x->sig;
    // When x is already last, the tail has to step back first, or x would be linked to itself
    // below.
    if (l.ultimo == x) l.ultimo = ant;
    x->sig = nullptr;
    l.ultimo->sig = x;
    l.ultimo = x;
  }
}

// The label text of a function: "f(x)=" and the display text of its expression.
std::string rotulo_funcion(const elem* f) { return "f(" + variable_funcion(f) + ")=" + texto_expresion(f); }

}  // namespace

// --- fields ------------------------------------------------------------------------

campo_expresion::campo_expresion(TV_calc* calc, QWidget* parent) : QLineEdit(parent), calc_(calc) {}

void campo_expresion::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      calc_->B_exeClick();
      return;
    case Qt::Key_Escape:
      calc_->close();
      return;
    default:
      break;
  }
  // Typing stops at the limit; what replaces a selection counts only what is
  // left of the text.
  const int queda = static_cast<int>(text().size()) - static_cast<int>(selectedText().size());
  // Paste is done by hand so that a long text is cut to the room left instead of being refused:
  // with room for 10, a text of 15 loses its last 5. Line breaks are removed before counting.
  if (e->matches(QKeySequence::Paste)) {
    QString t = QApplication::clipboard()->text();
    t.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const int cabe = std::max(0, max_tecleado - queda);
    if (t.size() > cabe) t.truncate(cabe);
    if (!t.isEmpty()) insert(t);
    return;
  }
  const QString t = e->text();
  // Keys that print nothing, and those with Ctrl or Alt, pass even at the limit, so deleting,
  // moving and shortcuts go on working in a full field.
  if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
      queda + static_cast<int>(t.size()) > max_tecleado)
    return;
  QLineEdit::keyPressEvent(e);
}

campo_resultado::campo_resultado(TV_calc* calc, QWidget* parent) : QLineEdit(parent), calc_(calc) {
  setReadOnly(true);
  setFocusPolicy(Qt::NoFocus);
}

// The press is not handed to QLineEdit, so it sets no cursor and selects nothing; it only tries to
// place the result.
void campo_resultado::mousePressEvent(QMouseEvent* e) { calc_->Ed_resultMouseDown(e->position().toPoint()); }

// Focus given to the result by other means goes straight back to the expression.
void campo_resultado::focusInEvent(QFocusEvent*) { calc_->Ed_expr->setFocus(); }

// --- the window ------------------------------------------------------------------

TV_calc::TV_calc(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("V_calc"));
  setFixedSize(521, 78);
  QPalette negro;
  negro.setColor(QPalette::Base, Qt::black);

  Ed_expr = new campo_expresion(this, this);
  Ed_expr->setObjectName(QStringLiteral("Ed_expr"));
  QFont fe = Ed_expr->font();
  fe.setPixelSize(19);
  Ed_expr->setFont(fe);
  QPalette pe = negro;
  pe.setColor(QPalette::Text, Qt::white);
  Ed_expr->setPalette(pe);
  Ed_expr->setGeometry(2, 2, 517, 28);

  Ed_result = new campo_resultado(this, this);
  Ed_result->setObjectName(QStringLiteral("Ed_result"));
  QPalette pr = negro;
  pr.setColor(QPalette::Text, Qt::yellow);
  Ed_result->setPalette(pr);
  Ed_result->setGeometry(2, 32, 517, 20);

  struct fila {
    // Address of the member that receives the button, so that one loop creates the buttons and
    // fills the members.
    QPushButton** boton;
    const char* nombre;
    const char* rotulo;
    int tag;  // -1: not an insert button
  };
  // The tag indexes botones and textos_botones and is not the order on screen: B_int has 15 but
  // stands after B_abs with 7. The label is not the inserted text either: B_mul shows "x" and
  // inserts "*".
  const fila filas[] = {
      {&B_vi, "B_vi", "x", 16},      {&B_tipfun, "B_tipfun", "y=f(x)", -1},
      {&B_arc, "B_arc", "arc", -1},  {&B_sen, "B_sen", "sin", 0},
      {&B_cos, "B_cos", "cos", 1},   {&B_tan, "B_tan", "tan", 2},
      {&B_log, "B_log", "log", 3},   {&B_ln, "B_ln", "ln", 4},
      {&B_pot, "B_pot", "^", 5},     {&B_sqr, "B_sqr", "sqr", 6},
      {&B_abs, "B_abs", "abs", 7},   {&B_int, "B_int", "int", 15},
      {&B_mas, "B_mas", "+", 8},     {&B_menos, "B_menos", "-", 9},
      {&B_mul, "B_mul", "x", 10},    {&B_div, "B_div", "/", 11},
      {&B_p_izq, "B_p_izq", "(", 12}, {&B_p_der, "B_p_der", ")", 13},
      {&B_pi, "B_pi", "pi", 14},     {&B_C, "B_C", "C", -1},
      {&B_exe, "B_exe", "=", -1},    {&B_apaga, "B_apaga", "off", -1},
  };
  // The button bar under the fields; the form buttons sit beside the
  // expression instead, shown for functions only.
  int x = 2;
  for (const fila& f : filas) {
    auto* b = new QPushButton(QString::fromLatin1(f.rotulo), this);
    b->setObjectName(QString::fromLatin1(f.nombre));
    // Without focus of their own, the buttons leave the keyboard and the cursor in the expression.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    *f.boton = b;
    if (f.boton == &B_vi) {
      b->setGeometry(2, 2, 38, 28);
    } else if (f.boton == &B_tipfun) {
      b->setGeometry(42, 2, 38, 28);
    } else {
      // The twenty buttons stand 26 apart: the last starts at 2 + 19 * 26 = 496 and ends at 521,
      // the window's full width. Another button needs a wider window.
      b->setGeometry(x, 54, 25, 22);
      x += 26;
    }
    if (f.tag >= 0) {
      b->setProperty("Tag", f.tag);
      botones[f.tag] = b;
      connect(b, &QPushButton::clicked, this, [this, b] { BotClick(b); });
    }
  }
  B_arc->setCheckable(true);

  const char* textos[num_botones] = {"sin(", "cos(", "tan(", "log(", "ln(", "^",  "sqr(", "abs(", "+",
                                     "-",    "*",    "/",    "(",    ")",   "pi", "int(", "x"};
  // Entry 16 is a first value only; muestra_tipo_funcion overwrites it with the variable of the
  // chosen form.
  for (int i = 0; i < num_botones; ++i) std::strncpy(textos_botones[i], textos[i], sizeof textos_botones[i] - 1);

  menu_tipo_funcion = new QMenu(this);
  menu_tipo_funcion->setObjectName(QStringLiteral("menu_tipo_funcion"));
  for (int i = 0; i < 5; ++i) {
    // The separator keeps its slot, matching the -1 in forma_de_indice, so the i captured below
    // indexes both arrays.
    if (i == 2) {
      items_tipo_funcion[i] = menu_tipo_funcion->addSeparator();
      continue;
    }
    items_tipo_funcion[i] = menu_tipo_funcion->addAction(QString::fromLatin1(formas[forma_de_indice[i]].menu));
    items_tipo_funcion[i]->setObjectName(QStringLiteral("items_tipo_funcion%1").arg(i));
    connect(items_tipo_funcion[i], &QAction::triggered, this, [this, i] { elige_tipo_funcion(i); });
  }

  // textChanged also fires for text set by the code, so insertions by button withdraw an old
  // result just as typing does.
  connect(Ed_expr, &QLineEdit::textChanged, this, &TV_calc::Ed_exprChange);
  connect(B_apaga, &QPushButton::clicked, this, &TV_calc::B_apagaClick);
  connect(B_C, &QPushButton::clicked, this, &TV_calc::B_CClick);
  connect(B_exe, &QPushButton::clicked, this, &TV_calc::B_exeClick);
  connect(B_tipfun, &QPushButton::clicked, this, &TV_calc::B_tipfunClick);
  pon_cursor_resultado(false);
}

TV_calc::~TV_calc() {
  ventanas.calculadora_visible = 0;
}

std::string TV_calc::expresion() const { return plataforma::de_qstring(Ed_expr->text()); }
std::string TV_calc::resultado() const { return plataforma::de_qstring(Ed_result->text()); }

// The pointer over the result field shows whether the result can be picked up.
void TV_calc::pon_cursor_resultado(bool listo) {
  Ed_result->setCursor(listo ? cursor_pantalla(cursor_selarr) : QCursor(Qt::ForbiddenCursor));
}

// --- showing and closing ---------------------------------------------------------

void TV_calc::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A show by the window system must not get here: FormShow would wipe the expression through
  // B_CClick.
  if (!e->spontaneous()) FormShow();
}

void TV_calc::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // Comes before the test for spontaneous hides, because the main window needs its editing keys
  // back after either kind.
  if (activa_) FormDeactivate();
  // The window system's hides (the main window minimised) are not the
  // tool's: the calculator comes back as it was, on the same element.
  if (e->spontaneous()) return;
  ventanas.calculadora_visible = 0;
  // A tool command opens the calculator on a new element; only the double
  // click names one to re-edit, after the hide that every tool change makes.
  elemento_editado = nullptr;
}

void TV_calc::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  FormClose();
}

// Closing the window also leaves the tool: the mode returns to modo_mover, provided the main
// window still exists.
void TV_calc::FormClose() {
  if (ventana_form1()) control().cambia_modo(modo_mover);
}

void TV_calc::B_apagaClick() { close(); }

void TV_calc::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TV_calc::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  // A tool window counts as active with its owner too: only this window
  // holding the keyboard takes the main window's editing keys.
  if (QApplication::activeWindow() == this) FormActivate();
  else if (activa_) FormDeactivate();
}

void TV_calc::FormActivate() {
  // Remembers that the main window's editing keys are held off; hideEvent and changeEvent give
  // them back only when it is set.
  activa_ = true;
  teclas_edicion(false);
}

void TV_calc::FormDeactivate() {
  activa_ = false;
  teclas_edicion(true);
}

void coloca_barra_inferior(QWidget* w) {
  if (!ventana_form1() || !w) return;
  const QRect p = marco_ventana_principal();
  const int estado = alto_barra_estado(true);
  const int alto = w->frameGeometry().height(), ancho = w->frameGeometry().width();
  const int top = p.top() + p.height() - alto - estado;
  // Centred on the main window, but at least 8 pixels inside its left edge. With the main window
  // at 100 and 400 wide, a bar of 521 would centre at 40 and is put at 108.
  const int left = std::max(p.left() + 8, p.left() + (p.width() - ancho) / 2);
  w->move(left, top);
  ajusta_a_pantalla(w);
}

void TV_calc::FormShow() {
  ventanas.calculadora_visible = 1;
  // The window outlives a change of language: its caption follows it here.
  B_apaga->setText(rotulo_control(rotulo_apagar, "off"));
  const int m = datos_form1->modo;
  if (m == modo_funcion) {
    B_vi->show();
    B_tipfun->show();
    // The two form buttons take 80 pixels on the left: 517 - 80 = 437, and the right edge stays at
    // 519.
    Ed_expr->setGeometry(82, 2, 437, 28);
    tipo_funcion = 1;
    muestra_tipo_funcion();
  } else {
    B_vi->hide();
    B_tipfun->hide();
    Ed_expr->setGeometry(2, 2, 517, 28);
    tipo_funcion = 0;
  }
  Ed_expr->setFocus();
  activateWindow();
  if (modo_valido(m)) setWindowTitle(plataforma::a_qstring(datos_form1->textos_modo[m]));
  coloca_barra_inferior(this);
  // Drops the text and picks of the last use. It has to run before carga_editado, which fills them
  // again.
  B_CClick();
  // The element named for re-editing may have left the document since; the calculator then opens
  // empty, for a new one.
  if (elemento_editado && !en_documento_actual(elemento_editado)) elemento_editado = nullptr;
  if (elemento_editado) carga_editado(elemento_editado);
}

void TV_calc::carga_editado(elem* O) {
  funcion* f = como<funcion>(O);
  if (O->tipo == k_calculo) {
    tipo_funcion = 0;
  } else {
    // The form is set before the lists and the text are filled, because muestra_tipo_funcion ends
    // in B_CClick, which empties them.
    tipo_funcion = forma_valida(O->subtipo);
    muestra_tipo_funcion();
  }
  // An element read from a file may name more references than the lists
  // hold: the surplus is left out, and its letters then fail to compile.
  const int nrefs = std::clamp(f->n_referencias, 0, static_cast<int>(f->referencias.size()));
  // The first n_p references are the parameters and the rest the functions: with 2 variables and 5
  // references, 0 and 1 go to one list and 2 to 4 to the other.
  const int n_p = std::clamp(f->n_variables, 0, nrefs);
  int k = 0;
  for (int i = 0; i < n_p && k < max_variables_calc; ++i)
    if (f->referencias[static_cast<size_t>(i)]) lista_param_calc[k++] = f->referencias[static_cast<size_t>(i)];
  lista_param_calc[k] = nullptr;
  k = 0;
  for (int i = n_p; i < nrefs && k < max_funciones_elegidas; ++i)
    if (f->referencias[static_cast<size_t>(i)]) lista_func_calc[k++] = f->referencias[static_cast<size_t>(i)];
  lista_func_calc[k] = nullptr;
  redibuja_sin_recalcular();
  Ed_expr->setText(plataforma::a_qstring(f->expresion));
  Ed_expr->setCursorPosition(static_cast<int>(Ed_expr->text().size()));
  borra_marcas();
  // The edited element and its descendants are marked from here on; reemplaza_editado sets the
  // marks again before relying on them.
  O->marca = 1;
  marca_descendientes(O);
}

// --- building the expression -------------------------------------------------------

void TV_calc::inserta_en_expresion(const std::string& t) {
  const std::string viejo = expresion();
  // The field's cursor position serves as an index into the byte string, which holds as long as
  // de_qstring gives one byte per character.
  const int p = std::clamp(Ed_expr->cursorPosition(), 0, static_cast<int>(viejo.size()));
  // A text ending in "(" brings its ")" along at the end of the expression or before another ")".
  // "sin(" after "2*" gives "2*sin()" with the cursor at 2 + 4 = 6, between the parentheses;
  // before a digit only "sin(" goes in.
  std::string ins = t;
  if (!t.empty() && t.back() == '(' && (p == static_cast<int>(viejo.size()) || viejo[static_cast<size_t>(p)] == ')'))
    ins += ")";
  std::string nuevo = viejo;
  subcadena(nuevo, ins, p);
  Ed_expr->setText(plataforma::a_qstring(nuevo));
  Ed_expr->setCursorPosition(p + static_cast<int>(t.size()));
  Ed_expr->setFocus();
}

void TV_calc::BotClick(QPushButton* boton) {
  const int tag = boton->property("Tag").toInt();
  if (tag < 0 || tag >= num_botones) return;
  std::string t(textos_botones[tag], strnlen(textos_botones[tag], sizeof textos_botones[tag]));
  // arc works once: "sin(" becomes "asin(" and the button comes up again. Buttons other than these
  // three leave it pressed.
  if (B_arc->isChecked() && (boton == B_sen || boton == B_cos || boton == B_tan)) {
    B_arc->setChecked(false);
    t = "a" + t;
  }
  inserta_en_expresion(t);
}

void TV_calc::B_CClick() {
  lista_param_calc[0] = nullptr;
  lista_func_calc[0] = nullptr;
  // Reset here as well as in Ed_exprChange, since clearing a field that is already empty sends no
  // textChanged.
  resultado_listo = 0;
  pon_cursor_resultado(false);
  Ed_expr->setFocus();
  Ed_expr->clear();
  Ed_result->clear();
  redibuja_sin_recalcular();
}

void TV_calc::Ed_exprChange() {
  texto_ed_expr = expresion();
  resultado_listo = 0;
  pon_cursor_resultado(false);
  Ed_result->clear();
}

void TV_calc::B_tipfunClick() {
  // popup returns at once; the choice arrives later in elige_tipo_funcion.
  menu_tipo_funcion->popup(mapToGlobal(QPoint(B_tipfun->x(), B_tipfun->y())));
}

void TV_calc::elige_tipo_funcion(int indice) {
  if (indice < 0 || indice > 4 || forma_de_indice[indice] < 0) return;
  tipo_funcion = forma_de_indice[indice];
  muestra_tipo_funcion();
}

void TV_calc::muestra_tipo_funcion() {
  const int t = forma_valida(tipo_funcion);
  B_tipfun->setText(QString::fromLatin1(formas[t].menu));
  B_vi->setText(QString::fromLatin1(formas[t].variable));
  // 16 is the tag of B_vi, so the button inserts the letter it shows.
  std::strncpy(textos_botones[16], formas[t].variable, sizeof textos_botones[16] - 1);
  // A new form starts from an empty expression and no picks, as the old text was written for
  // another variable.
  B_CClick();
}

// --- compiling and evaluating --------------------------------------------------------

void TV_calc::muestra_error_calc(int mensaje) {
  // Only an invalid expression clears the result field here; the message for a long one leaves it
  // alone.
  if (mensaje == msj_expresion_no_valida) Ed_result->clear();
  aviso_orva(this, datos_form1->mensaje(mensaje), QMessageBox::Warning);
  activateWindow();
  Ed_expr->setFocus();
}

void TV_calc::B_exeClick() {
  const std::string e = recorta(expresion());
  // Setting the trimmed text runs Ed_exprChange, which withdraws the result, so it has to happen
  // before the new one is worked out.
  if (e != expresion()) Ed_expr->setText(plataforma::a_qstring(e));
  if (static_cast<int>(e.size()) > max_expresion) {
    muestra_error_calc(msj_expresion_larga);
    return;
  }
  if (e.empty()) {
    Ed_result->clear();
    return;
  }
  if (elemento_editado && !en_documento_actual(elemento_editado)) elemento_editado = nullptr;
  // The lists are cleaned before the letters are given out, since n_p and n_f must count only what
  // is left.
  depura(lista_param_calc, max_variables_calc);
  depura(lista_func_calc, max_funciones_calc);

  std::string t = e;
  quita_espacios(t);
  a_mayusculas(t);
  std::memset(texto_calc, 0, sizeof texto_calc);
  const int n_p = long_lista(lista_param_calc), n_f = long_lista(lista_func_calc);
  // Only as many letters as there are parameters are copied: with two picks, traduce_expresion is
  // given just the first two.
  std::memcpy(letras_calc, letras_parametro, static_cast<size_t>(n_p));
  letras_calc[n_p] = '\0';
  // A text the kernel cannot hold is refused the way it refuses it.
  const bool cabe = t.size() < sizeof texto_calc;
  if (cabe) std::memcpy(texto_calc, t.data(), t.size());
  // Each stage reads what the one before wrote, so the order is fixed and the first failure ends
  // the chain.
  if (!cabe || !traduce_expresion(texto_calc, letras_calc, n_f, codigo_infijo, tipo_funcion) ||
      !a_postfija(codigo_infijo, codigo_postfijo) || !valida_postfija(codigo_postfijo)) {
    muestra_error_calc(msj_expresion_no_valida);
    resultado_listo = 0;
    pon_cursor_resultado(false);
    return;
  }
  const int modo = datos_form1->modo;
  // Type 0 is evaluated now; the function forms are only compiled, as their variable has no value
  // yet.
  if (tipo_funcion == 0) {
    std::fill(std::begin(celdas_calc), std::end(celdas_calc), 0.0);
    int valido = llena_constantes(texto_calc, n_p + n_f, celdas_calc) >= 0;
    valido = valido && copia_valores_referencias(lista_param_calc, n_p, celdas_calc);
    if (valido) {
      for (int i = 0; i < n_p; ++i) referencias_calc[i] = lista_param_calc[i];
      for (int j = 0; j < n_f; ++j) referencias_calc[n_p + j] = lista_func_calc[j];
      referencias_calc[n_p + n_f] = nullptr;
      // evalua reports success with -1, unlike the calls above; the value is then in
      // celdas_calc[0].
      valido = evalua(codigo_postfijo, celdas_calc, 0.0, n_p, referencias_calc) == -1;
    }
    if (valido) {
      resultado_listo = 1;
      pon_cursor_resultado(true);
      valor_resultado = celdas_calc[0];
      Ed_result->setText(plataforma::a_qstring(texto_fijo(valor_resultado, 4)));
    } else if (modo == modo_parametro) {
      resultado_listo = 0;
      pon_cursor_resultado(false);
      muestra_error_calc(msj_expresion_no_valida);
      return;
    } else {
      // The expression compiled but has no value at present. Outside modo_parametro that is still
      // a result: the message takes the place of the number and can be placed.
      resultado_listo = 1;
      pon_cursor_resultado(true);
      Ed_result->setText(plataforma::a_qstring(datos_form1->mensaje(msj_no_existente)));
    }
  } else {
    resultado_listo = 1;
    pon_cursor_resultado(true);
    // The text itself is shown behind the form's prefix: for form 1, "x^2" gives "f(x)=x^2".
    Ed_result->setText(plataforma::a_qstring(prefijo_resultado(tipo_funcion) + e));
  }
  // Reached only with an accepted expression, since the failures above return early. Re-editing
  // needs no press on the result.
  if (elemento_editado) reemplaza_editado(elemento_editado);
}

// --- placing and replacing --------------------------------------------------------------

void TV_calc::Ed_resultMouseDown(QPoint local) {
  if (resultado_listo != 1 || !ventana_form1() || !doc_actual || !elem_nuevo) return;
  const int modo = datos_form1->modo;
  if (modo != modo_calcular && modo != modo_parametro && modo != modo_funcion) return;
  depura(lista_param_calc, max_variables_calc);
  depura(lista_func_calc, max_funciones_calc);
  std::string t = modo == modo_funcion ? expresion() : resultado();
  // The press is in the result field's coordinates; it is carried over to the drawing's, where the
  // drag will start.
  const QPoint c = pantalla_a_vista(Ed_result->mapToGlobal(local));
  raton_abajo[0] = c.x();
  raton_abajo[1] = c.y();
  const punto W = a_mundo(raton_abajo[0], raton_abajo[1]);

  elem_nuevo->tipo = modo == modo_calcular ? k_calculo : modo == modo_parametro ? k_parametro : k_funcion;
  texto_ed_expr = expresion();
  elem* e = crea_elemento(elem_nuevo);
  if (!e) return;
  elem_bajo_cursor[0] = e;
  elem_bajo_cursor[1] = nullptr;
  if (modo == modo_funcion) {
    // A function also gets a name element as its label. elem_nuevo describes both, so its type and
    // parent are set anew once the function exists.
    elem_nuevo->tipo = k_nombre;
    elem_nuevo->padre1 = e;
    elem* n = crea_elemento(elem_nuevo);
    if (n && n->registro == reg_nombre) {
      como<nombre>(n)->texto_nombre = rotulo_funcion(e);
      t = como<nombre>(n)->texto_nombre;
    }
  }
  plataforma::TCanvas* l = bitmap_dibujo->Canvas();
  // The font has to be set before measuring. A text 60 wide and 16 high, pressed at W = (300,
  // 200), gives x2 = 270 and y2 = 208.
  l->Font = datos_form1->fuente_numeros;
  e->x2 = W.x - l->TextWidth(t) / 2;
  e->y2 = W.y + l->TextHeight(t) / 2;

  recalcula_y_dibuja(l, nullptr, 0);
  control().cambia_modo(modo_mover);
  // Set again after the change of mode, so that the drag starts on the new element whatever that
  // change did to the entries.
  elem_bajo_cursor[0] = e;
  elem_bajo_cursor[1] = nullptr;
  num_bajo_cursor = 1;
  empieza_arrastre_ventana();
  // The press began on this window, which is gone now: the drawing area
  // takes the mouse so that the drag goes on there until the release.
  area_dibujo()->grabMouse();
  area_dibujo()->installEventFilter(this);
}

bool TV_calc::eventFilter(QObject* o, QEvent* e) {
  QWidget* area = area_dibujo();
  // The first release ends the loan of the mouse: the filter removes itself, and the grab is
  // released only if the area still holds it. The event is passed on, so the area handles the
  // release too.
  if (area && o == area && e->type() == QEvent::MouseButtonRelease) {
    area->removeEventFilter(this);
    if (QWidget::mouseGrabber() == area) area->releaseMouse();
  }
  return QWidget::eventFilter(o, e);
}

// Builds N from the present text, gives it the place and look of O, moves the dependants over to
// it and only then deletes O. If N cannot be created, O stays as it was.
void TV_calc::reemplaza_editado(elem* O) {
  elem_nuevo->tipo = O->tipo;
  texto_ed_expr = expresion();
  elem* N = crea_elemento(elem_nuevo);
  if (!N) return;
  N->subtipo = tipo_funcion;
  N->x2 = O->x2;
  N->y2 = O->y2;
  N->visible = O->visible;
  N->color = O->color;
  N->colorpar = O->colorpar;
  N->modo_colorpar = O->modo_colorpar;
  N->etiqueta = O->etiqueta;
  N->decimales = O->decimales;
  N->subtipo3 = O->subtipo3;
  // The contents of the font are copied, so N and O keep separate font objects.
  if (N->fuente && O->fuente) copia_tFont(*N->fuente, *O->fuente);

  // The dependants are marked afresh: whatever ran since the window opened
  // may have used the marks.
  borra_marcas();
  O->marca = 1;
  marca_descendientes(O);
  // Has to run before O is deleted, while the marks still tell its dependants and their references
  // can be turned to N.
  mueve_marcados_tras(O, N);
  // O gives up its label before it is deleted, so that the label is not tied to it then; N becomes
  // the label's parent afterwards.
  elem* rotulo = O->etiqueta;
  O->etiqueta = nullptr;
  elimina_elemento(O);
  if (rotulo) {
    rotulo->padre1 = N;
    N->etiqueta = rotulo;
  }
  // Editing goes on with N, so another Enter replaces N in turn.
  elemento_editado = N;
  borra_marcas();
  N->marca = 1;
  marca_descendientes(N);
  if (N->tipo == k_calculo && como<funcion>(N)->n_variables > 0) {
    // The subtipo3 copied from O belonged to the old expression; with variables it is worked out
    // again before the dependants are updated.
    N->subtipo3 = dimension_medida(N);
    actualiza_dimensiones(N);
  }
  // The label carried over still shows the old expression, so a function's name is rewritten
  // before the drawing is refreshed.
  if (N->tipo == k_funcion && rotulo && rotulo->registro == reg_nombre)
    como<nombre>(rotulo)->texto_nombre = rotulo_funcion(N);
  recalcula_dibuja_y_repinta(0);
}

/*
 * Runs the modal dialog that manages the macro slots of doc_actual, a run of records that ends at
 * the first slot whose lista is null. Defining a macro takes several openings: elige sets a pick
 * mode and closes the dialog, and at the next showing FormShow reads that mode and moves the picks
 * from lista_excluidos into lista_iniciales or lista_finales. B_compClick then builds the macro
 * from both lists and drops them. New macros, whether built, loaded or copied, end in
 * refresca_macros, which selects the last row. The description travels from Memo1 back to its
 * record when the memo loses focus, on applying, on saving and on closing.
 */
#include "dialogs/maccon.h"

#include <QEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShowEvent>
#include <cstring>
#include <vector>

#include "control/controlador.h"
#include "dialogs/dialogos_fichero.h"
#include "documents/ajustes.h"
#include "dialogs/avisos.h"
#include "mainwindow/ayuda.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "documents/ficheros.h"
#include "mainwindow/registro.h"
#include "drawing/redibujo.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/listas.h"
#include "kernel/macros.h"
#include "kernel/memoria.h"
#include "kernel/mensajes.h"
#include "mainwindow/ventana_principal.h"
#include "platform/cp1252.h"
#include "platform/rutas.h"
#include "platform/ui/fila_elegida.h"

TMacCon* MacCon = nullptr;

namespace {

// The input boxes and the name warning carry the program's title.
const QString titulo_programa = QStringLiteral("ORVA");

QString texto_msg(int n) { return plataforma::a_qstring(datos_form1->mensaje(n)); }

// An empty string counts as blank too, since nothing but spaces is found in it; a tab does not.
bool en_blanco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Used slots are contiguous, so the count stops at the first null lista or at max_macros. A null
// document has 0 macros, which lets callers pass doc_actual untested.
int cuenta_macros(const Documento_orva* d) {
  int n = 0;
  while (d && n < max_macros && d->macros[n].lista) ++n;
  return n;
}

// The name typed in an input box (Windows-1252); false on Cancel.
bool pide_nombre(QWidget* dueno, const std::string& inicial, std::string& nombre) {
  QInputDialog caja(dueno);
  caja.setWindowTitle(titulo_programa);
  caja.setLabelText(texto_msg(msj_nombre_macro));
  caja.setTextValue(plataforma::a_qstring(inicial));
  caja.setInputMode(QInputDialog::TextInput);
  // A name longer than a string on file holds would be cut on saving.
  if (auto* campo = caja.findChild<QLineEdit*>()) campo->setMaxLength(static_cast<int>(max_cadena_fichero));
  // On Cancel nombre stays as the caller left it; B_compClick relies on this and tests the name
  // instead of the result.
  if (caja.exec() != QDialog::Accepted) return false;
  nombre = plataforma::de_qstring(caja.textValue());
  return true;
}

// Picks kept between the dialog's visits point into the document as it was:
// an undo or a switch of document since then leaves some of them stale.
void depura(elem** lista) {
  if (!lista) return;
  // The list is compacted in place, keeping its order: j never gets ahead of i, so [a, stale, c]
  // becomes [a, c] in the same array.
  int j = 0;
  for (int i = 0; lista[i]; ++i)
    if (en_documento_actual(lista[i])) lista[j++] = lista[i];
  lista[j] = nullptr;
}

// The caller owns the new array and frees it with delete[]. The extra place holds the closing
// null, so an empty source still gives a valid list of no elements.
elem** copia_lista(elem* const* origen) {
  const int n = long_lista(origen, cap_excluidos);
  auto** l = new elem*[static_cast<size_t>(n) + 1];
  for (int i = 0; i < n; ++i) l[i] = origen[i];
  l[n] = nullptr;
  return l;
}

// A list not yet taken (null) and one that depura has emptied down to its closing null are treated
// alike.
bool vacia(elem* const* l) { return !l || !l[0]; }

// Marks what the initial picks build: the picks and their defining points
// go into lista_excluidos, which completa_macro uses as work space.
void marca_construibles(elem* const* iniciales) {
  int i = 0;
  // A null iniciales leaves an empty work list. When the loop stops at cap_excluidos the null goes
  // in at that index, so lista_excluidos needs room for cap_excluidos + 1 pointers. Whatever
  // lista_excluidos held before is lost: callers copy their picks out first.
  for (; iniciales && iniciales[i] && i < cap_excluidos; ++i) lista_excluidos[i] = iniciales[i];
  lista_excluidos[i] = nullptr;
  anade_puntos_definidores(lista_excluidos, cap_excluidos);
  completa_macro(lista_excluidos, cap_excluidos);
}

// The stored image is redrawn before the repaint, and is skipped while there is no bitmap; the
// repaint is asked for in either case.
void repinta_principal() {
  if (bitmap_dibujo) dibuja_todo(bitmap_dibujo->Canvas(), nullptr);
  repinta();
}

}  // namespace

std::string nombre_fichero_macro(const std::string& nombre) {
  std::string s = nombre;
  for (char& c : s) {
    // Taken as unsigned because accented Windows-1252 letters lie above 0x7F: as signed chars they
    // would be negative, pass the < 0x20 test and turn into '_'. "a/b" gives "a_b.MAC".
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) c = '_';
  }
  return s + ".MAC";
}

// Each document passed over takes its macro count off the tag. With two other documents of 3 and 2
// macros, tag 4 becomes 1 in the second and returns its macros[1]; tag 5 runs off the end and
// gives null. The order and the skipping of doc_actual must match the numbering in menu_carga.
macro* busca_macro_doc(int tag) {
  if (tag < 0) return nullptr;
  for (int i = 0; i < max_documentos && documentos[i]; ++i) {
    Documento_orva* d = documentos[i];
    if (d == doc_actual) continue;
    const int n = cuenta_macros(d);
    if (tag < n) return &d->macros[tag];
    tag -= n;
  }
  return nullptr;
}

// destino.lista is overwritten without being freed, hence the need for an empty slot. Elements are
// appended at the tail, so the copy keeps the order of the source; one that duplica_elemento does
// not copy is left out and the chain closes over the gap.
void copia_macro(const macro& origen, macro& destino) {
  elem* cabeza = nullptr;
  elem* cola = nullptr;
  for (const elem* e = origen.lista; e; e = e->sig) {
    elem* c = duplica_elemento(e);
    if (!c) continue;
    // The copy must not go on into the source's chain: the last one copied has to end the new
    // list.
    c->sig = nullptr;
    if (cola) cola->sig = c;
    else cabeza = c;
    cola = c;
  }
  destino.lista = cabeza;
  destino.version = origen.version;
  destino.n_iniciales = origen.n_iniciales;
  destino.clases = origen.clases;
  destino.nombre_macro = origen.nombre_macro;
  destino.n_lineas = origen.n_lineas;
  destino.lineas_macro = origen.lineas_macro;
}

TMacCon::TMacCon(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("MacCon"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(492, 409);
  setModal(true);
  setWindowTitle(QStringLiteral("Macros"));

  const auto boton = [this](const char* nombre, const QString& t, int x, int y, int w, int h) {
    auto* b = new QPushButton(t, this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(x, y, w, h);
    // Qt makes the push buttons of a dialog auto-default, so that the focused one would take
    // Enter. With that off, Enter goes to B_activar, the default set below.
    b->setAutoDefault(false);
    return b;
  };
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(8, 8, 300, 200);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 216, 300, 144);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  for (QWidget* w : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(Memo1)}) {
    QPalette p = w->palette();
    // Set without a colour group, the colour covers the disabled state as well, so the description
    // stays readable when muestra_macro disables the memo.
    p.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    w->setPalette(p);
  }

  B_carmac = boton("B_carmac", QStringLiteral("Cargar macros"), 320, 8, 164, 28);
  B_guarmac = boton("B_guarmac", QStringLiteral("Guardar macro"), 320, 42, 164, 28);
  B_eliminar = boton("B_eliminar", QStringLiteral("Eliminar macro"), 320, 76, 164, 28);
  B_nombre = boton("B_nombre", QStringLiteral("Cambiar Nombre"), 320, 110, 164, 28);
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::StyledPanel);
  Bevel1->setGeometry(316, 156, 172, 132);
  Label1 = new QLabel(QStringLiteral(" Nueva Macro: "), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(324, 148, 150, 16);
  Label1->setAutoFillBackground(true);
  B_eini = boton("B_eini", QStringLiteral("Elementos Iniciales"), 324, 172, 156, 28);
  B_efin = boton("B_efin", QStringLiteral("Elementos Finales"), 324, 210, 156, 28);
  B_comp = boton("B_comp", QStringLiteral("Completar Macro"), 324, 248, 156, 28);
  B_activar = boton("B_activar", QStringLiteral("OK"), 8, 370, 120, 30);
  B_activar->setDefault(true);
  B_no = boton("B_no", QStringLiteral("OK"), 188, 370, 120, 30);
  B_ayuda = boton("B_ayuda", QStringLiteral("?"), 320, 370, 164, 30);

  // The captions given above are placeholders: these replace them with the texts of the message
  // table. B_no and B_ayuda keep theirs.
  B_activar->setText(texto_msg(msj_aplicar));
  B_carmac->setText(texto_msg(msj_cargar_macros));
  B_guarmac->setText(texto_msg(msj_guardar_macro));
  B_eliminar->setText(texto_msg(msj_eliminar_macro));
  B_nombre->setText(texto_msg(msj_renombrar));
  B_eini->setText(texto_msg(msj_elementos_iniciales));
  B_efin->setText(texto_msg(msj_elementos_finales));
  B_comp->setText(texto_msg(msj_completar_macro));
  Label1->setText(texto_msg(msj_nueva_macro));

  connect(B_eini, &QPushButton::clicked, this, &TMacCon::B_einiClick);
  connect(B_efin, &QPushButton::clicked, this, &TMacCon::B_efinClick);
  connect(B_comp, &QPushButton::clicked, this, &TMacCon::B_compClick);
  connect(B_activar, &QPushButton::clicked, this, &TMacCon::B_activarClick);
  connect(B_guarmac, &QPushButton::clicked, this, &TMacCon::B_guarmacClick);
  connect(B_carmac, &QPushButton::clicked, this, &TMacCon::B_carmacClick);
  connect(B_nombre, &QPushButton::clicked, this, &TMacCon::B_nombreClick);
  connect(B_eliminar, &QPushButton::clicked, this, &TMacCon::B_eliminarClick);
  connect(B_no, &QPushButton::clicked, this, &TMacCon::B_noClick);
  connect(B_ayuda, &QPushButton::clicked, this, &TMacCon::B_ayudaClick);
  plataforma::al_elegir_fila(ListBox1, this, [this] { ListBox1Click(); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { activa_macro(); });
  // Mouse presses on a list widget are delivered to its viewport, so a filter on ListBox1 itself
  // would miss them. Focus events do reach Memo1 directly.
  ListBox1->viewport()->installEventFilter(this);
  Memo1->installEventFilter(this);
}

void TMacCon::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, as when a minimised window is restored.
  // Running FormShow for those would take the contents of lista_excluidos as picks a second time.
  if (!e->spontaneous()) FormShow();
}

bool TMacCon::eventFilter(QObject* o, QEvent* e) {
  if (o == ListBox1->viewport() && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    // The right button renames the macro already selected, not the row under the pointer:
    // returning true keeps the press from the list, so the selection does not move.
    renombra_macro();
    return true;
  }
  // Memo1Exit stores into the row selected at that moment, so the text has to be kept on losing
  // the focus, and the event then goes on to its normal handling.
  if (o == Memo1 && e->type() == QEvent::FocusOut) Memo1Exit();
  return QDialog::eventFilter(o, e);
}

// The selected macro's slot, or -1. A row at or past the macro count also gives -1, so a list out
// of step with the document cannot lead to an unused slot. A result of 0 or more implies that
// doc_actual is not null, which the callers count on.
int TMacCon::fila() const {
  const int r = plataforma::fila_elegida(ListBox1);
  return r < cuenta_macros(doc_actual) ? r : -1;
}

void TMacCon::llena_lista_macros() {
  const int antes = plataforma::fila_elegida(ListBox1);
  // Rebuilding must not look like a choice by the user, so the list's signals are held back.
  // Callers that need the memo and buttons brought up to date call muestra_macro themselves.
  const QSignalBlocker bloqueo(ListBox1);
  ListBox1->clear();
  const int n = cuenta_macros(doc_actual);
  for (int k = 0; k < n; ++k) ListBox1->addItem(plataforma::a_qstring(doc_actual->macros[k].nombre_macro));
  // The selection is kept by position, not by name: after a deletion the same row number stands
  // for the macro that moved up.
  if (antes >= 0 && antes < n) ListBox1->setCurrentRow(antes);
  else plataforma::sin_fila_elegida(ListBox1);
}

void TMacCon::pon_lineas(const macro& m) {
  QStringList l;
  // The smaller of the count and the lines really present is shown, a negative count being taken
  // as 0: with 5 strings and n_lineas 3, three lines appear.
  const size_t n = std::min(m.lineas_macro.size(), static_cast<size_t>(m.n_lineas < 0 ? 0 : m.n_lineas));
  for (size_t i = 0; i < n; ++i) l << plataforma::a_qstring(m.lineas_macro[i]);
  Memo1->setPlainText(l.join(QLatin1Char('\n')));
  // Memo1Exit takes the modified flag as a sign of typing by the user, so text put in by the code
  // has to leave it off.
  Memo1->document()->setModified(false);
}

void TMacCon::muestra_macro() {
  const int k = fila();
  for (QWidget* w : {static_cast<QWidget*>(B_guarmac), static_cast<QWidget*>(B_eliminar),
                     static_cast<QWidget*>(B_nombre), static_cast<QWidget*>(B_activar),
                     static_cast<QWidget*>(Memo1)})
    w->setEnabled(k >= 0);
  // With no macro selected the memo is disabled but its text stays; B_eliminarClick clears it
  // itself when the last macro goes.
  if (k < 0) return;
  Memo1->clear();
  pon_lineas(doc_actual->macros[k]);
}

void TMacCon::guarda_descripcion(macro& m) {
  const QString t = Memo1->toPlainText();
  m.lineas_macro.clear();
  m.n_lineas = 0;
  // An empty memo is stored as no lines at all; splitting an empty text would give one empty line.
  if (!t.isEmpty()) {
    // The count is a 16-bit field in the file: a longer memo keeps what fits.
    // A line longer than a string on file holds goes on in the next lines.
    const QStringList l = t.split(QLatin1Char('\n'));
    const qsizetype maximo = static_cast<qsizetype>(max_cadena_fichero);
    for (const QString& s : l) {
      qsizetype i = 0;
      // The body runs at least once, so an empty line is stored as an empty string and keeps its
      // place. A line of maximo + 10 characters becomes two, of maximo and of 10. The break at the
      // limit leaves just this inner loop, but the lines that follow stop at the same test.
      do {
        if (m.lineas_macro.size() >= 32767) break;
        m.lineas_macro.push_back(plataforma::de_qstring(s.mid(i, maximo)));
        i += maximo;
      } while (i < s.size());
    }
    m.n_lineas = static_cast<int16_t>(m.lineas_macro.size());
  }
  Memo1->document()->setModified(false);
}

void TMacCon::Memo1Exit() {
  const int k = fila();
  // Without a change in the memo nothing is written, so merely passing through it does not mark
  // the document as modified. Since storing clears the flag, a second call, as from done after the
  // focus was lost, does nothing.
  if (k < 0 || !Memo1->document()->isModified() || !doc_actual) return;
  guarda_descripcion(doc_actual->macros[k]);
  doc_actual->modificado = 1;
}

void TMacCon::FormShow() {
  // The kept lists are purged before anything reads them: toma_iniciales looks into the elements
  // of lista_finales, and a stale pointer there would be followed.
  depura(lista_iniciales);
  depura(lista_finales);
  llena_lista_macros();
  muestra_macro();
  B_no->setFocus();
  setWindowTitle(texto_msg(msj_macros) + QStringLiteral(" - ") + QString::fromStdString(nombre_documento(doc_actual)));
  // The tool mode tells which pick the dialog is coming back from, and lista_excluidos holds what
  // was picked. In other modes the lists stay as they were.
  const int modo = datos_form1->modo;
  if (modo == modo_macro_iniciales) {
    B_eini->setEnabled(true);
    // Read before toma_iniciales, which refills lista_excluidos with the whole construction:
    // afterwards its first entry no longer tells about the user's picks.
    B_efin->setEnabled(lista_excluidos[0] != nullptr);
    toma_iniciales();
  } else if (modo == modo_macro_finales) {
    B_eini->setEnabled(true);
    B_efin->setEnabled(true);
    toma_finales();
  } else {
    // Picking initial elements is offered once the document has at least two elements.
    B_eini->setEnabled(doc_actual && doc_actual->primero() && doc_actual->primero()->sig);
    B_efin->setEnabled(false);
  }
  // Comes last because the takes above can fill either list, or empty lista_finales.
  B_comp->setEnabled(!vacia(lista_iniciales) && !vacia(lista_finales));
}

void TMacCon::toma_iniciales() {
  delete[] lista_iniciales;
  // The picks are copied out first, because marca_construibles uses lista_excluidos as its work
  // space.
  lista_iniciales = copia_lista(lista_excluidos);
  marca_construibles(lista_iniciales);
  // Final picks made earlier stay only if the new initial ones still build them, which their marks
  // now tell; the others drop out and the list closes up.
  if (lista_finales) {
    int j = 0;
    for (int i = 0; lista_finales[i]; ++i)
      if (lista_finales[i]->marca) lista_finales[j++] = lista_finales[i];
    lista_finales[j] = nullptr;
  }
}

void TMacCon::toma_finales() {
  delete[] lista_finales;
  lista_finales = copia_lista(lista_excluidos);
}

void TMacCon::elige(int modo, elem** guardada) {
  if (!ventana_form1()) return;
  control().cambia_modo(modo);
  // The final picks are refused unless the initial ones build them: the
  // marks say which, and are set again here in case anything changed them.
  if (modo == modo_macro_finales) {
    marca_construibles(lista_iniciales);
    // The marking has left the whole construction in the shared list; emptied, it lets the final
    // pick begin with nothing selected when there are no earlier picks.
    lista_excluidos[0] = nullptr;
  }
  done(1);
  // The earlier picks go back into the shared selection with num_elegidos in step, so the user
  // adds to them or removes from them instead of starting over.
  if (guardada) {
    int i = 0;
    for (; guardada[i] && i < cap_excluidos; ++i) lista_excluidos[i] = guardada[i];
    lista_excluidos[i] = nullptr;
    num_elegidos = i;
  }
  selecciona_lista(lista_excluidos);
  repinta_principal();
}

void TMacCon::B_einiClick() { elige(modo_macro_iniciales, lista_iniciales); }
void TMacCon::B_efinClick() { elige(modo_macro_finales, lista_finales); }

void TMacCon::B_compClick() {
  if (!ventana_form1() || !doc_actual || numero_de_macros() >= max_macros) return;
  // Leaves the pick modes before FormShow runs again below or at the next opening; otherwise it
  // would take lista_excluidos as a fresh pick.
  control().cambia_modo(modo_macro_aplicar);
  std::string nombre;
  // The result is not needed: Cancel leaves nombre empty, and the blank test catches that along
  // with a name of spaces. The picks are kept, so the button can be pressed again.
  pide_nombre(this, std::string(), nombre);
  if (en_blanco(nombre)) {
    aviso_orva(this, datos_form1->mensaje(msj_falta_nombre), QMessageBox::Warning);
    return;
  }
  // Fills lista_excluidos anew with the initial picks and what they build, the list that
  // crea_macro gets; the length of lista_iniciales tells it how many are initial.
  marca_construibles(lista_iniciales);
  const int hecha = crea_macro(nombre, lista_excluidos, lista_finales, long_lista(lista_iniciales, cap_excluidos));
  // The picks are used up whether or not the macro was made. With both lists null, FormShow turns
  // B_comp off.
  lista_excluidos[0] = nullptr;
  delete[] lista_iniciales;
  lista_iniciales = nullptr;
  delete[] lista_finales;
  lista_finales = nullptr;
  FormShow();
  if (hecha) refresca_macros();
}

void TMacCon::refresca_macros() {
  llena_lista_macros();
  {
    const QSignalBlocker bloqueo(ListBox1);
    // New macros go into the first free slot, which is the last row of the refilled list. The
    // signals are blocked, so muestra_macro is called by hand afterwards.
    ListBox1->setCurrentRow(ListBox1->count() - 1);
  }
  muestra_macro();
  ListBox1->setFocus();
  if (doc_actual) doc_actual->modificado = 1;
}

void TMacCon::ListBox1Click() { muestra_macro(); }

void TMacCon::activa_macro() {
  const int k = fila();
  if (k < 0 || !ventana_form1()) return;
  Memo1Exit();
  guarda_deshacer();
  // Points into the document's slot array, not to a copy, so it holds only while the macros keep
  // their slots; borra_macro resets it for that reason.
  datos_form1->macro_actual = &doc_actual->macros[k];
  control().cambia_modo(modo_macro_aplicar);
  done(1);
}

void TMacCon::B_activarClick() { activa_macro(); }

void TMacCon::B_guarmacClick() {
  const int k = fila();
  if (k < 0) return;
  macro& m = doc_actual->macros[k];
  std::string ruta = plataforma::a_qstring(nombre_fichero_macro(m.nombre_macro)).toStdString();
  if (!dialogo_guardar(this, {{"MAC", "*.MAC"}}, "MAC", dir_macros, ruta)) return;
  // The memo's text goes into the record first, so that the file gets the description as it is
  // shown.
  guarda_descripcion(m);
  // An existing file is replaced through a new file and a rename; a file the
  // user made read-only stays so, and the write is refused.
  if (guarda_macro(ruta, m) != 0) {
    aviso_orva(this, datos_form1->mensaje(msj_error_escritura), QMessageBox::Warning);
    return;
  }
  directorio_de(ruta, dir_macros);
}

QMenu* TMacCon::menu_carga() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("menu_carga"));
  connect(menu->addAction(texto_msg(msj_cargar_de_fichero)), &QAction::triggered, this, &TMacCon::carga_macro_fichero);
  menu->addSeparator();
  menu->addAction(texto_msg(msj_macros_otros_documentos))->setEnabled(false);
  // Tags run on through all the listed documents: if the first has 3 macros, the second begins at
  // tag 3. busca_macro_doc counts the same way; a document without macros gets no submenu and uses
  // up no tag.
  int tag = 0;
  for (int i = 0; i < max_documentos && documentos[i]; ++i) {
    Documento_orva* d = documentos[i];
    const int n = cuenta_macros(d);
    if (d == doc_actual || n == 0) continue;
    QString t = QString::fromStdString(nombre_documento(d));
    // A lone '&' in a Qt menu text marks the shortcut letter and is not shown, so those in names
    // are doubled.
    QMenu* sub = menu->addMenu(t.replace(QLatin1Char('&'), QStringLiteral("&&")));
    for (int k = 0; k < n; ++k) {
      QString nm = plataforma::a_qstring(d->macros[k].nombre_macro);
      QAction* a = sub->addAction(nm.replace(QLatin1Char('&'), QStringLiteral("&&")));
      a->setData(tag);
      connect(a, &QAction::triggered, this, [this, tag] { copia_macro_doc(tag); });
      ++tag;
    }
  }
  return menu;
}

void TMacCon::B_carmacClick() {
  QMenu* menu = menu_carga();
  // The menu's corner lies one button width to the left of the button: 320 - 164 = 156 in dialog
  // coordinates, level with its top.
  const QPoint esquina = mapToGlobal(QPoint(B_carmac->x() - B_carmac->width(), B_carmac->y()));
  // The menu runs the item chosen itself, through the item's own handler.
  menu->exec(esquina);
  // The dialog is the menu's parent, so without this a menu would pile up for each click until the
  // dialog itself is destroyed.
  delete menu;
}

void TMacCon::carga_macro_fichero() {
  if (!doc_actual) return;
  // With every slot in use no file could be taken: said before one is asked for.
  if (numero_de_macros() >= max_macros) {
    aviso_orva(this, datos_form1->mensaje(msj_demasiadas_macros), QMessageBox::Critical);
    return;
  }
  std::string ruta;
  if (!dialogo_abrir(this, {{"MAC", "*.MAC"}}, "MAC", dir_macros, ruta)) return;
  // Starts as a refusal, so a read that sets no code ends in the error message.
  int codigo = fichero_no_valido;
  elem* lista = lee_fichero(doc_actual, ruta, codigo, tipo_macro);
  const int k = numero_de_macros();
  if (codigo == fichero_macro && lista && k < max_macros) {
    doc_actual->macros[k].lista = lista;
    // Closes the run of used slots again after the new one. With k at max_macros - 1 this is index
    // max_macros, so the array must have that extra slot.
    doc_actual->macros[k + 1].lista = nullptr;
    refresca_macros();
    directorio_de(ruta, dir_macros);
    return;
  }
  // A list read from a file that is not taken as a macro belongs to no document and is freed here.
  libera_lista_elementos(lista);
  if (codigo == fichero_mas_nuevo) aviso_orva(this, datos_form1->mensaje(msj_version_posterior), QMessageBox::Critical);
  else aviso_orva(this, datos_form1->mensaje(msj_fichero_no_valido), QMessageBox::Critical);
}

void TMacCon::copia_macro_doc(int tag) {
  if (!doc_actual) return;
  const int k = numero_de_macros();
  if (k >= max_macros) {
    aviso_orva(this, datos_form1->mensaje(msj_demasiadas_macros), QMessageBox::Critical);
    return;
  }
  // The menu item carries a number, turned into a record only now, when the copy is made.
  const macro* origen = busca_macro_doc(tag);
  if (!origen || !origen->lista) return;
  copia_macro(*origen, doc_actual->macros[k]);
  doc_actual->macros[k + 1].lista = nullptr;
  refresca_macros();
}

void TMacCon::B_nombreClick() { renombra_macro(); }

void TMacCon::B_noClick() { done(2); }

// The selected macro's new name, asked for; an empty or blank answer keeps the old one.
void TMacCon::renombra_macro() {
  const int k = fila();
  if (k < 0) return;
  macro& m = doc_actual->macros[k];
  std::string nombre;
  if (pide_nombre(this, m.nombre_macro, nombre) && !en_blanco(nombre)) {
    m.nombre_macro = nombre;
    doc_actual->modificado = 1;
  }
  // The row stays selected through the refill, so the memo still shows the right macro and needs
  // no update.
  llena_lista_macros();
}

void TMacCon::borra_macro(int k) {
  Documento_orva* d = doc_actual;
  const int n = cuenta_macros(d);
  if (k < 0 || k >= n) return;
  // The macro being applied may be this one or move with the slots.
  if (ventana_form1())
    for (macro& m : d->macros)
      if (datos_form1->macro_actual == &m) datos_form1->macro_actual = nullptr;
  // The elements are freed before the slot is overwritten. With n = 4 and k = 1, slot 2 moves to 1
  // and slot 3 to 2; slot 3 is then reset.
  libera_macro(d->macros[k]);
  for (int i = k; i < n - 1; ++i) d->macros[i] = std::move(d->macros[i + 1]);
  // Moving a record leaves its raw lista pointer behind, so without this the last two slots would
  // share one list and the count would not go down.
  d->macros[n - 1] = macro{};
}

void TMacCon::B_eliminarClick() {
  const int k = fila();
  if (k < 0) return;
  // Counted before the deletion, since the row to select next depends on the old count.
  const int n = cuenta_macros(doc_actual);
  borra_macro(k);
  {
    const QSignalBlocker bloqueo(ListBox1);
    llena_lista_macros();
    if (n == 1) {
      plataforma::sin_fila_elegida(ListBox1);
      Memo1->clear();
    } else {
      // Deleting the last of 3 macros selects row 1, the one before it; deleting row 0 leaves row
      // 0 selected, now the macro that followed.
      ListBox1->setCurrentRow(k == n - 1 ? n - 2 : k);
    }
  }
  muestra_macro();
  doc_actual->modificado = 1;
}

void TMacCon::B_ayudaClick() { abre_ayuda(datos_form1, nullptr, contexto_macros); }

void TMacCon::reject() { done(2); }

void TMacCon::done(int r) {
  // Runs while the row is still selected and before the base class closes the dialog. The buttons
  // get here directly, Esc and the close box through reject.
  Memo1Exit();
  QDialog::done(r);
}

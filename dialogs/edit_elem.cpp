/*
 * Builds the modal element editor and holds the helpers that its handlers share. The constructor
 * lays out and connects the controls and stores the element pointer, but reads nothing from the
 * element; the first showEvent calls FormShow, which saves a copy of the element's looks and fills
 * the controls. From then on the handlers change the element directly, reaching it through
 * actual(), which gives null once it has left the current document. Closing passes through done(),
 * which runs FormClose once before QDialog ends the modal loop.
 */
#include "dialogs/edit_elem.h"

#include "documents/rotulos.h"
#include "kernel/listas.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <cstring>

#include "dialogs/edit_elem_internos.h"
#include "kernel/mensajes.h"
#include "kernel/numeros.h"
#include "drawing/redibujo.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "mainwindow/glifos.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/ventanas.h"
#include "mainwindow/vista_form1.h"
#include "platform/colores.h"
#include "platform/cp1252.h"

// A single global copy: FormShow resets and fills it, BCancelarClick writes it back and FormClose
// compares against it. A second editor open at the same time would overwrite the first one's
// values.
copia_edicion_elem copia_edicion;
TEdit_elem* Edit_elem = nullptr;

campo_limitado::campo_limitado(QWidget* padre, int limite) : QLineEdit(padre), limite_(limite) {}

// The limit is enforced here and not with setMaxLength, because that would also cut text set from
// the code. With limit 5, text "12345" and "23" selected, libre is 5 - (5 - 2) = 2, so the
// selection can be replaced although the field is full.
void campo_limitado::keyPressEvent(QKeyEvent* e) {
  // Room left once the selection (which a key replaces) is gone; an
  // over-long text from the code can still be shortened.
  const qsizetype libre = limite_ - (text().size() - selectedText().size());
  // Paste is done by hand because the base class would insert the whole clipboard. Line breaks go
  // first, so that they use up none of the room.
  if (e->matches(QKeySequence::Paste)) {
    QString t = QGuiApplication::clipboard()->text();
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    // libre is negative when the code has put in a text longer than the limit; the pasted text
    // then becomes empty, and insert() still deletes the selection.
    if (t.size() > libre) t.truncate(std::max<qsizetype>(0, libre));
    insert(t);
    return;
  }
  const QString t = e->text();
  // Only printable text is refused. Backspace, Delete, the arrows and control keys go on to the
  // base class even when the field is full.
  if (!t.isEmpty() && t.at(0).isPrint() && t.size() > libre) return;
  QLineEdit::keyPressEvent(e);
}

namespace {

// Buttons of one group share a number. Callers of crea_boton pass 0 for buttons that carry out a
// command and hold no state.
constexpr int grupo_colores = 1;
constexpr int grupo_estilos = 2;
constexpr int grupo_anclas = 3;
// Each toggle keeps its own state: a group of one that may come up.
constexpr int grupo_verelem = 4;
constexpr int grupo_vernom = 5;
constexpr int grupo_tabla = 6;
constexpr int grupo_02pi = 7;

QPixmap glifo_de_color(int32_t c) {
  QPixmap p(14, 14);
  p.fill(plataforma::a_qcolor(c));
  QPainter q(&p);
  q.setPen(Qt::black);
  // A one-pixel outline is drawn one pixel beyond the given width and height, so 13 by 13 frames
  // the whole 14 by 14 pixmap.
  q.drawRect(0, 0, 13, 13);
  return p;
}

// The glyph of a main-window button, when there is one to copy.
QPixmap glifo_de(std::string_view b) { return glifo_boton(b); }

}  // namespace

namespace edicion {

// strnlen stops at tam: a slot filled to its last byte gives all tam characters, without reading
// past the end.
std::string texto_de_ranura(const char* ranura, size_t tam) { return std::string(ranura, strnlen(ranura, tam)); }

// An element's own label comes first. A name element without one leads through padre1 to the label
// its parent holds now, which may be another element than e, and stands for itself only when the
// parent has none. Checking registro is what lets callers cast the result to nombre.
elem* nombre_de(elem* e) {
  if (!e) return nullptr;
  if (e->etiqueta && e->etiqueta->registro == reg_nombre) return e->etiqueta;
  if (e->tipo == k_nombre && e->registro == reg_nombre) {
    elem* p = e->padre1;
    if (p && p->etiqueta && p->etiqueta->registro == reg_nombre) return p->etiqueta;
    return e;
  }
  return nullptr;
}

// The order decides: an element with a label is edited through it even if it is also a property or
// a button. Both class and registro are checked, since texto_nombre casts on the answer.
sitio sitio_de(elem* e) {
  if (nombre_de(e)) return sitio::etiqueta;
  if (clase_de(e) == clase_propiedad && e->registro == reg_comprop) return sitio::propiedad;
  if (clase_de(e) == clase_boton && e->registro == reg_boton) return sitio::boton;
  return sitio::ninguno;
}

// The pointer leads into the element itself, so writing through it renames at once, and it must
// not be kept once the element or its label is deleted.
std::string* texto_nombre(elem* e) {
  switch (sitio_de(e)) {
    case sitio::etiqueta: return &como<nombre>(nombre_de(e))->texto_nombre;
    case sitio::propiedad: {
      // A comprop holds two texts, and subtipo picks the one being edited: texto_si for 1,
      // texto_no for any other value.
      comprop* c = como<comprop>(e);
      return c->subtipo == 1 ? &c->texto_si : &c->texto_no;
    }
    case sitio::boton: return &como<boton>(e)->rotulo;
    case sitio::ninguno: return nullptr;
  }
  return nullptr;
}

// The field the angle-range button sets: y for an angle value, y2 for the
// angle mark.
double* campo_rango(elem* e) {
  // Null is accepted so that callers can pass actual() straight in.
  if (!e) return nullptr;
  if (e->tipo == k_valor_angulo) return &e->y;
  if (e->tipo == k_angulo) return &e->y2;
  return nullptr;
}

// None of these three tests e for null, so the caller must. Matching registro as well as the kind
// is what allows the later casts to curva and ejes.
bool es_lugar(const elem* e) { return clase_de(e) == clase_lugar_geometrico && e->registro == reg_curva; }
bool es_grafica(const elem* e) { return e->tipo == k_representacion_funcion && e->registro == reg_curva; }
bool son_ejes(const elem* e) { return e->tipo == k_ejes_coordenadas && e->registro == reg_ejes; }

std::string texto_intervalo(double v) {
  std::string s = texto_fijo(v, 4);
  // The field is read back by the expression evaluator, which takes a point.
  const char sep = separador_decimal();
  // With a comma as separator, 2.5 comes out of texto_fijo as "2,5000" and leaves here as
  // "2.5000".
  if (sep != '.') std::replace(s.begin(), s.end(), sep, '.');
  return s;
}

}  // namespace edicion

using namespace edicion;

boton_rapido* TEdit_elem::crea_boton(const char* n, int x, int y, int grupo, bool todos_arriba) {
  auto* b = new boton_rapido(this, n, grupo);
  b->setGeometry(x, y, 22, 22);
  b->pon_permite_todos_arriba(todos_arriba);
  return b;
}

TEdit_elem::TEdit_elem(QWidget* owner, elem* e) : QDialog(owner, Qt::Tool | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Edit_elem"));
  setWindowTitle(QStringLiteral("Editar elemento"));
  setModal(true);
  setFixedSize(326, 112);
  // The colours are in the form e->color stores and are converted only for painting, so FormShow
  // can find the matching button by plain equality.
  static const struct {
    const char* nombre;
    int32_t color;
  } tabla_colores[16] = {
      {"Brojo", 0x0000FF},   {"Bverde", 0x00FF00},    {"Bazul", 0xFFFF00},   {"Bvioleta", 0xFF8080},
      {"Bnaranja", 0x0080FF}, {"Bamar", 0x00FFFF},    {"Bgris", 0xC0C0C0},   {"Bblanco", 0xFFFFFF},
      {"Brojo2", 0x000080},  {"Bverde2", 0x008000},   {"Bazul2", 0xFF0000},  {"Bazmarino", 0xC08000},
      {"Brosado", 0xFF00FF}, {"Bamar2", 0x008080},    {"Bgris2", 0x808080},  {"Bnegro", 0x000000},
  };
  // Runs parallel to tabla_colores: entry i here receives the button described by entry i there,
  // so both must be reordered together.
  boton_rapido** campos[16] = {&Brojo,  &Bverde,  &Bazul,     &Bvioleta, &Bnaranja, &Bamar,  &Bgris,  &Bblanco,
                               &Brojo2, &Bverde2, &Bazul2,    &Bazmarino, &Brosado, &Bamar2, &Bgris2, &Bnegro};
  for (int i = 0; i < 16; ++i) {
    // Eight buttons to a row: i = 9 gives column 1, row 1, so x = 26 and y = 26.
    boton_rapido* b = crea_boton(tabla_colores[i].nombre, 4 + 22 * (i % 8), 4 + 22 * (i / 8), grupo_colores, true);
    b->pon_glifo(glifo_de_color(tabla_colores[i].color));
    *campos[i] = b;
    colores[i] = {b, tabla_colores[i].color};
  }
  Brgb = crea_boton("Brgb", 182, 4, 0, false);
  Brgb->pon_glifo(glifo_de("B_rgb"));
  Bcolorpar = crea_boton("Bcolorpar", 182, 26, 0, false);
  Bcolorpar->pon_glifo(glifo_de("B_colorpar"));

  // The three style sets share one place: only one of them is ever shown.
  // Each button wears the picture of the style it gives, in the size of the
  // main window's buttons.
  struct estilo_boton {
    boton_rapido** campo;
    const char* nombre;
    familia_estilo familia;
    int estilo;
  };
  const estilo_boton estilos[11] = {
      {&BPunor, "BPunor", estilos_punto, 1},    {&BPuncruz, "BPuncruz", estilos_punto, 4},
      {&BPungran, "BPungran", estilos_punto, 2}, {&BPungran2, "BPungran2", estilos_punto, 3},
      {&Blinor, "Blinor", estilos_linea, 1},     {&Bligran, "Bligran", estilos_linea, 2},
      {&Bliray, "Bliray", estilos_linea, 3},     {&Bliray2, "Bliray2", estilos_linea, 4},
      {&Bang1, "Bang1", estilos_angulo, 1},      {&Bang2, "Bang2", estilos_angulo, 2},
      {&Bang3, "Bang3", estilos_angulo, 3},
  };
  // datos_form1 must be set before an editor is built: it is read without a test here, for the
  // hints below and again in FormShow.
  const bool grandes = datos_form1->botones_grandes != 0;
  for (int i = 0; i < 11; ++i) {
    // Each family starts again at column 0: i = 5 and i = 9 both give column 1, x = 232.
    const int columna = i < 4 ? i : i < 8 ? i - 4 : i - 8;
    boton_rapido* b = crea_boton(estilos[i].nombre, 210 + 22 * columna, 4, grupo_estilos, false);
    b->pon_glifo(glifo_recurso(nombre_glifo(glifo_estilo(estilos[i].familia, estilos[i].estilo), grandes)));
    *estilos[i].campo = b;
  }
  B_tiplet = crea_boton("B_tiplet", 210, 26, 0, false);
  B_tiplet->pon_glifo(glifo_de("B_font"));
  verelem = crea_boton("verelem", 232, 26, grupo_verelem, true);
  verelem->pon_glifo(glifo_de("B_vernover"));
  vernom = crea_boton("vernom", 254, 26, grupo_vernom, true);
  vernom->pon_glifo(glifo_de("B_vernover"));
  Bborrar = crea_boton("Bborrar", 298, 26, 0, false);
  Bborrar->pon_glifo(glifo_de("B_elimelem"));

  ed_nom = new campo_limitado(this, 99);
  ed_nom->setObjectName(QStringLiteral("ed_nom"));
  ed_nom->setGeometry(4, 52, 228, 22);
  Ed_npLG = new campo_limitado(this, 5);
  Ed_npLG->setObjectName(QStringLiteral("Ed_npLG"));
  // This lies over the right end of ed_nom, which FormShow narrows to 180 (ending at 184) when
  // this field is shown.
  Ed_npLG->setGeometry(188, 52, 44, 22);
  // The interval of a function graph shows beside the graph's number of
  // points: it keeps to the room the name field has beside that field.
  Ed_exta = new QLineEdit(this);
  Ed_exta->setObjectName(QStringLiteral("Ed_exta"));
  Ed_exta->setGeometry(4, 52, 62, 22);
  Lab_vi = new QLabel(this);
  Lab_vi->setObjectName(QStringLiteral("Lab_vi"));
  Lab_vi->setAlignment(Qt::AlignCenter);
  Lab_vi->setGeometry(66, 52, 56, 22);
  Ed_extb = new QLineEdit(this);
  Ed_extb->setObjectName(QStringLiteral("Ed_extb"));
  Ed_extb->setGeometry(122, 52, 62, 22);
  B02pi = crea_boton("B02pi", 174, 52, grupo_02pi, true);
  B02pi->setGeometry(174, 52, 58, 22);
  CB_ndec = new QComboBox(this);
  CB_ndec->setObjectName(QStringLiteral("CB_ndec"));
  // Row number and number of decimals are the same, so currentIndex() can be stored in
  // e->decimales as it is.
  for (int i = 0; i <= 8; ++i) CB_ndec->addItem(QString::number(i));
  CB_ndec->setMaxVisibleItems(9);
  CB_ndec->setGeometry(236, 52, 44, 22);
  B_f_tabla = crea_boton("B_f_tabla", 284, 52, grupo_tabla, true);
  B_f_tabla->setText(QStringLiteral("HOR"));
  B_f_tabla->setGeometry(284, 52, 38, 22);
  Buni = new QPushButton(QStringLiteral("U"), this);
  Buni->setObjectName(QStringLiteral("Buni"));
  // Shares its place with B_f_tabla. FormShow shows this one for clase_numero and the other for
  // clase_tabla, so they do not meet.
  Buni->setGeometry(284, 52, 22, 22);
  Buni->setAutoDefault(false);
  Bejeuni1 = crea_boton("Bejeuni1", 236, 52, 0, false);
  Bejeuni1->pon_glifo(glifo_de("B_N_ejes"));
  for (int i = 0; i < 9; ++i) {
    const std::string n = "B_pBTM" + std::to_string(i + 1);
    B_pBTM[i] = crea_boton(n.c_str(), 240 + 12 * (i % 3), 50 + 8 * (i / 3), grupo_anclas, false);
    // Buttons run row by row, and index plus one is the position code: i = 5 is code 6, in column
    // 2 and row 1, at x = 264, y = 59.
    B_pBTM[i]->setGeometry(240 + 12 * (i % 3), 50 + 9 * (i / 3), 11, 8);
    // FormShow shows these for a bitmap but hides them for no other kind, so they have to start
    // hidden.
    B_pBTM[i]->hide();
  }
  BAceptar = new QPushButton(QStringLiteral("OK"), this);
  BAceptar->setObjectName(QStringLiteral("BAceptar"));
  BAceptar->setGeometry(156, 82, 80, 26);
  BAceptar->setDefault(true);
  BCancelar = new QPushButton(rotulo_control(rotulo_cancelar, "Cancelar"), this);
  BCancelar->setObjectName(QStringLiteral("BCancelar"));
  BCancelar->setGeometry(242, 82, 80, 26);
  // A focused auto-default button would take Enter for itself. Focus starts on BCancelar, so
  // without this Enter would cancel instead of reaching BAceptar.
  BCancelar->setAutoDefault(false);

  const TForm1_datos& d = *datos_form1;
  auto pista = [](QWidget* w, const std::string& t) { w->setToolTip(plataforma::a_qstring(t)); };
  pista(Bborrar, texto_de_ranura(d.textos_modo[modo_eliminar], tam_texto_corto));
  pista(ed_nom, texto_de_ranura(d.descripciones_tipo[k_nombre], tam_texto_corto));
  pista(Ed_npLG, d.mensaje(msj_numero_puntos));
  pista(verelem, d.mensaje(msj_ocultar_ver));
  pista(vernom, d.mensaje(msj_ver_ocultar_nombre));
  pista(CB_ndec, d.mensaje(msj_decimales));
  pista(Bcolorpar, d.mensaje(msj_color_parametrico));
  pista(B_tiplet, d.mensaje(msj_tipo_letra));
  pista(Brgb, d.mensaje(msj_otro_color));
  pista(Buni, d.mensaje(msj_unidad));
  pista(Bejeuni1, d.mensaje(msj_misma_unidad_ejes));
  B02pi->setToolTip(QStringLiteral("0-2pi"));
  B02pi->setText(QStringLiteral("0-2pi"));

  menu_unidades = new QMenu(this);
  menu_unidades->setObjectName(QStringLiteral("menu_unidades"));
  for (int i = 0; i < 4; ++i) {
    // The four texts must have consecutive message numbers from msj_sin_unidad on, in the order of
    // the values of subtipo3: elige_unidad stores the index unchanged.
    QAction* a = menu_unidades->addAction(plataforma::a_qstring(d.mensaje(msj_sin_unidad + i)));
    a->setObjectName(QStringLiteral("item_unidad%1").arg(i));
    connect(a, &QAction::triggered, this, [this, i] { elige_unidad(i); });
  }

  for (const boton_color& c : colores) connect(c.boton, &boton_rapido::Click, this, &TEdit_elem::BotEdit);
  // Colours, styles and the two colour commands share BotEdit, which tells them apart by the
  // sender.
  for (boton_rapido* b : {Brgb, Bcolorpar, BPunor, BPuncruz, BPungran, BPungran2, Blinor, Bligran, Bliray, Bliray2,
                          Bang1, Bang2, Bang3})
    connect(b, &boton_rapido::Click, this, &TEdit_elem::BotEdit);
  for (boton_rapido* b : B_pBTM) connect(b, &boton_rapido::Click, this, &TEdit_elem::B_pBTM1Click);
  connect(verelem, &boton_rapido::Click, this, [this] { verelemClick(); });
  connect(vernom, &boton_rapido::Click, this, [this] { vernomClick(); });
  connect(B_f_tabla, &boton_rapido::Click, this, [this] { B_f_tablaClick(); });
  connect(B_tiplet, &boton_rapido::Click, this, [this] { B_tipletClick(); });
  connect(B02pi, &boton_rapido::Click, this, [this] { B02piClick(); });
  connect(Bejeuni1, &boton_rapido::Click, this, [this] { Bejeuni1Click(); });
  connect(Bborrar, &boton_rapido::Click, this, [this] { BborrarClick(); });
  // The user's choice of a row, not the row set when the editor opens.
  connect(CB_ndec, &QComboBox::activated, this, [this] { CB_ndecChange(); });
  connect(Buni, &QPushButton::clicked, this, [this] { BuniClick(); });
  // textChanged also fires for setText, which is why FormShow clears nombre_cambiado again after
  // filling the field.
  connect(ed_nom, &QLineEdit::textChanged, this, [this] { ed_nomChange(); });
  connect(BAceptar, &QPushButton::clicked, this, [this] { BAceptarClick(); });
  connect(BCancelar, &QPushButton::clicked, this, [this] { BCancelarClick(); });

  // Until this point elemento_ is null, so a handler set off while the controls are being built
  // would find no element to change.
  elemento_ = e;
  BCancelar->setFocus();
}

TEdit_elem::~TEdit_elem() {
  // Cleared only when it points to this editor, so that destroying one editor does not drop the
  // pointer to another.
  if (Edit_elem == this) Edit_elem = nullptr;
}

// The answer holds only for the moment. After anything that runs an event loop, such as a nested
// dialog, ask again before using the element.
elem* TEdit_elem::actual() const { return en_documento_actual(elemento_) ? elemento_ : nullptr; }

// Looks only at the element's own label; unlike nombre_de it does not go through the parent of a
// name element.
elem* TEdit_elem::etiqueta_actual() const {
  elem* e = actual();
  return e && e->etiqueta && en_documento_actual(e->etiqueta) ? e->etiqueta : nullptr;
}

void TEdit_elem::redibuja() {
  recalcula_dibuja_y_repinta(0);
}

void TEdit_elem::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A window can be shown more than once. Running FormShow again would replace the saved looks
  // with those already edited, and Cancel would have nothing to go back to.
  if (!mostrado_) {
    mostrado_ = true;
    FormShow();
  }
}

void TEdit_elem::keyPressEvent(QKeyEvent* e) {
  // QDialog would answer Esc with reject(), which closes without putting the saved looks back.
  if (e->key() == Qt::Key_Escape) {
    BCancelarClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

// resultado has to be set before done(), because FormClose reads it there. The opener sees 1 for
// the colour tool and 2 for the other closes made through here.
void TEdit_elem::cierra(int r) {
  resultado = r;
  done(r == 1 ? 1 : 2);
}

void TEdit_elem::done(int r) {
  // Every way out (OK, Cancel, Esc, delete, the close box) runs the close
  // handler once, before the opener gets control back.
  if (!cerrado_) {
    // Set before the call, so that a close requested while FormClose redraws does not run it a
    // second time.
    cerrado_ = true;
    FormClose();
  }
  QDialog::done(r);
}

// Codes outside 1 to 9 give null, so FormShow can pass subtipo without checking it.
boton_rapido* TEdit_elem::boton_de_posicion(int codigo) const {
  return codigo >= 1 && codigo <= 9 ? B_pBTM[codigo - 1] : nullptr;
}

// The inverse of boton_de_posicion; 0 means the button is not one of the nine.
int TEdit_elem::posicion_de_boton(const boton_rapido* b) const {
  for (int i = 0; i < 9; ++i)
    if (B_pBTM[i] == b) return i + 1;
  return 0;
}

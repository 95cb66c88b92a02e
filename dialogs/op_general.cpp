/*
 * Edits the general options on three tabs: environment, construction and numbers. The constructor
 * fills the controls and saves the values that may have to come back. The colour swatches write at
 * once and two of them redraw; everything else waits for AceptarClick, which checks the six number
 * fields through the comprobados table before it writes anything. CancelarClick restores the saved
 * values. Each way of closing ends in done, which compares the document with the saved values to
 * decide whether it was modified, so options must be written or restored before done is called.
 */
#include "dialogs/op_general.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "documents/documentos.h"
#include "mainwindow/documentos_menus.h"
#include "documents/rotulos.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/mensajes.h"
#include "kernel/validacion.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/vista_form1.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/ui/nombres.h"

TOp_general* Op_general = nullptr;

namespace {

QString rotulo(int n) { return plataforma::a_qstring(datos_form1->mensaje(n)); }

// Typing limits of the fields, in characters (0: none). Kept in the key
// handler so that text put there by the program is never cut.
struct limite_campo {
  // A pointer to member, not to a widget: the table can be a constant and is applied to the open
  // window with this->*.
  QLineEdit* TOp_general::*campo;
  int caracteres;
};
constexpr limite_campo limites[] = {
    {&TOp_general::Edit1, 3}, {&TOp_general::Edit2, 5}, {&TOp_general::Ed_npLG, 5}};

// The fields OK checks, in the order it checks them.
struct campo_comprobado {
  QLineEdit* TOp_general::*campo;
  QLabel* TOp_general::*rotulo;
  // The tab rechaza opens to show the field.
  int pestana;  // 0, 1, 2
  int minimo, maximo;  // 0, 0: the plane's own bounds
};
// The position in this table is used elsewhere: rechaza picks its message by it, and AceptarClick
// reads v[1] as the plane size and v[4] as the decimals. A new entry in the middle shifts both.
// The ranges also appear in the constructor's UpDown limits and must agree with them.
constexpr campo_comprobado comprobados[] = {
    {&TOp_general::Edit1, &TOp_general::Label1, 0, 2, 20},
    {&TOp_general::Edit2, &TOp_general::Label2, 0, 0, 0},
    {&TOp_general::Ed_npLG, &TOp_general::Lab_npLG, 1, 10, 10000},
    {&TOp_general::Ed_elong_nom, &TOp_general::Label4, 1, 20, 100},
    {&TOp_general::Ed_numdec, &TOp_general::Label9, 2, 0, 8},
    {&TOp_general::Ed_pixl, &TOp_general::Label7, 2, 1, 1000},
};
constexpr int num_comprobados = static_cast<int>(std::size(comprobados));

}  // namespace

muestra_color::muestra_color(QWidget* padre) : QLabel(padre) {
  setFixedSize(20, 20);
  setFrameShape(QFrame::Box);
  setCursor(Qt::PointingHandCursor);
}

void muestra_color::pon_color(int32_t c) {
  // The label is 20 wide with a one-pixel frame on each side, which leaves 18 for the colour.
  QPixmap p(18, 18);
  p.fill(plataforma::a_qcolor(c));
  setPixmap(p);
}

void muestra_color::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  emit pulsada();
}

TOp_general::TOp_general(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Op_general"));
  setModal(true);
  setWindowTitle(rotulo(msj_opciones_generales));
  TForm1_datos* f = datos_form1;

  PageControl1 = new QTabWidget(this);
  TabSheet1 = new QWidget;
  TabSheet2 = new QWidget;
  TabSheet3 = new QWidget;
  PageControl1->addTab(TabSheet1, rotulo(msj_entorno));
  PageControl1->addTab(TabSheet2, rotulo(msj_construccion));
  PageControl1->addTab(TabSheet3, rotulo(msj_numeros));

  // Makes an edit field and its up-down and stores both in the members passed by reference. The
  // limits given here bind the arrows; typed text is checked by comprueba.
  auto campo = [](QWidget* padre, QLineEdit*& e, plataforma::TUpDown*& u, int minimo, int maximo, int paso) {
    e = new QLineEdit(padre);
    e->setFixedWidth(60);
    u = new plataforma::TUpDown(e, padre);
    u->Min = minimo;
    u->Max = maximo;
    u->Increment = paso;
  };
  auto fila_campo = [](QGridLayout* g, int fila, QLabel* l, QLineEdit* e, plataforma::TUpDown* u) {
    g->addWidget(l, fila, 0);
    auto* h = new QHBoxLayout;
    h->setSpacing(0);
    h->addWidget(e);
    h->addWidget(u);
    h->addStretch();
    g->addLayout(h, fila, 1);
  };
  auto fila_color = [](QGridLayout* g, int fila, QLabel* l, muestra_color* m) {
    g->addWidget(l, fila, 0);
    g->addWidget(m, fila, 1);
  };

  // Entorno.
  plano_min = std::max(1000, ancho_pantalla() + 1);
  // The plane must be wider than the screen. A screen of 1920 gives 1921 to 10921, one of 800
  // gives 1000 to 10000. These bounds serve the up-down, the check and the message.
  plano_max = plano_min + 9000;
  auto* g1 = new QGridLayout(TabSheet1);
  Label1 = new QLabel(rotulo(msj_distancia_deteccion), TabSheet1);
  campo(TabSheet1, Edit1, UpDown1, 2, 20, 1);
  Label2 = new QLabel(rotulo(msj_lado_plano), TabSheet1);
  campo(TabSheet1, Edit2, UpDown2, plano_min, plano_max, 100);
  Adap_col_det = new QCheckBox(rotulo(msj_adaptar_mensaje_cursor), TabSheet1);
  chk_botgran = new QCheckBox(rotulo(msj_botones_grandes), TabSheet1);
  Label3 = new QLabel(rotulo(msj_color_fondo), TabSheet1);
  Lab_colfon = new muestra_color(TabSheet1);
  Label5 = new QLabel(rotulo(msj_color_ocultos), TabSheet1);
  Lab_col_oc = new muestra_color(TabSheet1);
  Label6 = new QLabel(rotulo(msj_color_seleccionados), TabSheet1);
  Lab_col_sel = new muestra_color(TabSheet1);
  fila_campo(g1, 0, Label1, Edit1, UpDown1);
  fila_campo(g1, 1, Label2, Edit2, UpDown2);
  g1->addWidget(Adap_col_det, 2, 0, 1, 2);
  g1->addWidget(chk_botgran, 3, 0, 1, 2);
  fila_color(g1, 4, Label3, Lab_colfon);
  fila_color(g1, 5, Label5, Lab_col_oc);
  fila_color(g1, 6, Label6, Lab_col_sel);
  g1->setRowStretch(7, 1);

  // Construcción.
  auto* g2 = new QGridLayout(TabSheet2);
  Label4 = new QLabel(rotulo(msj_distancia_nombre), TabSheet2);
  campo(TabSheet2, Ed_elong_nom, UpDown3, 20, 100, 1);
  Lab_npLG = new QLabel(rotulo(msj_puntos_lugar), TabSheet2);
  campo(TabSheet2, Ed_npLG, UD_npLG, 10, 10000, 10);
  O_efin_mac = new QCheckBox(rotulo(msj_ocultar_intermedios), TabSheet2);
  chb_inipp = new QCheckBox(rotulo(msj_paso_a_paso_al_final), TabSheet2);
  fila_campo(g2, 0, Label4, Ed_elong_nom, UpDown3);
  fila_campo(g2, 1, Lab_npLG, Ed_npLG, UD_npLG);
  g2->addWidget(O_efin_mac, 2, 0, 1, 2);
  g2->addWidget(chb_inipp, 3, 0, 1, 2);
  g2->setRowStretch(4, 1);

  // Números.
  auto* g3 = new QGridLayout(TabSheet3);
  Label7 = new QLabel(rotulo(msj_pixeles_por_unidad), TabSheet3);
  campo(TabSheet3, Ed_pixl, UpDown4, 1, 1000, 10);
  Label9 = new QLabel(rotulo(msj_decimales), TabSheet3);
  campo(TabSheet3, Ed_numdec, UpDown5, 0, 8, 1);
  Lab_unilong = new QLabel(rotulo(msj_unidad_longitud), TabSheet3);
  CB_unilong = new QComboBox(TabSheet3);
  // The position in the list is the number stored in the document's unidad_long, so cm is 1. The
  // angle and coordinate lists work the same way; reordering one changes the meaning of stored
  // values.
  CB_unilong->addItems({QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m"), QStringLiteral("km")});
  Label8 = new QLabel(rotulo(msj_unidad_angulos), TabSheet3);
  unidad_angulo = new QComboBox(TabSheet3);
  unidad_angulo->addItems({QStringLiteral("RAD"), QStringLiteral("DEG"), QStringLiteral("GRA")});
  Label10 = new QLabel(rotulo(msj_sistema_coordenadas), TabSheet3);
  sistcoord = new QComboBox(TabSheet3);
  sistcoord->addItems({rotulo(msj_rectangulares), rotulo(msj_polares)});
  fila_campo(g3, 0, Label7, Ed_pixl, UpDown4);
  fila_campo(g3, 1, Label9, Ed_numdec, UpDown5);
  g3->addWidget(Lab_unilong, 2, 0);
  g3->addWidget(CB_unilong, 2, 1);
  g3->addWidget(Label8, 3, 0);
  g3->addWidget(unidad_angulo, 3, 1);
  g3->addWidget(Label10, 4, 0);
  g3->addWidget(sistcoord, 4, 1);
  g3->setRowStretch(5, 1);

  Aceptar = new QPushButton(rotulo_control(rotulo_aceptar, "Aceptar"), this);
  Cancelar = new QPushButton(rotulo_control(rotulo_cancelar, "Cancelar"), this);
  // Auto-default buttons would let Enter in a number field press one of them and close the window.
  Aceptar->setAutoDefault(false);
  Cancelar->setAutoDefault(false);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(Aceptar);
  botones->addWidget(Cancelar);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(PageControl1);
  todo->addLayout(botones);

  PageControl1->setCurrentIndex(0);

  // The values Cancel puts back and OK compares with.
  doc_ = doc_actual;
  // Without a document the saved document values keep what they were initialized with, and the
  // controls below are filled from those.
  if (doc_) {
    pixeles_guardado = doc_->pixeles_unidad;
    unidad_long_guardada = doc_->unidad_long;
    unidad_ang_guardada = doc_->unidad_ang;
    sistema_guardado = doc_->sistema_coord;
    fondo_guardado = doc_->color_fondo;
  }
  // These belong to datos_form1 and not to the document, so they are saved even when none is open.
  ocultos_guardado = f->color_ocultos;
  seleccion_guardado = f->color_seleccion;
  botones_guardado = f->botones_grandes;

  ColorDialog1 = new QColorDialog(this);
  // Uses Qt's own colour dialog instead of the platform's.
  ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);

  Edit1->setText(QString::number(dist_deteccion));
  // The size is a double, but the field takes whole numbers: in this format 1921.0 reads "1921",
  // with no decimals or exponent.
  Edit2->setText(QString::number(f->tam_plano, 'g', 15));
  Adap_col_det->setChecked(f->adapta_color_mensaje != 0);
  chk_botgran->setChecked(f->botones_grandes != 0);
  Lab_colfon->pon_color(fondo_guardado);
  Lab_col_oc->pon_color(f->color_ocultos);
  Lab_col_sel->pon_color(f->color_seleccion);
  Ed_elong_nom->setText(QString::number(dist_nombre));
  Ed_npLG->setText(QString::number(puntos_lugar_nuevo));
  O_efin_mac->setChecked(f->ocultar_intermedios != 0);
  // The box means the opposite of the flag: it is checked when pap_desde_primero is 0.
  // AceptarClick turns it round again.
  chb_inipp->setChecked(f->pap_desde_primero == 0);
  Ed_pixl->setText(QString::number(pixeles_guardado));
  Ed_numdec->setText(QString::number(f->num_decimales));
  // An index past the end would leave the box with no choice, and OK would then store -1. Clamping
  // turns a stored 7 into 3, the last unit.
  CB_unilong->setCurrentIndex(std::clamp(unidad_long_guardada, 0, 3));
  unidad_angulo->setCurrentIndex(std::clamp(unidad_ang_guardada, 0, 2));
  sistcoord->setCurrentIndex(std::clamp(sistema_guardado, 0, 1));
  UpDown2->Min = plano_min;
  UpDown2->Max = plano_max;
  UD_npLG->Max = 10000;

  for (const limite_campo& l : limites) (this->*l.campo)->installEventFilter(this);

  setObjectName(QStringLiteral("Op_general"));
  ORVA_NOMBRA(PageControl1, TabSheet1, TabSheet2, TabSheet3, Label1, Edit1, UpDown1, Label2, Edit2, UpDown2,
              Adap_col_det, chk_botgran, Label3, Lab_colfon, Label5, Lab_col_oc, Label6, Lab_col_sel, Label4,
              Ed_elong_nom, UpDown3, Lab_npLG, Ed_npLG, UD_npLG, O_efin_mac, chb_inipp, Label7, Ed_pixl, UpDown4,
              Label9, Ed_numdec, UpDown5, Lab_unilong, CB_unilong, Label8, unidad_angulo, Label10, sistcoord,
              Aceptar, Cancelar, ColorDialog1);

  connect(Aceptar, &QPushButton::clicked, this, &TOp_general::AceptarClick);
  connect(Cancelar, &QPushButton::clicked, this, &TOp_general::CancelarClick);
  connect(Lab_colfon, &muestra_color::pulsada, this, &TOp_general::Lab_colfonClick);
  connect(Lab_col_oc, &muestra_color::pulsada, this, &TOp_general::Lab_col_ocClick);
  connect(Lab_col_sel, &muestra_color::pulsada, this, &TOp_general::Lab_col_selClick);
}

// The document to write to, or null; callers must test it each time. The first two tests compare
// pointers without following them.
Documento_orva* TOp_general::documento() const {
  // Modal, so the document cannot change under the window; still, never
  // write through a pointer to a document that is no longer open.
  if (!doc_ || doc_ != doc_actual || indice_documento(doc_) < 0) return nullptr;
  return doc_;
}

// Changes c only when the colour dialog is accepted. Callers can therefore ignore the result:
// after a cancel they write the same colour back.
bool TOp_general::elige_color(int32_t& c) {
  ColorDialog1->setCurrentColor(plataforma::a_qcolor(c));
  if (ColorDialog1->exec() != QDialog::Accepted) return false;
  c = plataforma::de_qcolor(ColorDialog1->currentColor());
  return true;
}

void TOp_general::redibuja() {
  recalcula_dibuja_y_repinta(0);
}

// The background belongs to the document, so without one the click does nothing. The new colour is
// applied at once, and done finds it later by comparing with fondo_guardado.
void TOp_general::Lab_colfonClick() {
  Documento_orva* d = documento();
  if (!d) return;
  int32_t c = d->color_fondo;
  elige_color(c);
  d->color_fondo = c;
  Lab_colfon->pon_color(c);
  redibuja();
}

// The colour of hidden elements is a program-wide option, so no document is needed here.
void TOp_general::Lab_col_ocClick() {
  int32_t c = datos_form1->color_ocultos;
  elige_color(c);
  datos_form1->color_ocultos = c;
  Lab_col_oc->pon_color(c);
  redibuja();
}

void TOp_general::Lab_col_selClick() {
  int32_t c = datos_form1->color_seleccion;
  elige_color(c);
  datos_form1->color_seleccion = c;
  Lab_col_sel->pon_color(c);
}

// Checks field i and reads it into valor. The order of the tests matters: the text must be an
// integer before it is read, and the range is tested on the number just read. On a 1920 screen,
// 1900 in the plane field fails because the minimum is 1921.
bool TOp_general::comprueba(int i, int32_t& valor) const {
  const campo_comprobado& c = comprobados[i];
  // maximo is the mark for a fixed range, not minimo: the decimals field has a real minimum of 0
  // with a maximum of 8.
  const int minimo = c.maximo ? c.minimo : plano_min;
  const int maximo = c.maximo ? c.maximo : plano_max;
  const std::string t = plataforma::de_qstring((this->*c.campo)->text());
  return es_entero(t) && lee_entero(t, valor) && valor >= minimo && valor <= maximo;
}

void TOp_general::rechaza(int i) {
  const campo_comprobado& c = comprobados[i];
  std::string aviso;
  // The cases follow the order of comprobados. The plane's message is put together at run time
  // because its bounds depend on the screen.
  switch (i) {
    case 0: aviso = datos_form1->mensaje(msj_enteros_2_a_20); break;
    case 1:
      aviso = std::string(datos_form1->mensaje(msj_enteros_entre)) + " " + std::to_string(plano_min) + " " +
              datos_form1->mensaje(msj_y) + " " + std::to_string(plano_max);
      break;
    case 2: aviso = std::string(datos_form1->mensaje(msj_enteros_10_a)) + " " + "10000"; break;
    case 3: aviso = datos_form1->mensaje(msj_enteros_20_a_100); break;
    case 4: aviso = datos_form1->mensaje(msj_enteros_0_a_8); break;
    default: aviso = datos_form1->mensaje(msj_enteros_1_a_1000); break;
  }
  QMessageBox caja(QMessageBox::Warning, (this->*c.rotulo)->text(), plataforma::a_qstring(aviso),
                   QMessageBox::Ok, this);
  caja.exec();
  // The tab comes first: a field on a hidden page can't take the focus until its page shows.
  PageControl1->setCurrentIndex(c.pestana);
  (this->*c.campo)->setFocus();
}

void TOp_general::AceptarClick() {
  int32_t v[num_comprobados] = {};
  // All six are read before the first option is written, so a bad value in the last field leaves
  // the options as they were. The first failure ends the click and the window stays open.
  for (int i = 0; i < num_comprobados; ++i) {
    if (!comprueba(i, v[i])) {
      rechaza(i);
      return;
    }
  }
  TForm1_datos* f = datos_form1;
  dist_deteccion = v[0];
  puntos_lugar_nuevo = v[2];
  dist_nombre = v[3];
  // The screen width is read again here: if it has grown since the window opened, the plane is
  // lifted to one more than the new width.
  f->tam_plano = std::max<double>(v[1], ancho_pantalla() + 1);
  pon_bordes_plano();

  f->ocultar_intermedios = O_efin_mac->isChecked() ? 1 : 0;
  f->adapta_color_mensaje = Adap_col_det->isChecked() ? 1 : 0;
  f->botones_grandes = chk_botgran->isChecked() ? 1 : 0;
  f->pap_desde_primero = chb_inipp->isChecked() ? 0 : 1;

  f->num_decimales = v[4];
  // The program-wide options above are kept even if there is no document to take these four.
  if (Documento_orva* d = documento()) {
    d->pixeles_unidad = v[5];
    d->unidad_long = CB_unilong->currentIndex();
    d->unidad_ang = unidad_angulo->currentIndex();
    d->sistema_coord = sistcoord->currentIndex();
    pon_color_ventana(plataforma::a_qcolor(d->color_fondo));
    borra_fondo(lienzo_traza());
    paneles_documento();
  }
  // The bars are laid out again only if the size of the buttons really changed.
  if (f->botones_grandes != botones_guardado) recoloca_barras();
  done(1);
}

// Puts back what the swatches may have changed. Fields and check boxes need nothing, as they are
// written by OK alone.
void TOp_general::CancelarClick() {
  if (Documento_orva* d = documento()) {
    d->pixeles_unidad = pixeles_guardado;
    d->unidad_long = unidad_long_guardada;
    d->unidad_ang = unidad_ang_guardada;
    d->sistema_coord = sistema_guardado;
    d->color_fondo = fondo_guardado;
  }
  datos_form1->color_ocultos = ocultos_guardado;
  datos_form1->color_seleccion = seleccion_guardado;
  // Shows the restored colours. Since the values are back before done runs, its comparison finds
  // no difference and doesn't mark the document.
  redibuja();
  done(2);
}

void TOp_general::done(int r) {
  // The swatches write the background at once, so the close box keeps a
  // new one: it is a change like one OK applies.
  if (Documento_orva* d = documento()) {
    // Compares end values and not clicks: a background changed and then changed back leaves the
    // mark alone. The mark is only ever set here, so earlier unsaved changes stay marked.
    if (d->pixeles_unidad != pixeles_guardado || d->unidad_long != unidad_long_guardada ||
        d->unidad_ang != unidad_ang_guardada || d->sistema_coord != sistema_guardado ||
        d->color_fondo != fondo_guardado)
      d->modificado = 1;
  }
  QDialog::done(r);
}

// QDialog would answer Esc with reject, which skips CancelarClick and would leave the swatch
// colours in place.
void TOp_general::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    CancelarClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Holds back typed characters that would make a limited field too long; returning true swallows
// the key. Everything else goes on to the field.
bool TOp_general::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text();
    // Backspace, arrows and Ctrl shortcuts don't count as typing and pass. The empty test must
    // come first, as at(0) needs a character.
    const bool escribe = !t.isEmpty() && t.at(0).isPrint() && !(k->modifiers() & Qt::ControlModifier);
    for (const limite_campo& l : limites) {
      QLineEdit* campo = this->*l.campo;
      if (o != campo || !escribe) continue;
      // Typed text replaces the selection, so selected characters don't count. With "120" in Edit1
      // and a limit of 3, a further digit makes 4 and is dropped; with one digit selected it is 2
      // + 1 = 3 and passes.
      const qsizetype quedan = campo->text().size() - campo->selectedText().size();
      if (quedan + t.size() > l.caracteres) return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

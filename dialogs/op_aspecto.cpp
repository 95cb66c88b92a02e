/*
 * Edits the default colour and style of each element class and tries them on a sample figure. The
 * constructor copies the defaults from datos_form1 into estilos_edicion and colores_edicion, both
 * indexed by class, and the button handlers change those copies alone. ComboBox1Change carries the
 * copies to the buttons; cambia_color and cambia_forma carry a click back into the copies, for the
 * class clase_fila gives, and redraw the sample. Only AceptarClick writes to datos_form1, so
 * CancelarClick has nothing to restore. Drawing the sample borrows the main view's global scale
 * for the length of one call.
 */
#include "dialogs/op_aspecto.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QVBoxLayout>
#include <cstring>

#include "documents/rotulos.h"
#include "drawing/dibujo_circulos.h"
#include "drawing/dibujo_lineas.h"
#include "drawing/vista.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/mensajes.h"
#include "mainwindow/glifos.h"
#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/lienzo.h"
#include "platform/ui/nombres.h"

TOp_aspecto* Op_aspecto = nullptr;

namespace {

constexpr int lado_muestra = 160;

// The palette of the element editor.
constexpr int32_t valores_colores[TOp_aspecto::num_colores] = {
    0x0000FF, 0x00FF00, 0xFFFF00, 0xFF8080, 0x0080FF, 0x00FFFF, 0xC0C0C0, 0xFFFFFF,
    0x000080, 0x008000, 0xFF0000, 0xC08000, 0xFF00FF, 0x008080, 0x808080, 0x000000};

// Row of ComboBox1 to element class: the row number is not the class, so go through clase_fila
// before indexing the edit arrays.
constexpr int clases_filas[TOp_aspecto::num_filas] = {
    clase_punto, clase_recta,  clase_semirecta, clase_segmento,        clase_poligono,
    clase_circunferencia, clase_arco, clase_angulo, clase_lugar_geometrico};

// The main view's scale, put back however the preview's drawing ends: the
// preview draws one pixel per world unit.
struct escala_muestra {
  // The initializer saves the scale before the constructor's body overwrites it with 1.0.
  double antes = pixeles_por_unidad;
  escala_muestra() { pixeles_por_unidad = 1.0; }
  ~escala_muestra() { pixeles_por_unidad = antes; }
  // A copy would put the scale back a second time, when its own life ends.
  escala_muestra(const escala_muestra&) = delete;
  escala_muestra& operator=(const escala_muestra&) = delete;
};

QIcon icono_color(int32_t c) {
  QPixmap p(16, 16);
  p.fill(plataforma::a_qcolor(c));
  return QIcon(p);
}

}  // namespace

TOp_aspecto::TOp_aspecto(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Op_aspecto"));
  setModal(true);
  bitmap_muestra.SetSize(lado_muestra, lado_muestra);
  // Whole arrays are copied, so classes without a row of their own hold their current values too.
  std::memcpy(estilos_edicion, datos_form1->estilo_clase, sizeof estilos_edicion);
  std::memcpy(colores_edicion, datos_form1->color_clase, sizeof colores_edicion);

  setWindowTitle(plataforma::a_qstring(datos_form1->mensaje(msj_apariencia_elementos)));
  GroupBox2 = new QGroupBox(plataforma::a_qstring(datos_form1->mensaje(msj_color_forma)), this);
  Label1 = new QLabel(plataforma::a_qstring(datos_form1->mensaje(msj_vista_previa)), this);
  Image1 = new QLabel(this);
  Image1->setFixedSize(lado_muestra, lado_muestra);

  ComboBox1 = new QComboBox(this);
  for (int i = 0; i < num_filas; ++i) {
    std::string nombre = datos_form1->nombres_clase[clases_filas[i]];
    // One row stands for circles and conics, so its text joins both class names with a slash.
    if (clases_filas[i] == clase_circunferencia)
      nombre += std::string("/") + datos_form1->nombres_clase[clase_conica];
    ComboBox1->addItem(plataforma::a_qstring(nombre));
  }

  auto boton = [](QWidget* padre, const char* nombre) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setCheckable(true);
    b->setFixedSize(24, 24);
    b->setIconSize(QSize(18, 18));
    return b;
  };

  // Entry i here, in nombres_colores and in valores_colores describes the same button; keep the
  // three lists in step.
  QToolButton** colores[num_colores] = {&B_rojo,   &B_verde,  &B_azul,  &B_violeta,  &B_naranja, &B_amar,
                                        &B_gris,   &B_blanco, &B_rojo2, &B_verde2,   &B_azul2,   &B_azmarino,
                                        &B_rosado, &B_amar2,  &B_gris2, &B_negro};
  static const char* const nombres_colores[num_colores] = {
      "B_rojo", "B_verde", "B_azul", "B_violeta", "B_naranja", "B_amar", "B_gris", "B_blanco",
      "B_rojo2", "B_verde2", "B_azul2", "B_azmarino", "B_rosado", "B_amar2", "B_gris2", "B_negro"};
  grupo_colores = new QButtonGroup(this);
  auto* rejilla_colores = new QGridLayout;
  rejilla_colores->setSpacing(1);
  for (int i = 0; i < num_colores; ++i) {
    // The new button is stored in its B_ member through the pointer table and kept in b for the
    // lines below.
    QToolButton* b = *colores[i] = boton(GroupBox2, nombres_colores[i]);
    b->setIcon(icono_color(valores_colores[i]));
    // The colour value itself is the button's id, so a click gives the colour and a colour finds
    // its button with no lookup table. This needs the sixteen values to differ and none to be -1,
    // which Qt takes as a request for an automatic id.
    grupo_colores->addButton(b, valores_colores[i]);
    // Two rows of eight: button 11 goes to row 1, column 3.
    rejilla_colores->addWidget(b, i / 8, i % 8);
  }

  // Each style group: its buttons and their style values; each wears the
  // picture of its style.
  struct boton_estilo {
    QToolButton** b;
    const char* nombre;
    int valor;
  };
  // Builds one style panel. The panel and group come in as references to the members, which are
  // set here; valor picks the glyph and is also the button's id, the number stored in
  // estilos_edicion.
  auto grupo_estilos = [&](QWidget*& panel, QButtonGroup*& grupo, familia_estilo familia,
                           std::initializer_list<boton_estilo> botones) {
    panel = new QWidget(GroupBox2);
    grupo = new QButtonGroup(this);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    for (const boton_estilo& e : botones) {
      QToolButton* b = *e.b = boton(panel, e.nombre);
      b->setIcon(QIcon(glifo_recurso(nombre_glifo(glifo_estilo(familia, e.valor), false))));
      grupo->addButton(b, e.valor);
      h->addWidget(b);
    }
    h->addStretch();
  };
  grupo_estilos(Panel_puntos, grupo_puntos, estilos_punto,
                {{&B_punor, "B_punor", 1}, {&B_pungran, "B_pungran", 2}, {&B_pungran2, "B_pungran2", 3},
                 {&B_puncruz, "B_puncruz", 4}});
  grupo_estilos(Panel_lineas, grupo_lineas, estilos_linea,
                {{&B_linor, "B_linor", 1}, {&B_ligran, "B_ligran", 2}, {&B_liray, "B_liray", 3},
                 {&B_liray2, "B_liray2", 4}});
  grupo_estilos(Panel_angulos, grupo_angulos, estilos_angulo,
                {{&B_ang1, "B_ang1", 1}, {&B_ang2, "B_ang2", 2}, {&B_ang3, "B_ang3", 3}});

  auto* v_grupo = new QVBoxLayout(GroupBox2);
  v_grupo->addLayout(rejilla_colores);
  v_grupo->addWidget(Panel_puntos);
  v_grupo->addWidget(Panel_lineas);
  v_grupo->addWidget(Panel_angulos);

  Aceptar = new QPushButton(rotulo_control(rotulo_aceptar, "Aceptar"), this);
  Cancelar = new QPushButton(rotulo_control(rotulo_cancelar, "Cancelar"), this);
  // Push buttons in a QDialog are auto-default, so Enter would press one of them; this turns that
  // off for both.
  Aceptar->setAutoDefault(false);
  Cancelar->setAutoDefault(false);
  setObjectName(QStringLiteral("Op_aspecto"));
  ORVA_NOMBRA(ComboBox1, GroupBox2, Label1, Image1, Panel_puntos, Panel_lineas, Panel_angulos, Aceptar, Cancelar);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(ComboBox1);
  izquierda->addWidget(GroupBox2);
  izquierda->addStretch();
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(Label1);
  derecha->addWidget(Image1);
  derecha->addStretch();
  auto* arriba = new QHBoxLayout;
  arriba->addLayout(izquierda);
  arriba->addLayout(derecha);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(Aceptar);
  botones->addWidget(Cancelar);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba);
  todo->addLayout(botones);

  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
  // buttonClicked comes from a user's click and not from setChecked, so ComboBox1Change can check
  // buttons without writing to the copies or redrawing.
  connect(grupo_colores, &QButtonGroup::buttonClicked, this,
          [this](QAbstractButton* b) { cambia_color(static_cast<QToolButton*>(b)); });
  for (QButtonGroup* g : {grupo_puntos, grupo_lineas, grupo_angulos})
    connect(g, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* b) { cambia_forma(static_cast<QToolButton*>(b)); });
  connect(Aceptar, &QPushButton::clicked, this, &TOp_aspecto::AceptarClick);
  connect(Cancelar, &QPushButton::clicked, this, &TOp_aspecto::CancelarClick);

  {
    // The combo box may already stand on row 0 after its first addItem, so the change signal can't
    // be relied on for the first fill. It is blocked here and ComboBox1Change is called once by
    // hand.
    const QSignalBlocker sin_senal(ComboBox1);
    ComboBox1->setCurrentIndex(0);
  }
  ComboBox1Change();
  dibuja_muestra_aspecto();
}

int TOp_aspecto::clase_fila() const {
  // currentIndex is -1 when no row is chosen; row 0 stands in, so the table is never read out of
  // bounds.
  const int i = ComboBox1->currentIndex();
  return clases_filas[i >= 0 && i < num_filas ? i : 0];
}

void TOp_aspecto::muestra_aspecto_puntos() {
  Panel_puntos->show();
  Panel_lineas->hide();
  Panel_angulos->hide();
}
void TOp_aspecto::muestra_aspecto_lineas() {
  Panel_puntos->hide();
  Panel_lineas->show();
  Panel_angulos->hide();
}
void TOp_aspecto::muestra_aspecto_angulos() {
  Panel_puntos->hide();
  Panel_lineas->hide();
  Panel_angulos->show();
}

// Brings the buttons in line with the chosen row's class. Classes other than points and angles use
// the line styles. The sample shows every class at once, so a change of row needs no redraw.
void TOp_aspecto::ComboBox1Change() {
  const int clase = clase_fila();
  // button() gives null for a colour outside the palette, and then the checked button stays as it
  // was.
  if (QAbstractButton* b = grupo_colores->button(colores_edicion[clase])) b->setChecked(true);
  if (clase == clase_punto) muestra_aspecto_puntos();
  else if (clase == clase_angulo) muestra_aspecto_angulos();
  else muestra_aspecto_lineas();
  // The style is looked up in all three groups, though just one panel shows. Style 4 has no button
  // among the angle marks, hence the null test.
  for (QButtonGroup* g : {grupo_puntos, grupo_lineas, grupo_angulos})
    if (QAbstractButton* b = g->button(estilos_edicion[clase])) b->setChecked(true);
}

void TOp_aspecto::cambia_color(QToolButton* b) {
  colores_edicion[clase_fila()] = grupo_colores->id(b);
  dibuja_muestra_aspecto();
}

// One handler serves the three style groups: the button's own group turns it into its style
// number.
void TOp_aspecto::cambia_forma(QToolButton* b) {
  const int valor = b->group() ? b->group()->id(b) : 0;
  estilos_edicion[clase_fila()] = valor;
  dibuja_muestra_aspecto();
}

// Repaints the whole sample from the edit copies, for all classes and not just the chosen row.
void TOp_aspecto::dibuja_muestra_aspecto() {
  // Must stay a named local: the scale of 1.0 lasts until the function returns, through every
  // drawing call below.
  const escala_muestra escala;
  plataforma::TCanvas* l = bitmap_muestra.Canvas();
  // The sample stands on the document's own background, so colours are judged as they will look
  // there; without a document it is 0.
  const int32_t fondo = doc_actual ? doc_actual->color_fondo : 0;
  l->Brush.Color = fondo;
  l->Brush.Style = plataforma::estilo_brocha::solida;
  l->PatBlt(0, 0, lado_muestra, lado_muestra);
  // Preview pixels as world points from the view's top-left corner.
  const double* v = doc_actual ? doc_actual->ventana : nullptr;
  const double x0 = v ? v[0] : 0.0, y0 = v ? v[1] : 0.0;
  // World y grows upwards and preview y downwards, hence the minus. With the corner at (100, 500),
  // P(90, 70) is the world point (190, 430), 90 right of the corner and 70 below it.
  auto P = [x0, y0](double x, double y) { return punto{x0 + x, y0 - y}; };
  auto color = [this](int c) { return colores_edicion[c]; };
  auto estilo = [this](int c) { return estilos_edicion[c]; };

  dibuja_angulo(l, color(clase_angulo), estilo(clase_angulo), -1, 15.0, P(90, 70), P(80, 80), P(90, 90));
  dibuja_circunferencia(l, color(clase_circunferencia), estilo(clase_circunferencia), P(80, 79), P(80, 8), -1);
  dibuja_arco(l, color(clase_arco), estilo(clase_arco), P(30, 30), P(80, 20), P(130, 30));
  // Four corners joined in a ring: for i = 3 the remainder brings the last side back to corner 0.
  const punto rombo[4] = {P(10, 80), P(80, 10), P(150, 80), P(80, 150)};
  for (int i = 0; i < 4; ++i)
    dibuja_segmento(l, color(clase_poligono), estilo(clase_poligono), rombo[i], rombo[(i + 1) % 4]);
  dibuja_segmento(l, color(clase_recta), estilo(clase_recta), P(0, 0), P(160, 160));
  dibuja_segmento(l, color(clase_semirecta), estilo(clase_semirecta), P(0, 120), P(80, 80));
  dibuja_segmento(l, color(clase_segmento), estilo(clase_segmento), P(80, 80), P(130, 30));
  // A parabola in 5-pixel pieces, b being a for the next i, so each piece starts where the last
  // ended. At i = 0 the height is 120 - 0.016 * 6400 = 17.6, at i = 80 it is 120, and at i = 160
  // again 17.6.
  for (int i = 0; i <= 160; i += 5) {
    const double a = i - 80.0, b = i - 75.0;
    dibuja_segmento(l, color(clase_lugar_geometrico), estilo(clase_lugar_geometrico),
                    P(i, 120 - 0.016 * a * a), P(i + 5, 120 - 0.016 * b * b));
  }
  // Points come last so that they lie on top of the lines that meet there.
  dibuja_punto(l, color(clase_punto), estilo(clase_punto), P(80, 80));
  dibuja_punto(l, color(clase_punto), estilo(clase_punto), P(130, 30));
  Image1->setPixmap(QPixmap::fromImage(bitmap_muestra.imagen()));
}

void TOp_aspecto::AceptarClick() {
  TForm1_datos* f = datos_form1;
  for (int c = 0; c < num_filas; ++c) {
    f->estilo_clase[c] = estilos_edicion[c];
    f->color_clase[c] = colores_edicion[c];
  }
  // Axes look like lines and vectors like segments; their styles stay.
  f->color_clase[clase_ejes] = f->color_clase[clase_recta];
  f->color_clase[clase_vector] = f->color_clase[clase_segmento];
  done(1);
}

void TOp_aspecto::CancelarClick() { done(2); }

// QDialog would answer Esc with reject and result 0; this gives the same result 2 as the Cancel
// button.
void TOp_aspecto::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    CancelarClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

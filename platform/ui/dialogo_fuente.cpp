/*
 * Lets the user edit a complete font through one set of widgets that is built once and can be
 * shown repeatedly. Execute loads Font into the controls, runs the modal loop and copies the
 * controls back only on acceptance. In between, a change in a control leads to muestra, which asks
 * fuente_controles for the resulting font and redraws the sample with it. Font itself stays
 * untouched while the dialog is open, because fuente_controles uses it as the baseline for
 * whatever the controls leave unchanged.
 */
#include "platform/ui/dialogo_fuente.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/colores.h"
#include "platform/cp1252.h"
#include "platform/ui/nombres.h"

namespace plataforma {

namespace {

// The sixteen colours of the classic font dialog, as 0x00BBGGRR.
struct color_nombrado {
  int32_t valor;
  const char* nombre;
};
constexpr color_nombrado colores_basicos[] = {
    {rgb(0, 0, 0), "Negro"},          {rgb(128, 0, 0), "Granate"},   {rgb(0, 128, 0), "Verde"},
    {rgb(128, 128, 0), "Oliva"},      {rgb(0, 0, 128), "Azul marino"}, {rgb(128, 0, 128), "Púrpura"},
    {rgb(0, 128, 128), "Verde azulado"}, {rgb(128, 128, 128), "Gris"}, {rgb(192, 192, 192), "Plateado"},
    {rgb(255, 0, 0), "Rojo"},         {rgb(0, 255, 0), "Lima"},      {rgb(255, 255, 0), "Amarillo"},
    {rgb(0, 0, 255), "Azul"},         {rgb(255, 0, 255), "Fucsia"},  {rgb(0, 255, 255), "Aguamarina"},
    {rgb(255, 255, 255), "Blanco"},
};

// The layout's captions, by rotulo_fuente; the colour names follow.
constexpr const char* rotulos_disposicion[rf_colores] = {
    "Fuente", "Negrita", "Cursiva", "Subrayado", "Tachado", "Otro...", "Fuente:", "Tamaño:", "Color:",
    "Muestra:", "Aceptar", "Cancelar"};
// An empty entry means no text was given. The constructor copies the captions into the widgets, so
// a text set later reaches only dialogs built afterwards.
QString rotulos_idioma[num_rotulos_fuente];

// Indexes from rf_colores on fall through to the colour table: rf_colores + 3 gives
// colores_basicos[3], "Oliva". The index is not checked here, so callers must keep it within
// 0..num_rotulos_fuente - 1.
QString rotulo(int cual) {
  if (!rotulos_idioma[cual].isEmpty()) return rotulos_idioma[cual];
  return QString::fromUtf8(cual < rf_colores ? rotulos_disposicion[cual] : colores_basicos[cual - rf_colores].nombre);
}

QIcon muestra_color(int32_t c) {
  QPixmap p(16, 12);
  p.fill(a_qcolor(c));
  QPainter l(&p);
  l.setPen(Qt::black);
  // A one-pixel outline extends one pixel past the given width and height, so 15 by 11 frames the
  // whole 16 by 12 pixmap.
  l.drawRect(0, 0, 15, 11);
  return QIcon(p);
}

// The classic face names documents store, listed even where only their
// metric twins are installed.
constexpr const char* caras_clasicas[] = {"Arial", "Courier New", "Times New Roman"};

}  // namespace

// An index out of range is ignored, and an empty text brings the built-in caption back.
void pon_rotulo_fuente(int cual, const QString& texto) {
  if (cual >= 0 && cual < num_rotulos_fuente) rotulos_idioma[cual] = texto;
}

TFontDialog::TFontDialog(QWidget* padre) : QDialog(padre) {
  setWindowTitle(rotulo(rf_titulo));
  setModal(true);

  CB_nombre = new QComboBox(this);
  CB_nombre->setEditable(true);
  // Without this, pressing Enter on a typed name would add it to the list.
  CB_nombre->setInsertPolicy(QComboBox::NoInsert);
  QStringList caras = QFontDatabase::families();
  for (const char* c : caras_clasicas) caras << QString::fromLatin1(c);
  caras.sort(Qt::CaseInsensitive);
  // A classic face that is also installed was added twice.
  caras.removeDuplicates();
  CB_nombre->addItems(caras);

  SE_tamano = new QSpinBox(this);
  SE_tamano->setRange(1, 1638);

  CB_negrita = new QCheckBox(rotulo(rf_negrita), this);
  CB_cursiva = new QCheckBox(rotulo(rf_cursiva), this);
  CB_subrayado = new QCheckBox(rotulo(rf_subrayado), this);
  CB_tachado = new QCheckBox(rotulo(rf_tachado), this);

  CB_color = new QComboBox(this);
  // The colour value travels as the item's data, which pon_color searches and fuente_controles
  // reads back; the caption is only for display.
  for (int i = 0; i < 16; ++i)
    CB_color->addItem(muestra_color(colores_basicos[i].valor), rotulo(rf_colores + i), colores_basicos[i].valor);
  B_otro_color = new QPushButton(rotulo(rf_otro_color), this);

  L_muestra = new QLabel(QStringLiteral("AaBbYyZz"), this);
  L_muestra->setAlignment(Qt::AlignCenter);
  L_muestra->setMinimumSize(220, 60);
  L_muestra->setFrameShape(QFrame::StyledPanel);
  L_muestra->setAutoFillBackground(true);

  auto* botones = new QDialogButtonBox(this);
  B_aceptar = botones->addButton(rotulo(rf_aceptar), QDialogButtonBox::AcceptRole);
  B_cancelar = botones->addButton(rotulo(rf_cancelar), QDialogButtonBox::RejectRole);
  B_aceptar->setDefault(true);

  // The fields' captions, named after what they caption.
  const auto titulo = [this](int cual, const char* nombre) {
    auto* l = new QLabel(rotulo(cual), this);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  setObjectName(QStringLiteral("FontDialog"));
  botones->setObjectName(QStringLiteral("Botones"));
  // The object names are the spelling of these arguments, so renaming a member also renames its
  // control.
  ORVA_NOMBRA(CB_nombre, SE_tamano, CB_negrita, CB_cursiva, CB_subrayado, CB_tachado, CB_color, B_otro_color,
              L_muestra, B_aceptar, B_cancelar);

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(titulo(rf_fuente, "L_fuente"), 0, 0);
  rejilla->addWidget(CB_nombre, 0, 1, 1, 2);
  rejilla->addWidget(titulo(rf_tamano, "L_tamano"), 1, 0);
  rejilla->addWidget(SE_tamano, 1, 1);
  rejilla->addWidget(CB_negrita, 2, 1);
  rejilla->addWidget(CB_cursiva, 2, 2);
  rejilla->addWidget(CB_subrayado, 3, 1);
  rejilla->addWidget(CB_tachado, 3, 2);
  rejilla->addWidget(titulo(rf_color, "L_color"), 4, 0);
  auto* fila_color = new QHBoxLayout;
  fila_color->addWidget(CB_color, 1);
  fila_color->addWidget(B_otro_color);
  rejilla->addLayout(fila_color, 4, 1, 1, 2);
  rejilla->addWidget(titulo(rf_muestra, "L_rotulo_muestra"), 5, 0);
  rejilla->addWidget(L_muestra, 5, 1, 1, 2);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(rejilla);
  todo->addWidget(botones);

  // Connected only once all controls exist: filling the combo boxes above already emits change
  // signals, and muestra reads every control.
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(CB_nombre, &QComboBox::currentTextChanged, this, [this] { muestra(); });
  connect(SE_tamano, &QSpinBox::valueChanged, this, [this] { muestra(); });
  for (QCheckBox* c : {CB_negrita, CB_cursiva, CB_subrayado, CB_tachado})
    connect(c, &QCheckBox::toggled, this, [this] { muestra(); });
  connect(CB_color, &QComboBox::currentIndexChanged, this, [this] { muestra(); });
  connect(B_otro_color, &QPushButton::clicked, this, [this] {
    // The chooser opens on the current colour; cancelling it returns an invalid colour and leaves
    // the selection alone.
    const QColor q = QColorDialog::getColor(a_qcolor(fuente_controles().Color), this);
    if (q.isValid()) pon_color(de_qcolor(q));
  });
}

// Red, 0x000000FF, is found at index 9. A value not listed, such as 0x000A141E, is appended under
// its hex name "#1e140a" and found there the next time, so no colour is listed twice.
void TFontDialog::pon_color(int32_t c) {
  int i = CB_color->findData(c);
  if (i < 0) {
    const QColor q = a_qcolor(c);
    CB_color->addItem(muestra_color(c), q.name(), c);
    i = CB_color->count() - 1;
  }
  CB_color->setCurrentIndex(i);
}

void TFontDialog::carga_controles() {
  CB_nombre->setEditText(a_qstring(Font.Name));
  const int i = CB_nombre->findText(a_qstring(Font.Name), Qt::MatchFixedString);
  if (i >= 0) CB_nombre->setCurrentIndex(i);
  // Selecting the index replaced the text with the list's spelling. The match ignores case, so a
  // font named "arial" selects "Arial" and this puts "arial" back.
  CB_nombre->setEditText(a_qstring(Font.Name));
  SE_tamano->setMaximum(MaxFontSize > 0 ? MaxFontSize : 1638);
  // Needs the maximum set just above: with MaxFontSize 48, a size of 72 loads as 48, and 0 loads
  // as 1.
  SE_tamano->setValue(std::clamp(Font.Size, 1, SE_tamano->maximum()));
  CB_negrita->setChecked(Font.Bold);
  CB_cursiva->setChecked(Font.Italic);
  CB_subrayado->setChecked(Font.Underline);
  CB_tachado->setChecked(Font.StrikeOut);
  // A system colour code is shown, and kept, as the colour it stands for.
  pon_color(color_real(Font.Color));
  // Setting a control to the value it already has emits no signal, so the sample is refreshed
  // explicitly.
  muestra();
}

// Starts from a copy of Font, so anything without a control here is carried over, and a blank name
// keeps the old one.
TFont TFontDialog::fuente_controles() const {
  TFont f = Font;
  const std::string nombre = de_qstring(CB_nombre->currentText().trimmed());
  if (!nombre.empty()) f.pon_nombre(nombre);
  f.Size = SE_tamano->value();
  f.Bold = CB_negrita->isChecked();
  f.Italic = CB_cursiva->isChecked();
  f.Underline = CB_subrayado->isChecked();
  f.StrikeOut = CB_tachado->isChecked();
  const QVariant c = CB_color->currentData();
  // A colour left as a system code stays that code, so that an untouched
  // font reads back exactly as it came in.
  if (c.isValid() && c.toInt() != color_real(Font.Color)) f.Color = c.toInt();
  return f;
}

// The label draws its text in the palette's WindowText colour; changing a copy of its own palette
// keeps the other roles.
void TFontDialog::muestra() {
  const TFont f = fuente_controles();
  L_muestra->setFont(a_qfont(f));
  QPalette p = L_muestra->palette();
  p.setColor(QPalette::WindowText, a_qcolor(f.Color));
  L_muestra->setPalette(p);
}

// Reloading on each call discards edits left by an earlier cancelled run.
bool TFontDialog::Execute() {
  carga_controles();
  if (exec() != QDialog::Accepted) return false;
  Font = fuente_controles();
  return true;
}

}  // namespace plataforma

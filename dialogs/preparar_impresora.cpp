/*
 * Points an existing QPrinter at another printer, paper size and orientation. The constructor
 * fills the widgets from the printer's present state; after that the choices live in the widgets
 * alone, and the QPrinter is left untouched until Execute sees the dialog accepted and calls
 * aplica. Rows and lists run in parallel: a row of CB_impresora is an index into impresoras_, read
 * once at construction, and a row of CB_papel is an index into papeles_, which llena_papeles
 * rebuilds for the printer chosen.
 */
#include "dialogs/preparar_impresora.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include "documents/rotulos.h"

namespace {

// Two PDF entries are the same printer whatever their names; two queues are the same when their
// names match. A PDF entry and a queue never match, even under one name.
bool misma(const plataforma::impresora_disponible& a, const plataforma::impresora_disponible& b) {
  return a.pdf == b.pdf && (a.pdf || a.nombre == b.nombre);
}

// The paper a printer starts with: the queue's own, the locale's for the
// PDF file.
QPageSize papel_inicial(const plataforma::impresora_disponible& i) {
  if (!i.pdf) {
    const QPageSize s = QPrinterInfo::printerInfo(i.nombre).defaultPageSize();
    // A queue that reports no usable default falls through to the locale's paper, as the PDF entry
    // does.
    if (s.isValid()) return s;
  }
  return plataforma::papel_del_idioma();
}

}  // namespace

TPrinterSetupDialog::TPrinterSetupDialog(QPrinter& impresora, QWidget* owner)
    : QDialog(owner), impresora_(impresora), impresoras_(plataforma::impresoras_disponibles()) {
  setObjectName(QStringLiteral("PrinterSetupDialog"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setWindowTitle(rotulo_control(rotulo_preparar_impresora, "Configurar impresi\u00F3n"));

  const auto nombrado = [](QWidget* w, const char* n) {
    w->setObjectName(QString::fromLatin1(n));
    return w;
  };
  L_impresora = new QLabel(rotulo_control(rotulo_impresora, "Impresora:"), this);
  nombrado(L_impresora, "L_impresora");
  CB_impresora = new QComboBox(this);
  nombrado(CB_impresora, "CB_impresora");
  L_impresora->setBuddy(CB_impresora);
  L_papel = new QLabel(rotulo_control(rotulo_papel, "Papel:"), this);
  nombrado(L_papel, "L_papel");
  CB_papel = new QComboBox(this);
  nombrado(CB_papel, "CB_papel");
  L_papel->setBuddy(CB_papel);
  GB_orientacion = new QGroupBox(rotulo_control(rotulo_orientacion, "Orientaci\u00F3n"), this);
  nombrado(GB_orientacion, "GB_orientacion");
  RB_vertical = new QRadioButton(rotulo_control(rotulo_vertical, "Vertical"), GB_orientacion);
  nombrado(RB_vertical, "RB_vertical");
  RB_horizontal = new QRadioButton(rotulo_control(rotulo_horizontal, "Horizontal"), GB_orientacion);
  nombrado(RB_horizontal, "RB_horizontal");
  auto* caja_orientacion = new QHBoxLayout(GB_orientacion);
  caja_orientacion->addWidget(RB_vertical);
  caja_orientacion->addWidget(RB_horizontal);
  caja_orientacion->addStretch(1);

  auto* botones = new QDialogButtonBox(this);
  nombrado(botones, "botones");
  B_aceptar = botones->addButton(rotulo_control(rotulo_aceptar, "Aceptar"), QDialogButtonBox::AcceptRole);
  nombrado(B_aceptar, "B_aceptar");
  B_cancelar = botones->addButton(rotulo_control(rotulo_cancelar, "Cancelar"), QDialogButtonBox::RejectRole);
  nombrado(B_cancelar, "B_cancelar");
  B_aceptar->setDefault(true);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(L_impresora, 0, 0);
  rejilla->addWidget(CB_impresora, 0, 1);
  rejilla->addWidget(L_papel, 1, 0);
  rejilla->addWidget(CB_papel, 1, 1);
  rejilla->setColumnStretch(1, 1);
  auto* caja = new QVBoxLayout(this);
  caja->addLayout(rejilla);
  caja->addWidget(GB_orientacion);
  caja->addWidget(botones);
  caja->setSizeConstraint(QLayout::SetFixedSize);
  CB_impresora->setMinimumWidth(260);

  const plataforma::impresora_disponible actual = plataforma::impresora_de(impresora_);
  // The last entry is the fallback when none matches the printer's present one. An empty list
  // gives -1, no row, on which llena_papeles and aplica return early.
  int elegida = static_cast<int>(impresoras_.size()) - 1;
  for (size_t i = 0; i < impresoras_.size(); ++i) {
    const auto& d = impresoras_[i];
    CB_impresora->addItem(d.pdf ? rotulo_control(rotulo_impresora_pdf, "Archivo PDF") : d.nombre);
    if (misma(d, actual)) elegida = static_cast<int>(i);
  }
  // The row has to be set before llena_papeles, which reads the printer from the combo box. The
  // change handler is connected further down, so neither the filling nor this line runs it.
  CB_impresora->setCurrentIndex(elegida);
  llena_papeles(impresora_.pageLayout().pageSize());
  const bool horizontal = impresora_.pageLayout().orientation() == QPageLayout::Landscape;
  RB_horizontal->setChecked(horizontal);
  RB_vertical->setChecked(!horizontal);
  // Another printer offers its own papers; the one chosen stays when it has it.
  connect(CB_impresora, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    const int p = CB_papel->currentIndex();
    // The old choice is read before llena_papeles replaces both the rows and papeles_; it is a
    // copy, so it outlives the list it came from.
    const QPageSize antes = p >= 0 && p < papeles_.size() ? papeles_[p] : papel_inicial(impresoras_[i]);
    llena_papeles(antes);
  });
}

void TPrinterSetupDialog::llena_papeles(const QPageSize& elegido) {
  const int i = CB_impresora->currentIndex();
  if (i < 0) return;
  const plataforma::impresora_disponible& d = impresoras_[static_cast<size_t>(i)];
  papeles_ = plataforma::papeles_de(d);
  CB_papel->clear();
  int fila = -1, inicial = -1;
  const QPageSize de_inicio = papel_inicial(d);
  for (int k = 0; k < papeles_.size(); ++k) {
    CB_papel->addItem(papeles_[k].name());
    // Equivalence goes by size and not by name, so a paper stays chosen when the other printer
    // calls it something else. The first match wins.
    if (fila < 0 && papeles_[k].isEquivalentTo(elegido)) fila = k;
    if (inicial < 0 && papeles_[k].isEquivalentTo(de_inicio)) inicial = k;
  }
  // With the wanted paper in row 3, row 3 is selected; without it, the printer's starting paper;
  // without that too, row 0.
  CB_papel->setCurrentIndex(fila >= 0 ? fila : std::max(inicial, 0));
}

void TPrinterSetupDialog::aplica() {
  const int i = CB_impresora->currentIndex();
  if (i < 0) return;
  const plataforma::impresora_disponible& d = impresoras_[static_cast<size_t>(i)];
  // The printer is switched before paper and orientation are set, and only when it differs. If the
  // switch is refused, neither is applied, so a paper from this printer's list does not land on
  // the former one.
  if (!misma(d, plataforma::impresora_de(impresora_)) && !plataforma::pon_impresora(impresora_, d)) return;
  const int p = CB_papel->currentIndex();
  if (p >= 0 && p < papeles_.size()) impresora_.setPageSize(papeles_[p]);
  impresora_.setPageOrientation(RB_horizontal->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool TPrinterSetupDialog::Execute() {
  if (exec() != QDialog::Accepted) return false;
  aplica();
  return true;
}

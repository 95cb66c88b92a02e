/*
 * Shows the open documents as rows and keeps three things in step: the current row, doc_actual and
 * the state of B_guardar. Row i stands for documentos[i], so a chosen row is turned into a
 * document by its index alone. Choosing a row activates its document at once; the buttons act on
 * doc_actual and the row is set again afterwards. FormShow remembers the starting document, and
 * done calls FormClose, which goes back to it on cancel.
 */
#include "dialogs/v_listadoc.h"

#include <QFontMetrics>
#include <QShowEvent>
#include <QSignalBlocker>

#include "documents/documentos.h"
#include "documents/rotulos.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "kernel/mensajes.h"
#include "mainwindow/ventana_principal.h"
#include "platform/cp1252.h"
#include "platform/ui/fila_elegida.h"

namespace {

// Cancel is 2, not Qt's own 0 for a rejected dialog; FormClose tests for this value.
constexpr int resultado_ok = 1, resultado_cancelar = 2;

QPushButton* boton_lista(QWidget* padre, const char* nombre, const QString& texto, int x, int y) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setGeometry(x, y, 80, 26);
  // With auto-default off, Enter in the list does not press one of the buttons.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TV_listadoc::TV_listadoc(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("V_listadoc"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The caption and the texts of the first four buttons come from the text
  // table each time the list is shown.
  setFixedSize(270, 196);
  setModal(true);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(6, 6, 170, 184);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setUniformItemSizes(true);

  B_cerrar = boton_lista(this, "B_cerrar", QString(), 184, 6);
  B_guardar = boton_lista(this, "B_guardar", QString(), 184, 36);
  B_ant = boton_lista(this, "B_ant", QString(), 184, 66);
  B_sig = boton_lista(this, "B_sig", QString(), 184, 96);
  B_ok = boton_lista(this, "B_ok", QStringLiteral("OK"), 184, 134);
  B_cancel = boton_lista(this, "B_cancel", QStringLiteral("Cancelar"), 184, 164);

  plataforma::al_elegir_fila(ListBox1, this, [this] { fila_elegida(plataforma::fila_elegida(ListBox1)); });
  connect(B_cerrar, &QPushButton::clicked, this, [this] { B_cerrarClick(); });
  connect(B_guardar, &QPushButton::clicked, this, [this] { B_guardarClick(); });
  connect(B_ant, &QPushButton::clicked, this, [this] { B_antClick(); });
  connect(B_sig, &QPushButton::clicked, this, [this] { B_sigClick(); });
  connect(B_ok, &QPushButton::clicked, this, [this] { done(resultado_ok); });
  connect(B_cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TV_listadoc::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example on restoring the window.
  // Running FormShow for them would replace doc_inicial with the document reached so far.
  if (!e->spontaneous()) FormShow();
}

void TV_listadoc::FormShow() {
  setWindowTitle(plataforma::a_qstring(datos_form1->mensaje(msj_lista_documentos)));
  B_cerrar->setText(plataforma::a_qstring(datos_form1->mensaje(msj_cerrar_documento)));
  B_guardar->setText(plataforma::a_qstring(datos_form1->mensaje(msj_guardar)));
  B_ant->setText(plataforma::a_qstring(datos_form1->mensaje(msj_anterior)));
  B_sig->setText(plataforma::a_qstring(datos_form1->mensaje(msj_siguiente)));
  B_cancel->setText(rotulo_control(rotulo_cancelar, "Cancelar"));
  doc_inicial = doc_actual;
  llena_documentos();
  ListBox1->setFocus();
}

void TV_listadoc::llena_documentos() {
  {
    // Clearing and refilling change the current row; with the signals blocked, these changes do
    // not reach fila_elegida and switch documents.
    const QSignalBlocker bloqueo(ListBox1);
    ListBox1->clear();
    // Each row is as tall as the text "Wg", whole rows only.
    const int alto = QFontMetrics(ListBox1->font()).height();
    const int n = numero_documentos();
    for (int i = 0; i < n; ++i) {
      // Without the hook the row is still added, with no text, so the row numbers keep matching
      // documentos.
      const std::string nombre = ganchos.rotulo_documento ? ganchos.rotulo_documento(i) : std::string();
      auto* fila = new QListWidgetItem(QString::fromStdString(nombre), ListBox1);
      fila->setSizeHint(QSize(fila->sizeHint().width(), alto));
    }
  }
  marca_actual();
}

void TV_listadoc::marca_actual() {
  const int i = indice_documento(doc_actual);
  {
    const QSignalBlocker bloqueo(ListBox1);
    // A negative index leaves no row current.
    ListBox1->setCurrentRow(i);
  }
  B_guardar->setEnabled(doc_actual && doc_actual->modificado);
}

void TV_listadoc::fila_elegida(int fila) {
  if (fila < 0 || fila >= numero_documentos()) return;
  Documento_orva* d = documentos[fila];
  if (d != doc_actual) activa_documento(d, 0);
  B_guardar->setEnabled(d->modificado != 0);
}

void TV_listadoc::B_antClick() {
  if (ventana_form1()) orden_documento_anterior();
  marca_actual();
}

void TV_listadoc::B_sigClick() {
  if (ventana_form1()) orden_documento_siguiente();
  marca_actual();
}

void TV_listadoc::B_guardarClick() {
  if (ventana_form1()) guarda_doc(doc_actual);
  // The rows are rebuilt, not just the button, so each name is asked for again after saving.
  llena_documentos();
}

void TV_listadoc::B_cerrarClick() {
  Documento_orva* cerrando = doc_actual;
  if (!cierra_actual(0)) {
    llena_documentos();
    return;
  }
  // A document freed here may be followed by another at the same address:
  // the remembered one is forgotten as soon as it closes.
  if (cerrando == doc_inicial) doc_inicial = nullptr;
  // With -1 here the dialog ends with result 1, so FormClose activates nothing.
  if (num_documento == -1) {
    done(resultado_ok);
    return;
  }
  llena_documentos();
}

void TV_listadoc::reject() { done(resultado_cancelar); }

void TV_listadoc::done(int r) {
  // The result is set before FormClose, which reads it; QDialog::done would set it too late.
  setResult(r);
  FormClose();
  QDialog::done(r);
}

void TV_listadoc::FormClose() {
  // Opened on A, moved to C, then cancelled: the result is 2 and A differs from C, so A is
  // activated again. With OK the first test already returns.
  if (result() != resultado_cancelar || !doc_inicial || doc_inicial == doc_actual) return;
  if (indice_documento(doc_inicial) >= 0) activa_documento(doc_inicial, 0);
}

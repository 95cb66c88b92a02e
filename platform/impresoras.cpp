/*
 * Builds the choice of printers from the system's queue names and one PDF entry, and switches a
 * QPrinter between the two. Queue names and the default come through two replaceable functions,
 * read anew at each call, so a queue can vanish between listing and selection. The locale's paper
 * feeds both the PDF setup and the fallback list of sizes.
 */
#include "platform/impresoras.h"

#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSizeF>
#include <cstdint>

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

namespace plataforma {

std::function<QStringList()> colas_del_sistema;
std::function<QString()> cola_por_defecto;

namespace {

QStringList colas() { return colas_del_sistema ? colas_del_sistema() : QPrinterInfo::availablePrinterNames(); }

QString cola_defecto() { return cola_por_defecto ? cola_por_defecto() : QPrinterInfo::defaultPrinterName(); }

}  // namespace

std::vector<impresora_disponible> impresoras_disponibles() {
  std::vector<impresora_disponible> lista;
  // An empty name is dropped because it would look like the PDF entry.
  for (const QString& n : colas())
    if (!n.isEmpty()) lista.push_back({n, false});
  lista.push_back({QString(), true});
  return lista;
}

impresora_disponible impresora_por_defecto() {
  const QString d = cola_defecto();
  // A default that is not among the current queues falls back to PDF.
  if (!d.isEmpty() && colas().contains(d)) return {d, false};
  return {QString(), true};
}

QPageSize papel_del_idioma() {
#if defined(__GLIBC__)
  // glibc gives the locale's paper in millimetres as a number in place of
  // the string nl_langinfo usually returns.
  const auto milimetros = [](nl_item i) {
    // The returned pointer's bits are the number itself, so it must never be dereferenced.
    return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(nl_langinfo(i)));
  };
  const unsigned int ancho = milimetros(_NL_PAPER_WIDTH), alto = milimetros(_NL_PAPER_HEIGHT);
  if (ancho > 0 && alto > 0 && ancho < 10000 && alto < 10000) {
    const QSizeF mm(ancho, alto);
    // The fuzzy match absorbs whole-millimetre rounding: 216 x 279 still gives Letter, nominally
    // 215.9 x 279.4.
    const QPageSize::PageSizeId id = QPageSize::id(mm, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    return id == QPageSize::Custom ? QPageSize(mm, QPageSize::Millimeter) : QPageSize(id);
  }
#endif
  const bool carta = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageSize(carta ? QPageSize::Letter : QPageSize::A4);
}

QList<QPageSize> papeles_de(const impresora_disponible& i) {
  QList<QPageSize> lista;
  if (!i.pdf) lista = QPrinterInfo::printerInfo(i.nombre).supportedPageSizes();
  // A queue that reports no sizes gets the fixed list too.
  if (lista.isEmpty()) {
    for (QPageSize::PageSizeId id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter,
                                     QPageSize::Legal})
      lista.append(QPageSize(id));
    const QPageSize propio = papel_del_idioma();
    bool esta = false;
    for (const QPageSize& s : lista) esta = esta || s.isEquivalentTo(propio);
    if (!esta) lista.append(propio);
  }
  return lista;
}

bool pon_impresora(QPrinter& p, const impresora_disponible& i) {
  if (i.pdf) {
    // The file is asked for at each print; a name left from a queue's
    // "print to file" is not kept.
    if (!imprime_a_pdf(p)) {
      // The name is cleared first, since an empty name puts QPrinter back to native format.
      p.setOutputFileName(QString());
      p.setOutputFormat(QPrinter::PdfFormat);
    }
    p.setPageSize(papel_del_idioma());
    p.setPageOrientation(QPageLayout::Portrait);
    return imprime_a_pdf(p) && p.isValid();
  }
  // Checked before any setter, so an unknown queue leaves p untouched.
  if (!colas().contains(i.nombre)) return false;
  p.setOutputFileName(QString());
  p.setOutputFormat(QPrinter::NativeFormat);
  p.setPrinterName(i.nombre);
  // The setters return nothing, so reading the values back shows whether Qt accepted the queue.
  return p.outputFormat() == QPrinter::NativeFormat && p.printerName() == i.nombre && p.isValid();
}

bool imprime_a_pdf(const QPrinter& p) { return p.outputFormat() == QPrinter::PdfFormat; }

impresora_disponible impresora_de(const QPrinter& p) {
  if (imprime_a_pdf(p)) return {QString(), true};
  return {p.printerName(), false};
}

}  // namespace plataforma

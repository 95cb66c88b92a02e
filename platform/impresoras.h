// The printers the program can print on: the system's print queues and,
// always after them, a printer that writes a PDF file (Qt's own PDF output).
// Many Linux desktops have no print queue at all; with the PDF file printer
// there is still somewhere to print.
#pragma once

#include <QPageSize>
#include <QString>
#include <functional>
#include <vector>

class QPrinter;

namespace plataforma {

struct impresora_disponible {
  // The queue's name; empty for the PDF file printer.
  QString nombre;
  bool pdf = false;
};

// The system's queues in the system's order, then the PDF file printer.
std::vector<impresora_disponible> impresoras_disponibles();
// The system's default queue, or the PDF file printer when there is none.
impresora_disponible impresora_por_defecto();
// The paper of the user's locale (LC_PAPER): Letter in the countries that
// use it, else A4.
QPageSize papel_del_idioma();
// The paper sizes offered for a printer: the queue's own, or for the PDF
// file the usual ISO and North American sizes (the locale's among them).
QList<QPageSize> papeles_de(const impresora_disponible& i);
// Points the printer at i. A queue keeps its own default paper; the PDF
// file printer gets the locale's paper, portrait, and no file yet (the file
// is asked for when printing). False when the printer cannot be used.
bool pon_impresora(QPrinter& p, const impresora_disponible& i);
// Whether p prints to a PDF file (the PDF file printer, or a file a queue
// was redirected to).
bool imprime_a_pdf(const QPrinter& p);
// The entry of the list p is pointed at now.
impresora_disponible impresora_de(const QPrinter& p);

// Where the system's queue names come from: the print system, unless a test
// stands in for it.
extern std::function<QStringList()> colas_del_sistema;
// The default queue's name ("" for none), likewise.
extern std::function<QString()> cola_por_defecto;

}  // namespace plataforma

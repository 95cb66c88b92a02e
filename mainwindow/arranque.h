// The program's entry steps, kept apart from main() so that tests can run
// them: the command line, the start window, the main window, hints and the
// policy for exceptions that reach the event loop.
#pragma once

#include <QApplication>
#include <functional>
#include <string>

// What the process sets for itself before anything else, main()'s first
// step: a write beyond the file-size limit (ulimit -f) fails with its error,
// which every writer reports, instead of ending the program with SIGXFSZ and
// losing every unsaved document.
void prepara_proceso();

// The application object: an exception that an event handler lets escape is
// discarded without a message, and the program goes on.
class TAplicacion : public QApplication {
 public:
  TAplicacion(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receptor, QEvent* evento) override;
};

// Runs one delivery; an exception from it is discarded and counts as not handled.
bool entrega_sin_excepciones(const std::function<bool()>& entrega);

// The whole command line after the program's path, the arguments joined by
// single blanks: the path of one document, however long.
std::string une_argumentos(int argc, char** argv);

// The folder the program was started in (its bytes, ending with '/'),
// taken at its entry before anything can change the current folder; empty
// before a start and after its end.
extern std::string carpeta_arranque;

// A path that comes from outside the file dialogs (the command line, the
// recent files read back) made absolute against the folder the program was
// started in: the file the user named there, whatever folder is current
// when it is opened or saved. Before a start has been taken, against the
// current folder.
std::string ruta_de_fuera(const std::string& ruta);

// Program entry up to the event loop: the folder it starts in and
// linea_comandos (made absolute against it), the start window, the
// main window (disabled), the start window's timer, the hint settings, the
// main window shown with its scroll bars.
void arranca_programa(const std::string& linea);
// Frees the main window (and with it the start window) and forgets the
// command line and the folder of the start.
void termina_programa();
// Every record of the process state back to its start (tests run it around
// each case); no main window may be left.
void reinicia_estado_programa();

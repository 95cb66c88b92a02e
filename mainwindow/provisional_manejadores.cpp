// Handlers of the main window whose behaviour belongs to modules not yet
// written (construction by mouse, dragging, palettes and timers, edit
// commands, documents, help, dialogs). Each module replaces its bodies here
// with its own; until then the control is wired and does nothing.
#include "mainwindow/form1.h"

#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "drawing/vista.h"
#include "kernel/documento.h"


// Commands whose dialogs are not written yet.
void TForm1::B_listaClick(QObject*) {}
void TForm1::MuePan1Click(QObject*) {}

// Edit commands, clipboard, export.
void TForm1::M_cortarClick(QObject*) {}
void TForm1::M_copiarClick(QObject*) {}
void TForm1::M_pegarClick(QObject*) {}
void TForm1::M_ElimSelClick(QObject*) {}
void TForm1::M_selec_todoClick(QObject*) {}
void TForm1::M_copia_portClick(QObject*) {}
void TForm1::M_pegar_portClick(QObject*) {}
void TForm1::M_traza_desactivarClick(QObject*) {}
void TForm1::M_dibtodoClick(QObject*) {}

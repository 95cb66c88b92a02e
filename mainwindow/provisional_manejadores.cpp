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
void TForm1::AcercadeORVA1Click(QObject*) {}

// Documents, settings, registry and help.
void TForm1::Imprimir1Click(QObject*) {}

// The cases of the macro tools; until their module lands a click there does
// nothing.
void TForm1::caso_macro(int, int, punto) {}

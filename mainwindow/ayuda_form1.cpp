// The main window's commands that the settings, language and help modules
// carry out.
#include "documents/ajustes.h"
#include "dialogs/v_selidioma.h"
#include "mainwindow/ajustes_ventana.h"
#include "mainwindow/ayuda.h"
#include "documents/idiomas.h"
#include "mainwindow/form1.h"

void TForm1::FormCreate() {
  if (carga_ayuda() == 1) ayuda_cargada = 1;
}
void TForm1::M_idiomaClick(QObject*) { orden_idioma(this); }
void TForm1::M_op_saveClick(QObject*) { orden_guardar_opciones(); }
void TForm1::Contenidos_hlpClick(QObject*) { orden_contenidos_ayuda(); }
void TForm1::Pagact_hlpClick(QObject*) { orden_pagina_actual_ayuda(); }
void TForm1::M_novedadesClick(QObject*) { orden_novedades_ayuda(); }

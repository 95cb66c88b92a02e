// The help: HTML pages per language in the program's own "help" folder,
// shown at the page of a context number.
#pragma once

#include <QString>

#include "kernel/estado.h"

class QWidget;

// 1 when the help window can be used (set at start-up by carga_ayuda).
extern int ayuda_cargada;

constexpr int contexto_contenidos = -1;
constexpr int contexto_novedades = 1;
constexpr int contexto_macros = 5003;

// 1: the help window is available (Qt always has it).
int carga_ayuda();
// The context of the page of tool mode m; 1001 for values outside 0-76.
int contexto_ayuda(int modo);
// "es" with the Spanish texts loaded, else "en".
QString idioma_ayuda(const TForm1_datos* f);
// The page file of a context inside a language's folder.
QString pagina_ayuda(int contexto);
// The help folder of a language: beside the program or in the installed
// data folder, never looked for anywhere else. Empty when missing.
QString carpeta_ayuda(const QString& idioma);
// Opens the page of the context (-1: contents); a missing page shows 1013.
void abre_ayuda(TForm1_datos* f, QWidget* propietario, int contexto);
// The help menu's three commands and the close at exit.
void orden_contenidos_ayuda();
void orden_pagina_actual_ayuda();
void orden_novedades_ayuda();
void cierra_ayuda();

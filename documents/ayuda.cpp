/*
 * Turns a help request into a local HTML page and shows it in the shared help window. The commands
 * supply a page number, either fixed or looked up by the current tool mode; abre_ayuda joins the
 * language's folder to the page name and warns when that file is missing. ayuda_cargada gates both
 * showing and closing the window.
 */
#include "documents/ayuda.h"

#include <QDir>
#include <QFileInfo>

#include "documents/ajustes.h"
#include "documents/avisos.h"
#include "documents/idiomas.h"
#include "platform/ui/ventana_ayuda.h"

int ayuda_cargada = 0;

namespace {

// The page of each tool mode, by mode.
constexpr int contexto_de_modo[num_modos] = {
    1001, 2001, 2004, 2005, 2017, 2006, 2007, 2010, 2011, 2002,  // 0-9
    2003, 2018, 2019, 2008, 2014, 2012, 2013, 2015, 2016, 4001,  // 10-19
    4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4011, 4010,  // 20-29
    3009, 3010, 3016, 3001, 3003, 3002, 3011, 3017, 3004, 3005,  // 30-39
    3012, 3006, 3013, 3014, 3015, 6002, 6003, 6004, 6005, 3007,  // 40-49
    5001, 5002, 5002, 6001, 2009, 6007, 6008, 6006, 1002, 1004,  // 50-59
    1003, 1006, 1002, 1002, 1005, 1005, 1002, 1002, 1002, 1002,  // 60-69
    1002, 1002, 1002, 1002, 1002, 1002, 1002,                    // 70-76
};

}  // namespace

int carga_ayuda() { return 1; }

int contexto_ayuda(int modo) {
  if (modo < 0 || modo >= num_modos) return 1001;
  return contexto_de_modo[modo];
}

QString idioma_ayuda(const TForm1_datos* f) {
  return es_espanol(f) ? QStringLiteral("es") : QStringLiteral("en");
}

QString pagina_ayuda(int contexto) {
  // The two named pages go first; any other number is itself the file name, so mode 10 gives 2003
  // and then "2003.html".
  if (contexto == contexto_contenidos) return QStringLiteral("contenidos.html");
  if (contexto == contexto_novedades) return QStringLiteral("novedades.html");
  return QString::number(contexto) + QStringLiteral(".html");
}

QString carpeta_ayuda(const QString& idioma) {
  const QString programa = QString::fromStdString(carpeta_programa);
  for (const QString& base :
       {programa + QStringLiteral("help/"), programa + QStringLiteral("../share/orva/help/")}) {
    const QString carpeta = base + idioma + QLatin1Char('/');
    // cleanPath drops the trailing slash that the page name needs before it: from /usr/bin/ the
    // second base gives /usr/share/orva/help/es/.
    if (QFileInfo(carpeta).isDir()) return QDir::cleanPath(carpeta) + QLatin1Char('/');
  }
  return {};
}

void abre_ayuda(TForm1_datos* f, QWidget* propietario, int contexto) {
  const QString carpeta = carpeta_ayuda(idioma_ayuda(f));
  // With no help folder the path stays empty; a bare page name would be looked up in the current
  // directory.
  const QString fichero = carpeta.isEmpty() ? QString() : carpeta + pagina_ayuda(contexto);
  if (fichero.isEmpty() || !QFileInfo(fichero).isFile()) {
    aviso_orva(propietario, f->mensaje(1013), QMessageBox::Warning);
    return;
  }
  // Tested after the file, so a missing page is reported even while this flag is 0.
  if (!ayuda_cargada) return;
  plataforma::ventana_ayuda::instancia()->muestra(fichero);
}

// Every help command passes the desktop as the owner: the help window
// stands on its own.
void orden_contenidos_ayuda() { abre_ayuda(datos_form1, nullptr, contexto_contenidos); }
void orden_pagina_actual_ayuda() {
  abre_ayuda(datos_form1, nullptr, contexto_ayuda(datos_form1->modo));
}
void orden_novedades_ayuda() { abre_ayuda(datos_form1, nullptr, contexto_novedades); }

void cierra_ayuda() {
  if (ayuda_cargada) plataforma::ventana_ayuda::cierra_todas();
}

#include "mainwindow/ayuda.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "documents/ajustes.h"
#include "dialogs/avisos.h"
#include "documents/idiomas.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"
#include "platform/ui/ventana_ayuda.h"

int ayuda_cargada = 0;

int carga_ayuda() { return 1; }

int contexto_ayuda(int modo) {
  if (!modo_valido(modo)) return 1001;
  return tabla_herramientas[modo].contexto_ayuda;
}

QString idioma_ayuda(const TForm1_datos* f) {
  return es_espanol(f) ? QStringLiteral("es") : QStringLiteral("en");
}

QString pagina_ayuda(int contexto) {
  if (contexto == contexto_contenidos) return QStringLiteral("contenidos.html");
  if (contexto == contexto_novedades) return QStringLiteral("novedades.html");
  return QString::number(contexto) + QStringLiteral(".html");
}

QString carpeta_ayuda(const QString& idioma) {
  const QString programa = QString::fromStdString(carpeta_programa);
  for (const QString& base :
       {programa + QStringLiteral("help/"), programa + QStringLiteral("../share/orva/help/")}) {
    const QString carpeta = base + idioma + QLatin1Char('/');
    if (QFileInfo(carpeta).isDir()) return QDir::cleanPath(carpeta) + QLatin1Char('/');
  }
  return {};
}

void abre_ayuda(TForm1_datos* f, QWidget* propietario, int contexto) {
  const QString carpeta = carpeta_ayuda(idioma_ayuda(f));
  const QString fichero = carpeta.isEmpty() ? QString() : carpeta + pagina_ayuda(contexto);
  if (fichero.isEmpty() || !QFileInfo(fichero).isFile()) {
    aviso_orva(propietario, f->mensaje(1013), QMessageBox::Warning);
    return;
  }
  if (!ayuda_cargada) return;
  auto* v = plataforma::ventana_ayuda::instancia();
  // An open modal dialog (the macro dialog's help button) blocks every
  // window but its own: the help then stands as a window of that dialog,
  // usable beside it, and closes with it. Asked from anywhere else it is a
  // window of its own again.
  QWidget* modal = QApplication::activeModalWidget();
  if (v->parentWidget() != modal) {
    v->hide();
    v->setParent(modal, Qt::Window);
  }
  // The help opens centred over the main window and on the screen, as the
  // dialogs do; once open it stays where the user has put it.
  if (!v->isVisible() && Form1) centra_ventana(v, Form1);
  v->muestra(fichero);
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

// The last item of the Help menu: the about box.
#include "dialogs/acerca.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"

void TForm1::AcercadeORVA1Click(QObject*) {
  // The picks stop blinking behind a modal box and take it up again after.
  const bool parpadeaba = temporizador_parpadeo && temporizador_parpadeo->isActive();
  if (temporizador_parpadeo) temporizador_parpadeo->stop();
  Acerca = new TAcerca(this);
  centra_ventana(Acerca, this);
  Acerca->exec();
  delete Acerca;
  Acerca = nullptr;
  if (parpadeaba) temporizador_parpadeo->start();
}

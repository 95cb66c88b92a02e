// The last item of the Help menu: the about box.
#include "dialogs/acerca.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"

void TForm1::AcercadeORVA1Click(QObject*) {
  // The picks stop blinking behind a modal box and take it up again after.
  const bool parpadeaba = temporizador_parpadeo && temporizador_parpadeo->isActive();
  if (temporizador_parpadeo) temporizador_parpadeo->stop();
  // A pick caught in its lit phase would stay lit behind the box.
  dibuja_todo(lienzo_dibujo(), nullptr);
  FormPaint();
  Acerca = new TAcerca(this);
  centra_ventana(Acerca, this);
  Acerca->exec();
  delete Acerca;
  Acerca = nullptr;
  if (parpadeaba) temporizador_parpadeo->start();
}

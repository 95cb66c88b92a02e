// The opener of the pan window.
#include "dialogs/mue_pan.h"
#include "dialogs/v_animac.h"
#include "drawing/redibujo.h"
#include "mainwindow/form1.h"
#include "mainwindow/ventanas.h"

void TForm1::MuePan1Click(QObject*) {
  // The blink and the animation bar stop while the window is open and come
  // back however it is left.
  struct pausa {
    TForm1* f;
    bool parpadeo, animacion;
    explicit pausa(TForm1* w)
        : f(w),
          parpadeo(w->temporizador_parpadeo && w->temporizador_parpadeo->isActive()),
          animacion(w->V_animac && w->V_animac->isVisible()) {
      if (parpadeo) f->temporizador_parpadeo->stop();
      if (animacion) {
        if (f->V_animac->hilo_animacion) f->V_animac->hilo_animacion->Suspend();
        f->V_animac->hide();
      }
    }
    ~pausa() {
      f->plano_abierto = 0;
      if (parpadeo) f->temporizador_parpadeo->start();
      if (animacion) f->V_animac->show();
    }
  } en_pausa(this);
  dibuja_todo(lienzo_dibujo(), nullptr);
  FormPaint();
  plano_abierto = 1;
  {
    TMuePan MuePan(this);
    centra_ventana(&MuePan, this);
    MuePan.exec();
  }
  // The freed dialog was the active window; the keys and the menu
  // shortcuts go back to the main window.
  activateWindow();
}

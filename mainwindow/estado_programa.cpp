// The whole process state back to a program that has not started: the
// kernel's and the drawing's records, then what the windows keep — the window
// singletons, the step-by-step and editor state, the palettes' current
// tools, the folders found at start-up and the hooks that answer dialogs.
// A main window (and so every dialog it owns) must be gone already.
#include "dialogs/acerca.h"
#include "dialogs/edit_elem.h"
#include "dialogs/maccon.h"
#include "dialogs/pap.h"
#include "dialogs/v_calc.h"
#include "dialogs/v_imp.h"
#include "dialogs/v_puncoord.h"
#include "dialogs/v_texto.h"
#include "documents/ajustes.h"
#include "documents/ayuda.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "documents/registro.h"
#include "drawing/estado_dibujo.h"
#include "mainwindow/arranque.h"
#include "mainwindow/form1.h"
#include "mainwindow/paletas.h"
#include "platform/matematicas.h"

void reinicia_estado_programa() {
  reinicia_estado_dibujo();
  Form1 = nullptr;
  V_inicio = nullptr;
  Acerca = nullptr;
  Edit_elem = nullptr;
  MacCon = nullptr;
  PaP = nullptr;
  VTexto = nullptr;
  V_imp = nullptr;
  V_puncoord = nullptr;
  doc_copia_paso = nullptr;
  num_pasos = 0;
  paso_inicial = paso_final = paso_actual = nullptr;
  copia_edicion = copia_edicion_elem{};
  resultado_listo = 0;
  reinicia_paletas();
  carpeta_programa.clear();
  fichero_opciones.clear();
  texto_version.clear();
  dir_macros.clear();
  ayuda_cargada = 0;
  plataforma::error_en_calculo = 0;
  respuesta_dialogo_fichero = nullptr;
  respuesta_preparar_impresora = nullptr;
  respuesta_enlace = nullptr;
}

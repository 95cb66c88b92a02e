// The whole process state back to a program that has not started: the
// kernel's, the drawing's and the documents' records, then what the windows
// keep — the window singletons, the step-by-step and editor state, the
// palettes' current tools, the macro folder, the help and the hooks that
// answer dialogs; the documents' hooks are set again.
// A main window (and so every dialog it owns) must be gone already.
#include "control/controlador.h"
#include "dialogs/acerca.h"
#include "dialogs/edit_elem.h"
#include "dialogs/maccon.h"
#include "dialogs/op_aspecto.h"
#include "dialogs/op_fon.h"
#include "dialogs/op_general.h"
#include "dialogs/pap.h"
#include "dialogs/v_calc.h"
#include "dialogs/v_imp.h"
#include "dialogs/v_puncoord.h"
#include "dialogs/v_selidioma.h"
#include "dialogs/dialogos_fichero.h"
#include "dialogs/v_texto.h"
#include "documents/ajustes.h"
#include "mainwindow/ayuda.h"
#include "documents/deshacer.h"
#include "documents/documentos.h"
#include "mainwindow/registro.h"
#include "mainwindow/documentos_menus.h"
#include "mainwindow/arranque.h"
#include "mainwindow/form1.h"
#include "mainwindow/paletas.h"
#include "platform/impresoras.h"
#include "platform/matematicas.h"

void reinicia_estado_programa() {
  reinicia_estado_documentos();
  reinicia_control();
  Form1 = nullptr;
  V_inicio = nullptr;
  Acerca = nullptr;
  Edit_elem = nullptr;
  MacCon = nullptr;
  Op_general = nullptr;
  Op_aspecto = nullptr;
  Op_fon = nullptr;
  PaP = nullptr;
  VTexto = nullptr;
  V_imp = nullptr;
  V_puncoord = nullptr;
  V_selidioma = nullptr;
  num_pasos = 0;
  paso_inicial = paso_final = paso_actual = nullptr;
  copia_edicion = copia_edicion_elem{};
  resultado_listo = 0;
  reinicia_paletas();
  dir_macros.clear();
  carpeta_arranque.clear();
  ayuda_cargada = 0;
  plataforma::error_en_calculo = 0;
  respuesta_dialogo_fichero = nullptr;
  respuesta_preparar_impresora = nullptr;
  plataforma::colas_del_sistema = nullptr;
  plataforma::cola_por_defecto = nullptr;
  reinicia_impresora();
  respuesta_enlace = nullptr;
  // The documents reach the windows through their hooks, with or without a
  // main window.
  instala_ganchos_documentos();
}

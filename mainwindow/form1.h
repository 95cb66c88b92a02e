// The main window: the program's central object. Its controls and handlers
// keep the names the rest of the program knows them by.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include "documents/documentos.h"
#include "kernel/documento.h"
#include "kernel/estado.h"
#include "mainwindow/barra_estado.h"
#include "mainwindow/boton_rapido.h"

class TV_animac;
class TV_inicio;
class TV_calc;
class cliente_form1;
// The groups of object tools the controller hands back (control/controlador.h).
enum class grupo_objeto;

// Tool buttons of the bars, the palettes and the viewer panel.
#define ORVA_BOTONES(X)                                                                                 \
  X(B_MuePan) X(B_zoom) X(B_pancom) X(B_todoelem) X(B_pasopaso) X(B_lista) X(B_op_gen) X(B_copia_port) \
  X(B_anim) X(B_traza) X(B_redefpun) X(B_MacCon) X(B_N_longdist) X(B_N_area) X(B_N_angulo)            \
  X(B_N_pend) X(B_N_prop) X(B_N_calcular) X(B_N_ejes) X(B_N_ecoord) X(B_puncoord) X(B_rep_pun)        \
  X(B_N_cuadricula) X(B_N_parametro) X(B_N_funcion) X(B_N_rep_fun) X(B_doc_nuevo) X(B_doc_abrir)      \
  X(B_doc_guardar) X(B_doc_print) X(B_doc_ant) X(B_doc_sig) X(B_doc_cerrar)                           \
  X(Sel) X(B_Punto) X(B_Punto_Inter) X(B_Segmento) X(B_Poligono) X(B_Polireg) X(B_Recta) X(B_Rayo)    \
  X(B_Conica_5p) X(B_Circunf) X(B_Circ2pr) X(B_arco3p) X(B_vector) X(B_Recta_Para) X(B_Recta_Perp)    \
  X(B_2_Sectriz) X(B_2_div_seg) X(B_Mediatriz) X(B_Lugar_G) X(B_punto_desp) X(B_Punto_Sim)            \
  X(B_sim_ax) X(B_traslac) X(B_giro) X(B_homotec) X(B_inversion) X(B_comp_1)                          \
  X(B_elimelem) X(B_vernover) X(B_color) X(B_color_relleno) X(B_edit_forma_punto)                     \
  X(B_edit_forma_linea) X(B_edit_forma_angulo) X(B_font) X(B_Angulo) X(B_inbitmap) X(B_Texto)         \
  X(B_N_tabla) X(B_vernoverbot) X(B_movbot) X(B_editelem)                                             \
  X(B_rojo) X(B_verde) X(B_azul) X(B_violeta) X(B_naranja) X(B_amar) X(B_gris) X(B_blanco) X(B_rgb)   \
  X(B_rojo2) X(B_verde2) X(B_azul2) X(B_azmarino) X(B_rosado) X(B_amar2) X(B_gris2) X(B_negro)        \
  X(B_colorpar) X(B_comp_par) X(B_comp_per) X(B_comp_pert) X(B_comp_3pa) X(B_comp_eq)                 \
  X(B_edit_pnor) X(B_edit_pcruz) X(B_edit_pgran) X(B_edit_pgran2) X(B_edit_linor) X(B_edit_lipun)     \
  X(B_edit_lipray) X(B_edit_ligran) X(B_edit_ang1) X(B_edit_ang2) X(B_edit_ang3)                      \
  X(B_visor_movsel) X(B_visor_todoelem) X(B_visor_muepan) X(B_visor_zoom) X(B_visor_anima)            \
  X(B_visor_pasopaso) X(B_visor_listac) X(B_visor_salirvisor)

// Panels and bevels.
#define ORVA_PANELES(X)                                                                           \
  X(Panel1) X(Panel2) X(Panel_bv) X(Panel_bh) X(Panel_color) X(Panel_comp) \
  X(Panel_forma_linea) X(Panel_forma_angulo) X(Panel3) X(Bevel1) X(Bevel2)

// Menus of the main menu and its submenus.
#define ORVA_MENUS(X)                                                                                 \
  X(Archivo1) X(M_abrir_recientes) X(M_opciones) X(Ver1) X(Edicin1) X(Construccin1) X(Numerico1) \
  X(M_comp) X(M_MacCon) X(M_documento)

// Menu items.
#define ORVA_ITEMS(X)                                                                                 \
  X(Nuevo1) X(Abrir1) X(Guardar) X(GuardarComo) X(M_export_dib) X(M_cerrardoc) X(M_cerrartodo)       \
  X(Imprimir1) X(M_op_impresion) X(M_op_Gen) X(M_op_asp) X(M_op_Let) X(M_idioma) X(M_op_orig)        \
  X(M_op_save) X(M_borrar_recientes) X(Salir1) X(TodosElem1) X(M_PasoaPaso) X(M_lista) X(MuePan1)    \
  X(PantallaCom) X(M_zoom) X(M_anim) X(N5) X(BarradeBotones1) X(BotEdit1) X(BarrEst) X(M_modovisor)  \
  X(M_undo) X(M_cortar) X(M_copiar) X(M_pegar) X(M_ElimSel) X(M_selec_todo) X(M_copia_port)          \
  X(M_pegar_port) X(Sel1) X(M_editelem) X(M_elimelem) X(M_vernover) X(M_ElimTodo) X(M_redefpun)      \
  X(M_Angulo) X(M_inbitmap) X(M_Texto) X(M_N_tabla) X(M_vernoverbot) X(M_movbot) X(M_traza)          \
  X(M_traza_desactivar) X(M_dibtodo) X(M_Punto) X(M_Punto_Inter) X(M_2_div_seg) X(M_Segmento)       \
  X(M_Poligono) X(M_Polireg) X(M_Recta) X(M_Rayo) X(M_vector) X(M_Recta_Para) X(M_Recta_Perp)        \
  X(M_2_Sectriz) X(M_Mediatriz) X(M_Conica) X(M_Circunf) X(M_Circ2pr) X(M_arco3p) X(M_Lugar_G)       \
  X(M_N_longdist) X(M_N_area) X(M_N_angulo) X(M_N_pend) X(M_N_prop) X(M_N_ejes) X(M_N_cuadricula)    \
  X(M_N_ecoord) X(M_puncoord) X(M_rep_pun) X(M_N_calcular) X(M_N_parametro) X(M_N_funcion)           \
  X(M_N_rep_fun) X(M_punto_desp) X(M_Punto_Sim) X(M_simax) X(M_traslacion) X(M_giro) X(M_homotecia) \
  X(M_inversion) X(M_comp_par) X(M_comp_per) X(M_comp_pert) X(M_comp_3pa) X(M_comp_eq) X(M_macros)  \
  X(M_doc_sig) X(M_doc_ant) X(M_doc_cerrar) X(M_doc_cerrartodo) X(M_listadoc) X(Contenidos_hlp)      \
  X(Pagact_hlp) X(M_novedades) X(AcercadeORVA1)

// Click handlers (each takes the control that was used): those that code
// outside the window calls, then the window's own.
#define ORVA_MANEJADORES(X)                                                                       \
  X(SelClick) X(B_SegmentoClick) X(B_AnguloClick) X(B_trazaClick) X(B_animClick) X(CalcularClick) \
  X(B_N_parametroClick) X(B_N_funcionClick) X(B_rep_punClick) X(BarradeBotones1Click)             \
  X(BotEdit1Click) X(BarrEst1Click) X(M_modovisorClick) X(Ver1Click) X(B_listaClick)              \
  X(M_ElimTodoClick) X(B_NuevoClick) X(AbrirClick) X(GuardarClick) X(GuardarComoClick)            \
  X(M_cerrardocClick) X(M_cerrartodoClick) X(M_borrar_recientesClick) X(M_undoClick)              \
  X(M_copiarClick) X(M_pegarClick) X(M_selec_todoClick) X(M_doc_sigClick) X(M_doc_antClick)
#define ORVA_MANEJADORES_PROPIOS(X)                                                               \
  X(B_PuntoClick) X(B_Punto_InterClick) X(B_PoligonoClick) X(B_PoliregClick) X(B_RectaClick)      \
  X(B_Recta_ParaClick) X(B_Recta_PerpClick) X(B_RayoClick) X(B_vectorClick) X(B_Conica_5pClick)   \
  X(B_CircunfClick) X(B_Circ2prClick) X(B_arco3pClick) X(B_2_div_segClick) X(B_MediatrizClick)    \
  X(B_2_SectrizClick) X(B_Lugar_GClick) X(B_Punto_SimClick) X(B_sim_axClick) X(B_traslacClick)    \
  X(B_giroClick) X(B_homotecClick) X(B_inversionClick) X(B_puncoordClick) X(B_N_rep_funClick)     \
  X(B_punto_despClick) X(B_N_anguloClick) X(B_N_areaClick) X(B_N_longdistClick) X(B_N_pendClick)  \
  X(B_N_propClick) X(B_N_ejesClick) X(B_N_ecoordClick) X(B_N_cuadriculaClick) X(B_zoomClick)      \
  X(B_N_tablaClick) X(B_redefpunClick) X(B_TextoClick) X(B_vernoverbotClick) X(B_movbotClick)     \
  X(B_inbitmapClick) X(B_MacConClick) X(Salir1Click) X(TodosElem1Click) X(PantallaComClick)       \
  X(Edicin1Click) X(AcercadeORVA1Click) X(MuePan1Click) X(M_PasoaPasoClick) X(M_op_LetClick)      \
  X(M_op_GenClick) X(M_op_aspClick) X(M_op_impresionClick) X(M_copia_portClick) X(Imprimir1Click) \
  X(M_idiomaClick) X(M_op_origClick) X(M_op_saveClick) X(abre_reciente) X(M_cortarClick)          \
  X(M_ElimSelClick) X(M_pegar_portClick) X(M_traza_desactivarClick) X(M_dibtodoClick)             \
  X(BotEditClick) X(M_compClick) X(M_documentoClick) X(M_listadocClick) X(Contenidos_hlpClick)    \
  X(Pagact_hlpClick) X(M_novedadesClick)

class TForm1 : public QMainWindow, public TForm1_datos {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

#define ORVA_DECLARA(n) boton_rapido* n = nullptr;
  ORVA_BOTONES(ORVA_DECLARA)
#undef ORVA_DECLARA
#define ORVA_DECLARA(n) QFrame* n = nullptr;
  ORVA_PANELES(ORVA_DECLARA)
#undef ORVA_DECLARA
#define ORVA_DECLARA(n) QMenu* n = nullptr;
  ORVA_MENUS(ORVA_DECLARA)
#undef ORVA_DECLARA
#define ORVA_DECLARA(n) QAction* n = nullptr;
  ORVA_ITEMS(ORVA_DECLARA)
#undef ORVA_DECLARA
  QScrollBar* SB_h = nullptr;
  QScrollBar* SB_v = nullptr;
  QComboBox* CB_doc = nullptr;
  barra_estado* StatusBar1 = nullptr;
  cliente_form1* cliente = nullptr;  // the client area: bars, drawing area, status bar

  // Recent files.
  QAction* titulo_recientes = nullptr;
  QAction* recientes[10] = {};

  // Run-time timers.
  QTimer* temporizador_parpadeo = nullptr;
  QTimer* temporizador_arrastre = nullptr;

  // Candidate menu of an ambiguous click.
  QMenu* menu_candidatos_popup = nullptr;
  elem* candidatos_menu[101] = {};

  // Internal element clipboard and the view corner at copy time.
  lista_elem portapapeles_elem;

  // The long-lived windows; null until their modules create them.
  TV_calc* V_calc = nullptr;
  TV_animac* V_animac = nullptr;
  QWidget* V_lista = nullptr;

  // The colour of the window behind the view.
  QColor color_ventana = Qt::white;

  // The window's normal place, as a restore from the maximised state gives
  // it back: the frame's Left and Top, the inside's Width and Height. The
  // saved place until the window shows; then wherever it rests in the
  // normal state (never the full-screen place).
  QRect lugar_normal;
  void anota_lugar_normal();
  // The place a window that started maximised takes at its first restore:
  // its frame at the saved Left and Top. Empty once it has been restored.
  QRect lugar_primera_restauracion;

  // The cursor number now shown over the drawing area (0: the arrow).
  int cursor_en_uso = 0;

  // Layout, bars and palettes.
  void coloca_botones();
  void coloca_paneles();
  // The alignment of the bars inside the client area.
  void alinea_controles();
  // The main bar's rows and the edit bar's column wrapped to the window.
  int reparte_fila_superior(int ancho);
  int reparte_columna_edicion(int alto);
  int origen_x() const;
  int origen_y() const;

  // Tool modes.
  // The widget steps of a change of tool, which the controller makes.
  void modo_cambiado(int anterior, int nuevo);
  // The tool button the mode table names for mode m.
  boton_rapido* boton_de_modo(int m);
  void cursor_modo();
  void pon_cursor(int n);
  void pon_estado(const std::string& texto, int flag);

  // Painting and window messages.
  void FormPaint();
  void abre_menu();

  // A character typed over the client area, or in the document combo box.
  void FormKeyPress(char& Key);

  // Click construction is the controller's (control/controlador.h); the
  // candidate menu is the window's.
  void menu_candidatos(int X, int Y);
  // Opens the text editor on an existing text element.
  void edita_texto(elem* e);
  // Services of the editor and the point-by-coordinates dialog.
  void edita_elemento(elem* E);
  void abre_puncoord(elem* e);
  // Hover and panning (mouse moves).
  void apaga_ver_ocultos();
  // The edit bar's and the viewer bar's buttons and the View menu's check
  // show ver_ocultos.
  void muestra_ver_ocultos();
  void paso_desplazamiento(int x, int y);

  // Timer handlers.
  void parpadeo();
  void fin_retardo_arrastre();

  // The action of a button element.
  void accion_boton(elem* b, int s);

#define ORVA_DECLARA(n) void n(QObject* Sender);
  ORVA_MANEJADORES(ORVA_DECLARA)
#undef ORVA_DECLARA

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Where the window rests in the normal state (lugar_normal).
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // Keys that reach the window itself (no control has the focus).
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  // The point-style palette and the Help menu, which only the window uses.
  QFrame* Panel_forma_punto = nullptr;
  QMenu* Ayuda1 = nullptr;

  // Scratch values of the paint handler: destination left, top, right,
  // bottom; source x, y; width, height.
  int32_t rect_pintado[8] = {};

  // Run-time timers.
  QTimer* temporizador_color = nullptr;
  QTimer* temporizador_comp = nullptr;
  QTimer* temporizador_forma = nullptr;
  QTimer* temporizador_boton = nullptr;

  // Glyph of the colour button after a colour chosen in the colour dialog.
  QPixmap glifo_color;

  // The view corner at the time of the copy to the element clipboard.
  double esquina_portapapeles[2] = {0, 0};

  // The document list, null until its module creates it.
  QWidget* V_listadoc = nullptr;

  // Start-up.
  void inicia_programa();
  void dimensiona_bitmap(plataforma::TBitmap* b);
  void prepara_menus();
  void prepara_ventana();
  // The same at start: `linea` is what the document named on the command
  // line was classified as, read once for the window and the opening.
  void prepara_ventana(const clase_fichero& linea);
  // Whether a menu item applies now (the Edit menu's rules; every other item
  // always does). Its menu shows it, and its key and its trigger obey it.
  bool item_disponible(const QAction* a) const;
  // A menu item's caption, with the key it shows but does not take.
  static void pon_texto_item(QAction* a, const QString& texto);

  // Layout, bars and palettes.
  void marca_paleta(boton_rapido* b);
  void coloca_panel_color(int mostrar);
  void coloca_panel_comp(int mostrar);
  void coloca_panel_forma(int mostrar, int cual);
  void coloca_panel_visor();
  void aplica_modo_visor();

  // Tool modes.

  // Painting and window messages.
  void pinta_vista(class QPainter& p);
  void cambia_pantalla();
  void aplica_textos_controles();

  // Closing.
  bool FormCloseQuery();
  void FormClose();

  // Mouse, keyboard and size of the client area.
  void FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void FormMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void FormMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void FormDblClick();
  void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);
  void FormKeyUp(int& Key, Qt::KeyboardModifiers Shift);
  void FormResize();
  void FormCreate();

  // The choice in the candidate menu.
  void elige_candidato(QObject* Sender);
  // The controller's hooks into this window, set at its construction.
  void conecta_controlador();
  // The click of an object tool, by its group.
  void casos_objetos(grupo_objeto grupo, int X, int Y, punto W);
  // The groups of casos_objetos: calculator tools (41-43), macros (50-52),
  // text (53), picture (57), colour by parameter (64, 65).
  void caso_calculadora(int X, int Y, punto W);
  void caso_macro(int X, int Y, punto W);
  void caso_texto(int X, int Y, punto W);
  void caso_imagen(int X, int Y, punto W);
  void caso_color_parametrico(int X, int Y, punto W);
  // Services of the attribute tools, the selection of labels and the
  // parameter bar.
  // The font dialog of the font tool on one element.
  void elige_fuente(elem* e);
  // The edit modes on the selection, the checker palette's choice.
  void aplica_edicion_seleccion(modo_herramienta m);
  void elige_comprobacion(int m);
  // The press-and-hold palettes of the colour, style and checker buttons,
  // and the click handlers that keep those buttons' down state honest.
  void B_colorMouseDown(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void B_colorMouseMove(boton_rapido* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void B_colorMouseUp(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void B_edit_forma_MouseDown(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void B_edit_forma_MouseMove(boton_rapido* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void B_edit_forma_MouseUp(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void B_comp_1MouseDown(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void B_comp_1MouseMove(boton_rapido* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void B_comp_1MouseUp(boton_rapido* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void B_colorClick(QObject* Sender);
  void B_color_rellenoClick(QObject* Sender);
  void B_edit_forma_puntoClick(QObject* Sender);
  void B_edit_forma_lineaClick(QObject* Sender);
  void B_edit_forma_anguloClick(QObject* Sender);
  void B_comp_1Click(QObject* Sender);
  void conecta_paletas();
  // The parameter bar.
  void abre_barra_parametro(elem* e);
  // The mouse position over the client area, in its pixels: the last one
  // seen there, known only while the pointer has not left the area since.
  int raton_x = 0;
  int raton_y = 0;
  bool raton_conocido = false;
  // The pointer seen at (X, Y) over the area: by a move or a release.
  void pon_raton(int X, int Y);
  // The pointer comes onto the area at (X, Y) or leaves it: the hover is
  // found afresh there, or forgotten.
  void raton_entra(Qt::KeyboardModifiers Shift, int X, int Y);
  void raton_sale();

  // Timer handlers.
  void abre_panel_color();
  void abre_panel_comp();
  void abre_panel_forma();
  void fin_pulsacion_boton();

  // The scroll bars (positions 0..Max) and the hooks the view calls back
  // through.
  void SB_hScroll(int p);
  void SB_vScroll(int p);
  void desplaza_con_barra(QScrollBar* barra, int p);
  void conecta_barras();
  void desconecta_barras();

#define ORVA_DECLARA(n) void n(QObject* Sender);
  ORVA_MANEJADORES_PROPIOS(ORVA_DECLARA)
#undef ORVA_DECLARA

  void crea_controles();
  void crea_menus();
  void conecta_botones();
  void elige_modo_desde_sel(int n);

  bool cerrado_ = false;
  // The window is datos_form1 from its construction to its destruction,
  // whatever order windows are freed in.
  guarda_datos_form1 registro_ventana_{this};

  friend class cliente_form1;
};

extern TForm1* Form1;
extern TV_inicio* V_inicio;

// Creation of the main window's controls and menus: what the window layout
// gives before start-up sets positions, glyphs and texts.
#include <QKeySequence>
#include <QMenuBar>

#include "mainwindow/cliente.h"
#include "mainwindow/form1.h"

namespace {

// The parent owns the panel and deletes it. No position is given here, and the name becomes the Qt
// object name by which the panel can be looked up.
QFrame* crea_panel(QWidget* padre, const char* nombre) {
  auto* p = new QFrame(padre);
  p->setObjectName(QString::fromLatin1(nombre));
  p->setFrameShape(QFrame::StyledPanel);
  p->setFrameShadow(QFrame::Raised);
  // A Qt child widget does not fill its background by default; without this the figure painted by
  // cliente would show between the buttons.
  p->setAutoFillBackground(true);
  return p;
}

// A vertical sunken line that separates groups of buttons; like the panels, it belongs to its
// parent.
QFrame* crea_bisel(QWidget* padre, const char* nombre) {
  auto* b = new QFrame(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setFrameShape(QFrame::VLine);
  b->setFrameShadow(QFrame::Sunken);
  return b;
}

}  // namespace

// The order matters: cliente is the parent of the panels, the panels are the parents of the
// buttons, and the grouping at the end uses findChildren, which sees only buttons that already
// exist. A button created after that part would get no group.
void TForm1::crea_controles() {
  cliente = new cliente_form1(this, this);
  // The main window takes ownership of cliente and fits it into the area below the menu bar.
  setCentralWidget(cliente);

  // The panels are direct children of cliente, which installs its event filter on each widget
  // added to it. That is how it learns that the pointer went from the drawing onto a bar; a panel
  // with another parent would escape this.
  Panel1 = crea_panel(cliente, "Panel1");
  Panel2 = crea_panel(cliente, "Panel2");
  Panel_bv = crea_panel(cliente, "Panel_bv");
  Panel_bh = crea_panel(cliente, "Panel_bh");
  // These two panels only carry a scroll bar, so the raised frame given by crea_panel is taken off
  // again.
  Panel_bv->setFrameShape(QFrame::NoFrame);
  Panel_bh->setFrameShape(QFrame::NoFrame);
  Panel_color = crea_panel(cliente, "Panel_color");
  Panel_comp = crea_panel(cliente, "Panel_comp");
  Panel_forma_punto = crea_panel(cliente, "Panel_forma_punto");
  Panel_forma_linea = crea_panel(cliente, "Panel_forma_linea");
  Panel_forma_angulo = crea_panel(cliente, "Panel_forma_angulo");
  Panel3 = crea_panel(cliente, "Panel3");
  Bevel1 = crea_bisel(Panel1, "Bevel1");
  Bevel2 = crea_bisel(Panel1, "Bevel2");

  SB_v = new QScrollBar(Qt::Vertical, Panel_bv);
  SB_h = new QScrollBar(Qt::Horizontal, Panel_bh);
  SB_v->setObjectName(QStringLiteral("SB_v"));
  SB_h->setObjectName(QStringLiteral("SB_h"));
  // Both bars use the same abstract scale of 0 to 10000, not pixels. An arrow moves 10, so 1000
  // arrow steps cross the range, and a page moves 100, so 100 pages do. Code that turns a position
  // into a view offset must use this scale.
  for (QScrollBar* b : {SB_v, SB_h}) {
    b->setRange(0, 10000);
    b->setSingleStep(10);
    b->setPageStep(100);
    // The scroll bars never take the keyboard, so the keys keep going to the drawing area after a
    // scroll.
    b->setFocusPolicy(Qt::NoFocus);
  }
  // Both scroll-bar panels are hidden in the layout; the program entry shows them.
  Panel_bv->hide();
  Panel_bh->hide();

  // A child of cliente rather than the status bar built into QMainWindow, so the window must place
  // it together with the other bars.
  StatusBar1 = new barra_estado(cliente);
  CB_doc = new QComboBox(Panel1);
  CB_doc->setObjectName(QStringLiteral("CB_doc"));
  CB_doc->setMaxVisibleItems(20);
  // The list takes the focus when clicked but is passed over by the Tab key.
  CB_doc->setFocusPolicy(Qt::ClickFocus);

  // Buttons, each on the bar or palette it lives on.
#define ORVA_CREA(n, padre) n = new boton_rapido(padre, #n);
// Each use creates the button, stores it in the member of that name and passes the same name as
// text, so the two cannot differ. The semicolon is inside the macro, which is why the uses below
// stand side by side without one.
#define P1(n) ORVA_CREA(n, Panel1)
  // The names are members of the form. One that conecta_botones lists in its table must be created
  // here first, since that method uses the pointer without a test.
  P1(B_MuePan) P1(B_zoom) P1(B_pancom) P1(B_todoelem) P1(B_pasopaso) P1(B_lista) P1(B_op_gen)
  P1(B_copia_port) P1(B_anim) P1(B_traza) P1(B_redefpun) P1(B_MacCon) P1(B_N_longdist) P1(B_N_area)
  P1(B_N_angulo) P1(B_N_pend) P1(B_N_prop) P1(B_N_calcular) P1(B_N_ejes) P1(B_N_ecoord) P1(B_puncoord)
  P1(B_rep_pun) P1(B_N_cuadricula) P1(B_N_parametro) P1(B_N_funcion) P1(B_N_rep_fun) P1(B_doc_nuevo)
  P1(B_doc_abrir) P1(B_doc_guardar) P1(B_doc_print) P1(B_doc_ant) P1(B_doc_sig) P1(B_doc_cerrar)
  P1(Sel) P1(B_Punto) P1(B_Punto_Inter) P1(B_Segmento) P1(B_Poligono) P1(B_Polireg) P1(B_Recta)
  P1(B_Rayo) P1(B_Conica_5p) P1(B_Circunf) P1(B_Circ2pr) P1(B_arco3p) P1(B_vector) P1(B_Recta_Para)
  P1(B_Recta_Perp) P1(B_2_Sectriz) P1(B_2_div_seg) P1(B_Mediatriz) P1(B_Lugar_G) P1(B_punto_desp)
  P1(B_Punto_Sim) P1(B_sim_ax) P1(B_traslac) P1(B_giro) P1(B_homotec) P1(B_inversion) P1(B_comp_1)
#undef P1
#define P2(n) ORVA_CREA(n, Panel2)
  P2(B_elimelem) P2(B_vernover) P2(B_color) P2(B_color_relleno) P2(B_edit_forma_punto)
  P2(B_edit_forma_linea) P2(B_edit_forma_angulo) P2(B_font) P2(B_Angulo) P2(B_inbitmap) P2(B_Texto)
  P2(B_N_tabla) P2(B_vernoverbot) P2(B_movbot) P2(B_editelem)
#undef P2
#define PC(n) ORVA_CREA(n, Panel_color)
  PC(B_rojo) PC(B_verde) PC(B_azul) PC(B_violeta) PC(B_naranja) PC(B_amar) PC(B_gris) PC(B_blanco)
  PC(B_rgb) PC(B_rojo2) PC(B_verde2) PC(B_azul2) PC(B_azmarino) PC(B_rosado) PC(B_amar2) PC(B_gris2)
  PC(B_negro) PC(B_colorpar)
#undef PC
#define PK(n) ORVA_CREA(n, Panel_comp)
  PK(B_comp_par) PK(B_comp_per) PK(B_comp_pert) PK(B_comp_3pa) PK(B_comp_eq)
#undef PK
  ORVA_CREA(B_edit_pnor, Panel_forma_punto) ORVA_CREA(B_edit_pcruz, Panel_forma_punto)
  ORVA_CREA(B_edit_pgran, Panel_forma_punto) ORVA_CREA(B_edit_pgran2, Panel_forma_punto)
  ORVA_CREA(B_edit_linor, Panel_forma_linea) ORVA_CREA(B_edit_lipun, Panel_forma_linea)
  ORVA_CREA(B_edit_lipray, Panel_forma_linea) ORVA_CREA(B_edit_ligran, Panel_forma_linea)
  ORVA_CREA(B_edit_ang1, Panel_forma_angulo) ORVA_CREA(B_edit_ang2, Panel_forma_angulo)
  ORVA_CREA(B_edit_ang3, Panel_forma_angulo)
#define PV(n) ORVA_CREA(n, Panel3)
  PV(B_visor_movsel) PV(B_visor_todoelem) PV(B_visor_muepan) PV(B_visor_zoom) PV(B_visor_anima)
  PV(B_visor_pasopaso) PV(B_visor_listac) PV(B_visor_salirvisor)
#undef PV
#undef ORVA_CREA

  // Groups: the main bar's tools release each other (11), so do the edit
  // bar's (22) and each palette's (1); the two view toggles stand alone.
  for (auto* b : Panel1->findChildren<boton_rapido*>()) b->pon_grupo(11);
  // This must follow the loop that puts the whole of Panel1 in group 11, because the last call
  // wins: B_zoom stays in 11 while B_MuePan ends in 0. Opening, saving, printing or changing
  // document is a command and must not release the tool in use.
  for (boton_rapido* b : {B_MuePan, B_pasopaso, B_lista, B_op_gen, B_copia_port, B_doc_nuevo, B_doc_abrir,
                          B_doc_guardar, B_doc_print, B_doc_ant, B_doc_sig, B_doc_cerrar})
    b->pon_grupo(0);
  // Each view toggle has a group number of its own, since in a shared one pressing the first would
  // release the second. Allowing all up lets a second press switch the toggle off.
  B_todoelem->pon_grupo(2);
  B_todoelem->pon_permite_todos_arriba(true);
  B_pancom->pon_grupo(3);
  B_pancom->pon_permite_todos_arriba(true);
  // The edit bar gets its own number, distinct from the 11 of the main bar.
  for (auto* b : Panel2->findChildren<boton_rapido*>()) b->pon_grupo(22);
  for (QFrame* paleta : {Panel_color, Panel_comp, Panel_forma_punto, Panel_forma_linea, Panel_forma_angulo})
    for (auto* b : paleta->findChildren<boton_rapido*>()) b->pon_grupo(1);
  // Of the five palettes only the colour one may stand with no button down; the others keep the
  // setting they were created with.
  for (auto* b : Panel_color->findChildren<boton_rapido*>()) b->pon_permite_todos_arriba(true);
  // In the layout the navy swatch is the one down; start-up presses red.
  B_azmarino->pon_abajo(true);
  // All eight buttons start in group 11 and may all be up. The lines after the loop move five of
  // them elsewhere, which leaves B_visor_movsel, B_visor_zoom and B_visor_anima releasing each
  // other.
  for (auto* b : Panel3->findChildren<boton_rapido*>()) {
    b->pon_grupo(11);
    b->pon_permite_todos_arriba(true);
  }
  // It keeps the permission to be up that the loop gave, so it works as a toggle like B_todoelem
  // on the main bar.
  B_visor_todoelem->pon_grupo(2);
  for (boton_rapido* b : {B_visor_muepan, B_visor_pasopaso, B_visor_listac, B_visor_salirvisor}) b->pon_grupo(0);
}

// Three small helpers do the work, and the calls that follow give the menus and entries in the
// order they appear. A menu must be created before its items, because item uses the pointer that
// menu has stored. Captions start empty.
void TForm1::crea_menus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  using manejador = void (TForm1::*)(QObject*);
  // A null padre puts the menu on the menu bar, otherwise it becomes a submenu. m is a reference,
  // so the form's member is set by the call.
  auto menu = [this](QMenu* padre, QMenu*& m, const char* nombre, manejador al_abrir = nullptr) {
    m = padre ? padre->addMenu(QString()) : menuBar()->addMenu(QString());
    m->setObjectName(QString::fromLatin1(nombre));
    // The entry that opens the menu is a separate QAction, so it gets the same name for lookups
    // that search actions.
    m->menuAction()->setObjectName(QString::fromLatin1(nombre));
    // abre_menu runs only for menus on the bar: a submenu has a QMenu as parent and skips it, so
    // opening M_opciones from Archivo1 does not run it again. The menu's own handler comes
    // afterwards, still before the menu is shown.
    connect(m, &QMenu::aboutToShow, this, [this, m, al_abrir] {
      if (!m->parent() || qobject_cast<QMenu*>(m->parent()) == nullptr) abre_menu();
      if (al_abrir) (this->*al_abrir)(m);
    });
  };
  // The handler receives the action itself, so one handler can serve several items and tell them
  // apart by the sender.
  auto item = [this](QMenu* m, QAction*& a, const char* nombre, manejador h, const char* atajo = nullptr) {
    a = m->addAction(QString());
    a->setObjectName(QString::fromLatin1(nombre));
    // The shortcut works while another window of the program has the focus, not only this one.
    a->setShortcutContext(Qt::ApplicationShortcut);
    if (atajo) a->setShortcut(QKeySequence(QString::fromLatin1(atajo)));
    if (h)
      connect(a, &QAction::triggered, this, [this, a, h] {
        // A shortcut triggers the action without its menu having been opened, so the enabled state
        // set on opening may be out of date. Availability is therefore checked again at the moment
        // of use.
        if (item_disponible(a)) (this->*h)(a);
      });
  };
  auto separador = [](QMenu* m) { m->addSeparator(); };

  menu(nullptr, Archivo1, "Archivo1");
  item(Archivo1, Nuevo1, "Nuevo1", &TForm1::B_NuevoClick, "Ctrl+N");
  item(Archivo1, Abrir1, "Abrir1", &TForm1::AbrirClick, "Ctrl+O");
  // A submenu that gets no items in this method.
  menu(Archivo1, M_abrir_recientes, "M_abrir_recientes");
  separador(Archivo1);
  item(Archivo1, Guardar, "Guardar", &TForm1::GuardarClick, "Ctrl+S");
  item(Archivo1, GuardarComo, "GuardarComo", &TForm1::GuardarComoClick);
  // Shares its handler with M_copia_port in the edit menu and with the button B_copia_port.
  item(Archivo1, M_export_dib, "M_export_dib", &TForm1::M_copia_portClick);
  separador(Archivo1);
  item(Archivo1, M_cerrardoc, "M_cerrardoc", &TForm1::M_cerrardocClick, "Ctrl+F4");
  item(Archivo1, M_cerrartodo, "M_cerrartodo", &TForm1::M_cerrartodoClick);
  separador(Archivo1);
  item(Archivo1, Imprimir1, "Imprimir1", &TForm1::Imprimir1Click, "Ctrl+P");
  item(Archivo1, M_op_impresion, "M_op_impresion", &TForm1::M_op_impresionClick);
  separador(Archivo1);
  // A submenu inside Archivo1; the items that follow name M_opciones as their menu, and the
  // separator after them goes back to Archivo1.
  menu(Archivo1, M_opciones, "M_opciones");
  item(M_opciones, M_op_Gen, "M_op_Gen", &TForm1::M_op_GenClick);
  item(M_opciones, M_op_asp, "M_op_asp", &TForm1::M_op_aspClick);
  item(M_opciones, M_op_Let, "M_op_Let", &TForm1::M_op_LetClick);
  item(M_opciones, M_idioma, "M_idioma", &TForm1::M_idiomaClick);
  separador(M_opciones);
  item(M_opciones, M_op_orig, "M_op_orig", &TForm1::M_op_origClick);
  item(M_opciones, M_op_save, "M_op_save", &TForm1::M_op_saveClick);
  separador(M_opciones);
  item(M_opciones, M_borrar_recientes, "M_borrar_recientes", &TForm1::M_borrar_recientesClick);
  separador(Archivo1);
  item(Archivo1, Salir1, "Salir1", &TForm1::Salir1Click);

  // Ver1Click runs each time the menu is about to show, which is the moment to bring its items up
  // to date.
  menu(nullptr, Ver1, "Ver1", &TForm1::Ver1Click);
  item(Ver1, TodosElem1, "TodosElem1", &TForm1::TodosElem1Click);
  separador(Ver1);
  item(Ver1, M_PasoaPaso, "M_PasoaPaso", &TForm1::M_PasoaPasoClick, "F2");
  item(Ver1, M_lista, "M_lista", &TForm1::B_listaClick, "F3");
  separador(Ver1);
  item(Ver1, MuePan1, "MuePan1", &TForm1::MuePan1Click);
  item(Ver1, PantallaCom, "PantallaCom", &TForm1::PantallaComClick);
  separador(Ver1);
  item(Ver1, M_zoom, "M_zoom", &TForm1::B_zoomClick);
  separador(Ver1);
  item(Ver1, M_anim, "M_anim", &TForm1::B_animClick, "Shift+A");
  // The only separator kept in a member and given a name, so that other code can reach it; the
  // separador helper drops the pointer.
  N5 = Ver1->addSeparator();
  N5->setObjectName(QStringLiteral("N5"));
  item(Ver1, BarradeBotones1, "BarradeBotones1", &TForm1::BarradeBotones1Click);
  item(Ver1, BotEdit1, "BotEdit1", &TForm1::BotEdit1Click);
  item(Ver1, BarrEst, "BarrEst", &TForm1::BarrEst1Click);
  separador(Ver1);
  item(Ver1, M_modovisor, "M_modovisor", &TForm1::M_modovisorClick);
  // Qt flips the check mark of a checkable action before it sends triggered, so these handlers run
  // with the mark already changed.
  for (QAction* a : {TodosElem1, PantallaCom, BarradeBotones1, BotEdit1, BarrEst, M_modovisor}) a->setCheckable(true);

  menu(nullptr, Edicin1, "Edicin1", &TForm1::Edicin1Click);
  item(Edicin1, M_undo, "M_undo", &TForm1::M_undoClick);
  separador(Edicin1);
  item(Edicin1, M_cortar, "M_cortar", &TForm1::M_cortarClick, "Ctrl+X");
  item(Edicin1, M_copiar, "M_copiar", &TForm1::M_copiarClick, "Ctrl+C");
  item(Edicin1, M_pegar, "M_pegar", &TForm1::M_pegarClick, "Ctrl+V");
  item(Edicin1, M_ElimSel, "M_ElimSel", &TForm1::M_ElimSelClick);
  item(Edicin1, M_selec_todo, "M_selec_todo", &TForm1::M_selec_todoClick, "Ctrl+A");
  separador(Edicin1);
  item(Edicin1, M_copia_port, "M_copia_port", &TForm1::M_copia_portClick);
  item(Edicin1, M_pegar_port, "M_pegar_port", &TForm1::M_pegar_portClick);
  separador(Edicin1);
  item(Edicin1, Sel1, "Sel1", &TForm1::SelClick);
  // BotEditClick serves three items of this menu and four buttons of the edit bar, and has to go
  // by the sender it is given.
  item(Edicin1, M_editelem, "M_editelem", &TForm1::BotEditClick, "Ctrl+E");
  item(Edicin1, M_elimelem, "M_elimelem", &TForm1::BotEditClick);
  item(Edicin1, M_vernover, "M_vernover", &TForm1::BotEditClick);
  item(Edicin1, M_ElimTodo, "M_ElimTodo", &TForm1::M_ElimTodoClick);
  separador(Edicin1);
  item(Edicin1, M_redefpun, "M_redefpun", &TForm1::B_redefpunClick);
  separador(Edicin1);
  item(Edicin1, M_Angulo, "M_Angulo", &TForm1::B_AnguloClick);
  item(Edicin1, M_inbitmap, "M_inbitmap", &TForm1::B_inbitmapClick, "Ctrl+B");
  item(Edicin1, M_Texto, "M_Texto", &TForm1::B_TextoClick, "Ctrl+T");
  item(Edicin1, M_N_tabla, "M_N_tabla", &TForm1::B_N_tablaClick);
  item(Edicin1, M_vernoverbot, "M_vernoverbot", &TForm1::B_vernoverbotClick);
  item(Edicin1, M_movbot, "M_movbot", &TForm1::B_movbotClick);
  separador(Edicin1);
  item(Edicin1, M_traza, "M_traza", &TForm1::B_trazaClick);
  item(Edicin1, M_traza_desactivar, "M_traza_desactivar", &TForm1::M_traza_desactivarClick);
  item(Edicin1, M_dibtodo, "M_dibtodo", &TForm1::M_dibtodoClick, "Ctrl+R");
  // Qt does not fire the shortcut of a disabled action. Entries greyed while the menu was open are
  // enabled again when it closes, so that Ctrl+X, for example, still works later; item_disponible
  // then decides whether it may act.
  connect(Edicin1, &QMenu::aboutToHide, this, [this] {
    for (QAction* a : Edicin1->actions()) a->setEnabled(true);
  });

  // These items call the same handlers as the tool buttons, so a tool starts the same way from the
  // menu as from the bar.
  menu(nullptr, Construccin1, "Construccin1");
  item(Construccin1, M_Punto, "M_Punto", &TForm1::B_PuntoClick);
  item(Construccin1, M_Punto_Inter, "M_Punto_Inter", &TForm1::B_Punto_InterClick);
  item(Construccin1, M_2_div_seg, "M_2_div_seg", &TForm1::B_2_div_segClick);
  separador(Construccin1);
  item(Construccin1, M_Segmento, "M_Segmento", &TForm1::B_SegmentoClick);
  item(Construccin1, M_Poligono, "M_Poligono", &TForm1::B_PoligonoClick);
  item(Construccin1, M_Polireg, "M_Polireg", &TForm1::B_PoliregClick);
  item(Construccin1, M_Recta, "M_Recta", &TForm1::B_RectaClick);
  item(Construccin1, M_Rayo, "M_Rayo", &TForm1::B_RayoClick);
  item(Construccin1, M_vector, "M_vector", &TForm1::B_vectorClick);
  separador(Construccin1);
  item(Construccin1, M_Recta_Para, "M_Recta_Para", &TForm1::B_Recta_ParaClick);
  item(Construccin1, M_Recta_Perp, "M_Recta_Perp", &TForm1::B_Recta_PerpClick);
  item(Construccin1, M_2_Sectriz, "M_2_Sectriz", &TForm1::B_2_SectrizClick);
  item(Construccin1, M_Mediatriz, "M_Mediatriz", &TForm1::B_MediatrizClick);
  separador(Construccin1);
  // Here the item and the tool differ in name: the button of the same tool is B_Conica_5p.
  item(Construccin1, M_Conica, "M_Conica", &TForm1::B_Conica_5pClick);
  item(Construccin1, M_Circunf, "M_Circunf", &TForm1::B_CircunfClick);
  item(Construccin1, M_Circ2pr, "M_Circ2pr", &TForm1::B_Circ2prClick);
  item(Construccin1, M_arco3p, "M_arco3p", &TForm1::B_arco3pClick);
  separador(Construccin1);
  item(Construccin1, M_Lugar_G, "M_Lugar_G", &TForm1::B_Lugar_GClick, "Ctrl+L");

  menu(nullptr, Numerico1, "Numerico1");
  item(Numerico1, M_N_longdist, "M_N_longdist", &TForm1::B_N_longdistClick);
  item(Numerico1, M_N_area, "M_N_area", &TForm1::B_N_areaClick);
  item(Numerico1, M_N_angulo, "M_N_angulo", &TForm1::B_N_anguloClick);
  item(Numerico1, M_N_pend, "M_N_pend", &TForm1::B_N_pendClick);
  item(Numerico1, M_N_prop, "M_N_prop", &TForm1::B_N_propClick);
  separador(Numerico1);
  item(Numerico1, M_N_ejes, "M_N_ejes", &TForm1::B_N_ejesClick);
  item(Numerico1, M_N_cuadricula, "M_N_cuadricula", &TForm1::B_N_cuadriculaClick);
  item(Numerico1, M_N_ecoord, "M_N_ecoord", &TForm1::B_N_ecoordClick);
  item(Numerico1, M_puncoord, "M_puncoord", &TForm1::B_puncoordClick);
  item(Numerico1, M_rep_pun, "M_rep_pun", &TForm1::B_rep_punClick);
  separador(Numerico1);
  // Calls CalcularClick, as the button B_N_calcular does.
  item(Numerico1, M_N_calcular, "M_N_calcular", &TForm1::CalcularClick);
  item(Numerico1, M_N_parametro, "M_N_parametro", &TForm1::B_N_parametroClick);
  item(Numerico1, M_N_funcion, "M_N_funcion", &TForm1::B_N_funcionClick);
  item(Numerico1, M_N_rep_fun, "M_N_rep_fun", &TForm1::B_N_rep_funClick);

  menu(nullptr, M_comp, "M_comp");
  item(M_comp, M_punto_desp, "M_punto_desp", &TForm1::B_punto_despClick);
  item(M_comp, M_Punto_Sim, "M_Punto_Sim", &TForm1::B_Punto_SimClick);
  item(M_comp, M_simax, "M_simax", &TForm1::B_sim_axClick);
  item(M_comp, M_traslacion, "M_traslacion", &TForm1::B_traslacClick);
  item(M_comp, M_giro, "M_giro", &TForm1::B_giroClick);
  item(M_comp, M_homotecia, "M_homotecia", &TForm1::B_homotecClick);
  item(M_comp, M_inversion, "M_inversion", &TForm1::B_inversionClick);
  separador(M_comp);
  // The five checkers share one handler, which can tell them apart only by the action it receives.
  item(M_comp, M_comp_par, "M_comp_par", &TForm1::M_compClick);
  item(M_comp, M_comp_per, "M_comp_per", &TForm1::M_compClick);
  item(M_comp, M_comp_pert, "M_comp_pert", &TForm1::M_compClick);
  item(M_comp, M_comp_3pa, "M_comp_3pa", &TForm1::M_compClick);
  item(M_comp, M_comp_eq, "M_comp_eq", &TForm1::M_compClick);

  menu(nullptr, M_MacCon, "M_MacCon");
  item(M_MacCon, M_macros, "M_macros", &TForm1::B_MacConClick, "Ctrl+M");

  // M_documentoClick runs on each opening, before the menu is shown.
  menu(nullptr, M_documento, "M_documento", &TForm1::M_documentoClick);
  item(M_documento, M_doc_sig, "M_doc_sig", &TForm1::M_doc_sigClick);
  item(M_documento, M_doc_ant, "M_doc_ant", &TForm1::M_doc_antClick);
  separador(M_documento);
  // Same handler as M_cerrardoc, but without its Ctrl+F4: Qt treats a shortcut held by two active
  // actions as ambiguous and would trigger neither.
  item(M_documento, M_doc_cerrar, "M_doc_cerrar", &TForm1::M_cerrardocClick);
  item(M_documento, M_doc_cerrartodo, "M_doc_cerrartodo", &TForm1::M_cerrartodoClick);
  separador(M_documento);
  item(M_documento, M_listadoc, "M_listadoc", &TForm1::M_listadocClick, "F11");
  // Nothing follows it in this method. By default Qt hides a separator at the end of a menu, so it
  // shows once an entry is added after it.
  separador(M_documento);

  menu(nullptr, Ayuda1, "Ayuda1");
  item(Ayuda1, Contenidos_hlp, "Contenidos_hlp", &TForm1::Contenidos_hlpClick);
  // F1 belongs to this item, not to the contents entry above it.
  item(Ayuda1, Pagact_hlp, "Pagact_hlp", &TForm1::Pagact_hlpClick, "F1");
  item(Ayuda1, M_novedades, "M_novedades", &TForm1::M_novedadesClick);
  separador(Ayuda1);
  item(Ayuda1, AcercadeORVA1, "AcercadeORVA1", &TForm1::AcercadeORVA1Click);

  // The captions that the window layout itself gives; every other caption
  // comes from the text table.
  struct rotulo {
    QAction* item;
    const char* texto;
  };
  // The table holds action pointers, so it can be built only after all the items exist. A submenu
  // takes its caption through its menuAction. The ampersand marks the access key: in "&Siguiente"
  // it is the S.
  const rotulo del_diseno[] = {
      {M_doc_sig, "&Siguiente"},
      {M_doc_ant, "&Anterior"},
      {M_abrir_recientes->menuAction(), "Abrir recientes"},
      {M_cerrardoc, "Cerrar"},
      {M_cerrartodo, "Cerrar todo"},
      {M_op_impresion, "Configurar Impresión..."},
      {M_cortar, "Cortar"},
      {M_copiar, "Copiar"},
      {M_pegar, "Pegar"},
      {M_ElimSel, "Borrar"},
      {M_selec_todo, "Seleccionar todo"},
      {M_modovisor, "Modo visor"},
  };
  // These texts are read as UTF-8, unlike the object names, because "Impresión" has an accented
  // letter that Latin-1 decoding would turn into two wrong characters.
  for (const auto& r : del_diseno) r.item->setText(QString::fromUtf8(r.texto));
}

// Must run after crea_controles, since every button named in the table is used through its
// pointer, and only once: each run would add a further connection and a click would then call its
// handler twice.
void TForm1::conecta_botones() {
  using manejador = void (TForm1::*)(QObject*);
  // The signal carries the button that was clicked, and it is passed on as the sender, so handlers
  // shared with the menus receive a button here and an action there. Unlike the menu items, no
  // availability check stands in between.
  auto une = [this](boton_rapido* b, manejador h) {
    connect(b, &boton_rapido::Click, this, [this, h](boton_rapido* s) { (this->*h)(s); });
  };
  struct union_boton {
    // A pointer to member, not a button: the row names the field, and the button is looked up in
    // this window when the table is walked.
    boton_rapido* TForm1::*boton;
    manejador h;
  };
  // One row for each button that acts through Click. B_color, B_color_relleno, the three
  // B_edit_forma buttons, B_comp_1 and the buttons inside the palettes have no row. The viewer's
  // buttons reuse the main bar's handlers: B_visor_movsel calls SelClick just as Sel does.
  const union_boton uniones[] = {
      {&TForm1::B_MuePan, &TForm1::MuePan1Click},       {&TForm1::B_zoom, &TForm1::B_zoomClick},
      {&TForm1::B_pancom, &TForm1::PantallaComClick},   {&TForm1::B_todoelem, &TForm1::TodosElem1Click},
      {&TForm1::B_pasopaso, &TForm1::M_PasoaPasoClick}, {&TForm1::B_lista, &TForm1::B_listaClick},
      {&TForm1::B_op_gen, &TForm1::M_op_GenClick},      {&TForm1::B_copia_port, &TForm1::M_copia_portClick},
      {&TForm1::B_anim, &TForm1::B_animClick},          {&TForm1::B_traza, &TForm1::B_trazaClick},
      {&TForm1::B_redefpun, &TForm1::B_redefpunClick},  {&TForm1::B_MacCon, &TForm1::B_MacConClick},
      {&TForm1::B_N_longdist, &TForm1::B_N_longdistClick}, {&TForm1::B_N_area, &TForm1::B_N_areaClick},
      {&TForm1::B_N_angulo, &TForm1::B_N_anguloClick},  {&TForm1::B_N_pend, &TForm1::B_N_pendClick},
      {&TForm1::B_N_prop, &TForm1::B_N_propClick},      {&TForm1::B_N_calcular, &TForm1::CalcularClick},
      {&TForm1::B_N_ejes, &TForm1::B_N_ejesClick},      {&TForm1::B_N_ecoord, &TForm1::B_N_ecoordClick},
      {&TForm1::B_puncoord, &TForm1::B_puncoordClick},  {&TForm1::B_rep_pun, &TForm1::B_rep_punClick},
      {&TForm1::B_N_cuadricula, &TForm1::B_N_cuadriculaClick},
      {&TForm1::B_N_parametro, &TForm1::B_N_parametroClick},
      {&TForm1::B_N_funcion, &TForm1::B_N_funcionClick}, {&TForm1::B_N_rep_fun, &TForm1::B_N_rep_funClick},
      {&TForm1::B_doc_nuevo, &TForm1::B_NuevoClick},    {&TForm1::B_doc_abrir, &TForm1::AbrirClick},
      {&TForm1::B_doc_guardar, &TForm1::GuardarClick},  {&TForm1::B_doc_print, &TForm1::Imprimir1Click},
      {&TForm1::B_doc_ant, &TForm1::M_doc_antClick},    {&TForm1::B_doc_sig, &TForm1::M_doc_sigClick},
      {&TForm1::B_doc_cerrar, &TForm1::M_cerrardocClick},
      {&TForm1::Sel, &TForm1::SelClick},                {&TForm1::B_Punto, &TForm1::B_PuntoClick},
      {&TForm1::B_Punto_Inter, &TForm1::B_Punto_InterClick}, {&TForm1::B_Segmento, &TForm1::B_SegmentoClick},
      {&TForm1::B_Poligono, &TForm1::B_PoligonoClick},  {&TForm1::B_Polireg, &TForm1::B_PoliregClick},
      {&TForm1::B_Recta, &TForm1::B_RectaClick},        {&TForm1::B_Rayo, &TForm1::B_RayoClick},
      {&TForm1::B_Conica_5p, &TForm1::B_Conica_5pClick}, {&TForm1::B_Circunf, &TForm1::B_CircunfClick},
      {&TForm1::B_Circ2pr, &TForm1::B_Circ2prClick},    {&TForm1::B_arco3p, &TForm1::B_arco3pClick},
      {&TForm1::B_vector, &TForm1::B_vectorClick},      {&TForm1::B_Recta_Para, &TForm1::B_Recta_ParaClick},
      {&TForm1::B_Recta_Perp, &TForm1::B_Recta_PerpClick}, {&TForm1::B_2_Sectriz, &TForm1::B_2_SectrizClick},
      {&TForm1::B_2_div_seg, &TForm1::B_2_div_segClick}, {&TForm1::B_Mediatriz, &TForm1::B_MediatrizClick},
      {&TForm1::B_Lugar_G, &TForm1::B_Lugar_GClick},    {&TForm1::B_punto_desp, &TForm1::B_punto_despClick},
      {&TForm1::B_Punto_Sim, &TForm1::B_Punto_SimClick}, {&TForm1::B_sim_ax, &TForm1::B_sim_axClick},
      {&TForm1::B_traslac, &TForm1::B_traslacClick},    {&TForm1::B_giro, &TForm1::B_giroClick},
      {&TForm1::B_homotec, &TForm1::B_homotecClick},    {&TForm1::B_inversion, &TForm1::B_inversionClick},
      {&TForm1::B_elimelem, &TForm1::BotEditClick},     {&TForm1::B_vernover, &TForm1::BotEditClick},
      {&TForm1::B_font, &TForm1::BotEditClick},
      {&TForm1::B_editelem, &TForm1::BotEditClick},     {&TForm1::B_Angulo, &TForm1::B_AnguloClick},
      {&TForm1::B_inbitmap, &TForm1::B_inbitmapClick},  {&TForm1::B_Texto, &TForm1::B_TextoClick},
      {&TForm1::B_N_tabla, &TForm1::B_N_tablaClick},    {&TForm1::B_vernoverbot, &TForm1::B_vernoverbotClick},
      {&TForm1::B_movbot, &TForm1::B_movbotClick},
      {&TForm1::B_visor_movsel, &TForm1::SelClick},     {&TForm1::B_visor_todoelem, &TForm1::TodosElem1Click},
      {&TForm1::B_visor_muepan, &TForm1::MuePan1Click}, {&TForm1::B_visor_zoom, &TForm1::B_zoomClick},
      {&TForm1::B_visor_anima, &TForm1::B_animClick},   {&TForm1::B_visor_pasopaso, &TForm1::M_PasoaPasoClick},
      {&TForm1::B_visor_listac, &TForm1::B_listaClick}, {&TForm1::B_visor_salirvisor, &TForm1::M_modovisorClick},
  };
  // Reads the button out of this form and joins it to its handler; a new button needs only a row
  // in the table.
  for (const auto& u : uniones) une(this->*u.boton, u.h);
  // The colour, style and checker buttons choose on the release.
  conecta_paletas();
}

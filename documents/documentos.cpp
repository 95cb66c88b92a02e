// Creating, opening, saving, closing and switching the open documents.
#include "documents/documentos.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "documents/ajustes.h"
#include "documents/deshacer.h"
#include "documents/ficheros.h"
#include "documents/ganchos_documentos.h"
#include "documents/limites_documento.h"
#include "drawing/estado_dibujo.h"
#include "drawing/redibujo.h"
#include "drawing/vista.h"
#include "kernel/expresiones.h"
#include "kernel/listas.h"
#include "kernel/macros.h"
#include "kernel/mensajes.h"
#include "kernel/memoria.h"
#include "kernel/numeracion.h"
#include "platform/cp1252.h"
#include "platform/rutas.h"

ganchos_documentos ganchos_doc;

void avisa_documentos(const std::string& texto, tipo_aviso icono) {
  if (ganchos_doc.avisa) ganchos_doc.avisa(texto, icono);
}

void pide_redibujo_vista() {
  if (ganchos_doc.redibuja_vista) {
    ganchos_doc.redibuja_vista();
  } else {
    recalcula_y_dibuja(lienzo_dibujo(), nullptr, 0);
  }
}

void pide_repintado() {
  if (ganchos_doc.repinta_ventana) ganchos_doc.repinta_ventana();
}

int ancho_pantalla() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 800;
}
int alto_pantalla() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 600;
}

void reinicia_estado_documentos() {
  reinicia_estado_dibujo();
  doc_copia_paso = nullptr;
  carpeta_programa.clear();
  fichero_opciones.clear();
  texto_version.clear();
  ganchos_doc = ganchos_documentos{};
  limite_documento = max_tam_documento;
}

namespace {

// The placeholder document's look: the system's application-workspace colour.
constexpr int32_t color_espacio_trabajo = static_cast<int32_t>(0x8000000C);

void aviso(int n, tipo_aviso icono) { avisa_documentos(datos_form1->mensaje(n), icono); }

// x right and y bottom follow from x left, y top and the screen size.
void deriva_ventana(Documento_orva* d) {
  d->ventana[2] = d->ventana[0] + ancho_pantalla() * pixeles_por_unidad;
  d->ventana[3] = d->ventana[1] - alto_pantalla() * pixeles_por_unidad;
}

// The document that was current is gone or no longer shown: nothing may
// keep pointing into it, neither the hover (until the next mouse move) nor
// the picks.
void reinicia_estado_vista() {
  copia_paso_tomada = 0;
  olvida_referencias_documento();
}

void modo_cero() {
  if (ganchos_doc.vuelve_a_mover) ganchos_doc.vuelve_a_mover();
}

void apaga_ver_ocultos() {
  if (ganchos_doc.apaga_ver_ocultos) ganchos_doc.apaga_ver_ocultos();
}

void pon_titulo() {
  if (ganchos_doc.pon_titulo) ganchos_doc.pon_titulo();
}

void paneles_documento() {
  if (ganchos_doc.paneles_documento) ganchos_doc.paneles_documento();
}

void habilita_ui(int hay) {
  if (ganchos_doc.habilita_ui) ganchos_doc.habilita_ui(hay);
}

void anade_reciente(const std::string& ruta) {
  if (ganchos_doc.anade_reciente) ganchos_doc.anade_reciente(ruta);
}

void documento_anadido(const std::string& nombre) {
  if (ganchos_doc.documento_anadido) ganchos_doc.documento_anadido(nombre);
}

// A construction that took its snapshot in the document being left is
// abandoned there, before another document becomes current.
void abandona_antes_de_cambiar(const Documento_orva* nuevo) {
  if (copia_paso_tomada == 1 && doc_actual != nuevo) abandona_construccion();
}

// The target of a save: an existing file that may not be written is left
// alone, never made writable behind the user's back.
bool se_puede_escribir(const std::string& ruta) {
  struct stat st {};
  return ::stat(ruta.c_str(), &st) != 0 || ::access(ruta.c_str(), W_OK) == 0;
}

// After a save the snapshot differs from the file on disk, so undoing back
// to it must leave the document marked modified.
void marca_guardado(Documento_orva* d) {
  d->modificado = 0;
  if (d->hay_deshacer) d->modificado_deshacer = 1;
}

// Frees a document that is no longer listed anywhere.
void libera_documento(Documento_orva* d) {
  libera_macros_doc(d);
  borra_elementos(d->lista_elementos.primero, d->lista_elementos.ultimo);
  borra_elementos(d->lista_deshacer.primero, d->lista_deshacer.ultimo);
  if (doc_copia_paso == d) doc_copia_paso = nullptr;
  delete d;
}

}  // namespace

int numero_documentos() {
  int n = 0;
  while (n < max_documentos && documentos[n]) ++n;
  return n;
}

int indice_documento(const Documento_orva* d) {
  for (int i = 0; d && i < max_documentos && documentos[i]; ++i)
    if (documentos[i] == d) return i;
  return -1;
}

bool misma_ruta(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  // By the bytes: two names that are not UTF-8 and differ only there would
  // both be the same text to Qt.
  const std::string ca = plataforma::ruta_canonica(a), cb = plataforma::ruta_canonica(b);
  if (!ca.empty() && !cb.empty()) return ca == cb;
  return plataforma::ruta_absoluta(a) == plataforma::ruta_absoluta(b);
}

Documento_orva* nuevo_documento(int titulo) {
  const int n = numero_documentos();
  if (n == 0) num_documento = 0;
  ++num_documento;
  if (n >= max_documentos) return nullptr;
  abandona_antes_de_cambiar(nullptr);
  auto* d = new Documento_orva;
  doc_actual = d;
  documentos[n] = d;
  documentos[n + 1] = nullptr;
  const std::string nombre =
      plataforma::a_qstring(datos_form1->mensaje(msj_documento)).toStdString() + " " + std::to_string(num_documento);
  documento_anadido(nombre);
  inicia_documento(d);
  apaga_ver_ocultos();
  if (titulo) pon_titulo();
  return d;
}

void inicia_documento(Documento_orva* d) {
  if (!d) return;
  int w = datos_form1->ancho_cliente, h = datos_form1->alto_cliente;
  if (ganchos_doc.area_dibujo) ganchos_doc.area_dibujo(w, h);
  d->ventana[0] = -0.5 * w * pixeles_por_unidad;
  d->ventana[1] = 0.5 * h * pixeles_por_unidad;
  deriva_ventana(d);
  pon_ventana(d, 1);
  d->color_fondo = datos_form1->color_fondo_nuevo;
  if (ganchos_doc.color_ventana) ganchos_doc.color_ventana(d->color_fondo);
  d->unidad_long = datos_form1->opciones_doc_nuevo[0];
  d->unidad_ang = datos_form1->opciones_doc_nuevo[1];
  d->pixeles_unidad = datos_form1->opciones_doc_nuevo[2];
  d->sistema_coord = datos_form1->opciones_doc_nuevo[3];
  d->modificado = d->modificado_deshacer = d->hay_deshacer = d->num_pegados = 0;
  d->lista_trazas[0] = d->trazas_deshacer[0] = nullptr;
  d->animaciones[0] = d->animaciones_deshacer[0] = animacion{};
  reinicia_estado_vista();
  borra_fondo(lienzo_traza());
  recalcula_y_dibuja(lienzo_dibujo(), nullptr, 1);
  pide_repintado();
  modo_cero();
  d->ruta.clear();
  paneles_documento();
}

int abre_documento(const std::string& ruta) {
  QFile fichero;
  const clase_fichero clase = clasifica_fichero(ruta, fichero);
  return abre_documento(ruta, fichero, clase);
}

int abre_documento(const std::string& dada, QFile& fichero, const clase_fichero& clase) {
  // The document keeps the path of the file just read, whatever folder is
  // current when it is saved: a relative path is pinned to the folder it
  // was read from.
  const std::string ruta = plataforma::ruta_absoluta_en(dada, plataforma::carpeta_actual());
  if (doc_actual) modo_cero();
  // The placement of the last viewer document classified for opening is
  // kept, as the classification has always left it.
  if (clase.tipo == fichero_documento_visor)
    std::copy(clase.colocacion, clase.colocacion + 5, colocacion_fichero);
  int tipo = clase.tipo;
  Documento_orva* nuevo = nullptr;
  switch (tipo) {
    case fichero_no_valido:
      aviso(msj_fichero_no_valido, tipo_aviso::error);
      return 0;
    case fichero_mas_nuevo:
      aviso(msj_version_posterior, tipo_aviso::error);
      return 0;
    case fichero_documento:
    case fichero_documento_visor:
      if (numero_documentos() >= max_documentos) {
        aviso(msj_demasiados_documentos, tipo_aviso::error);
        return 0;
      }
      for (int i = 0; documentos[i]; ++i)
        if (misma_ruta(documentos[i]->ruta, ruta)) {
          anade_reciente(ruta);
          activa_documento(documentos[i], 0);
          return 0;
        }
      abandona_antes_de_cambiar(nullptr);
      // The document is read into a record of its own and listed only once
      // the whole file has been read: a body that fails leaves nothing behind.
      nuevo = new Documento_orva;
      break;
    case fichero_macro:
      if (!doc_actual || numero_documentos() == 0) nuevo_documento(1);
      // The macro joins the current document's, which may have no slot left.
      if (doc_actual && numero_de_macros() >= max_macros) {
        aviso(msj_demasiadas_macros, tipo_aviso::error);
        return 0;
      }
      break;
    default:
      aviso(msj_fichero_no_valido, tipo_aviso::error);
      return 0;
  }
  elem* lista = nullptr;
  {
    // Until the new record is kept, whatever way the reading ends, the
    // record is freed; the previous document stays current meanwhile.
    struct suelta_nuevo {
      Documento_orva*& nuevo;
      bool guardado = false;
      ~suelta_nuevo() {
        if (!nuevo || guardado) return;
        libera_documento(nuevo);
        nuevo = nullptr;
      }
    } suelta{nuevo};
    // A macro file adds to the current document.
    lista = lee_fichero(nuevo ? nuevo : doc_actual, fichero, tipo, -1);
    if (nuevo && tipo != fichero_documento && tipo != fichero_documento_visor) {
      libera_lista_elementos(lista);
      if (tipo != fichero_mas_nuevo) tipo = fichero_no_valido;
    } else {
      suelta.guardado = true;
    }
  }
  if (nuevo) {
    doc_actual = nuevo;
    const int n = numero_documentos();
    documentos[n] = nuevo;
    documentos[n + 1] = nullptr;
    documento_anadido(nombre_fichero(ruta));
    anade_reciente(ruta);
    nuevo->ruta = ruta;
    nuevo->modificado = nuevo->modificado_deshacer = nuevo->hay_deshacer = 0;
    reinicia_estado_vista();
    nuevo->num_pegados = 0;
    borra_fondo(lienzo_traza());
    nuevo->lista_elementos.primero = lista;
    nuevo->lista_elementos.ultimo = ultimo_elemento(lista);
    nuevo->lista_deshacer = lista_elem{};
    deriva_ventana(nuevo);
    pon_ventana(nuevo, 1);
    apaga_ver_ocultos();
    pide_redibujo_vista();
    modo_cero();
    pon_titulo();
    paneles_documento();
    if (num_documento == -1) {
      num_documento = 0;
      cierra_documento(documentos[0], 0, 0);
      habilita_ui(1);
    }
  } else if (tipo == fichero_macro && doc_actual) {
    const int k = numero_de_macros();
    if (k < max_macros && lista) {
      doc_actual->macros[k].lista = lista;
      doc_actual->macros[k + 1].lista = nullptr;
      doc_actual->modificado = 1;
    } else {
      libera_lista_elementos(lista);
      tipo = fichero_no_valido;
    }
  }
  if (tipo == fichero_no_valido) aviso(msj_fichero_no_valido, tipo_aviso::error);
  if (tipo == fichero_mas_nuevo) {
    aviso(msj_version_posterior, tipo_aviso::error);
    tipo = fichero_no_valido;
  }
  return tipo;
}

namespace {

// What a save that failed says: a document too large for any file is not a
// write error, and no other name would take it.
void avisa_fallo_guardado(int r) {
  aviso(r == documento_demasiado_grande ? msj_documento_demasiado_grande : msj_error_escritura,
        tipo_aviso::advertencia);
}

}  // namespace

int guarda_como_doc(Documento_orva* d) {
  if (!d) return 0;
  // Pictures past their share make a file too large wherever it goes: said
  // before a name is asked for that could not help.
  if (bytes_imagenes(d) > limite_imagenes()) {
    avisa_fallo_guardado(documento_demasiado_grande);
    return 0;
  }
  std::string nombre = d->ruta.empty() ? nombre_documento(d) : nombre_fichero(d->ruta);
  std::string carpeta;
  directorio_actual(carpeta);
  if (!ganchos_doc.pide_ruta_documento || !ganchos_doc.pide_ruta_documento(carpeta, nombre)) return 0;
  const int r = se_puede_escribir(nombre) ? guarda_documento(d, nombre) : 1;
  if (r != 0) {
    avisa_fallo_guardado(r);
    return 0;
  }
  d->ruta = nombre;
  if (ganchos_doc.documento_renombrado)
    ganchos_doc.documento_renombrado(indice_documento(d), nombre_fichero(d->ruta));
  anade_reciente(d->ruta);
  marca_guardado(d);
  pon_titulo();
  return 1;
}

int guarda_doc(Documento_orva* d) {
  if (!d) return 0;
  if (d->ruta.empty()) return guarda_como_doc(d);
  const int r = se_puede_escribir(d->ruta) ? guarda_documento(d, d->ruta) : 1;
  if (r == 0) {
    marca_guardado(d);
    anade_reciente(d->ruta);
    return 1;
  }
  // The file on disk is as it was; say so, then offer another name, unless
  // the document is too large for any.
  avisa_fallo_guardado(r);
  if (r == documento_demasiado_grande) return 0;
  return guarda_como_doc(d);
}

int cierra_documento(Documento_orva* d, int solo_modificado, int normal) {
  const int i = indice_documento(d);
  if (i < 0) return 0;
  if (d->modificado) {
    const std::string titulo =
        std::string(datos_form1->mensaje(msj_cerrar)) + " - " + plataforma::de_qstring(QString::fromStdString(nombre_documento(d)));
    // Nobody to ask is as good as Cancel: the changes stay.
    const auto r = ganchos_doc.pregunta ? ganchos_doc.pregunta(titulo, datos_form1->mensaje(msj_guardar_cambios))
                                        : respuesta_pregunta::cancelar;
    if (r == respuesta_pregunta::cancelar) return 0;
    // A save that did not happen keeps the document open: closing it would
    // lose the changes the user asked to keep.
    if (r == respuesta_pregunta::si && !guarda_doc(d)) return 0;
  }
  if (ganchos_doc.documento_quitado) ganchos_doc.documento_quitado(i);
  for (int k = i; k < max_documentos && documentos[k]; ++k) documentos[k] = documentos[k + 1];
  if (doc_actual == d) {
    doc_actual = nullptr;
    reinicia_estado_vista();
  }
  if (doc_copia_paso == d) copia_paso_tomada = 0;
  libera_documento(d);
  const int n = numero_documentos();
  if (n == 0) {
    const bool era_provisional = num_documento == -1;
    doc_actual = nuevo_documento(0);
    if (normal) {
      if (!era_provisional) pon_titulo();
    } else if (doc_actual) {
      // The placeholder's look, the window's own colour with it, as a new
      // document's background and the window's colour go together.
      doc_actual->color_fondo = color_espacio_trabajo;
      if (ganchos_doc.color_ventana) ganchos_doc.color_ventana(color_espacio_trabajo);
    }
  } else {
    activa_documento(documentos[n - 1], solo_modificado);
  }
  return 1;
}

int cierra_actual(int solo_modificado) {
  if (!doc_actual) return 1;
  if (numero_documentos() == 1) {
    if (!cierra_documento(doc_actual, solo_modificado, 0)) return 0;
    num_documento = -1;
    habilita_ui(0);
    return 1;
  }
  return cierra_documento(doc_actual, solo_modificado, 0);
}

void libera_documentos() {
  reinicia_estado_vista();
  // Freeing elements reads the current document's lists: none is current
  // while every one of them goes.
  doc_actual = nullptr;
  while (documentos[0]) {
    Documento_orva* d = documentos[0];
    if (ganchos_doc.documento_quitado) ganchos_doc.documento_quitado(0);
    for (int k = 0; k < max_documentos && documentos[k]; ++k) documentos[k] = documentos[k + 1];
    libera_documento(d);
  }
  doc_actual = nullptr;
}

void activa_documento(Documento_orva* d, int solo_modificado) {
  if (!d) return;
  abandona_antes_de_cambiar(d);
  if (doc_actual != d) reinicia_estado_vista();
  doc_actual = d;
  if (solo_modificado && !d->modificado) return;
  borra_fondo(lienzo_traza());
  paneles_documento();
  deriva_ventana(d);
  pon_ventana(d, 1);
  apaga_ver_ocultos();
  modo_cero();
  // The tool change redraws only when something was under way; the document
  // shown must be the new one whatever the tool was.
  pide_redibujo_vista();
  pon_titulo();
  if (ganchos_doc.documento_elegido) ganchos_doc.documento_elegido(indice_documento(d));
  verifica_listas("a document switch");
}

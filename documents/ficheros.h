// Document files (*.ORV) and macro files (*.MAC): the writers, the
// classifier that tells them apart, the reader, and the freeing of a
// document's macros. Paths are the bytes the system names the file by,
// UTF-8 or not. Nothing here shows a message: callers turn the result codes
// into messages.
//
// Saving never loses the previous file: the file is built in memory (its
// pictures taken from the pictures themselves as it is written), written to a
// temporary file in the target folder, flushed, and only then renamed over
// the target. Reading checks the whole file before anything changes: an
// invalid file leaves the current document exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "documents/ficheros_formato.h"
#include "kernel/documento.h"
#include "platform/fichero_regular.h"

class QFile;
class comprobador_lista;

constexpr int32_t version_fichero = 400;
constexpr int32_t tipo_documento = 10;
constexpr int32_t tipo_documento_visor = 11;
constexpr int32_t tipo_macro = 20;
constexpr uint32_t marca_macro = 0xFFFFFFFFu;

// The largest file the reader takes. A document's records are small (a
// 100,000-element figure is a few tens of megabytes); only pictures are
// large, at most 32 megapixels each (about 100 MB as a BMP). A larger file
// is refused before it is read.
constexpr int64_t max_tam_documento = int64_t{1} << 30;

// Result codes of tipo_fichero and lee_fichero.
constexpr int fichero_mas_nuevo = -1;
constexpr int fichero_no_valido = 0;
constexpr int fichero_documento = 1;
constexpr int fichero_macro = 2;
constexpr int fichero_documento_visor = 11;

// The safe writer every save goes through (escribe_fichero,
// escribe_fichero_entero, destino_escritura) is platform/fichero_regular.h's.

// Writes document d: 0 written, 1 failure (also for no document),
// documento_demasiado_grande when its file would be larger than the reader
// takes (its pictures past their share, or the whole past the limit), which
// no other name or folder mends. The old file, if any, is left as it was.
constexpr int documento_demasiado_grande = 2;
int guarda_documento(Documento_orva* d, const std::string& ruta);
// The bytes guarda_documento writes: 0 built, 1 failure,
// documento_demasiado_grande.
int bytes_documento(Documento_orva* d, fichero_escritura& f);
// The same for the current document.
inline int guarda_documento(const std::string& ruta) { return guarda_documento(doc_actual, ruta); }
inline int bytes_documento(fichero_escritura& f) { return bytes_documento(doc_actual, f); }
// Appends one element record: 1 written, 0 failure.
int escribe_elemento(fichero_escritura& f, elem* e);
// Appends a macro record: 0 written, 1 failure.
int escribe_macro(fichero_escritura& f, macro& m);
// Writes one macro as a macro file: 0 written, 1 failure.
int guarda_macro(const std::string& ruta, macro& m);

// -1 newer version of a known type, 0 not valid or unreadable, 1 document,
// 2 macro, 11 document saved in viewer mode (colocacion then receives the
// window's Left, Top, Height, Width and WindowState).
int tipo_fichero(const std::string& ruta, int32_t colocacion[5]);
// The same as results: what the head of the file at ruta says it is, read
// once, and for a document saved in viewer mode the placement it was saved
// with (zeros otherwise).
struct clase_fichero {
  int tipo = fichero_no_valido;
  int32_t colocacion[5] = {0, 0, 0, 0, 0};
};
clase_fichero clasifica_fichero(const std::string& ruta);
// The same, leaving the file open for reading in `fichero` (closed when it
// cannot be opened), for the lee_fichero that reads it without opening it
// again.
clase_fichero clasifica_fichero(const std::string& ruta, QFile& fichero);

// Reads a file into document d; modo -1 takes any file, 20 only macro files.
// codigo: 1 document, 2 macro, 0 not valid (or no room for another macro, or
// no document), -1 newer version. Returns the element list read (null on
// failure). A document's settings, view, traced and animation lists and
// macros go into d; a macro file's header goes into d's first free macro
// slot and the caller stores the returned list there.
elem* lee_fichero(Documento_orva* d, const std::string& ruta, int& codigo, int modo);
// The same from a file open for reading (as clasifica_fichero leaves it),
// read from its start.
elem* lee_fichero(Documento_orva* d, QFile& fichero, int& codigo, int modo);
// The same over a file image already in memory.
elem* lee_fichero_memoria(Documento_orva* d, const char* datos, size_t n, int& codigo, int modo);
// The same into the current document.
inline elem* lee_fichero(const std::string& ruta, int& codigo, int modo) {
  return lee_fichero(doc_actual, ruta, codigo, modo);
}
inline elem* lee_fichero_memoria(const char* datos, size_t n, int& codigo, int modo) {
  return lee_fichero_memoria(doc_actual, datos, n, codigo, modo);
}

// The parts of the reader: the rest of an element record after its counts
// (with the defaults of older versions), and a macro's header (version -1:
// the version and type words are still to be read). A failure shows in f.ok
// or, for the header, in the result. The record comes as the reader
// allocates it, its counts set and its arrays empty: they grow to the counts
// as their items are read. With a list check, the parts of the record it can
// judge early are judged as they are read.
void lee_datos_elemento(fichero_lectura& f, elem* e, int32_t version, const comprobador_lista* c = nullptr);
bool lee_macro(fichero_lectura& f, int32_t version, macro& m);

// Frees a macro's element list, lines and name; the slot is left to the caller.
void libera_macro(macro& m);
// libera_macro on each used slot of the document.
void libera_macros_doc(Documento_orva* d);
// libera_macros_doc on each open document.
void libera_todas_macros();

// The file's name without folder and extension as spelled on disk, shown
// readably in UTF-8 (bytes that are not UTF-8 as their Windows-1252
// letters); empty when there is no such file.
std::string nombre_fichero(const std::string& ruta);
// The caption of the document's item in the Documento menu (asked of the
// main window; empty before it exists).
std::string nombre_documento(const Documento_orva* d);

// The one-level undo: each document keeps one earlier state of its element
// list, traced list, animation list and modified flag; Undo exchanges the two.
#pragma once

struct Documento_orva;

// Takes the snapshot of the current document, replacing the previous one.
void guarda_deshacer();
// Exchanges the current document's state with its snapshot, then redraws.
void deshaz();
// The same on a given document (no redraw unless it is the current one).
void deshaz_documento(Documento_orva* d);
// Switching tools while a construction holds its snapshot: undoes it in the
// document where the construction took it, and clears copia_paso_tomada.
void abandona_construccion();
// The document whose last snapshot was taken, null when it was closed.
extern Documento_orva* doc_copia_paso;

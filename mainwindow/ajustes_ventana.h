// The settings as the windows use them: the start-up sequence that reads
// the settings file or asks for the language, the window placed as saved,
// and the Save options command.
#pragma once

// Start-up: the options of the file, or the defaults, the language question
// and a new file; then the language. 0 when the program must end (no
// language chosen, or none can be loaded); the caller quits.
int carga_opciones();
// Full screen or not, the saved placement, then the document combo box.
void aplica_opciones();

// The Save options command: asks 1011, writes; a failed write shows 1007.
// Result 1 written, 0 not (declined or failed).
int orden_guardar_opciones();

// Stand-in until the open-documents code lands: applying the window options
// ends by rebuilding the document combo box.
#pragma once

void rellena_cb_doc();

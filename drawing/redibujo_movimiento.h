// Set while an animation tick redraws the view: the figure is moving, as in
// a drag, and the drawing bitmap takes the quick strokes.
#pragma once

extern int animacion_en_curso;

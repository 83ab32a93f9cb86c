// Faces for captions that are long for their control: the narrow cut of the window's face, and
// the face that lets a given text show whole in a given width.
#pragma once

#include <QFont>

class QString;

// The same face in its narrow cut, at the same size and weight.
QFont NarrowCut(QFont font);

// font itself when text fits into room (logical pixels); otherwise its narrow cut, made smaller
// only as far as the text needs to fit.
QFont FontFittingWidth(const QFont& font, const QString& text, double room);

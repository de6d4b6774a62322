// Conversions between the platform's font records and Qt fonts, for drawing and the font dialog.
#pragma once

#include <QFont>
#include <QString>

#include "pm/gpi/pmgpi.h"

namespace pm::detail {

// The desktop font for a face name ("System VIO" monospace, "WarpSans" the desktop's sans,
// "Helv" sans, "Tms Rmn" serif, anything else by its own name), never antialiased; no size set.
QFont FontForFace(const QString& face);

// The zero-terminated face name of the record (all 32 bytes when it has no terminator).
QString FaceNameOf(const FATTRS& attrs);

// The record's face with italic, bold, underscore and strikeout from fsSelection; no size set.
QFont StyledFont(const FATTRS& attrs);

// The font an attribute record stands for, sized by pointSize (16.16 points) when one point or more,
// else by lMaxBaselineExt pixels when positive, else the default size (10 points).
QFont FontFromFattrs(const FATTRS& attrs, FIXED pointSize);

// The attribute record of a Qt font as an outline font: the family as face name, fsSelection
// from its style, lMaxBaselineExt and lAveCharWidth from its size at 96 dots per inch.
FATTRS FattrsFromFont(const QFont& font);

}  // namespace pm::detail

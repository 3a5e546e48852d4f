#pragma once

#include "analysis/InputRanges.h"
#include "analysis/TScaffoldExPara.h"
#include "calc/cantilever/THoriHoldGirder.h"
#include "calc/cantilever/TsteelWire.h"

#include <QStringList>

// What the cantilever scaffold's page and dialogs refuse, checked again where values arrive without them (a file,
// update.ini, the command line): every entry they range-check, when it is used, and their cross-checks. One
// message per rule broken, the dialogs' own texts for the cross-checks; empty when the geometry describes a beam.
// `overhang` and `anchor` are the variant's ranges of LenHang and LenAnchor.
QStringList cantileverGeometryErrors(const TScaffoldExPara& ex, const TsteelWire& w, const THoriHoldGirder& g,
                                     InputRange overhang, InputRange anchor);

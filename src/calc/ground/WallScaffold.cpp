/*
 * Default construction and destruction of the plain-field wall scaffold.
 */
#include "WallScaffold.h"

WallScaffold::WallScaffold() = default;

WallScaffold::~WallScaffold() = default;

/*
 * Default construction and destruction of the plain-field well scaffold.
 */
#include "WellScaffold.h"

WellScaffold::WellScaffold() = default;

WellScaffold::~WellScaffold() = default;

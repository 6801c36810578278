#pragma once
// The per-type descriptor lives with the form definitions.
#include "contract/types/typ_daten.h"

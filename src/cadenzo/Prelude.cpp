#include "cadenzo/Prelude.h"

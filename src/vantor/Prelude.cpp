#include "vantor/Prelude.h"

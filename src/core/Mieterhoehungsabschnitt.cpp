#include "core/Mieterhoehung.h"

#include "app/shared_state.h"

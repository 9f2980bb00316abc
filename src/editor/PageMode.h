#pragma once

// The page ids live with the model, where the configuration comparison names the page of each field.
#include "model/PageMode.h"

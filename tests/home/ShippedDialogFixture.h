#pragma once
// The shipped-dialog fixture lives in support, where every area's dialog tests reach it.
#include "support/ShippedDialogFixture.h"

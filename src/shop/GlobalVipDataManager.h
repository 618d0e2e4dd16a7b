#pragma once
// The VIP club's state lives with the club.
#include "shop/vip/GlobalVipDataManager.h"

/*
 * Returns event tokens that the build compiles in as macros, so changing one takes a rebuild; a
 * missing main page token stops compilation.
 */
#include "tracking/AttributionTokens.h"

#ifndef DRELK_TOKEN_MAIN_PAGE_ENTER
#error "the build sets DRELK_TOKEN_MAIN_PAGE_ENTER"
#endif

namespace DrelkGame {

std::string AttributionTokens::MainPageEnter() {
    return DRELK_TOKEN_MAIN_PAGE_ENTER;
}

std::string AttributionTokens::LoadingPageEnter() {
    return DRELK_TOKEN_LOADING_PAGE_ENTER;
}

std::string AttributionTokens::LoadingPageShow() {
    return DRELK_TOKEN_LOADING_PAGE_SHOW;
}

}  // namespace DrelkGame

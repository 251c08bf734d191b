/*
 * Passes over a bank that is inactive, unfinished or already hiding, so repeated calls do not
 * restart a hide.
 */
#include "games/board/common/star_bank.h"

#include "games/garage/star_score_screen.h"

namespace tovemark::boardGames {

void hideDoneStarBank() {
    const auto& bank = StarScoreScreen::singleton;
    if (bank && bank->active() && !bank->Hiding() && bank->IsDone()) bank->Hide();
}

}  // namespace tovemark::boardGames

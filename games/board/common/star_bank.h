#pragma once

namespace tovemark::boardGames {

/// Hides the garage's star bank once its stars have landed; nothing where there is no bank. A game and its menu both
/// call it each frame, so that a bank left flying behind the menu still goes.
void hideDoneStarBank();

}  // namespace tovemark::boardGames

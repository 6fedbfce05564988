/*
 * Remembers the hero unit that the skill AI acts for.
 */
#include "battle/HeroAI.h"

#include "battle/BaseSoldier.h"

void HeroAI::SetUp(BaseSoldier* hero) {
    hostHero = hero;
}

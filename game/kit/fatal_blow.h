#pragma once
// A blow just strong enough to kill an enemy, dealt by the player through the kit's own damage
// path, so the kill count, head-shot and slow-motion rules run as in play: a hit on its head or
// body part, or a grenade blast. A hit goes as a shot of the weapon in hand goes (the body
// thrown off the line from the player, or the kill cam launched for the sniper shot that
// completes the mission); a blast, or a hit with no gun in hand, throws the body as a blast does.
namespace kit {

class Enemy;
class Player;

enum class Blow { Body, Head, Grenade };

// distance is how far the hit travelled, as the head-shot rules see it. False, with nothing
// done, when the enemy has no part for that blow.
bool dealFatalBlow(Player& player, Enemy& enemy, Blow blow, float distance);

}  // namespace kit

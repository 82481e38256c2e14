#pragma once
// Why a deal-in ran: the first deal of a level or one of the re-deals. It is
// the payload of "GameCardEnterOver", which the level controller hears.
enum class EnterAniType { Start = 0, Shuffle = 1, Revive_Shuffle = 2, Revive_Add = 3 };
